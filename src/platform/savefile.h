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

// Writes several files so that a reader finds either all of their new contents or all of
// the old ones, also when the program is killed midway. Every name it will use is recorded
// in a journal in the settings folder first; the new contents are written and synced beside
// their targets, the journal is marked committed, then they are renamed into place. A
// failed rename puts the files renamed before it back. A run killed before the mark leaves
// the old files, one killed after it is finished by finishInterruptedWrites() at the next
// start. On failure *error names the file.
bool writeFilesTogether(const QList<QPair<QString, QByteArray>>& files, QString* error = nullptr);

// Completes what writeFilesTogether runs that were killed left behind: committed ones get
// their new files, the others keep their old ones, and their temporary files go. Runs of
// another instance that is still going are left alone. Returns how many were finished.
int finishInterruptedWrites();

// Seams for tests: the rename of writeFilesTogether, so a failing second rename can be
// shown, and a call at each of its steps ("listed", "written", "committed", "renamed 1",
// ...), so a test process can be killed there.
extern int (*writeFilesTogetherRename)(const char* from, const char* to);
extern void (*writeFilesTogetherStep)(const char* step);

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
