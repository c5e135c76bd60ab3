// Dialogs, sound, shell and program folder: the seams the rest of the program goes through.
#include "doubles.h"
#include "platform/programfolder.h"
#include "platform/ui/programmodule.h"
#include "platform/ui/shell.h"
#include "platform/ui/sound.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace zp;

// ScriptedDialogs stands in for Dialogs::current() while it lives. It answers from its queues in
// order and records every question and prompt. Once a queue is empty, askYesNo answers true and
// inputQuery accepts with the value untouched.
TEST(Dialogs, ScriptedAnswersInOrderThenDefaults)
{
    {
        ScriptedDialogs dialogs;
        EXPECT_EQ(&Dialogs::current(), &dialogs);
        dialogs.yesNoAnswers = {false, true};
        dialogs.inputAnswers = {{true, "neu"}, {false, "verworfen"}};

        EXPECT_FALSE(Dialogs::current().askYesNo("Erste?", "T"));
        EXPECT_TRUE(Dialogs::current().askYesNo("Zweite?", "T"));
        EXPECT_TRUE(Dialogs::current().askYesNo("Dritte?", "T"));
        EXPECT_EQ(dialogs.questions, (QStringList{"Erste?", "Zweite?", "Dritte?"}));

        QString value = "alt";
        EXPECT_TRUE(Dialogs::current().inputQuery("T", "Name:", value));
        EXPECT_EQ(value, "neu");
        // A rejected input leaves the value at "neu"; the scripted text "verworfen" is never
        // copied in.
        EXPECT_FALSE(Dialogs::current().inputQuery("T", "Zahl:", value));
        EXPECT_EQ(value, "neu");
        // The input queue is empty, so the query accepts and the value stays "neu".
        EXPECT_TRUE(Dialogs::current().inputQuery("T", "Ort:", value));
        EXPECT_EQ(value, "neu");
        EXPECT_EQ(dialogs.prompts, (QStringList{"Name:", "Zahl:", "Ort:"}));

        Dialogs::current().showMessage("m");
        Dialogs::current().showError("e");
        EXPECT_EQ(dialogs.messages, QStringList{"m"});
        EXPECT_EQ(dialogs.errors, QStringList{"e"});
    }
    // When the scripted dialogs go out of scope, Dialogs::current() is the Qt dialogs again.
    EXPECT_NE(dynamic_cast<QtDialogs*>(&Dialogs::current()), nullptr);
}

TEST(Sound, CountingPlayerInstallsItself)
{
    {
        CountingSoundPlayer counter;
        SoundPlayer::current().play("treffer.wav");
        SoundPlayer::current().play("ende.wav");
        EXPECT_EQ(counter.plays, 2);
        EXPECT_EQ(counter.last, "ende.wav");
    }
    // Once the counter is destroyed, it is no longer the current player.
    EXPECT_EQ(dynamic_cast<CountingSoundPlayer*>(&SoundPlayer::current()), nullptr);
}

namespace {
// Builds a minimal PCM WAV in memory: a RIFF header, a 16-byte fmt chunk (format 1, one channel,
// 8000 Hz, byte rate 8000, block align 1, 8 bits) and 800 data bytes of 0x80, the midpoint of
// unsigned 8-bit samples.
QByteArray tinyWave()
{
    const int samples = 800;  // 0.1 s of silence, 8 kHz, 8 bit mono
    QByteArray w("RIFF");
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    // The RIFF size counts everything after itself: 4 bytes "WAVE" + 24 of fmt chunk + 8 of data
    // header = 36, plus 800 samples, so 836.
    u32(36 + samples);
    w += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
    w += "data";
    u32(samples);
    w += QByteArray(samples, char(0x80));
    return w;
}
} // namespace

TEST(Sound, RealPlayerCopesWithoutAudioDevice)
{
    TestHome home;
    home.writeFile("klick.wav", tinyWave());
    setProgramFolderOverride(home.programFolder());
    // the player in the built program folder
    setProgramModuleFolder(QStringLiteral(ZP_BIN_DIR));
    SoundPlayer& real = SoundPlayer::current();
    real.play("klick.wav");  // relative to the program folder
    real.play(home.path("klick.wav"));
    real.play("fehlt.wav");  // falls back to the beep
    // Events are processed for 300 ms so that any playback work queued by the three calls gets to
    // run before the folders are reset.
    QDeadlineTimer deadline(300);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    setProgramFolderOverride(QString());
    setProgramModuleFolder(QString());
    // On Linux, /proc/self/maps lists the shared objects mapped into this process, so zp_sound.so
    // appearing there shows the module was loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("zp_sound.so")) << "the file was not played through the sound module";
}

// programFolder() always ends in a slash: one is appended to an override without it, and an empty
// override brings back the application's own folder.
TEST(ProgramFolder, OverrideGetsSlashAndEmptyClears)
{
    const QString real = QCoreApplication::applicationDirPath() + "/";
    EXPECT_EQ(programFolder(), real);
    setProgramFolderOverride("/tmp/prog");
    EXPECT_EQ(programFolder(), "/tmp/prog/");
    setProgramFolderOverride("/tmp/other/");
    EXPECT_EQ(programFolder(), "/tmp/other/");
    setProgramFolderOverride(QString());
    EXPECT_EQ(programFolder(), real);
}

// URLs with a scheme are kept as given, while a plain path becomes a file URL with its space and
// '#' kept as part of the file name, not read as a fragment; a relative name is made absolute.
TEST(Shell, DocumentUrls)
{
    struct Case {
        QString input;
        QUrl expected;
    };
    const Case cases[] = {
        {"https://example.org/a?b=c", QUrl("https://example.org/a?b=c")},
        {"http://example.org", QUrl("http://example.org")},
        {"mailto:info@example.org", QUrl("mailto:info@example.org")},
        {"file:///tmp/a.pdf", QUrl("file:///tmp/a.pdf")},
        {"/tmp/Hilfe Datei#1.pdf", QUrl::fromLocalFile("/tmp/Hilfe Datei#1.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(shell::documentUrl(c.input), c.expected);
    }
    EXPECT_TRUE(shell::documentUrl("relativ.pdf").isLocalFile());
    EXPECT_TRUE(QDir::isAbsolutePath(shell::documentUrl("relativ.pdf").toLocalFile()));
}

TEST(Shell, ArgumentsReachProgramVerbatim)
{
    TestHome home;
    // The name contains shell syntax; if the argument went through a shell, "touch b" would create
    // a file named b.
    const QString odd = home.path("a; touch b $(x) 'c'");
    ASSERT_TRUE(shell::startProgram("touch", {odd}));
    QDeadlineTimer deadline(5000);
    // Starting the program does not wait for it, so the test polls up to 5 s for touch to create
    // the file.
    while (!QFile::exists(odd) && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(odd));
    EXPECT_FALSE(QFile::exists(home.path("b")));

    // A program that does not exist makes startProgram return false.
    EXPECT_FALSE(shell::startProgram(home.path("gibt-es-nicht"), {}));
}
