#pragma once
// The statistic routines behind the "Diagramm" page. Each one counts the draws of the
// analysis window and leaves its bars, axis range and summary line in state.series, with
// the side effects on the shared state that other parts rely on.
#include "calc/candidatelist.h"
#include "calc/tipnumbers.h"
#include "core/mainstate.h"
#include "draws/drawrecord.h"
#include "draws/navigation.h"

#include <QList>
#include <array>

namespace zp {

// What a routine takes from the window's controls when it starts.
struct ChartInput {
    double pickerStart = 0;   // DateTimePicker2
    double pickerEnd = 0;     // DateTimePicker1
    DrawDayFilter filter;     // "Samstag Ziehungen" / "Mittwoch Ziehungen"
};

enum class ChartKind {
    NumberDistribution,   // SpeedButton2Click
    SuperzahlFrequency,   // SpeedButton3Click
    Pairs,                // Button2Click
    Triples,              // Button3Click
    Quadruples,           // Button4Click
    Sums,                 // SpeedButton9Click
    Overdue,              // Button5Click
    SuperzahlPending,     // Button8Click
};

void numberDistribution(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
void superzahlFrequency(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
// The bars of the Superzahl frequency chart: how often each Superzahl was drawn on a
// counted Saturday or Wednesday (start day included, Wednesdays from 01.12.1995 on).
std::array<int, 10> superzahlFrequencyCounts(const QList<DrawRecord>& records, const ChartInput& in);
// The bars of the Superzahl pending chart: how many counted draws ago each Superzahl was
// last drawn (latest = 1), all counted draws when never, 0 when nothing was counted
// (start day excluded, start no earlier than 01.08.1995).
std::array<int, 10> superzahlPendingCounts(const QList<DrawRecord>& records, const ChartInput& in);
// groupSize 2, 3 or 4
void groupChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in, int groupSize);
void sumsChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
void overdueNumbers(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
void superzahlPending(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
// Reads no draws: the numbers of the 72 tip fields; empty fields and rows are skipped.
void tipDistribution(MainState& s, const std::array<std::array<QString, 6>, 12>& rows);

void runChart(ChartKind kind, MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
// Whether the routine makes the "Diagramm" page the active page.
bool chartShowsPage(ChartKind kind);
// The chart the candidate list takes a block's weights from.
ChartKind chartForList(ListChart chart);

// The statistics the candidate list needs, run on the history in memory without a window.
class StatisticsListHost : public ListBuildHost {
public:
    StatisticsListHost(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
        : state_(s), records_(records), input_(in) {}
    bool runChart(ListChart chart) override
    {
        zp::runChart(chartForList(chart), state_, records_, input_);
        return true;
    }
    const StatisticSeries& series() const override { return state_.series; }
    void status(const Wording&) override {}

private:
    MainState& state_;
    const QList<DrawRecord>& records_;
    ChartInput input_;
};

} // namespace zp
