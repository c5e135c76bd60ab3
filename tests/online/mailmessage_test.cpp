/*
 * Checks the mail-building layer, with no network involved. parseAddressList splits typed address
 * lists into accepted MailAddress entries and rejected texts. The header encoders return plain
 * text, quoted phrases or UTF-8 base64 encoded-words. buildMail turns a MailDraft into headers,
 * envelope recipients, a MIME body and notes, or into an error. addressesOf gives a parsed list a
 * comparable string form, and draft gives a valid starting point that each case changes in one
 * field.
 */
#include "online/mailmessage.h"
#include "online/mailtestsupport.h"
#include "testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Joins name and address with " | " so one expected string can state both; an entry without a name
// shows only its address.
QStringList addressesOf(const AddressList& l)
{
    QStringList out;
    for (const MailAddress& a : l.addresses)
        out << (a.name.isEmpty() ? a.address : a.name + QStringLiteral(" | ") + a.address);
    return out;
}

// Sender, sender name, one recipient, subject and text are all set, so a case that changes one
// field fails only because of that field.
MailDraft draft()
{
    MailDraft d;
    d.fromAddress = QStringLiteral("absender@example.org");
    d.fromName = QStringLiteral("Quenzel Software");
    d.to = QStringLiteral("an@example.org");
    d.subject = QStringLiteral("Betreff");
    d.plainText = QStringLiteral("Text");
    return d;
}

} // namespace

TEST(MailAddressTest, ListsWithBlanksSemicolonsEmptyEntriesAndNames)
{
    // Each case pairs an input with the addresses expected to be accepted, in order, and the
    // entries expected to be rejected, trimmed. The third case rejects a non-ASCII local part, a
    // missing or doubled @, a domain starting with a dot or hyphen, a blank in the local part,
    // empty angle brackets and an empty local part. The fourth turns a non-ASCII domain into its
    // xn-- form. In the last, CR and LF each become a blank, so the whole text stays one invalid
    // entry.
    const struct {
        QString text;
        QStringList addresses;
        QStringList invalid;
    } cases[] = {
        {QStringLiteral("  a@example.org ;; b@example.org,  ,c@example.org ; "),
         {"a@example.org", "b@example.org", "c@example.org"}, {}},
        {QStringLiteral("\"Müller, Eva\" <eva@example.org>; Hans <h@example.org>"),
         {"Müller, Eva | eva@example.org", "Hans | h@example.org"}, {}},
        {QStringLiteral("ä@example.org, kein-at, a@@b.org, x@.org, x@-a.org, a b@example.org, <>, @example.org"),
         {}, {"ä@example.org", "kein-at", "a@@b.org", "x@.org", "x@-a.org", "a b@example.org", "<>", "@example.org"}},
        {QStringLiteral("post@bücher.example"), {"post@xn--bcher-kva.example"}, {}},
        {QStringLiteral(" ; , "), {}, {}},
        // a line break cannot smuggle in a header
        {QStringLiteral("a@example.org\r\nBcc: x@example.org"), {}, {"a@example.org  Bcc: x@example.org"}},
    };
    for (const auto& c : cases) {
        const AddressList l = parseAddressList(c.text);
        EXPECT_EQ(addressesOf(l), c.addresses) << c.text.toStdString();
        EXPECT_EQ(l.invalid, c.invalid) << c.text.toStdString();
    }
}

TEST(MailAddressTest, HeaderWordsAreEncodedOnlyWhereNeeded)
{
    // ASCII text without specials passes unchanged. A comma alone gets the phrase quoted, a
    // non-ASCII letter makes the whole phrase one base64 word instead, and inner quotes are
    // escaped with backslashes.
    EXPECT_EQ(encodeHeaderText(QStringLiteral("Quenzel Tipp vom 01.02.2024")), QByteArray("Quenzel Tipp vom 01.02.2024"));
    EXPECT_EQ(encodePhrase(QStringLiteral("Quenzel Software")), QByteArray("Quenzel Software"));
    EXPECT_EQ(encodePhrase(QStringLiteral("Müller, Eva")), QByteArray("=?UTF-8?B?TcO8bGxlciwgRXZh?="));
    EXPECT_EQ(encodePhrase(QStringLiteral("Meier, Eva")), QByteArray("\"Meier, Eva\""));
    EXPECT_EQ(formatAddress({QStringLiteral("Eva \"E\" Meier"), QStringLiteral("e@example.org")}),
              QByteArray("\"Eva \\\"E\\\" Meier\" <e@example.org>"));

    // long texts become several words of at most 75 characters, never splitting a character
    const QString subject = QString(40, QChar(0x00FC)) + QStringLiteral("€🎲");
    const QByteArray encoded = encodeHeaderText(subject);
    QString decoded;
    for (const QByteArray& line : encoded.split('\n')) {
        const QByteArray word = line.trimmed();
        EXPECT_LE(word.size(), 75);
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.constData();
        // mid(10, size - 12) drops the 10-character prefix "=?UTF-8?B?" and the 2-character suffix
        // "?=", leaving only the base64 text.
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        // A word cut inside a character would hold bytes that do not survive fromUtf8 and toUtf8
        // unchanged.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);   // each word decodes on its own
        decoded += QString::fromUtf8(bytes);
    }
    EXPECT_EQ(decoded, subject);
}

TEST(MailMessageTest, HtmlFromPlainText)
{
    // Each line break is kept and followed by <br>; an empty text still gives the html and body
    // frame.
    EXPECT_EQ(htmlFromPlainText(QStringLiteral("a b\nc")), QStringLiteral("<html><body>a &nbsp;b\n<br>c</body></html>"));
    EXPECT_EQ(htmlFromPlainText(QString()), QStringLiteral("<html><body></body></html>"));
}

TEST(MailMessageTest, BadInputStopsBeforeAnyConnection)
{
    // Each case breaks one field of the valid draft and gives a piece of the expected German
    // message. The CC case shows that the message names the field and quotes the rejected entry.
    const struct {
        const char* what;
        void (*change)(MailDraft&);
        const char* message;
    } cases[] = {
        {"no sender", [](MailDraft& d) { d.fromAddress.clear(); }, "Absenderadresse"},
        {"bad sender", [](MailDraft& d) { d.fromAddress = QStringLiteral("absender"); }, "ungültig"},
        {"two senders", [](MailDraft& d) { d.fromAddress = QStringLiteral("a@example.org, b@example.org"); }, "nur eine"},
        {"only separators", [](MailDraft& d) { d.to = QStringLiteral(" ;, ;"); }, "mindestens einen Empfänger"},
        {"bad To", [](MailDraft& d) { d.to = QStringLiteral("a@example.org; kaputt"); }, "To-Email"},
        {"bad CC", [](MailDraft& d) { d.cc = QStringLiteral("x@"); }, "„CC“: x@"},
        {"bad BCC", [](MailDraft& d) { d.bcc = QStringLiteral("ü@x.org"); }, "„BCC“"},
    };
    for (const auto& c : cases) {
        MailDraft d = draft();
        c.change(d);
        const MailBuild b = buildMail(d);
        EXPECT_FALSE(b.ok) << c.what;
        EXPECT_TRUE(b.error.contains(QString::fromUtf8(c.message))) << c.what << ": " << b.error.toStdString();
    }
}

TEST(MailMessageTest, RecipientsOnceEachAndBlindCopiesOnlyInTheEnvelope)
{
    MailDraft d = draft();
    d.to = QStringLiteral("an@example.org");
    d.toName = QStringLiteral("Service");
    d.cc = QStringLiteral("AN@example.org; kopie@example.org");
    d.bcc = QStringLiteral("blind@example.org");
    const MailBuild b = buildMail(d);
    ASSERT_TRUE(b.ok) << b.error.toStdString();
    EXPECT_EQ(b.mail.recipients,
              (QList<QByteArray>{"<an@example.org>", "<kopie@example.org>", "<blind@example.org>"}));
    const QByteArray headers = b.mail.headers.join("\n");
    EXPECT_TRUE(headers.contains("To: Service <an@example.org>"));
    EXPECT_FALSE(headers.contains("blind"));
}

TEST(MailMessageTest, AttachmentLinesNamingNoFileAreSkippedWithANote)
{
    TestHome home;
    MailDraft d = draft();
    // a folder is no file either; blank lines are no lines
    d.attachmentList = home.programFolder() + QStringLiteral("\n  \n") + home.path(QStringLiteral("fehlt.pdf"));
    const MailBuild b = buildMail(d);
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(b.notes.size(), 2);
    EXPECT_TRUE(b.notes.at(1).contains(QStringLiteral("fehlt.pdf")));
    EXPECT_EQ(mimeOutline(b.mail.body), QStringLiteral("multipart/mixed(text/plain)"));
}
