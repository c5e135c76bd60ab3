#pragma once
// A small HTTP client over libcurl: GET into memory, proxy host and port, redirects and
// cookies followed, a time-out. A non-2xx answer is no error: its status code, status
// line and body are returned like any other.
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace zp {

// libcurl's process-wide set-up, done on the first call only; every user of libcurl calls
// it before its first handle.
void initCurl();

struct HttpResponse {
    bool transportOk = false;  // false: no answer at all (see error)
    long status = 0;           // status code of the final answer
    QString statusLine;        // e.g. "HTTP/1.1 404 Not Found"
    QString lastModified;      // the Last-Modified header, empty when missing
    QByteArray body;
    QString error;             // German text when transportOk is false

    // The status line's reason phrase ("Not Found"); empty when the line has none (HTTP/2).
    QString reasonPhrase() const;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // An empty host means a direct connection, whatever the environment says.
    void setProxy(const QString& host, int port);
    void setTimeoutMs(long ms) { timeoutMs_ = ms; }
    long timeoutMs() const { return timeoutMs_; }
    // Larger bodies are refused rather than kept in memory.
    void setMaxBodyBytes(qint64 n) { maxBodyBytes_ = n; }
    // Only https, also after a redirect. The certificate is always checked.
    void setHttpsOnly(bool on) { httpsOnly_ = on; }
    // Certificates to trust in place of the system's (a local test server's own).
    void setCaFile(const QString& path) { caFile_ = path; }

    // Blocking; may run on any thread, but one request at a time per client. Cookies set
    // by earlier answers of the same client are sent again.
    HttpResponse get(const QString& url);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    QString proxyHost_;
    int proxyPort_ = 0;
    long timeoutMs_ = 30000;
    qint64 maxBodyBytes_ = 4 * 1024 * 1024;
    bool httpsOnly_ = false;
    QString caFile_;
};

// The proxy port typed beside the proxy host: a whole number, and 1..65535 when a host
// is set (without one it goes unused). Empty when it does not pass; error then holds the
// German message that names the typed text.
std::optional<int> proxyPortFor(const QString& host, const QString& portText, QString* error);

} // namespace zp
