#pragma once
// The two back-tests of the "Datenbank" page: the parameter back-test runs the window's
// own calculation and draw display per cycle (its progress shows as in a calculation); the
// draw comparison runs on the history in memory and shows where it ended. Both write their
// report and open it with the desktop's program for its type.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawhistory.h"
#include "stats/backtest.h"
#include "stats/drawcomparison.h"

#include <QObject>
#include <memory>

namespace zp {

class CalculationController;
class DrawNavigator;
class TipRows;

class BackTestController : public QObject {
    Q_OBJECT
public:
    BackTestController(MainState& state, DrawHistory& history, const MainControls& controls, TipRows& rows,
                       DrawNavigator& navigator, CalculationController& calculation);

    // Where the reports go: "Test.txt" in the current folder, "Test.rtf" in the program folder.
    static QString parameterReportPath();
    QString comparisonReportPath() const;

    bool running() const { return running_; }
    // A close of the window during a back-test ends the back-test first, as "Stoppen"
    // does; the window is asked to close again (closeAfterEnd) once everything the
    // back-test changed is put back. False when no back-test runs.
    bool deferClose();
    // The statistics the calculation's list needs, run without drawing each chart: a
    // back-test calculates a hundred times a year of draws, and the drawing would cost
    // more than the calculation.
    ListBuildHost& quietListHost();

signals:
    void closeAfterEnd();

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
    CalculationController& calculation_;
    std::unique_ptr<ListBuildHost> quietHost_;
    bool running_ = false;
    bool comparing_ = false;
    bool closeAfterEnd_ = false;
};

} // namespace zp
