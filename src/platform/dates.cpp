#include "platform/dates.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace zp::dates {

namespace {
// Julian day number of 30.12.1899, day 0 of the count.
constexpr qint64 kEpochJulianDay = 2415019;
// 01.01.0001 and 31.12.9999 as day counts; outside lies nothing the program can mean.
constexpr double kMinDayCount = -693593;
constexpr double kMaxDayCount = 2958465;
} // namespace

double fromQDate(const QDate& d)
{
    if (!d.isValid())
        return 0;
    return double(d.toJulianDay() - kEpochJulianDay);
}

QDate toQDate(double dayCount)
{
    if (!std::isfinite(dayCount))
        return {};
    const double whole = std::floor(dayCount);
    if (whole < kMinDayCount || whole > kMaxDayCount)
        return {};
    return QDate::fromJulianDay(qint64(whole) + kEpochJulianDay);
}

double today()
{
    return fromQDate(QDate::currentDate());
}

int dayOfWeek(double dayCount)
{
    double whole = std::isfinite(dayCount) ? std::floor(dayCount) : 0.0;
    // fmod keeps the sign of a negative count; shift into 0..6 where 0 is Saturday
    double r = std::fmod(whole, 7.0);
    if (r < 0)
        r += 7.0;
    const int fromSaturday = int(r);
    return fromSaturday == 0 ? 7 : fromSaturday;
}

QString formatDate(double dayCount)
{
    return toQDate(dayCount).toString(QStringLiteral("dd.MM.yyyy"));
}

QString formatYmd(double dayCount)
{
    return toQDate(dayCount).toString(QStringLiteral("yyyyMMdd"));
}

QString formatShortDate(double dayCount)
{
    return toQDate(dayCount).toString(QStringLiteral("dd.MM.yy"));
}

QString formatDrawLabelDate(double dayCount)
{
    const QDate d = toQDate(dayCount);
    if (!d.isValid())
        return {};
    // QLocale() follows the system locale (or a default set by the application); some
    // locales end their abbreviations with a dot ("Mi."), the draw line shows "Mi"
    QString day = QLocale().dayName(d.dayOfWeek(), QLocale::ShortFormat);
    if (day.endsWith(QLatin1Char('.')))
        day.chop(1);
    return day + QLatin1Char(' ') + d.toString(QStringLiteral("dd.MM.yy"));
}

bool parseDate(const QString& text, double* dayCount)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return false;
    if (dayCount)
        *dayCount = fromQDate(d);
    return true;
}

QDate pickerMinimum()
{
    return QDate(1994, 11, 19);
}

} // namespace zp::dates
