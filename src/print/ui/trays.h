#pragma once
// The paper trays of a printer as the print system names them.
#include <QString>
#include <QStringList>

namespace zp {

struct PrinterTray {
    QString name;     // as CUPS passes it back in the "InputSlot" option
    QString label;    // what the chooser shows (at most 24 characters)
};

// Trays of a CUPS destination; empty when the printer or the print system cannot say
// (no CUPS server, no such printer, no tray list).
QList<PrinterTray> printerTrays(const QString& printerName);

} // namespace zp
