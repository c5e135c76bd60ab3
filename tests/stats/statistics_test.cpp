/*
 * Checks the chart routines behind runChart and their direct entry points: which draws a date
 * window counts, runs of consecutive numbers, the number distribution, overdue numbers, sum spans,
 * average rounding, the Superzahl charts and the tip distribution. Each routine writes its series
 * and title into a MainState, and some also write the last counted draw. The helpers build a draw
 * with a Superzahl, the window with its weekday boxes, and the total height of a series. The
 * window cases hold one fixture draw and read back, per chart kind, how many draws were counted.
 */
#include "fixtures/drawfixtures.h"
#include "stats/statistics.h"

#include <gtest/gtest.h>

namespace {

using fixtures::day;
using zp::ChartKind;

zp::DrawRecord drawOf(double date, std::array<quint8, 6> numbers, quint8 bonus, quint8 superzahl = 0)
{
    // fixtures::draw sets the date, numbers and bonus; the Superzahl is added here.
    zp::DrawRecord r = fixtures::draw(date, numbers, bonus);
    r.superzahl = superzahl;
    return r;
}

zp::ChartInput window(double start, double end, bool saturday = true, bool wednesday = true)
{
    zp::ChartInput in;
    in.pickerStart = start;
    in.pickerEnd = end;
    in.filter.saturday = saturday;
    in.filter.wednesday = wednesday;
    return in;
}

int total(const zp::StatisticSeries& s)
{
    int sum = 0;
    for (const auto& p : s.points)
        sum += p.y;
    return sum;
}

// How many draws a routine counted, read from what it left; the single fixture draw holds
// 1..6, bonus 7 and Superzahl 3.
int countedDraws(ChartKind kind, const zp::StatisticSeries& s)
{
    switch (kind) {
    // The six numbers and the bonus add one point each, seven per draw.
    case ChartKind::NumberDistribution: return total(s) / 7;
    case ChartKind::SuperzahlFrequency: return total(s);
    case ChartKind::Pairs: return total(s) / 5;          // 1-2 .. 5-6
    case ChartKind::Sums: return total(s);
    // A number never drawn reads one more than the counted draws, so that one is taken off.
    case ChartKind::Overdue: return s.value(50) - 1;     // 50 never drawn
    // Pending reads the counted draws themselves for a Superzahl never drawn; value counts from 1
    // and Superzahls from 0, so value(10) is Superzahl 9.
    case ChartKind::SuperzahlPending: return s.value(10); // Superzahl 9 never drawn
    // Kinds without a rule here read -1, which no case expects.
    default: return -1;
    }
}

struct WindowCase {
    const char* name;
    double date;
    bool saturday, wednesday;
    ChartKind kind;
    int expected;
};

// Lets gtest print a case by its name rather than its raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowEdges : public ::testing::TestWithParam<WindowCase> {};

// Start 04.01.2020 (Saturday), end 11.01.2020 (Saturday).
TEST_P(WindowEdges, CountsTheDrawOrNot)
{
    const WindowCase& c = GetParam();
    zp::MainState s;
    const QList<zp::DrawRecord> records = {drawOf(c.date, {1, 2, 3, 4, 5, 6}, 7, 3)};
    zp::runChart(c.kind, s, records, window(day(2020, 1, 4), day(2020, 1, 11), c.saturday, c.wednesday));
    EXPECT_EQ(countedDraws(c.kind, s.series), c.expected) << c.name;
}

const double kStart = day(2020, 1, 4), kEnd = day(2020, 1, 11), kSunday = day(2020, 1, 5),
             kMonday = day(2020, 1, 6), kWednesday = day(2020, 1, 8);

// The routines differ at the edges. Distribution and Superzahl frequency count the starting
// Saturday, while the other four do not. A Sunday counts for distribution and overdue under the
// Saturday box, and a Monday counts for sums with both boxes, while Superzahl frequency counts
// neither. The end day counts. Test names are the case index because gtest allows only letters,
// digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Charts, WindowEdges,
    ::testing::Values(
        WindowCase{"start day: distribution", kStart, true, true, ChartKind::NumberDistribution, 1},
        WindowCase{"start day: Superzahl frequency", kStart, true, true, ChartKind::SuperzahlFrequency, 1},
        WindowCase{"start day: pairs", kStart, true, true, ChartKind::Pairs, 0},
        WindowCase{"start day: sums", kStart, true, true, ChartKind::Sums, 0},
        WindowCase{"start day: overdue", kStart, true, true, ChartKind::Overdue, 0},
        WindowCase{"start day: pending", kStart, true, true, ChartKind::SuperzahlPending, 0},
        WindowCase{"end day: pairs", kEnd, true, false, ChartKind::Pairs, 1},
        WindowCase{"end day: Superzahl frequency", kEnd, true, false, ChartKind::SuperzahlFrequency, 1},
        WindowCase{"Sunday, Saturday box: distribution", kSunday, true, false, ChartKind::NumberDistribution, 1},
        WindowCase{"Sunday, Saturday box: overdue", kSunday, true, false, ChartKind::Overdue, 1},
        WindowCase{"Sunday, both boxes: Superzahl frequency", kSunday, true, true, ChartKind::SuperzahlFrequency, 0},
        WindowCase{"Sunday, Wednesday box: sums", kSunday, false, true, ChartKind::Sums, 0},
        WindowCase{"Monday, both boxes: sums", kMonday, true, true, ChartKind::Sums, 1},
        WindowCase{"Monday, Saturday box: distribution", kMonday, true, false, ChartKind::NumberDistribution, 0},
        WindowCase{"Monday, both boxes: Superzahl frequency", kMonday, true, true, ChartKind::SuperzahlFrequency, 0},
        WindowCase{"Wednesday, Wednesday box: pending", kWednesday, false, true, ChartKind::SuperzahlPending, 1},
        WindowCase{"Wednesday, Saturday box: pairs", kWednesday, true, false, ChartKind::Pairs, 0},
        WindowCase{"no box: distribution", kWednesday, false, false, ChartKind::NumberDistribution, 0}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::to_string(info.index); });

TEST(Charts, GroupsCountOnlyMainNumbersAndHaveFixedPointCounts)
{
    zp::MainState s;
    // 4..7 in a row, and a bonus that would extend the run
    const QList<zp::DrawRecord> records = {drawOf(day(2020, 1, 8), {4, 5, 6, 7, 20, 40}, 8, 1),
                                           drawOf(day(2020, 1, 11), {30, 31, 44, 50, 55, 57}, 32, 6)};
    const zp::ChartInput in = window(day(2020, 1, 1), day(2020, 1, 11));
    // A group of 2 gives one point per pair start, 1 to 58; the bonuses 8 and 32 never join a run.
    zp::groupChart(s, records, in, 2);
    EXPECT_EQ(s.series.count(), 58);
    EXPECT_EQ(total(s.series), 4);   // 4-5, 5-6, 6-7, 30-31; never 7-8 or 31-32
    EXPECT_EQ(s.series.value(4), 1);
    EXPECT_EQ(s.series.value(7), 0);
    EXPECT_EQ(s.series.title, "Ziehungen: 2     Paare gefunden : 4");
    EXPECT_FALSE(s.series.autoScale);
    EXPECT_EQ(s.series.minimum, 0);
    EXPECT_EQ(s.series.maximum, 1);
    // the last counted draw and its last tip check stay behind
    EXPECT_EQ(s.currentDraw.values[1], 30);
    EXPECT_EQ(s.currentDraw.values[7], 32);
    EXPECT_EQ(s.currentDraw.values[8], 6);
    EXPECT_EQ(s.hitCount, 0);   // the check of 58, 59
    // For triples there are 57 starts; 4-5-6 and 5-6-7 are found, and the check of 57, 58, 59 hits
    // 57 in the last draw.
    zp::groupChart(s, records, in, 3);
    EXPECT_EQ(s.series.count(), 57);
    EXPECT_EQ(total(s.series), 2);
    EXPECT_EQ(s.hitCount, 1);   // the check of 57, 58, 59
    EXPECT_EQ(s.hitFlags[1], 1);
    // Fours keep all 59 points although only 56 starts exist, the last three staying zero, and
    // switch to auto scale; only 4-5-6-7 is found.
    zp::groupChart(s, records, in, 4);
    EXPECT_EQ(s.series.count(), 59);
    EXPECT_EQ(total(s.series), 1);
    EXPECT_EQ(s.series.value(4), 1);
    EXPECT_EQ(s.series.value(57) + s.series.value(58) + s.series.value(59), 0);
    EXPECT_TRUE(s.series.autoScale);
    EXPECT_EQ(s.series.minimum, 0);
    EXPECT_EQ(s.series.maximum, 1);
    EXPECT_EQ(s.series.title, "Ziehungen: 2     Vierer gefunden : 1");
}

TEST(Charts, BonusNumberCountsInDistributionAndOverdue)
{
    zp::MainState s;
    const QList<zp::DrawRecord> records = {drawOf(day(2020, 1, 4), {1, 2, 3, 4, 5, 17}, 9),
                                           drawOf(day(2020, 1, 8), {1, 2, 3, 4, 5, 6}, 17),
                                           drawOf(day(2020, 1, 11), {10, 20, 30, 40, 50, 59}, 8)};
    const zp::ChartInput in = window(day(2020, 1, 1), day(2020, 1, 11));
    // The window starts on the 1st, so the Saturday draw of the 4th counts.
    zp::numberDistribution(s, records, in);
    // 17 comes once as a main number on the 4th and once as the bonus of the 8th.
    EXPECT_EQ(s.series.value(17), 2);
    // points[16] is number 17, one below value's index.
    EXPECT_EQ(s.series.points[16].rgb, zp::kChartRed);   // 17 is a prime
    EXPECT_EQ(s.series.points[15].rgb, zp::kChartGreen);
    EXPECT_EQ(s.series.minimum, 0);
    EXPECT_EQ(s.series.maximum, 2);
    // sums 32, 21, 209: average 87.33
    EXPECT_EQ(s.series.title, "Zahlenverteilung     Ziehungen: 3    Quersumme: 87");
    // Overdue counts back from the last draw, which reads 1; 9 was the bonus of the first draw,
    // three back.
    zp::overdueNumbers(s, records, in);
    EXPECT_EQ(s.series.value(10), 1);   // in the last draw
    EXPECT_EQ(s.series.value(17), 2);   // bonus of the draw before
    EXPECT_EQ(s.series.value(9), 3);
    EXPECT_EQ(s.series.value(11), 4);   // never: 1 + all counted draws
    EXPECT_EQ(s.series.title, s.messages[28]);
}

TEST(Charts, SumsSpanTheSumsFoundIncludingTheHighest)
{
    zp::MainState s;
    const QList<zp::DrawRecord> records = {drawOf(day(2020, 1, 8), {54, 55, 56, 57, 58, 59}, 1),   // 339
                                           drawOf(day(2020, 1, 11), {50, 55, 56, 57, 58, 59}, 1)};  // 335
    // The series spans 335 to 339 inclusive, five points with the two sums at the first and last.
    zp::sumsChart(s, records, window(day(2020, 1, 1), day(2020, 1, 11)));
    ASSERT_EQ(s.series.count(), 5);
    EXPECT_EQ(s.series.points.front().x, 335);
    EXPECT_EQ(s.series.value(1), 1);
    EXPECT_EQ(s.series.value(2), 0);
    EXPECT_EQ(s.series.value(5), 1);
    EXPECT_TRUE(s.series.autoScale);
    // (339 + 335) / 2 = 337.
    EXPECT_EQ(s.series.title, "Quersummenverteilung     Ziehungen: 2    Quersumme: 337");

    // A window with no draw leaves no points at all, unlike the distribution's fixed 59.
    zp::sumsChart(s, records, window(day(2021, 1, 1), day(2021, 2, 1)));
    EXPECT_EQ(s.series.count(), 0);
    EXPECT_EQ(s.series.title, "Quersummenverteilung     Ziehungen: 0    Quersumme: 0");
}

TEST(Charts, AverageRoundsHalvesToEven)
{
    zp::MainState s;
    // sums 21 and 22: 21.5 -> 22; sums 21 and 24: 22.5 -> 22
    zp::numberDistribution(s, {drawOf(day(2020, 1, 8), {1, 2, 3, 4, 5, 6}, 9), drawOf(day(2020, 1, 11), {1, 2, 3, 4, 5, 7}, 9)},
                           window(day(2020, 1, 1), day(2020, 1, 11)));
    // The bonuses 9 and 10 stay out of the sums.
    EXPECT_TRUE(s.series.title.endsWith("Quersumme: 22"));
    zp::numberDistribution(s, {drawOf(day(2020, 1, 8), {1, 2, 3, 4, 5, 6}, 9), drawOf(day(2020, 1, 11), {1, 2, 3, 4, 5, 9}, 10)},
                           window(day(2020, 1, 1), day(2020, 1, 11)));
    EXPECT_TRUE(s.series.title.endsWith("Quersumme: 22")) << s.series.title.toStdString();
    // With no draw, all 59 points stay at zero and the average reads 0.
    zp::numberDistribution(s, {}, window(day(2020, 1, 1), day(2020, 1, 11)));
    EXPECT_EQ(s.series.count(), 59);
    EXPECT_EQ(total(s.series), 0);
    EXPECT_TRUE(s.series.title.endsWith("Ziehungen: 0    Quersumme: 0"));
}

TEST(Charts, SuperzahlChartsRaiseTheirStartDates)
{
    zp::MainState s;
    const QList<zp::DrawRecord> records = {drawOf(day(1995, 7, 29), {1, 2, 3, 4, 5, 6}, 7, 4),    // Saturday
                                           drawOf(day(1995, 11, 29), {1, 2, 3, 4, 5, 6}, 7, 5),   // Wednesday
                                           drawOf(day(1995, 12, 2), {1, 2, 3, 4, 5, 6}, 7, 6),    // Saturday
                                           drawOf(day(1995, 12, 6), {1, 2, 3, 4, 5, 6}, 7, 7)};   // Wednesday
    // The window covers all of 1995, so only each chart's own earliest dates per draw day leave
    // draws out.
    const zp::ChartInput in = window(day(1995, 1, 1), day(1995, 12, 31));
    zp::superzahlFrequency(s, records, in);
    EXPECT_EQ(s.series.count(), 10);
    EXPECT_EQ(s.series.value(4 + 1), 1);   // Saturday before August counts
    EXPECT_EQ(s.series.value(5 + 1), 0);   // Wednesday before December does not
    EXPECT_EQ(s.series.value(7 + 1), 1);
    zp::superzahlPending(s, records, in);
    EXPECT_EQ(s.series.value(4 + 1), 3);   // July draw not counted: never came
    EXPECT_EQ(s.series.value(5 + 1), 3);
    EXPECT_EQ(s.series.value(7 + 1), 1);
}

TEST(Charts, TipDistributionSkipsEmptyRows)
{
    zp::MainState s;
    // Twelve tip rows of six texts; row r holds r + 1 to r + 6, and the fourth row is left empty.
    std::array<std::array<QString, 6>, 12> rows;
    for (int r = 0; r < 12; ++r)
        for (int p = 0; p < 6; ++p)
            rows[r][p] = r == 3 ? QString() : QString::number(p + 1 + r);
    // Empty rows add nothing, and every other text adds one to its number.
    zp::tipDistribution(s, rows);
    EXPECT_EQ(total(s.series), 66);    // eleven rows of six
    EXPECT_EQ(s.series.value(3), 3);   // rows 1..3 hold 3
    EXPECT_EQ(s.series.value(12), 6);  // rows 7..12 hold 12, below the empty row 4
    EXPECT_EQ(s.series.value(4), 3);   // row 4 would have held it too
    EXPECT_EQ(s.series.title, "Zahlenverteilung des Tippes");
}

} // namespace
