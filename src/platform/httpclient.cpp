/*
 * Fetches web addresses with libcurl for HttpClient. One easy handle, created with the client and
 * with its cookie engine on, serves every get, so cookies carry over between the requests of one
 * client. get sets the handle's options on each call and lets curl write the body and header lines
 * into a Transfer on its stack. It turns the result into an HttpResponse holding either a
 * translated error text or the status, status line, Last-Modified value and body. The body is
 * capped at maxBodyBytes_, and a request stops once the program is asked to end.
 */
#include "platform/httpclient.h"

#include <QFile>

#include "platform/programend.h"
#include "platform/programtexts.h"
#include "platform/strconv.h"

#include "platform/curllib.h"

#include <QUrl>

namespace zp {

namespace {

struct Transfer {
    QByteArray body;
    QString statusLine;
    QString lastModified;
    qint64 maxBody = 0;
    bool tooLarge = false;
};

// A chunk is taken only while the body stays within maxBody: with a cap of 1000 and 900 held, a
// chunk of 100 fits and one of 101 does not. Returning 0 instead of n ends the transfer, and
// tooLarge lets get name the cause.
size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + qint64(n) > t->maxBody) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, qsizetype(n));
    return n;
}

size_t readHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const QByteArray line = QByteArray(data, qsizetype(n)).trimmed();
    // Each redirect hop's status line clears Last-Modified, so a header from an earlier hop never
    // reaches the response.
    if (line.startsWith("HTTP/")) {
        // each answer of a redirect chain starts anew; the last one counts
        t->statusLine = QString::fromLatin1(line);
        t->lastModified.clear();
    } else if (line.toLower().startsWith("last-modified:")) {
        // mid(14) skips the fourteen characters of "last-modified:"; the name matches in any case,
        // and the value keeps its own.
        t->lastModified = QString::fromLatin1(line.mid(14).trimmed());
    }
    return n;
}

// A request under way is broken off as soon as the program is asked to end.
int onProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return programEnd::requested() ? 1 : 0; }

QString endingText() { return translate(QStringLiteral("Die Anfrage wurde abgebrochen, weil das Programm beendet wird.")); }

QString hostOf(const QString& url)
{
    const QString host = QUrl(url).host();
    return host.isEmpty() ? url : host;
}

QString germanError(CURLcode code, const char* detail, const QString& url)
{
    const QString host = hostOf(url);
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return translate(QStringLiteral("Keine Verbindung zu %1 möglich.")).arg(host);
    case CURLE_COULDNT_RESOLVE_HOST:
        return translate(QStringLiteral("Der Server %1 wurde nicht gefunden.")).arg(host);
    case CURLE_COULDNT_RESOLVE_PROXY:
        return translate(QStringLiteral("Der Proxy-Server wurde nicht gefunden."));
    case CURLE_OPERATION_TIMEDOUT:
        return translate(QStringLiteral("Zeitüberschreitung bei der Anfrage an %1.")).arg(host);
    case CURLE_ABORTED_BY_CALLBACK:
        return endingText();
    case CURLE_TOO_MANY_REDIRECTS:
        return translate(QStringLiteral("Zu viele Weiterleitungen bei der Anfrage an %1.")).arg(host);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return translate(QStringLiteral("Ungültige Adresse: %1")).arg(url);
    default:
        break;
    }
    // Codes without their own text use curl's detail from the error buffer when there is one, else
    // curl's generic text for the code.
    const QString text = detail && *detail ? QString::fromLocal8Bit(detail) : QString::fromLatin1(curlLib().easy_strerror(code));
    return translate(QStringLiteral("Fehler bei der Anfrage an %1: %2")).arg(host, text);
}

} // namespace

void initCurl() { (void)curlLib(); }

struct HttpClient::Handle {
    CURL* curl = nullptr;
    Handle()
    {
        initCurl();
        // easy_init gives nullptr when the library could not be opened; get checks for that, and
        // the cookie option is set only on a real handle.
        curl = curlLib().easy_init();
        // an empty cookie file switches the cookie engine on without reading a file
        if (curl)
            curlLib().easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    }
    ~Handle() { curlLib().easy_cleanup(curl); }
};

HttpClient::HttpClient() : handle_(std::make_unique<Handle>()) {}

HttpClient::~HttpClient() = default;

// The values are only stored; the next get applies them, and the port is ignored while the host is
// empty.
void HttpClient::setProxy(const QString& host, int port)
{
    proxyHost_ = host;
    proxyPort_ = port;
}

HttpResponse HttpClient::get(const QString& url)
{
    HttpResponse response;
    CURL* c = handle_->curl;
    if (!c) {
        response.error = translate(QStringLiteral("Die Netzwerkbibliothek konnte nicht gestartet werden."));
        return response;
    }
    if (programEnd::requested()) {
        response.error = endingText();
        return response;
    }
    Transfer t;
    t.maxBody = maxBodyBytes_;
    // The buffer lives on this stack frame, so it is unregistered right after easy_perform, since
    // the handle outlives it.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray proxyBytes = proxyHost_.toUtf8();

    curlLib().easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curlLib().easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // only web addresses, also after a redirect: no file:// or other schemes
    const char* protocols = httpsOnly_ ? "https" : "http,https";
    curlLib().easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
    curlLib().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    const QByteArray caBytes = QFile::encodeName(caFile_);
    if (!caFile_.isEmpty())
        curlLib().easy_setopt(c, CURLOPT_CAINFO, caBytes.constData());
    curlLib().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curlLib().easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curlLib().easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curlLib().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    // NOSIGNAL keeps curl from using signals for its timeouts, which libcurl needs when it runs on
    // a worker thread, as under runKeepingEventsAlive.
    curlLib().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // "" turns off proxies taken from the environment
    curlLib().easy_setopt(c, CURLOPT_PROXY, proxyBytes.constData());
    curlLib().easy_setopt(c, CURLOPT_PROXYPORT, long(proxyHost_.isEmpty() ? 0 : proxyPort_));
    curlLib().easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curlLib().easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curlLib().easy_setopt(c, CURLOPT_HEADERFUNCTION, readHeader);
    curlLib().easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curlLib().easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    // The transfer-info callback is called only with progress switched on. A non-zero return from
    // onProgress ends the request with CURLE_ABORTED_BY_CALLBACK.
    curlLib().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curlLib().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);

    const CURLcode rc = curlLib().easy_perform(c);
    curlLib().easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    if (rc != CURLE_OK) {
        // tooLarge is checked first, since the stopped write would otherwise read as a plain curl
        // write error.
        response.error = t.tooLarge ? translate(QStringLiteral("Die Antwort von %1 ist zu groß.")).arg(hostOf(url))
                                    : germanError(rc, errorBuffer, url);
        return response;
    }
    long status = 0;
    curlLib().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // transportOk only says that an answer arrived; a 404 still lands here, with status 404.
    response.transportOk = true;
    response.status = status;
    response.statusLine = t.statusLine;
    response.lastModified = t.lastModified;
    response.body = std::move(t.body);
    return response;
}

QString HttpResponse::reasonPhrase() const
{
    // "HTTP/1.1 404 Not Found": protocol, code, then the phrase, which may hold blanks
    const QStringList parts = statusLine.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() > 2 ? parts.mid(2).join(QLatin1Char(' ')) : QString();
}

std::optional<int> proxyPortFor(const QString& host, const QString& portText, QString* error)
{
    const std::optional<int> port = strToInt(portText);
    // The range is checked only when there is a proxy host: host "proxy" with "70000" fails, while
    // an empty host with "70000" returns 70000.
    if (!port || (!host.isEmpty() && (*port < 1 || *port > 65535))) {
        if (error)
            *error = translate(QStringLiteral("„%1“ ist keine gültige Nummer für den Proxy-Port.")).arg(portText);
        return std::nullopt;
    }
    return port;
}

} // namespace zp
