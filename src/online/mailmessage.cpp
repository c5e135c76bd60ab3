/*
 * Turns the fields of a mail draft into an OutgoingMail made of header lines, envelope addresses
 * and a MIME part tree. Address fields are split on ',' or ';' outside quotes and angle brackets.
 * Each entry is checked: the local part as dot-separated atext, and the domain label by label
 * after conversion to ACE form. Header texts stay plain ASCII where possible and otherwise become
 * UTF-8 base64 encoded words. The body is a multipart/alternative, or a multipart/mixed when files
 * are attached; mimeOutline gives a short text view of the finished tree.
 */
#include "online/mailmessage.h"

#include "platform/programtexts.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace zp {

namespace {

// 45 bytes encode to 60 base64 characters; with the 12 characters of "=?UTF-8?B?" and "?=", each
// word is 72 characters long.
constexpr int kMaxWordBytes = 45;       // 60 base64 characters: a word stays within 75
constexpr int kMaxPlainHeader = 900;    // longer texts are encoded so they can be folded
constexpr int kMaxLineBytes = 998;      // SMTP line limit

// Control characters would end a header line and start a new one.
QString cleanHeaderInput(const QString& s)
{
    // CR, LF and tab become spaces too, so "a\r\nBcc: x" turns into "a  Bcc: x" and stays on one
    // line.
    QString out = s;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return out;
}

bool needsEncoding(const QString& s)
{
    // Plain text containing "=?" is encoded as well, so a reader cannot take it for an encoded
    // word.
    if (s.size() > kMaxPlainHeader || s.contains(QStringLiteral("=?")))
        return true;
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return true;
    return false;
}

QByteArray encodedWords(const QString& s)
{
    QList<QByteArray> words;
    QByteArray chunk;
    auto flush = [&] {
        if (!chunk.isEmpty())
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    // whole characters only: a word must decode on its own
    for (qsizetype i = 0; i < s.size();) {
        // A surrogate pair is taken as a unit so a word never splits a character. A lone high
        // surrogate at the end is taken alone.
        const qsizetype n = (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        const QByteArray bytes = s.mid(i, n).toUtf8();
        // For example, with 3-byte characters, 15 of them fill 45 bytes and the 16th starts a new
        // word.
        if (chunk.size() + bytes.size() > kMaxWordBytes)
            flush();
        chunk += bytes;
        i += n;
    }
    flush();
    // Words are folded onto continuation lines, each starting with a space.
    return words.join("\r\n ");
}

bool isAtext(QChar c)
{
    // Space, control characters and anything beyond ASCII are never atext.
    if (c.unicode() > 0x7E || c.unicode() <= 0x20)
        return false;
    const char a = char(c.unicode());
    return (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9')
           || QByteArrayView("!#$%&'*+-/=?^_`{|}~").contains(a);
}

bool validLocalPart(const QString& local)
{
    // The local part may have at most 64 characters, with no dot at either end and no two dots
    // together. Quoted local parts are not accepted.
    if (local.isEmpty() || local.size() > 64 || local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.'))
        || local.contains(QStringLiteral("..")))
        return false;
    for (QChar c : local)
        if (c != QLatin1Char('.') && !isAtext(c))
            return false;
    return true;
}

QString validDomain(const QString& domain)
{
    QString ace = domain;
    for (QChar c : domain) {
        if (c.unicode() > 0x7E) {
            // Conversion happens only when a non-ASCII character is present; an empty result is
            // refused below.
            ace = QString::fromLatin1(QUrl::toAce(domain));
            break;
        }
    }
    if (ace.isEmpty() || ace.size() > 253)
        return {};
    // Each label has 1 to 63 characters from letters, digits and hyphens, with no hyphen at either
    // end. The empty label of "a..b" or of a trailing dot fails, while a single label such as
    // "localhost" passes.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    for (const QString& part : ace.split(QLatin1Char('.')))
        if (!label.match(part).hasMatch())
            return {};
    return ace;
}

QStringList splitEntries(const QString& text)
{
    QStringList entries;
    QString cur;
    bool quoted = false;
    bool escaped = false;
    int angle = 0;
    for (QChar c : text) {
        if (escaped) {
            escaped = false;
        } else if (quoted) {
            if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('<')) {
            ++angle;
        } else if (c == QLatin1Char('>') && angle > 0) {
            --angle;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && angle == 0) {
            entries << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    entries << cur;
    return entries;
}

QString unquote(QString name)
{
    // The outer quotes and the backslash escapes are removed; for example "\"A \\\"B\\\"\""
    // becomes A "B".
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        name = name.mid(1, name.size() - 2);
        QString out;
        bool esc = false;
        for (QChar c : name) {
            if (!esc && c == QLatin1Char('\\')) {
                esc = true;
                continue;
            }
            esc = false;
            out += c;
        }
        return out;
    }
    return name;
}

QByteArray crlfUtf8(const QString& text)
{
    QString t = text;
    // CR LF and lone CR are first made LF, then every LF becomes CR LF; for example "a\rb\r\nc"
    // gives "a\r\nb\r\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out = t.toUtf8();
    out.replace("\n", "\r\n");
    return out;
}

MimePart textPart(const char* type, const QString& text)
{
    MimePart p;
    p.contentType = QByteArray(type) + "; charset=UTF-8";
    p.data = crlfUtf8(text);
    p.encoding = "8bit";
    // an over-long line would break the SMTP limit as 8bit
    for (const QByteArray& line : p.data.split('\n'))
        if (line.size() > kMaxLineBytes + 1)
            p.encoding = "quoted-printable";
    return p;
}

bool isPrintableAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

QByteArray quotedString(const QString& s)
{
    QByteArray out = "\"";
    for (QChar c : s) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += '\\';
        // Both callers pass only printable ASCII, so narrowing each character to one byte keeps
        // it.
        out += char(c.unicode());
    }
    return out + '"';
}

// RFC 2231 form for names that are not plain ASCII
QByteArray extendedValue(const QString& s)
{
    // Other bytes are percent-encoded; for example "ä" gives "UTF-8''%C3%A4".
    return "UTF-8''" + s.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

MimePart attachmentPart(const QString& fileName, const QByteArray& bytes, const QString& mimeType)
{
    MimePart p;
    p.data = bytes;
    p.encoding = "base64";
    const QString name = cleanHeaderInput(fileName);
    // ASCII names go into quoted strings. Other names get encoded words, unfolded into one line,
    // in name, and the RFC 2231 form in filename*.
    if (isPrintableAscii(name)) {
        p.contentType = mimeType.toLatin1() + "; name=" + quotedString(name);
        p.disposition = "attachment; filename=" + quotedString(name);
    } else {
        p.contentType = mimeType.toLatin1() + "; name=\"" + encodedWords(name).replace("\r\n ", " ") + '"';
        p.disposition = "attachment; filename*=" + extendedValue(name);
    }
    return p;
}

QByteArray addressLine(const QList<MailAddress>& list)
{
    QList<QByteArray> parts;
    for (const MailAddress& a : list)
        parts << formatAddress(a);
    // Addresses are separated by commas, each after the first on a folded continuation line.
    return parts.join(",\r\n ");
}

} // namespace

AddressList parseAddressList(const QString& text)
{
    AddressList out;
    for (const QString& raw : splitEntries(text)) {
        const QString entry = cleanHeaderInput(raw).trimmed();
        if (entry.isEmpty())
            continue;
        QString name;
        QString address = entry;
        const qsizetype lt = entry.lastIndexOf(QLatin1Char('<'));
        if (lt >= 0 && entry.endsWith(QLatin1Char('>'))) {
            address = entry.mid(lt + 1, entry.size() - lt - 2).trimmed();
            name = unquote(entry.left(lt).trimmed()).trimmed();
        }
        const QString norm = normaliseAddress(address);
        if (norm.isEmpty())
            out.invalid << entry;
        else
            out.addresses << MailAddress{name, norm};
    }
    return out;
}

QString normaliseAddress(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype at = t.lastIndexOf(QLatin1Char('@'));
    if (at <= 0 || at == t.size() - 1)
        return {};
    const QString local = t.left(at);
    const QString domain = validDomain(t.mid(at + 1));
    if (!validLocalPart(local) || domain.isEmpty())
        return {};
    // The local part is kept as given, and the domain is returned in ACE form.
    return local + QLatin1Char('@') + domain;
}

QByteArray encodeHeaderText(const QString& text)
{
    const QString t = cleanHeaderInput(text);
    return needsEncoding(t) ? encodedWords(t) : t.toLatin1();
}

QByteArray encodePhrase(const QString& name)
{
    const QString t = cleanHeaderInput(name).trimmed();
    if (t.isEmpty())
        return {};
    if (needsEncoding(t))
        return encodedWords(t);
    static const QRegularExpression specials(QStringLiteral("[()<>\\[\\]:;@\\\\,.\"]"));
    // Specials force a quoted string; for example "Doe, J." becomes "\"Doe, J.\"".
    return t.contains(specials) ? quotedString(t) : t.toLatin1();
}

QByteArray formatAddress(const MailAddress& a)
{
    const QByteArray phrase = encodePhrase(a.name);
    const QByteArray addr = a.address.toLatin1();
    // Without a name, the bare address is the whole value.
    return phrase.isEmpty() ? addr : phrase + " <" + addr + '>';
}

QString htmlFromPlainText(const QString& text)
{
    QString html = QStringLiteral("<html><body>") + text + QStringLiteral("</body></html>");
    html.replace(QStringLiteral("\n"), QStringLiteral("\n<br>"));
    // Each space gains a following "&nbsp;"; for example "a  b" becomes "a &nbsp; &nbsp;b".
    html.replace(QStringLiteral(" "), QStringLiteral(" &nbsp;"));
    return html;
}

MailBuild buildMail(const MailDraft& d, const QDateTime& now)
{
    MailBuild out;
    // fail leaves ok unset; only the end of buildMail sets it to true.
    auto fail = [&](const QString& error) {
        out.error = error;
        return out;
    };

    const AddressList from = parseAddressList(d.fromAddress);
    if (!from.invalid.isEmpty())
        return fail(translate(QStringLiteral("Die Absenderadresse „%1“ ist ungültig.")).arg(from.invalid.first()));
    if (from.addresses.isEmpty())
        return fail(translate(QStringLiteral("Bitte geben Sie die Absenderadresse (From-Email) an.")));
    if (from.addresses.size() > 1)
        return fail(translate(QStringLiteral("Bitte geben Sie nur eine Absenderadresse (From-Email) an.")));
    MailAddress sender = from.addresses.first();
    // fromName replaces the parsed display name only when it is not blank.
    if (!d.fromName.trimmed().isEmpty())
        sender.name = d.fromName;

    struct Field {
        const QString* text;
        const char* caption;
        AddressList list;
    } fields[] = {{&d.to, "To-Email", {}}, {&d.cc, "CC", {}}, {&d.bcc, "BCC", {}}};
    for (Field& f : fields) {
        f.list = parseAddressList(*f.text);
        if (!f.list.invalid.isEmpty())
            return fail(translate(QStringLiteral("Ungültige E-Mail-Adresse im Feld „%1“: %2"))
                            .arg(QString::fromLatin1(f.caption), f.list.invalid.join(QStringLiteral(", "))));
    }
    QList<MailAddress>& to = fields[0].list.addresses;
    // toName applies only when there is exactly one To address and it has no name.
    if (to.size() == 1 && to.first().name.isEmpty())
        to.first().name = d.toName;

    OutgoingMail& m = out.mail;
    m.envelopeFrom = '<' + sender.address.toLatin1() + '>';
    for (const Field& f : fields) {
        for (const MailAddress& a : f.list.addresses) {
            const QByteArray rcpt = '<' + a.address.toLatin1() + '>';
            bool seen = false;
            for (const QByteArray& r : m.recipients)
                seen = seen || r.compare(rcpt, Qt::CaseInsensitive) == 0;
            if (!seen)
                m.recipients << rcpt;
        }
    }
    // BCC addresses count as recipients, although they never appear in a header.
    if (m.recipients.isEmpty())
        return fail(translate(QStringLiteral("Bitte geben Sie mindestens einen Empfänger an (To-Email, CC oder BCC).")));

    // The sender's domain forms the right side of the Message-ID.
    const QString domain = sender.address.mid(sender.address.lastIndexOf(QLatin1Char('@')) + 1);
    m.headers << "Date: " + now.toString(Qt::RFC2822Date).toLatin1();
    m.headers << "From: " + formatAddress(sender);
    if (!to.isEmpty())
        m.headers << "To: " + addressLine(to);
    if (!fields[1].list.addresses.isEmpty())
        m.headers << "Cc: " + addressLine(fields[1].list.addresses);
    m.headers << "Subject: " + encodeHeaderText(d.subject);
    m.headers << "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
                     + domain.toLatin1() + '>';
    m.headers << QByteArrayLiteral("X-Mailer: Quenzel Software");
    if (d.readReceipt)
        m.headers << "Disposition-Notification-To: " + formatAddress(sender);

    QStringList attachmentLines;
    // The attachment list is split on CR or LF; blank lines are dropped and each path is trimmed.
    for (const QString& line : d.attachmentList.split(QRegularExpression(QStringLiteral("[\\r\\n]"))))
        if (!line.trimmed().isEmpty())
            attachmentLines << line.trimmed();
    const bool hasPlain = !d.plainText.isEmpty();
    const bool hasHtml = !d.htmlText.isEmpty();

    MimePart& top = m.body;
    // Without attachments, the text parts sit directly in an alternative. With attachments the top
    // part is mixed, and it holds a nested alternative only when both texts are present.
    top.contentType = attachmentLines.isEmpty() ? "multipart/alternative" : "multipart/mixed";
    if (!attachmentLines.isEmpty() && hasPlain && hasHtml) {
        MimePart alt;
        alt.contentType = "multipart/alternative";
        alt.parts << textPart("text/plain", d.plainText) << textPart("text/html", d.htmlText);
        top.parts << alt;
    } else {
        if (hasPlain)
            top.parts << textPart("text/plain", d.plainText);
        if (hasHtml)
            top.parts << textPart("text/html", d.htmlText);
    }

    const QMimeDatabase mimeDb;
    for (const QString& line : attachmentLines) {
        const QFileInfo info(line);
        // A missing file only adds a note, but a file that cannot be read ends the build with an
        // error.
        if (!info.isFile()) {
            out.notes << translate(QStringLiteral("Anhang nicht gefunden, er wird nicht mitgeschickt: %1")).arg(line);
            continue;
        }
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return fail(translate(QStringLiteral("Der Anhang %1 kann nicht gelesen werden.")).arg(line));
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(translate(QStringLiteral("Der Anhang %1 kann nicht gelesen werden.")).arg(line));
        // The type is chosen by file extension only; an unknown extension gives
        // application/octet-stream.
        const QMimeType type = mimeDb.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        const QString typeName = type.isDefault() ? QStringLiteral("application/octet-stream") : type.name();
        top.parts << attachmentPart(info.fileName(), bytes, typeName);
    }

    // a multipart needs at least one part
    if (top.parts.isEmpty())
        top.parts << textPart("text/plain", QString());
    out.ok = true;
    return out;
}

QString mimeOutline(const MimePart& part)
{
    // Parameters after ';' are dropped from the type.
    QString type = QString::fromLatin1(part.contentType.split(';').first().trimmed());
    if (!part.isMultipart())
        return type;
    QStringList children;
    for (const MimePart& p : part.parts)
        children << mimeOutline(p);
    // For example, "multipart/mixed(multipart/alternative(text/plain,text/html),application/pdf)".
    return type + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace zp
