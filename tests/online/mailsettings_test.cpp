/*
 * Checks MailSettingsFile, which keeps six mail settings in an INI file: Host, User and Pass under
 * SMTP, and From, To and CC under MAIL. load returns the values, warnings and, where needed, the
 * stored password text it could not unprotect. save writes values back, stores the password in
 * protected form, and keeps lines it does not own. Each test works in a fresh TestHome. The
 * mailtestsupport helpers read and write raw bytes and compare files line by line, IniFile
 * inspects the stored text directly, and SmallDisk supplies a filesystem that can be filled.
 */
#include "online/mailsettings.h"
#include "online/mailtestsupport.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/secretbox.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Each test gets its own TestHome; ini is a path inside it that no test creates beforehand.
class MailSettingsTest : public ::testing::Test {
protected:
    TestHome home;
    QString ini = home.path(QStringLiteral("ziffernpilot.ini"));

    // The password holds '=', ';', '#', double quotes and ö, each of which an INI reader could
    // take for a separator, a comment, quoting or a wrong encoding.
    static MailSettings sample()
    {
        MailSettings s;
        s.host = QStringLiteral("smtp.example.org:587");
        s.user = QStringLiteral("hans.müller");
        s.pass = QStringLiteral("Gehe im=;# \"ö\"");
        s.from = QStringLiteral("hans@example.org");
        s.to = QStringLiteral("a@example.org, b@example.org");
        s.cc = QStringLiteral("Müller, Eva <eva@example.org>");
        return s;
    }
};

// Compares field by field so that a failure names the field that differs.
void expectSame(const MailSettings& a, const MailSettings& b)
{
    EXPECT_EQ(a.host, b.host);
    EXPECT_EQ(a.user, b.user);
    EXPECT_EQ(a.pass, b.pass);
    EXPECT_EQ(a.from, b.from);
    EXPECT_EQ(a.to, b.to);
    EXPECT_EQ(a.cc, b.cc);
}

} // namespace

TEST_F(MailSettingsTest, DefaultPathIsTheExecutablesNameBesideIt)
{
    // The override makes defaultPath use the test home; clearing it at the end lets later tests
    // see the normal folder again.
    setProgramFolderOverride(home.programFolder());
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(MailSettingsFile::defaultPath(), home.programFolder() + exe + QStringLiteral(".ini"));
    setProgramFolderOverride(QString());
}

TEST_F(MailSettingsTest, MissingFileGivesEmptyFieldsAndSaveWritesTheSixKeys)
{
    MailSettingsFile file(ini);
    const MailSettingsLoad empty = file.load();
    // A file that does not exist is no error: all fields come back empty and there are no
    // warnings.
    expectSame(empty.values, MailSettings{});
    EXPECT_TRUE(empty.warnings.isEmpty());

    QString error;
    ASSERT_TRUE(file.save(sample(), &error)) << error.toStdString();
    const QByteArray bytes = readAll(ini);
    // A new file gets a fixed layout: [SMTP] with Host, User and Pass, a blank line, then [MAIL]
    // with From, To and CC, all with LF line ends.
    EXPECT_TRUE(bytes.startsWith("[SMTP]\nHost=smtp.example.org:587\nUser=hans.müller\nPass=")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\n\n[MAIL]\nFrom=hans@example.org\nTo=a@example.org, b@example.org\n"
                               "CC=Müller, Eva <eva@example.org>\n")) << bytes.constData();

    // the password is never in the file in clear text
    EXPECT_FALSE(bytes.contains("Gehe")) << bytes.constData();
    IniFile raw;
    ASSERT_TRUE(raw.load(ini));
    // isProtectedSecret on the raw stored text shows the value went through the secret box, not
    // just some change of form.
    EXPECT_TRUE(isProtectedSecret(raw.value(QStringLiteral("SMTP"), QStringLiteral("Pass")).value_or(QString())));

    const MailSettingsLoad back = file.load();
    expectSame(back.values, sample());
    EXPECT_TRUE(back.warnings.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ini + QStringLiteral(".tmp")));
}

TEST_F(MailSettingsTest, ClearPasswordIsUsedAndStoredProtectedAtTheNextSave)
{
    // Pass stands in clear text here. load uses it as it stands, without a warning. The next save
    // replaces it with the protected form, which loads back to the same text.
    writeAll(ini, "[SMTP]\r\nHost=smtp.example.org\r\nUser=hans\r\nPass=alt-klar\r\n[MAIL]\r\nFrom=h@example.org\r\n");
    MailSettingsFile file(ini);
    MailSettingsLoad load = file.load();
    EXPECT_EQ(load.values.pass, QStringLiteral("alt-klar"));
    EXPECT_EQ(load.values.host, QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(load.warnings.isEmpty());

    ASSERT_TRUE(file.save(load.values));
    EXPECT_FALSE(readAll(ini).contains("alt-klar"));
    EXPECT_EQ(file.load().values.pass, QStringLiteral("alt-klar"));
}

TEST_F(MailSettingsTest, OddAndDamagedFilesGiveWhatCanBeReadAndNeverCrash)
{
    // Each case gives the expected Host and To and whether load warns. Section and key names match
    // regardless of case. A byte that is not valid UTF-8 is read as Windows-1252. An unclosed
    // section header warns, yet the sections after it are still read. Garbage and empty files give
    // empty values without a warning. Every loaded file is then saved with a new From and read
    // once more.
    const struct {
        const char* what;
        QByteArray bytes;
        QString host;
        QString to;
        bool warns;
    } cases[] = {
        {"written by the Windows INI class", "[smtp]\r\nhost=mail.example.org\r\n[Mail]\r\nTO=a@example.org,b@example.org\r\n",
         QStringLiteral("mail.example.org"), QStringLiteral("a@example.org,b@example.org"), false},
        {"Windows-1252 umlauts", "[SMTP]\r\nHost=m\xfc" "ller.example.org\r\n[MAIL]\r\nTo=x@example.org\r\n",
         QStringLiteral("müller.example.org"), QStringLiteral("x@example.org"), false},
        {"section without closing bracket", "[SMTP\nHost=h.example.org\n[MAIL]\nTo=t@example.org\n", QStringLiteral("h.example.org"),
         QStringLiteral("t@example.org"), true},
        {"binary garbage", QByteArray("\x00\x01\xff[\x02]=\n=\x03\n\xfe", 12), QString(), QString(), false},
        {"empty file", "", QString(), QString(), false},
    };
    for (const auto& c : cases) {
        writeAll(ini, c.bytes);
        MailSettingsFile file(ini);
        const MailSettingsLoad load = file.load();
        EXPECT_EQ(load.values.host, c.host) << c.what;
        EXPECT_EQ(load.values.to, c.to) << c.what;
        EXPECT_EQ(!load.warnings.isEmpty(), c.warns) << c.what;
        // saving over it leaves a clean file with the values typed
        MailSettings typed = load.values;
        typed.from = QStringLiteral("neu@example.org");
        QString error;
        ASSERT_TRUE(file.save(typed, &error)) << c.what << error.toStdString();
        const MailSettingsLoad again = file.load();
        EXPECT_EQ(again.values.from, QStringLiteral("neu@example.org")) << c.what;
        EXPECT_EQ(again.values.host, c.host) << c.what;
    }
}

// Notepad's "Unicode" cut short by a byte: nothing can be trusted, so nothing is written.
TEST_F(MailSettingsTest, AFileWhoseTextCannotBeDecodedIsNeverOverwritten)
{
    // UTF-16LE text plus one stray byte has an odd length and cannot be decoded. load gives empty
    // values and a single warning, and save refuses, leaving the bytes as they were.
    const QByteArray bytes = windowsText(QStringLiteral("[SMTP]\r\nHost=smtp.example.org\r\nNotiz=Grüße\r\n"), "UTF-16LE") + 'x';
    writeAll(ini, bytes);
    MailSettingsFile file(ini);
    const MailSettingsLoad load = file.load();
    expectSame(load.values, MailSettings{});
    ASSERT_EQ(load.warnings.size(), 1);
    EXPECT_TRUE(load.warnings.first().contains(QStringLiteral("nicht überschrieben"))) << load.warnings.first().toStdString();

    QString error;
    EXPECT_FALSE(file.save(sample(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nicht überschrieben"))) << error.toStdString();
    EXPECT_EQ(readAll(ini), bytes);
}

TEST_F(MailSettingsTest, UnwritablePlacesAreReportedAndThePasswordNeverGoesOutClear)
{
    // a plain file where the folder should be
    writeAll(home.path(QStringLiteral("blocker")), "x");
    QString error;
    // "blocker" is a file, so the folder the settings file should go in cannot be made.
    EXPECT_FALSE(MailSettingsFile(home.path(QStringLiteral("blocker/ziffernpilot.ini"))).save(sample(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("konnten nicht"))) << error.toStdString();

    // no key file possible: the other values are written, the password is not
    writeAll(ini, "[SMTP]\nPass=alt-klar\n");
    // Pointing XDG_CONFIG_HOME below a file leaves no place for the key file. save then fails with
    // a message naming the password, still writes the other values, and drops both the new
    // password and the old clear one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path(QStringLiteral("blocker"))));
    MailSettingsFile file(ini);
    EXPECT_FALSE(file.save(sample(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Passwort"))) << error.toStdString();
    const QByteArray bytes = readAll(ini);
    EXPECT_FALSE(bytes.contains("Gehe")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("alt-klar")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("smtp.example.org")) << bytes.constData();
}

TEST_F(MailSettingsTest, PasswordThatCannotBeUnprotectedIsKeptUntilANewOneIsTyped)
{
    MailSettingsFile file(ini);
    ASSERT_TRUE(file.save(sample()));
    // Reads the raw Pass text past MailSettingsFile, so the protected form can be compared as
    // stored.
    const auto storedPass = [&] {
        IniFile raw;
        raw.load(ini);
        return raw.value(QStringLiteral("SMTP"), QStringLiteral("Pass")).value_or(QString());
    };
    const QString storedBefore = storedPass();
    // Without the key file the stored password cannot be unprotected. load then gives an empty
    // pass, one warning naming the password, and the stored text in undecryptablePass.
    ASSERT_TRUE(QFile::remove(secretKeyFile()));

    const MailSettingsLoad load = file.load();
    EXPECT_TRUE(load.values.pass.isEmpty());
    EXPECT_EQ(load.undecryptablePass, storedBefore);
    ASSERT_EQ(load.warnings.size(), 1);
    EXPECT_TRUE(load.warnings.first().contains(QStringLiteral("Passwort")));

    // Handing undecryptablePass back while pass is still empty keeps the old protected text
    // unchanged; a newly typed password replaces it.
    ASSERT_TRUE(file.save(load.values, nullptr, load.undecryptablePass));
    EXPECT_EQ(storedPass(), storedBefore);

    MailSettings retyped = load.values;
    retyped.pass = QStringLiteral("neu");
    ASSERT_TRUE(file.save(retyped, nullptr, load.undecryptablePass));
    EXPECT_EQ(file.load().values.pass, QStringLiteral("neu"));
}

namespace {

// Values as users type them; every one must survive the file unchanged.
const QString kTypedValues[] = {
    QStringLiteral("eins@example.org; zwei@example.org"),
    QStringLiteral("a;b"),
    QStringLiteral("pa\"ss"),
    QStringLiteral("\"ganz in Anführung\""),
    QStringLiteral("'einfach'"),
    QStringLiteral(" \"x\" "),
    QStringLiteral("x=y=z"),
    QStringLiteral("#kein Kommentar"),
    QStringLiteral(";auch keiner"),
    QStringLiteral("  Blanks  rundum  "),
    QStringLiteral("Jürgen Weiß <jw@例え.jp> €"),
    QStringLiteral("DOMAIN\\hans"),
    QStringLiteral("CORP\\nina"),
    QStringLiteral("C:\\temp\\x41"),
    QStringLiteral("a\\\\b\\\"c"),
    QStringLiteral("@@at"),
    QStringLiteral("@home"),
    QStringLiteral("[MAIL]"),
    QStringLiteral("tab\there"),
    QString(),
};

// Puts the same value in all six fields, so each field's path through the file is tried with it.
MailSettings allFields(const QString& v)
{
    return {v, v, v, v, v, v};
}

} // namespace

// For each value the test saves to a fresh file and checks how CC stands in the raw bytes. It
// checks that Pass is protected unless empty and that loading gives no warning. It then saves
// again and checks that the Host and User lines did not change.
TEST_F(MailSettingsTest, EveryValueComesBackAsTypedAfterOpenAndClose)
{
    for (const QString& v : kTypedValues) {
        QFile::remove(ini);
        MailSettingsFile file(ini);
        ASSERT_TRUE(file.save(allFields(v))) << v.toStdString();
        const QByteArray first = readAll(ini);
        // a value stands in the file as typed, backslashes included, as other programs expect
        // it; one with blanks at an end or quotes around it gets one more pair of quotes
        const bool blankAtEnd = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
        // For example, " \"x\" " has blanks at its ends and "'einfach'" starts and ends with the
        // same quote, so both get wrapped in double quotes. "a;b" and "pa\"ss" stand bare.
        const bool enclosed = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
        const QByteArray stands = blankAtEnd || enclosed ? '"' + v.toUtf8() + '"' : v.toUtf8();
        EXPECT_TRUE(first.contains("\nCC=" + stands + "\n")) << first.constData();
        IniFile written;
        written.parse(first);
        // An empty password is stored empty, not protected.
        EXPECT_EQ(isProtectedSecret(written.value(QStringLiteral("SMTP"), QStringLiteral("Pass")).value_or(QString())),
                  !v.isEmpty()) << first.constData();

        const MailSettingsLoad opened = file.load();
        EXPECT_TRUE(opened.warnings.isEmpty()) << v.toStdString();
        expectSame(opened.values, allFields(v));
        // closing again changes nothing but the freshly protected password
        ASSERT_TRUE(file.save(opened.values));
        const MailSettingsLoad again = file.load();
        expectSame(again.values, allFields(v));
        IniFile a, b;
        a.parse(first);
        b.parse(readAll(ini));
        for (const char* key : {"Host", "User"})
            EXPECT_EQ(a.value(QStringLiteral("SMTP"), QString::fromLatin1(key)),
                      b.value(QStringLiteral("SMTP"), QString::fromLatin1(key)));
    }
}

// Quotes around a value go and nothing else: no escapes, also in the quoted form earlier
// versions wrote; saved again, every line stands as it did.
TEST_F(MailSettingsTest, QuotedValuesLoseTheirQuotesAndNothingElse)
{
    // Only the outer pair of quotes goes: quoted "CORP\\\\nina" keeps both backslashes, and
    // "\"@@@at\"" keeps all three @.
    const QByteArray written = "[SMTP]\nHost=DOMAIN\\hans\nUser=\"CORP\\\\nina\"\nPass=\"C:\\\\temp\\\\x41\"\n[MAIL]\n"
                               "From=\"@@@at\"\nTo=\"tab\\there\"\nCC=\"\\\"ganz in Anführung\\\"\"\n";
    writeAll(ini, written);
    MailSettingsFile file(ini);
    const MailSettingsLoad load = file.load();
    EXPECT_TRUE(load.warnings.isEmpty());
    expectSame(load.values, {QStringLiteral("DOMAIN\\hans"), QStringLiteral("CORP\\\\nina"), QStringLiteral("C:\\\\temp\\\\x41"),
                             QStringLiteral("@@@at"), QStringLiteral("tab\\there"),
                             QStringLiteral("\\\"ganz in Anführung\\\"")});
    ASSERT_TRUE(file.save(load.values));
    // After saving only the Pass lines may differ, since the password now stands protected.
    expectLinesKeptButThePassword(written, readAll(ini));
    expectSame(file.load().values, load.values);
}

// A value as a user or another program wrote it by hand is used and written back as it
// stood; a backslash is no escape outside the program's own quotes.
TEST_F(MailSettingsTest, BackslashValuesAreReadAndWrittenBackAsWritten)
{
    // Sequences such as \n, \t and \x41 outside quotes load as plain backslash text, never as
    // control characters.
    const QByteArray written = "[SMTP]\r\nHost=smtp.example.org\r\nUser=CORP\\nina\r\nPass=Ab\\tcd\\x41\r\n\r\n[MAIL]\r\n"
                               "From=C:\\temp\\x41\r\nTo=an@example.org\r\nCC=\r\n";
    writeAll(ini, written);
    MailSettingsFile file(ini);
    const MailSettingsLoad load = file.load();
    EXPECT_EQ(load.values.user, QStringLiteral("CORP\\nina"));
    EXPECT_EQ(load.values.pass, QStringLiteral("Ab\\tcd\\x41"));
    EXPECT_EQ(load.values.from, QStringLiteral("C:\\temp\\x41"));
    ASSERT_TRUE(file.save(load.values));
    // every line as it stood, but the password now protected
    expectLinesKeptButThePassword(written, readAll(ini));
    EXPECT_EQ(file.load().values.pass, QStringLiteral("Ab\\tcd\\x41"));
}

TEST_F(MailSettingsTest, ValuesOfOtherProgramsAreTakenAsWrittenAndUnknownLinesStay)
{
    // A hand-made file with a comment line, section [Smtp] and key host in other cases, an unknown
    // Port key and a line without '='. It ends with an [Extra] section holding its own Host, which
    // must not be read as the SMTP host.
    writeAll(ini, "; von Hand angelegt\r\n[Smtp]\r\nhost=mail.example.org\r\nPass=a;b\r\nPort=587\r\n\r\n"
                  "[MAIL]\r\nTo=x@example.org\r\nCC=eins@example.org; zwei@example.org\r\nFrom=pa\"ss\r\n"
                  "Signatur\r\n\r\n[Extra]\r\nHost=nicht dieser\r\n");
    MailSettingsFile file(ini);
    const MailSettingsLoad load = file.load();
    EXPECT_TRUE(load.warnings.isEmpty());
    EXPECT_EQ(load.values.host, QStringLiteral("mail.example.org"));
    EXPECT_EQ(load.values.pass, QStringLiteral("a;b"));
    EXPECT_EQ(load.values.to, QStringLiteral("x@example.org"));
    EXPECT_EQ(load.values.cc, QStringLiteral("eins@example.org; zwei@example.org"));
    EXPECT_EQ(load.values.from, QStringLiteral("pa\"ss"));

    ASSERT_TRUE(file.save(load.values));
    const QByteArray bytes = readAll(ini);
    // The CRLF line ends, case and order of existing lines stay, and Pass is rewritten with the
    // "ZPSECRET1:" prefix. The missing User key is added after the last key of its section, before
    // the blank line.
    for (const char* kept : {"; von Hand angelegt\r\n[Smtp]\r\nhost=mail.example.org\r\nPass=ZPSECRET1:",
                             "\r\nPort=587\r\nUser=\r\n\r\n[MAIL]\r\nTo=x@example.org\r\n",
                             "CC=eins@example.org; zwei@example.org\r\nFrom=pa\"ss\r\nSignatur\r\n\r\n[Extra]\r\n"
                             "Host=nicht dieser\r\n"})
        EXPECT_TRUE(bytes.contains(kept)) << kept << "\n--\n" << bytes.constData();
    EXPECT_FALSE(bytes.contains("a;b"));
    expectSame(file.load().values, load.values);
}

TEST_F(MailSettingsTest, AFullDiskIsReportedAndTheOldFileStaysWhole)
{
    SmallDisk disk(64);
    REQUIRE_SMALL_DISK(disk);
    const QString onDisk = disk.path(QStringLiteral("ziffernpilot.ini"));
    MailSettingsFile file(onDisk);
    // The first save succeeds while there is room; fill then takes the rest of the space.
    ASSERT_TRUE(file.save(sample()));
    const QByteArray before = readAll(onDisk);
    disk.fill();

    MailSettings changed = sample();
    // An 8000-character To cannot fit on the full disk, so the write must fail partway.
    changed.to = QString(8000, QLatin1Char('x'));
    QString error;
    EXPECT_FALSE(file.save(changed, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("konnten nicht"))) << error.toStdString();
    disk.release();
    // After release the file has its earlier bytes, so a failed save never touches the old file.
    EXPECT_EQ(readAll(onDisk), before);
    expectSame(file.load().values, sample());
}
