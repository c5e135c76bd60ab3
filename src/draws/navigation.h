#pragma once
// Choosing the draw to show: the three forms of the draw-day filter, the date lookup and
// the steps through the history, and the texts that show a draw.
#include "core/currentdraw.h"
#include "draws/drawrecord.h"

#include <QList>
#include <QString>

namespace zp {

struct DrawDayFilter {
    bool saturday = true;   // "Samstag Ziehungen"
    bool wednesday = true;  // "Mittwoch Ziehungen"

    enum class DayClass { None, Saturday, Wednesday };
    // Saturday class: Saturday or Sunday; Wednesday class: Wednesday.
    static DayClass classOf(double date);

    // Stepping form: skipped when its class is disabled; no class is never skipped.
    bool skippedWhenStepping(double date) const;
    // Counting form: counts when its class is enabled; no class only with both boxes on.
    bool countsInStatistics(double date) const;
    // Strict form: counts only when its class is enabled.
    bool countsStrict(double date) const;
};

// The draw becomes the current draw: its date, values and digits, at its position.
void takeDraw(CurrentDraw& current, const DrawRecord& r, int position);
// Only the draw's numbers, bonus number and Superzahl (values 1..8); the rest stays.
void takeDrawValues(CurrentDraw& current, const DrawRecord& r);

// Index of the first record dated on or after target, else the last record; -1 when empty.
int findDrawOnOrAfter(const QList<DrawRecord>& records, double target);

// One step from current (direction -1 or +1) under the stepping form of the filter.
// Returns the index reached, or -1 when no record passes the filter (the shown draw stays).
int stepDraw(const QList<DrawRecord>& records, int current, int direction, const DrawDayFilter& filter);

// "DDD dd.mm.yy", two blanks (three with extraBlank), each number after two blanks, " B:" bonus.
QString drawLine(const DrawRecord& r, bool extraBlank);
// Hidden-page digit lines: the display form puts three blanks after the date and one blank
// after each digit; the step form two blanks after the date and two before each digit.
QString digitLine(double date, const QString& digits, bool stepForm);

} // namespace zp
