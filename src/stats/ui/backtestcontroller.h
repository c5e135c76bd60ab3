#pragma once
// The two back-tests of the "Datenbank" page: the parameter back-test runs on the history
// in memory as it does without a window, and shows each cycle's rows, evaluated against its
// draw, a few times a second; the draw comparison runs on the history in memory and shows
// where it ended. Both write their report and open it with the desktop's program for its
// type.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "core/ui/runcaption.h"
#include "draws/drawhistory.h"
#include "stats/backtest.h"
#include "stats/drawcomparison.h"

#include <QObject>

namespace zp {

class DrawNavigator;
class TipRows;

class BackTestController : public QObject {
    Q_OBJECT
public:
    BackTestController(MainState& state, DrawHistory& history, const MainControls& controls, TipRows& rows,
                       DrawNavigator& navigator);

    // Where the reports go: "Test.txt" in the current folder, "Test.rtf" in the program folder.
    static QString parameterReportPath();
    QString comparisonReportPath() const;

    bool running() const { return running_; }
    // A close of the window during a back-test ends the back-test first, as "Stoppen"
    // does; the window is asked to close again (closeAfterEnd) once everything the
    // back-test changed is put back. False when no back-test runs.
    bool deferClose();
    // "Stoppen" while the parameter back-test runs its cycles: the whole back-test ends
    // without a report. False when it does not run them.
    bool requestStop();
    // How often a running parameter back-test shows where it stands and lets the window
    // answer (100 ms); tests set 0 to show every cycle.
    static void setShowInterval(int ms);
    // A language switch rewrote the captions: while the cycles run the start button reads
    // the new stop word, and the new caption afterwards.
    void languageChanged();

signals:
    void closeAfterEnd();
    // The statistics of a back-test left their values in the chart's series.
    void chartSeriesChanged();

public slots:
    void parameterBackTest();
    void drawComparison();

private:
    void backTestRun();
    void comparisonRun();
    void closeIfAsked();

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    TipRows& rows_;
    DrawNavigator& navigator_;
    bool running_ = false;
    bool cycling_ = false;
    bool stopRequested_ = false;
    bool comparing_ = false;
    bool closeAfterEnd_ = false;
    RunCaption caption_;
};

} // namespace zp
