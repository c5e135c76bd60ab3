#include "online/ui/browserengine.h"

#include "platform/ui/programmodule.h"

namespace zp {

QString browserModuleFileName() { return QStringLiteral("zp_browser.so"); }

BrowserEngine* browserEngine(QString* error)
{
    return qobject_cast<BrowserEngine*>(programModule(browserModuleFileName(), error));
}

} // namespace zp
