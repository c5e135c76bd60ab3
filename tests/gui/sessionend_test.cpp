// The program ends with the desktop session: a real process, a real signal.
#include "program.h"
#include "fixtures/drawfixtures.h"
#include "platform/dates.h"
#include "platform/registry.h"
#include "testsupport.h"

#include <QMap>
#include <QProcess>

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The child's "row EditN=text" lines up to the line `until`.
bool readRows(QProcess& child, const QString& until, QMap<QString, QString>* rows)
{
    // Reads complete lines until the line equal to `until`, returning true there and leaving any
    // later output for the next call. Each "row NAME=VALUE" line is stored as NAME → VALUE, the
    // name running from after "row " (4 characters) to the first '='. When no full line is ready,
    // it waits up to 120 s for more output and returns false if none comes.
    for (;;) {
        while (child.canReadLine()) {
            // chopped(1) drops the newline that ends each complete line.
            const QString line = QString::fromLocal8Bit(child.readLine()).chopped(1);
            if (line == until)
                return true;
            if (line.startsWith(QStringLiteral("row "))) {
                const qsizetype eq = line.indexOf(QLatin1Char('='));
                rows->insert(line.mid(4, eq - 4), line.mid(eq + 1));
            }
        }
        // a generous guard, not a measure
        if (!child.waitForReadyRead(120000))
            return false;
    }
}

} // namespace

TEST(SessionEnd, TerminationSignalsSaveTheCalculatedRowsAndEndWithStatusZero)
{
    struct Case {
        int signalNumber;
        const char* calculation;   // "after": idle when the signal comes; "during": while it runs
    };
    // Three signals arrive while the program is idle, and SIGTERM once more while a calculation
    // runs.
    const Case cases[] = {{SIGTERM, "after"}, {SIGHUP, "after"}, {SIGINT, "after"}, {SIGTERM, "during"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signalNumber)) + ", " + c.calculation);
        TestHome home;
        // A synthetic history of 3000 draws, ending yesterday, gives the child something to
        // calculate from.
        home.writeFile(QStringLiteral("ZahlenUK.dat"),
                       fixtures::bytesOf(fixtures::syntheticHistory(3000, zp::dates::today() - 1)));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(ZP_SESSION_CHILD), {home.programFolder(), QString::fromLatin1(c.calculation)});
        ASSERT_TRUE(child.waitForStarted());
        QMap<QString, QString> shown;
        // The signal is sent only after "ready", once the child has reported the rows it shows.
        ASSERT_TRUE(readRows(child, QStringLiteral("ready"), &shown));
        ASSERT_EQ(::kill(pid_t(child.processId()), c.signalNumber), 0);

        QMap<QString, QString> atEnd;
        ASSERT_TRUE(readRows(child, QStringLiteral("ended"), &atEnd));
        ASSERT_TRUE(child.waitForFinished(120000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);

        // The child reports 72 rows when it ends.
        ASSERT_EQ(atEnd.size(), 72);
        // Only an idle child must end with the rows it showed; during a calculation the rows may
        // still change before the save.
        if (QLatin1String(c.calculation) == QLatin1String("after"))
            EXPECT_EQ(atEnd, shown);
        EXPECT_FALSE(atEnd.value(QStringLiteral("Edit1")).isEmpty()) << "no rows were calculated";
        // Each row the child reported at its end must be in the settings it wrote.
        zp::RegistryKey key(QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59"));
        ASSERT_TRUE(key.open());
        for (auto it = atEnd.cbegin(); it != atEnd.cend(); ++it)
            EXPECT_EQ(key.readString(it.key()), it.value()) << it.key().toStdString();
    }
}

// The session manager's request to keep data writes the settings; the program goes on.
TEST(SessionEnd, CommitDataRequestSavesTheSettingsAndKeepsTheWindowOpen)
{
    Program p;
    p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(fixtures::syntheticHistory(20, zp::dates::today() - 1)));
    zp::TForm1& f = p.start();
    p.field(0, 0)->setText(QStringLiteral("17"));
    // saveForSession writes the settings without closing the window.
    f.saveForSession();
    EXPECT_EQ(p.settings().readString(QStringLiteral("Edit1")), QStringLiteral("17"));
    EXPECT_TRUE(f.isVisible());
    // A change made after that save is written again by the normal close, so the stored value
    // becomes 18.
    p.field(0, 0)->setText(QStringLiteral("18"));
    p.stop();
    EXPECT_EQ(p.settings().readString(QStringLiteral("Edit1")), QStringLiteral("18"));
}
