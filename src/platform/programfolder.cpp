/*
 * Gives the program folder, taken from a process-wide override when one is set and from the
 * executable's folder otherwise, always with a trailing '/', and the base folder for settings.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace zp {

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void setProgramFolderOverride(const QString& folder)
{
    // For example, "/tmp/x" becomes "/tmp/x/"; an empty folder clears the override.
    QString f = folder;
    // callers concatenate file names directly, so the separator must be there
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    overrideFolder() = f;
}

QString configHome()
{
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!home.isEmpty())
        return home;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace zp
