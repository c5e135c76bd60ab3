#include "stats/quotas.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/strconv.h"
#include "platform/textfile.h"
#include "platform/urltext.h"

#include <QUrl>
#include <cmath>

namespace zp {

QString formatMoney(double value)
{
    const QString fixed = formatFixed(value, 2);
    if (!std::isfinite(value))
        return fixed;
    const bool negative = fixed.startsWith(QLatin1Char('-'));
    const qsizetype comma = fixed.indexOf(QLatin1Char(','));
    QString whole = fixed.mid(negative ? 1 : 0, comma - (negative ? 1 : 0));
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + whole + fixed.mid(comma);
}

std::optional<double> readMoney(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    return strToFloat(t);
}

PrizeComputation computePrizes(const std::array<QString, PrizeClassCount>& counts,
                               const std::array<QString, PrizeClassCount>& quotas,
                               const std::array<QString, PrizeClassCount>& previousPrizes)
{
    PrizeComputation c;
    std::array<int, PrizeClassCount> n{};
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
        if (!q) {
            c.error = translate(QStringLiteral("„%1“ ist keine gültige Zahl.")).arg(quotas[std::size_t(k)]);
            return c;
        }
        shown[std::size_t(k)] = formatMoney(double(n[std::size_t(k)]) * *q);
        c.prizes[std::size_t(k)] = shown[std::size_t(k)];
    }
    double total = 0;
    for (const QString& p : shown)
        total += readMoney(p).value_or(0);
    c.total = formatMoney(total);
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
    while (i < lines.size() && !lines[i].contains(date))
        ++i;
    if (i >= lines.size())
        return result;
    result.dateFound = true;
    for (; i < lines.size(); ++i) {
        for (int k = 0; k < PrizeClassCount; ++k) {
            if (!lines[i].contains(markers[k]))
                continue;
            if (i + 2 < lines.size() && !found[std::size_t(k)])
                found[std::size_t(k)] = quotaText(lines[i + 2]);
            break;
        }
        if (found[0])   // class VIII ends the reading
            break;
    }
    std::array<QString, PrizeClassCount> quotas;
    for (int k = 0; k < PrizeClassCount; ++k) {
        if (!found[std::size_t(k)] || !strToFloat(*found[std::size_t(k)]))
            return result;
        quotas[std::size_t(k)] = *found[std::size_t(k)];
    }
    result.quotas = quotas;
    return result;
}

} // namespace zp
