/*
 * Drives the portal's upload through a dialog built around an embedded browser view. webBrowser1
 * makes the view lazily, when the form is shown or an address is loaded. Each successful page load
 * raises UploadStep and starts Timer1, and each tick maps the step to one action: follow the
 * upload link, fill the upload form, or report the basket. Form filling is a chain of
 * ControlSetzen calls, each continuing in the callback of the page's script answer. A file field
 * is filled by answering the view's armed file chooser, which is polled until it is asked or the
 * wait runs out. Every asynchronous callback holds a QPointer to the form and stops if the form is
 * gone.
 */
#include "online/ui/browserform.h"
#include "platform/programtexts.h"

#include "online/portaladdress.h"
#include "online/portalwalk.h"
#include "online/ui/browserengine.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zp {

namespace {

// How long the file field's chooser may take to be asked before the walk goes on without it.
constexpr int kChooserWaitMs = 3000;

// shown in place of the browser; %1 the module's file name, %2 the loader's reason
QString engineMissingText()
{
    return translate(QStringLiteral("Der eingebaute Browser kann nicht gestartet werden: das Modul %1 fehlt im "
                                    "Programmordner oder lässt sich nicht laden (%2)."));
}

} // namespace

TWebbrow::TWebbrow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Webbrow"));
    // request_ is the caption without the host. showEvent reads the window title back into it, so
    // a title set on the hidden form becomes the base that updateCaption extends.
    request_ = QStringLiteral("Bitte prüfen Sie den Tipp und geben Sie ihn dann ab");
    setWindowTitle(request_);
    resize(800, 600);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* top = new QVBoxLayout(panel);
    label1_ = new QLabel(QString::fromUtf8(walk::kStartText), panel);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    QFont stepFont = label1_->font();
    stepFont.setBold(true);
    label1_->setFont(stepFont);
    speedButton1_ = new QPushButton(
        QStringLiteral("Hier können Sie das Fenster wieder schließen wenn der Tipp abgegeben ist"), panel);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton1_->setFlat(true);
    speedButton1_->setStyleSheet(QStringLiteral("color: blue;"));
    speedButton1_->setCursor(Qt::PointingHandCursor);
    top->addWidget(label1_);
    top->addWidget(speedButton1_, 0, Qt::AlignLeft);
    layout_->addWidget(panel);

    // the browser goes here when it is made
    layout_->addStretch(1);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setRange(0, 0);   // busy indicator until the browser reports progress
    progressBar1_->setTextVisible(false);
    layout_->addWidget(progressBar1_);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // Each step runs on the first tick after its page has loaded, so roughly 2 s after loading
    // finished.
    timer1_->setInterval(2000);

    connect(speedButton1_, &QPushButton::clicked, this, &TWebbrow::SpeedButton1Click);
    connect(timer1_, &QTimer::timeout, this, &TWebbrow::Timer1Timer);
}

BrowserView* TWebbrow::webBrowser1()
{
    // The view is made only once. After a failed load engineMissing_ is set, and every later call
    // returns null without trying the module again.
    if (webBrowser1_ || engineMissing_)
        return webBrowser1_;
    QString error;
    BrowserEngine* engine = browserEngine(&error);
    if (!engine) {
        engineMissing_ = new QLabel(engineMissingText().arg(browserModuleFileName(), error), this);
        engineMissing_->setObjectName(QStringLiteral("EngineMissing"));
        engineMissing_->setWordWrap(true);
        engineMissing_->setAlignment(Qt::AlignCenter);
        // Index 1 is the stretch added in the constructor. The notice label takes its place with
        // the same stretch factor, so it fills the area meant for the browser.
        delete layout_->takeAt(1);
        layout_->insertWidget(1, engineMissing_, 1);
        return nullptr;
    }
    // The hooks can fire after the form is destroyed, so they hold a QPointer and check it before
    // calling back.
    QPointer<TWebbrow> self(this);
    BrowserViewHooks hooks;
    // Every navigation the page asks for is checked by its full address text through
    // walk::isBlockedAddress.
    hooks.refuse = [](const QUrl& url) { return walk::isBlockedAddress(url.toString()); };
    hooks.loadFinished = [self](bool ok) {
        if (self)
            self->WebBrowser1NavigateComplete2(ok);
    };
    hooks.loadProgress = [self](int progress) {
        if (self)
            self->WebBrowser1ProgressChange(progress);
    };
    webBrowser1_ = engine->createView(this, std::move(hooks));
    browserWidget_ = webBrowser1_->widget();
    browserWidget_->setObjectName(QStringLiteral("WebBrowser1"));
    // replaces the placeholder stretch between the panel and the progress bar
    delete layout_->takeAt(1);
    layout_->insertWidget(1, browserWidget_, 1);
    return webBrowser1_;
}

void TWebbrow::setPortalUrl(const QString& portalUrl)
{
    portalHost_ = portal::portalItemText(portalUrl, QStringLiteral("Tipp24"));
    // The host shows at once only while the form is visible. A hidden form keeps the plain request
    // as its caption until showEvent.
    updateCaption(isVisible());
}

void TWebbrow::updateCaption(bool shown)
{
    // Only the request is the form's caption to other languages; the host is added while
    // the window is up.
    setWindowTitle(shown && !portalHost_.isEmpty() ? QStringLiteral("%1 – %2").arg(portalHost_, request_)
                                                   : request_);
}

void TWebbrow::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, such as restoring a minimized window. Only a
    // show by the program rereads the caption and resets the walk, so restoring does not restart
    // at step 0.
    if (!event->spontaneous()) {
        request_ = windowTitle();
        updateCaption(true);
        // The view is made here so its widget is already in the layout when the window appears.
        webBrowser1();
        FormShow();
    }
    QDialog::showEvent(event);
}

void TWebbrow::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        updateCaption(false);
    QDialog::hideEvent(event);
}

void TWebbrow::FormShow()
{
    // Resets the walk: a pending tick is stopped and the counter starts again, so the first page
    // load after showing becomes step 1.
    PageLoaded = false;
    timer1_->stop();
    UploadStep = 0;
}

void TWebbrow::navigate(const QUrl& address)
{
    // Without an engine the address is dropped; the form already shows why in the browser's place.
    if (BrowserView* view = webBrowser1())
        view->load(address);
}

void TWebbrow::WebBrowser1NavigateComplete2(bool ok)
{
    // a page that failed to load is no step of the walk
    if (!ok)
        return;
    PageLoaded = true;
    // Every successful load counts as a step. walk::stepFor decides which counts lead to an
    // action.
    ++UploadStep;
    // A running timer is not restarted, so a burst of loads does not push the pending tick further
    // out.
    if (!timer1_->isActive())
        timer1_->start();
}

void TWebbrow::WebBrowser1ProgressChange(int progress)
{
    // The first progress report switches the bar from the busy indicator to a 0–100 scale, which
    // it keeps from then on.
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(progress);
}

void TWebbrow::SpeedButton1Click() { close(); }

void TWebbrow::Timer1Timer()
{
    // Ticks before a load has finished do nothing; the timer keeps running until a page arrives.
    if (!PageLoaded)
        return;
    // The timer is stopped and PageLoaded cleared before acting, so one load triggers one action.
    timer1_->stop();
    PageLoaded = false;
    switch (walk::stepFor(UploadStep)) {
    case walk::Step::OpenUploadPage:
        label1_->setText(translate(QString::fromUtf8(walk::kOpenPageText)));
        Linkstarten(QString::fromLatin1(walk::kUploadLink));
        break;
    case walk::Step::FillUploadForm:
        fillUploadForm();
        break;
    case walk::Step::Finished:
        label1_->setText(translate(QString::fromUtf8(walk::kBasketText)));
        break;
    case walk::Step::None:
        break;
    }
}

void TWebbrow::after(int ms, std::function<void()> then)
{
    // The call is bound to this form, so a pending step is dropped if the form is destroyed first.
    QTimer::singleShot(ms, this, std::move(then));
}

void TWebbrow::fillUploadForm()
{
    // Each step waits for the page's answer to the one before. The order is: product value, its
    // change event, a 100 ms pause, the file field, the month count, the optional subscription
    // click, another pause, then the basket submit.
    const QString form = QString::fromLatin1(walk::kUploadForm);
    const QString product = QString::fromLatin1(walk::kProductField);
    label1_->setText(translate(QString::fromUtf8(walk::kChooseLotteryText)));
    ControlSetzen(form, product, QString::fromLatin1(walk::kProductValue), [this, form, product] {
        ControlSetzen(form, product, QString::fromLatin1(walk::kOnChange), [this, form] {
            after(100, [this, form] {
                label1_->setText(translate(QString::fromUtf8(walk::kSendFileText)));
                ControlSetzen(form, QString::fromLatin1(walk::kFileField), UploadFileName, [this, form] {
                    ControlSetzen(form, QString::fromLatin1(walk::kMonthField), QString::number(Months), [this, form] {
                        auto submit = [this, form] {
                            after(100, [this, form] {
                                label1_->setText(translate(QString::fromUtf8(walk::kReadInText)));
                                // cleared before the submit so its page load is not lost
                                PageLoaded = false;
                                // Restarting the timer lets the page load caused by the submit
                                // drive the next step.
                                ControlSetzen(form, QString::fromLatin1(walk::kBasketButton),
                                              QString::fromLatin1(walk::kSubmit), [this] { timer1_->start(); });
                            });
                        };
                        // Without a subscription the click is skipped and the submit follows
                        // directly.
                        if (Subscription)
                            ControlSetzen(form, QString::fromLatin1(walk::kSubscriptionField),
                                          QString::fromLatin1(walk::kClick), submit);
                        else
                            submit();
                    });
                });
            });
        });
    });
}

void TWebbrow::Linkstarten(const QString& linkText)
{
    BrowserView* view = webBrowser1();
    if (!view)
        return;
    QPointer<TWebbrow> self(this);
    // The script's answer is read as a list of link addresses. An empty or non-list answer
    // navigates nowhere.
    view->runJavaScript(walk::linksScript(linkText), [self](const QVariant& result) {
        if (!self)
            return;
        // each match replaces the one before, so the browser ends on the last
        const QVariantList links = result.toList();
        if (!links.isEmpty())
            self->navigate(QUrl(links.last().toString()));
    });
}

void TWebbrow::ControlSetzen(const QString& formName, const QString& controlName, const QString& value,
                             std::function<void()> done)
{
    BrowserView* view = webBrowser1();
    // Without a browser done still runs, so a chain of calls reaches its end instead of stalling.
    if (!view) {
        if (done)
            done();
        return;
    }
    QPointer<TWebbrow> self(this);
    view->runJavaScript(
        walk::controlScript(formName, controlName, value),
        [self, controlName, value, done = std::move(done)](const QVariant& result) mutable {
            if (!self)
                return;
            // A script cannot set a file control. The page answers with walk::kFileAnswer, and the
            // value is then used as a file name on the chooser route.
            if (result.toString() == QLatin1String(walk::kFileAnswer)) {
                self->fillFileField(controlName, value, std::move(done));
                return;
            }
            if (done)
                done();
        });
}

void TWebbrow::fillFileField(const QString& controlName, const QString& fileName, std::function<void()> done)
{
    // A page's script cannot fill a file field; the field's own chooser, opened by a key
    // press as a user would, is answered with the file.
    BrowserView* view = webBrowser1();
    if (!view) {
        if (done)
            done();
        return;
    }
    // Arming happens before the key press, so the chooser the page opens gets fileName instead of
    // a dialog. Arming also clears chooserAsked from any earlier round.
    view->armChooser(fileName);
    // The 100 ms pauses give the page time to move focus to the field before the key is sent.
    after(100, [this, view, controlName, fileName, done = std::move(done)]() mutable {
        QPointer<TWebbrow> self(this);
        view->runJavaScript(walk::focusScript(controlName), [self, done = std::move(done)](const QVariant&) mutable {
            if (!self)
                return;
            self->after(100, [self, done = std::move(done)]() mutable {
                if (!self)
                    return;
                // The key goes to the browser widget's focus proxy, where the page receives input.
                // With no proxy no key is sent, and the wait below simply runs out.
                if (QWidget* target = self->browserWidget_ ? self->browserWidget_->focusProxy() : nullptr) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QApplication::sendEvent(target, &press);
                    QApplication::sendEvent(target, &release);
                }
                // Polling starts from 0 ms whether or not a key was sent.
                self->waitForChooser(0, std::move(done));
            });
        });
    });
}

void TWebbrow::waitForChooser(int waitedMs, std::function<void()> done)
{
    BrowserView* view = webBrowser1_;
    // Polling ends when the chooser was asked or after kChooserWaitMs. Disarming then keeps a
    // chooser the user opens later from receiving the file.
    if (!view || view->chooserAsked() || waitedMs >= kChooserWaitMs) {
        if (view)
            view->disarmChooser();
        if (done)
            done();
        return;
    }
    // One poll every 20 ms gives at most 150 rounds before the 3000 ms limit.
    after(20, [this, waitedMs, done = std::move(done)]() mutable { waitForChooser(waitedMs + 20, std::move(done)); });
}

} // namespace zp
