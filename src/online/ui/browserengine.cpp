#include "online/ui/browserengine.h"

#include "platform/ui/programmodule.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own hook for the context every GL context shares with (QtGui exports it).
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace zp {

void prepareBrowserEngine()
{
    // The engine wants the attribute before the application exists, and finding no shared
    // context when its library is loaded, it warns that it came from a plugin. With the
    // attribute alone the application would make the context at once and load the GL
    // driver at every start; a context in place keeps it from that until the module makes it.
    if (qt_gl_global_share_context())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qt_gl_set_global_share_context(new QOpenGLContext);
}

QString browserModuleFileName() { return QStringLiteral("zp_browser.so"); }

BrowserEngine* browserEngine(QString* error)
{
    return qobject_cast<BrowserEngine*>(programModule(browserModuleFileName(), error));
}

} // namespace zp
