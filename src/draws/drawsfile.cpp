#include "draws/drawsfile.h"

#include "platform/dates.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace zp {

namespace {

[[noreturn]] void fail(const QString& message)
{
    throw DrawsFileError(message.toStdString());
}

QString missingText(const QString& path) { return QStringLiteral("Die Datei %1 fehlt.").arg(path); }
QString readText(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path);
}
QString writeText(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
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

// Writes the temp file completely, then moves it over finalPath in one rename, so a
// failure at any step leaves finalPath as it was. Returns an error text, empty on success.
QString replaceAtomically(const QString& tempPath, const QString& finalPath, const QByteArray& bytes)
{
    {
        QFile temp(tempPath);
        bool ok = temp.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        if (ok) {
            ok = temp.write(bytes) == bytes.size() && temp.flush() && ::fsync(temp.handle()) == 0;
            temp.close();
            ok = ok && temp.error() == QFileDevice::NoError;
        }
        if (!ok) {
            QFile::remove(tempPath);
            return writeText(tempPath);
        }
    }
    // POSIX rename replaces the target atomically; QFile::rename refuses an existing one.
    if (::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        QFile::remove(tempPath);
        return QStringLiteral("Die Datei %1 konnte nicht durch %2 ersetzt werden.").arg(finalPath, tempPath);
    }
    return {};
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
        fail(QStringLiteral("Die Datei %1 enthält keine Ziehung Nr. %2.").arg(path()).arg(index));
    QByteArray bytes;
    if (f.seek(qint64(index) * DrawRecord::Size))
        bytes = f.read(DrawRecord::Size);
    if (bytes.size() != DrawRecord::Size)
        fail(readText(path()));
    return DrawRecord::fromBytes(bytes.constData());
}

void DrawsFile::createEmpty() const
{
    QFile f(path());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(writeText(path()));
}

void DrawsFile::append(const DrawRecord& r) const { append(QList<DrawRecord>{r}); }

void DrawsFile::append(const QList<DrawRecord>& rs) const
{
    // Unbuffered, so a failed write shows at once and nothing is left in a buffer for close().
    QFile f(path());
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail(writeText(path()));
    const qint64 whole = f.size() / DrawRecord::Size * DrawRecord::Size;
    const QByteArray bytes = encodeAll(rs);
    const bool ok = (f.pos() == whole || f.seek(whole)) && f.write(bytes) == bytes.size()
                    && f.resize(whole + bytes.size());
    if (!ok) {
        // never leave a partial record behind
        f.resize(whole);
        fail(writeText(path()));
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
    rewrite(name_ + QLatin1Char('~'), ordered);
}

void DrawsFile::removeOfDate(double date) const
{
    QList<DrawRecord> records = readAll();
    records.removeIf([date](const DrawRecord& x) { return x.date == date; });
    rewrite(QString::fromLatin1(RemoveTempName), records);
}

void DrawsFile::rewrite(const QString& tempName, const QList<DrawRecord>& records) const
{
    const QString error = replaceAtomically(folder_ + tempName, path(), encodeAll(records));
    if (!error.isEmpty())
        fail(error);
}

bool DrawsFile::migrateLegacy(const QString& folder)
{
    const QString target = folder + QString::fromLatin1(DefaultName);
    if (QFileInfo::exists(target))
        return false;
    QFile source(folder + QString::fromLatin1(LegacyName));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray legacy = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;

    QByteArray converted;
    const qsizetype n = legacy.size() / DrawRecord::LegacySize;
    converted.reserve(n * DrawRecord::Size);
    for (qsizetype k = 0; k < n; ++k)
        converted += DrawRecord::fromLegacyBytes(legacy.constData() + k * DrawRecord::LegacySize).toBytes();

    // converting into a temp file keeps a half-written result from blocking later runs
    return replaceAtomically(target + QLatin1Char('~'), target, converted).isEmpty();
}

double DrawsFile::wednesdayCutoff() { return dates::fromQDate(QDate(1986, 6, 4)); }

} // namespace zp
