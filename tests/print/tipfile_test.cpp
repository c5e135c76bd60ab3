/*
 * Covers the tip file format, which has twelve comma lines of six fields and an optional
 * ticket-number line. Writing tests check the exact bytes of both variants, the default file name
 * from the picked draw day, and saving that keeps an older file whole on failure. Reading tests
 * split and normalise single lines, count lines across line-end styles, and decide whether a
 * thirteenth line is a ticket number. They also apply a load around locked rows, refuse things
 * that are not regular readable files, and stop at MaxReadBytes even on huge or endless sources.
 */
#include "fixtures/drawfixtures.h"
#include "print/tipfile.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace tf = zp::tipfile;
using zp::TipRowTexts;
using zp::TipFieldTexts;
using RowAfterLoad = zp::tipfile::RowAfterLoad;

// Fills fields from the front in the given order and leaves the rest empty. So fields({"4", "19"})
// has four empty fields after the two numbers.
TipRowTexts fields(std::initializer_list<const char*> texts)
{
    TipRowTexts f;
    std::size_t i = 0;
    for (const char* t : texts)
        f[i++] = QString::fromUtf8(t);
    return f;
}

// Every field of every row is filled with r*4+p+1, so row 1 holds 1..6 and row 12 holds 45..50.
// Every row is present and complete, and every value stays within 1..59.
TipFieldTexts filledRows()
{
    TipFieldTexts rows;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t p = 0; p < 6; ++p)
            rows[r][p] = QString::number(int(r) * 4 + int(p) + 1);
    return rows;
}

// Converting to std::string makes a gtest failure print the bytes as text.
std::string show(const QByteArray& bytes) { return bytes.toStdString(); }

// ---- writing ----

TEST(TipFileFormat, FullVariantByteForByte)
{
    // Each row becomes six comma-joined fields ended by CR LF, and an empty row becomes five
    // commas. A row with only its sixth field set becomes ",,,,,7". The ticket number follows as a
    // thirteenth line.
    TipFieldTexts rows;
    rows[0] = fields({"3", "17", "22", "31", "45", "59"});
    rows[1] = fields({"4", "19", "", "", "", ""});
    rows[11] = fields({"", "", "", "", "", "7"});
    const QByteArray expected = "3,17,22,31,45,59\r\n"
                                "4,19,,,,\r\n"
                                ",,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n"
                                ",,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n"
                                ",,,,,7\r\n"
                                "0815007\r\n";
    EXPECT_EQ(show(tf::fullFileBytes(rows, "0815007")), show(expected));
}

TEST(TipFileFormat, AllRowsEmptyGivesTwelveLinesOfFiveCommasAndTheTicketLine)
{
    QByteArray expected;
    for (int i = 0; i < 12; ++i)
        expected += ",,,,,\r\n";
    EXPECT_EQ(show(tf::fullFileBytes(TipFieldTexts{}, "1234567")), show(expected + "1234567\r\n"));
    // an empty ticket number still gives its (empty) line, so the file keeps 13 lines
    EXPECT_EQ(show(tf::fullFileBytes(TipFieldTexts{}, "")), show(expected + "\r\n"));
}

TEST(TipFileFormat, PresentRowsVariantHasOnlyPresentRowsAndNoTicketLine)
{
    TipFieldTexts rows;
    rows[1] = fields({"1", "2", "3", "4", "5", "6"});
    rows[4] = fields({"9", "", "", "", "", ""});
    rows[6] = fields({"", "8", "", "", "", ""}); // first field empty: not present
    // A row counts as present only when its first field is non-empty. Row 7 has only field 2 set,
    // so it is left out, and with no present row the result is empty.
    EXPECT_EQ(show(tf::presentRowsBytes(rows)), "1,2,3,4,5,6\r\n9,,,,,\r\n");
    EXPECT_EQ(show(tf::presentRowsBytes(TipFieldTexts{})), "");
}

TEST(TipFileDefaultName, FollowsThePickersWeekday)
{
    using fixtures::day;
    // The fraction 0.75 here, and the 0.9 on the Wednesday case, show that the time of day does
    // not move the date used in the name. The name is the date as year, month, day followed by
    // .zpt.
    const double today = day(2024, 7, 15) + 0.75;
    struct Case {
        double picker;
        const char* name;
    };
    // A Wednesday picker gives the following Saturday, and a Saturday gives the following
    // Wednesday, also across a year end. Monday, Tuesday, Thursday and Friday give today's date.
    const Case cases[] = {
        {day(2024, 6, 2), "20240605.zpt"},        // Sunday: next Wednesday
        {day(2024, 6, 3), "20240715.zpt"},        // Monday: today
        {day(2024, 6, 4), "20240715.zpt"},        // Tuesday: today
        {day(2024, 6, 5) + 0.9, "20240608.zpt"},  // Wednesday with a time: next Saturday
        {day(2024, 6, 6), "20240715.zpt"},        // Thursday
        {day(2024, 6, 7), "20240715.zpt"},        // Friday
        {day(2024, 6, 8), "20240612.zpt"},        // Saturday: next Wednesday
        {day(2024, 12, 28), "20250101.zpt"},      // Saturday across the year end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tf::defaultFileName(c.picker, today), QString::fromUtf8(c.name));
    }
}

class TipFileSaving : public ::testing::Test {
protected:
    TestHome home;
};

TEST_F(TipFileSaving, ReplacesAnOlderFileAndLeavesNoTemporaryFile)
{
    // The older content is longer than the new bytes, so any leftover tail would make the exact
    // comparison below fail. The last check looks for a ".tmp" sibling that was left behind.
    home.writeFile("a.zpt", "old content that is longer than the new one\r\n");
    TipFieldTexts rows;
    rows[0] = fields({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(tf::saveFull(home.path("a.zpt"), rows, "7654321"), QString());
    EXPECT_EQ(home.readFile("a.zpt"), tf::fullFileBytes(rows, "7654321"));
    EXPECT_FALSE(QFile::exists(home.path("a.zpt.tmp")));
}

TEST_F(TipFileSaving, FailureLeavesTheOlderFileWhole)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    const QByteArray old = "1,2,3,4,5,6\r\n";
    QFile f(disk.path("a.zpt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    f.close();
    // The older file is written before the disk is filled, so it holds its bytes while the twelve
    // full rows need new room. The error must name the file and the older bytes must read back
    // unchanged.
    disk.fill();
    const QString error = tf::saveFull(disk.path("a.zpt"), filledRows(), "1234567");
    EXPECT_TRUE(error.contains("a.zpt")) << error.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}

TEST_F(TipFileSaving, ReportsMissingFolderAndFolderInTheWay)
{
    const QString missing = tf::saveFull(home.path("nicht/da.zpt"), filledRows(), "");
    EXPECT_TRUE(missing.contains("gibt es nicht")) << missing.toStdString();
    // The missing folder is reported and not created.
    EXPECT_FALSE(QFile::exists(home.path("nicht")));

    ASSERT_TRUE(QDir(home.programFolder()).mkpath("ordner.zpt/inhalt"));
    // A directory with content sits at the target name. Saving is refused, the directory and its
    // content stay, and no temporary file remains.
    const QString inTheWay = tf::saveFull(home.path("ordner.zpt"), filledRows(), "");
    EXPECT_TRUE(inTheWay.contains("Ordner")) << inTheWay.toStdString();
    EXPECT_TRUE(QDir(home.path("ordner.zpt/inhalt")).exists());
    EXPECT_FALSE(QFile::exists(home.path("ordner.zpt.tmp")));
}

TEST_F(TipFileSaving, ReadOnlyFolderKeepsTheOlderFile)
{
    ASSERT_TRUE(QDir(home.programFolder()).mkdir("nurlesen"));
    home.writeFile("nurlesen/a.zpt", "alt\r\n");
    const QByteArray folder = QFile::encodeName(home.path("nurlesen"));
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    QFile probe(home.path("nurlesen/probe"));
    // If a write into the 0555 folder still succeeds, the process ignores permissions, and the
    // expectations below would not hold.
    const bool rightsIgnored = probe.open(QIODevice::WriteOnly);
    if (!rightsIgnored) {
        const QString error = tf::saveFull(home.path("nurlesen/a.zpt"), filledRows(), "");
        EXPECT_TRUE(error.contains("keine Schreibberechtigung")) << error.toStdString();
        EXPECT_EQ(home.readFile("nurlesen/a.zpt"), QByteArray("alt\r\n"));
    }
    ::chmod(folder.constData(), 0755);
    if (rightsIgnored)
        GTEST_SKIP() << "running with rights that ignore file permissions";
}

TEST_F(TipFileSaving, PresentRowsGoIntoTheTippsFolderByDrawDate)
{
    TipFieldTexts rows;
    rows[2] = fields({"5", "6", "7", "8", "9", "10"});
    QString path;
    // The draw date's fraction is dropped for the file name in the Tipps subfolder, and the path
    // is returned through the last argument.
    EXPECT_EQ(tf::savePresentRows(home.programFolder(), fixtures::day(2024, 6, 5) + 0.5, rows, &path), QString());
    EXPECT_EQ(path, home.path("Tipps/20240605.zpt"));
    EXPECT_EQ(home.readFile("Tipps/20240605.zpt"), QByteArray("5,6,7,8,9,10\r\n"));
}

// ---- reading ----

TEST(TipFileReading, SplittingAndNormalisingOneLine)
{
    struct Case {
        const char* line;
        TipRowTexts raw;
        TipRowTexts normalised;
    };
    // splitLine gives fields 1 to 5 the text before each comma, and field 6 everything after the
    // fifth comma, cut at its first colon. Colons in fields 1 to 5 stay in the raw text. parseLine
    // keeps a field only when it reads as a number from 1 to 59 and writes it without leading
    // zeros. As the cases show, a leading blank or plus sign passes, while a trailing or inner
    // blank, a minus sign, letters or a second comma empty the field.
    const Case cases[] = {
        {"3,17,22,31,45,59", fields({"3", "17", "22", "31", "45", "59"}), fields({"3", "17", "22", "31", "45", "59"})},
        {"4,19,,,,", fields({"4", "19", "", "", "", ""}), fields({"4", "19", "", "", "", ""})},
        {",,,,,", fields({"", "", "", "", "", ""}), fields({"", "", "", "", "", ""})},
        {"", fields({"", "", "", "", "", ""}), fields({"", "", "", "", "", ""})},
        // no comma at all: fields 1..5 stay empty and everything lands in field 6
        {"17", fields({"", "", "", "", "", "17"}), fields({"", "", "", "", "", "17"})},
        // fewer commas: once none is left the rest waits for field 6
        {"1,2", fields({"1", "", "", "", "", "2"}), fields({"1", "", "", "", "", "2"})},
        // a colon cuts only the sixth value
        {"1,2,3,4,5,6:9", fields({"1", "2", "3", "4", "5", "6"}), fields({"1", "2", "3", "4", "5", "6"})},
        {"1,2:3,4,5,6,7:8:9", fields({"1", "2:3", "4", "5", "6", "7"}), fields({"1", "", "4", "5", "6", "7"})},
        {"1,2,3,4,5,:6", fields({"1", "2", "3", "4", "5", ""}), fields({"1", "2", "3", "4", "5", ""})},
        // seven numbers: the sixth value keeps the seventh and the comma, and is emptied
        {"1,2,3,4,5,6,7", fields({"1", "2", "3", "4", "5", "6,7"}), fields({"1", "2", "3", "4", "5", ""})},
        // leading zeros, out of range, words, blanks
        {"07,0,60,abc, 5,59", fields({"07", "0", "60", "abc", " 5", "59"}), fields({"7", "", "", "", "5", "59"})},
        {"5 ,-3,+8,,1 2,009", fields({"5 ", "-3", "+8", "", "1 2", "009"}), fields({"", "", "8", "", "", "9"})},
        // a stray carriage return inside a line is text, not a line end
        {"1,2,3,4,5,6\r7", fields({"1", "2", "3", "4", "5", "6\r7"}), fields({"1", "2", "3", "4", "5", ""})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(tf::splitLine(QString::fromUtf8(c.line)), c.raw);
        EXPECT_EQ(tf::parseLine(QString::fromUtf8(c.line)), c.normalised);
    }
}

class TipFileReadingFiles : public ::testing::Test {
protected:
    TestHome home;
    // Each call overwrites the same t.zpt, so cases in one test do not pile up files.
    tf::TipFileContent read(const QByteArray& bytes)
    {
        home.writeFile("t.zpt", bytes);
        return tf::readTipFile(home.path("t.zpt"));
    }
};

TEST_F(TipFileReadingFiles, LineEndsAndLineCounts)
{
    QByteArray twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += QByteArray::number(i) + ",,,,,\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int rows;
        std::optional<QString> losnummer;
        std::optional<QString> ignored = std::nullopt;   // a 13th line that is no ticket number
    };
    // Rows come from at most the first twelve lines, whatever mix of CR LF, LF or a final bare CR
    // ends them. A thirteenth line of exactly seven digits becomes losnummer, and an empty one
    // becomes an empty losnummer. Any other thirteenth line leaves losnummer unset and is kept
    // verbatim in ignoredTicketLine, and later lines are not read.
    const Case cases[] = {
        {"empty file", "", 0, std::nullopt},
        {"three present rows", "1,2,3,4,5,6\r\n7,,,,,\r\n8,,,,,\r\n", 3, std::nullopt},
        {"full file", twelve + "1234567\r\n", 12, QString("1234567")},
        {"LF only", QByteArray(twelve).replace("\r\n", "\n") + "1234567\n", 12, QString("1234567")},
        {"mixed line ends", QByteArray(twelve).replace("3,,,,,\r\n", "3,,,,,\n") + "1234567", 12, QString("1234567")},
        {"lines after the 13th", twelve + "1234567\r\n9999999\r\n,,,,,\r\n", 12, QString("1234567")},
        {"empty ticket line", twelve + "\r\n", 12, QString()},
        {"ticket line of words", twelve + " 12a:b,c\r\n", 12, std::nullopt, QString(" 12a:b,c")},
        {"ticket line with a NUL byte", twelve + QByteArray("123\0" "456\r\n", 9), 12, std::nullopt,
         QString::fromLatin1("123\0" "456", 7)},
        {"ticket line with control characters", twelve + "12\x1b[2J34\t5\r\n", 12, std::nullopt,
         QString("12\x1b[2J34\t5")},
        {"ticket line of eight digits", twelve + "12345678\r\n", 12, std::nullopt, QString("12345678")},
        {"ticket line of seven digits", twelve + "0000001\r\n", 12, QString("0000001")},
        {"CR before end of file", twelve + "7654321\r", 12, QString("7654321")},
        {"twelve lines without end", twelve.chopped(2), 12, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tf::TipFileContent content = read(c.bytes);
        EXPECT_TRUE(content.ok()) << content.error.toStdString();
        ASSERT_EQ(content.rows.size(), c.rows);
        // Only the twelve-line files start each line with its row number, so this check runs for
        // them alone.
        for (int i = 0; i < c.rows && c.rows == 12; ++i)
            EXPECT_EQ(content.rows[i][0], QString::number(i + 1));
        EXPECT_EQ(content.losnummer, c.losnummer);
        EXPECT_EQ(content.ignoredTicketLine, c.ignored);
    }
}

TEST_F(TipFileReadingFiles, ByteOrderMarkAndWindowsBytesAreText)
{
    // The file starts with a UTF-8 byte order mark, yet row 1 still reads 1 to 6. The single byte
    // \xfc in the ticket line, which is not valid UTF-8, arrives as ü.
    const tf::TipFileContent content = read("\xef\xbb\xbf" "1,2,3,4,5,6\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n"
                                            ",,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\nNr\xfc\r\n");
    ASSERT_EQ(content.rows.size(), 12);
    EXPECT_EQ(content.rows[0], fields({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(content.ignoredTicketLine, QStringLiteral("Nrü"));
}

TEST_F(TipFileReadingFiles, RoundTripOfTheFullVariant)
{
    TipFieldTexts rows;
    rows[0] = fields({"3", "17", "22", "31", "45", "59"});
    rows[5] = fields({"4", "19", "", "", "", ""});
    rows[11] = fields({"1", "2", "3", "4", "5", "6"});
    // Saving and reading back gives each of the twelve rows unchanged, including empty fields, and
    // the ticket line as written.
    ASSERT_EQ(tf::saveFull(home.path("r.zpt"), rows, "0000000"), QString());
    const tf::TipFileContent content = tf::readTipFile(home.path("r.zpt"));
    ASSERT_TRUE(content.ok());
    ASSERT_EQ(content.rows.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(content.rows[i], rows[std::size_t(i)]) << "row " << i + 1;
    EXPECT_EQ(content.losnummer, QString("0000000"));
}

// ---- locked rows ----

TEST(TipFileLoad, LockedRowsKeepTheirNumbersOnlyWhenTheFileHasNoLineForThem)
{
    const TipFieldTexts current = filledRows();
    // The file below has three lines. Locked row 2 has a line, so that line wins. Locked row 6 has
    // none, so it keeps its numbers, and unlocked rows 4 to 12 are cleared.
    std::array<bool, 12> locked{};
    locked[1] = true;   // row 2: overwritten by a line of five commas
    locked[5] = true;   // row 6: no line, keeps its numbers
    tf::TipFileContent content;
    content.rows << tf::parseLine("7,8,9,10,11,12") << tf::parseLine(",,,,,") << tf::parseLine("17");

    // rowsAfterLoad reports per row what applyLoad does to the texts, so both are checked against
    // the same three outcomes.
    const auto outcome = tf::rowsAfterLoad(content, locked);
    const TipFieldTexts after = tf::applyLoad(current, locked, content);
    for (std::size_t r = 0; r < 12; ++r) {
        SCOPED_TRACE(r + 1);
        if (r < 3) {
            EXPECT_EQ(outcome[r], RowAfterLoad::FromFile);
            EXPECT_EQ(after[r], content.rows[qsizetype(r)]);
        } else if (r == 5) {
            EXPECT_EQ(outcome[r], RowAfterLoad::KeptLocked);
            EXPECT_EQ(after[r], current[r]);
        } else {
            EXPECT_EQ(outcome[r], RowAfterLoad::Cleared);
            EXPECT_EQ(after[r], TipRowTexts{});
        }
    }
    EXPECT_EQ(after[1], TipRowTexts{});
    EXPECT_EQ(after[2], fields({"", "", "", "", "", "17"}));
}

TEST(TipFileLoad, EmptyFileClearsUnlockedRowsOnly)
{
    const TipFieldTexts current = filledRows();
    std::array<bool, 12> locked{};
    locked[11] = true;
    // A default TipFileContent has no rows, so locked row 12 is kept and every other row is
    // cleared.
    const TipFieldTexts after = tf::applyLoad(current, locked, tf::TipFileContent{});
    for (std::size_t r = 0; r < 11; ++r)
        EXPECT_EQ(after[r], TipRowTexts{});
    EXPECT_EQ(after[11], current[11]);
}

// ---- what cannot be read ----

TEST_F(TipFileReadingFiles, UnreadableThingsGiveAGermanMessageAndNoRows)
{
    ASSERT_TRUE(QDir(home.programFolder()).mkdir("ordner.zpt"));
    // The fifo has no writer and is not a regular file, so reading it is expected to be refused
    // with a message.
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.path("rohr.zpt")).constData(), 0600), 0);
    struct Case {
        const char* name;
        const char* expectedWords;
    };
    const Case cases[] = {
        {"fehlt.zpt", "gibt es nicht"},
        {"ordner.zpt", "ist ein Ordner"},
        {"rohr.zpt", "keine gewöhnliche Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tf::TipFileContent content = tf::readTipFile(home.path(c.name));
        EXPECT_FALSE(content.ok());
        EXPECT_TRUE(content.error.contains(QString::fromUtf8(c.expectedWords))) << content.error.toStdString();
        // Every message also names the file, and a refusal leaves neither rows nor a ticket
        // number.
        EXPECT_TRUE(content.error.contains(QString::fromUtf8(c.name)));
        EXPECT_TRUE(content.rows.isEmpty());
        EXPECT_FALSE(content.losnummer.has_value());
    }
}

TEST_F(TipFileReadingFiles, NoReadPermission)
{
    home.writeFile("geheim.zpt", "1,2,3,4,5,6\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(home.path("geheim.zpt")).constData(), 0), 0);
    QFile probe(home.path("geheim.zpt"));
    // A process that can still open a mode-0 file ignores permissions, so the test is skipped.
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    const tf::TipFileContent content = tf::readTipFile(home.path("geheim.zpt"));
    EXPECT_TRUE(content.error.contains("Keine Berechtigung")) << content.error.toStdString();
    EXPECT_TRUE(content.rows.isEmpty());
}

// No line is refused for its length: a long line gives its fields like any other, and the
// lines after it are read on. Only a file too big to hold is refused, and then as a whole.
TEST_F(TipFileReadingFiles, ALongLineIsReadLikeAnyOther)
{
    const QByteArray tenThousand(10000, '9');
    struct Case {
        const char* name;
        QByteArray line2;
        TipRowTexts row2;
        bool refused = false;
    };
    // Field 6 of the first case is far beyond 59 and empties. The text after a colon is cut, and
    // blanks alone empty field 1. A letter line gives six empty fields. Only a line longer than
    // MaxReadBytes gets the file refused as a whole.
    const Case cases[] = {
        {"a sixth value of 10,000 digits", "3,4,5,6,7," + tenThousand, fields({"3", "4", "5", "6", "7", ""})},
        {"10,000 bytes after the colon", "3,4,5,6,7,8:" + tenThousand, fields({"3", "4", "5", "6", "7", "8"})},
        {"10,000 blanks before the first comma", QByteArray(10000, ' ') + ",4,5,6,7,8", fields({"", "4", "5", "6", "7", "8"})},
        {"half a megabyte of letters", "x,,,,," + QByteArray(512 * 1024, 'x'), fields({"", "", "", "", "", ""})},
        {"a line beyond the limit", "1,2,3,4,5," + QByteArray(tf::MaxReadBytes, '7'), TipRowTexts{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 3 to 12 start with their row number and end in 59. A seven-digit ticket line
        // follows, so everything after the long line must still be read.
        QByteArray bytes = "1,2,3,4,5,6\r\n" + c.line2 + "\r\n";
        for (int r = 3; r <= 12; ++r)
            bytes += QByteArray::number(r) + ",,,,,59\r\n";
        bytes += "7654321\r\n";
        const tf::TipFileContent content = read(bytes);
        if (c.refused) {
            EXPECT_TRUE(content.error.contains("zu groß")) << content.error.toStdString();
            EXPECT_TRUE(content.rows.isEmpty());
            EXPECT_FALSE(content.losnummer.has_value());
            continue;
        }
        EXPECT_TRUE(content.ok()) << content.error.toStdString();
        ASSERT_EQ(content.rows.size(), 12);
        EXPECT_EQ(content.rows[0], fields({"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(content.rows[1], c.row2);
        for (int r = 3; r <= 12; ++r) {
            TipRowTexts expected = fields({"", "", "", "", "", "59"});
            expected[0] = QString::number(r);
            EXPECT_EQ(content.rows[r - 1], expected) << "row " << r;
        }
        EXPECT_EQ(content.losnummer, QString("7654321"));
    }
}

TEST_F(TipFileReadingFiles, AFileOfSeveralGigabytesIsReadOnlyAsFarAsItsLines)
{
    QByteArray lines;
    for (int i = 1; i <= 13; ++i)
        lines += QByteArray::number(i) + ",,,,,\r\n";
    // This is 3,221,225,472 bytes, which is beyond the int range, so the 3LL keeps the product in
    // 64 bits.
    constexpr qint64 kSize = 3LL * 1024 * 1024 * 1024;
    // With thirteen lines in front, reading stops before the zero bytes. Without them, no line end
    // appears and the file is refused as too big.
    for (const QByteArray& start : {lines, QByteArray()}) {
        QFile f(home.path("gross.zpt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(start), start.size());
        // the rest is a hole of zero bytes without a single line end
        ASSERT_TRUE(f.resize(kSize));
        f.close();
        const tf::TipFileContent content = tf::readTipFile(home.path("gross.zpt"));
        if (start.isEmpty()) {
            EXPECT_TRUE(content.error.contains("zu groß")) << content.error.toStdString();
            EXPECT_TRUE(content.rows.isEmpty());
        } else {
            EXPECT_TRUE(content.ok()) << content.error.toStdString();
            EXPECT_EQ(content.rows.size(), 12);
            // "13,,,,," is not seven digits, so the thirteenth line goes to ignoredTicketLine.
            EXPECT_EQ(content.ignoredTicketLine, QString("13,,,,,"));
        }
    }
}

// An endless stream that counts what was taken from it.
class EndlessDevice : public QIODevice {
public:
    explicit EndlessDevice(QByteArray pattern) : pattern_(std::move(pattern)) {}
    qint64 consumed = 0;
    bool isSequential() const override { return true; }
    // The extra 1 << 20, or 1,048,576 bytes, makes a reader always see more data waiting. The
    // device never signals an end.
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (1 << 20); }

protected:
    // Bytes repeat the pattern from the running offset. With "1,2,3,4,5,6\n" (12 bytes), consumed
    // at 10 and maxSize 4, the output is "6\n1,", and consumed becomes 14.
    qint64 readData(char* data, qint64 maxSize) override
    {
        for (qint64 i = 0; i < maxSize; ++i)
            data[i] = pattern_[qsizetype((consumed + i) % pattern_.size())];
        consumed += maxSize;
        return maxSize;
    }
    // Writing is refused, since the device only serves reads.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pattern_;
};

TEST(TipFileReadingDevice, TakesNoMoreThanThirteenLinesFromAnEndlessSource)
{
    // The reader may overshoot MaxReadBytes by less than 256 KiB, or 262,144 bytes, on a source
    // that never ends.
    constexpr qint64 kBound = tf::MaxReadBytes + 256 * 1024;
    EndlessDevice lines("1,2,3,4,5,6\n");
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    const tf::TipFileContent content = tf::readTipFile(lines, "endlos.zpt");
    EXPECT_TRUE(content.ok());
    EXPECT_EQ(content.rows.size(), 12);
    // The thirteenth repeated line is no ticket number, so it is kept as ignored, and reading
    // stops there.
    EXPECT_EQ(content.ignoredTicketLine, QString("1,2,3,4,5,6"));
    EXPECT_LT(lines.consumed, kBound);

    // Without a line end no line can finish, so the read must give up near MaxReadBytes and report
    // an error.
    EndlessDevice noLineEnd("9");
    ASSERT_TRUE(noLineEnd.open(QIODevice::ReadOnly));
    const tf::TipFileContent none = tf::readTipFile(noLineEnd, "endlos.zpt");
    EXPECT_FALSE(none.ok());
    EXPECT_LT(noLineEnd.consumed, kBound);
}

} // namespace
