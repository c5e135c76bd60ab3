#pragma once
#include "core/tiptexts.h"
// The tip file (".zpt"): twelve row lines of six comma-separated fields, then the ticket
// number; or only the present rows without a ticket-number line. No widgets: the main
// window passes the field texts in and puts the loaded texts back into its fields.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zp {


// Writes bytes to "<path>.tmp", syncs it and renames it over path, so a failed write never
// harms an older file of that name. Returns an empty text on success, else a German message.
QString saveTextFile(const QString& path, const QByteArray& bytes);

namespace tipfile {

constexpr const char* Extension = "zpt";
constexpr const char* Filter = "Tippdatei|*.zpt";
// A line may be of any length; only when the lines read (at most 13) take more than this
// is the file refused as a whole, so a huge file never fills the memory.
constexpr qint64 MaxReadBytes = 1024 * 1024;
constexpr int MaxLines = 13;

// A row's six field texts joined by single commas, written unchanged.
QString rowLine(const TipRowTexts& fields);

// The full variant: rows 1..12, then the ticket number; every line ends with CR LF.
QByteArray fullFileBytes(const TipFieldTexts& rows, const QString& losnummer);
// The present-rows variant: only rows whose first field is not empty, no ticket number.
QByteArray presentRowsBytes(const TipFieldTexts& rows);

// The hand-in date from the end-date picker: Sunday or Wednesday -> +3 days, Saturday ->
// +4 days, any other weekday -> today.
double handInDate(double pickerDate, double today);

// Default name of the save dialog from the end-date picker: Sunday or Wednesday -> +3 days,
// Saturday -> +4 days, any other weekday -> today; "yyyymmdd.zpt", no folder.
QString defaultFileName(double pickerDate, double today);

// "<programFolder>Tipps/yyyymmdd.zpt" for the online hand-in's file.
QString presentRowsPath(const QString& programFolder, double drawDate);

// Saves the full variant atomically. Empty on success, else a German message to show.
QString saveFull(const QString& path, const TipFieldTexts& rows, const QString& losnummer);
// Creates "Tipps" when missing and saves the present-rows variant there atomically.
// Empty on success, else a German message; *path receives the file name either way.
QString savePresentRows(const QString& programFolder, double drawDate, const TipFieldTexts& rows,
                        QString* path = nullptr);

// Splits one line into the raw values of field positions 1..6: fields 1..5 are the text
// before the next comma (empty when none is left), field 6 what remains, cut at its first ':'.
TipRowTexts splitLine(const QString& line);
// The same, each value normalised as a tip field keeps it (1..59 or empty).
TipRowTexts parseLine(const QString& line);

struct TipFileContent {
    QList<TipRowTexts> rows;        // normalised; rows[i] belongs to tip row i + 1
    std::optional<QString> losnummer; // the 13th line, unchanged, when it is a ticket number
    // A 13th line that is no ticket number (control characters, words, more than seven
    // digits) is left out as if missing, so it never reaches the settings; kept here raw.
    std::optional<QString> ignoredTicketLine;
    QString error;                    // German message when the file could not be read
    bool ok() const { return error.isEmpty(); }
};

// Whether a 13th line can be a ticket number: empty (none set) or up to seven digits 0..9.
bool isTicketNumberLine(const QString& line);
// The note shown when the 13th line was left out.
QString ignoredTicketLineNote(const QString& fileName);

// Reads at most 13 lines; lines end at LF or CR LF. On a read error the rows read before it
// are kept; a file whose lines go beyond MaxReadBytes gives no rows at all.
TipFileContent readTipFile(const QString& path);
// The same from an open device; fileName only names the file in messages.
TipFileContent readTipFile(QIODevice& device, const QString& fileName);

enum class RowAfterLoad {
    FromFile,    // the file had a line for it: its six fields get the line's values
    Cleared,     // unlocked, no line: emptied by the clearing that starts the load
    KeptLocked,  // locked, no line: keeps its numbers
};

// What each row ends as after a load, given which rows are locked.
std::array<RowAfterLoad, 12> rowsAfterLoad(const TipFileContent& content, const std::array<bool, 12>& locked);
// The field texts after a load: current rows, cleared unless locked, then the file's lines.
TipFieldTexts applyLoad(const TipFieldTexts& current, const std::array<bool, 12>& locked,
                       const TipFileContent& content);

} // namespace tipfile
} // namespace zp
