/*
 * Saves a SlipReport in a format of its own and reads it back, and lists the report's printed
 * texts for the preview's search. A file is the magic line, then a QDataStream holding the format
 * version and the payload as one byte array, then the SHA-256 of that payload. readSlipReport
 * checks these in that order before parsePayload rebuilds the layout and job field by field, in
 * the order payloadOf wrote them. Every rejection yields the same "damaged" message; only a file
 * that cannot be opened gets its own.
 */
#include "print/slipreportfile.h"

#include "platform/programtexts.h"
#include "platform/savefile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <cmath>

namespace zp {

namespace {

const QByteArray kMagic = QByteArrayLiteral("ZIFFERNPILOT-BERICHT\n");
// The reader accepts exactly this version and no other.
constexpr quint32 kVersion = 1;
// A fixed stream version keeps the font, colour and image encoding the same across Qt releases.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// The length of a SHA-256 digest, stored at the very end of the file.
constexpr int kDigestSize = 32;
// far beyond any paper or position the program makes; guards against garbage that
// happens to pass the checksum (a foreign file written in the same frame)
constexpr double kMaxPageMm = 2000;
constexpr int kMaxPosition = 100000;

QString damagedText() { return translate(QStringLiteral("Die Datei „%1“ ist kein gespeicherter Bericht dieses Programms oder sie ist beschädigt.")); }
QString unreadableText() { return translate(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2")); }

// Absent points are still written with coordinates (zeros for crosses), so every entry has the
// same shape.
void writePoint(QDataStream& out, bool present, QPoint p) { out << present << qint32(p.x()) << qint32(p.y()); }

bool readPoint(QDataStream& in, bool& present, QPoint& p)
{
    qint32 x = 0, y = 0;
    in >> present >> x >> y;
    // Only the coordinates are range-checked. The stream status is checked later by the caller.
    if (std::abs(x) > kMaxPosition || std::abs(y) > kMaxPosition)
        return false;
    p = QPoint(x, y);
    return true;
}

QByteArray payloadOf(const SlipReport& r)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    // The page size is stored upright in millimetres, with the orientation as 0 or 1 and the
    // margins in millimetres. The layout mode is not stored.
    const QSizeF mm = r.layout.pageSize().size(QPageSize::Millimeter);
    const QMarginsF margins = r.layout.margins(QPageLayout::Millimeter);
    out << mm.width() << mm.height() << quint8(r.layout.orientation() == QPageLayout::Landscape ? 1 : 0)
        << margins.left() << margins.top() << margins.right() << margins.bottom();
    // The page count is always 1, and parsePayload rejects any other value.
    out << quint32(1);   // pages
    const SlipJob& job = r.job;
    out << job.font << job.colour << job.picture;
    for (int i = 0; i < kSlipMarkCount; ++i)
        writePoint(out, job.marks.printed[std::size_t(i)], job.marks.position[std::size_t(i)]);
    // The count lets the reader check it against its own number of cross entries.
    out << quint32(job.crosses.size());
    for (const auto& c : job.crosses)
        writePoint(out, c.has_value(), c.value_or(QPoint()));
    return bytes;
}

bool parsePayload(const QByteArray& bytes, SlipReport& r)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    double w = 0, h = 0, ml = 0, mt = 0, mr = 0, mb = 0;
    quint8 landscape = 0;
    quint32 pages = 0;
    in >> w >> h >> landscape >> ml >> mt >> mr >> mb >> pages;
    // The negated range test also rejects NaN. Each side must lie in (0, 2000] mm.
    if (in.status() != QDataStream::Ok || !(w > 0 && w <= kMaxPageMm && h > 0 && h <= kMaxPageMm) || landscape > 1 ||
        pages != 1)
        return false;
    // Each margin must be non-negative and under half the shorter side. On 106 × 180 mm, 53 is
    // refused and 52.9 is accepted.
    for (double m : {ml, mt, mr, mb})
        if (!(m >= 0 && m < std::min(w, h) / 2))
            return false;
    const QPageSize size(QSizeF(w, h), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    r.layout = QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(ml, mt, mr, mb), QPageLayout::Millimeter);

    SlipJob& job = r.job;
    in >> job.font >> job.colour >> job.picture;
    for (int i = 0; i < kSlipMarkCount; ++i)
        if (!readPoint(in, job.marks.printed[std::size_t(i)], job.marks.position[std::size_t(i)]))
            return false;
    quint32 crosses = 0;
    in >> crosses;
    // The count must equal the number of entries a default SlipJob's crosses hold.
    if (crosses != job.crosses.size())
        return false;
    for (auto& c : job.crosses) {
        bool present = false;
        QPoint p;
        if (!readPoint(in, present, p))
            return false;
        c = present ? std::optional<QPoint>(p) : std::nullopt;
    }
    // The whole payload must have been consumed, with the stream intact and the colour valid.
    return in.status() == QDataStream::Ok && in.atEnd() && job.colour.isValid();
}

} // namespace

QByteArray slipReportBytes(const SlipReport& report)
{
    const QByteArray payload = payloadOf(report);
    // Append mode lets the stream write after the magic. The payload goes in as one
    // length-prefixed array, and the digest follows it raw.
    QByteArray bytes = kMagic;
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out.setVersion(kStreamVersion);
    out << kVersion << payload;
    bytes += QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    return bytes;
}

SlipResult<SlipReport> readSlipReport(const QByteArray& bytes, const QString& fileName)
{
    SlipResult<SlipReport> r;
    r.error = damagedText().arg(fileName);
    // The length check guards the mid and right calls below.
    if (!bytes.startsWith(kMagic) || bytes.size() < kMagic.size() + kDigestSize)
        return r;
    // The body is what lies between the magic and the digest; atEnd below refuses any extra bytes
    // in it.
    const QByteArray body = bytes.mid(kMagic.size(), bytes.size() - kMagic.size() - kDigestSize);
    QDataStream in(body);
    in.setVersion(kStreamVersion);
    quint32 version = 0;
    QByteArray payload;
    in >> version >> payload;
    if (in.status() != QDataStream::Ok || !in.atEnd() || version != kVersion)
        return r;
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != bytes.right(kDigestSize))
        return r;
    // The report is parsed into a fresh object, so a failed parse leaves nothing partial in the
    // result.
    SlipReport report;
    if (!parsePayload(payload, report))
        return r;
    r.value = report;
    // The error preset above is cleared only on success.
    r.error.clear();
    return r;
}

bool saveSlipReport(const QString& path, const SlipReport& report, QString* error)
{
    return writeFileAtomically(path, slipReportBytes(report), error);
}

SlipResult<SlipReport> loadSlipReport(const QString& path)
{
    // Messages name the file only, without its folder.
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SlipResult<SlipReport> r;
        r.error = unreadableText().arg(name, file.errorString());
        return r;
    }
    return readSlipReport(file.readAll(), name);
}

QList<SlipReportText> slipReportTexts(const SlipJob& job)
{
    QList<SlipReportText> texts;
    const QString cross = QStringLiteral("x");
    for (int i = 0; i < kSlipMarkCount; ++i)
        if (job.marks.printed[std::size_t(i)])
            texts.append({cross, crossLabelRect(job.font, job.marks.position[std::size_t(i)])});
    for (const auto& c : job.crosses)
        if (c)
            texts.append({cross, crossLabelRect(job.font, *c)});
    return texts;
}

int findSlipReportText(const QList<SlipReportText>& texts, const QString& query, int after)
{
    if (query.isEmpty() || texts.isEmpty())
        return -1;
    const int n = int(texts.size());
    // Example with n = 5 and after = 2: indices 3, 4, 0, 1, 2 are checked. The text at after
    // itself comes last, so a lone match is found again.
    const int start = (after < 0 || after >= n) ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (texts[i].text.contains(query, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace zp
