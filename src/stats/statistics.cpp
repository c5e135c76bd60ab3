/*
 * Turns the draw history into the bar data of the statistic charts. These cover number frequency,
 * Superzahl frequency, how long each number or Superzahl has been pending, pairs, triples and
 * quadruples of consecutive numbers, sums of the main numbers, and the spread of the typed tip
 * numbers. Each routine resets state.series and counts the records whose whole-day date lies in
 * its window, mostly also checking the draw-day filter. It then adds one point per bar and sets a
 * fixed or self-scaled axis range and a title from state.messages. runChart dispatches by
 * ChartKind, and chartForList maps the candidate list's chart choice onto a ChartKind.
 */
#include "stats/statistics.h"

#include "calc/tipevaluation.h"
#include "platform/dates.h"
#include "platform/strconv.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// 1 August 1995 and 1 December 1995: the first Superzahl draws on Saturdays and Wednesdays.
const double kSuperzahlSince = dates::fromQDate(QDate(1995, 8, 1));
const double kWednesdaySuperzahlSince = dates::fromQDate(QDate(1995, 12, 1));

// Drops the time fraction so that every window compares whole days.
double day(double d) { return std::floor(d); }

// The pending count starts after this day, never before the first Superzahl draw.
double superzahlPendingStart(const ChartInput& in) { return std::max(day(in.pickerStart), kSuperzahlSince); }

// The end day is always included; the start day is included only when startIncluded is set, which
// in this file is only numberDistribution.
bool inWindow(double date, double start, double end, bool startIncluded)
{
    const double d = day(date);
    return (startIncluded ? d >= start : d > start) && d <= end;
}

quint32 numberColour(int x) { return isPrime(x) ? kChartRed : kChartGreen; }

// Starts a routine: Series2 active and empty.
void beginSeries(MainState& s)
{
    s.series = StatisticSeries{};
}

// Fixes the axis to the smallest and largest bar; an empty series gets 0..0.
void fixedRange(StatisticSeries& series)
{
    series.autoScale = false;
    if (series.points.empty()) {
        series.minimum = series.maximum = 0;
        return;
    }
    int lo = series.points.front().y, hi = lo;
    for (const StatPoint& p : series.points) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    series.minimum = lo;
    series.maximum = hi;
}

// Bars grow from 0, so a self-scaled axis shows 0 up to the largest bar.
void autoRange(StatisticSeries& series)
{
    series.autoScale = true;
    int hi = 0;
    for (const StatPoint& p : series.points)
        hi = std::max(hi, p.y);
    series.minimum = 0;
    series.maximum = hi;
}

QString whole(double v) { return QString::number(qint64(std::nearbyint(v))); }

// Average sum of the summary lines; no counted draw gives 0.
QString average(qint64 total, int count) { return count > 0 ? whole(double(total) / count) : QStringLiteral("0"); }

} // namespace

void numberDistribution(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    s.analysisStart = day(in.pickerStart);
    s.analysisEnd = day(in.pickerEnd);
    beginSeries(s);
    // The 256 slots take any byte value, so numbers outside 1..59 are counted without going out of
    // range; only slots 1..59 become bars.
    std::array<int, 256> counter{};
    int draws = 0;
    qint64 sums = 0;
    for (const DrawRecord& r : records) {
        if (!inWindow(r.date, s.analysisStart, s.analysisEnd, true) || !in.filter.countsInStatistics(r.date))
            continue;
        for (quint8 n : r.numbers)
            ++counter[n];
        ++counter[r.bonus];
        ++draws;
        sums += r.sumOfNumbers();
    }
    for (int x = 1; x <= 59; ++x)
        s.series.points.push_back({x, counter[x], numberColour(x)});
    fixedRange(s.series);
    const MessageTexts& m = s.messages;
    s.series.title = m[0] + QStringLiteral("     ") + m[1] + QStringLiteral(": ") + QString::number(draws)
                     + QStringLiteral("    ") + m[2] + QStringLiteral(": ") + average(sums, draws);
}

std::array<int, 10> superzahlFrequencyCounts(const QList<DrawRecord>& records, const ChartInput& in)
{
    const double saturdayStart = day(in.pickerStart);
    // Wednesdays count only from the later of the start and kWednesdaySuperzahlSince, while
    // Saturdays count from the start itself.
    const double wednesdayStart = std::max(saturdayStart, kWednesdaySuperzahlSince);
    const double end = day(in.pickerEnd);
    std::array<int, 10> counts{};
    for (const DrawRecord& r : records) {
        const double d = day(r.date);
        if (d > end || r.superzahl > 9)
            continue;
        // only real Saturdays and Wednesdays count here, whatever the boxes admit elsewhere
        const int dow = dates::dayOfWeek(d);
        // The filter's saturday and wednesday flags are read directly instead of
        // countsInStatistics, and the start day is included.
        const bool saturday = dow == 7 && d >= saturdayStart && in.filter.saturday;
        const bool wednesday = dow == 4 && d >= wednesdayStart && in.filter.wednesday;
        if (saturday || wednesday)
            ++counts[r.superzahl];
    }
    return counts;
}

void superzahlFrequency(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    // Unlike the other draw charts, this routine leaves s.analysisStart and s.analysisEnd
    // untouched.
    beginSeries(s);
    const std::array<int, 10> counts = superzahlFrequencyCounts(records, in);
    for (int x = 0; x <= 9; ++x)
        s.series.points.push_back({x, counts[std::size_t(x)], kChartGreen});
    fixedRange(s.series);
    s.series.title = s.messages[3];
}

void groupChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in, int groupSize)
{
    s.analysisStart = day(in.pickerStart);
    const double end = day(in.pickerEnd);
    // For pairs, s.analysisEnd keeps whatever value it held before.
    if (groupSize != 2)
        s.analysisEnd = end;
    beginSeries(s);
    // Groups start at x = 1..lastX, so the last group ends at 59 for pairs and triples and at 60
    // for quadruples. The chart has 58, 57 or 59 points, and the quadruple chart pads x = 58 and
    // 59 with zero bars.
    const int lastX = groupSize == 2 ? 58 : 57;
    const int points = groupSize == 2 ? 58 : groupSize == 3 ? 57 : 59;
    std::array<int, 60> counter{};
    int draws = 0;
    int total = 0;
    const DrawRecord* last = nullptr;
    for (const DrawRecord& r : records) {
        if (!inWindow(r.date, s.analysisStart, end, false) || !in.filter.countsInStatistics(r.date))
            continue;
        ++draws;
        last = &r;
        // The tip check of (x, x+1, .., "0", ..) against this draw counts, for every tip
        // position, the draw's main numbers equal to it; counting per value gives the
        // same hit count without converting texts.
        std::array<int, 256> inDraw{};
        for (quint8 n : r.numbers)
            ++inDraw[n];
        // The remaining 6 - groupSize tip fields hold "0", and each of them matches every 0 in the
        // draw, so this product is added to every group's hits.
        const int zeros = (6 - groupSize) * inDraw[0];
        for (int x = 1; x <= lastX; ++x) {
            int hits = zeros;
            for (int k = 0; k < groupSize; ++k)
                hits += inDraw[x + k];
            // A group counts when its hits equal groupSize. For example, a draw holding 7, 8 and 9
            // and no 0 gives pair hits of 2 at x = 7 and x = 8, and of 1 at x = 6 and x = 9.
            if (quint8(hits) == groupSize) {
                ++counter[x];
                ++total;
            }
        }
    }
    if (last) {
        // leave the shared state as the last tip check of the scan left it
        takeDrawValues(s.currentDraw, *last);
        // The tip checked here is the last group, e.g. 58, 59, 0, 0, 0, 0 for pairs or 57, 58, 59,
        // 60, 0, 0 for quadruples.
        std::array<QString, 6> z;
        for (int p = 0; p < 6; ++p)
            z[p] = p < groupSize ? QString::number(lastX + p) : QStringLiteral("0");
        zettelcheck(s, z);
    }
    for (int x = 1; x <= points; ++x)
        s.series.points.push_back({x, x <= lastX ? counter[x] : 0, kChartGreen});
    // Only quadruples scale from 0; pairs and triples fix the axis to their smallest and largest
    // bar.
    if (groupSize == 4)
        autoRange(s.series);
    else
        fixedRange(s.series);
    const MessageTexts& m = s.messages;
    const QString word = groupSize == 2 ? m[9] : groupSize == 3 ? m[11] : m[15];
    s.series.title = m[1] + QStringLiteral(": ") + QString::number(draws) + QStringLiteral("     ") + word
                     + QStringLiteral(" ") + m[10] + QStringLiteral(" : ") + QString::number(total);
}

void sumsChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    s.analysisStart = day(in.pickerStart);
    s.analysisEnd = day(in.pickerEnd);
    beginSeries(s);
    // every sum six bytes can give has a counter
    std::array<int, 6 * 255 + 1> counter{};
    // smallest starts above every possible sum and largest starts at 0. With no counted draw the
    // point loop therefore runs zero times and the chart stays empty. Otherwise every sum between
    // the extremes gets a bar, zero bars included.
    int smallest = int(counter.size()), largest = 0;
    int draws = 0;
    qint64 total = 0;
    for (const DrawRecord& r : records) {
        if (!inWindow(r.date, s.analysisStart, s.analysisEnd, false) || !in.filter.countsInStatistics(r.date))
            continue;
        const int sum = r.sumOfNumbers();
        ++counter[std::size_t(sum)];
        smallest = std::min(smallest, sum);
        largest = std::max(largest, sum);
        ++draws;
        total += sum;
    }
    for (int x = smallest; x <= largest; ++x)
        s.series.points.push_back({x, counter[std::size_t(x)], kChartGreen});
    autoRange(s.series);
    const MessageTexts& m = s.messages;
    s.series.title = m[13] + QStringLiteral("     ") + m[1] + QStringLiteral(": ") + QString::number(draws)
                     + QStringLiteral("    ") + m[14] + QStringLiteral(": ") + average(total, draws);
}

void overdueNumbers(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    s.analysisStart = day(in.pickerStart);
    s.analysisEnd = day(in.pickerEnd);
    beginSeries(s);
    std::array<int, 256> counter;
    // Counters start at 1, and each counted draw ages all of them before resetting its six numbers
    // and bonus to 1. A number from the latest counted draw reads 1, and one never drawn reads the
    // count of counted draws plus 1. For example, with three counted draws a number drawn only in
    // the first reads 3.
    counter.fill(1);
    for (const DrawRecord& r : records) {
        if (!inWindow(r.date, s.analysisStart, s.analysisEnd, false) || !in.filter.countsInStatistics(r.date))
            continue;
        for (int& c : counter)
            ++c;
        for (quint8 n : r.numbers)
            counter[n] = 1;
        counter[r.bonus] = 1;
    }
    for (int x = 1; x <= 59; ++x)
        s.series.points.push_back({x, counter[x], numberColour(x)});
    fixedRange(s.series);
    s.series.title = s.messages[28];
}

std::array<int, 10> superzahlPendingCounts(const QList<DrawRecord>& records, const ChartInput& in)
{
    const double start = superzahlPendingStart(in);
    const double end = day(in.pickerEnd);
    std::array<int, 10> counts{};
    for (const DrawRecord& r : records) {
        if (!inWindow(r.date, start, end, false) || !in.filter.countsInStatistics(r.date))
            continue;
        for (int& c : counts)
            ++c;
        // A Superzahl above 9 still ages all ten counters but resets none of them.
        if (r.superzahl <= 9)
            counts[r.superzahl] = 1;
    }
    return counts;
}

void superzahlPending(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    // The stored start is the clamped one, and s.analysisEnd is left as it was.
    s.analysisStart = superzahlPendingStart(in);
    beginSeries(s);
    const std::array<int, 10> counts = superzahlPendingCounts(records, in);
    for (int x = 0; x <= 9; ++x)
        s.series.points.push_back({x, counts[std::size_t(x)], kChartGreen});
    fixedRange(s.series);
    s.series.title = s.messages[38];
}

void tipDistribution(MainState& s, const std::array<std::array<QString, 6>, 12>& rows)
{
    beginSeries(s);
    std::array<int, 60> counter{};
    // empty rows are skipped, so rows below a gap still count
    for (const auto& row : rows)
        for (const QString& field : row) {
            const std::optional<int> v = strToInt(field);
            // fields hold 1..59 or nothing; anything else is not counted
            if (v && *v >= 1 && *v <= 59)
                ++counter[*v];
        }
    for (int x = 1; x <= 59; ++x)
        s.series.points.push_back({x, counter[x], numberColour(x)});
    fixedRange(s.series);
    s.series.title = s.messages[29];
}

void runChart(ChartKind kind, MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    // Each kind runs exactly one routine on the same state, records and input; tipDistribution
    // cannot be reached from here.
    switch (kind) {
    case ChartKind::NumberDistribution: numberDistribution(s, records, in); break;
    case ChartKind::SuperzahlFrequency: superzahlFrequency(s, records, in); break;
    case ChartKind::Pairs: groupChart(s, records, in, 2); break;
    case ChartKind::Triples: groupChart(s, records, in, 3); break;
    case ChartKind::Quadruples: groupChart(s, records, in, 4); break;
    case ChartKind::Sums: sumsChart(s, records, in); break;
    case ChartKind::Overdue: overdueNumbers(s, records, in); break;
    case ChartKind::SuperzahlPending: superzahlPending(s, records, in); break;
    }
}

bool chartShowsPage(ChartKind kind)
{
    switch (kind) {
    case ChartKind::Pairs:
    case ChartKind::Triples:
    case ChartKind::Quadruples:
    case ChartKind::Overdue:
    case ChartKind::SuperzahlPending:
        return true;
    default:
        return false;
    }
}

} // namespace zp

namespace zp {

ChartKind chartForList(ListChart chart)
{
    switch (chart) {
    case ListChart::Pairs: return ChartKind::Pairs;
    case ListChart::Triples: return ChartKind::Triples;
    case ListChart::Quadruples: return ChartKind::Quadruples;
    case ListChart::Distribution: return ChartKind::NumberDistribution;
    case ListChart::Overdue: return ChartKind::Overdue;
    }
    // This line is reached only for a value outside the five ListChart enumerators, since every
    // case returns.
    return ChartKind::NumberDistribution;
}

} // namespace zp
