#pragma once
// The paper trays of a printer as the print system names them.
#include <QString>
#include <QStringList>

namespace zp {

struct PrinterTray {
    QString name;     // the driver's "InputSlot" choice, as a job names the tray
    QString label;    // what the chooser shows (at most 24 characters)
};

// Trays of a CUPS destination from its driver (PPD); empty when the printer or the print
// system cannot say (no CUPS server, no such printer, no tray option).
QList<PrinterTray> printerTrays(const QString& printerName);

} // namespace zp
