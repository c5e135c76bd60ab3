/*
 * Tests RegistryKey, which keeps the values of one key as a file in Windows Registry Editor export
 * format below the config home. Values are written in memory, save writes the file, open replaces
 * the in-memory values with the file's, and typed readers check each value's type. A missing file
 * reads as empty. Damaged lines are skipped, and the damaged file is copied beside the original
 * with a warning. FullDiskRegistryTest moves the config home onto a tiny file system to try writes
 * that run out of space.
 */
#include "platform/registry.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <bit>
#include <functional>
#include <random>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Key path without hive; fileForKey drops the SOFTWARE part and turns the rest into folders and a
// .reg file name.
const QString kKey = QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59");

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders first; a failed ASSERT here only returns from this helper, not
// from the calling test.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each test gets its own TestHome member, and the expected paths below are built from its
// configHome().
class RegistryTest : public ::testing::Test {
protected:
    TestHome home;
};

} // namespace

TEST_F(RegistryTest, KeyPathMapsToFileBelowConfigHome)
{
    EXPECT_EQ(RegistryKey::fileForKey(kKey), home.configHome() + "/Quenzel/Pilot59.reg");
    EXPECT_EQ(RegistryKey::fileForKey("\\SOFTWARE\\Quenzel\\Klickwerk\\Settings"),
              home.configHome() + "/Quenzel/Klickwerk/Settings.reg");
    EXPECT_EQ(RegistryKey(kKey).fileName(), home.configHome() + "/Quenzel/Pilot59.reg");
}

// Round-trips every value type through a file: all 256 byte values, INT32_MIN, an empty string and
// empty binary, a fractional date, a path with quotes, umlauts, the euro sign and a newline, and
// the default value. valueNames must come back in write order.
TEST_F(RegistryTest, EveryTypeSurvivesSaveAndOpen)
{
    const QByteArray allBytes = [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(char(i));
        return b;
    }();
    const QString awkward = QStringLiteral("C:\\Lotto\\\"Tipp\" ÄÖÜß €\nzweite Zeile");

    RegistryKey out("\\SOFTWARE\\Quenzel\\Klickwerk\\Settings");  // nested folder must be created
    out.writeInteger("Zahl", 42);
    out.writeInteger("Negativ", -1);
    out.writeInteger("Kleinste", INT32_MIN);
    out.writeBool("An", true);
    out.writeBool("Aus", false);
    out.writeString("Pfad", awkward);
    out.writeString("Leer", "");
    out.writeBinary("Bytes", allBytes);
    out.writeBinary("NichtsBinär", QByteArray());
    out.writeDate("Datum", 42284.5);
    // The empty name is the key's default value, which an export writes as @.
    out.writeString("", "Standardwert");
    ASSERT_TRUE(out.save());

    RegistryKey in("\\SOFTWARE\\Quenzel\\Klickwerk\\Settings");
    ASSERT_TRUE(in.open());
    EXPECT_TRUE(in.warning().isEmpty()) << in.warning().toStdString();
    EXPECT_EQ(in.valueNames(), out.valueNames());
    EXPECT_EQ(in.readInteger("Zahl"), 42);
    EXPECT_EQ(in.readInteger("Negativ"), -1);
    EXPECT_EQ(in.readInteger("Kleinste"), INT32_MIN);
    EXPECT_TRUE(in.readBool("An"));
    EXPECT_FALSE(in.readBool("Aus"));
    EXPECT_EQ(in.readString("Pfad"), awkward);
    EXPECT_EQ(in.readString("Leer"), QString());
    EXPECT_EQ(in.readBinary("Bytes"), allBytes);
    EXPECT_EQ(in.readBinary("NichtsBinär"), QByteArray());
    EXPECT_EQ(in.readDate("Datum"), 42284.5);
    EXPECT_EQ(in.readString(""), "Standardwert");
}

// Strings escape backslash and quote, and integers are eight lowercase hex digits. Binary is
// comma-separated lowercase hex, with nothing after hex: for no bytes. A date is stored as eight
// bytes of binary rather than as a type of its own. Lines end in LF.
TEST_F(RegistryTest, SavedFileHasRegeditLayout)
{
    RegistryKey key(kKey);
    key.writeInteger("Zahl", 42);
    key.writeString("Pfad", "C:\\a \"b\"");
    key.writeBinary("Bytes", QByteArray("\x01\x02\xff", 3));
    key.writeBinary("Leer", QByteArray());
    key.writeDate("Datum", 42284);
    ASSERT_TRUE(key.save());
    EXPECT_EQ(readAll(key.fileName()),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Quenzel\\Pilot59]\n"
              "\"Zahl\"=dword:0000002a\n"
              "\"Pfad\"=\"C:\\\\a \\\"b\\\"\"\n"
              "\"Bytes\"=hex:01,02,ff\n"
              "\"Leer\"=hex:\n"
              "\"Datum\"=hex:00,00,00,00,80,a5,e4,40\n");
}

// Each reader throws RegistryError naming the value in single quotes when the value is missing or
// of a type it does not take. Integers and bools refuse strings and 4-byte binary, strings refuse
// dwords, and dates refuse dwords and binary of 4 or 9 bytes.
TEST_F(RegistryTest, ReadersRejectMissingValuesAndOtherTypes)
{
    RegistryKey key(kKey);
    key.writeInteger("Sprache", 1);
    key.writeString("Name", "x");
    key.writeBinary("Kurz", QByteArray(4, '\0'));
    key.writeBinary("Lang", QByteArray(9, '\0'));

    struct Case {
        const char* reader;
        const char* value;
        // Each case wraps one reader call, and the result is discarded because only the throw is
        // checked.
        std::function<void(const RegistryKey&)> read;
    };
    const Case cases[] = {
        {"readString", "Sprache", [](const RegistryKey& k) { k.readString("Sprache"); }},
        {"readBinary", "Sprache", [](const RegistryKey& k) { k.readBinary("Sprache"); }},
        {"readDate", "Sprache", [](const RegistryKey& k) { k.readDate("Sprache"); }},
        {"readInteger", "Name", [](const RegistryKey& k) { k.readInteger("Name"); }},
        {"readBool", "Name", [](const RegistryKey& k) { k.readBool("Name"); }},
        {"readInteger", "Kurz", [](const RegistryKey& k) { k.readInteger("Kurz"); }},
        {"readDate", "Kurz", [](const RegistryKey& k) { k.readDate("Kurz"); }},
        {"readDate", "Lang", [](const RegistryKey& k) { k.readDate("Lang"); }},
        {"readInteger", "Fehlt", [](const RegistryKey& k) { k.readInteger("Fehlt"); }},
        {"readString", "Fehlt", [](const RegistryKey& k) { k.readString("Fehlt"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reader) + " " + c.value);
        try {
            c.read(key);
            ADD_FAILURE() << "no RegistryError";
        } catch (const RegistryError& e) {
            const QString msg = QString::fromUtf8(e.what());
            EXPECT_TRUE(msg.contains(QString("'%1'").arg(c.value))) << e.what();
        }
    }
    // Exact message text for a type mismatch.
    try {
        key.readString("Sprache");
    } catch (const RegistryError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Ungültiger Datentyp für 'Sprache'"));
    }
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepFirstSpelling)
{
    // Lookups, writes and deletes all match names without regard to case.
    RegistryKey key(kKey);
    key.writeInteger("Sprache", 1);
    EXPECT_TRUE(key.valueExists("SPRACHE"));
    EXPECT_EQ(key.readInteger("sprache"), 1);

    key.writeString("SPRACHE", "Deutsch");  // replaces type and content, not the name
    EXPECT_EQ(key.valueNames(), QStringList{"Sprache"});
    EXPECT_EQ(key.readString("Sprache"), "Deutsch");
    EXPECT_THROW(key.readInteger("Sprache"), RegistryError);

    key.deleteValue("sPrAcHe");
    EXPECT_FALSE(key.valueExists("Sprache"));
}

// Parses a UTF-16LE export with BOM and CRLF line ends. It has a hive path in other letter case,
// escaped quotes, dword FFFFFFFE read as −2, hex lists continued with a trailing backslash and
// mixed-case digits, hex(2) and hex(7) values, @ for the default, and a subkey section whose value
// is not taken.
TEST_F(RegistryTest, AcceptsRegeditUtf16Export)
{
    const QString text = QStringLiteral(
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quenzel\\Pilot59]\r\n"
        "\"Spieler\"=\"Jörg \\\"J\\\" Mü\"\r\n"
        "\"Anzahl\"=dword:FFFFFFFE\r\n"
        "\"Feld\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\r\n"
        "  15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,\\\r\n"
        "  2d,2E,2F\r\n"
        "\"Erweitert\"=hex(2):25,00,41,00,00,00\r\n"
        "\"Mehrfach\"=hex(7):41,00,00,00,\\\r\n"
        "  00,00\r\n"
        "@=\"Standard\"\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quenzel\\Pilot59\\Unterschlüssel]\r\n"
        "\"Fremd\"=dword:00000001\r\n"
        "\r\n");
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray data = toUtf16(text);
    ASSERT_TRUE(data.startsWith("\xFF\xFE"));

    // Feld lists the bytes 0x00 to 0x2F, 48 in all.
    QByteArray expectedField;
    for (int i = 0; i < 0x30; ++i)
        expectedField.append(char(i));

    RegistryKey key(kKey);
    QStringList bad;
    EXPECT_TRUE(key.parse(data, &bad)) << bad.join(" | ").toStdString();
    EXPECT_EQ(key.valueNames(), (QStringList{"Spieler", "Anzahl", "Feld", "Erweitert", "Mehrfach", ""}));
    EXPECT_EQ(key.readString("Spieler"), QStringLiteral("Jörg \"J\" Mü"));
    EXPECT_EQ(key.readInteger("Anzahl"), -2);
    EXPECT_EQ(key.readBinary("Feld"), expectedField);
    EXPECT_EQ(key.readString(""), "Standard");
    // an expandable string reads as text; any other type is a type error, and survives a save
    EXPECT_EQ(key.readString("Erweitert"), "%A");
    EXPECT_THROW(key.readString("Mehrfach"), zp::RegistryError);
    EXPECT_THROW(key.readBinary("Mehrfach"), zp::RegistryError);
    // Serializing and parsing again keeps the unknown hex(7) value, still rejects it as a type and
    // gives identical output.
    RegistryKey again(kKey);
    ASSERT_TRUE(again.parse(key.serialize()));
    EXPECT_THROW(again.readInteger("Mehrfach"), zp::RegistryError);
    EXPECT_EQ(again.serialize(), key.serialize());
}

// The file mixes good lines with an oversized dword, an unterminated string, control bytes, a bad
// hex digit, a hex list ending in a continuation and an unclosed section header. Only Zahl and
// Text survive. The older .defekt file is replaced by the damaged bytes, and the warning names
// that copy.
TEST_F(RegistryTest, DamagedFileKeepsGoodValuesAndIsCopiedAside)
{
    static const char raw[] =
        "Windows Registry Editor Version 5.00\n"
        "\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Quenzel\\Pilot59]\n"
        "\"Zahl\"=dword:0000002a\n"
        "\"Kaputt\"=dword:12345678901\n"
        "\"Offen\"=\"kein Ende\n"
        "\x00\x01\xfe garbage\n"
        "\"Bytes\"=hex:01,zz\n"
        "\"Abgeschnitten\"=hex:01,02,\\\n"
        "\"Text\"=\"gut\"\n"
        "[HKEY_CURRENT_USER\\unvollständig\n";
    const QByteArray damaged(raw, sizeof raw - 1);  // keeps the NUL byte
    RegistryKey key(kKey);
    writeAll(key.fileName(), damaged);
    writeAll(key.fileName() + ".defekt", "older copy");

    ASSERT_TRUE(key.open());
    EXPECT_EQ(key.readInteger("Zahl"), 42);
    EXPECT_EQ(key.readString("Text"), "gut");
    EXPECT_EQ(key.valueNames(), (QStringList{"Zahl", "Text"}));
    EXPECT_EQ(readAll(key.fileName() + ".defekt"), damaged);
    EXPECT_TRUE(key.warning().contains(key.fileName() + ".defekt")) << key.warning().toStdString();
    EXPECT_TRUE(key.warning().contains(QStringLiteral("beschädigt")));

    // a good file read later by the same object clears the warning
    ASSERT_TRUE(key.save());
    // The save wrote only the two good values, so this open finds nothing damaged.
    ASSERT_TRUE(key.open());
    EXPECT_TRUE(key.warning().isEmpty());
    EXPECT_EQ(key.valueNames(), (QStringList{"Zahl", "Text"}));
}

// parse returns false when any line is bad and lists each bad line as written, while the good line
// still loads. A dword with one digit is accepted but one with none is not, and qword is not a
// known type.
TEST_F(RegistryTest, ReportsEachBadLine)
{
    RegistryKey key(kKey);
    QStringList bad;
    EXPECT_FALSE(key.parse("\"A\"=dword:1\n\"B\"=dword:\n\"C\"=\"x\" y\nnonsense\n\"D\"=hex:1,,2\n"
                           "\"E\"=qword:1\n",
                           &bad));
    EXPECT_EQ(bad, (QStringList{"\"B\"=dword:", "\"C\"=\"x\" y", "nonsense", "\"D\"=hex:1,,2",
                                "\"E\"=qword:1"}));
    EXPECT_EQ(key.readInteger("A"), 1);
}

// Forty rounds of bytes from a fixed seed, so runs repeat, biased toward syntax characters and
// sometimes preceded by a UTF-16 mark or an open hex list. Whatever parse keeps must serialize
// into text that parses cleanly to the same names.
TEST_F(RegistryTest, GarbageInputNeverCrashes)
{
    std::mt19937 gen(59);
    for (int round = 0; round < 40; ++round) {
        QByteArray data;
        if (round % 4 == 1)
            data = "\xFF\xFE";
        else if (round % 4 == 2)
            data = "Windows Registry Editor Version 5.00\n[x]\n\"a\"=hex:";
        // Each round adds 0 to 599 bytes.
        const int size = int(gen() % 600);
        for (int i = 0; i < size; ++i) {
            // lean towards the characters the parser reacts to
            static const char triggers[] = "\"\\=@[]:,\r\n hexdword(";
            // sizeof − 1 leaves the literal's terminating NUL out of the choice, and one draw in
            // three picks a trigger character.
            data.append(gen() % 3 == 0 ? triggers[gen() % (sizeof triggers - 1)] : char(gen()));
        }
        RegistryKey key(kKey);
        key.parse(data);
        const QByteArray again = key.serialize();
        RegistryKey copy(kKey);
        EXPECT_TRUE(copy.parse(again)) << "round " << round;  // what we write we can read
        EXPECT_EQ(copy.valueNames(), key.valueNames());
    }
}

// open on a missing file succeeds and clears the value written before it, leaving no warning; a
// folder at the file's path makes open fail.
TEST_F(RegistryTest, MissingFileIsEmptyKeyAndUnreadableFileFails)
{
    RegistryKey key(kKey);
    key.writeInteger("Alt", 1);
    ASSERT_TRUE(key.open());
    EXPECT_TRUE(key.valueNames().isEmpty());
    EXPECT_TRUE(key.warning().isEmpty());

    QDir().mkpath(key.fileName());  // a folder where the file should be cannot be read
    EXPECT_FALSE(key.open());
}

TEST_F(RegistryTest, SaveFailsWhenFolderCannotBeMade)
{
    // a plain file in place of the Quenzel folder stops even root
    writeAll(home.configHome() + "/Quenzel", "no folder");
    // save has to create the parent folder, which cannot happen where a plain file already holds
    // that name.
    RegistryKey key(kKey);
    key.writeInteger("Zahl", 1);
    EXPECT_FALSE(key.save());
}

TEST_F(RegistryTest, SaveIntoReadOnlyFolderFails)
{
    // Root ignores permission bits, so the test is skipped for it.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    RegistryKey key(kKey);
    key.writeInteger("Zahl", 1);
    ASSERT_TRUE(key.save());
    const QString folder = QFileInfo(key.fileName()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    key.writeInteger("Zahl", 2);
    const bool saved = key.save();
    // Permissions are restored right after the save, before any check can end the test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(saved);
    RegistryKey reread(kKey);
    ASSERT_TRUE(reread.open());
    EXPECT_EQ(reread.readInteger("Zahl"), 1);  // the old file is untouched
}

// ---- writes that meet a full disk ----

namespace {

// The settings home on a tiny file system of its own; TestHome puts $XDG_CONFIG_HOME back.
class FullDiskRegistryTest : public RegistryTest {
protected:
    // Skips with SmallDisk's reason when it cannot mount, and otherwise points XDG_CONFIG_HOME at
    // the small file system's folder, minus its last character, so every key file in these tests
    // lands there.
    void SetUp() override
    {
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.folder().chopped(1)));
    }
    SmallDisk disk;
};

} // namespace

// Once the disk is full, a save with 400 added strings cannot fit. It must fail, name the file in
// the error, leave the old bytes and no other file in the folder, so a fresh open still reads
// Sprache as 3.
TEST_F(FullDiskRegistryTest, SaveKeepsTheOldSettingsAndNamesTheFile)
{
    RegistryKey key(kKey);
    key.writeInteger("Sprache", 3);
    ASSERT_TRUE(key.save());
    const QByteArray before = readAll(key.fileName());
    disk.fill();

    for (int n = 1; n <= 400; ++n)
        key.writeString(QStringLiteral("Edit%1").arg(n), QString(20, QLatin1Char('x')));
    QString error;
    EXPECT_FALSE(key.save(&error));
    EXPECT_EQ(readAll(key.fileName()), before);
    EXPECT_TRUE(error.contains(key.fileName())) << error.toStdString();
    EXPECT_EQ(QDir(QFileInfo(key.fileName()).path()).entryList(QDir::Files), QStringList{"Pilot59.reg"});

    RegistryKey reread(kKey);
    ASSERT_TRUE(reread.open());
    EXPECT_EQ(reread.readInteger("Sprache"), 3);
}

// With the disk full the .defekt copy cannot be written. The warning must say "nicht angelegt",
// name the copy's path, mention "voll" and not claim "aufbewahrt", and the damaged file itself
// stays as it was.
TEST_F(FullDiskRegistryTest, DamagedFileCopyIsNeverClaimedWhenItCouldNotBeWritten)
{
    RegistryKey key(kKey);
    // a whole page of damage, so the copy cannot squeeze into a page already in use
    const QByteArray damaged = "\"Zahl\"=dword:0000002a\n" + QByteArray(SmallDisk::PageSize, '#') + "\n";
    writeAll(key.fileName(), damaged);
    disk.fill();

    ASSERT_TRUE(key.open());
    EXPECT_EQ(key.readInteger("Zahl"), 42);
    EXPECT_FALSE(QFileInfo::exists(key.fileName() + ".defekt"));
    EXPECT_FALSE(key.warning().contains("aufbewahrt")) << key.warning().toStdString();
    EXPECT_TRUE(key.warning().contains("nicht angelegt")) << key.warning().toStdString();
    EXPECT_TRUE(key.warning().contains(key.fileName() + ".defekt")) << key.warning().toStdString();
    EXPECT_TRUE(key.warning().contains("voll")) << key.warning().toStdString();
    EXPECT_EQ(readAll(key.fileName()), damaged);

    // with room again the copy is made in full and only then reported as kept
    disk.release();
    // The file is still damaged, so opening again tries the copy once more.
    ASSERT_TRUE(key.open());
    EXPECT_EQ(readAll(key.fileName() + ".defekt"), damaged);
    EXPECT_TRUE(key.warning().contains("aufbewahrt")) << key.warning().toStdString();
}

// Half a surrogate pair, as a regedit export can hold it, is written back exactly as read:
// UTF-8 cannot carry it, so the value goes into the hex form of a string.
TEST_F(RegistryTest, UnpairedSurrogatesSurviveASave)
{
    // A high surrogate without its partner, and a low surrogate first, next to a valid pair for
    // comparison.
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    const QString lowOnly = QString(QChar(0xDC00)) + QStringLiteral("ü");
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Quenzel\\Pilot59]\r\n")
                         + QStringLiteral("\"Halb\"=\"%1\"\r\n\"Tief\"=\"%2\"\r\n\"Paar\"=\"x\U0001F600y\"\r\n").arg(lone, lowOnly);
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    RegistryKey key(kKey);
    ASSERT_TRUE(key.parse(toUtf16(text)));
    ASSERT_EQ(key.readString("Halb"), lone);
    ASSERT_EQ(key.readString("Tief"), lowOnly);
    ASSERT_TRUE(key.save());

    // The saved file must be valid UTF-8 without '?' replacements, and the valid pair must stay
    // plain UTF-8 text. Reopening gives the same strings and identical serialized bytes.
    const QByteArray written = readAll(key.fileName());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(written);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_FALSE(decoded.contains(QLatin1Char('?')));
    EXPECT_TRUE(written.contains("\"Paar\"=\"x\xF0\x9F\x98\x80y\"")) << written.toStdString();
    RegistryKey again(kKey);
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.readString("Halb"), lone);
    EXPECT_EQ(again.readString("Tief"), lowOnly);
    EXPECT_EQ(again.readString("Paar"), QStringLiteral("x\U0001F600y"));
    EXPECT_EQ(again.serialize(), written);
}
