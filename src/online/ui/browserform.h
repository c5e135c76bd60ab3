#pragma once
// The browser form: walks the portal's upload page step by step, fills its upload form with
// the tip file and puts the tip into the portal's basket. The embedded browser is made (and its
// engine loaded) the first time the form is shown or sent to an address, so the program
// starts without it.
#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace zp {

class BrowserView;

class TWebbrow : public QDialog {
    Q_OBJECT
public:
    explicit TWebbrow(QWidget* parent = nullptr);

    bool PageLoaded = false;
    int UploadStep = 0;
    QString UploadFileName;
    bool Subscription = false;
    int Months = 0;

    // The caption names the portal's host.
    void setPortalUrl(const QString& portalUrl);

    // Sends the browser to an address (through the address filter).
    void navigate(const QUrl& address);

    // Follows the last link of the page whose address contains linkText (any case).
    void Linkstarten(const QString& linkText);
    // Sets, fires, clicks or submits a control of the page's form formName; done runs when
    // the page has handled it (also when there is no such form).
    void ControlSetzen(const QString& formName, const QString& controlName, const QString& value,
                       std::function<void()> done = {});

    // Null when the browser engine cannot be loaded; the form then says why in its place.
    BrowserView* webBrowser1();
    QLabel* label1() const { return label1_; }
    QPushButton* speedButton1() const { return speedButton1_; }
    QProgressBar* progressBar1() const { return progressBar1_; }
    QTimer* timer1() const { return timer1_; }

public slots:
    void FormShow();
    void Timer1Timer();
    void SpeedButton1Click();
    void WebBrowser1NavigateComplete2(bool ok);
    void WebBrowser1ProgressChange(int progress);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fillUploadForm();
    void after(int ms, std::function<void()> then);
    void fillFileField(const QString& controlName, const QString& fileName, std::function<void()> done);
    void waitForChooser(int waitedMs, std::function<void()> done);
    void updateCaption(bool shown);

    QLabel* label1_ = nullptr;
    QPushButton* speedButton1_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    BrowserView* webBrowser1_ = nullptr;
    QPointer<QWidget> browserWidget_;
    QLabel* engineMissing_ = nullptr;
    QString request_;
    QString portalHost_;
};

} // namespace zp
