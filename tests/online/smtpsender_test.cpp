#include "online/mailmessage.h"
#include "online/mailtestsupport.h"
#include "online/smtpsender.h"
#include "testsupport.h"

#include <QDateTime>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Everything one send produced: the sender's result, every status line in order, and one "address
// reply" entry for each recipient the server refused.
struct Sent {
    SmtpResult result;
    QStringList status;
    QStringList refused;
};

class SmtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestCerts::get().error.isEmpty()) << TestCerts::get().error.toStdString();
        // setCaFileOverride is static, so the value set here holds for every SmtpSender until
        // TearDown clears it; InsecureOrBrokenConnectionsSendNothing changes it per case and
        // relies on that reset.
        SmtpSender::setCaFileOverride(TestCerts::get().goodCert);
    }
    void TearDown() override { SmtpSender::setCaFileOverride(QString()); }

    // A minimal valid draft with one recipient and only a plain text; each test overwrites just
    // the fields it checks.
    static MailDraft draft()
    {
        MailDraft d;
        d.fromAddress = QStringLiteral("absender@example.org");
        d.fromName = QStringLiteral("Quenzel Software");
        d.to = QStringLiteral("an@example.org");
        d.toName = QStringLiteral("Quenzel Software Service");
        d.subject = QStringLiteral("Betreff");
        d.plainText = QStringLiteral("Hallo");
        return d;
    }

    // A build failure is only an EXPECT because ASSERT cannot return from a function that yields a
    // value. A fresh SmtpSender is made for each call, so no connection or state carries over
    // between sends.
    static Sent send(int port, const MailDraft& d, const QString& user = {}, const QString& password = {})
    {
        Sent s;
        const MailBuild b = buildMail(d);
        EXPECT_TRUE(b.ok) << b.error.toStdString();
        SmtpAccount a;
        a.host = QStringLiteral("127.0.0.1");
        a.port = port;
        a.user = user;
        a.password = password;
        SmtpCallbacks cb;
        // The callbacks capture s by reference; this is valid because they are called only inside
        // sender.send, before s is returned by copy.
        cb.status = [&](const QString& t) { s.status << t; };
        cb.refusedRecipient = [&](const QString& addr, const QString& reply) { s.refused << addr + QLatin1Char(' ') + reply; };
        SmtpSender sender;
        // Ten seconds bound each wait for a server reply, so a test server that stops answering
        // fails the test instead of hanging it.
        sender.setResponseTimeoutSeconds(10);
        s.result = sender.send(a, b.mail, cb);
        return s;
    }

    TestHome home;
};

// The server hands text parts back with CRLF line ends; turning them into LF lets them compare
// equal to draft texts written with "\n".
QString normalised(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}


} // namespace

// Without a port the default is 25; a port needs brackets around an IPv6 address, so bare "::1" is
// all host. A non-ASCII name comes back in its xn-- form. Port 0, port 70000, an empty port, a
// user part, a path, a space and an unclosed bracket are rejected, and each rejection must carry
// an error text.
TEST(SmtpHostTest, HostFieldWithOptionalPort)
{
    const struct {
        QString text;
        bool ok;
        QString host;
        int port;
    } cases[] = {
        {QStringLiteral(" smtp.example.org "), true, QStringLiteral("smtp.example.org"), 25},
        {QStringLiteral("smtp.example.org:587"), true, QStringLiteral("smtp.example.org"), 587},
        {QStringLiteral("127.0.0.1:2525"), true, QStringLiteral("127.0.0.1"), 2525},
        {QStringLiteral("[2001:db8::1]:465"), true, QStringLiteral("2001:db8::1"), 465},
        {QStringLiteral("::1"), true, QStringLiteral("::1"), 25},
        {QStringLiteral("mäil.example.org"), true, QStringLiteral("xn--mil-qla.example.org"), 25},
        {QString(), false, {}, 0},
        {QStringLiteral("smtp.example.org:0"), false, {}, 0},
        {QStringLiteral("smtp.example.org:70000"), false, {}, 0},
        {QStringLiteral("smtp.example.org:"), false, {}, 0},
        {QStringLiteral("user@smtp.example.org"), false, {}, 0},
        {QStringLiteral("smtp.example.org/pfad"), false, {}, 0},
        {QStringLiteral("smtp example.org"), false, {}, 0},
        {QStringLiteral("[fe80::1"), false, {}, 0},
    };
    for (const auto& c : cases) {
        const HostAndPort h = parseHostField(c.text);
        EXPECT_EQ(h.ok, c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_EQ(h.host, c.host) << c.text.toStdString();
            EXPECT_EQ(h.port, c.port) << c.text.toStdString();
        } else {
            EXPECT_FALSE(h.error.isEmpty()) << c.text.toStdString();
        }
    }
}

// Each row is one MIME shape, with the outline giving the nesting of content types. A missing
// attachment adds no part, yet the message keeps its multipart/mixed wrapper around the
// alternative part.
TEST_F(SmtpTest, EachStructureOfTheTableArrivesAsBuilt)
{
    // All 256 byte values, so any byte the attachment's base64 coding mangles shows up in the
    // comparison. The file name has a space and an umlaut to test the filename parameter.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));
    const QString pdf = home.path(QStringLiteral("Tipps Übersicht.pdf"));
    writeAll(pdf, binary);
    const QString missing = home.path(QStringLiteral("fehlt.pdf"));

    const struct {
        const char* what;
        QString attachments;
        QString plain;
        QString html;
        QString outline;
    } cases[] = {
        {"both texts", {}, QStringLiteral("Zeile 1\nZeile 2 äöü"), QStringLiteral("<html><body>x</body></html>"),
         QStringLiteral("multipart/alternative(text/plain,text/html)")},
        {"plain only", {}, QStringLiteral("nur Text"), {}, QStringLiteral("multipart/alternative(text/plain)")},
        {"both texts and a file", pdf, QStringLiteral("Text"), QStringLiteral("<b>fett</b>"),
         QStringLiteral("multipart/mixed(multipart/alternative(text/plain,text/html),application/pdf)")},
        {"plain and a file", pdf, QStringLiteral("Text"), {}, QStringLiteral("multipart/mixed(text/plain,application/pdf)")},
        {"html and a file", pdf, {}, QStringLiteral("<i>nur html</i>"),
         QStringLiteral("multipart/mixed(text/html,application/pdf)")},
        {"only a missing file", missing, QStringLiteral("Text"), QStringLiteral("<p>x</p>"),
         QStringLiteral("multipart/mixed(multipart/alternative(text/plain,text/html))")},
    };
    SmtpTestServer server;
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    // One server serves every row, so messages().last() is always the message of the row just
    // sent.
    for (const auto& c : cases) {
        MailDraft d = draft();
        d.plainText = c.plain;
        d.htmlText = c.html;
        d.attachmentList = c.attachments;
        const Sent s = send(server.port(), d);
        ASSERT_TRUE(s.result.sent) << c.what << ": " << s.result.error.toStdString();
        const QJsonObject msg = server.messages().last();
        const QJsonObject body = msg.value(QStringLiteral("body")).toObject();
        EXPECT_EQ(outline(body), c.outline) << c.what;
        // The server marks whether the message came over TLS, so a sender that skipped STARTTLS
        // fails every row here.
        EXPECT_TRUE(msg.value(QStringLiteral("tls")).toBool()) << c.what;
        for (const QJsonObject& part : leafParts(body)) {
            EXPECT_TRUE(part.value(QStringLiteral("defects")).toArray().isEmpty()) << c.what;
            const QString type = part.value(QStringLiteral("type")).toString();
            // Text parts must arrive as UTF-8 with 8bit transfer coding and the exact draft text.
            // Every other leaf part is the attachment and must decode back to the 256 bytes.
            if (type.startsWith(QLatin1String("text/"))) {
                EXPECT_EQ(part.value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8")) << c.what;
                EXPECT_EQ(part.value(QStringLiteral("cte")).toString(), QStringLiteral("8bit")) << c.what;
                EXPECT_EQ(normalised(part.value(QStringLiteral("text")).toString()), type == QLatin1String("text/plain") ? c.plain : c.html)
                    << c.what;
            } else {
                EXPECT_EQ(part.value(QStringLiteral("disposition")).toString(), QStringLiteral("attachment")) << c.what;
                EXPECT_EQ(part.value(QStringLiteral("filename")).toString(), QStringLiteral("Tipps Übersicht.pdf")) << c.what;
                EXPECT_EQ(QByteArray::fromBase64(part.value(QStringLiteral("base64")).toString().toLatin1()), binary)
                    << c.what;
            }
        }
    }
}

TEST_F(SmtpTest, HeadersWithUmlautsReceiptAndBlindCopies)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    MailDraft d = draft();
    // A long subject with umlauts and a dash forces encoded words and line folding; the header
    // loop below checks the result stays ASCII and short enough.
    d.subject = QStringLiteral("Quenzel Ziffernpilot Tipp vom 05.03.2024 – Glück für Jörg, viel Glück für alle, "
                               "die heute mitspielen!");
    d.fromName = QStringLiteral("Jörg Müller");
    d.to = QStringLiteral("an@example.org");
    d.toName = QStringLiteral("Lotto-Büro, Zentrale");
    // The quoted name contains a comma and the list is split on ';', so the parser has to respect
    // the quotes. The second address has no name and must come back with an empty one.
    d.cc = QStringLiteral("\"Meier, Eva\" <eva@example.org>; kopie@example.org");
    d.bcc = QStringLiteral("blind@example.org");
    d.readReceipt = true;
    d.plainText = QStringLiteral(".\nZeile mit Punkt\n.\n");   // dot lines must survive the DATA phase
    const Sent s = send(server.port(), d);
    ASSERT_TRUE(s.result.sent) << s.result.error.toStdString();
    const QJsonObject m = server.messages().last();
    EXPECT_EQ(m.value(QStringLiteral("subject")).toString(), d.subject);
    EXPECT_EQ(m.value(QStringLiteral("from")).toArray(),
              QJsonArray({QJsonArray({QStringLiteral("Jörg Müller"), QStringLiteral("absender@example.org")})}));
    EXPECT_EQ(m.value(QStringLiteral("to")).toArray(),
              QJsonArray({QJsonArray({QStringLiteral("Lotto-Büro, Zentrale"), QStringLiteral("an@example.org")})}));
    EXPECT_EQ(m.value(QStringLiteral("cc")).toArray(),
              QJsonArray({QJsonArray({QStringLiteral("Meier, Eva"), QStringLiteral("eva@example.org")}),
                          QJsonArray({QString(), QStringLiteral("kopie@example.org")})}));
    // With a read receipt requested, the notification address must be exactly the From address.
    EXPECT_EQ(m.value(QStringLiteral("notification")).toArray(), m.value(QStringLiteral("from")).toArray());
    EXPECT_EQ(m.value(QStringLiteral("x_mailer")).toString(), QStringLiteral("Quenzel Software"));
    EXPECT_EQ(m.value(QStringLiteral("mime_version")).toString(), QStringLiteral("1.0"));
    // The blind copy may appear neither in a Bcc header nor anywhere in the raw message, only as
    // the last envelope recipient after To and both Cc addresses.
    EXPECT_TRUE(m.value(QStringLiteral("bcc")).isNull());
    EXPECT_FALSE(m.value(QStringLiteral("raw")).toString().contains(QStringLiteral("blind@")));
    EXPECT_EQ(m.value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray({QStringLiteral("an@example.org"), QStringLiteral("eva@example.org"),
                          QStringLiteral("kopie@example.org"), QStringLiteral("blind@example.org")}));
    EXPECT_TRUE(QDateTime::fromString(m.value(QStringLiteral("date")).toString(), Qt::RFC2822Date).isValid());
    EXPECT_TRUE(m.value(QStringLiteral("message_id")).toString().endsWith(QStringLiteral("@example.org>")));
    // every header line stays ASCII and within the line limit
    const QString raw = m.value(QStringLiteral("raw")).toString();
    // The header block is the raw text up to the first empty line (CRLF CRLF). Each header line
    // must stay within the 998-character limit and below code 0x80.
    for (const QString& line : raw.left(raw.indexOf(QStringLiteral("\r\n\r\n"))).split(QStringLiteral("\r\n"))) {
        EXPECT_LE(line.size(), 998);
        for (QChar c : line)
            EXPECT_LT(c.unicode(), 0x80) << line.toStdString();
    }
    const QJsonObject text = leafParts(m.value(QStringLiteral("body")).toObject()).first();
    EXPECT_EQ(normalised(text.value(QStringLiteral("text")).toString()), d.plainText);
}

// Login is tried only when a user name is given and the server offers AUTH with LOGIN. Otherwise
// the mail goes out without one, and a status line says so when a login was asked for but not
// offered. A server that demands login from a client without a user name rejects with 530, and
// nothing is delivered.
TEST_F(SmtpTest, LoginOnlyWithAUserNameAndWhenTheServerOffersIt)
{
    const struct {
        const char* what;
        ServerOptions server;
        QString user;
        QString password;
        bool sent;
        bool authenticated;
        QString authEvent;   // empty: no login tried
        QString message;     // part of the error or of a status line
    } cases[] = {
        {"right password", {.user = "hans", .password = "geheim ä", .authRequired = true}, QStringLiteral("hans"),
         QStringLiteral("geheim ä"), true, true, QStringLiteral("AUTH LOGIN ok"), QStringLiteral("Angemeldet.")},
        {"no user name", {.user = "hans", .password = "geheim"}, {}, {}, true, false, {}, {}},
        {"wrong password", {.user = "hans", .password = "geheim", .authRequired = true}, QStringLiteral("hans"),
         QStringLiteral("falsch"), false, false, QStringLiteral("AUTH LOGIN failed"),
         QStringLiteral("hat die Anmeldung abgelehnt")},
        {"server without LOGIN", {.user = "hans", .password = "geheim", .noLogin = true}, QStringLiteral("hans"),
         QStringLiteral("geheim"), true, false, {}, QStringLiteral("ohne Anmeldung")},
        {"server without AUTH", {}, QStringLiteral("hans"), QStringLiteral("geheim"), true, false, {}, {}},
        {"server demands a login", {.user = "hans", .password = "geheim", .authRequired = true}, {}, {}, false, false,
         {}, QStringLiteral("530")},
    };
    for (const auto& c : cases) {
        SmtpTestServer server(c.server);
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        const Sent s = send(server.port(), draft(), c.user, c.password);
        EXPECT_EQ(s.result.sent, c.sent) << c.what << ": " << s.result.error.toStdString();
        // Filtering on "AUTH" and comparing with at most one expected line checks that the login
        // was tried exactly once, or not at all.
        const QStringList auth = server.events().filter(QStringLiteral("AUTH"));
        EXPECT_EQ(auth, c.authEvent.isEmpty() ? QStringList() : QStringList{c.authEvent}) << c.what;
        if (c.sent) {
            ASSERT_EQ(server.messages().size(), 1) << c.what;
            EXPECT_EQ(server.messages().first().value(QStringLiteral("authenticated")).toBool(), c.authenticated) << c.what;
        } else {
            EXPECT_TRUE(server.messages().isEmpty()) << c.what;
        }
        // The expected text may be in the final error or in any status line, since a successful
        // send reports only through status lines.
        if (!c.message.isEmpty())
            EXPECT_TRUE(s.result.error.contains(c.message) || !s.status.filter(c.message).isEmpty())
                << c.what << ": " << s.result.error.toStdString() << " / " << s.status.join(" | ").toStdString();
        // the password never shows in the log or the error
        if (!c.password.isEmpty()) {
            // Checked only when a password was given, so an empty password cannot match every
            // string.
            EXPECT_TRUE(s.status.filter(c.password).isEmpty()) << c.what;
            EXPECT_FALSE(s.result.error.contains(c.password)) << c.what;
        }
    }
}

// A single refused recipient is reported through the callback with the server's 550 5.1.1 reply,
// and the mail still goes to the rest; the envelope then lists only the accepted address.
TEST_F(SmtpTest, RefusedRecipientIsReportedAndTheOthersGetTheMail)
{
    SmtpTestServer server({.refuse = {"weg@example.org", "auch-weg@example.org"}});
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    MailDraft d = draft();
    d.to = QStringLiteral("weg@example.org");
    d.cc = QStringLiteral("an@example.org");
    Sent s = send(server.port(), d);
    ASSERT_TRUE(s.result.sent) << s.result.error.toStdString();
    ASSERT_EQ(s.refused.size(), 1);
    EXPECT_TRUE(s.refused.first().startsWith(QStringLiteral("weg@example.org 550 5.1.1"))) << s.refused.first().toStdString();
    EXPECT_EQ(server.messages().last().value(QStringLiteral("rcpt_tos")).toArray(),
              QJsonArray({QStringLiteral("an@example.org")}));

    // Now both recipients are refused, so nothing is sent even though the server was reached. The
    // message count stays at the one message from the first send.
    d.cc = QStringLiteral("auch-weg@example.org");
    s = send(server.port(), d);
    EXPECT_FALSE(s.result.sent);
    EXPECT_TRUE(s.result.reachedServer);
    EXPECT_EQ(s.refused.size(), 2);
    EXPECT_TRUE(s.result.error.contains(QStringLiteral("alle Empfänger abgelehnt"))) << s.result.error.toStdString();
    EXPECT_EQ(server.messages().size(), 1);
}

// Each case must fail before any login and deliver nothing. mailCommandSeen tells failures during
// TLS setup (no MAIL command) from connections dropped after MAIL was sent. The wrong-host case
// trusts its own certificate, so only the host name check can refuse it.
TEST_F(SmtpTest, InsecureOrBrokenConnectionsSendNothing)
{
    const TestCerts& certs = TestCerts::get();
    const struct {
        const char* what;
        ServerOptions server;
        QString trusted;     // CA file of the client
        QString message;
        bool mailCommandSeen;
    } cases[] = {
        {"no STARTTLS", {.starttls = false, .user = "hans", .password = "geheim"}, certs.goodCert,
         QStringLiteral("keine Verschlüsselung (STARTTLS)"), false},
        {"untrusted certificate", {.cert = certs.otherCert, .key = certs.otherKey}, certs.goodCert,
         QStringLiteral("nicht vertrauenswürdig"), false},
        {"certificate of another host", {.cert = certs.wrongHostCert, .key = certs.wrongHostKey}, certs.wrongHostCert,
         QStringLiteral("gehört nicht zu 127.0.0.1"), false},
        {"dropped at MAIL", {.drop = "mail"}, certs.goodCert, QStringLiteral("unterbrochen"), true},
        {"dropped at DATA", {.drop = "data"}, certs.goodCert, QStringLiteral("unterbrochen"), true},
    };
    for (const auto& c : cases) {
        SmtpTestServer server(c.server);
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        // Set per case after SetUp, and cleared again by TearDown once the test ends.
        SmtpSender::setCaFileOverride(c.trusted);
        const Sent s = send(server.port(), draft(), QStringLiteral("hans"), QStringLiteral("geheim"));
        EXPECT_FALSE(s.result.sent) << c.what;
        EXPECT_TRUE(s.result.reachedServer) << c.what;
        EXPECT_TRUE(s.result.error.contains(c.message)) << c.what << ": " << s.result.error.toStdString();
        EXPECT_TRUE(server.messages().isEmpty()) << c.what;
        EXPECT_TRUE(server.events().filter(QStringLiteral("AUTH")).isEmpty()) << c.what;
        // MAIL shows up only in the dropped cases, which proves the TLS failures stop the session
        // earlier.
        EXPECT_EQ(!server.events().filter(QStringLiteral("MAIL")).isEmpty(), c.mailCommandSeen) << c.what;
    }
}

// The server is closed when its scope ends, so connecting to its port fails. reachedServer stays
// false, and the error names host and port.
TEST_F(SmtpTest, NoServerListening)
{
    int port = 0;
    {
        SmtpTestServer server;   // a port that was free a moment ago and is closed now
        ASSERT_TRUE(server.ok()) << server.error().toStdString();
        port = server.port();
    }
    const Sent s = send(port, draft());
    EXPECT_FALSE(s.result.sent);
    EXPECT_FALSE(s.result.reachedServer);
    EXPECT_TRUE(s.result.error.contains(QStringLiteral("Keine Verbindung zu 127.0.0.1:"))) << s.result.error.toStdString();
}
