/*
 * Converts between text and numbers. strToInt parses whole numbers in decimal or hex within int
 * range, and formatFixed and strToFloat write and read decimals with a comma.
 */
#include "platform/strconv.h"
#include "platform/programtexts.h"

#include <QRegularExpression>
#include <cmath>

namespace zp {

namespace {
// Returns the value of one hex digit in either case, or -1; strToInt also rejects digits at or
// above its base, so "a" fails in decimal.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

QString notAWholeNumberMessage(const QString& text)
{
    return translate(QStringLiteral("„%1“ ist keine gültige ganze Zahl.")).arg(text);
}

std::optional<int> strToInt(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Blanks are skipped only before the sign; a blank after the sign or after the digits is not a
    // digit and makes the parse fail.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A text that is empty or has a sign or prefix with no digits after it, such as "0x" or "-",
    // fails.
    if (i >= n)
        return std::nullopt;
    // one beyond INT_MAX so that -2147483648 still fits
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 value = 0;
    for (; i < n; ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0 || d >= base)
            return std::nullopt;
        // value is at most limit before this step, so it cannot overflow qint64. "$80000000"
        // exceeds the limit and fails, while "-$80000000" fits and gives INT_MIN.
        value = value * base + d;
        if (value > limit)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

QString formatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    QString s = QString::number(value, 'f', decimals);
    // a value that rounds to zero shows no sign
    if (s.startsWith(QLatin1Char('-')) && s.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0)
        s.remove(0, 1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::optional<double> strToFloat(const QString& text)
{
    // Accepts digits with an optional separator and fraction, or a separator followed by digits:
    // "5," and ",5" pass, while "1e3", "1.000,5" and "." do not.
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    QString s = text.trimmed();
    if (!pattern.match(s).hasMatch())
        return std::nullopt;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);  // QString::toDouble does not depend on the C locale
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace zp
