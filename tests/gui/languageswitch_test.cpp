#include "app/languageswitch.h"
#include "core/languagefiles.h"
#include "core/messagetexts.h"
#include "platform/ui/filedialogs.h"
#include "program.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <QTabWidget>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(" | ").toStdString() << ']'; }
QT_END_NAMESPACE

namespace {

using zp::lang::LabelCatalogue;

// Every translatable text of every form: caption, hint and character set by control.
QMap<QString, QString> texts()
{
    QMap<QString, QString> m;
    for (const zp::LanguageComponent& c : zp::languageComponents(zp::languageForms()))
        m.insert(c.form + u'.' + c.name, zp::captionOf(c) + u'|' + zp::hintOf(c) + u'|' + QString::number(zp::charsetOf(c)));
    return m;
}

QByteArray utf8Lines(const QStringList& lines)
{
    return zp::lang::languageFileBytes(lines);
}

class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(p.home.path("land"));
        f = &p.start();
        p.dialogs.messages.clear();   // the start-up's note on the missing draws
    }
    void copyShippedFiles()
    {
        const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
    }
    void write(const QString& name, const QByteArray& bytes) { p.home.writeFile("land/" + name, bytes); }
    // Exports through the menu handler and returns the catalogue file's path.
    QString exportNow()
    {
        zp::ScriptedFileDialogs files;
        files.answers << p.home.path("export.txt");
        f->Export1Click();
        return p.home.path("export.txt");
    }
    LabelCatalogue exported()
    {
        return LabelCatalogue::fromLines(zp::lang::readLines(exportNow()).lines);
    }
    QString checkedLanguage() const
    {
        for (QAction* a : f->controls().languageActions)
            if (a->isChecked())
                return a->objectName();
        return {};
    }
    QString caption(const QString& form, const QString& name)
    {
        for (const zp::LanguageComponent& c : zp::languageComponents(zp::languageForms()))
            if (c.form == form && c.name == name)
                return zp::captionOf(c);
        ADD_FAILURE() << "no control " << form.toStdString() << "." << name.toStdString();
        return {};
    }

    Program p;
    zp::TForm1* f = nullptr;
};

// The shipped files: each language changes the forms, the radio groups and the messages,
// and German afterwards gives back every text the program started with.
TEST_F(LanguageSwitch, EachShippedLanguageAndBackRestoresEveryText)
{
    copyShippedFiles();
    const QMap<QString, QString> german = texts();
    const QStringList radio1 = f->controls().superzahlOption->items();
    ASSERT_GT(german.size(), 100);
    int languages = 0;
    for (const zp::lang::Language& l : zp::lang::languages()) {
        if (l.index == 0 || !QFile::exists(p.home.path("land/bezeich.txt." + QString::fromLatin1(l.code))))
            continue;
        ++languages;
        f->applyLanguage(l.index);
        EXPECT_EQ(f->state().sprache, l.index);
        EXPECT_EQ(checkedLanguage(), QString::fromLatin1(l.menuItem));
        EXPECT_NE(texts(), german) << l.code;
        EXPECT_NE(f->controls().superzahlOption->items(), radio1) << l.code;
        // some words are the same in a language ("Stoppen" in Dutch); the table as a whole is not
        EXPECT_NE(f->state().messages.lines(), zp::MessageTexts::germanDefaults()) << l.code;
        EXPECT_EQ(f->state().messages.lines().size(), zp::MessageTexts::Count) << l.code;
        f->applyLanguage(0);
        EXPECT_EQ(texts(), german) << l.code;
        EXPECT_EQ(f->controls().superzahlOption->items(), radio1) << l.code;
        EXPECT_EQ(f->state().messages.lines(), zp::MessageTexts::germanDefaults()) << l.code;
        EXPECT_EQ(checkedLanguage(), QStringLiteral("Deutsch1"));
    }
    EXPECT_GE(languages, 1);
    EXPECT_EQ(p.dialogs.messages, QStringList());
    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join('\n').toStdString();
}

// A sample of controls of every kind and several forms, read as a user reads them.
TEST_F(LanguageSwitch, EnglishReachesEveryKindOfControl)
{
    copyShippedFiles();
    if (!QFile::exists(p.home.path("land/bezeich.txt.en")))
        GTEST_SKIP() << "no English files";
    f->Englisch1Click();
    struct Case { const char* form; const char* name; const char* english; };
    const Case cases[] = {
        {"Form1", "Berechnen1", "&Calculate"},            // menu item
        {"Form1", "BitBtn4", "Calculate &lines"},          // button
        {"Form1", "TabSheet6", "Calculation"},            // tab sheet
        {"Form1", "RadioGroup1", "Super number option"},  // radio group
        {"Form3", "Form3", "Enter the numbers of the draw"}, // form of a dialog
        {"Form1", "BitBtn6", "Delete"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(caption(c.form, c.name), QString::fromUtf8(c.english)) << c.form << "." << c.name;
    EXPECT_EQ(f->state().messages[16], QStringLiteral("Stop"));
    EXPECT_EQ(f->state().messages[12], QStringLiteral("Ticket no. "));
}

// The shipped catalogue must describe the forms as they are, or a switch misses controls.
TEST_F(LanguageSwitch, ShippedCatalogueMatchesTheForms)
{
    copyShippedFiles();
    const zp::lang::LinesFile shipped = zp::lang::readLines(p.home.path("land/bezeich.txt"));
    ASSERT_EQ(shipped.state, zp::lang::FileState::Read);
    const QByteArray now = zp::exportCatalogue(zp::languageForms()).catalogueBytes();
    const QStringList nowLines = QString::fromUtf8(now).split("\r\n");
    EXPECT_EQ(shipped.lines, nowLines.mid(0, nowLines.size() - 1))
        << "the forms changed: run `make language-files` and translate the new words";
    for (const zp::lang::Language& l : zp::lang::languages()) {
        const zp::lang::LinesFile t = zp::lang::readLines(p.home.path("land/bezeich.txt." + QString::fromLatin1(l.code)));
        if (t.state == zp::lang::FileState::Read)
            EXPECT_EQ(t.lines.size(), shipped.lines.size() / 5 * 2) << l.code;
    }
}

// Export, then a switch with the exported catalogue and its template as translation.
TEST_F(LanguageSwitch, ExportTemplateRoundTrip)
{
    const QMap<QString, QString> german = texts();
    const QString catalogue = exportNow();
    const QByteArray templ = p.home.readFile("export.txt.trans");
    ASSERT_TRUE(templ.startsWith(QByteArray("\xFF\xFE", 2)));
    const LabelCatalogue cat = LabelCatalogue::fromLines(zp::lang::readLines(catalogue).lines);
    ASSERT_GT(cat.size(), 100);
    const QStringList templLines = zp::lang::readLines(p.home.path("export.txt.trans")).lines;
    ASSERT_EQ(templLines.size(), cat.size() * 2);

    // the template, filled in, is a translation: every line marked shows up on its control
    QStringList filled;
    for (int i = 0; i < templLines.size(); ++i)
        filled << (templLines[i].isEmpty() ? QString() : QStringLiteral("[%1]").arg(templLines[i]));
    write("bezeich.txt", p.home.readFile("export.txt"));
    write("bezeich.txt.xx", utf8Lines(filled));
    ASSERT_TRUE(f->DateiLaden1Click(p.home.path("land/bezeich.txt"), "xx"));
    int checked = 0;
    for (const zp::LanguageComponent& c : zp::languageComponents(zp::languageForms())) {
        for (const zp::lang::LabelEntry& e : cat.entries()) {
            if (e.form != c.form || e.control != c.name)
                continue;
            if (c.kind != zp::LanguageComponent::Kind::Edit && !e.caption.isEmpty()) {
                EXPECT_EQ(zp::captionOf(c), "[" + e.caption + "]") << c.name.toStdString();
                ++checked;
            }
            if (!e.hint.isEmpty())
                EXPECT_EQ(zp::hintOf(c), "[" + e.hint + "]") << c.name.toStdString();
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(p.dialogs.messages, QStringList());

    // the catalogue alone puts the exported texts back
    ASSERT_TRUE(f->DateiLaden1Click(p.home.path("land/bezeich.txt"), "de"));
    EXPECT_EQ(texts(), german);
}

TEST_F(LanguageSwitch, CatalogueModeSetsCharsetsTranslationModeNever)
{
    const QString catalogue = exportNow();
    QStringList lines = zp::lang::readLines(catalogue).lines;
    const int i = int(lines.indexOf("BitBtn4"));
    ASSERT_GT(i, 0);
    lines[i + 3] = "204";
    lines[i + 8] = "kein";   // the next control: caption and hint set, character set not
    const QString nextName = lines[i + 5];
    lines[i + 6] = "Neu";
    write("bezeich.txt", utf8Lines(lines));
    ASSERT_TRUE(f->DateiLaden1Click(p.home.path("land/bezeich.txt"), "de"));
    const QMap<QString, QString> t = texts();
    EXPECT_TRUE(t.value("Form1.BitBtn4").endsWith("|204"));
    EXPECT_TRUE(t.value("Form1." + nextName).startsWith("Neu|"));
    EXPECT_TRUE(t.value("Form1." + nextName).endsWith("|1"));

    QStringList translation;
    for (int k = 0; k < lines.size() / 5; ++k)
        translation << "t" << "h";
    write("bezeich.txt.en", utf8Lines(translation));
    lines[i + 3] = "0";
    write("bezeich.txt", utf8Lines(lines));
    ASSERT_TRUE(f->DateiLaden1Click(p.home.path("land/bezeich.txt"), "en"));
    EXPECT_EQ(texts().value("Form1.BitBtn4"), "t|h|204");
}

TEST_F(LanguageSwitch, RadioAndMessageFiles)
{
    exportNow();
    write("bezeich.txt", p.home.readFile("export.txt"));
    const zp::MainControls& c = f->controls();
    c.superzahlOption->setItemIndex(2);
    write("Radio1.txt.en", utf8Lines({"at random", "rarest"}));                  // shorter list
    write("Radio3.txt.en", utf8Lines({"how often", "pending"}));
    QStringList messages;
    for (int n = 0; n < 50; ++n)
        messages << QStringLiteral("m%1").arg(n);
    write("meldungen.txt.en", utf8Lines(messages));
    const QStringList radio2 = c.ticketOption->items();
    f->Englisch1Click();
    EXPECT_EQ(c.superzahlOption->items(), (QStringList{"at random", "rarest"}));
    EXPECT_EQ(c.superzahlOption->itemIndex(), 1);   // the last one
    EXPECT_EQ(c.ticketOption->items(), radio2);     // no Radio2 file
    EXPECT_EQ(c.super6.mode->items(), (QStringList{"how often", "pending"}));
    EXPECT_EQ(c.spiel77.mode->items(), (QStringList{"how often", "pending"}));
    EXPECT_EQ(f->state().messages[49], "m49");
    EXPECT_EQ(f->state().messages[50], "");
    EXPECT_EQ(f->state().messages[55], "");
    EXPECT_EQ(f->state().sprache, 1);
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages[0].contains("50 von 56")) << p.dialogs.messages[0].toStdString();

    // German without German files: the messages stay English until the program ends
    f->Deutsch1Click();
    EXPECT_EQ(f->state().messages[49], "m49");
    EXPECT_EQ(f->state().sprache, 0);
}

TEST_F(LanguageSwitch, DamagedFiles)
{
    const QString catalogue = exportNow();
    const QByteArray good = p.home.readFile("export.txt");
    const QStringList catLines = zp::lang::readLines(catalogue).lines;
    const int entries = int(catLines.size() / 5);
    QStringList full;
    for (int k = 0; k < entries; ++k)
        full << QStringLiteral("T%1").arg(k) << QString();

    // truncated: the rest keeps its texts - the language menu stays readable
    write("bezeich.txt", good);
    write("bezeich.txt.en", utf8Lines(full.mid(0, 10)));
    f->Englisch1Click();
    EXPECT_EQ(f->state().sprache, 1);
    EXPECT_EQ(caption("Form1", "Deutsch1"), "Deutsch");
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages.takeFirst().contains("unvollständig"));
    f->Deutsch1Click();
    EXPECT_EQ(caption("Form1", "Aktualisieren1"), "&Aktualisieren");

    // UTF-16 without byte-order mark: refused before anything changes
    QByteArray noMark;
    for (QChar ch : QStringLiteral("X\r\nY\r\n"))
        noMark += char(ch.unicode()), noMark += '\0';
    write("bezeich.txt.en", noMark);
    const QMap<QString, QString> before = texts();
    f->Englisch1Click();
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(f->state().sprache, 0);
    EXPECT_EQ(checkedLanguage(), "Deutsch1");
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors.takeFirst().contains("Kodierung"));

    // a translation that cannot be read at all: the platform's error, language unchanged
    QFile::remove(p.home.path("land/bezeich.txt.en"));
    QDir().mkpath(p.home.path("land/bezeich.txt.en"));
    f->Englisch1Click();
    EXPECT_EQ(f->state().sprache, 0);
    EXPECT_EQ(p.dialogs.errors.size(), 1);
    p.dialogs.errors.clear();

    // unknown names: nothing found, nothing changed, and the user is told
    QStringList unknown = catLines;
    for (int k = 0; k < entries; ++k)
        unknown[k * 5 + 1] = QStringLiteral("Unbekannt%1").arg(k);
    write("bezeich.txt", utf8Lines(unknown));
    f->Franzsisch1Click();
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(f->state().sprache, 2);
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages.takeFirst().contains("passen zu keinem"));

    // a Russian file from a Windows system: its code page, no mark
    write("bezeich.txt", good);
    QStringList russian = full;
    russian[0] = QStringLiteral("Окно");
    QByteArray cp1251 = utf8Lines(russian).mid(3);
    cp1251.replace(QStringLiteral("Окно").toUtf8(), QByteArray("\xCE\xEA\xED\xEE"));
    write("bezeich.txt.ru", cp1251);
    f->Russisch1Click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Окно"));

    // no catalogue at all: silently nothing, but the choice is kept
    QFile::remove(p.home.path("land/bezeich.txt"));
    f->Deutsch1Click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Окно"));
    EXPECT_EQ(f->state().sprache, 0);
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

// Through the menu, as a user chooses: the menu ticks or unticks the clicked item itself,
// and a switch that fails on an unreadable file leaves the one mark where it was.
TEST_F(LanguageSwitch, AFailedSwitchLeavesTheCheckMarkWhereItWas)
{
    copyShippedFiles();
    auto action = [this](const char* name) { return zpt::ctl<QAction>(f, QString::fromLatin1(name)); };
    auto checked = [this] {
        QStringList names;
        for (QAction* a : f->controls().languageActions)
            if (a->isChecked())
                names << a->objectName();
        return names;
    };
    QFile::remove(p.home.path("land/meldungen.txt.ru"));
    QDir().mkpath(p.home.path("land/meldungen.txt.ru"));
    QFile::remove(p.home.path("land/bezeich.txt.tr"));
    QDir().mkpath(p.home.path("land/bezeich.txt.tr"));

    action("Englisch1")->trigger();
    EXPECT_EQ(checked(), QStringList{"Englisch1"});
    for (const char* failing : {"Russisch1", "Trkisch1"}) {
        action(failing)->trigger();
        EXPECT_EQ(f->state().sprache, 1) << failing;
        EXPECT_EQ(checked(), QStringList{"Englisch1"}) << failing;
    }
    EXPECT_EQ(p.dialogs.errors.size(), 2);

    // the chosen item again, now failing: the menu unticks it, the failure ticks it again
    QFile::remove(p.home.path("land/bezeich.txt.en"));
    QDir().mkpath(p.home.path("land/bezeich.txt.en"));
    action("Englisch1")->trigger();
    EXPECT_EQ(checked(), QStringList{"Englisch1"});
    EXPECT_EQ(p.dialogs.errors.size(), 3);
    action("Franzsisch1")->trigger();
    EXPECT_EQ(f->state().sprache, 2);
    EXPECT_EQ(checked(), QStringList{"Franzsisch1"});
}

TEST_F(LanguageSwitch, StoredLanguageIsAppliedAtStart)
{
    copyShippedFiles();
    if (!QFile::exists(p.home.path("land/bezeich.txt.en")))
        GTEST_SKIP() << "no English files";
    f->Englisch1Click();
    p.stop();
    f = &p.start();
    EXPECT_EQ(f->state().sprache, 1);
    EXPECT_EQ(checkedLanguage(), "Englisch1");
    EXPECT_EQ(caption("Form1", "BitBtn4"), "Calculate &lines");
    EXPECT_EQ(f->controls().ticketLabel->text(), f->state().messages[54]);
}

} // namespace

namespace {

// An old pair in the program folder, then the program in a process of its own that exports
// a new one over it and kills (or with "stop:", stops) itself at that step of the writing.
void startExportOverAnOldPair(QProcess& child, const Program& p, const QString& step, int failingRename = 0)
{
    p.home.writeFile(QStringLiteral("export.txt"), "alter Katalog\r\n");
    p.home.writeFile(QStringLiteral("export.txt.trans"), "alte Vorlage");
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(ZP_SESSION_CHILD), {p.home.programFolder(), QStringLiteral("export"), p.home.path("export.txt"),
                                                 step, QString::number(failingRename)});
}

// Nothing beside the pair: no temporary file, no second name, no journal.
void expectOnlyThePair(const Program& p)
{
    EXPECT_EQ(QDir(p.home.programFolder()).entryList({QStringLiteral("export.txt*")}, QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("export.txt"), QStringLiteral("export.txt.trans")}));
    EXPECT_TRUE(QDir(p.home.configHome() + QStringLiteral("/Quenzel/unfinished")).isEmpty());
}

} // namespace

// The catalogue and its template are one pair: an export killed at any step of writing them
// leaves, once the program has started again, the old pair or the new one, and nothing
// beside them.
TEST(LanguageExport, KilledAtAnyStepLeavesTheOldPairOrTheNewOne)
{
    const struct {
        const char* step;
        int failingRename;   // this rename of the pair fails first
        bool killed;
        bool newPair;
    } cases[] = {
        {"listed", 0, true, false},    {"written", 0, true, false},  {"committed", 0, true, true},
        {"renamed 1", 0, true, true},  {"renamed 2", 0, true, true}, {"undoing", 2, true, false},
        {"none", 0, false, true},
    };
    QByteArray newCatalogue, newTemplate;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Program p;
        QProcess child;
        startExportOverAnOldPair(child, p, QString::fromLatin1(c.step), c.failingRename);
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitStatus(), c.killed ? QProcess::CrashExit : QProcess::NormalExit);

        // the start finishes what the killed export left
        zp::TForm1& f = p.start();
        if (newCatalogue.isEmpty()) {
            zp::ScriptedFileDialogs files;
            files.answers << p.home.path("frisch.txt");
            f.Export1Click();
            newCatalogue = p.home.readFile(QStringLiteral("frisch.txt"));
            newTemplate = p.home.readFile(QStringLiteral("frisch.txt.trans"));
            ASSERT_TRUE(newCatalogue.startsWith("Form1\r\n")) << newCatalogue.left(100).constData();
            QFile::remove(p.home.path("frisch.txt"));
            QFile::remove(p.home.path("frisch.txt.trans"));
        }
        EXPECT_EQ(p.home.readFile(QStringLiteral("export.txt")), c.newPair ? newCatalogue : QByteArray("alter Katalog\r\n"));
        EXPECT_EQ(p.home.readFile(QStringLiteral("export.txt.trans")), c.newPair ? newTemplate : QByteArray("alte Vorlage"));
        expectOnlyThePair(p);
    }
}

// A second instance that starts while the first one writes the pair leaves that run alone,
// and the first one finishes it.
TEST(LanguageExport, ARunOfAnotherInstanceStillGoingIsLeftAlone)
{
    Program p;
    QProcess child;
    startExportOverAnOldPair(child, p, QStringLiteral("stop:renamed 1"));
    ASSERT_TRUE(child.waitForStarted());
    const pid_t pid = pid_t(child.processId());
    // between its two renames, the first instance is stopped
    auto stopped = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        return stat.open(QIODevice::ReadOnly) && stat.readAll().split(')').value(1).trimmed().startsWith('T');
    };
    for (int i = 0; i < 1200 && !stopped(); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(stopped());

    p.start();
    EXPECT_FALSE(QDir(p.home.configHome() + QStringLiteral("/Quenzel/unfinished")).isEmpty());
    EXPECT_EQ(p.home.readFile(QStringLiteral("export.txt.trans")), "alte Vorlage");

    ::kill(pid, SIGCONT);
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(p.home.readFile(QStringLiteral("export.txt")).startsWith("Form1\r\n"));
    EXPECT_TRUE(p.home.readFile(QStringLiteral("export.txt.trans")).startsWith("\xff\xfe"));
    expectOnlyThePair(p);
}
