#pragma once
// The program's own e-mail client: server, sender, recipients, plain and HTML text,
// attachments, a status log; the settings live in an INI file beside the executable.
// Sending runs on a worker thread, so the window keeps painting and shows each step.
#include "online/smtpsender.h"
#include "online/tipmail.h"

#include <QDialog>

#include <atomic>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QThread;

namespace zp {

class TMailerForm : public QDialog {
    Q_OBJECT
public:
    // settingsPath: empty for the INI file beside the executable.
    explicit TMailerForm(QWidget* parent = nullptr, const QString& settingsPath = QString());
    ~TMailerForm() override;

    // The e-mail of the tips: sets the subject and replaces the plain text with the mail's
    // lines; every other field keeps what it holds.
    void prepareTipMail(const TipMail& mail);
    // prepareTipMail, then shows the form modally.
    int showTipMail(const TipMail& mail);

    bool isSending() const { return worker_ != nullptr; }

    // designed handlers
    void FormCreate();
    void FormClose();
    void LoadMailSettings();
    void SaveMailSettings();
    void btnSendMailClick();
    void btnAttachmentClick();
    void MailFormHTMLButtonClick();
    void SMTPStatus(const QString& text);
    void SMTPFailedRecipient(const QString& reply);
    void SMTPDisconnected();
    void pnlBottomClick() {}

    // controls, by their designed names
    QLineEdit* ledHost = nullptr;
    QLineEdit* LedUser = nullptr;
    QLineEdit* LEdPass = nullptr;
    QLineEdit* ledFrom = nullptr;
    QLineEdit* ledTo = nullptr;
    QLineEdit* ledCC = nullptr;
    QLineEdit* FromName = nullptr;
    QLineEdit* ToName = nullptr;
    QLineEdit* BCCEmail = nullptr;
    QLineEdit* ledSubject = nullptr;
    QCheckBox* Bestaetigung = nullptr;
    QPlainTextEdit* Body = nullptr;
    QPushButton* MailFormHTMLButton = nullptr;
    QPlainTextEdit* HTMLBody = nullptr;
    QLabel* MailFormAttachLabel = nullptr;
    QPlainTextEdit* ledAttachment = nullptr;
    QPushButton* btnAttachment = nullptr;
    QPlainTextEdit* StatusMemo = nullptr;
    QPushButton* btnSendMail = nullptr;
    QFrame* pnlBottom = nullptr;

signals:
    // after every send attempt, on the user-interface thread
    void sendFinished(bool sent);

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void reportError(const QString& text);
    void sendDone();

    QString settingsPath_;
    QString keptPass_;   // stored password that could not be unprotected
    std::atomic<bool> stop_{false};
    QThread* worker_ = nullptr;   // set while a message is being sent
    SmtpResult result_;           // written by the worker; the destructor waits for it
    QStringList refusedReplies_;
};

} // namespace zp
