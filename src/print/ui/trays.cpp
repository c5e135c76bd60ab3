#include "print/ui/trays.h"

#include "platform/libraryfunction.h"

#include <QFile>

#include <cups/cups.h>
#include <cups/ppd.h>
#include <dlfcn.h>
#include <strings.h>

namespace zp {

// CUPS marks its PPD functions deprecated, yet the driver's tray option is only found in the
// queue's PPD (Qt's own print dialog reads it the same way).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// CUPS is opened on first use, not linked: it and the libraries it needs slowed every start.
struct CupsLib {
    decltype(&::cupsGetPPD) getPPD = nullptr;
    decltype(&::ppdOpenFile) openFile = nullptr;
    decltype(&::ppdFindOption) findOption = nullptr;
    decltype(&::ppdClose) close = nullptr;
};

// null when the library is missing: then no printer has trays
const CupsLib* cupsLib()
{
    static const CupsLib* const lib = []() -> const CupsLib* {
        static CupsLib c;
        void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        const bool ok = handle && resolveFunction(handle, "cupsGetPPD", c.getPPD) && resolveFunction(handle, "ppdOpenFile", c.openFile)
                        && resolveFunction(handle, "ppdFindOption", c.findOption) && resolveFunction(handle, "ppdClose", c.close);
        return ok ? &c : nullptr;
    }();
    return lib;
}

} // namespace

QList<PrinterTray> printerTrays(const QString& printerName)
{
    QList<PrinterTray> trays;
    const CupsLib* cups = cupsLib();
    if (!cups)
        return trays;
    const QByteArray name = printerName.toUtf8();
    const char* path = cups->getPPD(name.constData());
    if (!path)
        return trays;
    if (ppd_file_t* ppd = cups->openFile(path)) {
        const bool latin1 = ppd->lang_encoding && strcasecmp(ppd->lang_encoding, "ISOLatin1") == 0;
        if (ppd_option_t* slot = cups->findOption(ppd, "InputSlot")) {
            for (int i = 0; i < slot->num_choices; ++i) {
                const ppd_choice_t& c = slot->choices[i];
                const QString text = latin1 ? QString::fromLatin1(c.text) : QString::fromUtf8(c.text);
                trays.append({QString::fromUtf8(c.choice), (text.isEmpty() ? QString::fromUtf8(c.choice) : text).left(24)});
            }
        }
        cups->close(ppd);
    }
    QFile::remove(QString::fromLocal8Bit(path));
    return trays;
}

#pragma GCC diagnostic pop

} // namespace zp
