/*
 * Classifies draw dates by weekday and applies the two filter boxes in three forms. It finds and
 * steps through positions in a list of records, copies a record into the current draw, and builds
 * the text lines that show a draw or its digits. Stepping tests each candidate with
 * skippedWhenStepping, so a disabled day class is passed over, while dates of no class always stop
 * a step.
 */
#include "draws/navigation.h"

#include "platform/dates.h"

#include <algorithm>

namespace zp {

DrawDayFilter::DayClass DrawDayFilter::classOf(double date)
{
    // Days 1 and 7 both map to the Saturday class and 4 to the Wednesday class. Any other weekday
    // number gives None, which each filter form handles through its own ifNone value.
    switch (dates::dayOfWeek(date)) {
    case 1:
    case 7:
        return DayClass::Saturday;
    case 4:
        return DayClass::Wednesday;
    default:
        return DayClass::None;
    }
}

namespace {
// Whether a draw of class c passes; draws of no class pass when ifNone is set.
bool classEnabled(const DrawDayFilter& f, DrawDayFilter::DayClass c, bool ifNone)
{
    switch (c) {
    case DrawDayFilter::DayClass::Saturday:
        return f.saturday;
    case DrawDayFilter::DayClass::Wednesday:
        return f.wednesday;
    case DrawDayFilter::DayClass::None:
        break;
    }
    return ifNone;
}
} // namespace

bool DrawDayFilter::skippedWhenStepping(double date) const { return !classEnabled(*this, classOf(date), true); }

bool DrawDayFilter::countsInStatistics(double date) const
{
    // Dates of no class count only when both boxes are on. For example, with Saturday off and
    // Wednesday on, a Tuesday date reaches classEnabled with ifNone false and is left out.
    return classEnabled(*this, classOf(date), saturday && wednesday);
}

bool DrawDayFilter::countsStrict(double date) const { return classEnabled(*this, classOf(date), false); }

void takeDrawValues(CurrentDraw& current, const DrawRecord& r)
{
    // Values 1..6 take the six numbers in record order; index 0 of values is never written here.
    for (int i = 0; i < 6; ++i)
        current.values[std::size_t(i + 1)] = r.numbers[std::size_t(i)];
    current.values[7] = r.bonus;
    current.values[8] = r.superzahl;
}

void takeDraw(CurrentDraw& current, const DrawRecord& r, int position)
{
    current.date = r.date;
    takeDrawValues(current, r);
    current.index = position;
    current.super6Digits = r.super6Text();
    current.spiel77Digits = r.spiel77Text();
}

int findDrawOnOrAfter(const QList<DrawRecord>& records, double target)
{
    if (records.isEmpty())
        return -1;
    for (int i = 0; i < records.size(); ++i)
        if (records[i].date >= target)
            return i;
    // A target after every record yields the last index rather than -1, so a date past the history
    // still finds the latest draw.
    return static_cast<int>(records.size()) - 1;
}

int stepDraw(const QList<DrawRecord>& records, int current, int direction, const DrawDayFilter& filter)
{
    if (records.isEmpty())
        return -1;
    const int last = static_cast<int>(records.size()) - 1;
    // any other value would never leave a skipped record
    const int dir = direction < 0 ? -1 : 1;
    // The first candidate is clamped into range, so a current index of -1 starts at 0. For
    // example, with current 5, last 5 and dir +1, the search starts at 5 and returns 5 again if
    // that record is not skipped.
    for (int p = std::clamp(current + dir, 0, last); p >= 0 && p <= last; p += dir)
        if (!filter.skippedWhenStepping(records[p].date))
            return p;
    // ran off the end: the unskipped draw nearest to that end, searching back inwards
    for (int p = dir > 0 ? last : 0; p >= 0 && p <= last; p -= dir)
        if (!filter.skippedWhenStepping(records[p].date))
            return p;
    // Reached only when every record is skipped.
    return -1;
}

QString drawLine(const DrawRecord& r, bool extraBlank)
{
    QString line = dates::formatDrawLabelDate(r.date) + QLatin1String(extraBlank ? "   " : "  ");
    for (quint8 n : r.numbers)
        line += QLatin1String("  ") + QString::number(n);
    return line + QLatin1String(" B:") + QString::number(r.bonus);
}

QString digitLine(double date, const QString& digits, bool stepForm)
{
    QString line = dates::formatDrawLabelDate(date) + QLatin1String(stepForm ? "  " : "   ");
    // For digits "123", the display form gives the date, three blanks and "1 2 3 ", while the step
    // form gives two blanks and "  1  2  3".
    for (QChar c : digits) {
        if (stepForm)
            line += QLatin1String("  ");
        line += c;
        if (!stepForm)
            line += QLatin1Char(' ');
    }
    return line;
}

} // namespace zp
