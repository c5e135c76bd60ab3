// The module that brings the browser engine: a Qt WebEngine view with the page that refuses
// filtered addresses and answers the walk's file chooser.
#include "online/ui/browserengine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QOpenGLContext>
#include <QWebEnginePage>
#include <QWebEngineView>

// Qt's own hook for the context every GL context shares with (QtGui exports it).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace zp {

namespace {

class PortalPage : public QWebEnginePage {
public:
    PortalPage(std::function<bool(const QUrl&)> refuse, QObject* parent)
        : QWebEnginePage(parent), refuse_(std::move(refuse))
    {
    }

    void armChooser(const QString& fileName)
    {
        armedFile_ = fileName;
        armed_ = true;
        chooserAsked_ = false;
    }
    void disarmChooser() { armed_ = false; }
    bool chooserAsked() const { return chooserAsked_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        return !(refuse_ && refuse_(url));
    }

    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override
    {
        if (!armed_)
            return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
        armed_ = false;
        chooserAsked_ = true;
        if (armedFile_.isEmpty())
            return {};
        return {armedFile_};
    }

private:
    std::function<bool(const QUrl&)> refuse_;
    QString armedFile_;
    bool armed_ = false;
    bool chooserAsked_ = false;
};

class WebView : public QWebEngineView, public BrowserView {
public:
    WebView(QWidget* parent, BrowserViewHooks hooks) : QWebEngineView(parent)
    {
        page_ = new PortalPage(std::move(hooks.refuse), this);
        setPage(page_);
        if (hooks.loadFinished)
            connect(this, &QWebEngineView::loadFinished, this, hooks.loadFinished);
        if (hooks.loadProgress)
            connect(this, &QWebEngineView::loadProgress, this, hooks.loadProgress);
    }

    QWidget* widget() override { return this; }
    void load(const QUrl& address) override { QWebEngineView::load(address); }
    void setHtml(const QString& html) override { QWebEngineView::setHtml(html); }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> answer) override
    {
        page_->runJavaScript(script, [answer = std::move(answer)](const QVariant& v) {
            if (answer)
                answer(v);
        });
    }
    void armChooser(const QString& fileName) override { page_->armChooser(fileName); }
    void disarmChooser() override { page_->disarmChooser(); }
    bool chooserAsked() const override { return page_->chooserAsked(); }

private:
    PortalPage* page_ = nullptr;
};

} // namespace

class WebEngineModule : public QObject, public BrowserEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZP_BROWSER_ENGINE_IID)
    Q_INTERFACES(zp::BrowserEngine)
public:
    WebEngineModule()
    {
        // The engine needs the shared GL context that a linked-in WebEngine would have had
        // the application make at its start; made here, only a start that uses the browser
        // pays for the GL driver. The program put it in place unmade (prepareBrowserEngine).
        QOpenGLContext* context = QOpenGLContext::globalShareContext();
        if (!context) {
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
            context = new QOpenGLContext(qApp);
            qt_gl_set_global_share_context(context);
        }
        if (!context->isValid()) {
            context->setScreen(QGuiApplication::primaryScreen());
            context->setFormat(QSurfaceFormat::defaultFormat());
            context->create();
        }
    }

    BrowserView* createView(QWidget* parent, BrowserViewHooks hooks) override
    {
        return new WebView(parent, std::move(hooks));
    }
};

} // namespace zp

#include "browsermodule.moc"
