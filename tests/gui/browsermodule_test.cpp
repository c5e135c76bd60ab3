// The browser engine and the sound are modules loaded on first use: a start that never
// opens the browser form nor plays a sound maps none of their libraries, and a browser module
// that cannot be loaded is said in the form instead of taking the program down.
#include "program.h"
#include "fixtures/drawfixtures.h"
#include "platform/dates.h"
#include "testsupport.h"

#include "online/ui/browserengine.h"
#include "online/ui/browserform.h"
#include "platform/ui/programmodule.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

bool mapped(const QByteArray& library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(BrowserModule, StartMapsNoEngineAndAMissingModuleIsSaidInTheForm)
{
    QTemporaryDir noModule;
    zp::setProgramModuleFolder(noModule.path());
    Program p;
    p.start();
    for (const char* library : {"libQt6WebEngineCore", "libQt6Quick", "libQt6Qml", "libQt6Multimedia", "libpulse"})
        EXPECT_FALSE(mapped(library)) << library;

    zp::TWebbrow* web = zp::forms().webbrow;
    web->show();
    QApplication::processEvents();
    EXPECT_EQ(web->webBrowser1(), nullptr);
    QLabel* missing = zpt::ctl<QLabel>(web, QStringLiteral("EngineMissing"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isVisible());
    EXPECT_TRUE(missing->text().contains(zp::browserModuleFileName()));

    // the walk goes on without a browser rather than waiting for pages that never come
    bool done = false;
    web->ControlSetzen(QStringLiteral("upload"), QStringLiteral("note"), QStringLiteral("x"), [&] { done = true; });
    EXPECT_TRUE(done);
    web->navigate(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    EXPECT_EQ(web->UploadStep, 0);
    web->close();
    zp::setProgramModuleFolder(QString());
}

// The whole program in a process of its own: libcrypto (the protected passwords) and libcurl
// (the requests) are opened when first needed, not by the start.
TEST(BrowserModule, ARealStartMapsNeitherTheCryptoNorTheHttpLibrary)
{
    TestHome home;
    home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(fixtures::syntheticHistory(20, zp::dates::today() - 1)));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(ZP_SESSION_CHILD), {home.programFolder(), QStringLiteral("after")});
    ASSERT_TRUE(child.waitForStarted());
    bool ready = false;
    // a generous guard, not a measure
    while (!ready && child.waitForReadyRead(120000))
        while (child.canReadLine())
            ready = ready || child.readLine() == "ready\n";
    ASSERT_TRUE(ready);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(child.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* library : {"libcrypto", "libssl", "libcurl"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    ::kill(pid_t(child.processId()), SIGTERM);
    EXPECT_TRUE(child.waitForFinished(120000));
}

// The real start sets what the browser engine needs before the application exists, yet
// makes no GL context (the GL driver would cost every start its time and memory); loading
// the engine later warns of nothing.
TEST(BrowserModule, LoadedLaterTheEngineFindsWhatItNeedsAndWarnsOfNothing)
{
    TestHome home;
    home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(fixtures::syntheticHistory(20, zp::dates::today() - 1)));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // the tests run as root, where the engine's sandbox does not start
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(ZP_SESSION_CHILD), {home.programFolder(), QStringLiteral("browser"), QStringLiteral(ZP_BIN_DIR)});
    ASSERT_TRUE(child.waitForStarted());
    QStringList lines;
    auto waitFor = [&](const QString& prefix) {
        // a generous guard, not a measure
        while (child.waitForReadyRead(120000))
            while (child.canReadLine()) {
                lines << QString::fromUtf8(child.readLine()).trimmed();
                if (lines.last().startsWith(prefix))
                    return true;
            }
        return false;
    };
    ASSERT_TRUE(waitFor(QStringLiteral("ready")));
    EXPECT_TRUE(lines.contains(QStringLiteral("gl context made: no"))) << lines.join(u'\n').toStdString();
    QFile maps(QStringLiteral("/proc/%1/maps").arg(child.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libQt6WebEngineCore"));
    const QByteArray startErrors = child.readAllStandardError();

    child.write("browser\n");
    ASSERT_TRUE(waitFor(QStringLiteral("browser")));
    EXPECT_EQ(lines.last(), QStringLiteral("browser loaded"));
    const QByteArray errors = startErrors + child.readAllStandardError();
    EXPECT_FALSE(errors.contains("initialized from a plugin")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("must be set before")) << errors.toStdString();
    ::kill(pid_t(child.processId()), SIGTERM);
    EXPECT_TRUE(child.waitForFinished(120000));
}

} // namespace
