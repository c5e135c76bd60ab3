/*
 * Tests the clickscript helpers. They fill a template's placeholders from 12 tip rows and the
 * chosen games, build the argument list and paths for starting Tastwerk.exe within the length
 * limits, read templates and write filled scripts, and keep the settings in a registry key with
 * Text2 stored protected. Each test sets up its own data, and the file tests work in a TestHome
 * folder.
 */
#include "online/clickscript.h"
#include "platform/dates.h"
#include "platform/registry.h"
#include "platform/secretbox.h"
#include "testsupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zp;

namespace {

// Fills rows 0, 9 and 11, leaving the others empty. Placeholder [Zc_r] reads column c of row r,
// both counted from 1, so [Z6_10] is rows[9][5], "59", and [Z1_12] is rows[11][0], "7".
TipFieldTexts sampleRows()
{
    TipFieldTexts rows;
    rows[0] = {"1", "2", "3", "4", "5", "6"};
    rows[9] = {"10", "20", "30", "40", "50", "59"};
    rows[11] = {"7", "", "", "", "", ""};
    return rows;
}

} // namespace

TEST(ClickScriptFill, ReplacesEveryKnownPlaceholder)
{
    // Wednesday and Spiel 77 are on, so [MI] and [SPIEL77] become "JA" and the other game flags
    // become "NEIN".
    clickscript::Games games;
    games.wednesday = true;
    games.spiel77 = true;
    const QString tipFile = QStringLiteral("/prog/Tipps/20240306.zpt");
    struct Case {
        const char* templ;
        const char* expected;
    } const cases[] = {
        {"[Z1_1],[Z6_1]", "1,6"},
        {"[Z1_10]|[Z1_1]|[Z6_10]", "10|1|59"},            // [Z1_1] is no part of [Z1_10]
        {"[Z1_12][Z1_12]-[Z2_12]-[Z6_12]", "77--"},        // repeated; empty fields stay empty
        {"[Z1_2]x[Z6_11]", "x"},                           // absent rows
        {"[MI] [SA] [MISA]", "JA NEIN NEIN"},
        {"[GLUECK] [SPIEL77] [SUPER6]", "NEIN JA NEIN"},
        {"[MELDUNGFERTIG]", "Please ckeck the tip!"},
        {"Datei=[TIPPDATEI]", "Datei=/prog/Tipps/20240306.zpt"},
        {"[FOO] [z1_1] [Z1_13] [Z7_1] [Z1_1", "[FOO] [z1_1] [Z1_13] [Z7_1] [Z1_1"},  // unknown or broken: kept
        {"ohne Platzhalter\r\nzweite Zeile\r\n", "ohne Platzhalter\r\nzweite Zeile\r\n"},
    };
    // Each case uses a fresh copy of the sample rows and compares the whole filled text.
    for (const Case& c : cases)
        EXPECT_EQ(clickscript::fill(QString::fromUtf8(c.templ), sampleRows(), tipFile, games), QString::fromUtf8(c.expected))
            << c.templ;
}

TEST(ClickScriptFill, LaterPlaceholdersReachIntoInsertedValues)
{
    clickscript::Games games;
    games.saturday = true;
    // a folder named "[MI]" in the tip file's path is replaced by the later step, as the order says
    EXPECT_EQ(clickscript::fill("[TIPPDATEI]", sampleRows(), "/a/[MI]/[Z1_1].zpt", games),
              QStringLiteral("/a/NEIN/[Z1_1].zpt"));
    // The table lists the field placeholders by row, with six columns each: index 6 is [Z1_2] and
    // index 71 is [Z6_12]. The 72 field entries are followed by 8 others, ending in [SUPER6], for
    // 80 in total. Replacement follows this order, so [Z1_1] inserted by [TIPPDATEI] stays as it
    // is, while [MI] is replaced later.
    const auto table = clickscript::placeholderValues(sampleRows(), "x", games);
    ASSERT_EQ(table.size(), 80u);
    EXPECT_EQ(table[0].first, QStringLiteral("[Z1_1]"));
    EXPECT_EQ(table[1].first, QStringLiteral("[Z2_1]"));
    EXPECT_EQ(table[6].first, QStringLiteral("[Z1_2]"));
    EXPECT_EQ(table[71].first, QStringLiteral("[Z6_12]"));
    EXPECT_EQ(table[79].first, QStringLiteral("[SUPER6]"));
}

TEST(ClickScriptLaunch, ArgumentsPathsAndLimits)
{
    const QString odd = QStringLiteral("a \"b\" $(rm -rf /); `x` & | > 'y'");
    // The arguments are "START", the script path and the four values, each as its own list element
    // with no quoting. A value with shell characters therefore passes through unchanged.
    const QStringList args = clickscript::arguments("/p/Tipps/20240306.qks", "0", odd, "", "pa ss");
    EXPECT_EQ(args, QStringList({"START", "/p/Tipps/20240306.qks", "0", odd, "", "pa ss"}));
    // The file name is appended to the folder as given, so an empty folder gives "/Tastwerk.exe".
    EXPECT_EQ(clickscript::programFile(""), QStringLiteral("/Tastwerk.exe"));
    EXPECT_EQ(clickscript::programFile("/opt/klick/"), QStringLiteral("/opt/klick/Tastwerk.exe"));
    // Only the date part of the day number counts; the extra 0.5 is noon on that day. The filled
    // script goes to Tipps/<date>.qks in the program folder.
    EXPECT_EQ(clickscript::filledScriptPath("/p/", dates::fromQDate(QDate(2024, 3, 5)) + 0.5),
              QStringLiteral("/p/Tipps/20240305.qks"));

    EXPECT_TRUE(clickscript::lengthProblem("/p/Tastwerk.exe", args).isEmpty());
    // A text of exactly MaxTextLength characters is accepted, and one character more is refused
    // with a message naming the item, such as the helper's path or TEXT2.
    const QString limit(clickscript::MaxTextLength, QLatin1Char('x'));
    EXPECT_TRUE(clickscript::lengthProblem(limit, clickscript::arguments("s", limit, "", "", "")).isEmpty());
    EXPECT_TRUE(clickscript::lengthProblem(limit + "x", args).contains("Pfad des Klickhelfers"));
    EXPECT_TRUE(clickscript::lengthProblem("p", clickscript::arguments("s", "", "", "", limit + "x")).contains("TEXT2"));
}

TEST(ClickScriptTemplate, TextIsReadAndOtherFilesAreRefused)
{
    TestHome home;
    // The final byte is read as Windows-1252 and becomes 'ä'.
    home.writeFile("ok.qks", "TIPP [Z1_1]\r\n\xe4");   // Windows-1252 from an older installation
    // A file starting with the PNG signature and containing NUL bytes is refused as not being
    // text.
    home.writeFile("bild.qks", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    QString text, error;
    ASSERT_TRUE(clickscript::readTemplate(home.path("ok.qks"), &text, &error)) << error.toStdString();
    EXPECT_EQ(text, QStringLiteral("TIPP [Z1_1]\r\nä"));

    EXPECT_FALSE(clickscript::readTemplate(home.path("bild.qks"), &text, &error));
    EXPECT_TRUE(error.contains("keine Textdatei")) << error.toStdString();
    EXPECT_FALSE(clickscript::readTemplate(home.path("fehlt.qks"), &text, &error));
    EXPECT_TRUE(error.contains("fehlt.qks"));
    // A folder is refused as a template as well.
    EXPECT_FALSE(clickscript::readTemplate(home.programFolder(), &text, &error));

    // a folder in the way of the filled script: refused, nothing half-written beside it
    QDir().mkpath(home.path("Tipps/20240305.qks"));
    // Writing onto a folder fails, and no other file is left in Tipps.
    EXPECT_FALSE(clickscript::writeFilledScript(home.path("Tipps/20240305.qks"), "x", &error));
    EXPECT_EQ(QDir(home.path("Tipps")).entryList(QDir::Files).size(), 0);
    ASSERT_TRUE(clickscript::writeFilledScript(home.path("Tipps/neu.qks"), "ä", &error));
    // The filled script is written as UTF-8, so 'ä' becomes the two bytes C3 A4.
    EXPECT_EQ(home.readFile("Tipps/neu.qks"), QByteArray("\xc3\xa4"));
}

TEST(ClickScriptSettings, Text2IsProtectedAtRestAndReadBack)
{
    TestHome home;
    const QString keyPath = QString::fromLatin1(clickscript::SettingsKeyPath);
    // The key maps to a Settings.reg file in a folder under the configuration home.
    EXPECT_TRUE(RegistryKey::fileForKey(keyPath).endsWith("/Quenzel/Klickwerk/Settings.reg"));
    {
        // the program's own value and one stored in clear by an older version
        RegistryKey key(keyPath);
        key.writeString("Path", "/opt/klick");
        key.writeString("Pilot59Text2", "alt-klar");
        // A value of the wrong type reads back as an empty string, not as "5".
        key.writeInteger("Pilot59Zahl1", 5);   // wrong type: reads as empty
        ASSERT_TRUE(key.save());
    }
    RegistryKey key(keyPath);
    ASSERT_TRUE(key.open());
    clickscript::Settings s = clickscript::readSettings(key);
    EXPECT_EQ(s.path, QStringLiteral("/opt/klick"));
    // A Text2 stored in clear is still read as it is.
    EXPECT_EQ(s.text2, QStringLiteral("alt-klar"));
    EXPECT_EQ(s.zahl1, QString());

    s.script = "/p/Script/A.qks";
    s.zahl1 = "1";
    s.text1 = "hans";
    s.zahl2 = "0";
    s.text2 = "Ge\"heim 1";
    QString error;
    // Writing stores Text2 protected, so neither the new secret nor the old clear value stays
    // readable in the file. Text1 and Path remain in clear.
    ASSERT_TRUE(clickscript::writeSettings(key, s, &error)) << error.toStdString();
    QFile f(key.fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_FALSE(stored.contains("heim"));
    EXPECT_FALSE(stored.contains("alt-klar"));
    EXPECT_TRUE(stored.contains("\"Pilot59Text1\"=\"hans\""));
    EXPECT_TRUE(stored.contains("\"Path\"=\"/opt/klick\""));

    RegistryKey again(keyPath);
    ASSERT_TRUE(again.open());
    // Reading through readSettings returns the clear Text2 again, and the other fields come back
    // as they were written.
    EXPECT_TRUE(isProtectedSecret(again.readString("Pilot59Text2")));
    const clickscript::Settings back = clickscript::readSettings(again);
    EXPECT_EQ(back.text2, s.text2);
    EXPECT_EQ(back.script, s.script);
    EXPECT_EQ(back.zahl2, QStringLiteral("0"));
    // bound to its use: the same value under another name does not unprotect
    EXPECT_FALSE(unprotectSecret(again.readString("Pilot59Text2"), "SMTP/Pass").ok);
}
