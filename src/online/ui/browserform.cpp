#include "online/ui/browserform.h"
#include "platform/programtexts.h"

#include "online/portaladdress.h"
#include "online/portalwalk.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace zp {

namespace {

// How long the file field's chooser may take to be asked before the walk goes on without it.
constexpr int kChooserWaitMs = 3000;

} // namespace

// The page refuses filtered addresses and answers the file chooser that the walk opens
// with the tip file; every other chooser is the user's.
class PortalPage : public QWebEnginePage {
public:
    explicit PortalPage(QObject* parent) : QWebEnginePage(parent) {}

    // The next chooser the page asks for gets this file.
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
        return !walk::isBlockedAddress(url.toString());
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
    QString armedFile_;
    bool armed_ = false;
    bool chooserAsked_ = false;
};

TWebbrow::TWebbrow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Webbrow"));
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
    timer1_->setInterval(2000);

    connect(speedButton1_, &QPushButton::clicked, this, &TWebbrow::SpeedButton1Click);
    connect(timer1_, &QTimer::timeout, this, &TWebbrow::Timer1Timer);
}

QWebEngineView* TWebbrow::webBrowser1()
{
    if (webBrowser1_)
        return webBrowser1_;
    webBrowser1_ = new QWebEngineView(this);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    page_ = new PortalPage(webBrowser1_);
    webBrowser1_->setPage(page_);
    // replaces the placeholder stretch between the panel and the progress bar
    delete layout_->takeAt(1);
    layout_->insertWidget(1, webBrowser1_, 1);
    connect(webBrowser1_, &QWebEngineView::loadFinished, this, &TWebbrow::WebBrowser1NavigateComplete2);
    connect(webBrowser1_, &QWebEngineView::loadProgress, this, &TWebbrow::WebBrowser1ProgressChange);
    return webBrowser1_;
}

void TWebbrow::setPortalUrl(const QString& portalUrl)
{
    portalHost_ = portal::portalItemText(portalUrl, QStringLiteral("Tipp24"));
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
    if (!event->spontaneous()) {
        request_ = windowTitle();
        updateCaption(true);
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
    PageLoaded = false;
    timer1_->stop();
    UploadStep = 0;
}

void TWebbrow::navigate(const QUrl& address)
{
    webBrowser1()->load(address);
}

void TWebbrow::WebBrowser1NavigateComplete2(bool ok)
{
    // a page that failed to load is no step of the walk
    if (!ok)
        return;
    PageLoaded = true;
    ++UploadStep;
    if (!timer1_->isActive())
        timer1_->start();
}

void TWebbrow::WebBrowser1ProgressChange(int progress)
{
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(progress);
}

void TWebbrow::SpeedButton1Click() { close(); }

void TWebbrow::Timer1Timer()
{
    if (!PageLoaded)
        return;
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
    QTimer::singleShot(ms, this, std::move(then));
}

void TWebbrow::fillUploadForm()
{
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
                                ControlSetzen(form, QString::fromLatin1(walk::kBasketButton),
                                              QString::fromLatin1(walk::kSubmit), [this] { timer1_->start(); });
                            });
                        };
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
    QPointer<TWebbrow> self(this);
    webBrowser1()->page()->runJavaScript(walk::linksScript(linkText), [self](const QVariant& result) {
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
    QPointer<TWebbrow> self(this);
    webBrowser1()->page()->runJavaScript(
        walk::controlScript(formName, controlName, value),
        [self, controlName, value, done = std::move(done)](const QVariant& result) mutable {
            if (!self)
                return;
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
    page_->armChooser(fileName);
    after(100, [this, controlName, fileName, done = std::move(done)]() mutable {
        QPointer<TWebbrow> self(this);
        page_->runJavaScript(walk::focusScript(controlName), [self, done = std::move(done)](const QVariant&) mutable {
            if (!self)
                return;
            self->after(100, [self, done = std::move(done)]() mutable {
                if (!self)
                    return;
                if (QWidget* target = self->webBrowser1_->focusProxy()) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QApplication::sendEvent(target, &press);
                    QApplication::sendEvent(target, &release);
                }
                self->waitForChooser(0, std::move(done));
            });
        });
    });
}

void TWebbrow::waitForChooser(int waitedMs, std::function<void()> done)
{
    if (page_->chooserAsked() || waitedMs >= kChooserWaitMs) {
        page_->disarmChooser();
        if (done)
            done();
        return;
    }
    after(20, [this, waitedMs, done = std::move(done)]() mutable { waitForChooser(waitedMs + 20, std::move(done)); });
}

} // namespace zp
