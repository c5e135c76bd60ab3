#pragma once
// The chart handlers of the main window: each reads the pickers and day boxes, runs its
// statistic over the history and shows what it left in Chart1.
#include "calc/candidatelist.h"
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "stats/statistics.h"

#include <QObject>
#include <utility>

class QChart;
class QBarSet;
class QCategoryAxis;
class QValueAxis;
class QStackedBarSeries;

namespace zp {

class TipRows;

// What the charts read from the window: the two pickers and the two draw-day boxes.
ChartInput chartInput(const MainControls& c);

class ChartController : public QObject, public ListBuildHost {
    Q_OBJECT
public:
    ChartController(MainState& state, DrawHistory& history, const MainControls& controls, const TipRows& rows);

    // Runs a routine that reads draws; false when the draws file could not be read (the
    // error was shown and the chart keeps what it held).
    bool run(ChartKind kind);
    // Draws state.series into Chart1.
    void render();
    // The same, put off while the chart cannot be seen: it is drawn when it is shown.
    void renderWhenShown();
    void showDiagramPage();
    // The summary line as the chart shows it.
    static QString displayTitle(const QString& title);
    // A value axis from minimum to maximum widened to whole numbers, at least 1 high.
    static std::pair<double, double> wholeNumberRange(double minimum, double maximum);
    // The value axis' tick step for a range: 1, 2 or 5 times a power of ten, at most about
    // eight ticks.
    static int wholeNumberStep(double range);
    // Every k-th category gets a label so they stay readable in the given plot width.
    static int labelStep(int categories, int plotWidth, int labelWidth);

    // ListBuildHost: the candidate list runs the charts through the window, which shows
    // each one while the list is built.
    bool runChart(ListChart chart) override;
    const StatisticSeries& series() const override { return state_.series; }
    void status(const Wording& text) override;

public slots:
    void numberDistribution() { userRun(ChartKind::NumberDistribution); }
    void superzahlFrequency() { userRun(ChartKind::SuperzahlFrequency); }
    void pairs() { userRun(ChartKind::Pairs); }
    void triples() { userRun(ChartKind::Triples); }
    void quadruples() { userRun(ChartKind::Quadruples); }
    void sums() { userRun(ChartKind::Sums); }
    void overdue() { userRun(ChartKind::Overdue); }
    void superzahlPending() { userRun(ChartKind::SuperzahlPending); }
    void tipDistribution();
    // the links of the "Berechnung" pages switch to the chart page first
    void showAndRun(ChartKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A chart the user asked for; refused while a calculation or the update runs, as it
    // would move the shared state under them.
    void userRun(ChartKind kind);
    void connectControls();
    void relabel();

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    const TipRows& rows_;
    QChart* chart_ = nullptr;
    QStackedBarSeries* series2_ = nullptr;
    QBarSet* green_ = nullptr;
    QBarSet* red_ = nullptr;
    QCategoryAxis* bottomAxis_ = nullptr;
    QValueAxis* leftAxis_ = nullptr;
    QList<int> labelledXs_;
    int labelledFirstX_ = 0;
    bool stale_ = false;
};

} // namespace zp
