#include "print/ticketlayout.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

TipFieldTexts fullTips()
{
    TipFieldTexts t;
    for (int r = 0; r < 12; ++r)
        t[r] = {"1", "9", "20", "33", "45", "49"};
    return t;
}

QPoint crossOf(const SlipCrosses& c, int row, int field)
{
    const auto& p = c[(row - 1) * 6 + (field - 1)];
    return p ? *p : QPoint(-1, -1);
}

SlipChoices sachsen()
{
    SlipChoices c;
    c.item = 0;
    c.top = 50;
    c.left = 52;
    return c;
}

} // namespace

TEST(CrossPlacement, WorkedExamplesSachsen)
{
    TipFieldTexts tips = fullTips();
    tips[0][0] = "1";
    tips[1][1] = "9";
    tips[2][5] = "49";
    const auto r = placeSlipCrosses(builtInTicketLayout(0), SlipMode::Blocks, 50, 52, tips);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(crossOf(r.value, 1, 1), QPoint(52, 50));
    EXPECT_EQ(crossOf(r.value, 2, 2), QPoint(66, 164));
    EXPECT_EQ(crossOf(r.value, 3, 6), QPoint(229, 134));
}

TEST(CrossPlacement, LineModeNumber49OfRow4)
{
    TipFieldTexts tips = fullTips();
    const int T = 50, L = 52;
    const auto r = placeSlipCrosses(builtInTicketLayout(0), SlipMode::Lines, T, L, tips);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(crossOf(r.value, 4, 6), QPoint(L + 672, T + 42));
}

// One number of one tip row, all twelve rows present.
TEST(CrossPlacement, TableOfLayoutsAndModes)
{
    struct Case {
        int item;
        SlipMode mode;
        int top, left, row, n;
        QPoint expected;
    };
    const Case cases[] = {
        // Bayern: lower block with C2 = -1, fifth column pulled one pixel left
        {10, SlipMode::Blocks, 76, 21, 2, 5, {76, 180}},
        // Hessen: negative C1 widens the step between blocks; 59 on the ninth box row
        {8, SlipMode::Blocks, 37, 77, 12, 59, {615, 281}},
        // Brandenburg: 50 lies on the row just below the lower block's seventh row
        {1, SlipMode::Blocks, 47, 21, 2, 50, {21, 297}},
        // Sachsen-Anhalt, upper block of the third block column, no C2 in an odd row
        {9, SlipMode::Blocks, 32, 118, 5, 28, {118 + 6 * 14 + 2 * 97 - 3, 32 + 3 * 17}},
        // Nordrhein-Westfalen line mode: 50 right of the 49th box, seventh line
        {4, SlipMode::Lines, 69, 25, 7, 50, {809, 171}},
        // line mode ignores C1 and C2
        {2, SlipMode::Lines, 38, 71, 2, 1, {71, 54}},
    };
    for (const Case& c : cases) {
        TipFieldTexts tips = fullTips();
        tips[c.row - 1][2] = QString::number(c.n);
        const auto r = placeSlipCrosses(builtInTicketLayout(c.item), c.mode, c.top, c.left, tips);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(crossOf(r.value, c.row, 3), c.expected) << "item " << c.item << " row " << c.row << " n " << c.n;
    }
}

TEST(CrossPlacement, SlipFieldFollowsPresentRows)
{
    const TicketLayout& t = builtInTicketLayout(0);   // h = 14, C1 = 2, C2 = 0
    TicketLayout withC2 = t;
    withC2.SecondRowCorrection = 5;

    // row 1 empty, row 2 present: row 2 goes into slip field 1, field 0 stays empty
    TipFieldTexts tips{};
    tips[1] = {"1", "2", "3", "4", "5", "6"};
    auto r = placeSlipCrosses(withC2, SlipMode::Blocks, 0, 0, tips);
    ASSERT_TRUE(r.ok());
    for (int f = 1; f <= 6; ++f)
        EXPECT_FALSE(r.value[f - 1].has_value());
    EXPECT_EQ(crossOf(r.value, 2, 1), QPoint(0, 7 * 14 + 2 + 5));

    // row 2 empty: row 3 lands in field 1 without C2, row 4 in field 2 with C2
    tips = TipFieldTexts{};
    tips[0] = {"1", "", "", "", "", ""};
    tips[2] = {"1", "", "", "", "", ""};
    tips[3] = {"1", "", "", "", "", ""};
    r = placeSlipCrosses(withC2, SlipMode::Blocks, 0, 0, tips);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(crossOf(r.value, 3, 1), QPoint(0, 7 * 14 + 2));
    EXPECT_EQ(crossOf(r.value, 4, 1), QPoint(7 * 14 - 2, 5));

    // a row whose first field is empty stays in the field of the last counted row
    tips = TipFieldTexts{};
    tips[0] = {"1", "", "", "", "", ""};
    tips[1] = {"", "2", "", "", "", ""};
    r = placeSlipCrosses(t, SlipMode::Blocks, 0, 0, tips);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(crossOf(r.value, 2, 2), QPoint(14, 0));
}

TEST(CrossPlacement, NumberThatIsNoWholeNumberStops)
{
    TipFieldTexts tips = fullTips();
    tips[6][3] = "4a";
    const auto r = placeSlipCrosses(builtInTicketLayout(0), SlipMode::Blocks, 0, 0, tips);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains("4a"));
}

TEST(TicketLayoutTable, Geometry)
{
    struct Row {
        int w, h, c1, c2;
        bool glueck;
    };
    const Row rows[kBuiltInLayoutCount] = {
        {14, 14, 2, 0, true},  {15, 18, 5, -7, false}, {14, 16, -1, 7, true}, {15, 17, 4, -7, false},
        {16, 17, 6, -5, true}, {15, 15, 4, -3, true},  {14, 16, 3, -3, false}, {14, 16, 2, 0, true},
        {14, 16, -4, 8, true}, {14, 17, 1, -5, false}, {14, 15, 0, -1, true}, {14, 16, -3, 8, true},
        {14, 16, 1, 2, true},
    };
    for (int i = 0; i < kBuiltInLayoutCount; ++i) {
        const TicketLayout& t = builtInTicketLayout(i);
        EXPECT_EQ(t.FieldWidth, rows[i].w) << i;
        EXPECT_EQ(t.FieldHeight, rows[i].h) << i;
        EXPECT_EQ(t.LeftCorrection, rows[i].c1) << i;
        EXPECT_EQ(t.SecondRowCorrection, rows[i].c2) << i;
        EXPECT_EQ(t.glueckPrinted, rows[i].glueck) << i;
        EXPECT_EQ(t.MarkPositions.bothDays.has_value(), i != 0) << i;
    }
}

TEST(SlipMarksPlacement, DaysAndGames)
{
    SlipChoices c = sachsen();
    c.saturday = c.wednesday = true;
    c.spiel77 = Qt::Checked;
    c.super6 = Qt::Unchecked;
    c.glueck = Qt::PartiallyChecked;
    const SlipMarks m = placeSlipMarks(builtInTicketLayout(0), c);
    // Sachsen has no common day box: both marks at their own places
    EXPECT_EQ(m[SlipMark::Samstag], QPoint(52 + 453, 50 + 229));
    EXPECT_EQ(m[SlipMark::Mittwoch], QPoint(52 + 535, 50 + 229));
    EXPECT_TRUE(m.prints(SlipMark::Samstag) && m.prints(SlipMark::Mittwoch));
    EXPECT_TRUE(m.prints(SlipMark::Spiel77Ja));
    EXPECT_FALSE(m.prints(SlipMark::Spiel77Nein));
    EXPECT_FALSE(m.prints(SlipMark::Super6));
    EXPECT_TRUE(m.prints(SlipMark::Super6nein));
    EXPECT_FALSE(m.prints(SlipMark::Glueck));   // grayed: neither mark
    EXPECT_FALSE(m.prints(SlipMark::GlueckNein));

    // Berlin, both days: both day marks on the common box
    c.item = 5;
    const SlipMarks b = placeSlipMarks(builtInTicketLayout(5), c);
    EXPECT_EQ(b[SlipMark::Samstag], QPoint(52 + 187, 50 + 257));
    EXPECT_EQ(b[SlipMark::Mittwoch], QPoint(52 + 187, 50 + 257));
    c.wednesday = false;
    const SlipMarks one = placeSlipMarks(builtInTicketLayout(5), c);
    EXPECT_EQ(one[SlipMark::Samstag], QPoint(52 + 231, 50 + 273));
    EXPECT_FALSE(one.prints(SlipMark::Mittwoch));
}

TEST(SlipMarksPlacement, SlipsWithoutGluecksspirale)
{
    for (int item : {1, 3, 6, 9}) {
        for (Qt::CheckState s : {Qt::Checked, Qt::Unchecked}) {
            SlipChoices c;
            c.item = item;
            c.glueck = s;
            const SlipMarks m = placeSlipMarks(builtInTicketLayout(item), c);
            EXPECT_FALSE(m.prints(SlipMark::Glueck)) << item;
            EXPECT_FALSE(m.prints(SlipMark::GlueckNein)) << item;
        }
    }
    SlipChoices c;
    c.item = 0;
    c.glueck = Qt::Checked;
    EXPECT_TRUE(placeSlipMarks(builtInTicketLayout(0), c).prints(SlipMark::Glueck));
}

TEST(WriteBack, BuiltInRowIntoEdits)
{
    // Bayern, one day: geometry and each mark's own place
    SlipPositionEdits e = SlipPositionEdits::defaults();
    SlipChoices c;
    c.item = 10;
    c.top = 76;
    c.left = 21;
    c.saturday = true;
    c.wednesday = false;
    const TicketLayout& t = builtInTicketLayout(10);
    writeBackLayout(t, placeSlipMarks(t, c), c, e);
    EXPECT_EQ(e[2], "14");
    EXPECT_EQ(e[1], "15");
    EXPECT_EQ(e[3], "0");
    EXPECT_EQ(e[4], "-1");
    EXPECT_EQ(e[17], "254");   // Samstag top
    EXPECT_EQ(e[19], "41");    // Samstag left
    EXPECT_EQ(e[13], "254");   // Mittwoch top
    EXPECT_EQ(e[15], "72");
    EXPECT_EQ(e[21], "");      // Sa/Mi untouched
    EXPECT_EQ(e[23], "");
    EXPECT_EQ(e[14], "schein.jpg");

    // Sachsen, both days: Saturday's own place goes into the Sa/Mi pair only
    e = SlipPositionEdits::defaults();
    c = sachsen();
    c.saturday = c.wednesday = true;
    const TicketLayout& s = builtInTicketLayout(0);
    writeBackLayout(s, placeSlipMarks(s, c), c, e);
    EXPECT_EQ(e[21], "229");
    EXPECT_EQ(e[23], "453");
    EXPECT_EQ(e[17], "216");   // single day edits keep their texts
    EXPECT_EQ(e[19], "449");

    // Mecklenburg-Vorpommern: the Glücksspirale marks' start place
    e = SlipPositionEdits::defaults();
    c.item = 3;
    const TicketLayout& m = builtInTicketLayout(3);
    writeBackLayout(m, placeSlipMarks(m, c), c, e);
    EXPECT_EQ(e[16], "250");
    EXPECT_EQ(e[18], "297");
    EXPECT_EQ(e[22], "250");
    EXPECT_EQ(e[20], "297");
}

// Writing a row back and reading it as the self-defined slip places every mark alike.
TEST(WriteBack, RoundTripThroughSelfDefinedLayout)
{
    for (int item = 0; item < kBuiltInLayoutCount; ++item) {
        for (int days = 0; days < 3; ++days) {
            SlipChoices c;
            c.item = item;
            c.top = 40 + item;
            c.left = 30 - item;
            c.saturday = days != 1;
            c.wednesday = days != 0;
            c.spiel77 = c.super6 = c.glueck = Qt::Checked;
            const TicketLayout& t = builtInTicketLayout(item);
            const SlipMarks before = placeSlipMarks(t, c);
            SlipPositionEdits e = SlipPositionEdits::defaults();
            writeBackLayout(t, before, c, e);

            const auto own = selfDefinedLayout(e, c.bothDays());
            ASSERT_TRUE(own.ok()) << own.error.toStdString();
            EXPECT_EQ(own.value.FieldWidth, t.FieldWidth);
            EXPECT_EQ(own.value.FieldHeight, t.FieldHeight);
            EXPECT_EQ(own.value.LeftCorrection, t.LeftCorrection);
            EXPECT_EQ(own.value.SecondRowCorrection, t.SecondRowCorrection);
            c.item = kSelfDefinedLayoutItem;
            const SlipMarks after = placeSlipMarks(own.value, c);
            for (int m = 0; m < kSlipMarkCount; ++m) {
                if (item == 0 && days == 2 && m == markIndex(SlipMark::Mittwoch)) {
                    // Sachsen has no common day box: the pair written back is Saturday's
                    EXPECT_EQ(after.position[m], before[SlipMark::Samstag]);
                    continue;
                }
                EXPECT_EQ(after.position[m], before.position[m]) << "item " << item << " mark " << m << " days " << days;
                // the self-defined slip prints the Glücksspirale as the dialog says
                if (m < 6)
                    EXPECT_EQ(after.printed[m], before.printed[m]);
            }
        }
    }
}

TEST(SelfDefinedLayout, DaysAndConversionErrors)
{
    SlipPositionEdits e = SlipPositionEdits::defaults();
    SlipChoices c;
    c.item = kSelfDefinedLayoutItem;
    c.top = 10;
    c.left = 20;
    c.saturday = c.wednesday = true;

    // both days, empty Edit23: the separate day places
    auto r = layoutForItem(13, e, true);
    ASSERT_TRUE(r.ok());
    SlipMarks m = placeSlipMarks(r.value, c);
    EXPECT_EQ(m[SlipMark::Samstag], QPoint(20 + 449, 10 + 216));
    EXPECT_EQ(m[SlipMark::Mittwoch], QPoint(20 + 545, 10 + 216));
    EXPECT_EQ(m[SlipMark::Spiel77Ja], QPoint(20 + 162, 10 + 258));
    EXPECT_EQ(m[SlipMark::Super6nein], QPoint(20 + 325, 10 + 258));

    // the pair wins when Edit23 is filled; then the single day edits are not read
    e[23] = "300";
    e[21] = "200";
    e[13] = "kaputt";
    r = layoutForItem(13, e, true);
    ASSERT_TRUE(r.ok());
    m = placeSlipMarks(r.value, c);
    EXPECT_EQ(m[SlipMark::Samstag], QPoint(320, 210));
    EXPECT_EQ(m[SlipMark::Mittwoch], QPoint(320, 210));

    // ...but one day reads them
    EXPECT_FALSE(layoutForItem(13, e, false).ok());

    // empty Edit21 with a filled Edit23 and both days
    e = SlipPositionEdits::defaults();
    e[23] = "300";
    EXPECT_FALSE(layoutForItem(13, e, true).ok());
    EXPECT_TRUE(layoutForItem(13, e, false).ok());

    e = SlipPositionEdits::defaults();
    e[2] = "14,5";
    const auto bad = layoutForItem(13, e, false);
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error.contains("14,5"));
    // a built-in slip does not read the edits
    EXPECT_TRUE(layoutForItem(4, e, false).ok());
    // any item outside 0..12 is the self-defined slip
    EXPECT_FALSE(layoutForItem(-1, e, false).ok());
}

TEST(SlipPositionEditsTest, DesignedDefaults)
{
    const SlipPositionEdits e = SlipPositionEdits::defaults();
    const char* expected[24] = {"",    "14",  "14",  "3",   "0",   "258", "162",        "258",
                                "204", "258", "285", "325", "258", "216", "schein.jpg", "545",
                                "258", "216", "285", "449", "325", "",    "258",        ""};
    for (int n = 1; n <= 23; ++n)
        EXPECT_EQ(e[n], QString::fromLatin1(expected[n])) << "Edit" << n;
    EXPECT_EQ(e.mode, SlipMode::Blocks);
    EXPECT_EQ(tipFieldEditNumber(7, 1), 43);
    EXPECT_EQ(tipFieldEditNumber(9, 6), 61);
    EXPECT_EQ(tipFieldEditNumber(12, 6), 79);
}
