#include "fixtures/drawfixtures.h"
#include "platform/random.h"
#include "stats/backtest.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using fixtures::day;
using WinClasses = std::array<std::array<quint32, 2>, 7>;

// The draw display over a fixed history, with the win classes each shown draw yields.
class ScriptedDriver : public zp::BackTestDriver {
public:
    QList<zp::DrawRecord> records;
    std::map<double, WinClasses> classes;
    QList<double> calculatedAt;   // the draw shown when a calculation ran
    QList<double> seedsSeen;
    zp::RandomGenerator* rng = nullptr;
    double picker = 0;
    int stopAtCalculation = -1;   // the calculation with this index is stopped by the user
    int stopAfterCycle = 0;       // the user stops after this many cycles (0: never)
    int shows = 0;
    int cyclesDone = 0;
    zp::BackTestCycleRules rules;
    // the user changes the settings while the cycle with this index (from 0) runs
    std::map<int, zp::BackTestCycleRules> changedDuringCycle;

    zp::BackTestCycleRules beginCycle() override
    {
        const zp::BackTestCycleRules now = rules;
        if (changedDuringCycle.count(cyclesBegun))
            rules = changedDuringCycle[cyclesBegun];
        ++cyclesBegun;
        return now;
    }
    double showDraw(double date) override
    {
        ++shows;
        const int i = zp::findDrawOnOrAfter(records, date);
        // an empty history leaves the picker where it was: it refuses the date 0
        shown = i >= 0;
        picker = shown ? records[i].date : date;
        now = classes.count(picker) ? classes[picker] : WinClasses{};
        return picker;
    }
    bool drawShown() const override { return shown; }
    bool calculate() override
    {
        calculatedAt << picker;
        seedsSeen << rng->seed();
        return calculatedAt.size() - 1 != stopAtCalculation;
    }
    WinClasses winClasses() const override { return now; }
    bool cycleDone() override { return ++cyclesDone != stopAfterCycle; }

private:
    WinClasses now{};
    bool shown = false;
    int cyclesBegun = 0;
};

WinClasses classesWith(int hits, int bonus, quint32 n)
{
    WinClasses wc{};
    wc[std::size_t(hits)][std::size_t(bonus)] = n;
    return wc;
}

zp::ParameterBackTestInput input(double picked)
{
    zp::ParameterBackTestInput in;
    in.pickedDate = picked;
    in.today = day(2030, 1, 1);
    in.seed = 4711;
    return in;
}

zp::BackTestCycleRules rules(bool threeDays, bool onlyAfterThree)
{
    zp::BackTestCycleRules r;
    r.stepThreeDays = threeDays;
    r.recalcOnlyAfterThree = onlyAfterThree;
    return r;
}

// Wednesdays and Saturdays of January 2024
const double wed3 = day(2024, 1, 3), sat6 = day(2024, 1, 6), wed10 = day(2024, 1, 10), sat13 = day(2024, 1, 13),
             wed17 = day(2024, 1, 17);

TEST(ParameterBackTest, CyclesStepThroughTheHistoryAndTallyByDrawDay)
{
    ScriptedDriver d;
    zp::RandomGenerator rng;
    d.rng = &rng;
    d.records = fixtures::drawsOn({wed3, sat6, wed10, sat13});
    d.classes[sat6] = classesWith(3, 0, 1);
    d.classes[wed10] = classesWith(2, 1, 2);
    d.classes[sat13] = classesWith(0, 0, 5);
    zp::BackTestTally t;
    ASSERT_EQ(zp::runParameterBackTest(d, rng, input(wed3), t), zp::BackTestOutcome::Done);
    // the step past the last draw shows it once more and ends the loop
    EXPECT_EQ(d.calculatedAt, (QList<double>{wed3, sat6, wed10, sat13}));
    EXPECT_EQ(t.cycles, 4);
    EXPECT_EQ(t.counts[3][0], 1u);    // Saturday without bonus
    EXPECT_EQ(t.counts[2][3], 2u);    // Wednesday with bonus
    EXPECT_EQ(t.counts[0][0], 10u);   // the last draw tallied twice
    // every cycle starts the generator from the seed
    for (double s : d.seedsSeen)
        EXPECT_EQ(s, 4711.0);
}

TEST(ParameterBackTest, SixDayStepsKeepTheWeekdayOfTheFirstDraw)
{
    ScriptedDriver d;
    zp::RandomGenerator rng;
    d.rng = &rng;
    d.records = fixtures::drawsOn({wed3, sat6, wed10, sat13, wed17});
    d.rules = rules(false, false);
    zp::BackTestTally t;
    zp::runParameterBackTest(d, rng, input(wed3), t);
    EXPECT_EQ(d.calculatedAt, (QList<double>{wed3, wed10, wed17}));
}

TEST(ParameterBackTest, TodaysDateRunsNoCycle)
{
    ScriptedDriver d;
    zp::RandomGenerator rng;
    d.rng = &rng;
    d.records = fixtures::drawsOn({wed3, sat6});
    zp::ParameterBackTestInput in = input(day(2024, 2, 1));
    in.today = day(2024, 2, 1);
    zp::BackTestTally t;
    zp::runParameterBackTest(d, rng, in, t);
    EXPECT_TRUE(d.calculatedAt.isEmpty());
    EXPECT_EQ(t, zp::BackTestTally{});
    const QByteArray report = zp::parameterReport(t, zp::MessageTexts());
    EXPECT_TRUE(report.endsWith("\r\n\r\n0 Ziehungen"));
}

TEST(ParameterBackTest, StartedOnTheLastDrawEvaluatesItAgainstItself)
{
    ScriptedDriver d;
    zp::RandomGenerator rng;
    d.rng = &rng;
    d.records = fixtures::drawsOn({wed3, sat6});
    d.classes[sat6] = classesWith(6, 0, 1);
    zp::BackTestTally t;
    zp::runParameterBackTest(d, rng, input(sat6), t);
    EXPECT_EQ(d.calculatedAt, QList<double>{sat6});
    EXPECT_EQ(t.cycles, 1);
    EXPECT_EQ(t.counts[6][0], 1u);
}

TEST(ParameterBackTest, SundayDrawCountsAsSaturday)
{
    ScriptedDriver d;
    zp::RandomGenerator rng;
    d.rng = &rng;
    const double sun7 = day(2024, 1, 7);
    d.records = fixtures::drawsOn({wed3, sun7});
    d.classes[sun7] = classesWith(1, 1, 3);
    zp::BackTestTally t;
    zp::runParameterBackTest(d, rng, input(wed3), t);
    EXPECT_EQ(t.counts[1][1], 6u);   // Saturday with bonus, the last draw twice
    EXPECT_EQ(t.counts[1][3], 0u);
    EXPECT_TRUE(zp::countsAsSaturday(sun7));
    EXPECT_FALSE(zp::countsAsSaturday(wed3));
}

TEST(ParameterBackTest, RecalculationOnlyAfterAThree)
{
    ScriptedDriver d;
    zp::RandomGenerator rng;
    d.rng = &rng;
    d.records = fixtures::drawsOn({wed3, sat6, wed10, sat13, wed17});
    d.classes[sat6] = classesWith(2, 0, 12);   // no three: the next cycle keeps its rows
    d.classes[wed10] = classesWith(3, 1, 1);   // a three: the next cycle calculates
    d.classes[sat13] = classesWith(2, 0, 12);
    d.rules = rules(true, true);
    zp::BackTestTally t;
    zp::runParameterBackTest(d, rng, input(wed3), t);
    EXPECT_EQ(d.calculatedAt, (QList<double>{wed3, wed10}));
    EXPECT_EQ(t.cycles, 5);
}

// A day box or "only after a three" changed while a cycle runs: the step and the rule of
// every later cycle follow it, and the tally counts only the draws the steps reach.
TEST(ParameterBackTest, SettingsChangedDuringACycleApplyFromTheNext)
{
    const double sat20 = day(2024, 1, 20), wed24 = day(2024, 1, 24), sat27 = day(2024, 1, 27);
    const struct {
        const char* name;
        zp::BackTestCycleRules before, after;
        QList<double> calculatedAt;
        int cycles;
        quint32 saturdays;   // rows tallied in the Saturday column of "0x"
    } cases[] = {
        // changed during the second cycle (Saturday the 6th): six-day steps from the third,
        // which keep the weekday they start from
        {"Wednesday unticked", rules(true, false), rules(false, false),
         {wed3, sat6, wed10, wed17, wed24, sat27}, 6, 3},
        {"Wednesday ticked again", rules(false, false), rules(true, false),
         {wed3, wed10, wed17, sat20, wed24, sat27}, 6, 3},
        // no row reaches three hits: from the third cycle on the rows are kept
        {"only after a three ticked", rules(true, false), rules(true, true), {wed3, sat6}, 8, 5},
        {"only after a three unticked", rules(true, true), rules(true, false),
         {wed3, wed10, sat13, wed17, sat20, wed24, sat27}, 8, 5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedDriver d;
        zp::RandomGenerator rng;
        d.rng = &rng;
        d.records = fixtures::drawsOn({wed3, sat6, wed10, sat13, wed17, sat20, wed24, sat27});
        for (const zp::DrawRecord& r : d.records)
            d.classes[r.date] = classesWith(0, 0, 1);
        d.rules = k.before;
        d.changedDuringCycle[1] = k.after;
        zp::BackTestTally t;
        ASSERT_EQ(zp::runParameterBackTest(d, rng, input(wed3), t), zp::BackTestOutcome::Done);
        EXPECT_EQ(d.calculatedAt, k.calculatedAt);
        EXPECT_EQ(t.cycles, k.cycles);
        EXPECT_EQ(t.counts[0][0], k.saturdays);
    }
}

// Every way the cycles can end: the loop returns after few displays, the generator holds
// the seed entered, and a stopped calculation ends the whole run.
TEST(ParameterBackTest, WaysTheCyclesEnd)
{
    const struct {
        const char* name;
        QList<double> draws;
        double picked;
        int stopAt;
        zp::BackTestOutcome outcome;
        QList<double> calculatedAt;
        int cycles;
        int stopAfterCycle = 0;
        bool onlyAfterThree = false;
    } cases[] = {
        // a fresh start's draws file: nothing to test, the picker refuses the date 0
        {"empty history", {}, wed3, -1, zp::BackTestOutcome::Done, {}, 0},
        {"picked after the last draw", {wed3, sat6}, day(2024, 2, 1), -1, zp::BackTestOutcome::Done, {sat6}, 1},
        {"picked before the first draw", {wed3, sat6}, day(2023, 12, 1), -1, zp::BackTestOutcome::Done,
         {wed3, sat6}, 2},
        {"stopped in the second cycle", {wed3, sat6, wed10, sat13}, wed3, 1, zp::BackTestOutcome::Stopped,
         {wed3, sat6}, 1},
        {"stopped in the first cycle", {wed3, sat6}, wed3, 0, zp::BackTestOutcome::Stopped, {wed3}, 0},
        // no row reached 3 hits, so the second cycle kept the rows and calculated nothing
        {"stopped after a cycle that kept the rows", {wed3, sat6, wed10, sat13}, wed3, -1,
         zp::BackTestOutcome::Stopped, {wed3}, 2, 2, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedDriver d;
        zp::RandomGenerator rng;
        rng.setSeed(1);
        d.rng = &rng;
        d.records = fixtures::drawsOn(k.draws);
        d.stopAtCalculation = k.stopAt;
        d.stopAfterCycle = k.stopAfterCycle;
        zp::BackTestTally t;
        d.rules = rules(true, k.onlyAfterThree);
        EXPECT_EQ(zp::runParameterBackTest(d, rng, input(k.picked), t), k.outcome);
        EXPECT_EQ(d.calculatedAt, k.calculatedAt);
        EXPECT_EQ(t.cycles, k.cycles);
        EXPECT_LE(d.shows, int(k.draws.size()) + 2);
        if (k.calculatedAt.isEmpty())
            EXPECT_EQ(rng.seed(), 4711u);
    }
}

TEST(ParameterBackTest, ReportLinesAsTabled)
{
    zp::BackTestTally t;
    t.cycles = 12;
    for (int k = 0; k <= 6; ++k)
        for (int c = 0; c < 4; ++c)
            t.counts[std::size_t(k)][std::size_t(c)] = quint32(k * 10 + c);
    QByteArray expected = QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi.").toUtf8();
    for (int k = 0; k <= 6; ++k) {
        expected += QStringLiteral("\r\n%1x\t=>\t%2\t=>\t%3").arg(k).arg(k * 10).arg(k * 10 + 2).toUtf8();
        if (k < 6)
            expected += QStringLiteral("\r\n%1x + Bonus\t=>\t%2\t=>\t%3").arg(k).arg(k * 10 + 1).arg(k * 10 + 3).toUtf8();
    }
    expected += "\r\n\r\n12 Ziehungen";
    EXPECT_EQ(zp::parameterReport(t, zp::MessageTexts()), expected);
}

// The calculator on the history in memory: the same seed gives the same rows and report.
TEST(DirectBackTest, SameSeedSameReport)
{
    const QList<zp::DrawRecord> records = fixtures::syntheticHistory(120, day(2024, 6, 29));
    auto run = [&](qint32 seed) {
        zp::MainState s;
        zp::RandomGenerator rng;
        zp::DirectBackTestDriver::Setup setup;
        setup.params = zp::CalcParams::defaults();
        setup.maxRuns = 20000;
        setup.analysisStart = day(2023, 1, 1);
        zp::DirectBackTestDriver driver(s, records, rng, setup);
        zp::ParameterBackTestInput in = input(day(2024, 6, 1));
        in.seed = seed;
        zp::BackTestTally t;
        zp::runParameterBackTest(driver, rng, in, t);
        return std::make_pair(zp::parameterReport(t, s.messages), driver.rows());
    };
    const auto first = run(815);
    EXPECT_EQ(run(815), first);
    EXPECT_TRUE(first.first.endsWith(" Ziehungen"));
    // rows were found and the draws tallied: twelve rows per cycle
    EXPECT_FALSE(first.second[0][0].isEmpty());
}

} // namespace
