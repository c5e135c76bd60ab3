#include "platform/savefile.h"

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

int removeSaveLeftovers(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(resolveLinks(path));
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QString suffix = QStringLiteral(".tmp");
    const time_t now = ::time(nullptr);
    int removed = 0;
    const QStringList names = folder.entryList({prefix + QStringLiteral("??????") + suffix},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString middle = name.mid(prefix.size(), 6);
        if (name.size() != prefix.size() + 6 + suffix.size()
            || !std::all_of(middle.begin(), middle.end(),
                            [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }))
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

QString systemErrorText(int e)
{
    switch (e) {
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll.");
    case EDQUOT:
        return QStringLiteral("Der zugeteilte Speicherplatz ist erschöpft.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Der Zugriff wurde verweigert.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("An ihrer Stelle steht ein Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case EIO:
        return QStringLiteral("Ein- oder Ausgabefehler des Datenträgers.");
    case EFBIG:
        return QStringLiteral("Die Datei wäre zu groß.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei ist in Gebrauch.");
    default:
        return QStringLiteral("Systemfehler %1 (%2).").arg(e).arg(QString::fromLocal8Bit(std::strerror(e)));
    }
}

QString writeErrorText(const QString& path, int errorNumber)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
        .arg(QDir::toNativeSeparators(path), systemErrorText(errorNumber));
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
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
            return failWith(error, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: "
                                                  "Unter diesem Namen steht keine gewöhnliche Datei.")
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
    if (err == 0 && ::rename(tempName.constData(), targetName.constData()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(tempName.constData());
        return failWith(error, writeErrorText(path, err));
    }

    // what earlier saves of this file left behind when they were killed midway
    removeSaveLeftovers(target);

    // the rename is only durable once the folder's entry is on disk
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        err = errno;
    else if (::fsync(dir.get()) != 0 && errno != EINVAL)  // EINVAL: the file system cannot sync folders
        err = errno;
    if (err != 0)
        return failWith(error, QStringLiteral("Die Datei „%1“ wurde geschrieben, ist aber nicht sicher "
                                              "auf dem Datenträger angekommen: %2")
                                   .arg(QDir::toNativeSeparators(path), systemErrorText(err)));
    return true;
}

} // namespace zp
