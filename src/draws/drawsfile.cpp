#include "draws/drawsfile.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/savefile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zp {

int (*drawsFileAppendClose)(int fd) = ::close;

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw DrawsFileError(message.toStdString());
}

QString missingText(const QString& path) { return translate(QStringLiteral("Die Datei %1 fehlt.")).arg(path); }
QString readText(const QString& path)
{
    return translate(QStringLiteral("Die Datei %1 konnte nicht gelesen werden.")).arg(path);
}
void openForReading(QFile& f)
{
    if (!QFileInfo::exists(f.fileName()))
        fail(missingText(f.fileName()));
    if (!f.open(QIODevice::ReadOnly))
        fail(readText(f.fileName()));
}

QByteArray encodeAll(const QList<DrawRecord>& records)
{
    QByteArray bytes;
    bytes.reserve(records.size() * DrawRecord::Size);
    for (const DrawRecord& r : records)
        bytes += r.toBytes();
    return bytes;
}

// Writes bytes at offset, going on after short writes. Returns 0 or the error number.
int writeAt(int fd, const QByteArray& bytes, qint64 offset)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(left), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        left -= n;
        offset += n;
    }
    return 0;
}

} // namespace

DrawsFile::DrawsFile(QString folder, QString name) : folder_(std::move(folder)), name_(std::move(name)) {}

bool DrawsFile::exists() const { return QFileInfo::exists(path()); }

QList<DrawRecord> DrawsFile::readAll() const
{
    QFile f(path());
    openForReading(f);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        fail(readText(path()));
    QList<DrawRecord> records;
    const qsizetype n = bytes.size() / DrawRecord::Size;
    records.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        records.append(DrawRecord::fromBytes(bytes.constData() + k * DrawRecord::Size));
    return records;
}

int DrawsFile::count() const
{
    QFile f(path());
    openForReading(f);
    return static_cast<int>(f.size() / DrawRecord::Size);
}

DrawRecord DrawsFile::readAt(int index) const
{
    QFile f(path());
    openForReading(f);
    if (index < 0 || index >= f.size() / DrawRecord::Size)
        fail(translate(QStringLiteral("Die Datei %1 enthält keine Ziehung Nr. %2.")).arg(path()).arg(index));
    QByteArray bytes;
    if (f.seek(qint64(index) * DrawRecord::Size))
        bytes = f.read(DrawRecord::Size);
    if (bytes.size() != DrawRecord::Size)
        fail(readText(path()));
    return DrawRecord::fromBytes(bytes.constData());
}

void DrawsFile::createEmpty() const
{
    // an existing file is only emptied once its replacement is safely in place
    QString error;
    if (!writeFileAtomically(path(), {}, &error))
        fail(error);
}

void DrawsFile::append(const DrawRecord& r) const { append(QList<DrawRecord>{r}); }

void DrawsFile::append(const QList<DrawRecord>& rs) const
{
    // An append cannot go through a temp file without copying the whole history each time;
    // instead the file is cut back to its last whole record whenever a step fails, so the
    // records already there are never touched.
    const QByteArray name = QFile::encodeName(path());
    bool created = false;
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        fail(writeErrorText(path(), errno));
    struct stat st {};
    int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    const qint64 whole = err == 0 ? st.st_size / DrawRecord::Size * DrawRecord::Size : 0;
    const QByteArray bytes = encodeAll(rs);
    if (err == 0)
        err = writeAt(fd, bytes, whole);
    // bytes after the last whole record that the new ones did not cover would pose as a record
    if (err == 0 && st.st_size > whole + bytes.size() && ::ftruncate(fd, off_t(whole + bytes.size())) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (err != 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, off_t(whole)) == 0)
        ::fsync(fd);
    // After a good sync the records are on the disk, whatever close() says about the
    // descriptor; reporting a failure then would tell the user something untrue.
    drawsFileAppendClose(fd);
    if (err != 0) {
        // a file made only for these records must not stay behind as an empty history
        if (created)
            ::unlink(name.constData());
        fail(writeErrorText(path(), err));
    }
}

void DrawsFile::putInOrder(const DrawRecord& r) const
{
    const QList<DrawRecord> records = readAll();
    const double cutoff = wednesdayCutoff();
    QList<DrawRecord> ordered;
    ordered.reserve(records.size() + 1);
    bool pending = true;
    for (const DrawRecord& x : records) {
        if (x.date < cutoff && dates::dayOfWeek(x.date) == 4)
            continue;
        if (pending && x.date >= r.date) {
            ordered.append(r);
            pending = false;
        }
        if (x.date != r.date)
            ordered.append(x);
    }
    // a record later than all others would otherwise be lost
    if (pending)
        ordered.append(r);
    rewrite(ordered);
}

void DrawsFile::removeOfDate(double date) const
{
    QList<DrawRecord> records = readAll();
    records.removeIf([date](const DrawRecord& x) { return x.date == date; });
    rewrite(records);
}

void DrawsFile::rewrite(const QList<DrawRecord>& records) const
{
    QString error;
    if (!writeFileAtomically(path(), encodeAll(records), &error))
        fail(error);
}

bool DrawsFile::migrateLegacy(const QString& folder, QString* error)
{
    auto failed = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString target = folder + QString::fromLatin1(DefaultName);
    if (QFileInfo::exists(target))
        return failed(translate(QStringLiteral("Die Datei %1 ist schon vorhanden.")).arg(target));
    QFile source(folder + QString::fromLatin1(LegacyName));
    if (!source.exists())
        return failed(missingText(source.fileName()));
    if (!source.open(QIODevice::ReadOnly))
        return failed(readText(source.fileName()));
    const QByteArray legacy = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return failed(readText(source.fileName()));

    QByteArray converted;
    const qsizetype n = legacy.size() / DrawRecord::LegacySize;
    converted.reserve(n * DrawRecord::Size);
    for (qsizetype k = 0; k < n; ++k)
        converted += DrawRecord::fromLegacyBytes(legacy.constData() + k * DrawRecord::LegacySize).toBytes();

    // The draws file appears only complete: a conversion that fails leaves none behind, so
    // the next start finds it missing and converts again.
    QString writeError;
    if (!writeFileAtomically(target, converted, &writeError))
        return failed(writeError);
    return true;
}

bool DrawsFile::convertPendingLegacy() const
{
    if (exists() || name_ != QLatin1String(DefaultName)
        || !QFileInfo::exists(folder_ + QString::fromLatin1(LegacyName)))
        return false;
    QString error;
    if (!migrateLegacy(folder_, &error))
        fail(translate(QStringLiteral("Die ältere Ziehungsdatei %1 konnte nicht umgewandelt werden. %2"))
                 .arg(folder_ + QString::fromLatin1(LegacyName), error));
    return true;
}

double DrawsFile::wednesdayCutoff() { return dates::fromQDate(QDate(1986, 6, 4)); }

} // namespace zp
