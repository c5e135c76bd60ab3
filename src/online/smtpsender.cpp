/*
 * Sends one mail over SMTP with libcurl and turns the exchange into German status lines and error
 * texts. send builds the curl handle, the recipient and header lists and the MIME tree through
 * append and addPart, then runs the transfer while onDebug passes each sent command to
 * Dialogue::command and each received reply line to Dialogue::replyLine, and onProgress checks for
 * a stop and reports upload steps. What the Dialogue collected decides whether send tries once
 * more without login, and through germanError which text a failure gets. parseHostField checks a
 * host field on its own; the CA file override is process-wide state behind a mutex.
 */
#include "online/smtpsender.h"

#include "platform/httpclient.h"
#include "platform/programend.h"
#include "platform/programtexts.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/curllib.h"

#include <arpa/inet.h>
#include <memory>
#include <mutex>

namespace zp {

namespace {

// Guards g_caFile because setCaFileOverride and send may run on different threads; send reads it
// once per call.
std::mutex g_caMutex;
QString g_caFile;

// Follows the SMTP dialogue through libcurl's debug stream: it reports progress, notes
// refused recipients and the server's offers. Lines the client sends while logging in are
// never looked at, so the password cannot reach the log.
struct Dialogue {
    const SmtpCallbacks* callbacks = nullptr;
    const std::atomic<bool>* stop = nullptr;
    QString host;
    QString user;

    // Set by the first server line of any kind; germanError uses it to tell a lost connection from
    // one never made, and send copies it into SmtpResult::reachedServer.
    bool reached = false;
    bool starttlsSent = false;
    bool authSent = false;
    // True from the AUTH command until its final reply; while set, command() ignores every line
    // the client sends.
    bool inAuth = false;
    // Reset by each EHLO and refilled from its reply, so after STARTTLS they hold the offers made
    // over the encrypted connection.
    bool offersAuth = false;
    bool offersLogin = false;
    int rcptCount = 0;
    int refusedCount = 0;
    // First word of the last command or one of the markers "EHLO", "AUTH", "DATA-END"; replyLine
    // reads every finished reply in its light.
    QString lastCommand;
    QString currentRcpt;
    QString lastErrorReply;
    // Lines of a multi-line reply ("250-…") collected until its last line ("250 …") arrives.
    QStringList replyLines;
    // Received bytes not yet closed by a newline; a reply line may arrive split over several debug
    // calls.
    QByteArray inBuffer;
    // Last reported upload step, -1 before any, so each 25 % step is reported once.
    int lastPercent = -1;

    void status(const QString& text) const
    {
        if (callbacks && callbacks->status)
            callbacks->status(text);
    }

    void command(const QString& line)
    {
        // Lines sent during AUTH carry the encoded user name and password; returning before any
        // parsing keeps them out of lastCommand and the status callback.
        if (inAuth)
            return;
        const QString upper = line.toUpper();
        // HELO is filed as EHLO too, so its reply is searched for offers the same way.
        if (upper.startsWith(QLatin1String("EHLO ")) || upper.startsWith(QLatin1String("HELO "))) {
            lastCommand = QStringLiteral("EHLO");
            offersAuth = offersLogin = false;
        } else if (upper == QLatin1String("STARTTLS")) {
            lastCommand = upper;
            starttlsSent = true;
            status(translate(QStringLiteral("Verschlüsselung wird eingeschaltet (STARTTLS) …")));
        } else if (upper.startsWith(QLatin1String("AUTH "))) {
            lastCommand = QStringLiteral("AUTH");
            // inAuth is set only after the AUTH line itself was handled, so from the next line on
            // the credentials are skipped.
            authSent = inAuth = true;
            status(translate(QStringLiteral("Anmeldung als %1 …")).arg(user));
        } else if (upper.startsWith(QLatin1String("MAIL FROM:"))) {
            lastCommand = QStringLiteral("MAIL");
            status(QStringLiteral("Absender: %1").arg(line.mid(10).trimmed()));
        } else if (upper.startsWith(QLatin1String("RCPT TO:"))) {
            lastCommand = QStringLiteral("RCPT");
            currentRcpt = line.mid(8).trimmed();
            if (currentRcpt.startsWith(QLatin1Char('<')) && currentRcpt.endsWith(QLatin1Char('>')))
                currentRcpt = currentRcpt.mid(1, currentRcpt.size() - 2);
            ++rcptCount;
            status(translate(QStringLiteral("Empfänger: %1")).arg(currentRcpt));
        } else if (upper == QLatin1String("DATA")) {
            lastCommand = upper;
            status(translate(QStringLiteral("Nachricht wird übertragen …")));
        } else {
            // Any other command (QUIT, RSET …) still replaces lastCommand, so its reply is not
            // read as a reply to the previous command.
            lastCommand = upper.section(QLatin1Char(' '), 0, 0);
        }
    }

    void replyLine(const QString& line)
    {
        if (!reached) {
            reached = true;
            status(translate(QStringLiteral("Verbunden mit %1.")).arg(host));
        }
        replyLines << line;
        // Every line of an SMTP reply but the last has '-' as fourth character, e.g. "250-AUTH
        // LOGIN PLAIN" followed by "250 OK".
        if (line.size() >= 4 && line.at(3) == QLatin1Char('-'))
            return;   // more lines of this reply follow
        // Copied and cleared first, so the buffer is empty for the next reply even when the
        // handling below returns early.
        const QStringList lines = replyLines;
        replyLines.clear();
        const QString code = line.left(3);
        const QString text = lines.join(QLatin1Char(' '));

        if (lastCommand == QLatin1String("EHLO")) {
            for (const QString& l : lines) {
                // For the line "250-AUTH PLAIN LOGIN" offer is "AUTH PLAIN LOGIN"; mid(5) drops
                // "AUTH " and splitting on space or '=' also finds LOGIN in the "AUTH=LOGIN" form.
                const QString offer = l.mid(4).toUpper();
                if (offer.startsWith(QLatin1String("AUTH"))) {
                    offersAuth = true;
                    offersLogin = offersLogin
                                  || offer.mid(5).split(QRegularExpression(QStringLiteral("[ =]"))).contains(QLatin1String("LOGIN"));
                }
            }
        }
        if (lastCommand == QLatin1String("AUTH")) {
            // 334 is a challenge inside the login exchange; inAuth stays set so the client's
            // answer to it is not parsed.
            if (code == QLatin1String("334"))
                return;
            inAuth = false;
            if (code.startsWith(QLatin1Char('2')))
                status(QStringLiteral("Angemeldet."));
        }
        // Every 4xx or 5xx reply becomes lastErrorReply for germanError; a refused RCPT also
        // counts toward refusedCount and goes to the refusedRecipient callback.
        if (code.startsWith(QLatin1Char('4')) || code.startsWith(QLatin1Char('5'))) {
            lastErrorReply = text;
            if (lastCommand == QLatin1String("RCPT")) {
                ++refusedCount;
                status(translate(QStringLiteral("Empfänger abgelehnt: %1 (%2)")).arg(currentRcpt, text));
                if (callbacks && callbacks->refusedRecipient)
                    callbacks->refusedRecipient(currentRcpt, text);
            } else {
                status(QStringLiteral("Server: %1").arg(text));
            }
        }
        // 354 asks for the message body, so the next 2xx reply is the server taking the message.
        if (lastCommand == QLatin1String("DATA") && code == QLatin1String("354")) {
            lastCommand = QStringLiteral("DATA-END");
        } else if (lastCommand == QLatin1String("DATA-END") && code.startsWith(QLatin1Char('2'))) {
            status(translate(QStringLiteral("Nachricht angenommen: %1")).arg(text));
        }
    }
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* d = static_cast<Dialogue*>(user);
    const QByteArray bytes(data, qsizetype(size));
    switch (type) {
    case CURLINFO_TEXT: {
        // Of libcurl's informational text only the TLS line is shown, from character 20 on, which
        // is just past "SSL connection using".
        const QString line = QString::fromLatin1(bytes).trimmed();
        if (line.startsWith(QLatin1String("SSL connection using")))
            d->status(translate(QStringLiteral("Verschlüsselt: %1")).arg(line.mid(20).trimmed()));
        break;
    }
    case CURLINFO_HEADER_IN: {
        // Bytes are appended and cut at each newline; a partial line waits in inBuffer for the
        // next call and empty lines are dropped.
        d->inBuffer += bytes;
        qsizetype nl;
        while ((nl = d->inBuffer.indexOf('\n')) >= 0) {
            const QByteArray line = d->inBuffer.left(nl).trimmed();
            d->inBuffer.remove(0, nl + 1);
            if (!line.isEmpty())
                d->replyLine(QString::fromUtf8(line));
        }
        break;
    }
    case CURLINFO_HEADER_OUT:
        // Sent data may hold several lines; each non-empty one goes to command() on its own.
        for (const QByteArray& line : bytes.split('\n'))
            if (!line.trimmed().isEmpty())
                d->command(QString::fromUtf8(line.trimmed()));
        break;
    default:
        break;
    }
    return 0;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* d = static_cast<Dialogue*>(user);
    // the program's end breaks a send off as the form's stop does
    if ((d->stop && d->stop->load()) || programEnd::requested())
        return 1;
    // large messages show how far the upload is
    if (ultotal >= 256 * 1024 && ulnow > 0) {
        // Example: 300 KiB of 1000 KiB gives 30, and 30 / 25 * 25 = 25; only 25, 50, 75 and 100
        // appear, and only for uploads of at least 256 KiB.
        const int percent = int(ulnow * 100 / ultotal) / 25 * 25;
        if (percent > d->lastPercent && percent > 0) {
            d->lastPercent = percent;
            d->status(translate(QStringLiteral("Übertragen: %1 %")).arg(percent));
        }
    }
    return 0;
}

struct MimeDeleter {
    void operator()(curl_mime* m) const { curlLib().mime_free(m); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curlLib().slist_free_all(l); }
};
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

bool append(SlistPtr& list, const QByteArray& line)
{
    // slist_append returns the head of the grown list, or null on failure with the old list left
    // as it was and still owned by list.
    curl_slist* next = curlLib().slist_append(list.get(), line.constData());
    if (!next)
        return false;
    // release comes first because next is the same head when list was non-empty; reset alone would
    // free the list it was handed.
    list.release();
    list.reset(next);
    return true;
}

bool addPart(CURL* curl, curl_mime* mime, const MimePart& p)
{
    curl_mimepart* part = curlLib().mime_addpart(mime);
    if (!part)
        return false;
    if (p.isMultipart()) {
        // A multipart part gets a nested MIME tree built from its children by recursion;
        // mime_subparts takes it over on success, and before that any failure frees it here.
        curl_mime* sub = curlLib().mime_init(curl);
        for (const MimePart& child : p.parts)
            if (!addPart(curl, sub, child)) {
                curlLib().mime_free(sub);
                return false;
            }
        if (curlLib().mime_subparts(part, sub) != CURLE_OK) {
            curlLib().mime_free(sub);
            return false;
        }
        return curlLib().mime_type(part, p.contentType.constData()) == CURLE_OK;
    }
    // The && chain stops at the first failing call and the part's result is false.
    bool ok = curlLib().mime_data(part, p.data.constData(), size_t(p.data.size())) == CURLE_OK
              && curlLib().mime_type(part, p.contentType.constData()) == CURLE_OK
              && curlLib().mime_encoder(part, p.encoding.constData()) == CURLE_OK;
    if (ok && !p.disposition.isEmpty()) {
        SlistPtr headers;
        ok = append(headers, "Content-Disposition: " + p.disposition)
             && curlLib().mime_headers(part, headers.get(), 1) == CURLE_OK;
        if (ok)
            headers.release();   // the part owns it now
    }
    return ok;
}

QString curlText(CURLcode code, const char* errbuf)
{
    // The error buffer is preferred when libcurl filled it, being more specific than the general
    // text for the code.
    return errbuf && *errbuf ? QString::fromLocal8Bit(errbuf).trimmed() : QString::fromLatin1(curlLib().easy_strerror(code));
}

QString germanError(CURLcode code, const char* errbuf, const Dialogue& d)
{
    const QString& host = d.host;
    const QString detail = curlText(code, errbuf);
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return translate(QStringLiteral("Der Versand wurde abgebrochen."));
    case CURLE_COULDNT_RESOLVE_HOST:
        return translate(QStringLiteral("Der Server %1 wurde nicht gefunden.")).arg(host);
    case CURLE_COULDNT_CONNECT:
        return translate(QStringLiteral("Keine Verbindung zu %1 möglich.")).arg(host);
    case CURLE_OPERATION_TIMEDOUT:
        return translate(QStringLiteral("Zeitüberschreitung bei der Verbindung mit %1.")).arg(host);
    case CURLE_USE_SSL_FAILED:
        // Refusing to go on without TLS stops libcurl both when STARTTLS was refused and when it
        // was never offered; starttlsSent tells which, and a refusal shows the server's reply if
        // there is one.
        if (d.starttlsSent)
            return translate(QStringLiteral("Der Server %1 hat die Verschlüsselung (STARTTLS) abgelehnt: %2"))
                .arg(host, d.lastErrorReply.isEmpty() ? detail : d.lastErrorReply);
        return translate(QStringLiteral("Der Server %1 bietet keine Verschlüsselung (STARTTLS) an. Ohne Verschlüsselung wird "
                              "nichts gesendet, weder Passwort noch Nachricht.")).arg(host);
    case CURLE_PEER_FAILED_VERIFICATION:
        // A detail naming the host name marks a certificate issued for another host; any other
        // verification failure shows the detail.
        if (detail.contains(QLatin1String("host name"), Qt::CaseInsensitive)
            || detail.contains(QLatin1String("hostname"), Qt::CaseInsensitive))
            return translate(QStringLiteral("Das Zertifikat des Servers gehört nicht zu %1; die Verbindung wurde abgebrochen."))
                .arg(host);
        return translate(QStringLiteral("Das Zertifikat des Servers %1 ist nicht vertrauenswürdig (%2); die Verbindung wurde "
                              "abgebrochen.")).arg(host, detail);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return translate(QStringLiteral("Die verschlüsselte Verbindung zu %1 kam nicht zustande: %2")).arg(host, detail);
    case CURLE_LOGIN_DENIED:
        if (!d.lastErrorReply.isEmpty())
            return translate(QStringLiteral("Der Server %1 hat die Anmeldung abgelehnt: %2")).arg(host, d.lastErrorReply);
        return translate(QStringLiteral("Der Server %1 hat die Anmeldung abgelehnt.")).arg(host);
    default:
        break;
    }
    // Codes not handled above fall through these checks from most to least specific: all
    // recipients refused, any error reply, a connection lost after contact, and last libcurl's own
    // text.
    if (d.rcptCount > 0 && d.refusedCount == d.rcptCount)
        return translate(QStringLiteral("Der Server %1 hat alle Empfänger abgelehnt.")).arg(host);
    if (!d.lastErrorReply.isEmpty())
        return translate(QStringLiteral("Der Server %1 meldet einen Fehler: %2")).arg(host, d.lastErrorReply);
    if (d.reached)
        return translate(QStringLiteral("Die Verbindung zu %1 wurde unterbrochen; die Nachricht wurde nicht gesendet.")).arg(host);
    return translate(QStringLiteral("Fehler beim Senden über %1: %2")).arg(host, detail);
}

} // namespace

HostAndPort parseHostField(const QString& text, int defaultPort)
{
    HostAndPort out;
    // The default port holds unless the text carries a valid one.
    out.port = defaultPort;
    QString t = text.trimmed();
    if (t.isEmpty()) {
        out.error = translate(QStringLiteral("Bitte geben Sie den SMTP-Server (Host) an."));
        return out;
    }
    QString portText;
    bool bracketed = false;
    // "[2001:db8::1]:587" gives host "2001:db8::1" and port text "587"; anything after ']' other
    // than ":port" empties t and ends as an invalid host, and a '[' without ']' is left to fail as
    // a name.
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close > 0) {
            bracketed = true;
            portText = t.mid(close + 1);
            t = t.mid(1, close - 1);
            if (!portText.isEmpty() && !portText.startsWith(QLatin1Char(':')))
                t.clear();
            portText = portText.mid(1);
        }
    } else if (t.count(QLatin1Char(':')) == 1) {
        portText = t.section(QLatin1Char(':'), 1);
        t = t.section(QLatin1Char(':'), 0, 0);
    }
    const QString invalidHost = translate(QStringLiteral("Der SMTP-Server „%1“ ist kein gültiger Name.")).arg(text.trimmed());
    // A trailing ':' without digits still enters the check, so "smtp.example.org:" fails as an
    // invalid port instead of quietly using the default.
    if (!portText.isEmpty() || text.trimmed().endsWith(QLatin1Char(':'))) {
        bool ok = false;
        const int port = portText.toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            out.error = translate(QStringLiteral("Die Portnummer in „%1“ ist ungültig.")).arg(text.trimmed());
            return out;
        }
        out.port = port;
    }
    // the host goes into a URL: only names and addresses, nothing that could change it
    if (t.isEmpty()) {
        out.error = invalidHost;
        return out;
    }
    const QByteArray latin = t.toLatin1();
    unsigned char buf[16];
    // Bracketed text must be IPv6; unbracketed, IPv4 always passes and IPv6 only when no port was
    // split off.
    if (bracketed) {
        if (::inet_pton(AF_INET6, latin.constData(), buf) != 1) {
            out.error = invalidHost;
            return out;
        }
        out.host = t;
    } else if (::inet_pton(AF_INET, latin.constData(), buf) == 1
               || (portText.isEmpty() && ::inet_pton(AF_INET6, latin.constData(), buf) == 1)) {
        out.host = t;
    } else {
        // Names go to ACE form, then must be dot-joined labels of 1 to 63 letters, digits and
        // inner hyphens, an optional trailing dot and at most 253 characters; "smtp_1.org" or
        // "a..b" are refused.
        const QByteArray ace = QUrl::toAce(t);
        static const QRegularExpression name(
            QStringLiteral("^(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)*[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.?$"));
        if (ace.isEmpty() || ace.size() > 253 || !name.match(QString::fromLatin1(ace)).hasMatch()) {
            out.error = invalidHost;
            return out;
        }
        out.host = QString::fromLatin1(ace);
    }
    out.ok = true;
    return out;
}

void SmtpSender::setCaFileOverride(const QString& path)
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    g_caFile = path;
}

QString SmtpSender::caFileOverride()
{
    std::lock_guard<std::mutex> lock(g_caMutex);
    return g_caFile;
}

SmtpResult SmtpSender::send(const SmtpAccount& account, const OutgoingMail& mail, const SmtpCallbacks& callbacks,
                            const std::atomic<bool>* stop) const
{
    // initCurl runs before any curlLib call below.
    initCurl();
    SmtpResult result;
    // A program end already requested fails at once, with the same text as a send cancelled during
    // transfer.
    if (programEnd::requested()) {
        result.error = translate(QStringLiteral("Der Versand wurde abgebrochen."));
        return result;
    }
    const QString caFile = caFileOverride();
    const bool ipv6 = account.host.contains(QLatin1Char(':'));
    const QByteArray url = "smtp://" + (ipv6 ? '[' + account.host.toLatin1() + ']' : account.host.toLatin1()) + ':'
                           + QByteArray::number(account.port);
    const QString shownHost = account.port == 25 ? account.host : account.host + QLatin1Char(':') + QString::number(account.port);

    // Without LOGIN among the server's offers the message goes out without a login; libcurl
    // refuses that case itself, so it is sent again on a second connection.
    bool withLogin = !account.user.isEmpty();
    // At most two rounds; the second only comes from the continue below, with withLogin false.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A fresh Dialogue per round keeps offers, counts and error replies of the first
        // connection out of the second.
        Dialogue d;
        d.callbacks = &callbacks;
        d.stop = stop;
        d.host = shownHost;
        d.user = account.user;

        std::unique_ptr<CURL, decltype(CurlLib::easy_cleanup)> curl(curlLib().easy_init(), curlLib().easy_cleanup);
        if (!curl) {
            result.error = translate(QStringLiteral("Der E-Mail-Versand kann nicht gestartet werden."));
            return result;
        }
        CURL* c = curl.get();
        char errbuf[CURL_ERROR_SIZE] = {};
        curlLib().easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        curlLib().easy_setopt(c, CURLOPT_URL, url.constData());
        curlLib().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
        curlLib().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curlLib().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(connectTimeout_));
        curlLib().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(responseTimeout_));
        // STARTTLS or nothing: the password and the message never travel in clear text
        curlLib().easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        // TLS 1.2 is the lowest version taken; VERIFYPEER 1 with VERIFYHOST 2 require a trusted
        // chain and a certificate matching the host.
        curlLib().easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curlLib().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curlLib().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        const QByteArray caPath = caFile.toLocal8Bit();
        // Only a non-empty override replaces libcurl's default CA store; caPath lives until the
        // end of the round.
        if (!caFile.isEmpty())
            curlLib().easy_setopt(c, CURLOPT_CAINFO, caPath.constData());
        const QByteArray user = account.user.toUtf8();
        const QByteArray pass = account.password.toUtf8();
        if (withLogin) {
            curlLib().easy_setopt(c, CURLOPT_USERNAME, user.constData());
            curlLib().easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
            // Login is limited to the LOGIN mechanism, which is why the offers are checked for
            // LOGIN below.
            curlLib().easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
        }
        curlLib().easy_setopt(c, CURLOPT_MAIL_FROM, mail.envelopeFrom.constData());
        SlistPtr rcpt;
        for (const QByteArray& r : mail.recipients)
            append(rcpt, r);
        curlLib().easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
        // a refused recipient does not stop the message for the others
        curlLib().easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);

        SlistPtr headers;
        bool built = true;
        for (const QByteArray& h : mail.headers)
            built = built && append(headers, h);
        built = built && append(headers, "Content-Type: " + mail.body.contentType);
        std::unique_ptr<curl_mime, MimeDeleter> mime(curlLib().mime_init(c));
        for (const MimePart& p : mail.body.parts)
            built = built && addPart(c, mime.get(), p);
        if (!built) {
            result.error = translate(QStringLiteral("Die Nachricht kann nicht zusammengestellt werden."));
            return result;
        }
        // For an SMTP transfer libcurl takes the message's header lines from this option.
        curlLib().easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curlLib().easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

        // VERBOSE is what makes libcurl call the debug function; NOPROGRESS 0 turns on the
        // progress function that carries the stop check.
        curlLib().easy_setopt(c, CURLOPT_VERBOSE, 1L);
        curlLib().easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
        curlLib().easy_setopt(c, CURLOPT_DEBUGDATA, &d);
        curlLib().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curlLib().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
        curlLib().easy_setopt(c, CURLOPT_XFERINFODATA, &d);

        d.status(translate(QStringLiteral("Verbinde mit %1 …")).arg(shownHost));
        const CURLcode code = curlLib().easy_perform(c);
        // OR-ed so contact made in the first round still counts after a failed second one.
        result.reachedServer = result.reachedServer || d.reached;
        if (code == CURLE_OK) {
            result.sent = true;
            result.error.clear();
            d.status(translate(QStringLiteral("Verbindung getrennt.")));
            return result;
        }
        // A second round without credentials follows only when a login was wanted, libcurl failed
        // with LOGIN_DENIED before any AUTH went out, and the EHLO offered AUTH without LOGIN; a
        // denial after AUTH was sent is reported as a refused login.
        if (withLogin && code == CURLE_LOGIN_DENIED && !d.authSent && d.offersAuth && !d.offersLogin) {
            d.status(translate(QStringLiteral("Der Server bietet keine Anmeldung mit LOGIN an; die Nachricht wird ohne Anmeldung "
                                    "gesendet.")));
            withLogin = false;
            continue;
        }
        result.error = germanError(code, errbuf, d);
        if (d.reached)
            d.status(translate(QStringLiteral("Verbindung getrennt.")));
        // Any other failure ends the loop with the error set above.
        break;
    }
    return result;
}

} // namespace zp
