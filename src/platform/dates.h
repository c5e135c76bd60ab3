#pragma once
// Dates as day counts since 30.12.1899 (whole days as double) and the fixed formats.
#include <QDate>
#include <QString>

namespace zp::dates {

double fromQDate(const QDate& d);
QDate toQDate(double dayCount);          // whole-day part; an invalid QDate for absurd values
double today();

// 1 = Sunday .. 7 = Saturday
int dayOfWeek(double dayCount);

QString formatDate(double dayCount);     // "dd.mm.yyyy"
QString formatYmd(double dayCount);      // "yyyymmdd"
QString formatShortDate(double dayCount);// "dd.mm.yy"
// "DDD dd.mm.yy" with the abbreviated day name of the user's locale
QString formatDrawLabelDate(double dayCount);
// Parses "dd.mm.yyyy"; false when it is no valid date.
bool parseDate(const QString& text, double* dayCount);

// Lowest date the program's date pickers take: 19.11.1994.
QDate pickerMinimum();

} // namespace zp::dates
