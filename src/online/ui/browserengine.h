#pragma once
// The embedded browser behind a seam. Its engine (Qt WebEngine, and with it Qt Quick and a
// GL driver) lives in a module of the program that is loaded the first time the browser
// form needs it, so a start that never opens the form maps none of it.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace zp {

// One browser view; its widget belongs to the parent it was made for.
class BrowserView {
public:
    virtual ~BrowserView() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& address) = 0;
    virtual void setHtml(const QString& html) = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> answer) = 0;
    // The next file chooser the page asks for gets this file; every other one is the user's.
    virtual void armChooser(const QString& fileName) = 0;
    virtual void disarmChooser() = 0;
    virtual bool chooserAsked() const = 0;
};

struct BrowserViewHooks {
    std::function<bool(const QUrl&)> refuse;   // addresses the view must not go to
    std::function<void(bool)> loadFinished;
    std::function<void(int)> loadProgress;
};

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    virtual BrowserView* createView(QWidget* parent, BrowserViewHooks hooks) = 0;
};

// Before the application object is made: what the engine needs from the start of the
// program, the shared GL context switched on and in place, though not yet made, so the
// start pays nothing for it. The module makes the context when it is loaded.
void prepareBrowserEngine();

// The engine from its module beside the executable (see programmodule.h); null when it
// cannot be loaded, with the reason in *error.
BrowserEngine* browserEngine(QString* error = nullptr);
QString browserModuleFileName();

} // namespace zp

#define ZP_BROWSER_ENGINE_IID "de.quenzel.ziffernpilot.BrowserEngine/1.0"
Q_DECLARE_INTERFACE(zp::BrowserEngine, ZP_BROWSER_ENGINE_IID)
