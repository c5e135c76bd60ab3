// The main window's handlers of the tip files, the tip text and the slip print run.
#include "app/forms.h"
#include "app/mainform.h"
#include "print/ui/printcontroller.h"
#include "print/ui/printsettingsdialog.h"

#include <QPushButton>
#include <QToolButton>

namespace zp {

void TForm1::SpeedButton15Click() { print_->saveTips(); }
void TForm1::SpeedButton16Click() { print_->loadTips(); }
bool TForm1::Textladen(const QString& fileName) { return print_->textladen(fileName); }
void TForm1::BitBtn7Click() { print_->writeTipText(); }
int TForm1::SuperzahlWahl() { return print_->superzahlWahl(); }
void TForm1::SpeedButton12Click() { print_->printRun(); }

void TForm1::runCommandLinePrint(const QString& tipFile)
{
    // an error leaves the program open with its message
    if (print_->commandLinePrint(tipFile))
        close();
}

void TForm1::connectPrintHandlers()
{
    connect(c_.saveTips, &QAbstractButton::clicked, this, &TForm1::SpeedButton15Click);
    connect(c_.loadTips, &QAbstractButton::clicked, this, &TForm1::SpeedButton16Click);
    connect(c_.tipText, &QAbstractButton::clicked, this, &TForm1::BitBtn7Click);
    connect(c_.printSlip, &QAbstractButton::clicked, this, &TForm1::SpeedButton12Click);
    // after the start-up has ended, so the window is complete when the dialog shows
    connect(this, &TForm1::printRunRequested, this, &TForm1::runCommandLinePrint, Qt::QueuedConnection);
}

// The print dialog's requests that reach other forms; called once the forms exist.
void connectPrintDialog(TForm1& main, TForm5& form5)
{
    QObject::connect(&form5, &TForm5::adjustRequested, &main, [&main] { main.print().showSlipPositions(); });
    QObject::connect(&form5, &TForm5::layoutModeResetRequested, &main, [&main] { main.print().resetSlipLayoutMode(); });
    QObject::connect(&form5, &TForm5::printerChoiceRequested, &main, [&main] { main.print().showPrinterChoice(); });
}

} // namespace zp
