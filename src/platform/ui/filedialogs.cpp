/*
 * Chooses files through a replaceable FileDialogs object, with QtFileDialogs as the fallback that
 * turns a request into Qt's file dialogs. The filter is rewritten into Qt's form, the start path
 * is built from folder and proposed name, and a saved name without a suffix gets the default
 * extension.
 */
#include "platform/ui/filedialogs.h"

#include "platform/programend.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace zp {

namespace {

FileDialogs* g_current = nullptr;

// "Name|*.ext" as Qt writes it: "Name (*.ext)"
QString qtFilter(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read two at a time and an odd trailing part is dropped: "A|*.a|B|*.b" gives "A
    // (*.a);;B (*.b)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return out.join(QStringLiteral(";;"));
}

QString withExt(QString path, const QString& ext)
{
    // Only an empty suffix adds the extension: "out" with "txt" becomes "out.txt", while "out.csv"
    // stays as it is.
    if (!path.isEmpty() && !ext.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + ext;
    return path;
}

} // namespace

QString startPath(const FileDialogRequest& r)
{
    // With no folder, fileName is used as it is, so the dialog opens in fileName's own folder.
    if (r.folder.isEmpty())
        return r.fileName;
    // Only the name part of fileName is kept: folder "/d" with fileName "/x/a.txt" gives
    // "/d/a.txt".
    return QDir(r.folder).filePath(QFileInfo(r.fileName).fileName());
}

FileDialogs& FileDialogs::current()
{
    static QtFileDialogs qt;
    return g_current ? *g_current : qt;
}

void FileDialogs::setCurrent(FileDialogs* d) { g_current = d; }

// Once the program is ending a file dialog counts as cancelled without showing.
QString QtFileDialogs::saveFileName(const FileDialogRequest& r)
{
    if (programEnd::requested())
        return {};
    // withExt leaves an empty result empty, so a cancel stays a cancel.
    return withExt(QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), startPath(r), qtFilter(r.filter)),
                   r.defaultExt);
}

QString QtFileDialogs::openFileName(const FileDialogRequest& r)
{
    if (programEnd::requested())
        return {};
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), startPath(r), qtFilter(r.filter));
}

} // namespace zp
