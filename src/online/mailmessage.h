#pragma once
// Building an e-mail from what the user typed: address lists, header encoding (RFC 2047),
// the HTML text from the plain text, and the MIME structure with text parts and file
// attachments. Pure data; the SMTP client turns it into libcurl's MIME objects.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace zp {

struct MailAddress {
    QString name;      // display name, may be empty
    QString address;   // ASCII, the domain in its ACE form
};

struct AddressList {
    QList<MailAddress> addresses;
    QStringList invalid;   // entries that are no address, as typed
};

// Entries are separated by commas or semicolons outside quotes and angle brackets; blanks
// around an entry and empty entries are dropped. An entry is "addr", "Name <addr>" or
// "\"Name, Vorname\" <addr>".
AddressList parseAddressList(const QString& text);

// The address in its sending form, or empty when it is none: a dot-atom local part, "@",
// a host name (international names become ACE).
QString normaliseAddress(const QString& text);

// Header texts: printable ASCII stays as it is; anything else becomes UTF-8 "B" encoded
// words of at most 75 characters, folded onto continuation lines.
QByteArray encodeHeaderText(const QString& text);
// A display name: encoded words, a quoted string where specials occur, or plain.
QByteArray encodePhrase(const QString& name);
QByteArray formatAddress(const MailAddress& a);

// "<html><body>" + text + "</body></html>", every line break followed by "<br>" and every
// blank by "&nbsp;"; the text's own line breaks stay.
QString htmlFromPlainText(const QString& text);

struct MailDraft {
    QString fromAddress;
    QString fromName;
    QString to;
    QString toName;      // display name of the To address when there is exactly one
    QString cc;
    QString bcc;
    QString subject;
    bool readReceipt = false;
    QString plainText;
    QString htmlText;
    QString attachmentList;   // one file path a line
};

struct MimePart {
    QByteArray contentType;   // the whole header value, e.g. "text/plain; charset=UTF-8"
    QByteArray encoding;      // transfer encoding; empty for a multipart
    QByteArray disposition;   // the whole header value; empty when none
    QByteArray data;          // content before transfer encoding
    QList<MimePart> parts;    // of a multipart
    bool isMultipart() const { return contentType.startsWith("multipart/"); }
};

struct OutgoingMail {
    QByteArray envelopeFrom;           // "<addr>"
    QList<QByteArray> recipients;      // "<addr>", To, CC and BCC, each address once
    QList<QByteArray> headers;         // complete header lines without the Content-Type
    MimePart body;                     // the top-level multipart
};

struct MailBuild {
    bool ok = false;
    QString error;        // German, when ok is false
    QStringList notes;    // German remarks for the status log (skipped attachments)
    OutgoingMail mail;
};

// The structure: with attachment lines "multipart/mixed" holding the text parts (both texts
// inside a "multipart/alternative" container) and then the attachments; without them
// "multipart/alternative" with the text parts. Attachment files are read now; a line that
// names no file is skipped with a note, a file that cannot be read stops the build.
MailBuild buildMail(const MailDraft& draft, const QDateTime& now = QDateTime::currentDateTime());

// "multipart/mixed(multipart/alternative(text/plain,text/html),application/pdf)"
QString mimeOutline(const MimePart& part);

} // namespace zp
