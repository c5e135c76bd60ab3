#pragma once
// "Tipp.txt": the present tip rows as readable text under the date of the next draw.
// No widgets: the main window passes the rows and settings in, writes the bytes and opens
// the file with the system's text viewer.
#include "print/tipfile.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace zp::tiptext {

constexpr const char* FileName = "Tipp.txt";

// Days from the current draw to the next one: with both draw days 3 after a Wednesday and
// 4 after any other day, with only one (or none) a week.
int nextDrawOffset(double currentDrawDate, bool saturdayDraws, bool wednesdayDraws);

// "Quenzels Ziffernpilot Tipp für " + the full weekday name of locale + " dd.mm.yy".
QString headerLine(double nextDrawDate, const QLocale& locale);

// " 1. " + tippWord + ": " + six "%2d" numbers separated by three blanks.
QString rowLine(int row, const std::array<int, 6>& numbers, const QString& tippWord);

struct TipText {
    QByteArray bytes;     // the whole file, CR LF line ends; empty when error is set
    int failedRow = 0;    // 1..12: a present row whose fields are not all whole numbers
    QString error;        // German message for failedRow
    bool ok() const { return error.isEmpty(); }
};

// The file's content. tippWord is MessageTexts[24] ("Tipp" in German).
TipText build(const TipFieldTexts& rows, double currentDrawDate, bool saturdayDraws, bool wednesdayDraws,
              const QString& tippWord, const QLocale& locale = QLocale());

// programFolder (trailing '/') + "Tipp.txt"
QString path(const QString& programFolder);

// Writes the bytes atomically over Tipp.txt. Empty on success, else a German message.
QString write(const QString& programFolder, const QByteArray& bytes);

} // namespace zp::tiptext
