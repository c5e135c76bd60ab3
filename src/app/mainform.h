#pragma once
// The main window: pages, menu and status bar. Its handlers keep their designed names and
// hand the work to the object of the folder that owns it.
#include "app/controls.h"
#include "app/mainstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <array>
#include <memory>
#include <vector>

class QAction;

namespace zp {

class TipRows;
class DrawNavigator;
class DrawUpdate;
class DrawEntry;
class HistorySearch;
class Charts;
class CalcSettings;
class TipCalculation;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    MainState& state() { return state_; }
    const MainState& state() const { return state_; }

    // Any named control of the window; aborts on a name that does not exist, which is a
    // programming error.
    template <class T = QWidget>
    T* ctl(const QString& name) const
    {
        T* w = findChild<T*>(name);
        if (!w)
            missingControl(name);
        return w;
    }
    QAction* action(const QString& name) const { return ctl<QAction>(name); }

    QCheckBox* checkBox(int n) const { return checkBoxes_.at(n); }   // CheckBox1..35
    UpDown* upDown(int n) const { return upDowns_.at(n); }           // UpDown1..21
    DatePicker* picker1() const { return dateTimePicker1_; }
    DatePicker* picker2() const { return dateTimePicker2_; }
    QTabWidget* pageControl() const { return pageControl1_; }
    void setStatusText(int panel, const QString& text);
    QString statusText(int panel) const;

    TipRows& tipRows() { return *tipRows_; }
    DrawNavigator& navigator() { return *navigator_; }
    DrawUpdate& drawUpdate() { return *drawUpdate_; }
    DrawEntry& drawEntry() { return *drawEntry_; }
    Charts& charts() { return *charts_; }
    CalcSettings& calcSettings() { return *calcSettings_; }
    TipCalculation& calculation() { return *calculation_; }

    // Command line handed over by the entry point (without the program name).
    void setArguments(const QStringList& args) { arguments_ = args; }

    // Start-up and shutdown; FormShow runs once, when the window is first shown.
    void FormShow();
    void FormClose();
    bool startupDone() const { return startupDone_; }

    // Outer window size including the frame; -1 keeps that side. The frame is known only
    // once the window manager has framed the window, so the size is applied again then.
    void setOuterSize(int width, int height);

    // Language handlers: set the language index and the check marks.
    void applyLanguage(int index);

signals:
    // the number-distribution chart drawn at the end of the start-up
    void startupChartRequested();
    // the command line asked to load and print a tip file
    void printRunRequested(const QString& tipFile);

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

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    [[noreturn]] static void missingControl(const QString& name);
    void buildMenu();
    void buildStatusBar();
    QWidget* buildLottotippPage();
    QWidget* buildBerechnungPage();
    QWidget* buildDiagrammPage();
    QWidget* buildDatenbankPage();
    QWidget* buildInternetPage();
    // the hidden Super 6 and Spiel 77 pages share one layout
    struct DigitPage {
        const char* sheet;
        const char* back;
        const char* label;
        const char* forward;
        const char* chart;
        const char* radio;
        std::vector<std::pair<const char*, const char*>> buttons;
    };
    QWidget* buildDigitPage(const DigitPage& d);
    QCheckBox* makeCheckBox(int n, const QString& caption, QWidget* parent);
    UpDown* makeUpDown(int n, const QString& buddy, int min, int max, int pos, QWidget* parent);

    MainState state_;
    std::array<QCheckBox*, 36> checkBoxes_{};
    std::array<UpDown*, 22> upDowns_{};
    DatePicker* dateTimePicker1_ = nullptr;
    DatePicker* dateTimePicker2_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    std::array<QLabel*, 2> statusPanels_{};
    std::unique_ptr<TipRows> tipRows_;
    std::unique_ptr<DrawNavigator> navigator_;
    std::unique_ptr<DrawUpdate> drawUpdate_;
    std::unique_ptr<DrawEntry> drawEntry_;
    std::unique_ptr<HistorySearch> historySearch_;
    std::unique_ptr<Charts> charts_;
    std::unique_ptr<CalcSettings> calcSettings_;
    std::unique_ptr<TipCalculation> calculation_;
    QStringList arguments_;
    QSize wantedOuterSize_;      // invalid parts: nothing stored
    bool outerSizePending_ = false;
    bool shown_ = false;
    bool startupDone_ = false;
    bool closed_ = false;
};

} // namespace zp
