#pragma once
// Text files: written as UTF-8 without byte-order mark, read as UTF-8 or, when the bytes
// are no valid UTF-8, as Windows-1252 (files from a Windows installation).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zp::text {

QString decode(const QByteArray& bytes);
// Lines split at LF, CR LF or CR; a final line end does not add an empty line.
QStringList splitLines(const QString& text);
// false when the file cannot be opened
bool readLines(const QString& path, QStringList* lines);
// Each line followed by CR LF (or LF with crlf false); written atomically. On failure the
// file stays as it was and *error holds a German message naming it.
bool writeLines(const QString& path, const QStringList& lines, bool crlf = true, QString* error = nullptr);

} // namespace zp::text
