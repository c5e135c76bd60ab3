#include "calc/candidatelist.h"
#include "platform/random.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using zp::CalcParams;
using zp::ListChart;
using zp::StatisticSeries;

StatisticSeries seriesOf(std::vector<int> values, bool autoScale = false)
{
    StatisticSeries s;
    int lo = values.empty() ? 0 : values[0], hi = lo;
    for (std::size_t i = 0; i < values.size(); ++i) {
        s.points.push_back({int(i) + 1, values[i], zp::kChartGreen});
        lo = std::min(lo, values[i]);
        hi = std::max(hi, values[i]);
    }
    s.autoScale = autoScale;
    s.minimum = autoScale ? 0 : lo;
    s.maximum = hi;
    return s;
}

class FakeHost : public zp::ListBuildHost {
public:
    QMap<ListChart, StatisticSeries> charts;
    QList<ListChart> runs;
    QStringList texts;
    bool fail = false;

    bool runChart(ListChart c) override
    {
        runs << c;
        current = charts.value(c);
        return !fail;
    }
    const StatisticSeries& series() const override { return current; }
    void status(const zp::Wording& t) override { texts << t(); }

private:
    StatisticSeries current;
};

// No block, no purge: only the base block.
CalcParams plain()
{
    CalcParams p;
    return p;
}

class ListBuilding : public ::testing::Test {
protected:
    std::array<int, 60> build(const CalcParams& p)
    {
        EXPECT_TRUE(zp::buildZahlenliste(list, p, last, messages, host));
        std::array<int, 60> w{};
        for (int n = 1; n <= 59; ++n)
            w[n] = list.AnzahlInListe(n);
        return w;
    }
    int entries() const { return list.end() + 1; }

    zp::Zahlenliste list;
    FakeHost host;
    zp::MessageTexts messages;
    std::array<zp::DrawValues, 3> last{{{0, 1, 20, 33, 40, 58, 59, 17, 3}, {0, 2, 4, 6, 8, 10, 12, 14, 0}, {}}};
};

TEST_F(ListBuilding, BaseBlockAloneGivesEveryNumberOneEntryAndNumberOneTwo)
{
    const auto w = build(plain());
    EXPECT_EQ(entries(), 60);
    EXPECT_EQ(w[1], 2);
    for (int n = 2; n <= 59; ++n)
        EXPECT_EQ(w[n], 1) << n;
    for (int i = 0; i <= list.end(); ++i)
        EXPECT_NE(list.place(i), 0) << i;
    EXPECT_TRUE(host.runs.isEmpty());
}

TEST_F(ListBuilding, DefaultBlocksAndThePurgeOfTheLastDraw)
{
    // distribution: 5 rare (0), others 10 .. ; overdue: 7 most overdue
    std::vector<int> distribution(59, 10), overdue(59, 1);
    distribution[4] = 0;      // number 5: Min
    distribution[6] = 2;      // number 7: inside 20 % but outside 10 %
    distribution[19] = 0;     // number 20: rare but drawn last time
    overdue[6] = 30;          // number 7: Max
    host.charts[ListChart::Distribution] = seriesOf(distribution);
    host.charts[ListChart::Overdue] = seriesOf(overdue);
    const auto w = build(CalcParams::defaults());
    EXPECT_EQ(host.runs, (QList<ListChart>{ListChart::Distribution, ListChart::Overdue}));
    EXPECT_EQ(w[5], 3 + 1);       // both passes of block 8, base
    EXPECT_EQ(w[7], 2 + 3 + 1);   // first pass of block 8, both of block 9, base
    EXPECT_EQ(w[9], 1);
    EXPECT_EQ(w[2], 1);
    for (int n : {1, 20, 33, 40, 58, 59, 17})   // six numbers and the bonus of the last draw
        EXPECT_EQ(w[n], 0) << n;
    EXPECT_EQ(host.texts.first(), "Berechnung der  Zahlenverteilung");
    // block 8: 0 + 0.2 * 10, then 0 + 0.1 * 10; block 9: 30 - 0.3 * 29 = 21.3, then 25.65;
    // the last number is the append counter before the pass
    EXPECT_EQ(host.texts.mid(1), (QStringList{"Min: 0  Max: 2  0", "Min: 0  Max: 1  6",
                                              "Berechnung der  aussehenden Zahlen", "Min: 21 Max: 30  8",
                                              "Min: 26  Max: 30  10"}));
}

TEST_F(ListBuilding, GroupBlocksUseExclusiveLowerLimits)
{
    CalcParams p = plain();
    p.onlyPreferred = true;   // only preferred numbers
    p.pairsFrequent = true;    // frequent pairs
    p.pairsRarest = true;   // rare pairs: no chart of its own
    p.quadruplesFrequent = true;    // frequent quadruples
    // pairs: every start 1..58 at 4, start 10 at 0 and start 58 at 9
    std::vector<int> pairs(58, 4);
    pairs[9] = 0;
    pairs[57] = 9;
    host.charts[ListChart::Pairs] = seriesOf(pairs);
    // quadruples: all equal, so Max = Min and no point lies above the lower limit
    host.charts[ListChart::Quadruples] = seriesOf(std::vector<int>(59, 0), true);
    const auto w = build(p);
    EXPECT_EQ(host.runs, (QList<ListChart>{ListChart::Pairs, ListChart::Quadruples}));
    // frequent pairs: (9 - 2.7) < y <= 9 takes none of 1..57 (58 is past the group range);
    // rare pairs: 0 < y <= 2.7 -> 3 takes none either; 4 lies above
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(list.end(), -1);
    EXPECT_EQ(w[10], 0);
}

TEST_F(ListBuilding, RarePairsTakeTheirBandButNeverAZeroBar)
{
    CalcParams p = plain();
    p.onlyPreferred = true;
    p.pairsRarest = true;
    std::vector<int> pairs(58, 10);
    pairs[0] = 0;    // 1-2 never drawn
    pairs[4] = 2;    // 5-6 rare
    pairs[56] = 1;   // 57-58 rare, the last pair start taken
    host.charts[ListChart::Pairs] = seriesOf(pairs);
    const auto w = build(p);
    EXPECT_EQ(host.runs, QList<ListChart>{ListChart::Pairs});
    EXPECT_EQ(entries(), 4);
    EXPECT_EQ(w[5], 1);
    EXPECT_EQ(w[6], 1);
    EXPECT_EQ(w[57], 1);
    EXPECT_EQ(w[58], 1);
    EXPECT_EQ(w[1], 0);
}

TEST_F(ListBuilding, NeighboursOfTheLastDrawStayInsideOneToFiftyNine)
{
    CalcParams p = plain();
    p.onlyPreferred = true;
    p.neighboursOfLastDraw = true;
    const auto w = build(p);
    EXPECT_EQ(w[2], 4);    // from 1
    EXPECT_EQ(w[58], 4);   // from 59; 58 gives 57 and 59
    EXPECT_EQ(w[57], 4);
    EXPECT_EQ(w[59], 4);
    EXPECT_EQ(w[19], 4);
    EXPECT_EQ(w[16], 4);   // bonus 17
    EXPECT_EQ(w[18], 4);
    EXPECT_EQ(entries(), 4 * 12);
}

struct PurgeCase {
    const char* name;
    bool CalcParams::*box;
    int CalcParams::*upDown;      // nullptr: none
    int position;
    std::vector<int> gone;      // numbers without any entry afterwards
    std::vector<int> kept;      // numbers with their base entry
    int expectedEntries;
};

void PrintTo(const PurgeCase& c, std::ostream* os) { *os << c.name; }

class Purges : public ListBuilding, public ::testing::WithParamInterface<PurgeCase> {};

TEST_P(Purges, RemoveTheirEntriesAndCloseTheGaps)
{
    const PurgeCase& c = GetParam();
    CalcParams p = plain();
    p.*c.box = true;
    if (c.upDown)
        p.*c.upDown = c.position;
    const auto w = build(p);
    for (int n : c.gone)
        EXPECT_EQ(w[n], 0) << c.name << " " << n;
    for (int n : c.kept)
        EXPECT_GE(w[n], 1) << c.name << " " << n;
    EXPECT_EQ(entries(), c.expectedEntries) << c.name;
    for (int i = 0; i <= list.end(); ++i)
        EXPECT_NE(list.place(i), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    ListBuilding, Purges,
    ::testing::Values(PurgeCase{"last draw with bonus", &CalcParams::lastDrawOn, &CalcParams::lastDrawMax, 0, {1, 20, 33, 40, 58, 59, 17}, {2, 21}, 60 - 8},
                      PurgeCase{"last draw kept above 0", &CalcParams::lastDrawOn, &CalcParams::lastDrawMax, 1, {}, {1, 20, 17}, 60},
                      PurgeCase{"second-last draw", &CalcParams::secondLastDrawOn, &CalcParams::secondLastDrawMax, 0, {2, 4, 6, 8, 10, 12, 14}, {1, 3}, 60 - 7},
                      PurgeCase{"month numbers", &CalcParams::avoidMonths, nullptr, 0, {1, 2, 11, 12}, {13}, 60 - 13},
                      PurgeCase{"one entry of each day number", &CalcParams::lowerDayNumbers, nullptr, 0, {2, 31}, {1, 32}, 60 - 31}),
    [](const ::testing::TestParamInfo<PurgeCase>& info) { return std::to_string(info.index); });

TEST_F(ListBuilding, AppendsBeyondFiveHundredAndOnePlacesKeepTheirWeight)
{
    CalcParams p = plain();
    p.numbersFrequent = true;    // frequent numbers at 75 %
    p.frequentPercent = 75;
    p.overdueNumbers = true;   // overdue numbers at 75 %
    p.overduePercent = 75;
    p.numbersRare = true;   // rare numbers at 75 %
    p.rarePercent = 75;
    std::vector<int> flat(59, 5);
    host.charts[ListChart::Distribution] = seriesOf(flat);
    host.charts[ListChart::Overdue] = seriesOf(flat);
    const auto w = build(p);
    // three blocks, each 2 + 1 entries per number, then the base block
    EXPECT_EQ(entries(), 59 * 9 + 60);
    EXPECT_EQ(w[59], 10);
    EXPECT_EQ(w[1], 11);

    p.onlyPreferred = true;   // no base block: the list ends right after the appends
    const auto preferred = build(p);
    EXPECT_EQ(entries(), 59 * 9);
    EXPECT_EQ(preferred[30], 9);
}

TEST_F(ListBuilding, FailingChartEndsTheBuilding)
{
    CalcParams p = plain();
    p.overdueNumbers = true;
    host.fail = true;
    EXPECT_FALSE(zp::buildZahlenliste(list, p, last, messages, host));
}

TEST(ListFromWeights, RebuildsWithOneEntryMoreAndPlaceZeroEmpty)
{
    zp::Zahlenliste list;
    std::array<bool, 60> ticked{};
    std::array<QString, 60> weights;
    ticked[3] = true;
    weights[3] = "2";
    ticked[4] = true;
    weights[4] = "0";
    ticked[5] = false;
    weights[5] = "7";
    zp::listeAusZahlenwahl(list, ticked, weights);
    EXPECT_EQ(list.place(0), 0);
    EXPECT_EQ(list.end(), 5);
    EXPECT_EQ(list.AnzahlInListe(3), 3);
    EXPECT_EQ(list.AnzahlInListe(4), 2);
    EXPECT_EQ(list.AnzahlInListe(5), 0);

    weights[4] = "viel";
    EXPECT_THROW(zp::listeAusZahlenwahl(list, ticked, weights), zp::ConversionError);
    weights[4] = "2000000000";
    EXPECT_THROW(zp::listeAusZahlenwahl(list, ticked, weights), zp::ConversionError);
}

} // namespace
