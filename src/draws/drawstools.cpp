/*
 * Turns outside text into DrawRecords and back: "Pilot59.csv" lines, the draws of a statistics web
 * page, the address that uploads one draw and the text of the per-day export. The parsers share
 * three helpers. toNumber accepts only plain digits within a range, between cuts out the text
 * between two markers and reports where it ended, and fail stores a reason and returns false.
 * parseCsv feeds each line to parseCsvLine and stops at the first bad one. drawsOfPage reads the
 * date after "Ausspielung" and hands one or two page sections to drawOfSection. Nothing here opens
 * a file or the network.
 */
#include "draws/drawstools.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/urltext.h"

#include <QUrlQuery>

namespace zp::drawstools {

namespace {

// Writes text only when the caller passed a target, and always returns false so a bool caller can
// return it directly; the optional-returning callers drop the result and return nullopt instead.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// A decimal number in [lo, hi] without blanks or sign.
bool toNumber(const QString& text, int lo, int hi, int* out)
{
    // At most four characters keeps toInt well inside int range and covers the largest bound used,
    // 9999; leading zeros pass, so "0012" gives 12.
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (QChar ch : text)
        if (!ch.isDigit())
            return false;
    const int v = text.toInt();
    if (v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Strips these characters everywhere, not only at the edges, so "1 2" becomes "12".
QString withoutBlanks(QString s)
{
    s.remove(QChar(' '));
    s.remove(QChar('\t'));
    s.remove(QChar('\r'));
    s.remove(QChar('\n'));
    return s;
}

// The text between `open` and the next `close` from `from` on; -1 in *end when missing.
QString between(const QString& text, const QString& open, const QString& close, qsizetype from, qsizetype* end)
{
    const qsizetype a = text.indexOf(open, from);
    if (a < 0) {
        *end = -1;
        return {};
    }
    // The close marker is searched only after the open marker, so a close that stands before it is
    // never matched; *end points just past the close, where the next search starts.
    const qsizetype b = text.indexOf(close, a + open.size());
    if (b < 0) {
        *end = -1;
        return {};
    }
    *end = b + close.size();
    return text.mid(a + open.size(), b - a - open.size());
}

// The draw after marker: six balls, the bonus as a seventh ball (0 when none follows
// before the Superzahl or the section end), then the Superzahl.
bool drawOfSection(const QString& section, double date, const QString& entity, DrawRecord* out, QString* error)
{
    DrawRecord r;
    r.date = date;
    const qsizetype superAt = section.indexOf(QStringLiteral("Superzahl"));
    const qsizetype ballsEnd = superAt >= 0 ? superAt : section.size();
    qsizetype pos = 0;
    // Passes 0..5 fill the six numbers and pass 6 the bonus, each from the next "kugeln/…" after
    // the previous match. A match ending beyond ballsEnd belongs to the Superzahl part and counts
    // as missing: with six balls, the seventh pass breaks and the bonus is not set here.
    for (int i = 0; i < 7; ++i) {
        qsizetype end = 0;
        const QString ball = withoutBlanks(between(section, QStringLiteral("kugeln/"), QStringLiteral("."), pos, &end));
        if (end < 0 || end > ballsEnd) {
            if (i == 6)
                break;  // no bonus ball
            return fail(error, translate(QStringLiteral("Die Seite enthält keine sechs Lottozahlen.")));
        }
        int n = 0;
        if (!toNumber(ball, 1, 59, &n))
            return fail(error, translate(QStringLiteral("„%1“ ist keine gültige Lottozahl.")).arg(ball));
        if (i < 6)
            r.numbers[std::size_t(i)] = quint8(n);
        else
            r.bonus = quint8(n);
        pos = end;
    }
    // Without a "Superzahl" marker, superzahl is not set here. Otherwise the first bold text after
    // the marker is used, minus everything up to and including the entity: "&nbsp;7" with "nbsp;"
    // leaves "7".
    if (superAt >= 0) {
        qsizetype end = 0;
        QString text = between(section, QStringLiteral("<b>"), QStringLiteral("</b>"), superAt, &end);
        if (end < 0)
            return fail(error, translate(QStringLiteral("Die Superzahl der Seite fehlt.")));
        const qsizetype e = text.indexOf(entity);
        if (e >= 0)
            text = text.mid(e + entity.size());
        text = withoutBlanks(text);
        int n = 0;
        if (!toNumber(text, 0, 9, &n))
            return fail(error, translate(QStringLiteral("„%1“ ist keine gültige Superzahl.")).arg(text));
        r.superzahl = quint8(n);
    }
    *out = r;
    return true;
}

} // namespace

std::optional<DrawRecord> parseCsvLine(const QString& line, QString* error)
{
    const QString bad = translate(QStringLiteral("Die Zeile „%1“ ist keine gültige Ziehung.")).arg(line);
    const QStringList fields = line.split(QChar(','));
    // A line with a missing or extra field fails as a whole. Only the first eight characters of
    // field 0 are read as yyyymmdd, so "20240106abc" still passes.
    if (fields.size() != 8 || fields[0].size() < 8) {
        fail(error, bad);
        return std::nullopt;
    }
    int y = 0, m = 0, d = 0;
    const QString ymd = fields[0].left(8);
    // The QDate check catches days that 1..31 lets through, such as 20230230.
    if (!toNumber(ymd.left(4), 1, 9999, &y)
        || !toNumber(ymd.mid(4, 2), 1, 12, &m) || !toNumber(ymd.mid(6, 2), 1, 31, &d) || !QDate(y, m, d).isValid()) {
        fail(error, bad);
        return std::nullopt;
    }
    DrawRecord r;
    r.date = dates::fromQDate(QDate(y, m, d));
    for (int i = 0; i < 6; ++i) {
        int n = 0;
        if (!toNumber(fields[1 + i], 1, 59, &n)) {
            fail(error, bad);
            return std::nullopt;
        }
        r.numbers[std::size_t(i)] = quint8(n);
    }
    int bonus = 0;
    if (!toNumber(fields[7], 1, 59, &bonus)) {
        fail(error, bad);
        return std::nullopt;
    }
    r.bonus = quint8(bonus);
    return r;
}

CsvContent parseCsv(const QByteArray& content)
{
    CsvContent out;
    int number = 0;
    // spreadsheets save "CSV UTF-8" with a byte-order mark before the first date
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray text = content.startsWith(bom) ? content.mid(bom.size()) : content;
    // Latin-1 turns each byte into one character, so no byte sequence is rejected as malformed.
    // number also counts skipped blank lines, so errorLine matches the line in the file.
    for (QString line : QString::fromLatin1(text).split(QChar('\n'))) {
        ++number;
        if (line.endsWith(QChar('\r')))
            line.chop(1);
        // A final line end leaves an empty last piece, which is skipped here.
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<DrawRecord> r = parseCsvLine(line, &out.error);
        if (!r) {
            out.errorLine = number;
            break;
        }
        out.records.append(*r);
    }
    return out;
}

QString statisticsPageUrl(const QString& base, int page)
{
    return baseAddress(base) + QStringLiteral("/layer.php?content=statistik/gwz_lotto.php&nr=") + QString::number(page);
}

bool isDrawPage(const QString& html) { return html.contains(QStringLiteral("Ausspielung")); }

std::optional<QList<DrawRecord>> drawsOfPage(const QString& html, QString* error)
{
    // Every later search starts from the first "Ausspielung"; the date is the first bold text
    // after it.
    const qsizetype at = html.indexOf(QStringLiteral("Ausspielung"));
    if (at < 0) {
        fail(error, translate(QStringLiteral("Die Seite enthält keine Ausspielung.")));
        return std::nullopt;
    }
    qsizetype end = 0;
    const QString dateText = withoutBlanks(between(html, QStringLiteral("<b>"), QStringLiteral("</b>"), at, &end));
    // the short date format: d.m.yyyy, a two-digit year in this century
    QDate day;
    const QStringList parts = dateText.split(QChar('.'));
    int d = 0, m = 0, y = 0;
    // A two-digit year counts from 2000, so "6.1.24" is 06.01.2024; three-digit years fail the
    // length check.
    if (parts.size() == 3 && toNumber(parts[0], 1, 31, &d) && toNumber(parts[1], 1, 12, &m)
        && toNumber(parts[2], 0, 9999, &y) && (parts[2].size() == 2 || parts[2].size() == 4))
        day = QDate(parts[2].size() == 2 ? 2000 + y : y, m, d);
    if (end < 0 || !day.isValid()) {
        fail(error, translate(QStringLiteral("„%1“ ist kein gültiges Datum.")).arg(dateText));
        return std::nullopt;
    }
    const double date = dates::fromQDate(day);

    // markerA is a prefix of markerB, so markerB is searched only after the first markerA. The
    // first section ends at markerB, or at the page end when mid gets -1.
    const QString markerA = QStringLiteral("Lottozahlen");
    const QString markerB = QStringLiteral("Lottozahlen B:");
    const qsizetype a = html.indexOf(markerA, at);
    if (a < 0) {
        fail(error, translate(QStringLiteral("Die Seite enthält keine Lottozahlen.")));
        return std::nullopt;
    }
    const qsizetype b = html.indexOf(markerB, a + markerA.size());
    QList<DrawRecord> draws;
    DrawRecord r;
    const QString first = html.mid(a + markerA.size(), b >= 0 ? b - a - markerA.size() : -1);
    if (!drawOfSection(first, date, QStringLiteral("nbsp;"), &r, error))
        return std::nullopt;
    draws.append(r);
    if (b >= 0) {
        // The second section runs to the page end, uses a different entity prefix and gives a
        // second draw with the same date.
        if (!drawOfSection(html.mid(b + markerB.size()), date, QStringLiteral(";&nbsp;"), &r, error))
            return std::nullopt;
        draws.append(r);
    }
    return draws;
}

QString uploadUrl(const QString& base, const DrawRecord& r)
{
    const QString b = baseAddress(base);
    QStringList q;
    // The parameters always come in this order and are joined with '&' after the '?'.
    q << QStringLiteral("Programm=Pilot49") << QStringLiteral("Datum=") + dates::formatYmd(r.date);
    for (int i = 0; i < 6; ++i)
        q << QStringLiteral("Zahl%1=%2").arg(i + 1).arg(r.numbers[std::size_t(i)]);
    q << QStringLiteral("Zusatz=%1").arg(r.bonus) << QStringLiteral("Super=%1").arg(r.superzahl)
      << QStringLiteral("Spiel77=") + r.spiel77Text() << QStringLiteral("Super6=") + r.super6Text();
    return b + QStringLiteral("/zahlen/Pilot49_eintragen.asp?") + q.join(QChar('&'));
}

QList<DrawRecord> dayExportDraws(const QList<DrawRecord>& records, double after, double notAfter)
{
    QList<DrawRecord> out;
    // after is exclusive and notAfter inclusive, so when both are equal no draw qualifies.
    for (const DrawRecord& r : records)
        if (r.date > after && r.date <= notAfter)
            out.append(r);
    return out;
}

QString dayExportFileName(double date) { return dates::formatYmd(date) + QStringLiteral(".txt"); }

QByteArray dayExportText(const DrawRecord& r)
{
    QStringList parts;
    for (quint8 n : r.numbers)
        parts << QString::number(n);
    parts << QString::number(r.bonus) << QString::number(r.superzahl);
    // One line "date;n1;…;n6;bonus;superzahl" with a CR LF line end, converted to Latin-1 bytes.
    return (dates::formatDate(r.date) + QChar(';') + parts.join(QChar(';')) + QStringLiteral("\r\n")).toLatin1();
}

} // namespace zp::drawstools
