#include "print/ui/trays.h"

#include <cups/cups.h>

namespace zp {

QList<PrinterTray> printerTrays(const QString& printerName)
{
    QList<PrinterTray> trays;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const QByteArray name = printerName.toUtf8();
    cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, count, dests);
    if (dest) {
        if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            // the PPD option first, then its IPP name
            ipp_attribute_t* offered = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "InputSlot");
            if (!offered)
                offered = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_SOURCE);
            for (int i = 0; offered && i < ippGetCount(offered); ++i) {
                const char* value = ippGetString(offered, i, nullptr);
                if (!value)
                    continue;
                const QString tray = QString::fromUtf8(value);
                trays.append({tray, tray.left(24)});
            }
            cupsFreeDestInfo(info);
        }
    }
    cupsFreeDests(count, dests);
    return trays;
}

} // namespace zp
