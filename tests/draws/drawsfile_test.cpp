/*
 * Tests DrawsFile, which keeps 32-byte DrawRecords one after another in "ZahlenUK.dat". Reads
 * count only whole records. The writes (append, putInOrder, removeOfDate) must either succeed or
 * leave the file exactly as it was, and must leave no "~" file visible. A legacy "Zahlen.dat" of
 * 16-byte records is migrated into a new draws file but never over an existing one. DrawsFileTest
 * gives each test a fresh TestHome, and the full-disk tests fill a SmallDisk before writing.
 */
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "smalldisk.h"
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

// Five bytes are fewer than one record, so they act as a partial trailing record that reads must
// ignore and writes must not keep.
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
    // Members initialize in declaration order, so home exists before file asks for its program
    // folder.
    DrawsFile file{home.programFolder()};
};

} // namespace

TEST_F(DrawsFileTest, ReadsOnlyWholeRecords)
{
    const QList<DrawRecord> records = drawsOn({day(2020, 1, 1), day(2020, 1, 4)});
    store(records, Junk);
    // 2 × 32 + 5 bytes count as two records. Index 2 and index -1 both throw rather than return a
    // default record.
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.readAll(), records);
    EXPECT_EQ(file.readAt(1), records[1]);
    EXPECT_THROW(file.readAt(2), DrawsFileError);
    EXPECT_THROW(file.readAt(-1), DrawsFileError);
}

TEST_F(DrawsFileTest, MissingFileThrowsWithItsName)
{
    // Each read on a missing file must throw a DrawsFileError whose text contains the file's path.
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
    // An existing file is truncated to zero bytes, not kept or appended to.
    EXPECT_EQ(stored(), QByteArray());
}

TEST_F(DrawsFileTest, AppendWritesOverTrailingBytes)
{
    const DrawRecord first = draw(day(2020, 1, 1));
    const DrawRecord second = draw(day(2020, 1, 4), {9, 10, 11, 12, 13, 14}, 15);
    store({first}, Junk);
    file.append(second);
    // The new record starts right after the last whole record, so it covers the five trailing
    // bytes instead of following them.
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
    // Both records of 04.01.2020 give way to the single corrected one, and the trailing bytes are
    // gone from the result.
    EXPECT_EQ(stored(), bytesOf({draw(day(2020, 1, 1)), corrected, draw(day(2020, 1, 8))}));
    EXPECT_FALSE(present("ZahlenUK.dat~"));
}

TEST_F(DrawsFileTest, PutInOrderInsertsAndAppends)
{
    store(drawsOn({day(2020, 1, 1), day(2020, 1, 8)}));
    file.putInOrder(draw(day(2020, 1, 4)));
    // A record dated between two others goes between them; the next step checks a date after all
    // of them.
    EXPECT_EQ(file.readAll(), drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 8)}));
    // later than every record: kept at the end instead of being lost
    file.putInOrder(draw(day(2020, 1, 11)));
    EXPECT_EQ(file.readAll(),
              drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 8), day(2020, 1, 11)}));
}

TEST_F(DrawsFileTest, PutInOrderDropsWednesdaysBeforeTheCutoff)
{
    // Wednesdays before the 04.06.1986 cutoff are dropped (28.05.1986), while the cutoff Wednesday
    // itself and the Saturdays stay.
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
    // With no record of that date the records stay byte for byte. In the second round the five
    // trailing bytes are dropped as well.
    EXPECT_EQ(stored(), bytesOf(records));

    store(records, Junk);
    file.removeOfDate(day(2020, 1, 2));
    EXPECT_EQ(stored(), bytesOf(records));
}

// 128 records fill exactly one page of the small disk, so one more byte needs a new page.
static QList<DrawRecord> pageOfDraws()
{
    QList<DrawRecord> records;
    // 128 records of 32 bytes make the 4096-byte page. Dates 7 days apart keep one weekday and
    // stay sorted.
    for (int k = 0; k < SmallDisk::PageSize / DrawRecord::Size; ++k)
        records << draw(day(2000, 1, 1) + 7 * k);
    return records;
}

TEST(DrawsFileFullDisk, FailedWritesLeaveTheDrawsFileUntouched)
{
    struct Case {
        const char* what;
        std::function<void(const DrawsFile&)> write;
    };
    // putInOrder inserts a date not in the list, removeOfDate drops the first record, and append
    // goes past the end. All three must fail on the full disk.
    const Case cases[] = {
        {"put in order", [](const DrawsFile& f) { f.putInOrder(draw(day(2000, 1, 4))); }},
        {"remove of date", [](const DrawsFile& f) { f.removeOfDate(day(2000, 1, 1)); }},
        {"append", [](const DrawsFile& f) { f.append(draw(day(2030, 1, 1))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk;
        REQUIRE_SMALL_DISK(disk);
        const QByteArray original = bytesOf(pageOfDraws());
        QFile out(disk.path("ZahlenUK.dat"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(original), original.size());
        out.close();
        // The disk is filled after the original is written. Even removeOfDate, whose result is
        // smaller, is expected to fail, so each write needs free space beyond the existing file.
        disk.fill();

        const DrawsFile file(disk.folder());
        try {
            c.write(file);
            ADD_FAILURE() << "no exception";
        } catch (const DrawsFileError& e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(file.path()), -1) << e.what();
        }
        EXPECT_EQ(file.readAll(), pageOfDraws());
        QFile in(file.path());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), original);
        // Neither a temporary file nor any other file may be left visible.
        EXPECT_EQ(disk.visibleFiles(), QStringList{"ZahlenUK.dat"});
    }
}

TEST(DrawsFileFullDisk, FailedAppendToAMissingFileLeavesNoFile)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    disk.fill();
    const DrawsFile file(disk.folder());
    EXPECT_THROW(file.append(draw(day(2020, 1, 1))), DrawsFileError);
    // A failed append to a missing file must not leave an empty file behind.
    EXPECT_FALSE(file.exists());
}

TEST_F(DrawsFileTest, LeftoverTempFileIsOverwritten)
{
    store(drawsOn({day(2020, 1, 1)}));
    home.writeFile("ZahlenUK.dat~", QByteArray(100, 'x'));
    file.putInOrder(draw(day(2020, 1, 1), {9, 10, 11, 12, 13, 14}, 15));
    // A 100-byte leftover "~" file neither blocks putInOrder nor leaks into the result.
    EXPECT_EQ(stored(), draw(day(2020, 1, 1), {9, 10, 11, 12, 13, 14}, 15).toBytes());
}

// ---- migration of the 16-byte legacy file ----

TEST_F(DrawsFileTest, MigratesEmptyLegacyFile)
{
    home.writeFile("Zahlen.dat", {});
    // An empty legacy file still migrates and gives an empty draws file.
    EXPECT_TRUE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_TRUE(present("ZahlenUK.dat"));
    EXPECT_EQ(stored(), QByteArray());
}

TEST_F(DrawsFileTest, MigrationKeepsSuperzahlAndZeroesDigits)
{
    DrawRecord legacy = draw(day(2020, 1, 1), {5, 12, 19, 23, 40, 59}, 7);
    legacy.superzahl = 8;
    // The first 16 bytes of a full record make one legacy record. The three extra bytes are a
    // partial record that the migration drops.
    const QByteArray source = legacy.toBytes().left(16) + QByteArray("\x01\x02\x03", 3);
    home.writeFile("Zahlen.dat", source);

    EXPECT_TRUE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_EQ(stored(), legacy.toBytes());
    EXPECT_EQ(file.readAt(0).superzahl, 8);
    // The source is kept unchanged, and only the two files exist afterwards.
    EXPECT_EQ(home.readFile("Zahlen.dat"), source);
    EXPECT_EQ(QDir(home.programFolder()).entryList(QDir::Files), (QStringList{"Zahlen.dat", "ZahlenUK.dat"}));
}

TEST_F(DrawsFileTest, FailedMigrationLeavesNoDrawsFile)
{
    // unreadable source
    ASSERT_TRUE(QDir().mkpath(home.path("Zahlen.dat")));
    // A directory named Zahlen.dat cannot be read as a file, so migration fails and creates
    // nothing.
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_FALSE(present("ZahlenUK.dat"));

    // missing source
    ASSERT_TRUE(QDir(home.programFolder()).rmdir("Zahlen.dat"));
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_FALSE(present("ZahlenUK.dat"));

}

TEST(DrawsFileFullDisk, FailedMigrationLeavesNoDrawsFileAndIsTriedAgain)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    QByteArray legacy;
    for (const DrawRecord& r : pageOfDraws())
        legacy += r.toBytes().left(DrawRecord::LegacySize);
    QFile out(disk.path("Zahlen.dat"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(legacy), legacy.size());
    out.close();
    disk.fill();

    QString error;
    // The error text must name the target path, not only the source.
    EXPECT_FALSE(DrawsFile::migrateLegacy(disk.folder(), &error));
    EXPECT_EQ(disk.visibleFiles(), QStringList{"Zahlen.dat"});
    EXPECT_TRUE(error.contains(disk.path("ZahlenUK.dat"))) << error.toStdString();

    // where the draw display or the update would create an empty file, the conversion is
    // tried instead and its failure reported
    const DrawsFile file(disk.folder());
    try {
        // When conversion fails, the exception names the legacy file and no draws file is created.
        file.convertPendingLegacy();
        ADD_FAILURE() << "no exception";
    } catch (const DrawsFileError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(disk.path("Zahlen.dat")), -1) << e.what();
    }
    EXPECT_FALSE(file.exists());

    disk.release();
    EXPECT_TRUE(file.convertPendingLegacy());
    EXPECT_EQ(file.readAll(), pageOfDraws());
    // The older file remains, but a draws file now exists, so nothing is pending any more.
    EXPECT_FALSE(file.convertPendingLegacy());  // done: nothing left to convert
}

TEST_F(DrawsFileTest, NothingPendingWithoutTheOlderFile)
{
    EXPECT_FALSE(file.convertPendingLegacy());
    EXPECT_FALSE(file.exists());
    // only the standard draws file takes over the older one
    home.writeFile("Zahlen.dat", QByteArray(16, '\0'));
    // Only the standard file name takes over Zahlen.dat; another name reports nothing pending.
    EXPECT_FALSE(DrawsFile(home.programFolder(), "Andere.dat").convertPendingLegacy());
    EXPECT_FALSE(file.exists());
}

TEST_F(DrawsFileTest, MigrationNeverOverwritesAnExistingDrawsFile)
{
    const QList<DrawRecord> records = drawsOn({day(2020, 1, 1)});
    store(records);
    home.writeFile("Zahlen.dat", QByteArray(32, '\0'));
    // Migration returns false and leaves the existing draws file untouched.
    EXPECT_FALSE(DrawsFile::migrateLegacy(home.programFolder()));
    EXPECT_EQ(stored(), bytesOf(records));
}
