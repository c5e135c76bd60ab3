#pragma once
// The statistic routines behind the "Diagramm" page. Each one counts the draws of the
// analysis window and leaves its bars, axis range and summary line in state.series, with
// the side effects on the shared state that other parts rely on.
#include "app/mainstate.h"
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

bool isPrime(int n);

void numberDistribution(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
void superzahlFrequency(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
// groupSize 2, 3 or 4
void groupChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in, int groupSize);
void sumsChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
void overdueNumbers(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
void superzahlPending(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
// Reads no draws: the 72 tip fields in row order; the first field that is no whole number
// ends the counting.
void tipDistribution(MainState& s, const std::array<std::array<QString, 6>, 12>& rows);

void runChart(ChartKind kind, MainState& s, const QList<DrawRecord>& records, const ChartInput& in);
// Whether the routine makes the "Diagramm" page the active page.
bool chartShowsPage(ChartKind kind);

} // namespace zp
