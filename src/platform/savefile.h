#pragma once
// The one way this program writes a whole file: a failed write never costs the old file.
#include <QByteArray>
#include <QString>

namespace zp {

// Writes bytes to a new temporary file beside path (unique name), checks every write,
// syncs it, gives it the permissions of the file it replaces (a new file gets the default
// permissions), renames it over path and syncs the folder. A symbolic link at path stays a
// link; the file it points to is replaced.
//
// On failure the temporary file is removed, path keeps its old content and *error (when
// given) holds a German message naming the file. The one exception is a failed sync of the
// folder after the rename: path then already holds the new content, which may not survive
// a power cut, and the function still reports the failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Removes what saves of path that were killed midway left beside it: regular files named
// "<name>.XXXXXX.tmp" (six letters or digits, as writeFileAtomically makes them) that were
// last written at least leftoverAgeSeconds ago; a younger one may belong to a save under way
// in a second instance of the program. Failures are ignored. Returns how many went.
// writeFileAtomically calls it after each save of path.
inline constexpr int leftoverAgeSeconds = 60;
int removeSaveLeftovers(const QString& path);

// "Die Datei „path“ konnte nicht geschrieben werden: <reason>" for a POSIX error number.
QString writeErrorText(const QString& path, int errorNumber);

// The German reason for a POSIX error number, e.g. ENOSPC: "Der Datenträger ist voll."
QString systemErrorText(int errorNumber);

} // namespace zp
