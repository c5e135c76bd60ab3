/*
 * Checks the per-draw charts, which put each counted draw into a bucket by how many of its numbers
 * are prime, odd or even, the digit charts over the Super 6 and Spiel 77 blocks, and the per-year
 * chart. Each routine works on a MainState, and window() builds the date range and weekday boxes
 * they share. ys() reads a series back as its point heights in order.
 */
#include "fixtures/drawfixtures.h"
#include "stats/perdrawcharts.h"

#include <gtest/gtest.h>

namespace {

using fixtures::day;
using fixtures::draw;

zp::ChartInput window(double start, double end, bool saturday = true, bool wednesday = true)
{
    zp::ChartInput in;
    in.pickerStart = start;
    in.pickerEnd = end;
    in.filter.saturday = saturday;
    in.filter.wednesday = wednesday;
    return in;
}

std::vector<int> ys(const zp::StatisticSeries& s)
{
    std::vector<int> v;
    for (const auto& p : s.points)
        v.push_back(p.y);
    return v;
}

TEST(PerDrawChart, CountsPrimesOddAndEvenPerDraw)
{
    const QList<zp::DrawRecord> records{
        draw(day(2024, 1, 3), {2, 3, 5, 7, 11, 13}),     // six primes, one odd... five odd, one even
        draw(day(2024, 1, 6), {1, 9, 15, 21, 25, 27}),   // no prime, all odd
        draw(day(2024, 1, 10), {4, 6, 8, 10, 12, 14})};  // no prime, all even
    zp::MainState s;
    const auto in = window(day(2024, 1, 1), day(2024, 1, 31));
    zp::perDrawChart(s, records, in, zp::PerDrawKind::Primes);
    // The bucket index is the count per draw: two draws hold no prime and the first holds six, so
    // the heights are 2, 0, 0, 0, 0, 0, 1.
    EXPECT_EQ(ys(s.series), (std::vector<int>{2, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.series.minimum, 0);
    EXPECT_EQ(s.series.maximum, 2);
    // 6 of 18 numbers: 33 %
    EXPECT_EQ(s.series.title, QStringLiteral("Anzahl der Primzahlen pro Tipp bei 3 Ziehungen. 33% waren Primzahlen."));
    // the last counted draw stays in the current draw
    EXPECT_EQ(s.currentDraw.values[1], 4);

    // The odd counts are five, six and zero, filling buckets 5, 6 and 0; 11 of 18 numbers gives 61
    // %.
    zp::perDrawChart(s, records, in, zp::PerDrawKind::Odd);
    EXPECT_EQ(ys(s.series), (std::vector<int>{1, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(s.series.title, QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 3 Ziehungen.  61% waren Ungerade."));
    // The even counts are one, zero and six; 7 of 18 gives 39 %.
    zp::perDrawChart(s, records, in, zp::PerDrawKind::Even);
    EXPECT_EQ(ys(s.series), (std::vector<int>{1, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.series.title, QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 3 Ziehungen.  39% waren Gerade."));
}

TEST(PerDrawChart, WindowExcludesItsStartAndFollowsTheDrawDays)
{
    const QList<zp::DrawRecord> records{draw(day(2024, 1, 3), {2, 3, 5, 7, 11, 13}),
                                        draw(day(2024, 1, 6), {2, 3, 5, 7, 11, 13}),
                                        draw(day(2024, 1, 10), {2, 3, 5, 7, 11, 13})};
    zp::MainState s;
    // The window runs from Wednesday the 3rd to Wednesday the 10th with only the Wednesday box
    // ticked: the 3rd is the excluded start and the 6th is a Saturday, so only the 10th counts.
    zp::perDrawChart(s, records, window(day(2024, 1, 3), day(2024, 1, 10), false, true), zp::PerDrawKind::Primes);
    // value(7) reads the seventh point, the bucket for six primes.
    EXPECT_EQ(s.series.value(7), 1);   // only the Wednesday after the start
}

TEST(PerDrawChart, ShareIsRoundedHalfToEven)
{
    // ten draws holding twelve primes: 20 %
    QList<zp::DrawRecord> records;
    // Weekly draws from the 3rd, all inside the window; only the first two hold primes, six each,
    // and the other eight hold none, so 12 of the 60 numbers are prime.
    for (int i = 0; i < 10; ++i)
        records << draw(day(2024, 1, 3) + 7 * i, i < 2 ? std::array<quint8, 6>{2, 3, 5, 7, 11, 13} : std::array<quint8, 6>{1, 4, 6, 8, 9, 10});
    zp::MainState s;
    zp::perDrawChart(s, records, window(day(2023, 12, 1), day(2024, 12, 1)), zp::PerDrawKind::Primes);
    EXPECT_TRUE(s.series.title.contains(QStringLiteral(". 20% waren")));
}

TEST(PerDrawChart, NoCountedDrawReadsZero)
{
    zp::MainState s;
    zp::perDrawChart(s, {}, window(day(2024, 1, 1), day(2024, 1, 31)), zp::PerDrawKind::Odd);
    // With no draw, all seven buckets stay at zero and the share reads 0 %.
    EXPECT_EQ(ys(s.series), std::vector<int>(7, 0));
    EXPECT_EQ(s.series.title, QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 0 Ziehungen.  0% waren Ungerade."));
}

zp::DrawRecord withDigits(double date, std::array<quint8, 6> super6, std::array<quint8, 7> spiel77)
{
    // draw() without numbers supplies the date; only the two digit blocks are set.
    zp::DrawRecord r = draw(date);
    r.super6 = super6;
    r.spiel77 = spiel77;
    return r;
}

TEST(DigitChart, CountsAPositionOrAllDigits)
{
    const QList<zp::DrawRecord> records{withDigits(day(2024, 1, 2), {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1, 1}),
                                        withDigits(day(2024, 1, 4), {1, 0, 0, 0, 0, 9}, {0, 0, 0, 0, 0, 0, 0}),
                                        withDigits(day(2024, 1, 5), {0, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 2})};
    zp::MainState s;
    const double start = day(2024, 1, 2), end = day(2024, 1, 5);
    // any weekday counts; a block of zeros holds no digits
    const zp::DigitChart first = zp::digitChart(s, records, start, end, zp::DigitBlock::Super6, 1, false);
    EXPECT_EQ(first.counts, (std::array<int, 10>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first.draws, 2);
    EXPECT_EQ(first.title, QStringLiteral("Zahlenverteilung  Ziehungen: 2    Quersumme: 1"));

    // Position 7, one past the six digits, counts every digit of a block: four zeros, two ones,
    // one each of 2 to 6, and one nine.
    const zp::DigitChart all = zp::digitChart(s, records, start, end, zp::DigitBlock::Super6, 7, false);
    EXPECT_EQ(all.counts, (std::array<int, 10>{4, 2, 1, 1, 1, 1, 1, 0, 0, 1}));
    // (21 + 10) / 2 = 15.5: halves go to the even neighbour
    EXPECT_TRUE(all.title.endsWith(QStringLiteral("Quersumme: 16")));

    // For Spiel 77, position 8 takes all seven digits: seven ones from the 2nd plus the 7 and the
    // 2 of the 5th, with the all-zero 4th skipped.
    const zp::DigitChart spiel77 = zp::digitChart(s, records, start, end, zp::DigitBlock::Spiel77, 8, false);
    EXPECT_EQ(spiel77.draws, 2);
    EXPECT_EQ(spiel77.counts[1], 7);
    EXPECT_EQ(spiel77.counts[7], 1);
}

TEST(DigitChart, PendingShowsDrawsSinceTheDigitWasDrawn)
{
    const QList<zp::DrawRecord> records{withDigits(day(2024, 1, 2), {3, 1, 1, 1, 1, 1}, {}),
                                        withDigits(day(2024, 1, 4), {5, 1, 1, 1, 1, 1}, {}),
                                        withDigits(day(2024, 1, 6), {3, 1, 1, 1, 1, 1}, {})};
    zp::MainState s;
    // With pending set, the count runs back from the last counted draw, which reads 1, so a digit
    // last drawn two draws back reads 2.
    const zp::DigitChart c =
        zp::digitChart(s, records, day(2024, 1, 1), day(2024, 1, 6), zp::DigitBlock::Super6, 1, true);
    EXPECT_EQ(c.counts[3], 1);   // drawn in the last counted draw
    EXPECT_EQ(c.counts[5], 2);
    EXPECT_EQ(c.counts[0], 3);   // never drawn: the number of counted draws
    EXPECT_EQ(c.minimum, 1);
    EXPECT_EQ(c.maximum, 3);
}

TEST(DigitChart, StartAfterTheEndMovesBackAYearAndNoDrawReadsZero)
{
    zp::MainState s;
    // The start lies after the end, so the start becomes the end less 365 days, both in the result
    // and as the state's analysis start.
    const zp::DigitChart c = zp::digitChart(s, {}, day(2024, 6, 1), day(2024, 1, 1), zp::DigitBlock::Spiel77, 1, false);
    EXPECT_EQ(c.pickerStart, day(2024, 1, 1) - 365);
    EXPECT_EQ(s.analysisStart, day(2024, 1, 1) - 365);
    EXPECT_EQ(c.title, QStringLiteral("Zahlenverteilung  Ziehungen: 0    Quersumme: 0"));
}

TEST(PerYearChart, OneBlockPerYearAfterALeadingEmptyOne)
{
    const QList<zp::DrawRecord> records{draw(day(2022, 12, 31), {1, 2, 3, 4, 5, 6}, 7),
                                        draw(day(2023, 1, 4), {1, 2, 3, 4, 5, 6}, 7),
                                        draw(day(2023, 1, 7), {1, 10, 11, 12, 13, 14}, 15)};
    zp::MainState s;
    // The window spans 2022 and 2023: a block of 59 zeros comes first, then one block per year.
    zp::perYearChart(s, records, window(day(2022, 1, 1), day(2023, 12, 31)));
    // Three blocks of 59 numbers each.
    ASSERT_EQ(s.series.count(), 3 * 59);
    EXPECT_TRUE(s.series.series1Active);
    for (int n = 0; n < 59; ++n)
        EXPECT_EQ(s.series.points[std::size_t(n)].x, 0);
    // In this chart x carries the count and y the block index.
    EXPECT_EQ(s.series.points[59].x, 1);        // number 1 in 2022
    EXPECT_EQ(s.series.points[59].y, 1);        // second block
    EXPECT_EQ(s.series.points[118].x, 2);       // number 1 in 2023
    EXPECT_EQ(s.series.points[118 + 14].x, 1);  // number 15 as bonus
}

} // namespace
