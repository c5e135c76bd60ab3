/*
 * Builds and runs the program's e-mail dialog. The constructor lays out the fields, then loads the
 * stored server and address settings and puts any load warnings into the status log. A send first
 * parses the host field and builds the message from a draft of the fields, then hands it to an
 * SMTP sender on a QThread. The worker's status lines and refused-recipient replies come back as
 * queued calls, and sendDone, on the dialog's thread, shows the outcome and closes the dialog only
 * when the message was sent. While worker_ is set, done and closeEvent refuse to close, and every
 * close through done saves the settings first.
 */
#include "online/ui/mailclientform.h"
#include "platform/programtexts.h"

#include "online/mailmessage.h"
#include "online/mailsettings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/filedialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QVBoxLayout>

namespace zp {

namespace {

// Shared setup for the four plain-text boxes: Tab is typed into the text instead of moving focus,
// and the vertical scroll bar stays visible even when the text is short.
QPlainTextEdit* textBox(const QString& name, bool wrap, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// The log's starting line in the current language, ending in a line break; the constructor writes
// it and the language handler compares the log's tail against it.
QString initialStatus() { return translate(QStringLiteral("Status...")) + QLatin1Char('\n'); }

} // namespace

// An empty settingsPath is replaced here, once, by the default path, so loading and saving always
// use the same file.
TMailerForm::TMailerForm(QWidget* parent, const QString& settingsPath)
    : QDialog(parent), settingsPath_(settingsPath.isEmpty() ? MailSettingsFile::defaultPath() : settingsPath)
{
    setObjectName(QStringLiteral("MailerForm"));
    setWindowTitle(QStringLiteral("Quenzels Ziffernpilot Email-Client"));
    // The controls must exist before FormCreate, because loading the settings writes into the
    // edits and the status log.
    buildControls();
    FormCreate();
}

TMailerForm::~TMailerForm()
{
    // A running send gets stop_ set, which the sender received by address, and is joined before
    // deletion, since the thread writes result_ through this.
    if (worker_) {
        stop_ = true;
        worker_->wait();
        delete worker_;
    }
}

void TMailerForm::buildControls()
{
    auto* outer = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    ledHost = labelledEdit(grid, 0, 0, QStringLiteral("ledHost"), QStringLiteral("Host (SMTP server)"), this,
                           QStringLiteral("ledHostLabel"));
    ledHost->setToolTip(QStringLiteral("SMTP-Server, wahlweise mit Port, z. B. smtp.example.org:587 (ohne Angabe "
                                       "Port 25)"));
    LedUser = labelledEdit(grid, 0, 1, QStringLiteral("LedUser"), QStringLiteral("Username"), this,
                           QStringLiteral("LedUserLabel"));
    LEdPass = labelledEdit(grid, 0, 2, QStringLiteral("LEdPass"), QStringLiteral("Password"), this,
                           QStringLiteral("LEdPassLabel"));
    LEdPass->setEchoMode(QLineEdit::Password);
    LEdPass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    ledFrom = labelledEdit(grid, 1, 0, QStringLiteral("ledFrom"), QStringLiteral("From-Email"), this,
                           QStringLiteral("ledFromLabel"));
    FromName = labelledEdit(grid, 1, 1, QStringLiteral("FromName"), QStringLiteral("From-Name"), this,
                            QStringLiteral("FromNameLabel"));
    FromName->setText(QStringLiteral("Quenzel Software"));
    ledTo = labelledEdit(grid, 2, 0, QStringLiteral("ledTo"), QStringLiteral("To-Email"), this,
                         QStringLiteral("ledToLabel"));
    ToName = labelledEdit(grid, 2, 1, QStringLiteral("ToName"), QStringLiteral("To-Name"), this,
                          QStringLiteral("ToNameLabel"));
    ToName->setText(QStringLiteral("Quenzel Software Service"));
    ledCC = labelledEdit(grid, 3, 0, QStringLiteral("ledCC"), QStringLiteral("CC  ...  Kopie Empfänger"), this,
                         QStringLiteral("ledCCLabel"));
    BCCEmail = labelledEdit(grid, 3, 1, QStringLiteral("BCCEmail"), QStringLiteral("BCC  ...  Blind Kopie"), this,
                            QStringLiteral("BCCEmailLabel"));
    ledSubject = labelledEdit(grid, 4, 0, QStringLiteral("ledSubject"), QStringLiteral("Betreff"), this,
                              QStringLiteral("ledSubjectLabel"), 2);
    // the preset subject follows the language until the user writes one
    auto presetSubject = [] { return translate(QStringLiteral("Bitte vergeben Sie einen Betreff für Ihre Nachricht")); };
    ledSubject->setText(presetSubject());
    // shown holds the preset as last displayed. Only a field that still equals it gets the new
    // language's wording, so a typed subject survives: a preset left untouched is swapped, while a
    // subject the user typed is kept.
    connect(&ProgramTexts::instance(), &ProgramTexts::changed, this, [this, presetSubject, shown = presetSubject()]() mutable {
        if (ledSubject->text() == shown)
            ledSubject->setText(presetSubject());
        shown = presetSubject();
    });
    Bestaetigung = new QCheckBox(QStringLiteral("Empfangsbestätigung"), this);
    Bestaetigung->setObjectName(QStringLiteral("Bestaetigung"));
    grid->addWidget(Bestaetigung, 9, 2);
    outer->addLayout(grid);

    pnlBottom = new QFrame(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFrameShape(QFrame::StyledPanel);
    // A frame has no click signal, so its mouse releases are caught in eventFilter and passed on
    // to pnlBottomClick.
    pnlBottom->installEventFilter(this);
    auto* panel = new QGridLayout(pnlBottom);
    Body = textBox(QStringLiteral("Body"), false, pnlBottom);
    HTMLBody = textBox(QStringLiteral("HTMLBody"), false, pnlBottom);
    MailFormHTMLButton = new QPushButton(QStringLiteral("Text in HTML übernehmen"), pnlBottom);
    MailFormHTMLButton->setObjectName(QStringLiteral("MailFormHTMLButton"));
    panel->addWidget(Body, 0, 0);
    panel->addWidget(MailFormHTMLButton, 0, 1, Qt::AlignVCenter);
    panel->addWidget(HTMLBody, 0, 2);
    MailFormAttachLabel = new QLabel(
        QStringLiteral("wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen"), pnlBottom);
    MailFormAttachLabel->setObjectName(QStringLiteral("MailFormAttachLabel"));
    panel->addWidget(MailFormAttachLabel, 1, 0, 1, 3);
    // One path per line: btnAttachmentClick appends each chosen file as a new line, and the whole
    // text goes to buildMail as the attachment list.
    ledAttachment = textBox(QStringLiteral("ledAttachment"), false, pnlBottom);
    ledAttachment->setMaximumHeight(80);
    btnAttachment = new QPushButton(QStringLiteral("..."), pnlBottom);
    btnAttachment->setObjectName(QStringLiteral("btnAttachment"));
    auto* attachRow = new QHBoxLayout;
    attachRow->addWidget(ledAttachment, 1);
    attachRow->addWidget(btnAttachment, 0, Qt::AlignTop);
    panel->addLayout(attachRow, 2, 0, 1, 3);
    outer->addWidget(pnlBottom, 1);

    StatusMemo = textBox(QStringLiteral("StatusMemo"), true, this);
    StatusMemo->setReadOnly(true);
    StatusMemo->setMaximumHeight(110);
    StatusMemo->setPlainText(initialStatus());
    // its first line follows the language; what sending wrote above it stays as written
    connect(&ProgramTexts::instance(), &ProgramTexts::changed, this, [this, shown = initialStatus()]() mutable {
        const QString text = StatusMemo->toPlainText();
        // Only a log that still ends with the old starting line is changed; the lines above it are
        // kept and only that tail is replaced by the translated line.
        if (text.endsWith(shown))
            StatusMemo->setPlainText(text.chopped(shown.size()) + initialStatus());
        shown = initialStatus();
    });
    btnSendMail = new QPushButton(QStringLiteral("Send Mail"), this);
    btnSendMail->setObjectName(QStringLiteral("btnSendMail"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusMemo, 1);
    bottom->addWidget(btnSendMail, 0, Qt::AlignBottom);
    outer->addLayout(bottom);

    // A value of the settings file is one line, and a server, user name or address has no use
    // for a tab either: a line break or tab pasted into one is dropped at once, so the field
    // shows what is sent and stored.
    for (QLineEdit* edit : {ledHost, LedUser, ledFrom, ledTo, ledCC})
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            // Static, so one compiled pattern serves every edit's handler.
            static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]"));
            if (!text.contains(breaks))
                return;
            // The cursor moves back by the number of removed characters that stood before it.
            // Example: pasting gives "ab\ncd" with the cursor at 5; one break lies before it, so
            // the text becomes "abcd" and the cursor ends at 4. textEdited is not emitted for
            // setText, so this does not call itself again.
            const int cursor = edit->cursorPosition();
            const int before = int(text.left(cursor).count(breaks));
            edit->setText(QString(text).remove(breaks));
            edit->setCursorPosition(cursor - before);
        });
    connect(btnSendMail, &QPushButton::clicked, this, &TMailerForm::btnSendMailClick);
    connect(btnAttachment, &QPushButton::clicked, this, &TMailerForm::btnAttachmentClick);
    connect(MailFormHTMLButton, &QPushButton::clicked, this, &TMailerForm::MailFormHTMLButtonClick);
    // Return in an edit must not send or close the form
    for (QPushButton* b : {btnSendMail, btnAttachment, MailFormHTMLButton})
        b->setAutoDefault(false);
    resize(720, 620);
}

void TMailerForm::FormCreate() { LoadMailSettings(); }

void TMailerForm::FormClose() { SaveMailSettings(); }

void TMailerForm::LoadMailSettings()
{
    const MailSettingsLoad load = MailSettingsFile(settingsPath_).load();
    ledHost->setText(load.values.host);
    LedUser->setText(load.values.user);
    LEdPass->setText(load.values.pass);
    ledFrom->setText(load.values.from);
    ledTo->setText(load.values.to);
    ledCC->setText(load.values.cc);
    // The stored password that could not be unprotected is kept, to be handed to save along with
    // the fields.
    keptPass_ = load.undecryptablePass;
    for (const QString& w : load.warnings)
        StatusMemo->setPlainText(QStringLiteral("Hinweis: ") + w + QLatin1Char('\n') + StatusMemo->toPlainText());
}

void TMailerForm::SaveMailSettings()
{
    MailSettings s;
    s.host = ledHost->text();
    s.user = LedUser->text();
    s.pass = LEdPass->text();
    s.from = ledFrom->text();
    s.to = ledTo->text();
    s.cc = ledCC->text();
    QString error;
    // After a failed save keptPass_ stays. After a successful save with a password in the field it
    // is cleared, so later saves no longer pass it.
    if (!MailSettingsFile(settingsPath_).save(s, &error, keptPass_))
        Dialogs::current().showError(error);
    else if (!s.pass.isEmpty())
        keptPass_.clear();
}

void TMailerForm::prepareTipMail(const TipMail& mail)
{
    ledSubject->setText(mail.subject);
    Body->clear();
    Body->setPlainText(mail.bodyLines.join(QLatin1Char('\n')));
}

int TMailerForm::showTipMail(const TipMail& mail)
{
    prepareTipMail(mail);
    return exec();
}

// The plain text is converted and replaces whatever HTMLBody held; an empty Body gives whatever
// htmlFromPlainText makes of an empty string.
void TMailerForm::MailFormHTMLButtonClick() { HTMLBody->setPlainText(htmlFromPlainText(Body->toPlainText())); }

void TMailerForm::btnAttachmentClick()
{
    FileDialogRequest request;
    request.filter = translate(QStringLiteral("Alle Dateien|*"));
    const QString path = FileDialogs::current().openFileName(request);
    // A cancelled file dialog returns an empty path, which adds nothing.
    if (!path.isEmpty())
        ledAttachment->appendPlainText(path);
}

void TMailerForm::SMTPStatus(const QString& text)
{
    // Newest first: each line goes on top, so the latest step is read first and the starting line
    // stays at the bottom, where the language handler looks for it.
    StatusMemo->setPlainText(QStringLiteral("Status: ") + text + QLatin1Char('\n') + StatusMemo->toPlainText());
}

void TMailerForm::SMTPFailedRecipient(const QString& reply) { Dialogs::current().showError(translate(QStringLiteral("ERROR:")) + reply); }

// Closing through done also runs FormClose, so a successful send saves the settings.
void TMailerForm::SMTPDisconnected() { done(QDialog::Accepted); }

void TMailerForm::reportError(const QString& text)
{
    // The error goes both into the log and into a message box.
    StatusMemo->setPlainText(QStringLiteral("ERROR: ") + text + QLatin1Char('\n') + StatusMemo->toPlainText());
    Dialogs::current().showError(text);
}

void TMailerForm::btnSendMailClick()
{
    // A second click while a send runs is ignored.
    if (isSending())
        return;
    // After this the log no longer ends with the starting line, so later language changes leave it
    // alone.
    StatusMemo->clear();

    const HostAndPort server = parseHostField(ledHost->text());
    if (!server.ok) {
        reportError(server.error);
        return;
    }
    MailDraft draft;
    draft.fromAddress = ledFrom->text();
    draft.fromName = FromName->text();
    draft.to = ledTo->text();
    draft.toName = ToName->text();
    draft.cc = ledCC->text();
    draft.bcc = BCCEmail->text();
    draft.subject = ledSubject->text();
    draft.readReceipt = Bestaetigung->isChecked();
    draft.plainText = Body->toPlainText();
    draft.htmlText = HTMLBody->toPlainText();
    draft.attachmentList = ledAttachment->toPlainText();
    const MailBuild built = buildMail(draft);
    // The notes are logged even when the build fails, before the error.
    for (const QString& note : built.notes)
        SMTPStatus(note);
    if (!built.ok) {
        reportError(built.error);
        return;
    }

    SmtpAccount account;
    account.host = server.host;
    account.port = server.port;
    // The user name is trimmed; the password is sent exactly as typed.
    account.user = LedUser->text().trimmed();
    account.password = LEdPass->text();

    // Per-send state is reset before the thread starts. stop_ goes to false, the replies are
    // emptied and result_ is set to its default, and the button stays off until sendDone.
    stop_ = false;
    refusedReplies_.clear();
    btnSendMail->setEnabled(false);
    result_ = SmtpResult();

    // The worker reports through queued calls, so every line lands on this thread in order,
    // before the end of the send.
    SmtpCallbacks callbacks;
    callbacks.status = [this](const QString& text) {
        QMetaObject::invokeMethod(this, [this, text] { SMTPStatus(text); }, Qt::QueuedConnection);
    };
    callbacks.refusedRecipient = [this](const QString&, const QString& reply) {
        QMetaObject::invokeMethod(this, [this, reply] { refusedReplies_ << reply; }, Qt::QueuedConnection);
    };
    const OutgoingMail mail = built.mail;
    // The account, mail and callbacks are captured by value, so the worker reads no widget; only
    // result_ and stop_ are shared with this thread.
    worker_ = QThread::create([this, account, mail, callbacks] {
        result_ = SmtpSender().send(account, mail, callbacks, &stop_);
    });
    // Queued, so sendDone runs on the dialog's thread after the worker's function has returned,
    // behind the status and reply calls the worker posted earlier.
    connect(worker_, &QThread::finished, this, &TMailerForm::sendDone, Qt::QueuedConnection);
    worker_->start();
}

void TMailerForm::sendDone()
{
    // Once wait returns the thread has fully ended and can be deleted. Clearing worker_ makes
    // isSending false again, which lets done close the form.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    btnSendMail->setEnabled(true);
    const SmtpResult result = result_;

    // the boxes come after the exchange, which must not wait for the user
    for (const QString& reply : std::as_const(refusedReplies_))
        SMTPFailedRecipient(reply);
    refusedReplies_.clear();
    if (!result.sent)
        reportError(result.error);
    // Emitted for success and failure alike, after the message boxes have been closed.
    emit sendFinished(result.sent);
    // only a message the server took closes the form; after an error everything stays
    // as typed, ready for another try
    if (result.sent)
        SMTPDisconnected();
}

void TMailerForm::done(int result)
{
    // Every way the dialog ends through done, including SMTPDisconnected, first saves the
    // settings. While a send runs, only a wait line is logged and the dialog stays open.
    if (isSending()) {
        SMTPStatus(translate(QStringLiteral("Bitte warten Sie, bis der Versand beendet ist.")));
        return;
    }
    FormClose();
    QDialog::done(result);
}

void TMailerForm::closeEvent(QCloseEvent* e)
{
    // Closing the window while a send runs is refused in the same way; otherwise QDialog handles
    // the event.
    if (isSending()) {
        e->ignore();
        SMTPStatus(translate(QStringLiteral("Bitte warten Sie, bis der Versand beendet ist.")));
        return;
    }
    QDialog::closeEvent(e);
}

bool TMailerForm::eventFilter(QObject* watched, QEvent* e)
{
    // Events pass on unchanged; a mouse release on pnlBottom also calls pnlBottomClick.
    if (watched == pnlBottom && e->type() == QEvent::MouseButtonRelease)
        pnlBottomClick();
    return QDialog::eventFilter(watched, e);
}

} // namespace zp
