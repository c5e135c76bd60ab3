/*
 * Converts prize-class counts and quotas into displayed winnings, and reads quota values from a
 * fetched results page. computePrizes parses every count and then every quota, stopping at the
 * first text that fails. It multiplies each class's count by its quota and formats the product
 * with formatMoney; the total is summed from those formatted texts through readMoney.
 * quotaPageAddress builds the address to fetch. parseQuotaPage finds the draw date's line and
 * takes each class's quota from two lines below its marker, using quotaText to strip the markup.
 */
#include "stats/quotas.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/strconv.h"
#include "platform/textfile.h"
#include "platform/urltext.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace zp {

QString formatMoney(double value, int precision)
{
    // Zero and non-finite values skip the significant-digit logic: zero prints with two decimals,
    // while NaN or infinity is passed to formatFixed unchanged.
    if (!std::isfinite(value) || value == 0)
        return formatFixed(std::isfinite(value) ? 0.0 : value, 2);
    // rounded to the significant digits first, as the platform's fixed format does
    const QString rounded = QString::number(value, 'e', precision - 1);
    const qsizetype e = rounded.indexOf(QLatin1Char('e'));
    const int exponent = rounded.mid(e + 1).toInt();
    // wholeDigits is the count of digits before the decimal point after rounding. For example,
    // 3703703.40 at 7 digits becomes "3.703703e+06", which has exponent 6 and so 7 whole digits.
    const int wholeDigits = exponent + 1;
    if (wholeDigits > precision) {
        // more whole digits than that: the general form, "1,234568E07"
        QString mantissa = rounded.left(e);
        // Trailing zeros and then the point are stripped, so at 7 digits 10000000 gives "1E07" and
        // 12000000 gives "1,2E07".
        while (mantissa.contains(QLatin1Char('.')) && (mantissa.endsWith(QLatin1Char('0')) || mantissa.endsWith(QLatin1Char('.'))))
            mantissa.chop(1);
        mantissa.replace(QLatin1Char('.'), QLatin1Char(','));
        return mantissa + QStringLiteral("E%1").arg(exponent, 2, 10, QLatin1Char('0'));
    }
    // The decimals are the significant digits left over, at most 2, and any missing ones are
    // padded with zeros. So 3703703.40 gets 0 decimals plus a comma and "00", while 12.345 keeps 2
    // decimals.
    const int decimals = std::min(2, precision - wholeDigits);
    QString text = formatFixed(value, decimals);
    if (decimals == 0)
        text += QLatin1Char(',');
    return text + QString(2 - decimals, QLatin1Char('0'));
}

std::optional<double> readMoney(const QString& text)
{
    // Only the general form takes the parsing path below; every other text goes to strToFloat. For
    // example, "1,234568E07" reads as 12345680.
    static const QRegularExpression general(QStringLiteral("^[+-]?[0-9]+(,[0-9]+)?E[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!general.match(t).hasMatch())
        return strToFloat(t);
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = c.toDouble(&ok);   // not the C locale's
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

PrizeComputation computePrizes(const std::array<QString, PrizeClassCount>& counts,
                               const std::array<QString, PrizeClassCount>& quotas,
                               const std::array<QString, PrizeClassCount>& previousPrizes)
{
    PrizeComputation c;
    std::array<int, PrizeClassCount> n{};
    // Every count is checked before any quota, so on the first bad count the prizes and the total
    // all stay unset.
    for (int k = 0; k < PrizeClassCount; ++k) {
        const std::optional<int> v = strToInt(counts[std::size_t(k)]);
        if (!v) {
            c.error = notAWholeNumberMessage(counts[std::size_t(k)]);
            return c;
        }
        n[std::size_t(k)] = *v;
        c.quotaEnabled[std::size_t(k)] = *v > 0;
    }
    std::array<QString, PrizeClassCount> shown = previousPrizes;
    for (int k = 0; k < PrizeClassCount; ++k) {
        const std::optional<double> q = strToFloat(quotas[std::size_t(k)]);
        // On a bad quota, the classes before it keep their prizes and the total stays unset.
        if (!q) {
            c.error = translate(QStringLiteral("„%1“ ist keine gültige Zahl.")).arg(quotas[std::size_t(k)]);
            return c;
        }
        shown[std::size_t(k)] = formatMoney(double(n[std::size_t(k)]) * *q, 7);
        c.prizes[std::size_t(k)] = shown[std::size_t(k)];
    }
    double total = 0;
    // The total adds the prizes as they were formatted to 7 significant digits, so that rounding
    // carries into the sum. An unreadable text adds 0, and the sum is shown with 9 significant
    // digits.
    for (const QString& p : shown)
        total += readMoney(p).value_or(0);
    c.total = formatMoney(total, 9);
    return c;
}

std::array<QString, PrizeClassCount> averageQuotas()
{
    return {QStringLiteral("10"),   QStringLiteral("20"),    QStringLiteral("40"),     QStringLiteral("200"),
            QStringLiteral("2000"), QStringLiteral("35000"), QStringLiteral("500000"), QStringLiteral("1000000")};
}

QString quotaPagePath() { return QStringLiteral("/content/d/quoten_und_gewinnzahlen/main_frame.html"); }

QString quotaPageAddress(const QString& setting)
{
    const QString base = setting.trimmed();
    if (base.isEmpty())
        return {};
    const QUrl url(base);
    // A setting whose URL already has a path other than "/" is returned unchanged; otherwise the
    // fixed page path is appended to baseAddress of it.
    if (url.isValid() && !url.path().isEmpty() && url.path() != QStringLiteral("/"))
        return base;
    return baseAddress(base) + quotaPagePath();
}

namespace {

// The text between <b> and </b>, thousands dots (two at most) removed, " EUR" and what
// follows cut off, "unbesetzt" read as 0.
QString quotaText(const QString& line)
{
    const int open = line.indexOf(QStringLiteral("<b>"));
    const int close = open < 0 ? -1 : line.indexOf(QStringLiteral("</b>"), open + 3);
    if (close < 0)
        return {};
    QString t = line.mid(open + 3, close - open - 3);
    // For example, "1.234.567,80 EUR" between the tags gives "1234567,80".
    for (int i = 0; i < 2; ++i) {
        const int dot = t.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            t.remove(dot, 1);
    }
    const int eur = t.indexOf(QStringLiteral(" EUR"));
    if (eur >= 0)
        t.truncate(eur);
    t = t.trimmed();
    if (t == QStringLiteral("unbesetzt"))
        t = QStringLiteral("0");
    return t;
}

} // namespace

QuotaPage parseQuotaPage(const QByteArray& page, double drawDate)
{
    QuotaPage result;
    const QStringList lines = text::splitLines(text::decode(page));
    const QString date = dates::formatShortDate(drawDate);
    // class I is "6 + Superzahl", the last in class order; VIII is "3", the first
    static const QString markers[PrizeClassCount] = {
        QStringLiteral(">VIII<"), QStringLiteral(">VII<"), QStringLiteral(">VI<"), QStringLiteral(">V<"),
        QStringLiteral(">IV<"),   QStringLiteral(">III<"), QStringLiteral(">II<"), QStringLiteral(">I<")};
    std::array<std::optional<QString>, PrizeClassCount> found;
    int i = 0;
    // Lines above the first line holding the draw date are ignored; without such a line, dateFound
    // stays false and quotas stay unset.
    while (i < lines.size() && !lines[i].contains(date))
        ++i;
    if (i >= lines.size())
        return result;
    result.dateFound = true;
    for (; i < lines.size(); ++i) {
        // Each line is tested against the markers in array order, and at most one class is taken
        // from it. The quota is read from the line two below the marker, and only the first
        // occurrence of a class is kept.
        for (int k = 0; k < PrizeClassCount; ++k) {
            if (!lines[i].contains(markers[k]))
                continue;
            // An empty text from quotaText still marks the class as found, so later markers of
            // that class are skipped.
            if (i + 2 < lines.size() && !found[std::size_t(k)])
                found[std::size_t(k)] = quotaText(lines[i + 2]);
            break;
        }
        if (found[0])   // class VIII ends the reading
            break;
    }
    std::array<QString, PrizeClassCount> quotas;
    for (int k = 0; k < PrizeClassCount; ++k) {
        // If any class was never found or its text does not parse, quotas stay unset even though
        // dateFound is true.
        if (!found[std::size_t(k)] || !strToFloat(*found[std::size_t(k)]))
            return result;
        quotas[std::size_t(k)] = *found[std::size_t(k)];
    }
    result.quotas = quotas;
    return result;
}

} // namespace zp
