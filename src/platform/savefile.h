#pragma once
// The one way this program writes a whole file: a failed write never costs the old file.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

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

// Writes several files so that either every one of them gets its new content or none does:
// all new contents are written and synced beside their targets first, and when a rename
// fails the files renamed before it get their old content back (an old file is kept under
// a second name until all renames went through). On failure *error names the file.
bool writeFilesTogether(const QList<QPair<QString, QByteArray>>& files, QString* error = nullptr);

// Seam for tests: the rename of writeFilesTogether, so a failing second rename can be shown.
extern int (*writeFilesTogetherRename)(const char* from, const char* to);

// Removes what saves of path that were killed midway left beside it: regular files named
// "<name>.XXXXXX.tmp" (six letters or digits, as writeFileAtomically makes them) that were
// last written at least leftoverAgeSeconds ago; a younger one may belong to a save under way
// in a second instance of the program. Failures are ignored. Returns how many went.
// writeFileAtomically calls it after each save of path.
inline constexpr int leftoverAgeSeconds = 60;
int removeSaveLeftovers(const QString& path);
// The same for the temporary names "<name>.<middle>.tmp" whose middle isTempMiddle accepts.
int removeLeftovers(const QString& path, const std::function<bool(QStringView)>& isTempMiddle);

// "Die Datei „path“ konnte nicht geschrieben werden: <reason>" for a POSIX error number.
QString writeErrorText(const QString& path, int errorNumber);

// The German reason for a POSIX error number, e.g. ENOSPC: "Der Datenträger ist voll."
QString systemErrorText(int errorNumber);

} // namespace zp
