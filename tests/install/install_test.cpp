// The install step of this build: the program folder lies outside the build, the installed
// command runs in it, and installing again after a rebuild keeps what the user put there.
#include "draws/drawrecord.h"
#include "platform/dates.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <vector>

namespace {

// `cmake --install` of this build into prefix, as `make install` runs it.
::testing::AssertionResult install(const QString& prefix)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(ZP_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZP_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    if (!cmake.waitForFinished(300000) || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return ::testing::AssertionFailure() << cmake.readAll().toStdString();
    return ::testing::AssertionSuccess();
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(Install, InstallingAgainAfterARebuildKeepsTheUsersFiles)
{
    QTemporaryDir home;
    const QString prefix = home.path() + QStringLiteral("/local");
    const QString folder = prefix + QStringLiteral("/lib/ziffernpilot/");
    ASSERT_TRUE(install(prefix));
    const QByteArray shippedTemplate = contentOf(folder + QStringLiteral("Script/Beispiel.qks"));
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("Script/Beispiel.qks")));

    // The command finds its program folder through the link: an older draws file there is
    // converted at the start, which a closing signal then ends.
    zp::DrawRecord r;
    r.date = zp::dates::fromQDate(QDate(2026, 12, 5));
    r.numbers = {3, 14, 15, 26, 35, 58};
    r.bonus = 9;
    write(folder + QStringLiteral("Zahlen.dat"), r.toBytes().left(zp::DrawRecord::LegacySize));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(prefix + QStringLiteral("/bin/ziffernpilot"), {});
    ASSERT_TRUE(program.waitForStarted());
    const QDeadlineTimer patience(120000);
    while (!QFile::exists(folder + QStringLiteral("ZahlenUK.dat")) && !patience.hasExpired() && program.state() == QProcess::Running)
        QThread::msleep(20);
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(contentOf(folder + QStringLiteral("ZahlenUK.dat")), r.toBytes());

    // what the user keeps in the program folder, a template changed among it
    const std::vector<std::pair<QString, QByteArray>> userFiles = {
        {QStringLiteral("ZahlenUK.dat"), r.toBytes()},
        {QStringLiteral("Pilot59.csv"), "20261205,3,14,15,26,35,58,9\r\n"},
        {QStringLiteral("Tipps/20261209.zpt"), "3;14;15;26;35;58\r\n"},
        {QStringLiteral("ziffernpilot.ini"), "[SMTP]\r\nHost=mail.example\r\n"},
        {QStringLiteral("Script/Beispiel.qks"), shippedTemplate + "Klick 120 240\r\n"},
        {QStringLiteral("Script/Eigenes.qks"), "Klick 10 20\r\n"},
    };
    for (const auto& [name, bytes] : userFiles)
        write(folder + name, bytes);
    // a program file that went missing comes back
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("land/texte.txt.en")));

    ASSERT_TRUE(install(prefix));
    for (const auto& [name, bytes] : userFiles)
        EXPECT_EQ(contentOf(folder + name), bytes) << name.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("land/texte.txt.en")));
}
