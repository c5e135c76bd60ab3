/*
 * Tests chooseSuperzahl, which picks a digit from 0 to 9 using the settings' option, exclusion
 * flag and recent-draw count, the draw history and a seeded RandomGenerator. Option 0 draws at
 * random, option 1 takes the rarest digit, and any other option takes the longest-pending digit.
 * Each result records the option used, the charts run and whether no candidate remained. The
 * helpers build Saturday-only histories and fresh seeded generators, so every outcome is
 * repeatable. Further tests check that the count routines match the chart routines and that the
 * handover fills the dialog fields.
 */
#include "core/mainstate.h"
#include "fixtures/drawfixtures.h"
#include "print/superzahlchoice.h"
#include "stats/statistics.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using fixtures::day;
using zp::SuperzahlChart;
using zp::SuperzahlSettings;

// Consecutive Saturdays from 04.01.2020, oldest first, with the given Superzahlen.
QList<zp::DrawRecord> saturdays(const std::vector<int>& superzahlen)
{
    QList<zp::DrawRecord> records;
    double d = day(2020, 1, 4);
    for (int s : superzahlen) {
        zp::DrawRecord r = fixtures::draw(d);
        r.superzahl = quint8(s);
        records << r;
        // Steps a week from a Saturday, so every record is a Saturday. The last digit given
        // becomes the latest draw.
        d += 7;
    }
    return records;
}

// The window is wide enough to count every fixture draw, and the filter is left at its default.
const zp::SuperzahlWindow kAll{day(2000, 1, 1), day(2030, 1, 1), {}};

SuperzahlSettings settings(int option, bool exclude = false, int x = 1)
{
    SuperzahlSettings s;
    s.option = option;
    s.excludeRecent = exclude;
    s.recentDraws = x;
    return s;
}

// Reproduces the first random(10) value of a freshly seeded generator, so option 0's result can be
// predicted without knowing the generator's internals.
int firstRandom(quint32 seed)
{
    zp::RandomGenerator g;
    g.setSeed(seed);
    return g.random(10);
}

// A new generator for each call means equal seeds always give equal choices.
zp::SuperzahlChoice choose(const SuperzahlSettings& s, const QList<zp::DrawRecord>& records, quint32 seed = 1)
{
    zp::RandomGenerator g;
    g.setSeed(seed);
    return zp::chooseSuperzahl(s, records, kAll, g);
}

// Expands pairs in order, so {{0,2},{1,1}} gives 0,0,1 and the last pair's digit is the latest
// draw.
std::vector<int> repeated(std::initializer_list<std::pair<int, int>> digitTimes)
{
    std::vector<int> v;
    for (auto [digit, times] : digitTimes)
        for (int i = 0; i < times; ++i)
            v.push_back(digit);
    return v;
}

// ---- the two charts' numbers ----

TEST(SuperzahlCounts, SameNumbersAsTheChartRoutines)
{
    // both weekday kinds, Sundays and Mondays, draws on the window edges and before 1995
    QList<zp::DrawRecord> records = fixtures::syntheticHistory(400, day(1999, 6, 30));
    for (double d : {day(1995, 7, 30), day(1995, 11, 29), day(1996, 3, 3), day(1997, 5, 5), day(1998, 2, 1)}) {
        zp::DrawRecord r = fixtures::draw(d);
        // These extra draws fall before the synthetic history and include non-draw weekdays. Each
        // Superzahl is taken from the day number.
        r.superzahl = quint8(int(d) % 10);
        records << r;
    }
    // The extra draws were appended after the history, and the windows below index records[200]
    // and later by date order.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    struct Window {
        double start, end;
        bool saturday, wednesday;
    };
    // The windows cover all four weekday filters, edges exactly on draw dates, edges half a day
    // later, a span starting on an added draw, and a start after its end.
    const Window windows[] = {
        {day(1994, 11, 19), day(1999, 6, 30), true, true},
        {day(1994, 11, 19), day(1999, 6, 30), true, false},
        {day(1994, 11, 19), day(1999, 6, 30), false, true},
        {day(1994, 11, 19), day(1999, 6, 30), false, false},
        {records[200].date, records[300].date, true, true},
        {records[201].date + 0.5, records[301].date + 0.5, true, false},
        {day(1996, 3, 3), day(1998, 2, 1), true, true},
        {day(1999, 1, 1), day(1998, 1, 1), true, true},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE((zp::dates::formatDate(w.start) + " " + zp::dates::formatDate(w.end)).toStdString());
        zp::ChartInput in;
        in.pickerStart = w.start;
        in.pickerEnd = w.end;
        in.filter.saturday = w.saturday;
        in.filter.wednesday = w.wednesday;
        const zp::SuperzahlWindow sw{w.start, w.end, in.filter};
        zp::MainState frequencyChart, pendingChart;
        zp::superzahlFrequency(frequencyChart, records, in);
        zp::superzahlPending(pendingChart, records, in);
        const auto freq = zp::superzahlFrequencyCounts(records, sw);
        const auto pending = zp::superzahlPendingCounts(records, sw);
        ASSERT_EQ(frequencyChart.series.count(), 10);
        ASSERT_EQ(pendingChart.series.count(), 10);
        for (int s = 0; s < 10; ++s) {
            EXPECT_EQ(freq[std::size_t(s)], frequencyChart.series.points[std::size_t(s)].y) << "frequency of " << s;
            EXPECT_EQ(pending[std::size_t(s)], pendingChart.series.points[std::size_t(s)].y) << "pending of " << s;
        }
    }
}

// ---- option 0 ----

TEST(SuperzahlOption0, WithoutExclusionOneRandomDigit)
{
    const auto records = saturdays({1, 2, 3});
    for (quint32 seed : {1u, 42u, 4711u}) {
        const zp::SuperzahlChoice c = choose(settings(0), records, seed);
        // Without exclusion, the first random digit is used unchanged and no chart is run.
        EXPECT_EQ(c.superzahl, firstRandom(seed));
        EXPECT_TRUE(c.chartsRun.isEmpty());
        EXPECT_EQ(choose(settings(0), records, seed).superzahl, c.superzahl);
    }
}

TEST(SuperzahlOption0, LessThanXSkipsOnlyDigitsOfTheLatestXMinusOneDraws)
{
    // pending: 4 -> 1, 5 -> 2, 6 -> 3, every other digit longer
    const auto records = saturdays({0, 1, 2, 3, 7, 8, 9, 6, 5, 4});
    std::set<int> firstDigitsSeen;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        const int first = firstRandom(seed);
        firstDigitsSeen.insert(first);
        const zp::SuperzahlChoice x1 = choose(settings(0, true, 1), records, seed);
        EXPECT_EQ(x1.superzahl, first) << "seed " << seed;
        EXPECT_EQ(x1.chartsRun, QList<SuperzahlChart>{SuperzahlChart::Pending});
        const zp::SuperzahlChoice x3 = choose(settings(0, true, 3), records, seed);
        if (first == 4 || first == 5)
            EXPECT_TRUE(x3.superzahl != 4 && x3.superzahl != 5) << "seed " << seed;
        else
            EXPECT_EQ(x3.superzahl, first) << "seed " << seed;
        EXPECT_FALSE(x3.noCandidate);
    }
    // Guards that the seeds actually reached the excluded and the boundary digits.
    EXPECT_TRUE(firstDigitsSeen.count(4) && firstDigitsSeen.count(5) && firstDigitsSeen.count(6));
}

TEST(SuperzahlOption0, NoCandidateKeepsTheFirstRandomDigit)
{
    // nothing counted, or fewer counted draws than x: every pending value is below x
    for (const auto& records : {QList<zp::DrawRecord>{}, saturdays({3, 3})}) {
        for (quint32 seed : {7u, 99u}) {
            const zp::SuperzahlChoice c = choose(settings(0, true, 3), records, seed);
            EXPECT_TRUE(c.noCandidate);
            EXPECT_EQ(c.superzahl, firstRandom(seed));
        }
    }
}

// ---- option 1 ----

TEST(SuperzahlOption1, ExclusionMovesToTheNextHigherFrequency)
{
    // frequencies 0:4, 1:2, 2:6, others 5; Superzahl 1 came in the latest draw
    auto history = repeated({{0, 4}, {2, 6}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {1, 2}});
    const auto records = saturdays(history);
    // Without exclusion the rarest digit, 1 (twice), wins.
    const zp::SuperzahlChoice plain = choose(settings(1), records);
    EXPECT_EQ(plain.superzahl, 1);
    EXPECT_EQ(plain.chartsRun, QList<SuperzahlChart>{SuperzahlChart::Frequency});
    // x=1 excludes the latest draw's digit, so option 1 excludes when pending ≤ x, unlike option
    // 0. The next frequency, 4, belongs to digit 0.
    const zp::SuperzahlChoice excluded = choose(settings(1, true, 1), records);
    EXPECT_EQ(excluded.superzahl, 0);
    EXPECT_EQ(excluded.chartsRun, (QList<SuperzahlChart>{SuperzahlChart::Frequency, SuperzahlChart::Pending}));
    EXPECT_FALSE(excluded.noCandidate);
}

TEST(SuperzahlOption1, DigitsSharingARejectedFrequencyAreNotTried)
{
    // 3 and 5 are the rarest (once each), 3 came last, 5 the draw before; next frequency 2 is Superzahl 0
    auto history = repeated({{0, 2}, {1, 3}, {2, 3}, {4, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {5, 1}, {3, 1}});
    const auto records = saturdays(history);
    EXPECT_EQ(choose(settings(1), records).superzahl, 3);
    // With x=1 only 3 is excluded, yet 5, which has the same frequency, is skipped anyway. x=2
    // also excludes 5. Both give 0.
    for (int x : {1, 2}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(choose(settings(1, true, x), records).superzahl, 0);
    }
}

TEST(SuperzahlOption1, AtMostXExcludesTheDigitOfTheXthDraw)
{
    // 9 is the rarest (once) and came in the third-latest draw; 7 and 8 came twice
    auto history = repeated({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 2}, {9, 1}, {8, 2}});
    // The latest draws are 8, 8, 9, so 9 is pending 3. That is kept for x=2 and excluded for x=3.
    const auto records = saturdays(history);
    EXPECT_EQ(choose(settings(1, true, 2), records).superzahl, 9);
    // next frequency 2: 7 is its lowest-numbered digit and was drawn four draws ago
    EXPECT_EQ(choose(settings(1, true, 3), records).superzahl, 7);
}

// ---- stored Superzahlen all 0 ----

TEST(SuperzahlAllZeroHistory, ThePartsOutcomes)
{
    for (int n : {2, 3, 5}) {
        SCOPED_TRACE(n);
        // With only 0 ever drawn, digit 1 leads in both frequency (0) and pending on the lower
        // number. noCandidate is set exactly when x reaches the draw count n, yet the digit stays
        // 1.
        const auto records = saturdays(std::vector<int>(std::size_t(n), 0));
        EXPECT_EQ(choose(settings(2), records).superzahl, 1);
        EXPECT_EQ(choose(settings(1), records).superzahl, 1);
        for (int x = 1; x <= 8; ++x) {
            const zp::SuperzahlChoice c = choose(settings(1, true, x), records);
            EXPECT_EQ(c.superzahl, 1) << "x " << x;
            EXPECT_EQ(c.noCandidate, n <= x) << "x " << x;
        }
    }
}

// ---- option 2 and stored values ----

TEST(SuperzahlOption2, LongestPendingAndEveryOtherStoredValue)
{
    // 3 and 7 never came: both pending for all 10 draws, the lower number wins
    const auto records = saturdays({1, 2, 4, 1, 5, 6, 8, 9, 0, 2});
    // Stored values other than 0 and 1 behave as option 2 and are echoed back in superzahlOption.
    // With x=8 the digits 3 and 7, pending 10, are not excluded.
    for (int option : {2, -1, 5, 99}) {
        SCOPED_TRACE(option);
        const zp::SuperzahlChoice c = choose(settings(option, true, 8), records);
        EXPECT_EQ(c.superzahl, 3);
        EXPECT_EQ(c.superzahlOption, option);
        EXPECT_EQ(c.chartsRun, QList<SuperzahlChart>{SuperzahlChart::Pending});
        EXPECT_FALSE(c.noCandidate);
    }
    // nothing counted: every value is 0 and Superzahl 0 wins
    EXPECT_EQ(choose(settings(2), {}).superzahl, 0);
}

TEST(SuperzahlHandover, FillsTheDialogFields)
{
    zp::SuperzahlChoice c;
    c.superzahl = 7;
    c.superzahlOption = -1;
    SuperzahlSettings s = settings(-1);
    s.ticketNumberLevel = 4;
    // The chosen digit fills both fixedLastDigit and upDown9Position. The option and
    // ticketNumberLevel are copied, and drawsPath joins the directory with the file name.
    const zp::SuperzahlHandover h = zp::superzahlHandover(c, s, "/opt/zp/", "ZahlenUK.dat");
    EXPECT_EQ(h.superzahlOption, -1);
    EXPECT_EQ(h.ticket.ticketNumberLevel, 4);
    EXPECT_EQ(h.ticket.fixedLastDigit, 7);
    EXPECT_EQ(h.ticket.drawsPath(), "/opt/zp/ZahlenUK.dat");
    EXPECT_EQ(h.upDown9Position, 7);
}

} // namespace
