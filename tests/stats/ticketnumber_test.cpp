/*
 * Tests how ticket numbers are matched against draws, generated without colliding with past draws,
 * and checked against a draws file. Small helpers turn digit strings into draws and tickets.
 * firstCandidate replays a freshly seeded generator, so a test can predict the number
 * generateTicketNumber keeps when no redraw is needed. The fixtures write the draws file into a
 * TestHome program folder, and the TicketNumberFields point there. No input validation happens:
 * each text must hold at least as many digit characters as are read.
 */
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "stats/ticketnumber.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using fixtures::day;
using zp::TicketDigits;

// Converts the first N characters to digit values by subtracting '0'; a non-digit character gives
// a wrapped quint8, not an error.
template <std::size_t N>
std::array<quint8, N> digitsOf(const char* text)
{
    std::array<quint8, N> d{};
    for (std::size_t i = 0; i < N; ++i)
        d[i] = quint8(text[i] - '0');
    return d;
}

zp::DrawRecord drawWith(double date, const char* spiel77, const char* super6)
{
    zp::DrawRecord r = fixtures::draw(date);
    r.spiel77 = digitsOf<7>(spiel77);
    r.super6 = digitsOf<6>(super6);
    return r;
}

TicketDigits ticket(const char* text)
{
    TicketDigits t{};
    for (std::size_t i = 0; i < 7; ++i)
        t[i] = text[i] - '0';
    return t;
}

zp::RandomGenerator seeded(quint32 seed)
{
    zp::RandomGenerator g;
    g.setSeed(seed);
    return g;
}

// The first candidate a seed gives: six random digits and the kept last digit.
TicketDigits firstCandidate(quint32 seed, int last)
{
    // The replay equals the generator's result only if generateTicketNumber first takes six values
    // of random(10) in order from an identically seeded generator, which the tests assert.
    zp::RandomGenerator g = seeded(seed);
    TicketDigits t{};
    for (int i = 0; i < 6; ++i)
        t[std::size_t(i)] = g.random(10);
    t[6] = last;
    return t;
}

// An empty record list gives false at every level.
bool matchesAny(const TicketDigits& t, const QList<zp::DrawRecord>& records, int level)
{
    for (const auto& r : records)
        if (zp::ticketMatchesDraw(t, r, level))
            return true;
    return false;
}

// ---- comparison ----

TEST(TicketMatch, LevelsCompareTheirDigits)
{
    // Worked cases: "9934567" shares the last five digits 34567 with the Spiel 77 number, so it
    // matches at levels 3 and 4 only. "0965432" shares 65432 with the last five Super 6 digits, so
    // again levels 3 and 4. Level 0 never matches.
    const zp::DrawRecord r = drawWith(day(2024, 6, 8), "1234567", "765432");
    struct Case {
        const char* candidate;
        std::array<bool, 5> atLevel; // levels 0..4
    };
    const Case cases[] = {
        {"1234567", {false, true, true, true, true}},    // the whole Spiel 77 number
        {"9234567", {false, false, true, true, true}},   // its last six
        {"9934567", {false, false, false, true, true}},  // its last five
        {"9994567", {false, false, false, false, true}}, // its last four
        {"9999567", {false, false, false, false, false}},
        {"0765432", {false, true, true, true, true}},    // the Super 6 number, any first digit
        {"0995432", {false, false, false, false, true}}, // its last four
        {"0965432", {false, false, false, true, true}},  // its last five
    };
    for (const Case& c : cases)
        for (int level = 0; level <= 4; ++level)
            EXPECT_EQ(zp::ticketMatchesDraw(ticket(c.candidate), r, level), c.atLevel[std::size_t(level)])
                << c.candidate << " level " << level;
    // A level above 4 gives no match, even for the exact Spiel 77 number.
    EXPECT_FALSE(zp::ticketMatchesDraw(ticket("1234567"), r, 5));
}

// ---- generator ----

TEST(TicketGenerator, LevelZeroIsSixRandomDigitsAndTheLastDigitWithoutTheFile)
{
    // The folder does not exist; at level 0 generation still succeeds, so the draws file is not
    // needed.
    zp::TicketNumberFields fields;
    fields.ticketNumberLevel = 0;
    fields.fixedLastDigit = 8;
    fields.dataFolder = "/nicht/vorhanden/";
    fields.dataFileName = "ZahlenUK.dat";
    zp::RandomGenerator g = seeded(12345);
    const zp::TicketGeneration result = zp::generateTicketNumber(fields, g);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.digits, firstCandidate(12345, 8));
    EXPECT_EQ(zp::ticketNumberText(result.digits).size(), 7);
}

class TicketGeneratorFile : public ::testing::Test {
protected:
    TestHome home;
    // Each call overwrites the draws file with the given records before pointing the fields at it.
    zp::TicketNumberFields fields(int level, int last, const QList<zp::DrawRecord>& records)
    {
        home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        zp::TicketNumberFields f;
        f.ticketNumberLevel = level;
        f.fixedLastDigit = last;
        f.dataFolder = home.programFolder();
        f.dataFileName = "ZahlenUK.dat";
        return f;
    }
};

TEST_F(TicketGeneratorFile, EmptyDrawsFileKeepsTheFirstCandidate)
{
    // With no draws nothing can collide, so every level keeps the first candidate and leaves
    // ticketNumberLevel unchanged.
    for (int level = 1; level <= 4; ++level) {
        zp::TicketNumberFields f = fields(level, 3, {});
        zp::RandomGenerator g = seeded(77);
        const zp::TicketGeneration result = zp::generateTicketNumber(f, g);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.digits, firstCandidate(77, 3));
        EXPECT_EQ(f.ticketNumberLevel, level);
    }
}

TEST_F(TicketGeneratorFile, MissingDrawsFileLeavesTheFirstCandidateAndAMessage)
{
    zp::TicketNumberFields f = fields(3, 5, {});
    // The named file does not exist: the result carries an error naming it, but the digits are
    // still the unchecked first candidate.
    f.dataFileName = "fehlt.dat";
    zp::RandomGenerator g = seeded(9);
    const zp::TicketGeneration result = zp::generateTicketNumber(f, g);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("fehlt.dat")) << result.error.toStdString();
    EXPECT_EQ(result.digits, firstCandidate(9, 5));
    EXPECT_EQ(f.ticketNumberLevel, 3);
}

TEST_F(TicketGeneratorFile, AllZeroDigitBlocksRejectAllZeroCandidates)
{
    // a draw fetched without its digits: every block is 0
    const QList<zp::DrawRecord> records{fixtures::draw(day(2024, 6, 8))};
    // first digit position each level checks (the Super 6 test reaches down to digit 2)
    const int firstChecked[] = {0, 2, 2, 3, 4};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        quint32 seed = 1;
        // Positions are 1-based here. Level 3 starts at 3, so it checks t[2] to t[6], the last
        // five digits.
        auto checkedAllZero = [&](const TicketDigits& t) {
            for (int i = firstChecked[level]; i <= 7; ++i)
                if (t[std::size_t(i - 1)] != 0)
                    return false;
            return true;
        };
        // Searches for a seed whose first candidate is zero on every checked position. With the
        // last digit fixed at 0, level 4 needs three more zeros (1 in 1000) and level 1 needs five
        // (1 in 100000). The bound stops the loop, and the ASSERT then fails if no seed was found.
        while (!checkedAllZero(firstCandidate(seed, 0)) && seed < 50000000u)
            ++seed;
        ASSERT_TRUE(checkedAllZero(firstCandidate(seed, 0)));
        zp::TicketNumberFields f = fields(level, 0, records);
        zp::RandomGenerator g = seeded(seed);
        const zp::TicketGeneration result = zp::generateTicketNumber(f, g);
        // That candidate matches the all-zero draw, so the generator must have redrawn and still
        // kept the fixed last digit 0.
        EXPECT_NE(result.digits, firstCandidate(seed, 0));
        EXPECT_FALSE(checkedAllZero(result.digits));
        EXPECT_EQ(result.digits[6], 0);
        EXPECT_EQ(f.ticketNumberLevel, level);
    }
}

TEST(TicketGenerator, LevelIsLoweredAfterAThousandRedrawsAndStaysLowered)
{
    // every ending of five digits that ends in 7 was drawn as Super 6; the first Super 6
    // digit is always 0, so six digits are free when the second ticket digit is not 0
    QList<zp::DrawRecord> records;
    // Super 6 numbers "0nnnn7" cover every last five and last four digits ending in 7, so levels 3
    // and 4 can never be met. Level 2 compares the last six, which start with 0, so any ticket
    // whose second digit is not 0 escapes.
    for (int n = 0; n < 10000; ++n) {
        const QByteArray s6 = "0" + QByteArray::number(n).rightJustified(4, '0') + "7";
        records << drawWith(day(2000, 1, 1) + n, "9999999", s6.constData());
    }
    zp::RandomGenerator g = seeded(2024);
    const zp::TicketGeneration result = zp::generateTicketNumber(4, 7, records, g);
    EXPECT_EQ(result.level, 2);
    EXPECT_EQ(result.digits[6], 7);
    EXPECT_NE(result.digits[1], 0);
    EXPECT_FALSE(matchesAny(result.digits, records, 2));

    // a request at the lowered level finds a number at that level
    const zp::TicketGeneration again = zp::generateTicketNumber(result.level, 7, records, g);
    EXPECT_EQ(again.level, 2);
    EXPECT_FALSE(matchesAny(again.digits, records, 2));
}

TEST(TicketGenerator, EveryLevelTakenLeavesTheLastCandidateUnchecked)
{
    // every ticket number ending in 4 was drawn as Super 6: no level can be met
    QList<zp::DrawRecord> records;
    records.reserve(100000);
    // Super 6 numbers "nnnnn4" cover all 100000 six-digit endings that end in 4, so every
    // candidate matches at level 1 and the level falls to 0.
    for (int n = 0; n < 100000; ++n) {
        const QByteArray s6 = QByteArray::number(n).rightJustified(5, '0') + "4";
        records << drawWith(day(2000, 1, 1), "9999999", s6.constData());
    }
    zp::RandomGenerator g = seeded(5);
    const zp::TicketGeneration result = zp::generateTicketNumber(4, 4, records, g);
    EXPECT_EQ(result.level, 0);
    EXPECT_EQ(result.digits[6], 4);
    // At level 0 no check is made, so the kept number does collide at level 1.
    EXPECT_TRUE(matchesAny(result.digits, records, 1));
}

TEST(TicketGenerator, TheLastDigitFollowsEdit9)
{
    zp::TicketNumberFields f;
    f.ticketNumberLevel = 0;
    f.fixedLastDigit = 2;
    // The change sets fixedLastDigit to 6; each of the twenty generations from the same generator
    // must end in 6.
    zp::applyLastDigitChange(f, 6);
    EXPECT_EQ(f.fixedLastDigit, 6);
    zp::RandomGenerator g = seeded(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(zp::generateTicketNumber(f, g).digits[6], 6);
}

// ---- check ----

class TicketCheckFile : public ::testing::Test {
protected:
    TestHome home;
    zp::TicketNumberFields fields;
    void SetUp() override
    {
        // The first draw has 234567 as Super 6, equal to the last six digits of its Spiel 77
        // number.
        const QList<zp::DrawRecord> records{
            drawWith(day(2001, 1, 6), "1234567", "234567"),  // the same number in both games
            drawWith(day(2001, 1, 10), "7654321", "111111"),
            drawWith(day(2001, 1, 13), "0000000", "654321"),
            drawWith(day(2001, 1, 17), "5555555", "000000"),
        };
        home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        fields.dataFolder = home.programFolder();
        fields.dataFileName = "ZahlenUK.dat";
        fields.ticketNumberLevel = 4; // ignored by the check
    }
};

TEST_F(TicketCheckFile, TheTwoMessages)
{
    struct Case {
        const char* ticket;
        const char* message;
    };
    // "9000000" matches the Super 6 number 000000 of 17.01. "9555555" shares only six digits with
    // the Spiel 77 number 5555555, so the check reports it as never drawn.
    const Case cases[] = {
        {"1234567", "LosNr. wurde am 06.01.2001 bei der Super 6 gezogen"},
        // Spiel 77 on 10.01., Super 6 on 13.01.: the earlier draw counts
        {"7654321", "LosNr. wurde am 10.01.2001 im Spiel 77 gezogen"},
        {"9000000", "LosNr. wurde am 17.01.2001 bei der Super 6 gezogen"},
        // only the last five or six digits of a Spiel 77 number: never drawn as a whole
        {"9934567", "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"},
        {"9555555", "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        const zp::TicketCheck check = zp::checkTicketNumber(ticket(c.ticket), fields);
        EXPECT_TRUE(check.ok());
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
    }
}

TEST_F(TicketCheckFile, EmptyAndMissingDrawsFile)
{
    // An empty file is read as holding no draws, so the check gives the never-drawn message rather
    // than an error.
    home.writeFile("leer.dat", {});
    fields.dataFileName = "leer.dat";
    EXPECT_EQ(zp::checkTicketNumber(ticket("1234567"), fields).message,
              "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen");
    fields.dataFileName = "fehlt.dat";
    // A missing file makes the check fail with an empty message.
    const zp::TicketCheck missing = zp::checkTicketNumber(ticket("1234567"), fields);
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message.isEmpty());
}

} // namespace
