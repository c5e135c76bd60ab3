/*
 * Checks build, which turns the present rows into the text of a tip sheet. The sheet starts with a
 * header naming the next draw day, a line of 46 tildes and an empty line, then one aligned line
 * per present row. It also checks the choice of next draw date from the two draw-day flags, the
 * refusal of a present but incomplete row, and writing Tipp.txt so that a failed write keeps the
 * older file.
 */
#include "fixtures/drawfixtures.h"
#include "print/tiptext.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

namespace tt = zp::tiptext;
using fixtures::day;
using zp::TipRowTexts;
using zp::TipFieldTexts;

const QLocale kGerman(QLocale::German, QLocale::Germany);
// This is the underline below the header, matching the second line of the expected bytes.
const QByteArray kTildes(46, '~');

TipRowTexts numbers(std::initializer_list<int> values)
{
    TipRowTexts f;
    std::size_t i = 0;
    for (int v : values)
        f[i++] = QString::number(v);
    return f;
}

std::string show(const QByteArray& bytes) { return bytes.toStdString(); }

TEST(TipText, PresentRowsUnderTheHeaderByteForByte)
{
    TipFieldTexts rows;
    rows[1] = numbers({3, 17, 22, 31, 45, 59});
    rows[4] = numbers({1, 2, 9, 10, 40, 41});
    rows[9] = numbers({3, 17, 22, 31, 45, 59});
    // Saturday with both draw days: the following Wednesday
    const tt::TipText t = tt::build(rows, day(2024, 6, 8), true, true, "Tipp", kGerman);
    ASSERT_TRUE(t.ok()) << t.error.toStdString();
    // Each row line starts with its row number right-aligned in two places, then ". ", the given
    // word and a colon. The first number is right-aligned to width 3 and the other five to width
    // 5, so 3, 17 gives "  3   17". Rows that are not present leave no line, and nothing follows
    // the last row line.
    const QByteArray expected = "Quenzels Ziffernpilot Tipp f\xc3\xbcr Mittwoch 12.06.24\r\n" + kTildes + "\r\n"
                                "\r\n"
                                " 2. Tipp:  3   17   22   31   45   59\r\n"
                                " 5. Tipp:  1    2    9   10   40   41\r\n"
                                "10. Tipp:  3   17   22   31   45   59\r\n";
    EXPECT_EQ(show(t.bytes), show(expected));
}

TEST(TipText, NoPresentRowGivesTheThreeHeadLinesOnly)
{
    TipFieldTexts rows;
    rows[3][1] = "5"; // first field empty: the row is not present
    const tt::TipText t = tt::build(rows, day(2024, 6, 5), true, true, "Tipp", kGerman);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(show(t.bytes), show("Quenzels Ziffernpilot Tipp f\xc3\xbcr Samstag 08.06.24\r\n" + kTildes + "\r\n\r\n"));
}

TEST(TipText, WordAndDayNameFollowTheLanguage)
{
    TipFieldTexts rows;
    rows[11] = numbers({5, 6, 7, 8, 9, 59});
    const tt::TipText t = tt::build(rows, day(2024, 6, 8), true, true, "Tip", QLocale(QLocale::English));
    ASSERT_TRUE(t.ok());
    // The day name follows the locale, and the row word follows the argument, as "12. Tip:" shows.
    // The rest of the header text stays the same.
    EXPECT_TRUE(t.bytes.startsWith("Quenzels Ziffernpilot Tipp f\xc3\xbcr Wednesday 12.06.24\r\n"));
    EXPECT_TRUE(t.bytes.endsWith("\r\n12. Tip:  5    6    7    8    9   59\r\n"));
}

TEST(TipText, NextDrawDateByDrawDays)
{
    struct Case {
        const char* name;
        double current;
        bool saturday, wednesday;
        double next;
    };
    // With both flags set, Saturday leads to Wednesday and Wednesday to Saturday. With one flag,
    // or with none from a Wednesday, the result is seven days later. The fraction on the last case
    // does not shift the day.
    const Case cases[] = {
        {"Saturday, both days", day(2024, 6, 8), true, true, day(2024, 6, 12)},
        {"Wednesday, both days", day(2024, 6, 5), true, true, day(2024, 6, 8)},
        {"Sunday, both days", day(2024, 6, 9), true, true, day(2024, 6, 13)},
        {"Saturday, Saturdays only", day(2024, 6, 8), true, false, day(2024, 6, 15)},
        {"Wednesday, Wednesdays only", day(2024, 6, 5), false, true, day(2024, 6, 12)},
        {"Wednesday, no box", day(2024, 6, 5), false, false, day(2024, 6, 12)},
        {"Saturday with a time, both days", day(2024, 12, 28) + 0.6, true, true, day(2025, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tt::TipText t = tt::build(TipFieldTexts{}, c.current, c.saturday, c.wednesday, "Tipp", kGerman);
        const QString firstLine = QString::fromUtf8(t.bytes).section("\r\n", 0, 0);
        EXPECT_EQ(firstLine, tt::headerLine(c.next, kGerman));
        EXPECT_TRUE(firstLine.endsWith(zp::dates::formatShortDate(c.next)));
    }
}

TEST(TipText, IncompletePresentRowStopsWithoutContent)
{
    TipFieldTexts rows;
    rows[0] = numbers({1, 2, 3, 4, 5, 6});
    rows[2][0] = "7"; // only the first field
    const tt::TipText t = tt::build(rows, day(2024, 6, 8), true, true, "Tipp", kGerman);
    EXPECT_FALSE(t.ok());
    // failedRow counts from 1, so the third row is reported as 3. No bytes are produced, so a
    // failed build gives nothing partial to write.
    EXPECT_EQ(t.failedRow, 3);
    EXPECT_TRUE(t.error.contains("Tipp 3")) << t.error.toStdString();
    EXPECT_TRUE(t.bytes.isEmpty());
}

class TipTextFile : public ::testing::Test {
protected:
    TestHome home;
};

TEST_F(TipTextFile, WritesTippTxtInTheProgramFolder)
{
    home.writeFile("Tipp.txt", "older and longer content\r\n\r\n\r\n");
    const QByteArray bytes = tt::build(TipFieldTexts{}, day(2024, 6, 8), true, true, "Tipp", kGerman).bytes;
    EXPECT_EQ(tt::path(home.programFolder()), home.path("Tipp.txt"));
    EXPECT_EQ(tt::write(home.programFolder(), bytes), QString());
    EXPECT_EQ(home.readFile("Tipp.txt"), bytes);
    EXPECT_FALSE(QFile::exists(home.path("Tipp.txt.tmp")));
}

TEST_F(TipTextFile, FailedWriteKeepsTheOlderFile)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    QFile f(disk.path("Tipp.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("older\r\n") == 7);
    f.close();
    disk.fill();
    // The older file is written before the disk is filled, and the new content of three pages has
    // to find fresh room. The error must name Tipp.txt, and the older bytes must stay.
    const QString error = tt::write(disk.folder(), QByteArray(3 * SmallDisk::PageSize, 'n'));
    EXPECT_TRUE(error.contains("Tipp.txt")) << error.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("older\r\n"));
}

} // namespace
