/*
 * Loads plugin modules by file name from one folder and keeps one loader per full path for the
 * whole run, so repeated requests for a path return the same root object.
 */
#include "platform/ui/programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPluginLoader>

namespace zp {

namespace {

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void setProgramModuleFolder(const QString& folder) { moduleFolder() = folder; }

QObject* programModule(const QString& fileName, QString* error)
{
    // Never unloaded: objects the module made live on in the forms.
    static QHash<QString, QPluginLoader*> loaders;
    // The folder is resolved on each call, so after a folder change the same file name is a
    // different path with its own loader.
    const QString folder = moduleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder();
    const QString path = QDir(folder).filePath(fileName);
    QPluginLoader*& loader = loaders[path];
    if (!loader)
        loader = new QPluginLoader(path);
    QObject* root = loader->instance();
    // The reason is written only on failure; a null error pointer just skips it.
    if (!root && error)
        *error = loader->errorString();
    return root;
}

} // namespace zp
