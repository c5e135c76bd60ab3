/*
 * Tests value coding with decodeIniValue and encodeIniValue, and whole files with IniFile. Lookups
 * ignore the case of sections and keys, sections of the same name are searched together, and the
 * first of several equal keys wins. serialize rewrites only the lines whose value changed and
 * appends new keys and sections. The encoding found by parse is kept on write. Text that cannot be
 * decoded makes load and save fail, so the file is not overwritten.
 */
#include "platform/inifile.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zp;

// What follows the "=" and the value the Windows profile functions give for it.
TEST(IniValue, BlanksAroundAndOnePairOfQuotesGoBackslashesStay)
{
    // Each case pairs the raw text after '=' with the expected value. Blanks and tabs at either
    // end go, inner ones stay. A pair of double or single quotes is removed only when the same
    // quote both starts and ends the text, so a lone '"' or the mismatched "x' stays as written.
    const struct {
        const char* written;
        const char* value;
    } cases[] = {
        {"eins@example.org; zwei@example.org", "eins@example.org; zwei@example.org"},
        {" nina", "nina"},
        {"  x = y \t ", "x = y"},
        {"\tgeheim\t", "geheim"},
        {"a\tb", "a\tb"},
        {"a\"b", "a\"b"},
        {"DOMAIN\\user", "DOMAIN\\user"},
        {"C:\\temp\\x41", "C:\\temp\\x41"},
        {"@@at", "@@at"},
        {"\"halb", "\"halb"},
        {"\"", "\""},
        {"\"x'", "\"x'"},
        {"", ""},
        // one pair of quotes around the value goes, and only that
        {"\"ganz\"", "ganz"},
        {"'einfach'", "einfach"},
        {" \"a b\" ", "a b"},
        {"\"\"", ""},
        {"\"a\"b\"", "a\"b"},
        {"\"\"doppelt\"\"", "\"doppelt\""},
        {"\" lead\"", " lead"},
        // no escapes inside quotes: a domain user and a Windows path stay as they are
        {"\"CORP\\nina\"", "CORP\\nina"},
        {"\"C:\\temp\\x41\"", "C:\\temp\\x41"},
        {"\"CORP\\\\nina\"", "CORP\\\\nina"},
        {"\"a\\\"b\"", "a\\\"b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeIniValue(QString::fromUtf8(c.written)), QString::fromUtf8(c.value)) << c.written;
}

TEST(IniValue, EveryOneLineValueComesBackAndIsNeverEscaped)
{
    const QString values[] = {
        QStringLiteral("plain"), QStringLiteral("a;b"), QStringLiteral("\"q\""), QStringLiteral("'q'"),
        QStringLiteral("a\\\\b"), QStringLiteral("CORP\\nina"), QStringLiteral("C:\\temp\\x41"), QStringLiteral("@@x"),
        QStringLiteral(" lead"), QStringLiteral("trail "), QStringLiteral("\ttab"), QStringLiteral("in\tside"),
        QStringLiteral("ä € 日本"), QStringLiteral("\"\""), QStringLiteral("\""), QStringLiteral(" \"x\" "),
        QStringLiteral("\"a'"), QString(),
    };
    // For every value, encoding and then decoding must give the value back, including an empty
    // QString and non-Latin text.
    for (const QString& v : values) {
        const QString encoded = encodeIniValue(v);
        // as it stands, or in one pair of quotes where reading would take something off
        const bool quoted = encoded != v;
        EXPECT_EQ(encoded, quoted ? QLatin1Char('"') + v + QLatin1Char('"') : v) << v.toStdString();
        // Restates the quoting rule independently of the encoder: a value gets quotes exactly when
        // it has a blank at either end or is already wrapped in a matching pair. So ' lead' and ""
        // are quoted, while a single '"' is not.
        const bool blankAtEnd = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
        const bool enclosed = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
        EXPECT_EQ(quoted, blankAtEnd || enclosed) << v.toStdString();
        EXPECT_EQ(decodeIniValue(encoded), v) << encoded.toStdString();
    }
    // a value is one line
    EXPECT_EQ(encodeIniValue(QStringLiteral("zwei\r\nZeilen\n")), QStringLiteral("zweiZeilen"));
}

// User is found in the second [SMTP] block and later removed through lowercase names. Setting Host
// rewrites the first HOST line, keeping its spelling and the text before '=' but not the blank
// after it, and drops the duplicate host line. New keys go after the last key of the first
// matching block, before its blank line. A new section is appended after one blank line.
TEST(IniFileLines, SectionsAndKeysAsTheyStandOtherLinesKept)
{
    IniFile ini;
    ini.parse("; Kopf\r\n[smtp]\r\nHOST = alt\r\nhost=doppelt\r\nX=1\r\n\r\n[Mail]\r\nTo=a\r\n[SMTP]\r\nUser=u\r\n");
    EXPECT_EQ(ini.value(QStringLiteral("SMTP"), QStringLiteral("Host")), QStringLiteral("alt"));
    EXPECT_EQ(ini.value(QStringLiteral("SMTP"), QStringLiteral("User")), QStringLiteral("u"));
    EXPECT_FALSE(ini.value(QStringLiteral("MAIL"), QStringLiteral("Host")).has_value());

    ini.setValue(QStringLiteral("SMTP"), QStringLiteral("Host"), QStringLiteral("neu"));
    ini.setValue(QStringLiteral("SMTP"), QStringLiteral("Pass"), QStringLiteral("p"));
    ini.setValue(QStringLiteral("MAIL"), QStringLiteral("CC"), QStringLiteral("c"));
    ini.setValue(QStringLiteral("Neu"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(ini.serialize(), QByteArray("; Kopf\r\n[smtp]\r\nHOST =neu\r\nX=1\r\nPass=p\r\n\r\n[Mail]\r\nTo=a\r\nCC=c\r\n"
                                          "[SMTP]\r\nUser=u\r\n\r\n[Neu]\r\nK=v\r\n"));
    ini.remove(QStringLiteral("smtp"), QStringLiteral("user"));
    EXPECT_FALSE(ini.value(QStringLiteral("SMTP"), QStringLiteral("User")).has_value());
}

// Files as Windows programs write them: read, and written back in their own encoding with
// every line the program does not change byte for byte as it stood.
TEST(IniFileEncodings, ReadAndWrittenBackInTheEncodingTheFileHad)
{
    const struct {
        const char* name;
        IniEncoding encoding;
        const char* eol;
    } cases[] = {
        {"UTF-16LE", IniEncoding::Utf16LE, "\r\n"},
        {"UTF-16BE", IniEncoding::Utf16BE, "\r\n"},
        {"UTF-8-BOM", IniEncoding::Utf8Bom, "\r\n"},
        {"windows-1252", IniEncoding::Windows1252, "\r\n"},
        {"UTF-8", IniEncoding::Utf8, "\n"},
    };
    const QString before = QStringLiteral("; Grüße, 5 €\n[SMTP]\nHost = alt\nUser=\"CORP\\nina\"\nNotiz=Grüße „ok“\n\n[MAIL]\nTo=a@b\n");
    const QString after = QStringLiteral("; Grüße, 5 €\n[SMTP]\nHost =Bär\nUser=\"CORP\\nina\"\nNotiz=Grüße „ok“\nPass=\" x\"\n\n"
                                         "[MAIL]\nTo=a@b\n");
    // For each encoding, windowsText turns the text with that file's line ends into bytes. The
    // file is parsed, changed and serialized, and the output must equal the expected text encoded
    // the same way. So the comment line, the quoted User line and the untouched Notiz line come
    // back byte for byte.
    for (const auto& c : cases) {
        const QString eol = QString::fromLatin1(c.eol);
        IniFile ini;
        ASSERT_TRUE(ini.parse(windowsText(QString(before).replace(u'\n', eol), c.name))) << c.name;
        EXPECT_EQ(ini.encoding(), c.encoding) << c.name;
        EXPECT_EQ(ini.value(QStringLiteral("smtp"), QStringLiteral("host")), QStringLiteral("alt")) << c.name;
        EXPECT_EQ(ini.value(QStringLiteral("SMTP"), QStringLiteral("User")), QStringLiteral("CORP\\nina")) << c.name;
        EXPECT_EQ(ini.value(QStringLiteral("SMTP"), QStringLiteral("Notiz")), QStringLiteral("Grüße „ok“")) << c.name;

        // an unchanged value keeps its line, quotes and all
        ini.setValue(QStringLiteral("SMTP"), QStringLiteral("User"), QStringLiteral("CORP\\nina"));
        ini.setValue(QStringLiteral("SMTP"), QStringLiteral("Host"), QStringLiteral("Bär"));
        // ' x' begins with a blank, so it is written quoted and reads back with its blank.
        ini.setValue(QStringLiteral("SMTP"), QStringLiteral("Pass"), QStringLiteral(" x"));
        // Setting To to the value it already has leaves its line unchanged.
        ini.setValue(QStringLiteral("MAIL"), QStringLiteral("To"), QStringLiteral("a@b"));
        const QByteArray bytes = ini.serialize();
        EXPECT_EQ(bytes, windowsText(QString(after).replace(u'\n', eol), c.name)) << c.name;
        IniFile back;
        ASSERT_TRUE(back.parse(bytes)) << c.name;
        EXPECT_EQ(back.value(QStringLiteral("SMTP"), QStringLiteral("Pass")), QStringLiteral(" x")) << c.name;
    }

    // a Windows-1252 file that gets a character the encoding lacks becomes UTF-8, nothing lost
    IniFile ini;
    // Windows-1252 cannot hold the new CJK value, so serialize switches the whole file to UTF-8.
    // Reading it back finds the new value and the older umlauts and typographic quotes intact.
    ASSERT_TRUE(ini.parse(windowsText(before, "windows-1252")));
    ini.setValue(QStringLiteral("MAIL"), QStringLiteral("CC"), QStringLiteral("山田 <y@example.jp>"));
    IniFile back;
    ASSERT_TRUE(back.parse(ini.serialize()));
    EXPECT_EQ(back.encoding(), IniEncoding::Utf8);
    EXPECT_EQ(back.value(QStringLiteral("MAIL"), QStringLiteral("CC")), QStringLiteral("山田 <y@example.jp>"));
    EXPECT_EQ(back.value(QStringLiteral("SMTP"), QStringLiteral("Notiz")), QStringLiteral("Grüße „ok“"));
}

// Two UTF-16 inputs have an odd byte count, and the third has a UTF-8 mark followed by a byte that
// is not valid UTF-8. parse and load fail and hold no values. A save after setValue still refuses,
// so the file keeps its exact bytes and the error texts say why.
TEST(IniFileEncodings, TextThatCannotBeDecodedIsNeverWrittenBack)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16 LE cut in a character", QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0H\0=\0x", 17)},
        {"UTF-16 BE cut in a character", QByteArray("\xFE\xFF\0[\0S\0]\0\n\0H\0=\0", 15)},
        {"UTF-8 mark, then no UTF-8", QByteArray("\xEF\xBB\xBF[S]\nH=M\xFCller\n")},
    };
    // One path serves all cases, and each case truncates the file before writing its bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    for (const auto& c : cases) {
        IniFile ini;
        EXPECT_FALSE(ini.parse(c.bytes)) << c.what;
        EXPECT_FALSE(ini.value(QStringLiteral("S"), QStringLiteral("H")).has_value()) << c.what;

        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        QString error;
        EXPECT_FALSE(ini.load(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(QStringLiteral("nicht gelesen"))) << error.toStdString();
        ini.setValue(QStringLiteral("S"), QStringLiteral("H"), QStringLiteral("neu"));
        EXPECT_FALSE(ini.save(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(QStringLiteral("nicht überschrieben"))) << error.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes) << c.what;
        f.close();
    }
}
