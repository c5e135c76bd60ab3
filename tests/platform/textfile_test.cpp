/*
 * Checks the text helpers. decode takes UTF-8, dropping a byte-order mark, when the whole input is
 * valid UTF-8, and Windows-1252 otherwise. splitLines breaks at CR LF, a lone CR or LF, with no
 * empty entry after a final line end. writeLines and readLines round-trip lines in UTF-8 with CR
 * LF by default or LF on request. The full-disk test shows that a failed longer write leaves the
 * earlier list readable and adds no file.
 */
#include "platform/textfile.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace text = zp::text;

TEST(TextDecode, Utf8OrWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString expected;
    };
    // A lone C3 lead byte is invalid UTF-8 and gets the Windows-1252 reading too; empty input
    // gives empty text.
    const Case cases[] = {
        {"M\xc3\xbcller", QStringLiteral("Müller")},
        {"\xef\xbb\xbf" "abc", QStringLiteral("abc")},
        {"M\xfcller", QStringLiteral("Müller")},
        {"\x80 \x84x\x93 \x96\x99\x9f", QStringLiteral("€ „x“ –™Ÿ")},
        // bytes Windows-1252 leaves undefined keep their code point
        {"\x81\x8d\x8f\x90\x9d", QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d")},
        // one stray byte makes the whole file Windows-1252
        {"\xc3\xbc \xfc", QStringLiteral("Ã¼ ü")},
        {"\xc3", QStringLiteral("Ã")},
        {"", QString()},
    };
    for (const Case& c : cases) {
        // Traced as hex, since the raw bytes may not print.
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        EXPECT_EQ(text::decode(c.bytes), c.expected);
    }
}

TEST(TextSplitLines, AnyLineEnd)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    // CR LF together counts as one line end, but a CR right after LF is a second one, so "a\n\r"
    // gives "a" and an empty line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\n\r", {"a", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QByteArray(c.text).toHex(' ').toStdString());
        EXPECT_EQ(text::splitLines(c.text), c.expected);
    }
}

class TextFileTest : public ::testing::Test {
protected:
    TestHome home;
    // A non-ASCII line, an empty line and a multibyte-only line test both the encoding and the
    // empty-line round-trip.
    const QStringList lines{QStringLiteral("Zeile ä"), QString(), QStringLiteral("€")};
};

TEST_F(TextFileTest, WritesUtf8WithChosenLineEnd)
{
    ASSERT_TRUE(text::writeLines(home.path("crlf.txt"), lines));
    // Each line ends with CR LF, the last one included; ä is written as the two UTF-8 bytes C3 A4.
    EXPECT_EQ(home.readFile("crlf.txt"), "Zeile \xc3\xa4\r\n\r\n\xe2\x82\xac\r\n");
    ASSERT_TRUE(text::writeLines(home.path("lf.txt"), lines, false));
    EXPECT_EQ(home.readFile("lf.txt"), "Zeile \xc3\xa4\n\n\xe2\x82\xac\n");

    QStringList back;
    ASSERT_TRUE(text::readLines(home.path("crlf.txt"), &back));
    EXPECT_EQ(back, lines);
}

TEST_F(TextFileTest, ReadsWindowsFiles)
{
    // Not valid UTF-8, so the whole file is read as Windows-1252 and the line ends are stripped.
    home.writeFile("alt.txt", "Gr\xfc\xdf" "e\r\n\x80 5\r\n");
    QStringList back;
    ASSERT_TRUE(text::readLines(home.path("alt.txt"), &back));
    EXPECT_EQ(back, (QStringList{QStringLiteral("Grüße"), QStringLiteral("€ 5")}));
}

TEST_F(TextFileTest, FailuresReportFalse)
{
    // The stale entry shows that a failed read clears the output list.
    QStringList back{"stale"};
    EXPECT_FALSE(text::readLines(home.path("fehlt.txt"), &back));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(text::writeLines(home.path("kein/ordner/x.txt"), lines));
}

TEST(TextFileFullDisk, ValueListStaysAsItWas)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    const QString path = disk.path("gewichte.zpw");
    QStringList old;
    for (int n = 1; n <= 59; ++n)
        old << QString::number(n % 7);
    ASSERT_TRUE(text::writeLines(path, old));
    QStringList longer = old;
    // Adds a line two pages long, so the new content needs pages the filled disk lacks.
    longer << QString(2 * SmallDisk::PageSize, QLatin1Char('9'));
    disk.fill();

    QString error;
    EXPECT_FALSE(text::writeLines(path, longer, true, &error));
    QStringList back;
    ASSERT_TRUE(text::readLines(path, &back));
    EXPECT_EQ(back, old);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(disk.visibleFiles(), QStringList{"gewichte.zpw"});
}
