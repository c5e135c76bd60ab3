/*
 * Tests the acceptance check for one candidate tip. A parameterized table switches on one filter
 * at a time on top of allOff() and checks acceptance against two fixed last draws. FakeScans
 * stands in for the two draw scans, recording each call and answering with pass, so a test can see
 * their order and that they only run once the other filters pass. Further tests run the real scans
 * over small draw lists and check the date windows, hits and the state they leave in MainState,
 * then the prime, even and odd counts and the relaxation points of the run budget.
 */
#include "calc/acceptancecheck.h"
#include "fixtures/drawfixtures.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using fixtures::day;
using zp::CalcParams;
using zp::Tip;

class FakeScans : public zp::DrawScans {
public:
    bool pass = true;
    QStringList calls;
    // A bool argument prints as 1 or 0, so a call with the bonus counted is recorded as "b1".
    bool Secheroderfuenfer(const Tip&, int h, bool bonus) override
    {
        calls << QStringLiteral("6/5 h%1 b%2").arg(h).arg(bonus);
        return pass;
    }
    bool dreierodervierer(const Tip&, int h, int n, bool bonus) override
    {
        calls << QStringLiteral("3/4 h%1 n%2 b%3").arg(h).arg(n).arg(bonus);
        return pass;
    }
};

// Every filter off and a sum window that takes every row.
CalcParams allOff()
{
    CalcParams p = CalcParams::defaults();
    for (const zp::FlagField& f : zp::flagFields())
        p.*f.member = false;
    // kPlain sums to 185, well inside this window, so the sum cases below can move one edge past
    // it.
    p.sumMin = 21;
    p.sumMax = 279;
    return p;
}

// set adjusts the parameters after allOff(); above holds the rows already chosen above the
// candidate in the slip.
struct CheckCase {
    const char* name;
    std::function<void(CalcParams&)> set;
    std::vector<Tip> above;
    Tip candidate;
    bool accepted;
};

// gtest prints a parameter with this, so a failure names the case rather than dumping its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Tippcheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Tippcheck, AcceptsOrRejects)
{
    const CheckCase& c = GetParam();
    CalcParams p = allOff();
    c.set(p);
    // last draw 1..6 + bonus 7, second-last 10..15 + 16, third-last none
    const std::array<zp::DrawValues, 3> last{{{0, 1, 2, 3, 4, 5, 6, 7, 0}, {0, 10, 11, 12, 13, 14, 15, 16, 0}, {}}};
    FakeScans scans;
    // The fake scans default to passing, so only the filters switched on by the case decide the
    // result.
    EXPECT_EQ(zp::Tippcheck(c.candidate, p, c.above, last, scans), c.accepted) << c.name;
}

// kPlain shares no number with either last draw, has no two neighbours, and holds three even
// numbers (8, 36, 44), three odd ones and a single prime, 19.
const Tip kPlain{8, 19, 27, 36, 44, 51};

// kPlain shares 8, 19 and 27 with the first row above and only 8 with the second, so the overlap
// limit accepts it while CheckBox27 rejects it. Sums work out as 185 against 186, 185 and 184. Tip
// 1 2 30 shares two numbers with draw 1..6. Tip 1 7 has one hit, or two once bonus 7 counts. Tip 2
// 4 6 8 53 59 has three primes. The case index serves as the test name.
INSTANTIATE_TEST_SUITE_P(
    Checks, Tippcheck,
    ::testing::Values(
        CheckCase{"all off", [](CalcParams&) {}, {}, kPlain, true},
        CheckCase{"one row above shares at most 2", [](CalcParams& p) { p.maxOverlapOn = true; },
                  {{8, 19, 27, 1, 2, 3}, {8, 40, 41, 42, 43, 45}}, kPlain, true},
        CheckCase{"each row checked with CheckBox27", [](CalcParams& p) { p.overlapEachRow = true; },
                  {{8, 19, 27, 1, 2, 3}, {8, 40, 41, 42, 43, 45}}, kPlain, false},
        CheckCase{"every row above shares 3", [](CalcParams& p) { p.maxOverlapOn = true; },
                  {{8, 19, 27, 1, 2, 3}}, kPlain, false},
        CheckCase{"no row shares the fewest", [](CalcParams& p) { p.minOverlapOn = true; p.minOverlap = 2; },
                  {{8, 1, 2, 3, 4, 5}}, kPlain, false},
        CheckCase{"first row meets no row", [](CalcParams& p) { p.minOverlapOn = true; p.minOverlap = 5; },
                  {}, kPlain, true},
        CheckCase{"forced pair missing", [](CalcParams& p) { p.forcePair = true; }, {}, kPlain, false},
        CheckCase{"forced pair 4 5 with 7", [](CalcParams& p) { p.forcePair = true; p.noRunsOfThree = true; },
                  {}, Tip{4, 5, 7, 30, 40, 50}, true},
        CheckCase{"run of three", [](CalcParams& p) { p.noRunsOfThree = true; }, {}, Tip{4, 5, 6, 30, 40, 50}, false},
        CheckCase{"sum below the window", [](CalcParams& p) { p.sumMin = 186; }, {}, kPlain, false},
        CheckCase{"sum at the window's top", [](CalcParams& p) { p.sumMax = 185; }, {}, kPlain, true},
        CheckCase{"sum above the window", [](CalcParams& p) { p.sumMax = 184; }, {}, kPlain, false},
        CheckCase{"two hits with the last draw", [](CalcParams& p) { p.lastDrawOn = true; p.lastDrawMax = 1; },
                  {}, Tip{1, 2, 30, 40, 50, 59}, false},
        CheckCase{"bonus counts as a hit", [](CalcParams& p) { p.lastDrawOn = true; p.lastDrawMax = 1; p.bonusCounts = true; },
                  {}, Tip{1, 7, 30, 40, 50, 59}, false},
        CheckCase{"bonus not counted", [](CalcParams& p) { p.lastDrawOn = true; p.lastDrawMax = 1; },
                  {}, Tip{1, 7, 30, 40, 50, 59}, true},
        CheckCase{"limit 0 is left to the purge", [](CalcParams& p) { p.lastDrawOn = true; p.lastDrawMax = 0; },
                  {}, Tip{1, 2, 3, 40, 50, 59}, true},
        CheckCase{"second-last draw", [](CalcParams& p) { p.secondLastDrawOn = true; p.secondLastDrawMax = 1; },
                  {}, Tip{10, 11, 30, 40, 50, 59}, false},
        CheckCase{"too few even numbers", [](CalcParams& p) { p.minEvenOn = true; p.minEven = 4; }, {}, kPlain, false},
        CheckCase{"enough odd numbers", [](CalcParams& p) { p.minOddOn = true; p.minOdd = 3; }, {}, kPlain, true},
        CheckCase{"too few primes", [](CalcParams& p) { p.minPrimesOn = true; p.minPrimes = 4; },
                  {}, Tip{2, 4, 6, 8, 53, 59}, false},
        CheckCase{"enough primes", [](CalcParams& p) { p.minPrimesOn = true; p.minPrimes = 3; },
                  {}, Tip{2, 4, 6, 8, 53, 59}, true}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::to_string(info.index); });

TEST(TippcheckScans, RunLastInTheirOrderAndOnlyForCandidatesThatPassTheRest)
{
    // Defaults, no rows above and all-zero last draws: kPlain passes every filter, so the scans
    // are reached.
    CalcParams p = CalcParams::defaults();
    const std::array<zp::DrawValues, 3> last{};
    FakeScans scans;
    EXPECT_TRUE(zp::Tippcheck(kPlain, p, {}, last, scans));
    EXPECT_EQ(scans.calls, (QStringList{"3/4 h3 n10 b1", "3/4 h4 n100 b1", "6/5 h5 b1"}));
    scans.calls.clear();
    // Rejected by the filters, so neither scan is called.
    EXPECT_FALSE(zp::Tippcheck(Tip{1, 2, 3, 4, 5, 6}, p, {}, last, scans));   // sum 21 and a run
    EXPECT_TRUE(scans.calls.isEmpty());
    scans.pass = false;
    // With every scan failing, only the first one in the order runs.
    EXPECT_FALSE(zp::Tippcheck(kPlain, p, {}, last, scans));
    EXPECT_EQ(scans.calls.size(), 1);   // the first failing scan ends the check
}

TEST(TippcheckScans, WindowsHitsAndWhatTheyLeaveBehind)
{
    const double end = day(2020, 3, 7);   // Saturday
    QList<zp::DrawRecord> records = {fixtures::draw(day(2020, 2, 1), {1, 2, 3, 4, 5, 6}, 7),      // start day
                                     fixtures::draw(day(2020, 2, 19), {1, 2, 3, 40, 41, 42}, 7),  // end - 17
                                     fixtures::draw(day(2020, 3, 4), {1, 2, 50, 51, 52, 53}, 3),
                                     fixtures::draw(day(2020, 3, 11), {1, 2, 3, 4, 5, 6}, 7)};    // after the end
    zp::ScanInput in;
    in.pickerStart = day(2020, 2, 1);
    in.pickerEnd = end;
    zp::MainState s;
    // A point placed beforehand; it has to survive the scans.
    s.series.points.push_back({1, 1, zp::kChartGreen});
    const Tip t{1, 2, 3, 20, 30, 44};

    // the start day is outside, the end day inside
    EXPECT_TRUE(zp::Secheroderfuenfer(s, records, t, 4, false, in));
    EXPECT_FALSE(zp::Secheroderfuenfer(s, records, t, 3, false, in));
    EXPECT_EQ(s.analysisStart, day(2020, 2, 1));
    EXPECT_EQ(s.currentDraw.date, day(2020, 2, 19));   // the draw that ended the scan
    EXPECT_EQ(s.hitCount, 3);
    // the chart keeps the bars of the statistic that drew it
    EXPECT_EQ(s.series.count(), 1);
    // with the bonus counted, two numbers and bonus 3 reach three hits
    EXPECT_TRUE(zp::dreierodervierer(s, records, t, 3, 4, false, in));   // 14 days: only 04.03.
    EXPECT_FALSE(zp::dreierodervierer(s, records, t, 3, 4, true, in));
    // N = 5 keeps its fraction: 17.5 days reach back to 19.02.
    s.analysisStart = 0;
    // 07.03. minus 17.5 days is noon on 18.02., so 19.02. with its three hits lies inside. Cut to
    // 17 days, the window would start on 19.02. itself, and a start day lies outside, as shown
    // above.
    EXPECT_FALSE(zp::dreierodervierer(s, records, t, 3, 5, false, in));
    EXPECT_TRUE(zp::dreierodervierer(s, records, t, 4, 5, false, in));
    EXPECT_EQ(s.analysisStart, 0);
    EXPECT_EQ(s.analysisEnd, end);
    EXPECT_EQ(s.currentDraw.date, day(2020, 3, 4));
    EXPECT_EQ(s.currentDraw.values[7], 3);
}

TEST(TippcheckScans, LeaveTheLastDrawsHitsAndFlags)
{
    const QList<zp::DrawRecord> records = {fixtures::draw(day(2020, 2, 19), {1, 2, 3, 40, 41, 42}, 7)};
    zp::ScanInput in;
    in.pickerStart = day(2020, 2, 1);
    in.pickerEnd = day(2020, 3, 7);
    zp::MainState s;
    // Both values are stale on purpose; the scan has to overwrite them.
    s.hitFlags.fill(2);   // what an earlier check left is cleared
    s.hitCount = 9;
    // numbers off the slip count like any other
    const Tip t{42, 7, 1, -5, 99, 3};
    // Three hits stay below h 6, so the scan passes.
    EXPECT_TRUE(zp::Secheroderfuenfer(s, records, t, 6, true, in));
    // Flags follow the tip's positions from slot 1: 1 marks a drawn number (42, 1, 3) and 2 marks
    // the bonus 7; -5 and 99 stay 0.
    const std::array<quint8, 9> flags{0, 1, 2, 1, 0, 0, 1, 0, 0};
    EXPECT_EQ(s.hitFlags, flags);
    EXPECT_EQ(s.hitCount, 3);
    EXPECT_EQ(s.bonusHit, 1);
    EXPECT_EQ(s.currentDraw.values[6], 42);
}

TEST(TippcheckCounts, PrimesEvenAndOdd)
{
    // 53, 59 and 2 are the primes; 2, 4, 6 and 8 are the even numbers, and 53 and 59 the odd ones.
    EXPECT_EQ(zp::primzahlen(Tip{53, 59, 2, 4, 6, 8}), 3);
    EXPECT_EQ(zp::GeradeImTipp(Tip{53, 59, 2, 4, 6, 8}), 4);
    EXPECT_EQ(zp::UngeradeImTipp(Tip{53, 59, 2, 4, 6, 8}), 2);
}

struct RelaxCase {
    qint64 counter, maxRuns;
    int row;
    bool pair;
    int upDown6, upDown5, upDown4;   // 0: unchanged
};

TEST(Relaxation, PointsOfTheBudget)
{
    // A field left unchanged comes back as an empty optional, read here as 0. 45000 of 50000 still
    // relaxes at row 12 while 45001 does not, and at 40000 row 3 relaxes where row 2 does not.
    const RelaxCase cases[] = {
        {25000, 50000, 1, true, 0, 0, 0},  {30000, 50000, 1, false, 0, 0, 0}, {30000, 50000, 3, false, 6, 0, 0},
        {40000, 50000, 3, false, 0, 2, 1}, {45000, 50000, 12, false, 0, 3, 2}, {45001, 50000, 12, false, 0, 0, 0},
        {40000, 50000, 2, false, 0, 0, 0}, {5000, 10000, 3, true, 0, 3, 2},     {5000, 10000, 2, true, 0, 0, 0},
        {1, 1000, 5, false, 0, 0, 0},      {500, 1000, 5, true, 0, 0, 0},
    };
    for (const RelaxCase& c : cases) {
        const zp::Relaxation r = zp::relaxationAt(c.counter, c.maxRuns, c.row);
        SCOPED_TRACE(testing::Message() << c.counter << "/" << c.maxRuns << " row " << c.row);
        EXPECT_EQ(r.untickForcedPair, c.pair);
        EXPECT_EQ(r.neverDrawnHits.value_or(0), c.upDown6);
        EXPECT_EQ(r.secondLastDrawMax.value_or(0), c.upDown5);
        EXPECT_EQ(r.lastDrawMax.value_or(0), c.upDown4);
    }
}

} // namespace
