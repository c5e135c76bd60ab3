#include "draws/drawhistory.h"
#include "fixtures/drawfixtures.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zp::DrawHistory;
using zp::DrawsFileError;

class History : public ::testing::Test {
protected:
    void SetUp() override { history.setFile(home.programFolder(), QStringLiteral("ZahlenUK.dat")); }
    void writeDraws(const QList<zp::DrawRecord>& records)
    {
        QByteArray bytes;
        for (const auto& r : records)
            bytes += r.toBytes();
        home.writeFile(QStringLiteral("ZahlenUK.dat"), bytes);
    }
    TestHome home;
    DrawHistory history;
};

TEST_F(History, MissingFileFailsEveryTime)
{
    EXPECT_THROW(history.records(), DrawsFileError);
    EXPECT_THROW(history.records(), DrawsFileError);
}

TEST_F(History, ChangesThroughTheOwnerAreSeenAndSignalled)
{
    writeDraws(fixtures::syntheticHistory(5, 45000));
    ASSERT_EQ(history.records().size(), 5);
    int signalled = 0;
    QObject::connect(&history, &DrawHistory::changed, [&] { ++signalled; });
    const zp::DrawRecord later = fixtures::draw(46000, {1, 2, 3, 4, 5, 6}, 7);
    history.append(later);
    ASSERT_EQ(history.records().size(), 6);
    EXPECT_EQ(history.records().last(), later);
    history.removeOfDate(later.date);
    EXPECT_EQ(history.records().size(), 5);
    EXPECT_EQ(signalled, 2);
}

TEST_F(History, FileChangedOnDiskIsReadAgain)
{
    writeDraws(fixtures::syntheticHistory(5, 45000));
    ASSERT_EQ(history.records().size(), 5);
    // another program (or a copy from a backup) replaces the file of the same size
    QList<zp::DrawRecord> other = fixtures::syntheticHistory(5, 44000);
    writeDraws(other);
    // a write within the same clock tick keeps the time stamp; a later one does not
    QFile f(home.path(QStringLiteral("ZahlenUK.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    f.close();
    EXPECT_EQ(history.records(), other);
    writeDraws(fixtures::syntheticHistory(3, 44000));
    EXPECT_EQ(history.records().size(), 3);
}

TEST_F(History, FileThatBecameUnreadableFails)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    writeDraws(fixtures::syntheticHistory(5, 45000));
    ASSERT_EQ(history.records().size(), 5);
    ::chmod(QFile::encodeName(home.path(QStringLiteral("ZahlenUK.dat"))).constData(), 0);
    EXPECT_THROW(history.records(), DrawsFileError);
}

TEST_F(History, DeletedFileFailsInsteadOfShowingOldDraws)
{
    writeDraws(fixtures::syntheticHistory(5, 45000));
    ASSERT_EQ(history.records().size(), 5);
    QFile::remove(home.path(QStringLiteral("ZahlenUK.dat")));
    EXPECT_THROW(history.records(), DrawsFileError);
}

} // namespace

namespace {
int failingClose(int fd)
{
    ::close(fd);
    errno = EIO;
    return -1;
}
} // namespace

// A close that fails after the records were synced: the record is there, and the owner
// says so rather than reporting a failure.
TEST_F(History, AppendWhoseCloseFailsAfterTheSyncSucceeds)
{
    writeDraws(fixtures::syntheticHistory(5, 45000));
    ASSERT_EQ(history.records().size(), 5);
    int signalled = 0;
    QObject::connect(&history, &DrawHistory::changed, [&] { ++signalled; });
    const zp::DrawRecord later = fixtures::draw(46000, {1, 2, 3, 4, 5, 6}, 7);
    zp::drawsFileAppendClose = failingClose;
    EXPECT_NO_THROW(history.append(later));
    zp::drawsFileAppendClose = ::close;
    EXPECT_EQ(signalled, 1);
    ASSERT_EQ(history.records().size(), 6);
    EXPECT_EQ(history.records().last(), later);
}

// A write that fails still tells the owner's listeners, and the view is the file's.
TEST_F(History, FailedChangeIsSignalledAndTheViewFollowsTheFile)
{
    writeDraws(fixtures::syntheticHistory(5, 45000));
    ASSERT_EQ(history.records().size(), 5);
    int signalled = 0;
    QObject::connect(&history, &DrawHistory::changed, [&] { ++signalled; });
    // a missing folder makes the rewrite fail
    history.setFile(home.programFolder() + QStringLiteral("fehlt/"), QStringLiteral("ZahlenUK.dat"));
    EXPECT_THROW(history.replaceAll(fixtures::syntheticHistory(2, 45000)), DrawsFileError);
    EXPECT_EQ(signalled, 1);
    EXPECT_THROW(history.records(), DrawsFileError);
}
