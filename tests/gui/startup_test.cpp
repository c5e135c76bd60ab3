/*
 * Runs the program's start and shutdown through a Program fixture and checks how the stored
 * settings, the draws file and the window size are read, repaired and written back. Each test
 * builds a fresh Program and may seed the settings key with editSettings before start(). It then
 * inspects the form state, the controls and the recorded dialogs. stop() writes the settings, so a
 * later settings() read or a second start() on the same Program sees what was kept. The cases
 * cover first-start defaults, round trips across a restart, wrong types inside and outside the
 * read groups, damaged or unreadable settings files, legacy draws-file conversion, full disks and
 * leftover temporary files.
 */
#include "program.h"
#include "smalldisk.h"
#include "windowfit.h"

#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "platform/dates.h"
#include "print/ui/slippositionform.h"
#include "print/ui/printsettingsdialog.h"

#include <QComboBox>
#include <QScreen>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using zp::RegistryKey;

namespace {

// Returns the current day in the numeric date form the key stores, so cases can write a date as
// today minus some days.
double today() { return zp::dates::today(); }

TEST(Startup, FirstStartUsesDefaultsCreatesDrawsFileAndStoresEveryValue)
{
    Program p;
    zp::TForm1& f = p.start();
    const zp::MainState& s = f.state();
    // With no stored key these are the first-start defaults: top 39, left 47, Land 1 and Sprache 0
    // with the Deutsch1 action checked.
    EXPECT_EQ(s.tippTop, 39);
    EXPECT_EQ(s.tippLeft, 47);
    EXPECT_EQ(s.land, 1);
    EXPECT_EQ(s.sprache, 0);
    EXPECT_TRUE(zpt::ctl<QAction>(&f, "Deutsch1")->isChecked());
    EXPECT_EQ(zpt::ctl<QLabel>(&f, "Losnummer")->text(), "Scheinnummer?");
    EXPECT_EQ(f.controls().analysisStartPicker->date(), QDate(2015, 10, 7));
    EXPECT_EQ(zpt::ctl<QLineEdit>(&f, "ProxyPortEdit")->text(), "80");
    EXPECT_EQ(s.maxRuns, 50000);
    EXPECT_TRUE(s.tipsValid);
    EXPECT_TRUE(zpt::checkBox(&f, 3)->isChecked());
    EXPECT_FALSE(zpt::checkBox(&f, 1)->isChecked());
    EXPECT_EQ(zpt::upDown(&f, 2)->position(), 250);
    // Exactly one message is expected, and it comes from the draw display finding the new draws
    // file empty; ASSERT stops the test if other dialogs appeared.
    ASSERT_EQ(p.dialogs.messages, QStringList{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    EXPECT_TRUE(QFile::exists(p.home.path("ZahlenUK.dat")));
    EXPECT_EQ(QFile(p.home.path("ZahlenUK.dat")).size(), 0);
    EXPECT_TRUE(QFile::exists(p.settings().fileName()));  // the key is created at start

    // Only stop() writes the full set of values, so the checks on the key below must come after
    // it.
    p.stop();
    const RegistryKey key = p.settings();
    // These are the exact names the shutdown writes; together with the count check at the end, any
    // extra name fails the test too.
    QStringList expected = {"NeuerSchein", "Spiel77Ja", "Super6Ja", "GlueckJa", "Land", "height", "width",
                            "TippTop", "TippLeft", "RadioGroup1", "RadioGroup2", "Sprache", "Losnummer",
                            "RadioF8", "DruckSchrift", "DruckFontColor", "DruckFontSize", "DruckFontName",
                            "DruckPapier", "TippAbgabe", "ZWEIPREIS", "EINPREIS", "Browser", "URLEdit",
                            "ProxyHostEdit", "ProxyPortEdit", "DateTimePicker2", "DrawServerURL", "EvaluationPageURL", "ScriptServerURL",
                            "ClickScriptDownloadURL", "QuotaPageURL", "SubmissionServiceURL", "PortalURL",
                            "PortalPartnerRefURL", "MakerSiteURL",
                            "ProductPageURL", "OperatorURL", "MakerURL", "OtherProduct1URL", "OtherProduct2URL",
                            "OtherProduct3URL", "OtherProduct4URL", "PortalName", "PortalPartnerURL",
                            "DrawUploadURL", "StatisticsSiteURL"};
    // Box 21 has no name in this series; the unknown-language test shows that the Browser value
    // sets that box instead.
    for (int n = 1; n <= 35; ++n)
        if (n != 21)
            expected << QStringLiteral("Chekcbox%1").arg(n);
    for (int n = 1; n <= 21; ++n)
        expected << QStringLiteral("UpDown%1").arg(n);
    for (int n = 1; n <= 23; ++n)
        expected << QStringLiteral("Edit%1F8").arg(n);
    // Edit37 to Edit42 and Edit55 are not stored, so this loop adds 79 − 7 = 72 names.
    for (int n = 1; n <= 79; ++n)
        if (!(n >= 37 && n <= 42) && n != 55)
            expected << QStringLiteral("Edit%1").arg(n);
    for (const QString& name : expected)
        EXPECT_TRUE(key.valueExists(name)) << name.toStdString();
    // Equal counts, with every expected name present, means nothing else was written: 47 fixed
    // names + 34 + 21 + 23 + 72 = 197.
    EXPECT_EQ(key.valueNames().size(), expected.size());
    EXPECT_EQ(key.readInteger("TippTop"), 39);
    // Prices are stored as text with a comma as the decimal sign.
    EXPECT_EQ(key.readString("ZWEIPREIS"), "0,50");
    EXPECT_EQ(key.readString("EINPREIS"), "1,00");
    EXPECT_EQ(key.readDate("DateTimePicker2"), zp::dates::fromQDate(QDate(2015, 10, 7)));
    EXPECT_EQ(key.readBinary("DruckSchrift"), QByteArray(1, char(1)));  // bold
}

TEST(Startup, EveryValueSurvivesARestart)
{
    Program p;
    {
        // The inner scope holds the first form reference only until p.stop(); the second start
        // gets a new reference.
        zp::TForm1& f = p.start();
        zpt::checkBox(&f, 1)->setChecked(true);
        zpt::checkBox(&f, 35)->setChecked(false);
        zpt::checkBox(&f, 21)->setChecked(true);
        // Position 120 is expected back as maxRuns 120000 after the restart.
        zpt::upDown(&f, 7)->setPosition(120);
        zpt::upDown(&f, 21)->setPosition(333);
        p.field(0, 0)->setText("5");
        p.field(11, 5)->setText("59");
        // These fields are set on the state, not through controls, so stop() must read them from
        // the state.
        f.state().losnummer = "1234567";
        f.state().neuerSchein = 13;
        f.state().spiel77Ja = 1;
        // Edit81 is stored as ZWEIPREIS, as the type-error test shows with 0,60.
        zpt::ctl<QLineEdit>(&f, "Edit81")->setText("0,75");
        zpt::ctl<QLineEdit>(&f, "ProxyHostEdit")->setText("proxy.local");
        zpt::ctl<QLineEdit>(&f, "ProxyPortEdit")->setText("3128");
        zpt::ctl<zp::RadioGroup>(&f, "RadioGroup2")->setItemIndex(1);
        f.controls().analysisStartPicker->setDate(QDate(2001, 2, 3));
        // Values on the forms reached through zp::forms() are written by the same stop().
        zp::forms().form8->edit(14)->setText("eigen.jpg");
        zp::forms().form8->radioGroup1()->setItemIndex(1);
        zp::TForm5* f5 = zp::forms().form5;
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSize(11);
        font.setItalic(true);
        f5->speedButton1()->setFont(font);
        f5->printFontColour = QColor(10, 20, 30);
        f5->comboBox1()->setCurrentIndex(2);
        // Language 3 is expected back as Sprache 3 with the Spanisch1 action checked.
        f.applyLanguage(3);
        p.stop();
    }
    // The second start on the same Program reads the key that the first stop() wrote.
    zp::TForm1& f = p.start();
    EXPECT_TRUE(zpt::checkBox(&f, 1)->isChecked());
    EXPECT_FALSE(zpt::checkBox(&f, 35)->isChecked());
    EXPECT_TRUE(zpt::checkBox(&f, 21)->isChecked());
    EXPECT_EQ(f.state().maxRuns, 120000);
    EXPECT_EQ(zpt::upDown(&f, 21)->position(), 333);
    // The restored position 333 is also shown in Edit95.
    EXPECT_EQ(zpt::ctl<QLineEdit>(&f, "Edit95")->text(), "333");
    EXPECT_EQ(p.field(0, 0)->text(), "5");
    EXPECT_EQ(p.field(11, 5)->text(), "59");
    EXPECT_EQ(f.state().losnummer, "1234567");
    // The label is built from the restored number; the label text is not a stored value.
    EXPECT_EQ(zpt::ctl<QLabel>(&f, "Losnummer")->text(), "Schein Nr : 1234567");
    EXPECT_EQ(f.state().neuerSchein, 13);
    EXPECT_EQ(f.state().spiel77Ja, 1);
    EXPECT_EQ(f.state().sprache, 3);
    EXPECT_TRUE(zpt::ctl<QAction>(&f, "Spanisch1")->isChecked());
    EXPECT_EQ(zpt::ctl<QLineEdit>(&f, "Edit81")->text(), "0,75");
    EXPECT_EQ(zpt::ctl<QLineEdit>(&f, "ProxyHostEdit")->text(), "proxy.local");
    EXPECT_EQ(zpt::ctl<QLineEdit>(&f, "ProxyPortEdit")->text(), "3128");
    EXPECT_EQ(zpt::ctl<zp::RadioGroup>(&f, "RadioGroup2")->itemIndex(), 1);
    EXPECT_EQ(f.controls().analysisStartPicker->date(), QDate(2001, 2, 3));
    EXPECT_EQ(zp::forms().form8->edit(14)->text(), "eigen.jpg");
    EXPECT_EQ(zp::forms().form8->radioGroup1()->itemIndex(), 1);
    const zp::TForm5* f5 = zp::forms().form5;
    EXPECT_EQ(f5->speedButton1()->font().family(), "Liberation Serif");
    EXPECT_EQ(f5->speedButton1()->font().pointSize(), 11);
    EXPECT_TRUE(f5->speedButton1()->font().italic());
    // The font set here was not bold, so the bold style stored on first start must not come back.
    EXPECT_FALSE(f5->speedButton1()->font().bold());
    EXPECT_EQ(f5->printFontColour, QColor(10, 20, 30));
    EXPECT_EQ(f5->comboBox1()->currentIndex(), 2);
}

// Boxes 16 and 17 are expected never to start both unchecked: storing both off brings both back
// on.
TEST(Startup, BothDayBoxesStoredOffComeBackOn)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        k.writeBool("Chekcbox16", false);
        k.writeBool("Chekcbox17", false);
    });
    zp::TForm1& f = p.start();
    EXPECT_TRUE(zpt::checkBox(&f, 16)->isChecked());
    EXPECT_TRUE(zpt::checkBox(&f, 17)->isChecked());
}

TEST(Startup, TypeErrorInsideAGroupEndsOnlyThatGroup)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        k.writeBool("Chekcbox1", true);
        k.writeString("Chekcbox5", "ja");     // wrong type
        k.writeBool("Chekcbox9", false);      // after the failure: not read
        k.writeInteger("TippTop", 80);
        k.writeString("Edit1", "17");         // group 2 still runs
        k.writeString("ZWEIPREIS", "0,60");
    });
    zp::TForm1& f = p.start();
    // Box 1 was read before the failing value, so its stored true is applied.
    EXPECT_TRUE(zpt::checkBox(&f, 1)->isChecked());
    // Box 9 shows its default instead of the stored false, because reading of this group stopped
    // at box 5.
    EXPECT_TRUE(zpt::checkBox(&f, 9)->isChecked());
    // TippTop 80 is never applied, and Land, TippTop and TippLeft stay 0 rather than the
    // first-start 1, 39 and 47, because they belong to the group that was cut short.
    EXPECT_EQ(f.state().tippTop, 0);
    EXPECT_EQ(f.state().tippLeft, 0);
    EXPECT_EQ(f.state().land, 0);
    // Edit1 belongs to a later group, which still runs.
    EXPECT_EQ(p.field(0, 0)->text(), "17");
    EXPECT_EQ(zpt::ctl<QLineEdit>(&f, "Edit81")->text(), "0,60");
    // A wrong type inside a group is silent: start-up completes and no error dialog appears.
    EXPECT_TRUE(f.startupDone());
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST(Startup, TypeErrorOutsideTheGroupsEndsTheStartupWithAMessage)
{
    Program p;
    // RadioGroup1 is read outside the groups, so text where a number belongs aborts the start-up.
    p.editSettings([](RegistryKey& k) { k.writeString("RadioGroup1", "zwei"); });
    zp::TForm1& f = p.start();
    // Exactly one error is expected, and it names the value that failed.
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains("RadioGroup1"));
    EXPECT_FALSE(f.startupDone());
    // the draw display never ran
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
    // No draws file is created, because the draw display never ran.
    EXPECT_FALSE(QFile::exists(p.home.path("ZahlenUK.dat")));
}

TEST(Startup, ChartStartDateRules)
{
    struct Case {
        QByteArray stored;  // empty: write as a proper date
        // This is the number of days before today to store; a negative number stores a future
        // date.
        double daysAgo;
        QDate expected;
    };
    // This is the fallback date the picker shows when the stored one is refused.
    const QDate minimum(1994, 11, 19);
    // Seven days ago is the boundary case that is kept.
    const QDate exactlySeven = QDate::currentDate().addDays(-7);
    // Dates newer than a week, future dates, unreadable bytes and dates before the minimum all
    // fall back to the minimum; 1990-01-01 lies before 1994-11-19.
    const Case cases[] = {
        {{}, 3, minimum},                               // within the last week
        {{}, -10, minimum},                             // in the future
        {{}, 7, exactlySeven},                          // exactly seven days ago stays
        {QByteArray(4, '\0'), 0, minimum},              // wrong size is a read failure
        {{}, today() - zp::dates::fromQDate(QDate(1990, 1, 1)), minimum},  // the picker cannot show it
    };
    // Each case uses a fresh Program, so the key holds only the one date value.
    for (const Case& c : cases) {
        Program p;
        p.editSettings([&](RegistryKey& k) {
            // An empty byte array means write a proper date; otherwise the raw bytes go in under
            // the same name.
            if (c.stored.isEmpty())
                k.writeDate("DateTimePicker2", today() - c.daysAgo);
            else
                k.writeBinary("DateTimePicker2", c.stored);
        });
        zp::TForm1& f = p.start();
        EXPECT_EQ(f.controls().analysisStartPicker->date(), c.expected) << c.daysAgo;
        // The picker and the state must agree on the chosen date.
        EXPECT_EQ(f.state().analysisStart, zp::dates::fromQDate(c.expected));
    }
}

TEST(Startup, StoredTipTextsAreNormalised)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        // 60, non-numbers and padded text are cleared; leading zeros are dropped, so 07 and 0007
        // both show 7; 59 stays.
        k.writeString("Edit1", "60");
        k.writeString("Edit2", "x");
        k.writeString("Edit3", "07");
        k.writeString("Edit79", "59");
        k.writeString("Edit7", "0007");
        k.writeString("Edit8", " 12 ");
    });
    p.start();
    // With six fields per row, Edit1 to Edit6 fill row 0 and Edit7 starts row 1.
    EXPECT_EQ(p.field(0, 0)->text(), "");
    EXPECT_EQ(p.field(0, 1)->text(), "");
    EXPECT_EQ(p.field(0, 2)->text(), "7");
    // Edit79 lands in row 11, column 5, the 72nd field; this matches 79 tip names less the seven
    // skipped in the first test's list.
    EXPECT_EQ(p.field(11, 5)->text(), "59");
    EXPECT_EQ(p.field(1, 0)->text(), "7");
    EXPECT_EQ(p.field(1, 1)->text(), "");
}

TEST(Startup, UnknownLanguageKeepsGermanAndBrowserTextUnchecks)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        // 9 is no known language number.
        k.writeInteger("Sprache", 9);
        k.writeString("Browser", "ja");
    });
    zp::TForm1& f = p.start();
    // The stored number is kept, even though no language action is checked.
    EXPECT_EQ(f.state().sprache, 9);
    EXPECT_FALSE(zpt::ctl<QAction>(&f, "Deutsch1")->isChecked());
    // Browser holds text where a boolean belongs, so box 21 starts unchecked.
    EXPECT_FALSE(zpt::checkBox(&f, 21)->isChecked());
    // The message texts stay the German ones.
    EXPECT_EQ(f.state().messages.at(12), "Schein Nr ");
}

TEST(Startup, DamagedSettingsFileIsKeptAsideAndReported)
{
    Program p;
    const RegistryKey key = p.settings();
    // The folder is created first, so the damaged file sits exactly where the key expects it.
    QDir().mkpath(QFileInfo(key.fileName()).path());
    QFile file(key.fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is a registry-export style text with one line that is no value between two valid
    // values.
    file.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Quenzel\\Pilot59]\r\n"
               "\"UpDown7\"=dword:00000064\r\nthis is not a value\r\n\"Edit1\"=\"12\"\r\n");
    file.close();
    zp::TForm1& f = p.start();
    // The valid values on both sides of the bad line are still read.
    EXPECT_EQ(zpt::upDown(&f, 7)->position(), 100);
    EXPECT_EQ(p.field(0, 0)->text(), "12");
    ASSERT_GE(p.dialogs.messages.size(), 1);
    // The damaged file is set aside under the .defekt suffix, and a message reports it.
    EXPECT_TRUE(QFile::exists(key.fileName() + ".defekt"));
    p.stop();
    // The set-aside copy still opens after stop() has written a new key.
    EXPECT_TRUE(QFile(key.fileName() + ".defekt").open(QIODevice::ReadOnly));
}

TEST(Startup, LegacyDrawsFileIsConvertedOnce)
{
    Program p;
    zp::DrawRecord r;
    r.date = zp::dates::fromQDate(QDate(2020, 1, 4));
    r.numbers = {3, 14, 15, 26, 35, 58};
    r.bonus = 9;
    r.superzahl = 4;
    // The first 16 bytes of a full record make one record of the older file.
    p.home.writeFile("Zahlen.dat", r.toBytes().left(16));
    zp::TForm1& f = p.start();
    // Conversion writes full records, so the new file equals toBytes() of the same record.
    EXPECT_EQ(p.home.readFile("ZahlenUK.dat"), r.toBytes());
    // values[8] is expected to carry the superzahl 4.
    EXPECT_EQ(f.state().currentDraw.values[8], 4);
    EXPECT_EQ(f.state().currentDraw.spiel77Digits, "0000000");
    // The converted file is not empty, so the draw display shows no message.
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
}

TEST(Startup, ConversionThatFailedOnAFullDiskRunsAgainOnTheNextStart)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    Program p;
    // The program folder is moved to the small disk, so both draws files live there.
    zp::setProgramFolderOverride(disk.folder());
    // 256 legacy records: the converted file needs two pages the full disk does not have
    QByteArray legacy;
    QByteArray converted;
    for (int k = 0; k < 256; ++k) {
        zp::DrawRecord r;
        r.date = zp::dates::fromQDate(QDate(2000, 1, 1).addDays(7 * k));
        r.numbers = {1, 2, 3, 4, 5, 6};
        r.superzahl = quint8(k % 10);
        // legacy holds the cut-down records; converted holds the full ones that the later
        // successful start must produce.
        legacy += r.toBytes().left(zp::DrawRecord::LegacySize);
        converted += r.toBytes();
    }
    QFile out(disk.path("Zahlen.dat"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(legacy), legacy.size());
    out.close();
    // The disk is filled after the legacy file is written, so only the conversion runs out of
    // space.
    disk.fill();

    p.start();
    // no empty draws file takes the conversion's place, and the user learns why
    EXPECT_EQ(disk.visibleFiles(), QStringList{"Zahlen.dat"});
    ASSERT_FALSE(p.dialogs.errors.isEmpty());
    // The error must name the legacy file's path and contain the word voll.
    EXPECT_TRUE(p.dialogs.errors.first().contains(disk.path("Zahlen.dat"))) << p.dialogs.errors.first().toStdString();
    EXPECT_TRUE(p.dialogs.errors.first().contains("voll")) << p.dialogs.errors.first().toStdString();
    p.stop();

    // Freeing space and clearing the dialog records lets the second start be checked as a clean
    // run.
    disk.release();
    p.dialogs.errors.clear();
    p.dialogs.messages.clear();
    p.start();
    QFile in(disk.path("ZahlenUK.dat"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The conversion runs again because the failed start left no ZahlenUK.dat behind.
    EXPECT_EQ(in.readAll(), converted);
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
}

} // namespace

namespace {

TEST(Startup, ProgramFolderThatCannotBeWrittenGivesAMessageNotACrash)
{
    Program p;
    // This folder does not exist, so the draws file cannot be created there.
    zp::setProgramFolderOverride(p.home.programFolder() + "missing/");
    zp::TForm1& f = p.start();
    EXPECT_EQ(p.dialogs.messages, QStringList{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    // the draw display cannot create the file, and the start-up chart cannot read it
    ASSERT_EQ(p.dialogs.errors.size(), 2);
    for (const QString& e : p.dialogs.errors)
        EXPECT_TRUE(e.contains("ZahlenUK.dat")) << e.toStdString();
    // File errors do not stop the start-up.
    EXPECT_TRUE(f.startupDone());
}

TEST(Startup, TrailingBytesOfTheDrawsFileAreIgnored)
{
    Program p;
    zp::DrawRecord r;
    r.date = zp::dates::fromQDate(QDate(2021, 3, 6));
    r.numbers = {1, 2, 3, 4, 5, 6};
    r.bonus = 7;
    // Seventeen stray bytes follow one full record.
    p.home.writeFile("ZahlenUK.dat", r.toBytes() + QByteArray(17, '\x55'));
    zp::TForm1& f = p.start();
    EXPECT_EQ(f.state().currentDraw.date, r.date);
    // Only the one record is read, so the current draw is at index 0.
    EXPECT_EQ(f.state().currentDraw.index, 0);
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

} // namespace

// What a start-up never read is written back as it was stored: one mistyped value must
// not cost the tip rows or anything else.
TEST(Startup, ValuesNotReadAreKeptAtShutdownUnlessChanged)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        k.writeString("UpDown3", "drei");     // wrong type: ends the group before the rows
        for (int e = 1; e <= 6; ++e)
            k.writeString(QStringLiteral("Edit%1").arg(e), QString::number(e * 7));
        k.writeString("Edit7", "9");
        k.writeInteger("UpDown12", 60);
    });
    zp::TForm1& f = p.start();
    ASSERT_EQ(p.field(0, 0)->text(), "");   // not read
    p.field(1, 0)->setText("33");              // changed by the user: written
    p.stop();
    const RegistryKey k = p.settings();
    for (int e = 1; e <= 6; ++e)
        EXPECT_EQ(k.readString(QStringLiteral("Edit%1").arg(e)), QString::number(e * 7)) << e;
    // The user changed Edit7, so its new text replaces the stored 9.
    EXPECT_EQ(k.readString("Edit7"), "33");
    // UpDown12 is also written back with its stored 60.
    EXPECT_EQ(k.readInteger("UpDown12"), 60);
    // the value that failed is written with its own type, so the next start reads on
    EXPECT_EQ(k.find("UpDown3")->type, zp::RegType::DWord);
    (void)f;
}

// One mistyped value costs one start: the close writes it with its own type, the values the
// cut-short start never came to keep their first-start defaults, and the stored rows their texts.
TEST(Startup, WrongTypeCostsOneStartOnly)
{
    const struct {
        const char* name;
        const char* text;      // stored as text where a number belongs
        bool endsTheStartup;   // outside the groups
    } cases[] = {
        {"NeuerSchein", "ja", true},
        {"RadioGroup1", "2", true},
        {"Land", "eins", false},   // ends group 1 before TippTop and TippLeft
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        // A one-draw file lets the second start check that its draw is loaded.
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(fixtures::drawsOn({fixtures::day(2024, 1, 3)})));
        p.editSettings([&](RegistryKey& k) {
            k.writeString(c.name, c.text);
            k.writeString("Edit1", "12");
            k.writeString("Edit2", "34");
        });
        p.start();
        // Only values read outside the groups produce an error dialog.
        EXPECT_EQ(p.dialogs.errors.size(), c.endsTheStartup ? 1 : 0);
        p.stop();
        {
            const RegistryKey k = p.settings();
            ASSERT_TRUE(k.find(c.name));
            // stop() writes the failed value back as a DWord, so the next start can read it.
            EXPECT_EQ(k.find(c.name)->type, zp::RegType::DWord);
            // what the start-up never came to is not stored as the 0 its place held
            for (const auto& [name, first] : {std::pair{"TippTop", 39}, {"TippLeft", 47}, {"Land", 1}})
                if (k.valueExists(name))
                    EXPECT_EQ(k.readInteger(name), first) << name;
            EXPECT_EQ(k.readString("Edit1"), "12");
        }

        p.dialogs.errors.clear();
        // The second start reads the key that the first stop() repaired and must run without
        // errors.
        zp::TForm1& f = p.start();
        EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join(' ').toStdString();
        EXPECT_TRUE(f.startupDone());
        EXPECT_EQ(f.state().tippTop, 39);
        EXPECT_EQ(f.state().tippLeft, 47);
        EXPECT_EQ(f.state().land, 1);
        EXPECT_EQ(p.field(0, 0)->text(), "12");
        EXPECT_EQ(p.field(0, 1)->text(), "34");
        EXPECT_EQ(f.state().currentDraw.date, fixtures::day(2024, 1, 3));
        p.stop();
        const RegistryKey k = p.settings();
        EXPECT_EQ(k.readInteger("TippTop"), 39);
        EXPECT_EQ(k.readInteger("TippLeft"), 47);
        EXPECT_EQ(k.readInteger("Land"), 1);
    }
}

TEST(Startup, StartupEndedByAWrongTypeKeepsEveryStoredValue)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        k.writeString("NeuerSchein", "x");    // outside the groups: the start-up ends
        k.writeString("Edit1", "12");
        k.writeString("Losnummer", "1234567");
        k.writeInteger("Sprache", 3);
    });
    p.start();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    p.stop();
    const RegistryKey k = p.settings();
    // Nothing after the failing value was read, yet stop() keeps Edit1, Losnummer and Sprache as
    // stored.
    EXPECT_EQ(k.readString("Edit1"), "12");
    EXPECT_EQ(k.readString("Losnummer"), "1234567");
    EXPECT_EQ(k.readInteger("Sprache"), 3);
}

TEST(Startup, SettingsFileThatCannotBeReadIsReportedAndLeftAlone)
{
    Program p;
    // a folder where the file should be cannot be read, even by root
    const QString file = RegistryKey::fileForKey(QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59"));
    ASSERT_TRUE(QDir().mkpath(file));
    // The marker file inside the folder shows later that stop() left the folder untouched.
    QFile marker(file + "/keep");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    zp::TForm1& f = p.start();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    // The single error names the settings file.
    EXPECT_TRUE(p.dialogs.errors[0].contains("Pilot59.reg"));
    EXPECT_TRUE(f.startupDone());   // the program starts with its defaults
    p.stop();
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_TRUE(QFile::exists(file + "/keep"));
}

TEST(Startup, StoredWindowSizeIsKeptOnTheScreen)
{
    Program p;
    p.editSettings([](RegistryKey& k) {
        // The largest 32-bit int is stored as both height and width.
        k.writeInteger("height", 0x7fffffff);
        k.writeInteger("width", 0x7fffffff);
    });
    zp::TForm1& f = p.start();
    const QRect screen = f.screen()->availableGeometry();
    // The window is expected to fit inside the screen's available area.
    EXPECT_LE(f.frameGeometry().height(), screen.height());
    EXPECT_LE(f.frameGeometry().width(), screen.width());
    p.stop();
    // The size that stop() writes back is the one that fits the screen.
    EXPECT_LE(p.settings().readInteger("height"), screen.height());
    EXPECT_LE(p.settings().readInteger("width"), screen.width());
}

// A size stored on another screen: the window starts as wide as its scaled pages need and
// shows every control whole; where this screen is too narrow for the pages at the stored
// height, the window starts lower, with the pages scaled down until they fit.
TEST(Startup, AStoredSizeFromAnotherScreenCutsNothingOff)
{
    int designed = 0;   // the outer height of the window as designed
    {
        Program p;
        designed = p.start().frameGeometry().height();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // a window as tall as this screen needs more than its width
    ASSERT_GT(601 * screen.height() / designed, screen.width());
    const int taller = designed * 5 / 4;
    // The scaled-up width 601·5/4 = 751 plus 40 must fit the screen, so the taller cases can keep
    // their height.
    ASSERT_LT(601 * 5 / 4 + 40, screen.width());
    const struct {
        const char* name;
        int sprache, width, height;
        // These flags say whether the stored height and the stored width are expected back
        // unchanged.
        bool heightKept, widthKept;
    } cases[] = {
        {"taller, as wide as designed", 0, 601, taller, true, false},
        {"taller, wider of the user's own", 0, 790, taller, true, true},
        {"as tall as the screen", 0, 601, screen.height(), false, false},
        {"beyond the screen", 0, 601, 5000, false, false},
        {"beyond the screen in Russian", 5, 601, 5000, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Program p;
        const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
        // The shipped land files are copied into each fresh home folder before the start.
        QDir().mkpath(p.home.path("land"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
        p.editSettings([&k](RegistryKey& key) {
            key.writeInteger("Sprache", k.sprache);
            key.writeInteger("width", k.width);
            key.writeInteger("height", k.height);
        });
        zp::TForm1& f = p.start();
        QTest::qWait(300);   // a text that changed while scaled is placed a moment later
        const QRect outer = f.frameGeometry();
        EXPECT_LE(outer.width(), screen.width());
        EXPECT_LE(outer.height(), screen.height());
        // A height is kept only where the scaled pages fit; otherwise the window starts lower than
        // both the stored height and the screen.
        if (k.heightKept)
            EXPECT_EQ(outer.height(), k.height);
        else
            EXPECT_LT(outer.height(), std::min(k.height, screen.height()));
        // Where the width is not kept, the window starts wider than stored, as its scaled pages
        // need.
        if (k.widthKept)
            EXPECT_EQ(outer.width(), k.width);
        else
            EXPECT_GT(outer.width(), k.width);
        // controlsCut lists controls not shown whole; joining the list into the compared string
        // makes a failure name them.
        EXPECT_EQ(zpt::controlsCut(f).join(" | ").toStdString(), "");
    }
}

// Saves killed midway in an earlier run: their temporary files go at the next start.
TEST(Startup, LeftoversOfKilledSavesGoAtTheNextStart)
{
    Program p;
    // A valid draws file is placed beside the leftovers.
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(fixtures::syntheticHistory(5, zp::dates::today() - 1)));
    const QString settingsFile = zp::RegistryKey::fileForKey(QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59"));
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    // Each leftover name is the target file name followed by a random part and .tmp.
    const QStringList leftovers = {p.home.path("ZahlenUK.dat.k1ll3d.tmp"), settingsFile + ".Ab12Cd.tmp"};
    for (const QString& path : leftovers) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
        f.flush();
        // The hour-old modification time places each file in an earlier run.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    p.start();
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}
