// The hand-in through a click script from the "Tipp abgeben" button: tip file, settings,
// chooser, filled script and the start of a stand-in click-script program.
#include "online/ui/clickscripthandin.h"
#include "online/ui/scriptchooserform.h"
#include "platform/dates.h"
#include "platform/secretbox.h"
#include "print/ui/printsettingsdialog.h"
#include "program.h"
#include "smalldisk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Settings key of the click-script program. installProgram writes its Path value here, and the
// hand-in stores the chooser's values under it as Pilot59Script, Pilot59Zahl1, Pilot59Text1 and
// Pilot59Text2; klickwerk() reads them back.
const QString kKlickwerk = QStringLiteral("\\SOFTWARE\\Quenzel\\Klickwerk\\Settings");
// Template placeholders: the hand-in test expects [Z1_1] and [Z6_1] to become the first and sixth
// numbers of tip row 0 (1 and 6 there). It expects [TIPPDATEI] to become the tip file's path and
// [UNBEKANNT] to stay as written. The CR LF line ends carry over into the filled script.
const QString kTemplate = QStringLiteral("TIPP [Z1_1] [Z6_1]\r\nDATEI [TIPPDATEI]\r\n[MI]/[SA] [UNBEKANNT]\r\n");

// Starts the program with one template in Script, an empty klick folder and an opener hook that
// only records addresses. Each test then sets the chooser's answer and clicks the hand-in button.
class ClickScriptHandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Script holds the templates the chooser lists; klick is where installProgram puts the
        // program file and where its argument file appears.
        QDir().mkpath(p.home.path("Script"));
        QDir().mkpath(p.home.path("klick"));
        p.home.writeFile("Script/A.qks", kTemplate.toUtf8());
        p.start();
        p.dialogs.messages.clear();   // the start asks for draws first
        // option 1 on an empty history: the rarest Superzahl is 0
        p.main->controls().superzahlOption->setItemIndex(1);
        // Fixes the draw date so the tip file's name depends on this day and not on the day the
        // test runs; tipFile() relies on it.
        p.main->controls().drawDatePicker->setDayCount(zp::dates::fromQDate(QDate(2024, 3, 3)));
        // No browser is started: each address asked for is appended to opened and reported back as
        // opened by returning true.
        p.main->clickScript().openAddress = [this](const QString& url) {
            opened << url;
            return true;
        };
    }

    // The stand-in program writes each argument it got, NUL-terminated, to a file.
    void installProgram()
    {
        // A shell script under an .exe name. printf with '%s\0' writes every argument followed by
        // a NUL byte, so arguments with spaces, quotes or shell signs stay separate and unchanged.
        // It writes to a .tmp file and renames it, so receivedArguments never reads a half-written
        // file.
        const QString program = p.home.path("klick/Tastwerk.exe");
        p.home.writeFile("klick/Tastwerk.exe",
                         QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                             .arg(received())
                             .toUtf8());
        // Owner execute permission is needed for the system to start the script at all.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Path tells the hand-in where the program lies;
        // MissingProgramOffersTheInstallerOnlyWithAnAddress leaves it out.
        writeKlickwerk({{"Path", p.home.path("klick")}});
    }
    QString received() const { return p.home.path("klick/received"); }
    QStringList receivedArguments() const
    {
        // The program runs on its own and may finish later. If no file appears within 20000 ms,
        // the empty list fails the comparison instead of the test hanging.
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(received()); }, 20000))
            return {};
        QStringList args = QString::fromUtf8(p.home.readFile("klick/received")).split(QChar(0));
        // Splitting on NUL leaves one empty item after the last terminator, which removeLast
        // drops. Example: the bytes a\0b\0 split into a, b and an empty string.
        args.removeLast();
        return args;
    }
    void writeKlickwerk(std::initializer_list<std::pair<const char*, QString>> values)
    {
        // Opens the key, writes each pair as a string value and saves, so the values are in the
        // key's file before the hand-in reads them.
        zp::RegistryKey key(kKlickwerk);
        key.open();
        for (const auto& [name, value] : values)
            key.writeString(QString::fromLatin1(name), value);
        key.save();
    }
    zp::RegistryKey klickwerk() const
    {
        // Opened afresh on each call, so it shows what the hand-in last saved.
        zp::RegistryKey key(kKlickwerk);
        key.open();
        return key;
    }
    // The chooser answers with OK after the given edits, or with cancel.
    void chooser(std::function<void(zp::TQKSForm&)> edit, bool ok = true)
    {
        // Takes the place of the chooser's modal run. FormShow fills the form as on showing, the
        // edits run, then BitBtn2Click accepts or reject cancels. The form's result goes back to
        // the hand-in, and chooserShown counts how often the hand-in got this far.
        p.main->clickScript().execChooser = [this, edit, ok](zp::TQKSForm& f) {
            ++chooserShown;
            f.FormShow();
            // An empty function means no edits, so chooser({}) accepts the form as FormShow filled
            // it.
            if (edit)
                edit(f);
            if (ok)
                f.BitBtn2Click();
            else
                f.reject();
            return f.result();
        };
    }
    // Finds the button by object name and clicks it, which runs the whole hand-in before
    // returning, up to starting the program.
    void handIn() { zpt::ctl<QPushButton>(p.main, QStringLiteral("OnlineTipp"))->click(); }
    // Named after the draw day that follows the picker's day set in SetUp, not after today.
    QString tipFile() const { return p.home.path("Tipps/20240306.zpt"); }
    // Unlike the tip file, the filled script is named after today, so its name differs from run to
    // run.
    QString filledScript() const { return p.home.path("Tipps/" + zp::dates::formatYmd(zp::dates::today()) + ".qks"); }

    Program p;
    // Every address the opener hook was asked to open, in order.
    QStringList opened;
    int chooserShown = 0;
};

} // namespace

TEST_F(ClickScriptHandInTest, WritesTheFilesAndStartsTheProgramWithEachValueAsOneArgument)
{
    installProgram();
    // Row 0 gets 1 to 6 and row 2 gets two numbers while row 1 stays empty. So the tip file holds
    // two lines, the second padded with empty fields to six.
    for (int i = 0; i < 6; ++i)
        p.field(0, i)->setText(QString::number(i + 1));
    p.field(2, 0)->setText(QStringLiteral("7"));
    p.field(2, 1)->setText(QStringLiteral("59"));
    p.main->controls().pages->setCurrentIndex(3);
    // Quotes, command substitution, backticks and shell operators. If the value went through a
    // shell, it would be split or run, and a file x could appear; the test later checks that
    // klick/x does not exist.
    const QString odd = QStringLiteral("a \"b\" $(touch x); `id` & | > 'c' *");
    chooser([&](zp::TQKSForm& f) {
        EXPECT_EQ(f.scriptPath(), p.home.path("Script/A.qks"));   // nothing stored: the last one listed
        f.LabeledEdit2->clear();                                  // ZAHL1 becomes "0"
        f.LabeledEdit3->setText(QStringLiteral("12"));
        f.LabeledEdit4->setText(odd);
        f.LabeledEdit5->setText(QStringLiteral("pass wort\"'"));
    });

    handIn();

    EXPECT_TRUE(p.dialogs.messages.isEmpty()) << p.dialogs.messages.join("|").toStdString();
    EXPECT_EQ(chooserShown, 1);
    // The test switched to page 3 first, so this shows that the hand-in itself brings up the tip
    // page.
    EXPECT_EQ(p.main->controls().pages->currentWidget(), p.main->controls().tipPage);
    // Sunday 3 March 2024: the tip file is named after Wednesday 6 March, present rows only
    EXPECT_EQ(p.home.readFile("Tipps/20240306.zpt"), QByteArray("1,2,3,4,5,6\r\n7,59,,,,\r\n"));
    EXPECT_EQ(p.main->state().saveDialogFileName, tipFile());
    // With option 1 on an empty history the Superzahl is 0. The ticket number, all zeros here, is
    // kept in state, on the ticket label and in the settings.
    EXPECT_EQ(p.main->state().losnummer, QStringLiteral("0000000"));
    EXPECT_EQ(p.main->controls().ticketLabel->text(), QStringLiteral("Schein Nr : 0000000"));
    EXPECT_EQ(p.settings().readString(QStringLiteral("Losnummer")), QStringLiteral("0000000"));

    const QString filled = QString::fromUtf8(p.home.readFile("Tipps/" + zp::dates::formatYmd(zp::dates::today()) + ".qks"));
    // The middle line's [MI]/[SA] depend on the print dialog's boxes and are not checked here.
    EXPECT_TRUE(filled.startsWith(QStringLiteral("TIPP 1 6\r\nDATEI ") + tipFile() + QStringLiteral("\r\n")));
    EXPECT_TRUE(filled.endsWith(QStringLiteral(" [UNBEKANNT]\r\n")));

    // Order of arguments: START, then the filled script's path, then LabeledEdit2 (cleared, so
    // "0"), LabeledEdit4, LabeledEdit3 and LabeledEdit5. The password reaches the program as typed
    // even though it is stored only in protected form.
    EXPECT_EQ(receivedArguments(),
              QStringList({"START", filledScript(), "0", odd, "12", QStringLiteral("pass wort\"'")}));
    EXPECT_FALSE(QFileInfo::exists(p.home.path("klick/x")));

    const zp::RegistryKey key = klickwerk();
    EXPECT_EQ(key.readString("Pilot59Script"), p.home.path("Script/A.qks"));
    EXPECT_EQ(key.readString("Pilot59Zahl1"), QStringLiteral("0"));
    EXPECT_EQ(key.readString("Pilot59Text1"), odd);
    EXPECT_TRUE(zp::isProtectedSecret(key.readString("Pilot59Text2")));

    // the next hand-in finds the stored values in the chooser
    chooser([&](zp::TQKSForm& f) {
        EXPECT_EQ(f.LabeledEdit4->text(), odd);
        EXPECT_EQ(f.LabeledEdit5->text(), QStringLiteral("pass wort\"'"));
    }, false);
    // Cancelling still counts as a chooser run, so chooserShown reaches 2. The edits only check
    // that the stored values, the protected TEXT2 included, come back into the form.
    handIn();
    EXPECT_EQ(chooserShown, 2);
}

// Without Path the program is not found, and the hand-in stops before the chooser. With no
// download address it shows one message naming ClickScriptDownloadURL; with an address it asks
// first.
TEST_F(ClickScriptHandInTest, MissingProgramOffersTheInstallerOnlyWithAnAddress)
{
    // no "Path": the program would be "/Tastwerk.exe"
    chooser({});
    handIn();
    EXPECT_EQ(chooserShown, 0);
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages[0].contains("ClickScriptDownloadURL"));
    EXPECT_TRUE(QFileInfo::exists(tipFile()));   // the tip file is written before

    // With an address set, the first question is answered no and nothing is opened. The second is
    // answered yes and opens the installer under the address. Neither run adds a message.
    p.main->state().clickScriptDownloadUrl = QStringLiteral("http://127.0.0.1:9/");
    p.dialogs.yesNoAnswers << false << true;
    handIn();
    EXPECT_TRUE(opened.isEmpty());
    handIn();
    EXPECT_EQ(p.dialogs.questions, QStringList({"Quenzels Klickhelfer installieren?", "Quenzels Klickhelfer installieren?"}));
    EXPECT_EQ(opened, QStringList({"http://127.0.0.1:9/dateien/Tastsetup.exe"}));
    EXPECT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(filledScript()));
}

TEST_F(ClickScriptHandInTest, CancelLeavesSettingsAndScriptAlone)
{
    installProgram();
    // Byte snapshot of the key's file before the hand-in. After cancelling, the file must match
    // byte for byte, so the edited value "neu" was not saved.
    const QByteArray before = QFile(klickwerk().fileName()).exists() ? [&] {
        QFile f(klickwerk().fileName());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }() : QByteArray();
    chooser([](zp::TQKSForm& f) { f.LabeledEdit4->setText(QStringLiteral("neu")); }, false);
    handIn();
    QFile f(klickwerk().fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(filledScript()));
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
}

TEST_F(ClickScriptHandInTest, FailuresEndWithTheTipFileNameAndMessage55)
{
    installProgram();
    // Message 55 as the program loaded it, so its wording is not fixed in the test.
    const QString msg55 = p.main->state().messages[55];
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* detail;
    } const cases[] = {
        {"tip file blocked", [&] { QDir().mkpath(tipFile()); }, "20240306.zpt"},
        {"template not text", [&] { p.home.writeFile("Script/A.qks", QByteArray("PK\3\4\0\0", 6)); }, "keine Textdatei"},
        {"template missing", [&] { QFile::remove(p.home.path("Script/A.qks")); }, "A.qks"},
    };
    // Each case starts with no Tipps folder and a fresh template. Then one step is broken: a
    // directory where the tip file goes, a template of bytes that are not text, or no template.
    for (const Case& c : cases) {
        QDir(p.home.path("Tipps")).removeRecursively();
        p.home.writeFile("Script/A.qks", kTemplate.toUtf8());
        p.dialogs.messages.clear();
        c.prepare();
        // The path is set directly, so the case that removed the template still names it.
        chooser([&](zp::TQKSForm& f) { f.setScriptPath(p.home.path("Script/A.qks")); });
        handIn();
        ASSERT_EQ(p.dialogs.messages.size(), 1) << c.name;
        // Each failure message starts with the tip file's path, a space and message 55, then names
        // the cause.
        EXPECT_TRUE(p.dialogs.messages[0].startsWith(tipFile() + " " + msg55)) << c.name;
        EXPECT_TRUE(p.dialogs.messages[0].contains(QString::fromUtf8(c.detail))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(filledScript())) << c.name;
        // No .qks file, hidden or not, is left in Tipps, so any partial filled script is gone as
        // well.
        EXPECT_EQ(QDir(p.home.path("Tipps")).entryList(QDir::Files | QDir::Hidden).filter(".qks").size(), 0) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(received()));
}

// A plain file named Tipps stops the hand-in with one error before the chooser. No ticket number
// is made and the file is left as it was.
TEST_F(ClickScriptHandInTest, TipsFolderThatCannotBeCreatedStopsAtOnce)
{
    installProgram();
    p.home.writeFile("Tipps", "eine Datei");
    chooser({});
    handIn();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains("Tipps"));
    EXPECT_EQ(chooserShown, 0);
    EXPECT_EQ(p.main->state().losnummer, QString());
    EXPECT_EQ(p.home.readFile("Tipps"), QByteArray("eine Datei"));
}

// A directory in place of the draws file cannot be read. The hand-in stops with one error before
// the chooser and before any ticket number.
TEST_F(ClickScriptHandInTest, UnreadableDrawsFileStopsWithItsMessage)
{
    installProgram();
    chooser({});
    QFile::remove(p.home.path("ZahlenUK.dat"));
    QDir().mkpath(p.home.path("ZahlenUK.dat"));
    handIn();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_EQ(chooserShown, 0);
    EXPECT_EQ(p.main->state().losnummer, QString());
    EXPECT_FALSE(QFileInfo::exists(received()));
}

// 1025 characters in TEXT2 are refused with a message naming TEXT2, before the filled script or
// the key value is written.
TEST_F(ClickScriptHandInTest, OverlongValueIsRefusedBeforeAnythingIsWritten)
{
    installProgram();
    chooser([](zp::TQKSForm& f) { f.LabeledEdit5->setText(QString(1025, QLatin1Char('p'))); });
    handIn();
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages[0].contains("TEXT2"));
    EXPECT_FALSE(QFileInfo::exists(filledScript()));
    EXPECT_FALSE(klickwerk().valueExists("Pilot59Text2"));
}

// The game placeholders become JA or NEIN from the print dialog's boxes at hand-in time, and
// [MISA] is JA only when both days are checked. The three extra games are also stored in the
// settings as 1 or 0.
TEST_F(ClickScriptHandInTest, GamePlaceholdersFollowThePrintDialogsBoxesAsTheyStand)
{
    installProgram();
    p.home.writeFile("Script/A.qks", "[MI]/[SA]/[MISA] [GLUECK]/[SPIEL77]/[SUPER6]");
    zp::TForm5& d = *zp::forms().form5;
    const struct {
        bool wednesday, saturday, glueck, spiel77, super6;
        const char* filled;
    } cases[] = {
        {false, false, false, false, false, "NEIN/NEIN/NEIN NEIN/NEIN/NEIN"},
        {true, false, true, false, false, "JA/NEIN/NEIN JA/NEIN/NEIN"},
        {false, true, false, true, false, "NEIN/JA/NEIN NEIN/JA/NEIN"},
        {true, true, false, false, true, "JA/JA/JA NEIN/NEIN/JA"},
    };
    for (const auto& c : cases) {
        d.wednesday()->setChecked(c.wednesday);
        d.saturday()->setChecked(c.saturday);
        d.glueck()->setChecked(c.glueck);
        d.spiel77()->setChecked(c.spiel77);
        d.super6()->setChecked(c.super6);
        // Removes the argument file the previous case's program wrote.
        QFile::remove(received());
        chooser({});
        handIn();
        EXPECT_TRUE(p.dialogs.messages.isEmpty()) << c.filled;
        // The template has no line end, so the filled script must be exactly the expected text.
        EXPECT_EQ(p.home.readFile("Tipps/" + zp::dates::formatYmd(zp::dates::today()) + ".qks"), QByteArray(c.filled));
        EXPECT_EQ(p.settings().readInteger(QStringLiteral("Spiel77Ja")), c.spiel77 ? 1 : 0) << c.filled;
        EXPECT_EQ(p.settings().readInteger(QStringLiteral("Super6Ja")), c.super6 ? 1 : 0) << c.filled;
        EXPECT_EQ(p.settings().readInteger(QStringLiteral("GlueckJa")), c.glueck ? 1 : 0) << c.filled;
    }
}

TEST_F(ClickScriptHandInTest, TicketNumberGoesIntoThePrintDialogAndTheSuperzahlChartStays)
{
    installProgram();
    zp::TForm5& d = *zp::forms().form5;
    d.setTicketDigits({9, 9, 9, 9, 9, 9, 9});
    // Another chart is shown first. The hand-in must switch to the series titled messages[3] with
    // 10 values and leave it shown.
    p.main->controls().distributionChartLink->click();   // some other chart on the page
    chooser({});
    handIn();
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
    // option 1 on an empty history: Superzahl 0, a freshly drawn number that ends in it
    const zp::TicketDigits digits = d.ticketDigits();
    // The last ticket digit is the Superzahl chosen by option 1, 0 here, replacing the nine set
    // before.
    EXPECT_EQ(digits[6], 0);
    EXPECT_EQ(d.upDown(9)->position(), 0);
    EXPECT_EQ(p.main->state().losnummer, QStringLiteral("0000000"));
    EXPECT_EQ(p.main->state().series.title, p.main->state().messages[3]);
    EXPECT_EQ(p.main->state().series.count(), 10);
    EXPECT_EQ(p.main->controls().pages->currentWidget(), p.main->controls().tipPage);
}

// Only http and https addresses, or a bare host name taken as http, are offered as installer
// downloads. Other schemes give one message naming the setting, and no question.
TEST_F(ClickScriptHandInTest, OnlyAWebAddressIsOpenedForTheInstaller)
{
    const struct {
        const char* setting;
        const char* opened;
    } cases[] = {
        {"file:///tmp/setup", nullptr},
        {"smb://server/freigabe", nullptr},
        {"ftp://server.example", nullptr},
        {"https://download.example/", "https://download.example/dateien/Tastsetup.exe"},
        {"download.example", "http://download.example/dateien/Tastsetup.exe"},
    };
    for (const auto& c : cases) {
        opened.clear();
        p.dialogs.messages.clear();
        p.dialogs.questions.clear();
        // One yes answer per case, so an offered installer is opened.
        p.dialogs.yesNoAnswers = {true};
        p.main->state().clickScriptDownloadUrl = QString::fromLatin1(c.setting);
        chooser({});
        handIn();
        if (c.opened) {
            EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)}) << c.setting;
            EXPECT_EQ(p.dialogs.questions.size(), 1) << c.setting;
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.setting;
            EXPECT_TRUE(p.dialogs.questions.isEmpty()) << c.setting;
            ASSERT_EQ(p.dialogs.messages.size(), 1) << c.setting;
            EXPECT_TRUE(p.dialogs.messages[0].contains(QString::fromLatin1(c.setting))) << c.setting;
        }
    }
}

// Saving the settings can fail in two ways. Either way the hand-in must show one error saying the
// program was not started, write no filled script, start nothing and keep the secret out of the
// key's file.
TEST_F(ClickScriptHandInTest, SettingsThatCannotBeWrittenAreShownAndNothingIsStarted)
{
    installProgram();
    const QString keyFile = klickwerk().fileName();
    SmallDisk disk;
    const struct {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    } cases[] = {
        // the key's file lies on a full disk: it reads, but a new copy cannot be written
        {"disk full",
         [&] {
             // The key's file becomes a link to a copy on the small disk, which is then filled.
             // Reading still works, but saving a new copy fails. The real file waits under .echt
             // and is put back by unblock.
             QFile::copy(keyFile, disk.path("Settings.reg"));
             QFile::rename(keyFile, keyFile + ".echt");
             QFile::link(disk.path("Settings.reg"), keyFile);
             disk.fill();
         },
         [&] {
             disk.release();
             QFile::remove(keyFile);
             QFile::rename(keyFile + ".echt", keyFile);
         }},
        // TEXT2 cannot be protected: it must not be written in clear instead
        {"no key for TEXT2",
         [&] {
             // A directory where the secret key file belongs means no key can be read or made, so
             // TEXT2 cannot be protected.
             QFile::remove(zp::secretKeyFile());
             QDir().mkpath(zp::secretKeyFile());
         },
         [&] { QDir(zp::secretKeyFile()).removeRecursively(); }},
    };
    for (const auto& c : cases) {
        // Where no small disk could be mounted, the disk-full case is skipped.
        if (!disk.mounted() && QByteArray(c.what) == "disk full")
            continue;
        c.block();
        p.dialogs.errors.clear();
        p.dialogs.messages.clear();
        chooser([](zp::TQKSForm& f) { f.LabeledEdit5->setText(QStringLiteral("geheim")); });
        handIn();
        ASSERT_EQ(p.dialogs.errors.size(), 1) << c.what;
        EXPECT_TRUE(p.dialogs.errors[0].contains(QStringLiteral("nicht gestartet"))) << c.what;
        EXPECT_TRUE(p.dialogs.messages.isEmpty()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(filledScript())) << c.what;
        EXPECT_FALSE(QFileInfo::exists(received())) << c.what;
        c.unblock();
        QFile stored(keyFile);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << c.what;
        // Checked after unblocking: even though saving failed, the secret never reached the key's
        // file in clear.
        EXPECT_FALSE(stored.readAll().contains("geheim")) << c.what;
    }
}

TEST(ScriptChooser, ListsTemplatesKeepsTheStoredOneAndZeroesEmptyNumbers)
{
    Program p;
    // A folder named X.qks is not listed: only the two files count, and with nothing stored, the
    // last one listed is chosen.
    QDir().mkpath(p.home.path("Script/X.qks"));
    p.home.writeFile("Script/A.qks", "a");
    p.home.writeFile("Script/B.qks", "b");
    zp::TQKSForm f;
    f.FormShow();
    ASSERT_EQ(f.LabeledEdit1->count(), 2);
    EXPECT_EQ(f.LabeledEdit1->itemText(0), p.home.path("Script/A.qks"));
    EXPECT_EQ(f.scriptPath(), p.home.path("Script/B.qks"));

    // A stored path outside Script stays chosen without being added to the list.
    f.setScriptPath(QStringLiteral("/anderswo/C.qks"));
    f.FormShow();
    EXPECT_EQ(f.scriptPath(), QStringLiteral("/anderswo/C.qks"));
    EXPECT_EQ(f.LabeledEdit1->count(), 2);

    zp::ScriptedFileDialogs files;
    // An empty first answer acts as cancel and keeps the current path; the second answer picks a
    // file.
    files.answers << QString() << QStringLiteral("/daten/D.qks");
    f.openDialogFolder = p.home.path("Script");
    f.openDialogDefaultExt = QStringLiteral("QKS");
    f.BitBtn1Click();
    EXPECT_EQ(f.scriptPath(), QStringLiteral("/anderswo/C.qks"));
    f.BitBtn1Click();
    EXPECT_EQ(f.scriptPath(), QStringLiteral("/daten/D.qks"));
    ASSERT_EQ(files.requests.size(), 2);
    // The filter has the description|pattern form, and the dialog starts in openDialogFolder.
    EXPECT_EQ(files.requests[0].filter, QStringLiteral("Quenzels Click Script|*.qks"));
    EXPECT_EQ(files.requests[0].fileName, p.home.path("Script"));

    f.LabeledEdit2->clear();
    f.LabeledEdit3->clear();
    // On cancel too, empty number fields become 0, while the text field stays empty and the last
    // field hides its input.
    f.reject();
    EXPECT_EQ(f.LabeledEdit2->text(), QStringLiteral("0"));
    EXPECT_EQ(f.LabeledEdit3->text(), QStringLiteral("0"));
    EXPECT_EQ(f.LabeledEdit4->text(), QString());
    EXPECT_EQ(f.LabeledEdit5->echoMode(), QLineEdit::Password);

    // a typed path to nothing: no download into it, and OK still closes
    f.scriptServerURL = QStringLiteral("http://127.0.0.1:9");
    // OK on a path to a missing file downloads nothing into it and creates nothing; the outcome is
    // NoLocalFile.
    f.setScriptPath(p.home.path("Script/neu.qks"));
    f.BitBtn2Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.lastRefresh(), zp::scriptrefresh::Outcome::NoLocalFile);
    EXPECT_FALSE(QFileInfo::exists(p.home.path("Script/neu.qks")));
}

// A plain http server address is not contacted. OK still accepts, the outcome is InsecureAddress,
// one message names the address and https, and the local template is unchanged.
TEST(ScriptChooser, PlainHttpServerIsNotAskedAndTheUserIsTold)
{
    Program p;
    QDir().mkpath(p.home.path("Script"));
    p.home.writeFile("Script/A.qks", "lokal");
    zp::TQKSForm f;
    f.FormShow();
    f.scriptServerURL = QStringLiteral("http://scripts.example");
    f.BitBtn2Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.lastRefresh(), zp::scriptrefresh::Outcome::InsecureAddress);
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages[0].contains(QStringLiteral("http://scripts.example")));
    EXPECT_TRUE(p.dialogs.messages[0].contains(QStringLiteral("https")));
    EXPECT_EQ(p.home.readFile("Script/A.qks"), QByteArray("lokal"));
}
