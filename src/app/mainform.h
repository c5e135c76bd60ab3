#pragma once
// The main window: pages, menu and status bar. It owns the shared state, the draw history
// and the controllers; its handlers keep their designed names and hand the work to the
// controller that owns it.
#include "calc/ui/calculationcontroller.h"
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

namespace zp {

class TipRows;
class DrawNavigator;
class DrawUpdate;
class DrawEntry;
class HistorySearchController;
class ChartController;
class BackTestController;
class PerDrawChartController;
class CalcSettingsController;
class SettingsBinding;
class TForm3;
class TForm6;
class TipMailController;
class ClickScriptHandIn;
class OnlineDispatcher;
class HandInHost;
class PrintController;
class TForm5;
class FrameController;
class DrawsFileTools;
class WindowSweep;

class TForm1 : public QMainWindow, public CalculationView {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    MainState& state() { return state_; }
    const MainState& state() const { return state_; }
    const MainControls& controls() const { return c_; }
    DrawHistory& history() { return history_; }

    TipRows& tipRows() { return *tipRows_; }
    DrawUpdate& drawUpdate() { return *drawUpdate_; }
    DrawEntry& drawEntry() { return *drawEntry_; }
    CalculationController& calculation() { return *calculation_; }
    TipMailController& tipMail() { return *tipMail_; }
    ClickScriptHandIn& clickScript() { return *clickScript_; }
    OnlineDispatcher& dispatcher() { return *dispatcher_; }
    PrintController& print() { return *print_; }
    PerDrawChartController& perDrawCharts() { return *perDrawCharts_; }

    // Command line handed over by the entry point (without the program name).
    void setArguments(const QStringList& args) { arguments_ = args; }

    // Start-up and shutdown; FormShow runs once, when the window is first shown.
    void FormShow();
    void FormClose();
    bool startupDone() const { return startupDone_; }

    // A request from outside to end the program (a termination signal): closes the window
    // as its close box does, once the start-up is no longer under way.
    void closeOnRequest();
    // The session manager asks the program to keep its data: the settings are written as at
    // shutdown, and the program goes on.
    void saveForSession();

    // Outer window size including the frame; -1 keeps that side. The frame is known only
    // once the window manager has framed the window, so the size is applied again then.
    void setOuterSize(int width, int height);

    // Applies a stored language number through its menu handler; other numbers do nothing.
    void applyLanguage(int index);

signals:
    // the command line asked to load and print a tip file
    void printRunRequested(const QString& tipFile);
    // the window has closed and its settings are written: the program ends
    void closedForGood();

public slots:
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    int Komplettcheck();
    void Schlieen1Click();
    // draw update, manual entry and deletion, history search
    void ZiffernpilotClick();
    void Aktualisieren1Click();
    void SpeedButton8Click();
    void BitBtn8Click();
    void BitBtn4Click();
    void SpeedButton4Click();
    // number-distribution chart
    void SpeedButton2Click();
    // "Tipps &berechnen" and menu "&Berechnen"
    void Label28Click();
    void Berechnen1Click();
    // row buttons: the weighting form as editor of row 0..11
    void TippEditClick(int row);
    // online: e-mail of the tips, hand-in through a click script (onlinehandlers.cpp)
    void SpeedButton36Click();
    void OnlineSpielClick();
    void AutoWebScript();

    // online dispatcher "Ab&geben" and the ticket label (dispatcherhandlers.cpp)
    void OnlineTippClick();
    void SpeedButton17Click();
    void LosnummerClick();
    // tip files, tip text, Superzahl and slip printing (printhandlers.cpp)
    void SpeedButton15Click();
    void SpeedButton16Click();
    bool Textladen(const QString& fileName);
    void BitBtn7Click();
    int SuperzahlWahl();
    void SpeedButton12Click();
    void runCommandLinePrint(const QString& tipFile);

    // language switch (languagehandlers.cpp)
    void Deutsch1Click();
    void Englisch1Click();
    void Franzsisch1Click();
    void Spanisch1Click();
    void Trkisch1Click();
    void Russisch1Click();
    void Niederlndisch1Click();
    void schechisch1Click();
    void Polnisch1Click();
    // Puts the language with the code onto every form; false when a file could not be read.
    bool DateiLaden1Click(const QString& cataloguePath, const QString& code);
    void Export1Click();
    // back-tests, per-draw and digit charts, prize evaluation
    void BitBtn9Click();
    void BitBtn19Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Verteilung(int position);
    void Verteilung77(int position);
    void auswertungClick();

    // window frame (scaling, hint echo, links, manual) and the hidden draws-file tools
    void FormResize();
    void Label30MouseMove(QObject* sender);
    void SpeedButton4MouseMove(QObject* sender);
    void BitBtn7MouseMove(QObject* sender);
    void Button6MouseMove(QObject* sender);
    void CheckBox16MouseMove(QObject* sender);
    void Edit85MouseMove(QObject* sender);
    void Label43Click();
    void Label52Click(QObject* sender);
    void Dokumentationanzeigen1Click();
    void BitBtn2Click();
    void Button7Click();
    void BitBtn3Click();
    void SpeedButton14Click();
public:
    FrameController& frame() { return *frame_; }
    DrawsFileTools& drawsFileTools() { return *drawsFileTools_; }
    // the height the pages were designed for (client height with menu and status bar)
    int designedHeight() const;
protected:
    void resizeEvent(QResizeEvent* e) override;
private:
    void connectFrame();
    std::unique_ptr<FrameController> frame_;
    std::unique_ptr<DrawsFileTools> drawsFileTools_;
public slots:

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    // CalculationView
    ListBuildHost& listHost() override;
    void chartSeriesChanged() override;
    TForm6* newWeightingForm() override;
    void closeWindow() override { close(); }

    void buildMenu();
    void buildStatusBar();
    QWidget* buildLottotippPage();
    QWidget* buildBerechnungPage();
    QWidget* buildDiagrammPage();
    QWidget* buildDatenbankPage();
    QWidget* buildInternetPage();
    QWidget* buildDigitPage(DigitPageControls& d, const char* sheet, const char* back, const char* label,
                            const char* forward, const char* chart, const char* radio,
                            const std::vector<std::pair<const char*, const char*>>& buttons);
    QCheckBox* makeCheckBox(bool CalcParams::*field, const QString& caption, QWidget* parent);
    UpDown* makeUpDown(int CalcParams::*field, QWidget* parent);
    void connectHandlers();
    void createOnlineControllers();
    void connectOnlineHandlers();
    void connectPrintHandlers();
    void connectLanguageHandlers();
    void chooseLanguage(int index);
    void connectBackTestHandlers();
    void loadSettings();

    MainState state_;
    MainControls c_;
    DrawHistory history_;
    std::unique_ptr<TipRows> tipRows_;
    std::unique_ptr<DrawNavigator> navigator_;
    std::unique_ptr<DrawUpdate> drawUpdate_;
    std::unique_ptr<DrawEntry> drawEntry_;
    std::unique_ptr<HistorySearchController> historySearch_;
    std::unique_ptr<ChartController> charts_;
    std::unique_ptr<CalcSettingsController> calcSettings_;
    std::unique_ptr<CalculationController> calculation_;
    std::unique_ptr<BackTestController> backTests_;
    std::unique_ptr<PerDrawChartController> perDrawCharts_;
    std::unique_ptr<SettingsBinding> settings_;
    std::unique_ptr<TipMailController> tipMail_;
    std::unique_ptr<HandInHost> handInHost_;
    std::unique_ptr<ClickScriptHandIn> clickScript_;
    std::unique_ptr<PrintController> print_;
    std::unique_ptr<OnlineDispatcher> dispatcher_;
    void createDispatcher();
    void connectDispatcherHandlers();
    TForm3* form3AtStart_ = nullptr;
    QStringList arguments_;
    int checkedLanguage_ = -1;   // the language item that carries the check mark
    QSize wantedOuterSize_;      // invalid parts: nothing stored
    bool outerSizePending_ = false;
    bool shown_ = false;
    bool startupDone_ = false;
    bool inFormShow_ = false;
    bool closed_ = false;
    // Runs from the first close request on and asks again until nothing is left open.
    QTimer ending_;
    std::unique_ptr<WindowSweep> sweep_;
    // From the first close request on: no box waits, nothing new leaves the program.
    void beginEnding();
    bool workGoesOn();
};

// Connects the print dialog's requests for other forms to the window's print controller.
void connectPrintDialog(TForm1& main, TForm5& form5);

} // namespace zp
