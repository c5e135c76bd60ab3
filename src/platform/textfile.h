#pragma once
// Text files: written as UTF-8 without byte-order mark, read as UTF-8 or, when the bytes
// are no valid UTF-8, as Windows-1252 (files from a Windows installation).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zp::text {

QString decode(const QByteArray& bytes);
// Windows-1252 both ways. The five bytes it leaves undefined stand for their own code
// point, so any bytes come back unchanged. False when a character has no byte there.
QString decodeCp1252(const QByteArray& bytes);
bool encodeCp1252(const QString& text, QByteArray* out);
// Lines split at LF, CR LF or CR; a final line end does not add an empty line.
QStringList splitLines(const QString& text);
// false when the file cannot be opened
bool readLines(const QString& path, QStringList* lines);

// A whole file read with the system's calls, so a failure keeps its error number: a file
// that opens but cannot be read (EIO, or EISDIR for a folder) is not taken for an empty one.
struct FileContent {
    QByteArray bytes;
    int openError = 0;
    int readError = 0;
};
FileContent readFile(const QString& path);
// Each line followed by CR LF (or LF with crlf false); written atomically. On failure the
// file stays as it was and *error holds a German message naming it.
bool writeLines(const QString& path, const QStringList& lines, bool crlf = true, QString* error = nullptr);

} // namespace zp::text
