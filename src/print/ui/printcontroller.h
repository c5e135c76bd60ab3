#pragma once
// The main window's tip files, tip text, Superzahl choice and slip print run. The forms it
// works with are looked up through a function each time, as the slip-position form is made
// anew while the settings are read.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawhistory.h"
#include "print/superzahlchoice.h"

#include <QObject>
#include <functional>

namespace zp {

class ChartController;
class DrawNavigator;
class TipRows;
class TForm4;
class TForm5;
class TForm8;
class TDruckerwahl;
class SharedFileDialog;

// The Superzahl settings as the main window's controls hold them.
SuperzahlSettings superzahlSettingsOf(const MainControls& c);

struct PrintForms {
    TForm5* form5 = nullptr;
    TForm8* form8 = nullptr;
    TForm4* form4 = nullptr;
    TDruckerwahl* druckerwahl = nullptr;
};

class PrintController : public QObject {
    Q_OBJECT
public:
    PrintController(MainState& state, DrawHistory& history, const MainControls& controls, TipRows& rows,
                    ChartController& charts, DrawNavigator& navigator, std::function<PrintForms()> forms,
                    const QString& settingsKey);

    // SuperzahlWahl: picks the Superzahl, runs its charts and hands it to the print dialog.
    // -1 when a chart could not read the draws (the error was shown).
    int superzahlWahl();

    // SpeedButton15Click, SpeedButton16Click, Textladen, BitBtn7Click
    void saveTips();
    void loadTips();
    bool textladen(const QString& path);
    void writeTipText();

    enum class RunOutcome { Printed, Online, Aborted, Failed };
    // SpeedButton12Click: the print dialog and, on "Drucken", the slip preview.
    RunOutcome printRun();
    // The command line "D <tip file>": load, print, then the window closes. An error keeps
    // it open; returns whether the window should close.
    bool commandLinePrint(const QString& tipFile);

    // the slip-position form and the printer chooser opened from the print dialog
    void showSlipPositions();
    void resetSlipLayoutMode();
    void showPrinterChoice();

signals:
    // the print dialog ended with its online result
    void onlineHandOverRequested();

private:
    QString executeTipFileDialog(SharedFileDialog& dialog);

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    TipRows& rows_;
    ChartController& charts_;
    DrawNavigator& navigator_;
    std::function<PrintForms()> forms_;
    QString settingsKey_;
    QString tipFolder_;   // where a tip file was last saved or opened
};

} // namespace zp
