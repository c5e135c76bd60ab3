/*
 * Writes, reads and merges tip files: one comma-separated line per tip row, each ended by CR LF
 * and encoded as UTF-8, with the ticket number as a last line in full files. Saving goes through
 * writeFileAtomically and turns a failure into a message that names the likely cause. readTipFile
 * caps size and line count, splits and normalizes each row, and sorts the last line into ticket
 * number or ignored text. rowsAfterLoad and applyLoad then merge the loaded rows with the rows the
 * user locked, and handInDate picks the date for default file names.
 */
#include "print/tipfile.h"

#include "calc/tipevaluation.h"
#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/savefile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace zp {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Why a file in that place cannot be written, as far as it can be told from outside.
QString writeFailureReason(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    // The checks run in this order and the first one that matches names the cause; when none does,
    // a disk problem is assumed.
    if (!folder.isDir())
        return translate(QStringLiteral("den Ordner \"%1\" gibt es nicht")).arg(shown(folder.filePath()));
    if (target.isDir())
        return translate(QStringLiteral("dort liegt ein Ordner dieses Namens"));
    if (!folder.isWritable())
        return translate(QStringLiteral("keine Schreibberechtigung für den Ordner \"%1\"")).arg(shown(folder.filePath()));
    return translate(QStringLiteral("Schreibfehler (ist der Datenträger voll oder schreibgeschützt?)"));
}

QString writeFailure(const QString& path)
{
    return translate(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2.")).arg(shown(path), writeFailureReason(path));
}

} // namespace

// A folder at path is refused up front. Success returns an empty string, failure the message.
QString saveTextFile(const QString& path, const QByteArray& bytes)
{
    // the shared routine keeps an older file whole; the message says why in the words of this file
    if (QFileInfo(path).isDir() || !writeFileAtomically(path, bytes))
        return writeFailure(path);
    return {};
}

namespace tipfile {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// A row counts as present when its first field holds text.
bool isPresent(const TipRowTexts& row) { return !row[0].isEmpty(); }

QString readFailure(const QString& fileName)
{
    return translate(QStringLiteral("Die Tippdatei \"%1\" konnte nicht gelesen werden.")).arg(shown(fileName));
}

} // namespace

QString rowLine(const TipRowTexts& fields)
{
    // Empty fields keep their commas, so positions survive: {"1","","3","4","5","6"} gives
    // "1,,3,4,5,6".
    QString line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        line += QLatin1Char(',') + fields[i];
    return line;
}

QByteArray fullFileBytes(const TipFieldTexts& rows, const QString& losnummer)
{
    QByteArray bytes;
    for (const TipRowTexts& row : rows)
        bytes += rowLine(row).toUtf8() + kCrLf;
    // The ticket number follows all rows as the last line.
    bytes += losnummer.toUtf8() + kCrLf;
    return bytes;
}

// Skips rows without a first field and writes no ticket line. Reading the file back fills rows
// from the top, so a skipped row closes up.
QByteArray presentRowsBytes(const TipFieldTexts& rows)
{
    QByteArray bytes;
    for (const TipRowTexts& row : rows)
        if (isPresent(row))
            bytes += rowLine(row).toUtf8() + kCrLf;
    return bytes;
}

double handInDate(double pickerDate, double today)
{
    const double picker = std::floor(pickerDate);
    // Only Sunday, Wednesday and Saturday (1, 4, 7) move on from the picked day; any other picked
    // day falls back to today.
    switch (dates::dayOfWeek(picker)) {
    case 1: // Sunday: the next Wednesday
    case 4: // Wednesday: the next Saturday
        return picker + 3;
    case 7: // Saturday: the next Wednesday
        return picker + 4;
    default:
        return std::floor(today);
    }
}

QString defaultFileName(double pickerDate, double today)
{
    return dates::formatYmd(handInDate(pickerDate, today)) + QStringLiteral(".zpt");
}

QString presentRowsPath(const QString& programFolder, double drawDate)
{
    // programFolder is joined without a separator, so it must end with one.
    return programFolder + QStringLiteral("Tipps/") + dates::formatYmd(std::floor(drawDate)) + QStringLiteral(".zpt");
}

QString saveFull(const QString& path, const TipFieldTexts& rows, const QString& losnummer)
{
    return saveTextFile(path, fullFileBytes(rows, losnummer));
}

QString savePresentRows(const QString& programFolder, double drawDate, const TipFieldTexts& rows, QString* path)
{
    const QString target = presentRowsPath(programFolder, drawDate);
    // The target is reported before the folder is made, so the caller has it even when creating
    // the folder fails.
    if (path)
        *path = target;
    const QString folder = programFolder + QStringLiteral("Tipps");
    if (!QDir().mkpath(folder))
        return translate(QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden.")).arg(shown(folder));
    return saveTextFile(target, presentRowsBytes(rows));
}

TipRowTexts splitLine(const QString& line)
{
    TipRowTexts fields;
    QString rest = line;
    // Fields 1..5 each take the text up to the next comma. Once the commas run out, those fields
    // stay empty and the whole rest goes to field 6, cut at the first colon: "1,2,3" gives 1, 2,
    // empty, empty, empty, 3, and "1,2,3,4,5,6:x" ends in 6.
    for (std::size_t i = 0; i < 5; ++i) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0)
            continue; // no comma left: the field stays empty and the rest waits for field 6
        fields[i] = rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    fields[5] = colon < 0 ? rest : rest.left(colon);
    return fields;
}

TipRowTexts parseLine(const QString& line)
{
    TipRowTexts fields = splitLine(line);
    for (QString& f : fields)
        f = normalizeTipField(f);
    return fields;
}

bool isTicketNumberLine(const QString& line)
{
    if (line.size() > 7)
        return false;
    // Takes up to 7 ASCII digits; an empty line passes, since there is nothing to reject.
    for (QChar ch : line)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

QString ignoredTicketLineNote(const QString& fileName)
{
    return translate(QStringLiteral("Die 13. Zeile der Tippdatei \"%1\" ist keine Scheinnummer und wurde nicht übernommen; "
                          "die Scheinnummer bleibt, wie sie war."))
        .arg(shown(fileName));
}

TipFileContent readTipFile(QIODevice& device, const QString& fileName)
{
    TipFileContent content;
    auto* file = qobject_cast<QFileDevice*>(&device);
    qint64 taken = 0;
    // Lines before MaxLines become rows and line MaxLines is the ticket line; anything after it is
    // never read.
    for (int n = 1; n <= MaxLines; ++n) {
        QByteArray bytes;
        // a long line comes in parts; each part ends at a line end or at the part's size
        for (;;) {
            const QByteArray part = device.readLine(64 * 1024);
            // Read errors are seen only when the device is a file; any other device just ends at
            // an empty part.
            if (file && file->error() != QFileDevice::NoError) {
                content.error = readFailure(fileName);
                return content;
            }
            if (part.isEmpty())
                break; // end of file
            taken += part.size();
            // Past MaxReadBytes the whole result is replaced, so rows already parsed are not
            // returned.
            if (taken > MaxReadBytes) {
                TipFileContent refused;
                refused.error = translate(QStringLiteral("Die Datei \"%1\" ist keine Tippdatei: sie ist zu groß.")).arg(shown(fileName));
                return refused;
            }
            bytes += part;
            if (part.endsWith('\n'))
                break;
        }
        if (bytes.isEmpty())
            break; // end of file
        // One LF, then one CR is removed, so LF and CR LF endings both work.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = text::decode(bytes);
        if (n < MaxLines)
            content.rows.append(parseLine(line));
        else if (isTicketNumberLine(line))
            content.losnummer = line;
        else
            content.ignoredTicketLine = line;
    }
    return content;
}

TipFileContent readTipFile(const QString& path)
{
    TipFileContent content;
    const QFileInfo info(path);
    // The checks come before opening so that each failure gets its own message. When the open
    // fails on a readable file, the message reports a plain open failure; otherwise it reports
    // missing permission.
    if (!info.exists()) {
        content.error = translate(QStringLiteral("Die Tippdatei \"%1\" gibt es nicht.")).arg(shown(path));
        return content;
    }
    if (info.isDir()) {
        content.error = translate(QStringLiteral("\"%1\" ist ein Ordner und keine Tippdatei.")).arg(shown(path));
        return content;
    }
    if (!info.isFile()) {
        // a pipe or a device could block or never end
        content.error = translate(QStringLiteral("\"%1\" ist keine gewöhnliche Datei und keine Tippdatei.")).arg(shown(path));
        return content;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = info.isReadable()
                            ? translate(QStringLiteral("Die Tippdatei \"%1\" konnte nicht geöffnet werden.")).arg(shown(path))
                            : translate(QStringLiteral("Keine Berechtigung, die Tippdatei \"%1\" zu lesen.")).arg(shown(path));
        return content;
    }
    return readTipFile(file, path);
}

std::array<RowAfterLoad, 12> rowsAfterLoad(const TipFileContent& content, const std::array<bool, 12>& locked)
{
    std::array<RowAfterLoad, 12> result{};
    // File rows fill from the top and win over locks; only rows past the file's count are kept
    // (when locked) or cleared. With 3 file rows and the fifth row locked, the first three are
    // FromFile, the fifth KeptLocked and the rest Cleared.
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (qsizetype(i) < content.rows.size())
            result[i] = RowAfterLoad::FromFile;
        else
            result[i] = locked[i] ? RowAfterLoad::KeptLocked : RowAfterLoad::Cleared;
    }
    return result;
}

TipFieldTexts applyLoad(const TipFieldTexts& current, const std::array<bool, 12>& locked, const TipFileContent& content)
{
    TipFieldTexts rows = current;
    const std::array<RowAfterLoad, 12> outcome = rowsAfterLoad(content, locked);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // KeptLocked rows keep the current texts, since rows starts as a copy of current.
        if (outcome[i] == RowAfterLoad::FromFile)
            rows[i] = content.rows[qsizetype(i)];
        else if (outcome[i] == RowAfterLoad::Cleared)
            rows[i] = TipRowTexts{};
    }
    return rows;
}

} // namespace tipfile
} // namespace zp
