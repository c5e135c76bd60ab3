/*
 * Builds bar data from the draw history: per-draw counts of primes, odd or even main numbers,
 * frequency or pending counts of the Super 6 and Spiel 77 digits, and per-year counts of each
 * number. Each routine floors the picker dates to whole days and scans the records once, keeping
 * those in its window. It writes its bars, axis range and title into state.series or, for digits,
 * into the returned DigitChart. All three store the window start in state.analysisStart.
 */
#include "stats/perdrawcharts.h"

#include "calc/tipnumbers.h"
#include "platform/dates.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// std::nearbyint follows the current rounding mode, so by default a half goes to the even
// neighbour: 2.5 gives "2".
QString rounded(double v) { return QString::number(qint64(std::nearbyint(v))); }

// An empty range gives 0 and 0 instead of dereferencing the end.
std::pair<int, int> rangeOf(const int* first, const int* last)
{
    if (first == last)
        return {0, 0};
    const auto [lo, hi] = std::minmax_element(first, last);
    return {*lo, *hi};
}

} // namespace

void perDrawChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in, PerDrawKind kind)
{
    s.analysisStart = std::floor(in.pickerStart);
    const double end = std::floor(in.pickerEnd);
    s.series = StatisticSeries{};
    std::array<int, 7> counter{};
    int draws = 0;
    for (const DrawRecord& r : records) {
        const double d = std::floor(r.date);
        // The start day is excluded, the end day is included, and the draw-day filter must also
        // admit the draw.
        if (!(d > s.analysisStart && d <= end) || !in.filter.countsInStatistics(r.date))
            continue;
        ++draws;
        takeDrawValues(s.currentDraw, r);
        Tip t{};
        for (int i = 0; i < 6; ++i)
            t[std::size_t(i)] = r.numbers[std::size_t(i)];
        int k = 0;
        switch (kind) {
        case PerDrawKind::Primes: k = primzahlen(t); break;
        case PerDrawKind::Odd: k = UngeradeImTipp(t); break;
        case PerDrawKind::Even: k = GeradeImTipp(t); break;
        }
        // The counter has slots 0..6, one for each possible count among six numbers, so k must lie
        // in that range.
        ++counter[std::size_t(k)];
    }
    qint64 shared = 0;
    for (int x = 0; x <= 6; ++x) {
        s.series.points.push_back({x, counter[std::size_t(x)], kChartGreen});
        // shared totals the numbers of the chosen kind over all counted draws. For example, 10
        // draws holding 18 odd numbers give 18 * 100 / 60 = 30 %.
        shared += qint64(x) * counter[std::size_t(x)];
    }
    const auto [lo, hi] = rangeOf(counter.data(), counter.data() + counter.size());
    s.series.minimum = lo;
    s.series.maximum = hi;
    // no counted draw: nothing to share out, the line reads 0 %
    const QString percent = draws > 0 ? rounded(double(shared) * 100 / (6.0 * draws)) : QStringLiteral("0");
    const MessageTexts& m = s.messages;
    // The opening text sits at 44, 46 or 48, and its closing text at the next index.
    const int opening = kind == PerDrawKind::Primes ? 44 : kind == PerDrawKind::Odd ? 46 : 48;
    const QString separator = kind == PerDrawKind::Primes ? QStringLiteral(". ") : QStringLiteral(".  ");
    s.series.title = m[opening] + QLatin1Char(' ') + QString::number(draws) + QLatin1Char(' ') + m[1] + separator
                     + percent + QStringLiteral("% ") + m[opening + 1] + QLatin1Char('.');
}

DigitChart digitChart(MainState& s, const QList<DrawRecord>& records, double pickerStart, double pickerEnd,
                      DigitBlock block, int position, bool pending)
{
    DigitChart c;
    const double end = std::floor(pickerEnd);
    c.pickerStart = pickerStart;
    // The moved start is also what c.pickerStart reports back to the caller.
    if (std::floor(pickerStart) > end)
        c.pickerStart = end - 365;
    s.analysisStart = std::floor(c.pickerStart);
    const int width = block == DigitBlock::Super6 ? 6 : 7;
    const bool all = position > width;
    qint64 total = 0;
    for (const DrawRecord& r : records) {
        const double d = std::floor(r.date);
        // Unlike the other charts, this window includes the start day and applies no draw-day
        // filter.
        if (d < s.analysisStart || d > end)
            continue;
        const quint8* digits = block == DigitBlock::Super6 ? r.super6.data() : r.spiel77.data();
        int sum = 0;
        for (int i = 0; i < width; ++i)
            sum += digits[i];
        if (sum == 0)
            continue;   // no digits stored with this draw
        // A position below 1 is clamped to the first digit.
        const int from = all ? 0 : std::clamp(position, 1, width) - 1;
        const int to = all ? width : from + 1;
        // In pending mode each counted draw first ages all ten counters and then sets the digits
        // it shows to 1. A counter therefore reads how many counted draws ago its digit last
        // appeared. For example, a digit seen only in the first of three counted draws reads 3,
        // and a digit never seen reads c.draws.
        if (pending)
            for (int& n : c.counts)
                ++n;
        for (int i = from; i < to; ++i) {
            // Stored values above 9 are counted as 9.
            const int digit = std::min<int>(digits[i], 9);
            if (pending)
                c.counts[std::size_t(digit)] = 1;
            else
                ++c.counts[std::size_t(digit)];
            // With all positions the average is the mean digit sum per draw; with one position it
            // is the mean digit at that position.
            total += digit;
        }
        ++c.draws;
    }
    const auto [lo, hi] = rangeOf(c.counts.data(), c.counts.data() + c.counts.size());
    c.minimum = lo;
    c.maximum = hi;
    const MessageTexts& m = s.messages;
    const QString average = c.draws > 0 ? rounded(double(total) / c.draws) : QStringLiteral("0");
    c.title = m[0] + QStringLiteral("  ") + m[1] + QStringLiteral(": ") + QString::number(c.draws)
              + QStringLiteral("    ") + m[14] + QStringLiteral(": ") + average;
    return c;
}

void perYearChart(MainState& s, const QList<DrawRecord>& records, const ChartInput& in)
{
    s.analysisStart = std::floor(in.pickerStart);
    s.analysisEnd = std::floor(in.pickerEnd);
    s.series = StatisticSeries{};
    s.series.series1Active = true;
    s.series.autoScale = true;
    std::array<int, 60> counter{};
    int year = 0;
    int block = 0;
    // Each point has x = count and y = block index. The first flush pushes all zeros because year
    // starts at 0; it runs either at the first counted year or at the end when nothing was
    // counted.
    auto flush = [&] {
        for (int n = 1; n <= 59; ++n)
            s.series.points.push_back({counter[std::size_t(n)], block, kChartGreen});
        ++block;
        counter.fill(0);
    };
    for (const DrawRecord& r : records) {
        const double d = std::floor(r.date);
        if (d < s.analysisStart || d > s.analysisEnd || !in.filter.countsInStatistics(r.date))
            continue;
        const int y = dates::toQDate(d).year();
        // Records are taken in list order, so a record from an earlier year than the current one
        // joins the current block.
        if (y > year) {
            flush();
            year = y;
        }
        for (quint8 n : r.numbers)
            if (n >= 1 && n <= 59)
                ++counter[n];
        if (r.bonus >= 1 && r.bonus <= 59)
            ++counter[r.bonus];
    }
    flush();
    int hi = 0;
    // This maximum is taken over y, so it is the highest block index rather than a count; two
    // counted calendar years give blocks 0 to 2.
    for (const StatPoint& p : s.series.points)
        hi = std::max(hi, p.y);
    s.series.maximum = hi;
    s.series.title = s.messages[0];
}

} // namespace zp
