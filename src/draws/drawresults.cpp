/*
 * Turns a server's answer for one draw date into DrawRecords. It builds the request address,
 * splits the body into non-blank lines and parses each line as six comma-ended numbers, a bonus
 * and optional Spiel 77 and Super 6 digit blocks. evaluateAnswer maps the HTTP status to a status
 * text, held as a function that calls translate only when it runs. It stops at the first line that
 * does not parse and keeps that line's rest as the notice.
 */
#include "draws/drawresults.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/textfile.h"
#include "platform/urltext.h"

namespace zp {

namespace {

// Days to the next draw, by weekday 1 = Sunday .. 7 = Saturday.
constexpr int kDaysToNextDraw[8] = {0, 3, 2, 1, 3, 2, 1, 4};

// A main or bonus number: decimal digits only, 1..59, blanks around allowed.
std::optional<quint8> drawNumber(const QString& text)
{
    const QString t = text.trimmed();
    // Capping the length at 3 keeps v small before the range check and still allows leading zeros
    // such as "059".
    if (t.isEmpty() || t.size() > 3)
        return std::nullopt;
    int v = 0;
    for (QChar c : t) {
        // Any character other than a digit, including a sign, rejects the field.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (v < 1 || v > 59)
        return std::nullopt;
    return quint8(v);
}

// Exactly n decimal digits, blanks around allowed.
template <std::size_t N>
bool digitBlock(const QString& text, std::array<quint8, N>& out)
{
    const QString t = text.trimmed();
    // The trimmed text must be exactly N characters long; for example " 1234567 " is accepted for
    // Spiel 77.
    if (t.size() != qsizetype(N))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        const QChar c = t[qsizetype(i)];
        if (c < u'0' || c > u'9')
            return false;
        out[i] = quint8(c.unicode() - u'0');
    }
    return true;
}

} // namespace

double nextDrawDate(double date)
{
    // For example, a Sunday (1) adds 3 and gives Wednesday, a Wednesday (4) adds 3 and gives
    // Saturday, and a Saturday (7) adds 4 and gives Wednesday.
    return date + kDaysToNextDraw[dates::dayOfWeek(date)];
}

QString drawRequestUrl(const QString& base, double date)
{
    const QString b = baseAddress(base);
    // An empty base address gives an empty URL.
    if (b.isEmpty())
        return {};
    return b + QStringLiteral("/zahlen/pilot59.asp?Programm=Pilot59&Datum=") + dates::formatYmd(date);
}

QStringList answerLines(const QByteArray& body)
{
    QStringList lines = text::splitLines(text::decode(body));
    // Blank lines are dropped, so trailing line breaks are not parsed as failed lines.
    lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    return lines;
}

DrawLineResult parseDrawResultLine(const QString& line, double date, const std::array<quint8, 3>& reserved)
{
    DrawLineResult result;
    // The text before the first comma is skipped. A line without any comma fails, and the whole
    // line becomes the failure text.
    const qsizetype firstComma = line.indexOf(QLatin1Char(','));
    if (firstComma < 0) {
        result.failureText = line;
        return result;
    }
    QString rest = line.mid(firstComma + 1);
    DrawRecord& r = result.record;
    r.date = date;
    r.reserved = reserved;
    // The failure text is the unparsed rest from the field that failed onward.
    auto fail = [&] {
        result.failureText = rest;
        return result;
    };
    // Cuts the field up to sep off rest; false when sep is missing.
    auto field = [&rest](QChar sep, QString* out) {
        const qsizetype at = rest.indexOf(sep);
        if (at < 0)
            return false;
        *out = rest.left(at);
        return true;
    };

    QString f;
    for (int i = 0; i < 6; ++i) {
        std::optional<quint8> n;
        // Each field runs up to the next comma, then rest moves past it by f.size() + 1. For
        // example, "x,3,17,22,31,42,49,5;1234567;123456;" gives the numbers 3..49, leaves "5;…"
        // for the bonus and then the two digit blocks.
        if (!field(QLatin1Char(','), &f) || !(n = drawNumber(f)))
            return fail();
        r.numbers[std::size_t(i)] = *n;
        rest = rest.mid(f.size() + 1);
    }
    std::optional<quint8> bonus;
    if (!field(QLatin1Char(';'), &f) || !(bonus = drawNumber(f)))
        return fail();
    r.bonus = *bonus;
    rest = rest.mid(f.size() + 1);

    // The digit blocks are optional: an empty rest after the bonus leaves both blocks at zero, and
    // Spiel 77 without Super 6 is accepted.
    if (!rest.trimmed().isEmpty()) {
        if (!field(QLatin1Char(';'), &f) || !digitBlock(f, r.spiel77))
            return fail();
        rest = rest.mid(f.size() + 1);
        if (!rest.trimmed().isEmpty()) {
            if (!field(QLatin1Char(';'), &f) || !digitBlock(f, r.super6))
                return fail();
        }
    }
    result.ok = true;
    result.failureText.clear();
    return result;
}

AnswerOutcome evaluateAnswer(const HttpResponse& response, double date, const std::array<quint8, 3>& reserved)
{
    AnswerOutcome out;
    // Status 500 is shown as "not here yet" for that date, and no records are returned.
    if (response.status == 500) {
        out.statusText = [date] { return dates::formatDate(date) + translate(QStringLiteral(" noch nicht da!")); };
        return out;
    }
    if (response.status != 200) {
        out.statusText = [status = response.status, line = response.statusLine] {
            return translate(QStringLiteral("Failed : %1 %2")).arg(status).arg(line);
        };
        return out;
    }
    out.statusText = [n = response.body.size()] { return translate(QStringLiteral("Received %1 bytes")).arg(n); };
    // Records parsed before the first bad line are kept.
    for (const QString& line : answerLines(response.body)) {
        const DrawLineResult parsed = parseDrawResultLine(line, date, reserved);
        if (!parsed.ok) {
            out.notice = parsed.failureText;
            break;
        }
        out.records.append(parsed.record);
    }
    return out;
}

} // namespace zp
