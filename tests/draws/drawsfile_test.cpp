#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using fixtures::bytesOf;
using fixtures::day;
using fixtures::draw;
using fixtures::drawsOn;
using zp::DrawRecord;
using zp::DrawsFile;
using zp::DrawsFileError;

namespace {

const QByteArray Junk("\x11\x22\x33\x44\x55", 5);

class DrawsFileTest : public ::testing::Test {
protected:
    void store(const QList<DrawRecord>& records, const QByteArray& trailing = {}) const
    {
        home.writeFile("ZahlenUK.dat", bytesOf(records) + trailing);
    }
    QByteArray stored() const { return home.readFile("ZahlenUK.dat"); }
    bool present(const QString& name) const { return QFileInfo::exists(home.path(name)); }

    TestHome home;
    DrawsFile file{home.programFolder()};
};

} // namespace

TEST_F(DrawsFileTest, ReadsOnlyWholeRecords)
{
    const QList<DrawRecord> records = drawsOn({day(2020, 1, 1), day(2020, 1, 4)});
    store(records, Junk);
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.readAll(), records);
    EXPECT_EQ(file.readAt(1), records[1]);
    EXPECT_THROW(file.readAt(2), DrawsFileError);
    EXPECT_THROW(file.readAt(-1), DrawsFileError);
}

TEST_F(DrawsFileTest, MissingFileThrowsWithItsName)
{
    const std::function<void()> reads[] = {
        [&] { file.readAll(); }, [&] { file.count(); }, [&] { file.readAt(0); }};
    for (const auto& read : reads) {
        try {
            read();
            ADD_FAILURE() << "no exception";
        } catch (const DrawsFileError& e) {
            EXPECT_NE(QString::fromStdString(e.what()).indexOf(file.path()), -1) << e.what();
        }
    }
}

TEST_F(DrawsFileTest, CreateEmptyTruncates)
{
    store(drawsOn({day(2020, 1, 1)}));
    file.createEmpty();
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(stored(), QByteArray());
}

TEST_F(DrawsFileTest, AppendWritesOverTrailingBytes)
{
    const DrawRecord first = draw(day(2020, 1, 1));
    const DrawRecord second = draw(day(2020, 1, 4), {9, 10, 11, 12, 13, 14}, 15);
    store({first}, Junk);
    file.append(second);
    EXPECT_EQ(stored(), bytesOf({first, second}));
}

TEST_F(DrawsFileTest, AppendCreatesAMissingFile)
{
    const QList<DrawRecord> records = drawsOn({day(2020, 1, 1), day(2020, 1, 4)});
    file.append(records);
    EXPECT_EQ(stored(), bytesOf(records));
}

TEST_F(DrawsFileTest, AppendReportsAFailedWrite)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // every write to /dev/full fails with "no space left"
    EXPECT_THROW(DrawsFile("/dev/", "full").append(draw(day(2020, 1, 1))), DrawsFileError);
}

TEST_F(DrawsFileTest, PutInOrderReplacesAllRecordsOfTheDate)
{
    store(drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 4), day(2020, 1, 8)}), Junk);
    const DrawRecord corrected = draw(day(2020, 1, 4), {9, 10, 11, 12, 13, 14}, 15);
    file.putInOrder(corrected);
    EXPECT_EQ(stored(), bytesOf({draw(day(2020, 1, 1)), corrected, draw(day(2020, 1, 8))}));
    EXPECT_FALSE(present("ZahlenUK.dat~"));
}

TEST_F(DrawsFileTest, PutInOrderInsertsAndAppends)
{
    store(drawsOn({day(2020, 1, 1), day(2020, 1, 8)}));
    file.putInOrder(draw(day(2020, 1, 4)));
    EXPECT_EQ(file.readAll(), drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 8)}));
    // later than every record: kept at the end instead of being lost
    file.putInOrder(draw(day(2020, 1, 11)));
    EXPECT_EQ(file.readAll(),
              drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 8), day(2020, 1, 11)}));
}

TEST_F(DrawsFileTest, PutInOrderDropsWednesdaysBeforeTheCutoff)
{
    EXPECT_EQ(DrawsFile::wednesdayCutoff(), day(1986, 6, 4));
    store(drawsOn({day(1986, 5, 28), day(1986, 5, 31), day(1986, 6, 4), day(1986, 6, 7)}));
    file.putInOrder(draw(day(1986, 6, 7)));
    EXPECT_EQ(file.readAll(), drawsOn({day(1986, 5, 31), day(1986, 6, 4), day(1986, 6, 7)}));
}

TEST_F(DrawsFileTest, RemoveOfDateRemovesEveryRecordOfThatDate)
{
    store(drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 4), day(2020, 1, 8)}));
    file.removeOfDate(day(2020, 1, 4));
    EXPECT_EQ(file.readAll(), drawsOn({day(2020, 1, 1), day(2020, 1, 8)}));
    EXPECT_FALSE(present("Zahlen.da~"));
}

TEST_F(DrawsFileTest, RemoveOfAbsentDateKeepsRecordsAndDropsTrailingBytes)
{
    const QList<DrawRecord> records = drawsOn({day(2020, 1, 1), day(2020, 1, 4)});
    store(records);
    file.removeOfDate(day(2020, 1, 2));
    EXPECT_EQ(stored(), bytesOf(records));

    store(records, Junk);
    file.removeOfDate(day(2020, 1, 2));
    EXPECT_EQ(stored(), bytesOf(records));
}

TEST_F(DrawsFileTest, FailedRewriteLeavesTheDrawsFileUntouched)
{
    struct Case {
        const char* tempName;
        std::function<void(const DrawsFile&)> rewrite;
    };
    const Case cases[] = {
        {"ZahlenUK.dat~", [](const DrawsFile& f) { f.putInOrder(draw(day(2020, 1, 4))); }},
        {"Zahlen.da~", [](const DrawsFile& f) { f.removeOfDate(day(2020, 1, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempName);
        TestHome home;
        const QByteArray original = bytesOf(drawsOn({day(2020, 1, 1), day(2020, 1, 8)})) + Junk;
        home.writeFile("ZahlenUK.dat", original);
        // a directory in the temp file's place cannot be opened for writing
        ASSERT_TRUE(QDir().mkpath(home.path(c.tempName)));
        EXPECT_THROW(c.rewrite(DrawsFile(home.programFolder())), DrawsFileError);
        EXPECT_EQ(home.readFile("ZahlenUK.dat"), original);
    }
}

TEST_F(DrawsFileTest, LeftoverTempFileIsOverwritten)
{
    store(drawsOn({day(2020, 1, 1)}));
    home.writeFile("ZahlenUK.dat~", QByteArray(100, 'x'));
    file.putInOrder(draw(day(2020, 1, 1), {9, 10, 11, 12, 13, 14}, 15));
    EXPECT_EQ(stored(), draw(day(2020, 1, 1), {9, 10, 11, 12, 13, 14}, 15).toBytes());
}

// ---- migration of the 16-byte legacy file ----

TEST_F(DrawsFileTest, MigratesEmptyLegacyFile)
{
    home.writeFile("Zahlen.dat", {});
    EXPECT_TRUE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_TRUE(present("ZahlenUK.dat"));
    EXPECT_EQ(stored(), QByteArray());
}

TEST_F(DrawsFileTest, MigrationKeepsSuperzahlAndZeroesDigits)
{
    DrawRecord legacy = draw(day(2020, 1, 1), {5, 12, 19, 23, 40, 59}, 7);
    legacy.superzahl = 8;
    const QByteArray source = legacy.toBytes().left(16) + QByteArray("\x01\x02\x03", 3);
    home.writeFile("Zahlen.dat", source);
    // a half-written result of an earlier run must not get in the way
    home.writeFile("ZahlenUK.dat~", QByteArray(20, 'x'));

    EXPECT_TRUE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_EQ(stored(), legacy.toBytes());
    EXPECT_EQ(file.readAt(0).superzahl, 8);
    EXPECT_EQ(home.readFile("Zahlen.dat"), source);
    EXPECT_FALSE(present("ZahlenUK.dat~"));
}

TEST_F(DrawsFileTest, FailedMigrationLeavesNoDrawsFile)
{
    // unreadable source
    ASSERT_TRUE(QDir().mkpath(home.path("Zahlen.dat")));
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_FALSE(present("ZahlenUK.dat"));

    // missing source
    ASSERT_TRUE(QDir(home.programFolder()).rmdir("Zahlen.dat"));
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_FALSE(present("ZahlenUK.dat"));

    // result cannot be written
    home.writeFile("Zahlen.dat", QByteArray(16, '\0'));
    ASSERT_TRUE(QDir().mkpath(home.path("ZahlenUK.dat~")));
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_FALSE(present("ZahlenUK.dat"));
}

TEST_F(DrawsFileTest, MigrationNeverOverwritesAnExistingDrawsFile)
{
    const QList<DrawRecord> records = drawsOn({day(2020, 1, 1)});
    store(records);
    home.writeFile("Zahlen.dat", QByteArray(32, '\0'));
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_EQ(stored(), bytesOf(records));
}
