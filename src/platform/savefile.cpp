#include "platform/savefile.h"

#include "platform/programtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstring>
#include <fcntl.h>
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

// A second name for target in its folder, "<name>.XXXXXX.tmp"; empty and *err on failure.
QByteArray linkUnderTempName(const QString& target, int* err)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.fileName() + QLatin1Char('.');
    const QByteArray targetName = QFile::encodeName(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = QFile::encodeName(stem + randomSuffix() + QStringLiteral(".tmp"));
        if (::link(targetName.constData(), candidate.constData()) == 0)
            return candidate;
        if (errno != EEXIST) {
            *err = errno;
            return {};
        }
    }
    *err = EEXIST;
    return {};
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

bool prepare(const QString& path, const QByteArray& bytes, Prepared* out, QString* error)
{
    if (path.isEmpty())
        return failWith(error, writeErrorText(path, ENOENT));
    const QString target = resolveLinks(path);
    const QByteArray targetName = QFile::encodeName(target);

    struct stat old {};
    bool replacing = false;
    if (::stat(targetName.constData(), &old) == 0) {
        // renaming over a folder fails anyway; over a device or pipe it would replace the node
        if (S_ISDIR(old.st_mode))
            return failWith(error, writeErrorText(path, EISDIR));
        if (!S_ISREG(old.st_mode))
            return failWith(error, translate(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: "
                                                  "Unter diesem Namen steht keine gewöhnliche Datei."))
                                       .arg(QDir::toNativeSeparators(path)));
        replacing = true;
    } else if (errno != ENOENT) {
        return failWith(error, writeErrorText(path, errno));
    }

    QString tempPath;
    int err = 0;
    Descriptor fd(createTemp(target, &tempPath, &err));
    if (fd.get() < 0)
        return failWith(error, writeErrorText(path, err));
    const QByteArray tempName = QFile::encodeName(tempPath);

    if (replacing) {
        // Owner first: changing it may clear the mode's special bits. Only root may give a
        // file away; a plain user at least keeps the group when it belongs to it. Neither is
        // worth failing the save for.
        struct stat mine {};
        if (::fstat(fd.get(), &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid)
            && ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd.get(), uid_t(-1), old.st_gid);
        }
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
            err = errno;
    }
    if (err == 0)
        err = writeAll(fd.get(), bytes.constData(), bytes.size());
    if (err == 0 && ::fsync(fd.get()) != 0)
        err = errno;
    if (const int closeErr = fd.close(); err == 0)
        err = closeErr;
    if (err != 0) {
        ::unlink(tempName.constData());
        return failWith(error, writeErrorText(path, err));
    }
    *out = {path, target, targetName, tempName};
    return true;
}

// The rename is only durable once the folder's entry is on disk.
bool syncFolderOf(const Prepared& p, QString* error)
{
    // what earlier saves of this file left behind when they were killed midway
    removeSaveLeftovers(p.target);

    int err = 0;
    const QByteArray folder = QFile::encodeName(QFileInfo(p.target).absolutePath());
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        err = errno;
    else if (::fsync(dir.get()) != 0 && errno != EINVAL)  // EINVAL: the file system cannot sync folders
        err = errno;
    if (err != 0)
        return failWith(error, translate(QStringLiteral("Die Datei „%1“ wurde geschrieben, ist aber nicht sicher "
                                              "auf dem Datenträger angekommen: %2"))
                                   .arg(QDir::toNativeSeparators(p.path), systemErrorText(err)));
    return true;
}

} // namespace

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
    // every new content is on the disk before the first file changes
    QList<Prepared> prepared;
    for (const auto& [path, bytes] : files) {
        Prepared p;
        if (!prepare(path, bytes, &p, error)) {
            for (const Prepared& q : prepared)
                ::unlink(q.tempName.constData());
            return false;
        }
        prepared.append(p);
    }
    // Each old file gets a second name first, so a later rename that fails can put it back
    // without needing any room on the disk. A file that was not there is removed instead.
    struct Backup {
        QByteArray name;       // the old file's second name; empty: no old file or no link
        bool inMemory = false; // the file system has no links: the old content is kept here
        QByteArray oldBytes;
    };
    QList<Backup> backups;
    auto undo = [&](qsizetype renamed) {
        for (qsizetype i = renamed - 1; i >= 0; --i) {
            const Prepared& p = prepared[i];
            if (backups[i].inMemory)
                writeFileAtomically(p.target, backups[i].oldBytes);
            else if (backups[i].name.isEmpty())
                ::unlink(p.targetName.constData());
            else
                ::rename(backups[i].name.constData(), p.targetName.constData());
        }
    };
    auto dropBackups = [&] {
        for (const Backup& b : backups)
            if (!b.name.isEmpty())
                ::unlink(b.name.constData());
    };
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const Prepared& p = prepared[i];
        Backup b;
        if (::access(p.targetName.constData(), F_OK) == 0) {
            // named like a temporary file, so a run killed here leaves nothing for good
            int err = 0;
            b.name = linkUnderTempName(p.target, &err);
            if (b.name.isEmpty()) {
                QFile old(p.target);
                b.inMemory = old.open(QIODevice::ReadOnly);
                if (b.inMemory)
                    b.oldBytes = old.readAll();
                b.inMemory = b.inMemory && old.error() == QFileDevice::NoError;
            }
            if (b.name.isEmpty() && !b.inMemory) {
                dropBackups();
                for (const Prepared& q : prepared)
                    ::unlink(q.tempName.constData());
                return failWith(error, writeErrorText(p.path, err));
            }
        }
        backups.append(b);
    }
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const Prepared& p = prepared[i];
        if (writeFilesTogetherRename(p.tempName.constData(), p.targetName.constData()) != 0) {
            const int err = errno;
            undo(i);
            for (qsizetype j = i; j < prepared.size(); ++j)
                ::unlink(prepared[j].tempName.constData());
            dropBackups();
            return failWith(error, writeErrorText(p.path, err));
        }
    }
    dropBackups();
    bool synced = true;
    for (const Prepared& p : prepared)
        synced = syncFolderOf(p, synced ? error : nullptr) && synced;
    return synced;
}

} // namespace zp
