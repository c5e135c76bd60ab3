#include "platform/savefile.h"

#include "platform/programfolder.h"
#include "platform/programtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

int (*writeFilesTogetherRename)(const char*, const char*) = ::rename;

namespace {

// Closes the descriptor on every way out; close() is checked separately where it matters.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // a failed close must not be retried: the descriptor is gone either way
    int close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// A link is followed so the link itself survives and the file it names is replaced,
// as an editor would do.
QString resolveLinks(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 32; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        target = next;
    }
    return target;
}

QString randomSuffix()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return s;
}

// Creates the temp file with O_EXCL under a fresh name; mode 0666 lets the umask give a new
// file the same permissions any other program would.
int createTemp(const QString& target, QString* tempPath, int* err)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.fileName() + QLatin1Char('.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = stem + randomSuffix() + QStringLiteral(".tmp");
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *err = errno;
            return -1;
        }
    }
    *err = EEXIST;
    return -1;
}

bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

int removeLeftovers(const QString& path, const std::function<bool(QStringView)>& isTempMiddle)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(resolveLinks(path));
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QString suffix = QStringLiteral(".tmp");
    const time_t now = ::time(nullptr);
    int removed = 0;
    const QStringList names = folder.entryList({prefix + QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.size() <= prefix.size() + suffix.size()
            || !isTempMiddle(QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size())))
            continue;
        const QByteArray local = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        // a link or anything else that is not a plain file was not made by a save
        if (::lstat(local.constData(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime < leftoverAgeSeconds)
            continue;
        if (::unlink(local.constData()) == 0)
            ++removed;
    }
    return removed;
}

int removeSaveLeftovers(const QString& path)
{
    return removeLeftovers(path, [](QStringView middle) {
        return middle.size() == 6
               && std::all_of(middle.begin(), middle.end(), [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    });
}

QString systemErrorText(int e)
{
    switch (e) {
    case ENOSPC:
        return translate(QStringLiteral("Der Datenträger ist voll."));
    case EDQUOT:
        return translate(QStringLiteral("Der zugeteilte Speicherplatz ist erschöpft."));
    case EACCES:
    case EPERM:
        return translate(QStringLiteral("Der Zugriff wurde verweigert."));
    case EROFS:
        return translate(QStringLiteral("Der Datenträger ist schreibgeschützt."));
    case ENOENT:
        return translate(QStringLiteral("Der Ordner existiert nicht."));
    case ENOTDIR:
        return translate(QStringLiteral("Ein Teil des Pfades ist kein Ordner."));
    case EISDIR:
        return translate(QStringLiteral("An ihrer Stelle steht ein Ordner."));
    case ENAMETOOLONG:
        return translate(QStringLiteral("Der Name ist zu lang."));
    case EIO:
        return translate(QStringLiteral("Ein- oder Ausgabefehler des Datenträgers."));
    case EFBIG:
        return translate(QStringLiteral("Die Datei wäre zu groß."));
    case EMFILE:
    case ENFILE:
        return translate(QStringLiteral("Es sind zu viele Dateien geöffnet."));
    case EBUSY:
    case ETXTBSY:
        return translate(QStringLiteral("Die Datei ist in Gebrauch."));
    default:
        return translate(QStringLiteral("Systemfehler %1 (%2).")).arg(e).arg(QString::fromLocal8Bit(std::strerror(e)));
    }
}

QString writeErrorText(const QString& path, int errorNumber)
{
    return translate(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2"))
        .arg(QDir::toNativeSeparators(path), systemErrorText(errorNumber));
}

namespace {

// A new content written, synced and closed in a temporary file beside its target, waiting
// for the rename.
struct Prepared {
    QString path;          // as the caller named it (for messages)
    QString target;        // links resolved
    QByteArray targetName;
    QByteArray tempName;
};

// The file path stands for, links resolved; false when something other than a plain file
// stands there. *old holds the file's status when *replacing.
bool resolveTarget(const QString& path, Prepared* out, struct stat* old, bool* replacing, QString* error)
{
    if (path.isEmpty())
        return failWith(error, writeErrorText(path, ENOENT));
    out->path = path;
    out->target = resolveLinks(path);
    out->targetName = QFile::encodeName(out->target);
    *replacing = false;
    if (::stat(out->targetName.constData(), old) == 0) {
        // renaming over a folder fails anyway; over a device or pipe it would replace the node
        if (S_ISDIR(old->st_mode))
            return failWith(error, writeErrorText(path, EISDIR));
        if (!S_ISREG(old->st_mode))
            return failWith(error, translate(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: "
                                                  "Unter diesem Namen steht keine gewöhnliche Datei."))
                                       .arg(QDir::toNativeSeparators(path)));
        *replacing = true;
    } else if (errno != ENOENT) {
        return failWith(error, writeErrorText(path, errno));
    }
    return true;
}

// Gives the new temporary file fd the old file's owner and mode (old may be null), writes the
// bytes, syncs and closes it; removes it on failure.
bool fillTemp(Descriptor& fd, const Prepared& p, const struct stat* old, const QByteArray& bytes, QString* error)
{
    int err = 0;
    if (old) {
        // Owner first: changing it may clear the mode's special bits. Only root may give a
        // file away; a plain user at least keeps the group when it belongs to it. Neither is
        // worth failing the save for.
        struct stat mine {};
        if (::fstat(fd.get(), &mine) == 0 && (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid)
            && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd.get(), uid_t(-1), old->st_gid);
        }
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0)
            err = errno;
    }
    if (err == 0)
        err = writeAll(fd.get(), bytes.constData(), bytes.size());
    if (err == 0 && ::fsync(fd.get()) != 0)
        err = errno;
    if (const int closeErr = fd.close(); err == 0)
        err = closeErr;
    if (err != 0) {
        ::unlink(p.tempName.constData());
        return failWith(error, writeErrorText(p.path, err));
    }
    return true;
}

bool prepare(const QString& path, const QByteArray& bytes, Prepared* out, QString* error)
{
    struct stat old {};
    bool replacing = false;
    if (!resolveTarget(path, out, &old, &replacing, error))
        return false;
    QString tempPath;
    int err = 0;
    Descriptor fd(createTemp(out->target, &tempPath, &err));
    if (fd.get() < 0)
        return failWith(error, writeErrorText(path, err));
    out->tempName = QFile::encodeName(tempPath);
    return fillTemp(fd, *out, replacing ? &old : nullptr, bytes, error);
}

int syncFolder(const QByteArray& folder)
{
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return errno;
    if (::fsync(dir.get()) != 0 && errno != EINVAL)  // EINVAL: the file system cannot sync folders
        return errno;
    return 0;
}

// The rename is only durable once the folder's entry is on disk.
bool syncFolderOf(const Prepared& p, QString* error)
{
    // what earlier saves of this file left behind when they were killed midway
    removeSaveLeftovers(p.target);

    if (const int err = syncFolder(QFile::encodeName(QFileInfo(p.target).absolutePath())); err != 0)
        return failWith(error, translate(QStringLiteral("Die Datei „%1“ wurde geschrieben, ist aber nicht sicher "
                                              "auf dem Datenträger angekommen: %2"))
                                   .arg(QDir::toNativeSeparators(p.path), systemErrorText(err)));
    return true;
}

// A name "<name>.XXXXXX.tmp" beside target that nothing holds now.
QByteArray freeTempName(const QString& target)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.fileName() + QLatin1Char('.');
    QByteArray name;
    struct stat st {};
    do
        name = QFile::encodeName(stem + randomSuffix() + QStringLiteral(".tmp"));
    while (::lstat(name.constData(), &st) == 0);
    return name;
}

// The record of one writeFilesTogether run in the settings folder, named "<pid>.XXXXXX":
// one line per file (target, temporary file, the old file's second name or nothing when
// there was no old file; percent-encoded), then "end". "commit" follows once every new
// content is on the disk, "undo" when a rename failed and the old files are being put back.
// A run killed midway is finished from it at the next start.
QString journalFolder() { return configHome() + QStringLiteral("/Quenzel/unfinished"); }

struct JournalEntry {
    QByteArray target;
    QByteArray temp;
    QByteArray backup;
};

class Journal {
public:
    bool open(const QList<JournalEntry>& entries, int* err)
    {
        const QString folder = journalFolder();
        if (!QDir().mkpath(folder)) {
            *err = EACCES;
            return false;
        }
        QByteArray name = QFile::encodeName(folder) + '/' + QByteArray::number(qint64(::getpid())) + ".XXXXXX";
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) {
            *err = errno;
            return false;
        }
        name_ = name;
        QByteArray text;
        for (const JournalEntry& e : entries)
            text += e.target.toPercentEncoding() + '\t' + e.temp.toPercentEncoding() + '\t' + e.backup.toPercentEncoding() + '\n';
        *err = append(text + "end\n");
        if (*err == 0)
            *err = syncFolder(QFile::encodeName(folder));
        return *err == 0;
    }
    int append(const QByteArray& line)
    {
        int err = writeAll(fd_, line.constData(), line.size());
        if (err == 0 && ::fsync(fd_) != 0)
            err = errno;
        return err;
    }
    ~Journal()
    {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(name_.constData());
        }
    }

private:
    int fd_ = -1;
    QByteArray name_;
};

void passStep(const QByteArray& step)
{
    if (writeFilesTogetherStep)
        writeFilesTogetherStep(step.constData());
}

bool exists(const QByteArray& name)
{
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0;
}

} // namespace

void (*writeFilesTogetherStep)(const char* step) = nullptr;

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    Prepared p;
    if (!prepare(path, bytes, &p, error))
        return false;
    if (::rename(p.tempName.constData(), p.targetName.constData()) != 0) {
        const int err = errno;
        ::unlink(p.tempName.constData());
        return failWith(error, writeErrorText(path, err));
    }
    return syncFolderOf(p, error);
}

bool writeFilesTogether(const QList<QPair<QString, QByteArray>>& files, QString* error)
{
    // Every name is chosen and recorded in the journal before anything is made, so a run
    // killed at any point leaves nothing that the next start does not clear away.
    QList<Prepared> prepared;
    QList<JournalEntry> entries;
    QList<std::optional<struct stat>> olds;
    for (const auto& [path, bytes] : files) {
        Prepared p;
        struct stat old {};
        bool replacing = false;
        if (!resolveTarget(path, &p, &old, &replacing, error))
            return false;
        p.tempName = freeTempName(p.target);
        // the old file's second name, so a failed rename can put it back without any room
        // on the disk; a file that was not there is removed instead
        const QByteArray backup = replacing ? freeTempName(p.target) : QByteArray();
        prepared.append(p);
        entries.append({p.targetName, p.tempName, backup});
        olds.append(replacing ? std::optional<struct stat>(old) : std::nullopt);
    }
    int err = 0;
    Journal journal;
    if (!journal.open(entries, &err))
        return failWith(error, writeErrorText(QDir::toNativeSeparators(journalFolder()), err));
    passStep("listed");

    struct Backup {
        bool linked = false;   // under its second name
        bool inMemory = false; // the file system has no links: the old content is kept here
        QByteArray oldBytes;
    };
    QList<Backup> backups(prepared.size());
    qsizetype made = 0;       // temporary files made, and not yet renamed from `renamed` on
    qsizetype renamed = 0;
    auto clearAway = [&] {
        for (qsizetype i = renamed; i < made; ++i)
            ::unlink(prepared[i].tempName.constData());
        for (qsizetype i = 0; i < prepared.size(); ++i)
            if (backups[i].linked)
                ::unlink(entries[i].backup.constData());
    };
    // every new content is on the disk before the first file changes
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const Prepared& p = prepared[i];
        Descriptor fd(::open(p.tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            const int openErr = errno;
            clearAway();
            return failWith(error, writeErrorText(p.path, openErr));
        }
        ++made;
        if (!fillTemp(fd, p, olds[i] ? &*olds[i] : nullptr, files[i].second, error)) {
            clearAway();
            return false;
        }
    }
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        if (entries[i].backup.isEmpty())
            continue;
        Backup& b = backups[i];
        b.linked = ::link(prepared[i].targetName.constData(), entries[i].backup.constData()) == 0;
        if (!b.linked) {
            err = errno;
            QFile old(prepared[i].target);
            b.inMemory = err != EEXIST && old.open(QIODevice::ReadOnly);
            if (b.inMemory)
                b.oldBytes = old.readAll();
            b.inMemory = b.inMemory && old.error() == QFileDevice::NoError;
        }
        if (!b.linked && !b.inMemory) {
            clearAway();
            return failWith(error, writeErrorText(prepared[i].path, err));
        }
    }
    passStep("written");
    if ((err = journal.append("commit\n")) != 0) {
        clearAway();
        return failWith(error, writeErrorText(QDir::toNativeSeparators(journalFolder()), err));
    }
    passStep("committed");

    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const Prepared& p = prepared[i];
        if (writeFilesTogetherRename(p.tempName.constData(), p.targetName.constData()) != 0) {
            err = errno;
            journal.append("undo\n");
            passStep("undoing");
            for (qsizetype k = i - 1; k >= 0; --k) {
                if (backups[k].inMemory)
                    writeFileAtomically(prepared[k].target, backups[k].oldBytes);
                else if (backups[k].linked)
                    ::rename(entries[k].backup.constData(), prepared[k].targetName.constData());
                else
                    ::unlink(prepared[k].targetName.constData());
            }
            clearAway();
            return failWith(error, writeErrorText(p.path, err));
        }
        renamed = i + 1;
        passStep("renamed " + QByteArray::number(renamed));
    }
    bool synced = true;
    for (const Prepared& p : prepared)
        synced = syncFolderOf(p, synced ? error : nullptr) && synced;
    clearAway();
    return synced;
}

int finishInterruptedWrites()
{
    const QDir folder(journalFolder());
    int finished = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // a run of another instance that is still going is its own business
        bool numbered = false;
        const qint64 pid = name.section(QLatin1Char('.'), 0, 0).toLongLong(&numbered);
        if (numbered && pid > 0 && pid != ::getpid() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            continue;
        const QString journalPath = folder.filePath(name);
        QFile f(journalPath);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        QList<JournalEntry> entries;
        bool ended = false, committed = false, undoing = false;
        for (const QByteArray& line : lines) {
            if (ended) {
                committed = committed || line == "commit";
                undoing = undoing || line == "undo";
                continue;
            }
            if (line == "end") {
                ended = true;
                continue;
            }
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 3)
                entries.append({QByteArray::fromPercentEncoding(fields[0]), QByteArray::fromPercentEncoding(fields[1]),
                                QByteArray::fromPercentEncoding(fields[2])});
        }
        // killed while the journal was written: nothing else had been made yet
        if (!ended)
            entries.clear();
        QSet<QByteArray> folders;
        for (const JournalEntry& e : entries) {
            if (committed && !undoing) {
                // every new content was on the disk: the renames are finished
                if (exists(e.temp))
                    ::rename(e.temp.constData(), e.target.constData());
            } else if (undoing) {
                if (!e.backup.isEmpty() && exists(e.backup))
                    ::rename(e.backup.constData(), e.target.constData());
                else if (e.backup.isEmpty() && !exists(e.temp))
                    ::unlink(e.target.constData());
            }
            ::unlink(e.temp.constData());
            if (!e.backup.isEmpty())
                ::unlink(e.backup.constData());
            folders.insert(QFile::encodeName(QFileInfo(QFile::decodeName(e.target)).absolutePath()));
        }
        for (const QByteArray& f : folders)
            syncFolder(f);
        ::unlink(QFile::encodeName(journalPath).constData());
        ++finished;
    }
    return finished;
}

} // namespace zp
