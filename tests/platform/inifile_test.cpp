#include "platform/inifile.h"
#include "testsupport.h"

#include <QSettings>

#include <algorithm>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zp;

TEST(IniValue, UnquotedValuesStandAsWrittenQuotedOnesLoseTheirQuotes)
{
    const struct {
        const char* written;
        const char* value;
    } cases[] = {
        // unquoted: as written, backslashes included
        {"eins@example.org; zwei@example.org", "eins@example.org; zwei@example.org"},
        {"a\"b", "a\"b"},
        {"  x = y  ", "  x = y  "},
        {"DOMAIN\\user", "DOMAIN\\user"},
        {"CORP\\nina", "CORP\\nina"},
        {"C:\\temp\\x41", "C:\\temp\\x41"},
        {"Ab\\tcd\\x41", "Ab\\tcd\\x41"},
        {"DOMAIN\\\\user", "DOMAIN\\\\user"},
        {"a\\\"b", "a\\\"b"},
        {"a\\b;c", "a\\b;c"},
        {"@home", "@home"},
        {"@@at", "@@at"},
        {"\"halb", "\"halb"},
        // quotes around a value go, as with the Windows profile functions
        {"\"ganz\"", "ganz"},
        {"\"a\"b\"", "a\"b"},
        {"\"a;b\"", "a;b"},
        {"\" lead\"", " lead"},
        // the program's own quoted form, which earlier versions wrote for backslash values too
        {"\"CORP\\\\nina\"", "CORP\\nina"},
        {"\"tab\\there\"", "tab\there"},
        {"\"semi;\\\"q\\\"\\\\\"", "semi;\"q\"\\"},
        {"\"@@@at\"", "@@at"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeIniValue(QString::fromUtf8(c.written)), QString::fromUtf8(c.value)) << c.written;
}

TEST(IniValue, EveryValueComesBackAndQSettingsReadsTheSame)
{
    const QString values[] = {
        QStringLiteral("plain"), QStringLiteral("a;b"), QStringLiteral("\"q\""), QStringLiteral("a\\\\b"),
        QStringLiteral("DOMAIN\\\\user"), QStringLiteral("@@x"), QStringLiteral("@x"), QStringLiteral("zwei\nZeilen\r"),
        QString::fromUtf8("nul\0" "1", 5), QStringLiteral("\x01" "a"), QStringLiteral("ä € 日本"), QStringLiteral("\"\""),
        QStringLiteral("CORP\\nina"), QStringLiteral("C:\\temp\\x41"), QStringLiteral("@@"), QStringLiteral("\""),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.ini"));
    IniFile ini;
    int i = 0;
    for (const QString& v : values) {
        const QString encoded = encodeIniValue(v);
        EXPECT_FALSE(encoded.contains(u'\n') || encoded.contains(u'\r')) << v.toStdString();
        // only line breaks, control characters and quotes around the whole value need the quoted form
        const bool quotedAround = v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"');
        const bool control = std::any_of(v.begin(), v.end(), [](QChar c) { return c.unicode() < 0x20; });
        EXPECT_EQ(encoded == v, !quotedAround && !control) << v.toStdString();
        EXPECT_EQ(decodeIniValue(encoded), v) << encoded.toStdString();
        ini.setValue(QStringLiteral("S"), QStringLiteral("k%1").arg(i++), v);
    }
    ASSERT_TRUE(ini.save(path));
    // the escaped form is the one QSettings reads, so older versions agree on those values
    QSettings old(path, QSettings::IniFormat);
    i = 0;
    for (const QString& v : values) {
        const QString key = QStringLiteral("S/k%1").arg(i++);
        if (encodeIniValue(v) != v)
            EXPECT_EQ(old.value(key).toString(), v) << v.toStdString();
    }
}

TEST(IniFileLines, SectionsAndKeysAsTheyStandOtherLinesKept)
{
    IniFile ini;
    ini.parse("; Kopf\r\n[smtp]\r\nHOST = alt\r\nhost=doppelt\r\nX=1\r\n\r\n[Mail]\r\nTo=a\r\n[SMTP]\r\nUser=u\r\n");
    // everything after the "=", blank included
    EXPECT_EQ(ini.value(QStringLiteral("SMTP"), QStringLiteral("Host")), QStringLiteral(" alt"));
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
