/*
 * Runs writeFileAtomically and writeFilesTogether against real folders. TestHome gives each case a
 * fresh program folder, and SmallDisk gives a tiny filesystem that can be filled. The local
 * helpers read files back, write raw bytes, read permission bits and list every folder entry, so
 * each test can check content, mode and that nothing is left beside the target. Umask limits a
 * umask change to one scope. The last test swaps zp::writeFilesTogetherRename for a counting
 * rename and sets ::rename back straight after the call, so later cases and tests use the real
 * rename.
 */
#include "platform/savefile.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using zp::writeFileAtomically;

namespace {

// Returns a marker instead of empty bytes when the file cannot be opened, so a missing file never
// matches an expected empty content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// ASSERT inside a void helper only leaves the helper; the failure is still recorded and the
// calling test goes on.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// lstat does not follow links, so the named path itself is examined. The mask keeps the
// permission, setuid, setgid and sticky bits, and -1 on failure never equals an expected mode.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

// Hidden and System bring in dotfiles, fifos and dangling links too, so any leftover of any kind
// breaks a comparison; sorting by name lets tests compare against literal lists.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Sets the umask for one test; the process-wide value comes back afterwards.
class Umask {
public:
    // ::umask returns the previous mask, so one call both installs m and records what the
    // destructor restores.
    explicit Umask(mode_t m) : old_(::umask(m)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

TEST(SaveFile, NewFileGetsDefaultPermissionsAndNothingElseIsLeft)
{
    struct Case {
        mode_t umask;
        mode_t expected;
    };
    // A new file gets 0666 without the umask bits: 022 gives 0644, 077 gives 0600 and 002 gives
    // 0664.
    const Case cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umask);
        // A fresh TestHome per case, so the final listing sees only this case's file.
        TestHome home;
        // Declared after home, so it is destroyed first and the umask is restored before the
        // folder goes.
        const Umask mask(c.umask);
        // The sentinel shows that a successful write leaves the error string untouched.
        QString error = "unchanged";
        ASSERT_TRUE(writeFileAtomically(home.path("neu.txt"), "Inhalt", &error));
        EXPECT_EQ(error, "unchanged");
        EXPECT_EQ(readAll(home.path("neu.txt")), "Inhalt");
        EXPECT_EQ(modeOf(home.path("neu.txt")), c.expected);
        EXPECT_EQ(filesIn(home.programFolder()), QStringList{"neu.txt"});
    }
}

TEST(SaveFile, ReplacingKeepsPermissionsAndLinks)
{
    TestHome home;
    const Umask mask(022);
    const QString target = home.path("liste.zpw");
    // The old content is longer than the new one, so reading back exactly "neu" shows no tail of
    // the old bytes survives.
    writeRaw(target, "alter Inhalt, der länger ist als der neue");
    // 0640 differs from the 0644 a fresh file gets under umask 022, so finding it afterwards shows
    // the mode is carried over from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);

    ASSERT_TRUE(writeFileAtomically(target, "neu"));
    EXPECT_EQ(readAll(target), "neu");
    EXPECT_EQ(modeOf(target), 0640u);

    // a link stays a link; the file it names takes the content
    const QString link = home.path("verweis.zpw");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(writeFileAtomically(link, "über den Verweis"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), "über den Verweis");
    EXPECT_EQ(modeOf(target), 0640u);
    // Only the two names remain: the link was not turned into a regular file and no temporary file
    // is left.
    EXPECT_EQ(filesIn(home.programFolder()), (QStringList{"liste.zpw", "verweis.zpw"}));
}

TEST(SaveFile, FullDiskKeepsTheOldFileByteForByte)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    const QString target = disk.path("Pilot59.reg");
    // one whole page, so any further byte needs a page the full disk no longer has
    const QByteArray old(SmallDisk::PageSize, 'a');
    writeRaw(target, old);
    // The odd mode 0604 is checked after the failed write and again after the later successful
    // one.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);
    disk.fill();

    QString error;
    EXPECT_FALSE(writeFileAtomically(target, QByteArray(3 * SmallDisk::PageSize, 'b'), &error));
    EXPECT_EQ(readAll(target), old);
    EXPECT_EQ(modeOf(target), 0604u);
    // The message must name the path and contain the German word for full.
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    EXPECT_TRUE(error.contains("voll")) << error.toStdString();
    EXPECT_EQ(disk.visibleFiles(), QStringList{"Pilot59.reg"});

    // a new file on the full disk is not created at all
    EXPECT_FALSE(writeFileAtomically(disk.path("neu.dat"), "x", &error));
    EXPECT_TRUE(error.contains(disk.path("neu.dat"))) << error.toStdString();
    EXPECT_EQ(disk.visibleFiles(), QStringList{"Pilot59.reg"});

    // with room again the same call goes through
    disk.release();
    // After release the new content takes the file's place with its mode 0604 intact.
    ASSERT_TRUE(writeFileAtomically(target, "neu", &error)) << error.toStdString();
    EXPECT_EQ(readAll(target), "neu");
    EXPECT_EQ(modeOf(target), 0604u);
}

TEST(SaveFile, WhatStandsInTheWayIsLeftAsItWas)
{
    TestHome home;
    const QString folder = home.path("ordner");
    const QString fifo = home.path("rohr");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The subfolder shows at the end that the folder's content survived the failed write.
    ASSERT_TRUE(QDir().mkpath(home.path("ordner/drin")));
    // The fifo gives a path that is neither a regular file nor a folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        const char* what;
        QString path;
        const char* reason;
    };
    // Each reason is a German fragment looked for in the error text; fromUtf8 is needed because
    // one contains ö.
    const Case cases[] = {
        {"folder in the target's place", folder, "Ordner"},
        {"fifo in the target's place", fifo, "keine gewöhnliche Datei"},
        {"missing folder", home.path("fehlt/datei.txt"), "existiert nicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(writeFileAtomically(c.path, "x", &error));
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder + "/drin").isDir());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Only the two obstacles remain, with no temporary file beside them.
    EXPECT_EQ(filesIn(home.programFolder()), (QStringList{"ordner", "rohr"}));
}

// What killed saves left beside a file goes with the next save of that file; a young one
// (a save under way elsewhere) and whatever only looks similar stay.
TEST(SaveFile, LeftoversOfKilledSavesGoWithTheNextSave)
{
    TestHome home;
    const QString folder = home.programFolder();
    const QString target = folder + "Pilot59.reg";
    // Writes the file and then moves its modification time back by ageSeconds, so the age rule is
    // tested without waiting.
    auto leftover = [&](const QString& name, int ageSeconds) {
        writeRaw(folder + name, "half");
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    leftover("Pilot59.reg.a1B2c3.tmp", 3600);
    // Tied to the threshold constant plus five seconds, so the case stays old enough whatever the
    // threshold is.
    leftover("Pilot59.reg.Zz9Yy8.tmp", zp::leftoverAgeSeconds + 5);
    leftover("Pilot59.reg.young1.tmp", 0);          // may be another instance's save
    leftover("Pilot59.reg.a1b2c.tmp", 3600);        // five characters: not one of ours
    leftover("Pilot59.reg.a1-2c3.tmp", 3600);
    leftover("Other.reg.a1B2c3.tmp", 3600);         // another file's
    leftover("Pilot59.reg.tmp", 3600);
    // A link whose name matches the pattern stays, and so does the other file's leftover it points
    // to.
    ASSERT_EQ(::symlink("Other.reg.a1B2c3.tmp", QFile::encodeName(folder + "Pilot59.reg.link01.tmp").constData()), 0);

    ASSERT_TRUE(writeFileAtomically(target, "neu"));
    EXPECT_EQ(readAll(target), "neu");
    // Of all the leftovers, only the two old ones with six letters and digits after the target's
    // name are gone.
    EXPECT_EQ(filesIn(folder), (QStringList{"Other.reg.a1B2c3.tmp", "Pilot59.reg", "Pilot59.reg.a1-2c3.tmp",
                                            "Pilot59.reg.a1b2c.tmp", "Pilot59.reg.link01.tmp", "Pilot59.reg.tmp",
                                            "Pilot59.reg.young1.tmp"}));
}

namespace {
// Counts rename calls within one case; reset before each call.
int renames = 0;
// Has the rename signature. The second call fails the way rename reports errors, with errno EIO
// and -1, and every other call passes through to ::rename.
int failSecondRename(const char* from, const char* to)
{
    if (++renames == 2) {
        errno = EIO;
        return -1;
    }
    return ::rename(from, to);
}
} // namespace

// Two files written together: when the second cannot take its place, the first gets its old
// content back (or goes again when it was new), and nothing is left beside them.
TEST(SaveFile, FilesWrittenTogetherChangeAllOrNone)
{
    struct Case {
        const char* what;
        bool firstExists, secondExists;
        bool secondRenameFails;
        bool secondFolderMissing;
    };
    const Case cases[] = {
        {"both there, second rename fails", true, true, true, false},
        {"only the first there, second rename fails", true, false, true, false},
        {"neither there, second rename fails", false, false, true, false},
        {"second cannot be prepared", true, false, false, true},
        {"all goes well", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        const QString folder = home.programFolder();
        const QString first = folder + "sprache.txt";
        // The missing subfolder fehlt/ keeps the second file from being prepared at all.
        const QString second = folder + (c.secondFolderMissing ? "fehlt/" : "") + "sprache.txt.trans";
        if (c.firstExists)
            writeRaw(first, "alter Katalog");
        if (c.secondExists)
            writeRaw(second, "alte Vorlage");
        // Snapshot of the listing before the call; on failure the folder must look exactly like
        // this again.
        const QStringList before = filesIn(folder);
        renames = 0;
        zp::writeFilesTogetherRename = c.secondRenameFails ? failSecondRename : ::rename;
        QString error;
        const bool ok = zp::writeFilesTogether({{first, "neuer Katalog"}, {second, "neue Vorlage"}}, &error);
        // Restored right after the call and before any expectation, so the next case starts with
        // the real rename.
        zp::writeFilesTogetherRename = ::rename;
        // Only the last case, with no fault injected, is expected to succeed.
        const bool fails = c.secondRenameFails || c.secondFolderMissing;
        EXPECT_EQ(ok, !fails);
        if (fails) {
            EXPECT_TRUE(error.contains("sprache.txt.trans")) << error.toStdString();
            // An equal listing means a newly created first file was removed again and no temporary
            // or backup file stayed.
            EXPECT_EQ(filesIn(folder), before);
            EXPECT_EQ(QFileInfo::exists(first), c.firstExists);
            if (c.firstExists)
                EXPECT_EQ(readAll(first), "alter Katalog");
            if (c.secondExists)
                EXPECT_EQ(readAll(second), "alte Vorlage");
        } else {
            EXPECT_EQ(readAll(first), "neuer Katalog");
            EXPECT_EQ(readAll(second), "neue Vorlage");
            EXPECT_EQ(filesIn(folder), (QStringList{"sprache.txt", "sprache.txt.trans"}));
        }
        // the run's journal goes with it
        EXPECT_TRUE(QDir(home.configHome() + "/Quenzel/unfinished").isEmpty());
    }
}
