#include "online/ui/browserengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace zp {

namespace {

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString browserModuleFileName() { return QStringLiteral("zp_browser.so"); }

void setBrowserModuleFolder(const QString& folder) { moduleFolder() = folder; }

BrowserEngine* browserEngine(QString* error)
{
    // never unloaded: the engine's views live until the program ends
    static QPluginLoader* loader = nullptr;
    static BrowserEngine* engine = nullptr;
    if (engine)
        return engine;
    const QString folder = moduleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder();
    if (!loader)
        loader = new QPluginLoader(QDir(folder).filePath(browserModuleFileName()));
    engine = qobject_cast<BrowserEngine*>(loader->instance());
    if (!engine && error)
        *error = loader->errorString();
    return engine;
}

} // namespace zp
