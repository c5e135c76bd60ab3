/*
 * Table tests for the slip helpers: costs with their formatting and fee parsing, lottery item
 * presets, restoring a stored lottery, draw-day presets and paper sizes. Each test feeds plain
 * values in and checks the returned value structs. That pins the dialog rules without any widget:
 * the offsets each lottery presets, when adjusting is on, which draw day a weekday picks, and
 * which size a paper item means.
 */
#include "print/printcost.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(SlipCost, Table)
{
    // The sums imply 0.75 per row per day and default fees of 0.50 for one day and 1.00 for both.
    // With the own fees, four rows on both days give 4 × 0.75 × 2 + 0.60 = 6.60, and on one day
    // 3.00 + 0.35 = 3.35.
    const SlipFees defaults;
    struct Case {
        SlipCostInput in;
        const char* shown;
    };
    const Case cases[] = {
        // no rows and no game: the fee alone
        {{0, true, false, false, false, false, defaults}, "0,50"},
        {{0, false, true, false, false, false, defaults}, "0,50"},
        // everything on both days
        {{12, true, true, true, true, true, defaults}, "37,30"},
        // one day: the stakes plus the one-draw fee
        {{3, false, true, true, false, false, defaults}, "5,25"},
        {{1, true, false, false, true, false, defaults}, "2,50"},
        {{2, true, false, false, false, true, defaults}, "7,40"},
        // no day: nothing to pay
        {{12, false, false, true, true, true, defaults}, "0,00"},
        // own fees
        {{4, true, true, false, false, false, {0.35, 0.6}}, "6,60"},
        {{4, true, false, false, false, false, {0.35, 0.6}}, "3,35"},
    };
    // Only the locale's currency symbol shows up in the result; the number format is fixed.
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const Case& c : cases)
        EXPECT_EQ(formatSlipCost(slipCost(c.in), german), QString::fromUtf8(c.shown) + QStringLiteral(" €"))
            << c.in.tipCount << " rows";
}

TEST(SlipCost, CurrencySymbolOfTheLocale)
{
    // No group separator is written (1234,50), and the symbol follows after a space; the C locale
    // gets €.
    EXPECT_EQ(formatSlipCost(37.3, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("37,30 €"));
    EXPECT_EQ(formatSlipCost(1234.5, QLocale(QLocale::German, QLocale::Switzerland)), QStringLiteral("1234,50 CHF"));
    // the decimal comma stays whatever the locale says
    EXPECT_EQ(formatSlipCost(0.5, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("0,50 $"));
    EXPECT_EQ(formatSlipCost(0.5, QLocale::c()), QStringLiteral("0,50 €"));
}

TEST(SlipCost, FeesFromTheEdits)
{
    SlipFees f = feesFromTexts(QStringLiteral("0,40"), QStringLiteral("0,80"));
    EXPECT_DOUBLE_EQ(f.oneDraw, 0.4);
    EXPECT_DOUBLE_EQ(f.bothDays, 0.8);
    // Text that does not parse, and empty text, fall back to 0.50 and 1.00.
    f = feesFromTexts(QStringLiteral("zwei"), QString());
    EXPECT_DOUBLE_EQ(f.oneDraw, 0.5);
    EXPECT_DOUBLE_EQ(f.bothDays, 1.0);
}

TEST(LotteryChoice, OffsetPresetsPerItem)
{
    const int expected[13][2] = {{50, 52}, {47, 21}, {38, 71},  {46, 81}, {69, 25},  {60, 21}, {55, 30},
                                 {55, 113}, {37, 77}, {32, 118}, {76, 21}, {41, 76}, {44, 105}};
    // Items 0 to 12 each preset an offset pair and switch adjusting off. All of them except item 1
    // reset the layout mode. Item 13 presets nothing and switches adjusting on.
    for (int item = 0; item < 13; ++item) {
        const LotteryClick c = lotteryClick(item);
        ASSERT_TRUE(c.offsets.has_value()) << item;
        EXPECT_EQ(c.offsets->top, expected[item][0]) << item;
        EXPECT_EQ(c.offsets->left, expected[item][1]) << item;
        EXPECT_FALSE(c.adjustEnabled) << item;
        EXPECT_EQ(c.resetLayoutMode, item != 1) << item;
    }
    const LotteryClick own = lotteryClick(13);
    EXPECT_FALSE(own.offsets.has_value());
    EXPECT_TRUE(own.adjustEnabled);
    EXPECT_FALSE(own.resetLayoutMode);
    // no item chosen: nothing preset, the button off, the mode reset
    const LotteryClick none = lotteryClick(-1);
    EXPECT_FALSE(none.offsets.has_value());
    EXPECT_FALSE(none.adjustEnabled);
    EXPECT_TRUE(none.resetLayoutMode);

    // Entry 13 is the self-defined layout; the trailing blanks in the texts are part of the
    // expected values.
    const QStringList texts = lotteryItemTexts();
    ASSERT_EQ(texts.size(), kLotteryItemCount);
    EXPECT_EQ(texts[0], QStringLiteral("Sachsen ... "));
    EXPECT_EQ(texts[1], QStringLiteral("Brandenburg "));
    EXPECT_EQ(texts[13], QStringLiteral("Selbst definierte Positionierung"));
}

TEST(LotteryChoice, StoredLotteryAndOffsets)
{
    struct Case {
        int current, stored, top, left;
        int item, expTop, expLeft;
        bool clicked, reset, adjust;
    };
    // A stored lottery that differs from the current one runs its click, and the stored offsets
    // then override the click's presets. An equal one skips the click. Index 99 becomes 13 with
    // top 250 cut to 200 and left -3 raised to 0. Index -7 becomes -1, whose click resets the
    // mode.
    const Case cases[] = {
        // another lottery: its click runs, the stored offsets win
        {0, 10, 39, 47, 10, 39, 47, true, true, false},
        // the same lottery: no click, no mode reset
        {10, 10, 70, 20, 10, 70, 20, false, false, false},
        {0, 1, 39, 47, 1, 39, 47, true, false, false},
        {0, 13, 12, 34, 13, 12, 34, true, false, true},
        // out of range: the radio group and the spinners pull the values in
        {0, 99, 250, -3, 13, 200, 0, true, false, true},
        {5, -7, 10, 10, -1, 10, 10, true, true, false},
    };
    for (const Case& c : cases) {
        const LotteryPreset p = presetStoredLottery(c.current, c.stored, c.top, c.left);
        EXPECT_EQ(p.item, c.item) << c.stored;
        EXPECT_EQ(p.top, c.expTop) << c.stored;
        EXPECT_EQ(p.left, c.expLeft) << c.stored;
        EXPECT_EQ(p.clicked, c.clicked) << c.stored;
        // The click's fields are only checked when a click actually ran.
        if (p.clicked) {
            EXPECT_EQ(p.click.resetLayoutMode, c.reset) << c.stored;
            EXPECT_EQ(p.click.adjustEnabled, c.adjust) << c.stored;
        }
    }
}

TEST(DrawDayPreset, PerWeekday)
{
    // 1 = Sunday .. 7 = Saturday
    for (int day = 1; day <= 7; ++day) {
        // Without the flag, Thursday to Saturday (5 to 7) pick Saturday only and Sunday to
        // Wednesday pick Wednesday only; with it, every weekday picks Saturday only.
        const DrawDays d = presetDrawDays(false, day);
        const bool late = day >= 5;   // Thursday, Friday, Saturday
        EXPECT_EQ(d.saturday, late) << day;
        EXPECT_EQ(d.wednesday, !late) << day;
        const DrawDays s = presetDrawDays(true, day);
        EXPECT_TRUE(s.saturday) << day;
        EXPECT_FALSE(s.wednesday) << day;
    }
}

TEST(SlipPaperTable, Sizes)
{
    struct Case {
        int item;
        bool landscape;
        double w, h;
    };
    // Item 0 is A4 portrait; items 1 to 3 are landscape, given as width by height in millimetres.
    const Case cases[] = {{0, false, 210, 297}, {1, true, 297, 210}, {2, true, 210, 148}, {3, true, 180, 106}};
    for (const Case& c : cases) {
        const SlipPaper p = slipPaper(c.item, {true, 1, 1});
        EXPECT_EQ(p.landscape, c.landscape) << c.item;
        EXPECT_EQ(p.widthMm, c.w) << c.item;
        EXPECT_EQ(p.heightMm, c.h) << c.item;
    }
    // Item -1 returns the paper passed in unchanged; without one, the default paper is 297 mm
    // high.
    const SlipPaper kept = slipPaper(-1, {true, 180, 106});
    EXPECT_TRUE(kept.landscape);
    EXPECT_EQ(kept.widthMm, 180);
    EXPECT_EQ(slipPaper(-1).heightMm, 297);
    EXPECT_EQ(paperItemTexts(), QStringList({"A4", "A4 Quer", "A5 Quer", "18x10,6"}));
}
