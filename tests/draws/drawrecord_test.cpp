/*
 * Checks the 32-byte DrawRecord layout and round trip, the 16-byte legacy form, the digit texts
 * and the number sum, and how takeDraw and takeDrawValues copy a record into a CurrentDraw.
 * fullRecord gives every field distinct values, so a byte in the wrong place breaks the exact
 * comparison.
 */
#include "draws/drawrecord.h"
#include "draws/navigation.h"
#include "fixtures/drawfixtures.h"

#include <gtest/gtest.h>

using zp::DrawRecord;

namespace {

// Every field holds a nonzero value, including the three reserved bytes, so each part of the
// layout can be seen in the byte comparison.
DrawRecord fullRecord()
{
    DrawRecord r = fixtures::draw(43831, {5, 12, 19, 23, 40, 59}, 7);  // 01.01.2020
    r.superzahl = 8;
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    r.super6 = {9, 8, 7, 6, 5, 4};
    r.reserved = {0xAA, 0xBB, 0xCC};
    return r;
}

} // namespace

TEST(DrawRecord, WritesTheExactLittleEndianLayout)
{
    // 8 + 6 + 1 + 1 + 7 + 6 + 3 = 32 bytes, with one byte per array element in field order after
    // the 8-byte date.
    const QByteArray expected = QByteArray::fromHex("00000000e066e540"  // 43831.0
                                                    "050c1317283b"      // numbers
                                                    "07" "08"           // bonus, Superzahl
                                                    "01020304050607"    // Spiel 77
                                                    "090807060504"      // Super 6
                                                    "aabbcc");          // reserved
    EXPECT_EQ(fullRecord().toBytes(), expected);
    // reserved bytes survive a round trip although nothing interprets them
    EXPECT_EQ(DrawRecord::fromBytes(expected.constData()), fullRecord());
}

TEST(DrawRecord, LegacyRecordKeepsFirstSixteenBytesAndZeroesTheRest)
{
    const QByteArray bytes = fullRecord().toBytes();
    const DrawRecord r = DrawRecord::fromLegacyBytes(bytes.constData());
    // The first 16 bytes are the date (8), the six numbers, the bonus and the Superzahl, so
    // superzahl 8 survives while the rest reads back as zero.
    EXPECT_EQ(r.toBytes().left(16), bytes.left(16));
    EXPECT_EQ(r.toBytes().mid(16), QByteArray(16, '\0'));
    EXPECT_EQ(r.superzahl, 8);
}

TEST(DrawRecord, DigitTextsAndSum)
{
    const DrawRecord r = fullRecord();
    EXPECT_EQ(r.spiel77Text(), "1234567");
    EXPECT_EQ(r.super6Text(), "987654");
    // A default record has all-zero digits, so its text is six '0' characters rather than an empty
    // string.
    EXPECT_EQ(DrawRecord{}.super6Text(), "000000");
    EXPECT_EQ(r.sumOfNumbers(), 5 + 12 + 19 + 23 + 40 + 59);
}

TEST(CurrentDraw, TakesValuesInStoredOrder)
{
    DrawRecord r = fullRecord();
    r.numbers = {40, 5, 59, 12, 23, 19};  // unsorted on purpose
    zp::CurrentDraw c;
    // values[1..8] receive the six numbers as stored, without sorting, then the bonus and the
    // Superzahl; the index 17 is passed through unchanged.
    zp::takeDraw(c, r, 17);
    EXPECT_EQ(c.date, 43831);
    const std::array<qint32, 8> expected{40, 5, 59, 12, 23, 19, 7, 8};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(c.values[i], expected[i - 1]) << "value " << i;
    EXPECT_EQ(c.index, 17);
    EXPECT_EQ(c.spiel77Digits, "1234567");
    EXPECT_EQ(c.super6Digits, "987654");
}

TEST(CurrentDraw, TakingOnlyTheValuesLeavesDateIndexAndDigits)
{
    DrawRecord r = fullRecord();
    r.numbers = {40, 5, 59, 12, 23, 19};
    zp::CurrentDraw c;
    c.date = 100;
    c.values[0] = -1;
    c.index = 3;
    c.spiel77Digits = QStringLiteral("7777777");
    c.super6Digits = QStringLiteral("666666");
    // Only values[1..8] are written: the -1 preset in slot 0, the date, the index and both digit
    // texts must keep their values.
    zp::takeDrawValues(c, r);
    const std::array<qint32, 9> expected{-1, 40, 5, 59, 12, 23, 19, 7, 8};
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(c.values[i], expected[i]) << "value " << i;
    EXPECT_EQ(c.date, 100);
    EXPECT_EQ(c.index, 3);
    EXPECT_EQ(c.spiel77Digits, "7777777");
    EXPECT_EQ(c.super6Digits, "666666");
}
