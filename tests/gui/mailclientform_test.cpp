/*
 * Tests the mail form against local SMTP test servers: which controls it builds and what they
 * start with, how it reads and writes its settings file, and how a send runs and ends. Each test
 * builds a form on a settings path in a fresh test home, fills or loads its fields, and often
 * clicks "Send Mail" through sendAndWait. That helper keeps the event loop running until the form
 * reports the end of the send. The scripted dialog doubles collect the error boxes the form shows
 * and hand out the file-dialog answers in order. The sender's CA file points at the test
 * certificate for the whole test and is reset afterwards.
 */
#include "online/ui/mailclientform.h"
#include "online/mailtestsupport.h"
#include "doubles.h"
#include "platform/ui/filedialogs.h"
#include "platform/inifile.h"
#include "platform/secretbox.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Owns the test home, the scripted dialogs and the settings path, so every test starts without a
// settings file unless it writes one.
class MailFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the generated test certificates no TLS exchange could succeed, so the test stops
        // here with the reason instead of failing later with an unrelated send error.
        ASSERT_TRUE(TestCerts::get().error.isEmpty()) << TestCerts::get().error.toStdString();
        // The test servers present this certificate, so the sender must accept it as a CA for the
        // STARTTLS handshake to pass.
        SmtpSender::setCaFileOverride(TestCerts::get().goodCert);
    }
    // An empty path ends the override, so later tests in the same process do not inherit it.
    void TearDown() override { SmtpSender::setCaFileOverride(QString()); }

    // Fills the form for a send to the test server.
    static void fill(TMailerForm& f, const QString& host)
    {
        f.ledHost->setText(host);
        f.LedUser->setText(QStringLiteral("hans"));
        f.LEdPass->setText(QStringLiteral("geheim"));
        f.ledFrom->setText(QStringLiteral("absender@example.org"));
        f.ledTo->setText(QStringLiteral("an@example.org"));
        f.ledSubject->setText(QStringLiteral("Grüße"));
        f.Body->setPlainText(QStringLiteral("Hallo"));
    }

    // Clicks "Send Mail" and lets the event loop run until the send has ended.
    static bool sendAndWait(TMailerForm& f, int* ticksWhileSending = nullptr)
    {
        // A local loop rather than a blocking call, so the form's own asynchronous send, timers
        // and queued closes all run as they would in the program.
        QEventLoop loop;
        bool sent = false;
        bool finished = false;
        // The result comes only from sendFinished; quitting the loop here ends the wait as soon as
        // the send reports, whether it succeeded or failed.
        QObject::connect(&f, &TMailerForm::sendFinished, &loop, [&](bool ok) {
            sent = ok;
            finished = true;
            loop.quit();
        });
        // A zero-interval timer fires on every pass of the event loop, so counting its ticks while
        // isSending() is true shows the window stayed responsive during the exchange.
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (ticksWhileSending && f.isSending())
                ++*ticksWhileSending;
        });
        tick.start(0);
        // A 30-second guard, so a send that never reports ends the wait instead of hanging the
        // test run.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        f.btnSendMail->click();
        // A send refused before any network work, such as a bad host field, may already have ended
        // inside click(). Running the loop then would only wait for the guard timeout.
        if (f.isSending())
            loop.exec();
        // Fails if the guard timeout, not the send, ended the loop.
        EXPECT_TRUE(finished || !f.isSending());
        return sent;
    }

    // The status memo puts new entries on top, so its first line is the newest status or error.
    static QString firstLine(const QPlainTextEdit* e) { return e->toPlainText().section(QLatin1Char('\n'), 0, 0); }

    TestHome home;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    // The form reads this file when built and writes it when closed.
    QString ini = home.path(QStringLiteral("ziffernpilot.ini"));
};

} // namespace

// Checks the controls by object name, as the form was designed, each with its caption and starting
// text.
TEST_F(MailFormTest, EveryControlWithItsDesignedNameCaptionAndStart)
{
    TMailerForm f(nullptr, ini);
    EXPECT_EQ(f.objectName(), QStringLiteral("MailerForm"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quenzels Ziffernpilot Email-Client"));
    const struct {
        const char* name;
        const char* caption;
        const char* start;
    } edits[] = {
        {"ledHost", "Host (SMTP server)", ""},
        {"LedUser", "Username", ""},
        {"LEdPass", "Password", ""},
        {"ledFrom", "From-Email", ""},
        {"ledTo", "To-Email", ""},
        {"ledCC", "CC  ...  Kopie Empfänger", ""},
        {"FromName", "From-Name", "Quenzel Software"},
        {"ToName", "To-Name", "Quenzel Software Service"},
        {"BCCEmail", "BCC  ...  Blind Kopie", ""},
        {"ledSubject", "Betreff", "Bitte vergeben Sie einen Betreff für Ihre Nachricht"},
    };
    // Each line edit needs a companion label named after it with "Label" appended; that label
    // carries the caption.
    for (const auto& e : edits) {
        const QString name = QString::fromLatin1(e.name);
        auto* edit = f.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << e.name;
        EXPECT_EQ(edit->text(), QString::fromUtf8(e.start)) << e.name;
        auto* label = f.findChild<QLabel*>(name + QStringLiteral("Label"));
        ASSERT_NE(label, nullptr) << e.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(e.caption)) << e.name;
    }
    EXPECT_EQ(f.LEdPass->echoMode(), QLineEdit::Password);
    for (const char* name : {"Body", "HTMLBody", "ledAttachment", "StatusMemo"})
        EXPECT_NE(f.findChild<QPlainTextEdit*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(f.Body->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(f.Body->tabChangesFocus());
    EXPECT_EQ(f.StatusMemo->toPlainText(), QStringLiteral("Status...\n"));
    EXPECT_EQ(f.findChild<QCheckBox*>(QStringLiteral("Bestaetigung"))->text(), QStringLiteral("Empfangsbestätigung"));
    EXPECT_FALSE(f.Bestaetigung->isChecked());
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("MailFormHTMLButton"))->text(), QStringLiteral("Text in HTML übernehmen"));
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("btnAttachment"))->text(), QStringLiteral("..."));
    EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("btnSendMail"))->text(), QStringLiteral("Send Mail"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("MailFormAttachLabel"))->text(),
              QStringLiteral("wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen"));
    EXPECT_NE(f.findChild<QWidget*>(QStringLiteral("pnlBottom")), nullptr);
}

// Closing a form that had no settings file creates one with exactly six keys, all empty.
TEST_F(MailFormTest, NoSettingsFileThenClosingWritesTheSixKeys)
{
    {
        // The inner scope destroys the form before QSettings reads the file, so only what close()
        // wrote is seen.
        TMailerForm f(nullptr, ini);
        f.show();
        f.close();
        EXPECT_FALSE(f.isVisible());
    }
    QSettings s(ini, QSettings::IniFormat);
    // QSettings lists keys as group/key in sorted order, so this order does not depend on how the
    // form wrote them.
    EXPECT_EQ(s.allKeys(), (QStringList{"MAIL/CC", "MAIL/From", "MAIL/To", "SMTP/Host", "SMTP/Pass", "SMTP/User"}));
    for (const QString& k : s.allKeys())
        EXPECT_TRUE(s.value(k).toString().isEmpty()) << k.toStdString();
}

TEST_F(MailFormTest, ClearPasswordIsUsedThenStoredProtectedAndDamageIsNoted)
{
    // The "[MAIL" header lacks its closing bracket. That damage must produce the "Hinweis: "
    // status line while the SMTP values above it are still read.
    writeAll(ini, "[SMTP]\nHost=smtp.example.org\nPass=klartext\n[MAIL\nTo=an@example.org\n");
    TMailerForm f(nullptr, ini);
    EXPECT_EQ(f.LEdPass->text(), QStringLiteral("klartext"));
    EXPECT_EQ(f.ledHost->text(), QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(firstLine(f.StatusMemo).startsWith(QStringLiteral("Hinweis: "))) << f.StatusMemo->toPlainText().toStdString();
    f.show();
    f.close();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // The clear password read from the file must not survive the write-back.
    EXPECT_FALSE(readAll(ini).contains("klartext"));
    EXPECT_TRUE(isProtectedSecret(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("SMTP/Pass")).toString()));
    // A new form reads the protected value back as the original clear text.
    EXPECT_EQ(TMailerForm(nullptr, ini).LEdPass->text(), QStringLiteral("klartext"));
}

TEST_F(MailFormTest, SendRunsBesideTheWindowAndClosesOnceTheServerTookTheMail)
{
    // This server accepts only this user and password and refuses to go on without a login.
    SmtpTestServer server({.user = "hans", .password = "geheim", .authRequired = true});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    TMailerForm f(nullptr, ini);
    fill(f, server.hostField());
    f.show();

    int ticks = 0;
    // A zero-delay shot runs once sendAndWait's loop starts, while the exchange is under way. The
    // close must be refused then, and the successful send closes the form itself.
    QTimer::singleShot(0, &f, [&] {
        // a close while the exchange runs must wait for it
        f.close();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(sendAndWait(f, &ticks));
    EXPECT_GT(ticks, 0);   // the event loop ran during the send
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(" | ").toStdString();
    const QString log = f.StatusMemo->toPlainText();
    // Newest entry first: the disconnect line sits above the acceptance line, though it came
    // later.
    EXPECT_TRUE(log.startsWith(QStringLiteral("Status: Verbindung getrennt.\nStatus: Nachricht angenommen"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Status: Angemeldet.")));
    EXPECT_TRUE(log.contains(QStringLiteral("Bitte warten")));
    // The password typed in the form must never reach the status log.
    EXPECT_FALSE(log.contains(QStringLiteral("geheim")));

    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages().first().value(QStringLiteral("subject")).toString(), QStringLiteral("Grüße"));
    // Exactly one login, and by the LOGIN method.
    EXPECT_EQ(server.events().filter(QStringLiteral("AUTH")), QStringList{QStringLiteral("AUTH LOGIN ok")});
    // closing saved the settings
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("SMTP/Host")).toString(), server.hostField());
}

// A domain user name and a password with backslashes, as written in the settings file:
// shown as they stand, sent to the server as they stand, and written back unchanged.
TEST_F(MailFormTest, BackslashValuesOfTheSettingsFileAreShownSentAndKept)
{
    // In the C++ source "\\n" and "\\t" are a backslash and a letter. They must stay two
    // characters on screen, on the wire and in the file, never turning into a line break or a tab.
    SmtpTestServer server({.user = "CORP\\nina", .password = "C:\\temp\\x41", .authRequired = true});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    const QByteArray written = "[SMTP]\r\nHost=" + server.hostField().toUtf8()
                               + "\r\nUser=CORP\\nina\r\nPass=C:\\temp\\x41\r\n\r\n[MAIL]\r\nFrom=nina@example.org\r\n"
                                 "To=an@example.org\r\nCC=\r\n";
    writeAll(ini, written);
    TMailerForm f(nullptr, ini);
    EXPECT_EQ(f.LedUser->text(), QStringLiteral("CORP\\nina"));
    EXPECT_EQ(f.LEdPass->text(), QStringLiteral("C:\\temp\\x41"));
    f.Body->setPlainText(QStringLiteral("Hallo"));
    f.show();
    EXPECT_TRUE(sendAndWait(f));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(" | ").toStdString();
    EXPECT_EQ(server.events().filter(QStringLiteral("AUTH")), QStringList{QStringLiteral("AUTH LOGIN ok")});
    ASSERT_EQ(server.messages().size(), 1);

    // the send closed the form, which saved: every line as it stood, the password protected
    EXPECT_FALSE(f.isVisible());
    // Compares the file line by line; only the Pass line may differ, because it now holds the
    // protected password.
    expectLinesKeptButThePassword(written, readAll(ini));
    EXPECT_EQ(TMailerForm(nullptr, ini).LEdPass->text(), QStringLiteral("C:\\temp\\x41"));
}

// Settings files as Windows programs write them: the values the profile functions read are
// shown, log in at the server and address the mail; the close writes the file back in its
// own encoding with every line but the password's as it stood.
TEST_F(MailFormTest, SettingsFilesFromWindowsAreShownSentAndWrittenBackAsTheyStood)
{
    // Each case encodes the same file differently and varies how User and Pass are written. Spaces
    // around '=' and a trailing tab are dropped, and quotes, double or single, are removed while
    // the spaces inside them stay: " grün€ " keeps both spaces.
    const struct {
        const char* encoding;
        const char* logins;   // the User and Pass lines
        const char* user;
        const char* pass;
    } cases[] = {
        {"UTF-16LE", "User = nina\r\nPass = geheim\t\r\n", "nina", "geheim"},
        {"UTF-16BE", "User=\"CORP\\nina\"\r\nPass='C:\\temp\\x41'\r\n", "CORP\\nina", "C:\\temp\\x41"},
        {"windows-1252", "User=nina\r\nPass = \" grün€ \"\r\n", "nina", " grün€ "},
        {"UTF-8-BOM", "User = \"CORP\\tnina\" \r\nPass=Grüße\r\n", "CORP\\tnina", "Grüße"},
    };
    for (const auto& c : cases) {
        const QString user = QString::fromUtf8(c.user);
        const QString pass = QString::fromUtf8(c.pass);
        SmtpTestServer server({.user = user, .password = pass, .authRequired = true});
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // A comment line, an unknown key (Notiz) and a CC with a quoted display name containing a
        // comma must all survive the write-back untouched.
        const QString text = QStringLiteral("; Einstellungen für den Versand\r\n[SMTP]\r\nHost = %1\r\n").arg(server.hostField())
                             + QString::fromUtf8(c.logins)
                             + QStringLiteral("Notiz=Grüße\r\n\r\n[MAIL]\r\nFrom = nina@example.org \r\nTo=an@example.org\r\n"
                                              "CC = \"Müller, Eva\" <eva@example.org>\r\n");
        // windowsText gives the bytes in the case's encoding, with its byte-order mark where the
        // name says so.
        writeAll(ini, windowsText(text, c.encoding));

        dialogs.errors.clear();
        TMailerForm f(nullptr, ini);
        EXPECT_EQ(f.ledHost->text(), server.hostField()) << c.encoding;
        EXPECT_EQ(f.LedUser->text(), user) << c.encoding;
        EXPECT_EQ(f.LEdPass->text(), pass) << c.encoding;
        EXPECT_EQ(f.ledFrom->text(), QStringLiteral("nina@example.org")) << c.encoding;
        EXPECT_EQ(f.ledTo->text(), QStringLiteral("an@example.org")) << c.encoding;
        EXPECT_EQ(f.ledCC->text(), QStringLiteral("\"Müller, Eva\" <eva@example.org>")) << c.encoding;
        EXPECT_EQ(f.StatusMemo->toPlainText(), QStringLiteral("Status...\n")) << c.encoding;

        f.Body->setPlainText(QStringLiteral("Hallo"));
        f.show();
        EXPECT_TRUE(sendAndWait(f)) << c.encoding << dialogs.errors.join(" | ").toStdString();
        EXPECT_EQ(server.events().filter(QStringLiteral("AUTH")), QStringList{QStringLiteral("AUTH LOGIN ok")}) << c.encoding;
        ASSERT_EQ(server.messages().size(), 1) << c.encoding;
        // The CC's address is taken from behind its display name, so the server sees two plain
        // recipients.
        EXPECT_EQ(server.messages().first().value(QStringLiteral("rcpt_tos")).toArray(),
                  QJsonArray({QStringLiteral("an@example.org"), QStringLiteral("eva@example.org")}))
            << c.encoding;
        EXPECT_FALSE(f.isVisible()) << c.encoding;

        // the close saved: the same bytes, but for the password, now protected
        IniFile written;
        ASSERT_TRUE(written.load(ini)) << c.encoding;
        const QString storedPass = written.value(QStringLiteral("SMTP"), QStringLiteral("Pass")).value_or(QString());
        EXPECT_TRUE(isProtectedSecret(storedPass)) << c.encoding;
        // Builds the expected file: the Pass line keeps everything up to and including '=' and
        // then the stored secret. For example, "Pass = geheim\t" becomes "Pass =" followed by the
        // protected value, with no space, quotes or tab.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        for (QString& line : lines)
            if (line.startsWith(QStringLiteral("Pass")))
                line = line.left(line.indexOf(u'=') + 1) + storedPass;
        // The whole file must come back in its original encoding, byte for byte apart from that
        // line.
        EXPECT_EQ(readAll(ini), windowsText(lines.join(QStringLiteral("\r\n")), c.encoding)) << c.encoding;

        // A form built from the rewritten file shows the same user and clear password again.
        const TMailerForm again(nullptr, ini);
        EXPECT_EQ(again.LedUser->text(), user) << c.encoding;
        EXPECT_EQ(again.LEdPass->text(), pass) << c.encoding;
    }
}

// One value per line in the settings file, and no tab in a server, a user name or an address.
TEST_F(MailFormTest, LineBreaksAndTabsPastedIntoServerUserOrAddressAreDropped)
{
    TMailerForm f(nullptr, ini);
    f.show();
    // For each edit, the clipboard text "\tx\r\ny\n" is pasted at position 1 of "ab". The tab and
    // line breaks are dropped, giving "axyb", with the cursor after the two kept characters, at 3.
    for (QLineEdit* e : {f.ledHost, f.LedUser, f.ledFrom, f.ledTo, f.ledCC}) {
        e->setText(QStringLiteral("ab"));
        e->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("\tx\r\ny\n"));
        e->paste();
        EXPECT_EQ(e->text(), QStringLiteral("axyb")) << e->objectName().toStdString();
        EXPECT_EQ(e->cursorPosition(), 3) << e->objectName().toStdString();
    }
    // The close writes the cleaned values, so no key in the settings file can split across lines.
    f.close();
    IniFile written;
    ASSERT_TRUE(written.load(ini));
    EXPECT_EQ(written.value(QStringLiteral("SMTP"), QStringLiteral("User")), QStringLiteral("axyb"));
    EXPECT_EQ(written.value(QStringLiteral("MAIL"), QStringLiteral("CC")), QStringLiteral("axyb"));
}

TEST_F(MailFormTest, FailuresKeepTheFormOpenWithWhatWasTyped)
{
    // Four servers, each failing one way: no STARTTLS offered, the only recipient refused, a
    // different password, and the connection dropped during DATA.
    SmtpTestServer plain({.starttls = false});
    ASSERT_TRUE(plain.ok()) << plain.error().toStdString();
    SmtpTestServer refusing({.refuse = {"an@example.org"}});
    ASSERT_TRUE(refusing.ok()) << refusing.error().toStdString();
    SmtpTestServer otherPassword({.user = "hans", .password = "anders", .authRequired = true});
    ASSERT_TRUE(otherPassword.ok()) << otherPassword.error().toStdString();
    SmtpTestServer dropping({.drop = "data"});
    ASSERT_TRUE(dropping.ok()) << dropping.error().toStdString();
    const struct {
        const char* what;
        QString host;
        QString to;
        QString error;
    } cases[] = {
        {"no STARTTLS", plain.hostField(), QStringLiteral("an@example.org"), QStringLiteral("STARTTLS")},
        {"every recipient refused", refusing.hostField(), QStringLiteral("an@example.org"),
         QStringLiteral("alle Empfänger abgelehnt")},
        // the server was reached, and still the form stays open for another try
        {"login refused", otherPassword.hostField(), QStringLiteral("an@example.org"),
         QStringLiteral("hat die Anmeldung abgelehnt")},
        {"connection dropped during DATA", dropping.hostField(), QStringLiteral("an@example.org"),
         QStringLiteral("unterbrochen")},
        {"bad recipient list", plain.hostField(), QStringLiteral("an@example.org;; falsch@"), QStringLiteral("falsch@")},
        {"bad host field", QStringLiteral("smtp.example.org:99999"), QStringLiteral("an@example.org"),
         QStringLiteral("Portnummer")},
    };
    for (const auto& c : cases) {
        dialogs.errors.clear();
        TMailerForm f(nullptr, ini);
        fill(f, c.host);
        f.ledTo->setText(c.to);
        // An attachment path that does not exist is set in every case. Each case's check still
        // expects that case's own error text, not one about the attachment.
        f.ledAttachment->setPlainText(home.path(QStringLiteral("fehlt.txt")));
        f.show();
        EXPECT_FALSE(sendAndWait(f)) << c.what;
        EXPECT_TRUE(f.isVisible()) << c.what;
        ASSERT_FALSE(dialogs.errors.isEmpty()) << c.what;
        const QString error = dialogs.errors.last();
        EXPECT_TRUE(error.contains(c.error)) << c.what << ": " << error.toStdString();
        // The error box and the newest status line carry the same text, the latter prefixed with
        // "ERROR: ".
        EXPECT_EQ(firstLine(f.StatusMemo), QStringLiteral("ERROR: ") + error) << c.what;
        EXPECT_EQ(f.ledTo->text(), c.to) << c.what;
        EXPECT_EQ(f.Body->toPlainText(), QStringLiteral("Hallo")) << c.what;
        // After a failure the button is usable again, so the user can correct a field and retry
        // without reopening the form.
        EXPECT_TRUE(f.btnSendMail->isEnabled()) << c.what;
        f.hide();
    }
    // Two cases used the plain server, yet it recorded no message and no event.
    EXPECT_TRUE(plain.messages().isEmpty());
    EXPECT_TRUE(plain.events().isEmpty());
}

// One refused recipient among several does not fail the send. The server's reply gets its own
// error box, the mail goes to the rest, and the form closes as after any success.
TEST_F(MailFormTest, RefusedRecipientGetsItsBoxAndTheMailGoesToTheOthers)
{
    SmtpTestServer server({.refuse = {"weg@example.org"}});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    TMailerForm f(nullptr, ini);
    fill(f, server.hostField());
    // This server asks for no login, and the user name is left empty.
    f.LedUser->clear();
    f.ledTo->setText(QStringLiteral("weg@example.org"));
    f.ledCC->setText(QStringLiteral("kopie@example.org"));
    f.show();
    EXPECT_TRUE(sendAndWait(f));
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("ERROR:550 5.1.1 <weg@example.org>: Mailbox unbekannt")});
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages().first().value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray({QStringLiteral("kopie@example.org")}));
}

// prepareTipMail touches only the subject and the body. Recipient, HTML text, attachments and the
// receipt option keep what was there.
TEST_F(MailFormTest, TipMailSetsSubjectAndTextOnly)
{
    TMailerForm f(nullptr, ini);
    f.ledTo->setText(QStringLiteral("freund@example.org"));
    f.HTMLBody->setPlainText(QStringLiteral("<p>alt</p>"));
    f.ledAttachment->setPlainText(QStringLiteral("/tmp/x.pdf"));
    f.Bestaetigung->setChecked(true);
    f.Body->setPlainText(QStringLiteral("alter Text"));
    TipFieldTexts fields;
    fields[0] = {"1", "2", "3", "4", "5", "6"};
    const TipMail mail = buildTipMail(fields, QDate(2024, 3, 5), QStringLiteral("http://auswertung.example.org"));
    f.prepareTipMail(mail);
    // The subject carries the date of the tip as dd.MM.yyyy: 5 March 2024 gives 05.03.2024.
    EXPECT_EQ(f.ledSubject->text(), QStringLiteral("Quenzel Ziffernpilot Tipp vom 05.03.2024"));
    EXPECT_EQ(f.Body->toPlainText().split(QLatin1Char('\n')), mail.bodyLines);
    EXPECT_EQ(f.ledTo->text(), QStringLiteral("freund@example.org"));
    EXPECT_EQ(f.HTMLBody->toPlainText(), QStringLiteral("<p>alt</p>"));
    EXPECT_EQ(f.ledAttachment->toPlainText(), QStringLiteral("/tmp/x.pdf"));
    EXPECT_TRUE(f.Bestaetigung->isChecked());
}

TEST_F(MailFormTest, HtmlButtonAndAttachmentButton)
{
    TMailerForm f(nullptr, ini);
    f.Body->setPlainText(QStringLiteral("a b\nc"));
    f.HTMLBody->setPlainText(QStringLiteral("wird ersetzt"));
    f.MailFormHTMLButton->click();
    // The plain body replaces the HTML text completely. In "a b\nc" the space becomes " &nbsp;"
    // and the line break becomes "\n<br>", wrapped in html and body tags.
    EXPECT_EQ(f.HTMLBody->toPlainText(), QStringLiteral("<html><body>a &nbsp;b\n<br>c</body></html>"));

    // Three clicks take the three answers in order. The empty second answer is a cancelled dialog
    // and adds nothing, so the two chosen paths end up one per line.
    files.answers << QStringLiteral("/daten/eins.pdf") << QString() << QStringLiteral("/daten/zwei.txt");
    for (int i = 0; i < 3; ++i)
        f.btnAttachment->click();
    EXPECT_EQ(f.ledAttachment->toPlainText(), QStringLiteral("/daten/eins.pdf\n/daten/zwei.txt"));
}
