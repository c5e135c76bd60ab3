#pragma once
// Charts of how many primes, odd or even numbers each draw held, of the Super 6 and
// Spiel 77 digits of the hidden pages, and the per-year chart.
#include "core/mainstate.h"
#include "draws/drawrecord.h"
#include "stats/statistics.h"

#include <QList>
#include <array>

namespace zp {

enum class PerDrawKind { Primes, Odd, Even };

// Button9Click, Button10Click, Button11Click: Series2 with x = 0..6. With no counted draw
// the share reads 0 %.
void perDrawChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in, PerDrawKind kind);

enum class DigitBlock { Super6, Spiel77 };

// What a digit chart leaves in its own chart on the hidden page.
struct DigitChart {
    std::array<int, 10> counts{};
    int draws = 0;
    double minimum = 0;     // fixed value-axis range
    double maximum = 0;
    QString title;
    double pickerStart = 0; // DateTimePicker2 as it stands afterwards
};

// Verteilung (Super 6, position 1..6, 7 = all) and Verteilung77 (Spiel 77, 1..7, 8 = all);
// pending: radio item "ausstehend". A start after the end moves the start back 365 days.
// With no counted draw the average digit sum reads 0.
DigitChart digitChart(MainState& s, const QList<DrawRecord>& records, double pickerStart, double pickerEnd,
                      DigitBlock block, int position, bool pending);

// TForm1.SpeedButton1Click: Series1 active, 59 points per calendar year (x = count of the
// number, y = block index), the first block all zeros.
void perYearChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in);

} // namespace zp
