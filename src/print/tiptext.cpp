/*
 * Builds the text of Tipp.txt from the tip field texts and writes it through saveTextFile. build
 * floors the current draw date and adds nextDrawOffset to get the next draw date. It then puts
 * headerLine, a rule of 46 tildes and an empty line first, followed by one rowLine for each row
 * whose first field is set. If any field of such a row fails strToInt, the build stops and returns
 * failedRow and a translated message with no bytes. write saves the result at path(programFolder).
 */
#include "print/tiptext.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/strconv.h"

#include <cmath>

namespace zp::tiptext {

int nextDrawOffset(double currentDrawDate, bool saturdayDraws, bool wednesdayDraws)
{
    // Unless both draw days are set, the next draw is a week later.
    if (!(saturdayDraws && wednesdayDraws))
        return 7;
    // A current date whose dayOfWeek is 4 gives 3 days, and any other gives 4.
    return dates::dayOfWeek(currentDrawDate) == 4 ? 3 : 4;
}

QString headerLine(double nextDrawDate, const QLocale& locale)
{
    const QDate d = dates::toQDate(nextDrawDate);
    return QStringLiteral("Quenzels Ziffernpilot Tipp für ") + locale.dayName(d.dayOfWeek(), QLocale::LongFormat)
           + QLatin1Char(' ') + d.toString(QStringLiteral("dd.MM.yy"));
}

QString rowLine(int row, const std::array<int, 6>& numbers, const QString& tippWord)
{
    // The width 2 pads the row number with a blank, so row 3 and the word "Tipp" with numbers 1
    // and 12 start " 3. Tipp:  1   12", while row 12 starts "12. ".
    QString line = QStringLiteral("%1. ").arg(row, 2) + tippWord + QStringLiteral(": ");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            line += QStringLiteral("   ");
        line += QStringLiteral("%1").arg(numbers[i], 2);
    }
    return line;
}

TipText build(const TipFieldTexts& rows, double currentDrawDate, bool saturdayDraws, bool wednesdayDraws,
              const QString& tippWord, const QLocale& locale)
{
    // Flooring drops any fraction of the day, so the offset and the header's weekday come from the
    // whole date.
    const double date = std::floor(currentDrawDate);
    const double next = date + nextDrawOffset(date, saturdayDraws, wednesdayDraws);
    QStringList lines;
    lines << headerLine(next, locale) << QString(46, QLatin1Char('~')) << QString();
    TipText result;
    for (int r = 0; r < int(rows.size()); ++r) {
        const TipRowTexts& fields = rows[std::size_t(r)];
        // A row with an empty first field counts as absent and is skipped without error; any other
        // row must have all six fields as whole numbers.
        if (fields[0].isEmpty())
            continue;
        std::array<int, 6> numbers{};
        for (std::size_t p = 0; p < fields.size(); ++p) {
            const std::optional<int> v = strToInt(fields[p]);
            if (!v) {
                // an incomplete row stops everything: no half-written tip text
                result.failedRow = r + 1;
                // The message names the field 1-based (p + 1) and tells an empty field apart from
                // one holding non-numeric text.
                const QString what = fields[p].isEmpty()
                                         ? translate(QStringLiteral("Feld %1 ist leer")).arg(p + 1)
                                         : translate(QStringLiteral("\"%1\" in Feld %2 ist keine ganze Zahl")).arg(fields[p], QString::number(p + 1));
                result.error = translate(QStringLiteral("Tipp %1 ist unvollständig: %2. Tipp.txt wurde nicht geschrieben."))
                                   .arg(QString::number(r + 1), what);
                return result;
            }
            numbers[p] = *v;
        }
        lines << rowLine(r + 1, numbers, tippWord);
    }
    // Every line, the last one included, ends with CR LF, and the text is encoded as UTF-8.
    for (const QString& line : lines)
        result.bytes += line.toUtf8() + QByteArrayLiteral("\r\n");
    return result;
}

// The folder is joined directly to the name, so it must already end with a separator.
QString path(const QString& programFolder) { return programFolder + QLatin1String(FileName); }

QString write(const QString& programFolder, const QByteArray& bytes)
{
    return saveTextFile(path(programFolder), bytes);
}

} // namespace zp::tiptext
