/*
 * Tests the tip evaluation. normalizeTipField turns entered text into a number 1..59 or an empty
 * string. zettelcheck compares six texts with currentDraw and sets hitCount, bonusHit and
 * hitFlags. komplettcheck evaluates every tip row into sorted fields, sum, hit text, colours and
 * win-class counts, and also builds the ticket label. The fixture sets a draw in MainState and
 * reads back the flags and counters these calls leave.
 */
#include "calc/tipevaluation.h"

#include <gtest/gtest.h>

using zp::FieldColour;
using Row = std::array<QString, 6>;
using Rows = std::array<Row, zp::TipRowCount>;

TEST(TipField, Normalize)
{
    // Leading zeros, a plus sign and a leading space are accepted, while a trailing space is not.
    // 0, 60 and negative values are rejected. "$" and "0x" read hexadecimal, so 16 and 59 pass but
    // 3C, which is 60, does not, and a value too long to fit gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"07", "7"},  {"+7", "7"},  {" 5", "5"}, {"5 ", ""},   {"0", ""},    {"60", ""},
        {"abc", ""},  {"-", ""},    {"", ""},    {"59", "59"}, {"1", "1"},   {"-5", ""},
        {"$10", "16"}, {"0x3B", "59"}, {"$3C", ""}, {"5x", ""}, {"99999999999", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(zp::normalizeTipField(in), out) << "input '" << in << "'";
}

namespace {

class TipCheckTest : public ::testing::Test {
protected:
    // Draw 5 12 19 23 40 59 with bonus 7 for every test unless setDraw replaces it.
    TipCheckTest() { setDraw({5, 12, 19, 23, 40, 59}, 7); }

    // Numbers go to slots 1..6 and the bonus to slot 7; slot 0 is not used.
    void setDraw(std::array<qint32, 6> numbers, qint32 bonus)
    {
        for (int i = 0; i < 6; ++i)
            state.currentDraw.values[i + 1] = numbers[i];
        state.currentDraw.values[7] = bonus;
    }
    std::array<quint8, 6> flags() const
    {
        return {state.hitFlags[1], state.hitFlags[2], state.hitFlags[3],
                state.hitFlags[4], state.hitFlags[5], state.hitFlags[6]};
    }
    // Each win class keeps two counters: slot 1 for rows with the bonus, slot 0 for rows without,
    // as the counts of 2 + B and 3 hits below show.
    quint32 countedRows() const
    {
        quint32 sum = 0;
        for (const auto& c : state.winClassCounters)
            sum += c[0] + c[1];
        return sum;
    }

    zp::MainState state;
};

} // namespace

TEST_F(TipCheckTest, ZettelcheckStopsAtTheFirstNonNumber)
{
    state.hitCount = 9;
    state.hitFlags[2] = 1;
    // The empty first text ends the check before any comparison, and the stale count of 9 and the
    // flag are still cleared.
    zp::zettelcheck(state, {"", "5", "12", "19", "23", "7"});
    EXPECT_EQ(state.hitCount, 0);
    EXPECT_EQ(state.bonusHit, 0);
    EXPECT_EQ(flags(), (std::array<quint8, 6>{}));

    // only the first drawn number (5) is compared with the texts before the gap
    zp::zettelcheck(state, {"12", "5", "40", "", "19", "7"});
    EXPECT_EQ(state.hitCount, 1);
    EXPECT_EQ(state.bonusHit, 0);
    EXPECT_EQ(flags(), (std::array<quint8, 6>{0, 1, 0, 0, 0, 0}));
}

TEST_F(TipCheckTest, ZettelcheckFlagsHitsAndBonus)
{
    // 12, 19 and 59 are drawn numbers and 7 is the bonus; the flags follow the text positions, 1
    // for a hit and 2 for the bonus.
    zp::zettelcheck(state, {"1", "7", "12", "19", "33", "59"});
    EXPECT_EQ(state.hitCount, 3);
    EXPECT_EQ(state.bonusHit, 1);
    EXPECT_EQ(flags(), (std::array<quint8, 6>{0, 2, 1, 1, 0, 1}));
}

TEST_F(TipCheckTest, ZettelcheckCountsARepeatedDrawnNumberTwice)
{
    setDraw({5, 5, 19, 23, 40, 59}, 7);
    // Both drawn 5s match the one tip 5, giving two hits but a single flag.
    zp::zettelcheck(state, {"5", "1", "2", "3", "4", "6"});
    EXPECT_EQ(state.hitCount, 2);
    EXPECT_EQ(state.hitFlags[1], 1);
}

TEST_F(TipCheckTest, KomplettcheckEvaluatesCompleteRows)
{
    state.tipsValid = true;
    Rows rows;
    // Sorted, this row reads 2 7 12 21 33 40, which sums to 115; 12 and 40 are hits (Lime) and 7
    // is the bonus (Yellow).
    rows[0] = {"40", "12", "33", "7", "21", "2"};    // 12, 40 and bonus 7
    rows[1] = {"19", "5", "12", "1", "2", "3"};      // 3 hits
    rows[2] = {"5", "12", "19", "", "1", "2"};       // incomplete
    const zp::EvaluationResult res = zp::komplettcheck(state, rows);
    ASSERT_TRUE(res.ran);

    const zp::TipRowResult& r0 = res.rows[0];
    EXPECT_TRUE(r0.evaluated);
    EXPECT_EQ(r0.fields, (Row{"2", "7", "12", "21", "33", "40"}));
    EXPECT_EQ(r0.qsText, "115");
    EXPECT_EQ(r0.hitsText, "2 + B");
    EXPECT_FALSE(r0.hitsRed);
    using enum FieldColour;
    EXPECT_EQ(r0.colours, (std::array<FieldColour, 6>{Window, Yellow, Lime, Window, Window, Lime}));

    EXPECT_EQ(res.rows[1].hitsText, "3");
    EXPECT_TRUE(res.rows[1].hitsRed);

    const zp::TipRowResult& r2 = res.rows[2];
    EXPECT_FALSE(r2.evaluated);
    // An incomplete row keeps its fields as typed and gets no colours or texts.
    EXPECT_EQ(r2.fields, rows[2]);
    EXPECT_EQ(r2.colours, (std::array<FieldColour, 6>{}));
    EXPECT_TRUE(r2.hitsText.isEmpty());
    EXPECT_TRUE(r2.qsText.isEmpty());

    EXPECT_EQ(res.best, 3);
    EXPECT_EQ(res.soundStarts, 1);
    // Row 1 counts in class 2 with the bonus and row 2 in class 3 without it. The empty rows 4..12
    // are not counted, which leaves two.
    EXPECT_EQ(state.winClassCounters[2][1], 1u);
    EXPECT_EQ(state.winClassCounters[3][0], 1u);
    EXPECT_EQ(countedRows(), 2u);
}

TEST_F(TipCheckTest, KomplettcheckDoesNothingWithoutValidTips)
{
    // The preset count is gone afterwards, so the counters are cleared even though no row is
    // evaluated.
    state.winClassCounters[3][0] = 5;
    Rows rows;
    rows[0] = {"5", "12", "19", "23", "40", "59"};
    const zp::EvaluationResult res = zp::komplettcheck(state, rows);
    EXPECT_FALSE(res.ran);
    EXPECT_FALSE(res.rows[0].evaluated);
    EXPECT_FALSE(res.ticket.touched);
    EXPECT_EQ(countedRows(), 0u);
}

TEST_F(TipCheckTest, MoreThanSixHitsCountInTheTopClass)
{
    // a hand-entered draw may repeat a number
    setDraw({5, 5, 5, 5, 5, 5}, 7);
    state.tipsValid = true;
    Rows rows;
    rows[0] = {"5", "5", "1", "2", "3", "4"};
    // Each of the two tip 5s matches all six drawn 5s, giving 12 hits, which count in class 6.
    const zp::EvaluationResult res = zp::komplettcheck(state, rows);
    EXPECT_EQ(res.rows[0].hitsText, "12");
    EXPECT_EQ(state.winClassCounters[6][0], 1u);
    EXPECT_EQ(countedRows(), 1u);
}

TEST_F(TipCheckTest, TicketEvaluation)
{
    struct Case {
        const char* name;
        const char* ticket;
        const char* spiel77;
        const char* super6;
        int spiel77Ja, super6Ja;
        bool touched;
        const char* text;
        bool red;
    };
    // Matching trailing digits light the text red: the last six of the ticket against Super 6,
    // which wins when both match, and against Spiel 77, where a leading "-" takes the place of the
    // unmatched first digit. A short ticket, a missed last digit or Spiel 77 not played leave the
    // plain label. An empty ticket or empty Spiel 77 digits leave it untouched.
    const Case cases[] = {
        {"Spiel 77 all but first", "9234567", "1234567", "000000", 1, 0, true, "Spiel77: -234567", true},
        {"Spiel 77 last differs", "1234560", "1234567", "000000", 1, 0, true, "Schein Nr : 1234560", false},
        {"Spiel 77 not played", "1234567", "1234567", "000000", 0, 0, true, "Schein Nr : 1234567", false},
        {"Super 6", "0234567", "1111111", "234567", 1, 1, true, "Super6: 234567", true},
        {"Super 6 wins over Spiel 77", "1234567", "1234567", "234567", 1, 1, true, "Super6: 234567", true},
        {"short ticket", "123", "1234567", "234567", 1, 1, true, "Schein Nr : 123", false},
        {"no Spiel 77 digits", "1234567", "", "234567", 1, 1, false, "", false},
        {"no ticket", "", "1234567", "234567", 1, 1, false, "", false},
    };
    state.tipsValid = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.losnummer = c.ticket;
        state.currentDraw.spiel77Digits = c.spiel77;
        state.currentDraw.super6Digits = c.super6;
        state.spiel77Ja = c.spiel77Ja;
        state.super6Ja = c.super6Ja;
        const zp::TicketLabelResult t = zp::komplettcheck(state, Rows{}).ticket;
        EXPECT_EQ(t.touched, c.touched);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.red, c.red);
    }
}

TEST_F(TipCheckTest, TicketLabelText)
{
    // An empty ticket number asks for one instead of showing the caption.
    EXPECT_EQ(zp::ticketLabelText(state), "Scheinnummer?");
    state.losnummer = "1234567";
    EXPECT_EQ(zp::ticketLabelText(state), "Schein Nr : 1234567");
}

// Unlike the label text above, the caption keeps its form for an empty number.
TEST_F(TipCheckTest, TicketCaption)
{
    EXPECT_EQ(zp::ticketCaption(state), "Schein Nr : ");
    state.losnummer = "0000007";
    EXPECT_EQ(zp::ticketCaption(state), "Schein Nr : 0000007");
}
