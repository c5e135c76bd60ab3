#include "print/ui/trays.h"

#include <QFile>

#include <cups/cups.h>
#include <cups/ppd.h>
#include <strings.h>

namespace zp {

// CUPS marks its PPD functions deprecated, yet the driver's tray option is only found in the
// queue's PPD (Qt's own print dialog reads it the same way).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

QList<PrinterTray> printerTrays(const QString& printerName)
{
    QList<PrinterTray> trays;
    const QByteArray name = printerName.toUtf8();
    const char* path = cupsGetPPD(name.constData());
    if (!path)
        return trays;
    if (ppd_file_t* ppd = ppdOpenFile(path)) {
        const bool latin1 = ppd->lang_encoding && strcasecmp(ppd->lang_encoding, "ISOLatin1") == 0;
        if (ppd_option_t* slot = ppdFindOption(ppd, "InputSlot")) {
            for (int i = 0; i < slot->num_choices; ++i) {
                const ppd_choice_t& c = slot->choices[i];
                const QString text = latin1 ? QString::fromLatin1(c.text) : QString::fromUtf8(c.text);
                trays.append({QString::fromUtf8(c.choice), (text.isEmpty() ? QString::fromUtf8(c.choice) : text).left(24)});
            }
        }
        ppdClose(ppd);
    }
    QFile::remove(QString::fromLocal8Bit(path));
    return trays;
}

#pragma GCC diagnostic pop

} // namespace zp
