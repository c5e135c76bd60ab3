#include "online/scriptrefresh.h"
#include "platform/httpclient.h"
#include "testsupport.h"

#include "localserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <mutex>
#include <thread>

using namespace zp;
using Outcome = scriptrefresh::Outcome;

namespace {

// A script server on 127.0.0.1 that answers every script with what the test sets.
class ScriptServer {
public:
    ScriptServer()
    {
        // Every path under /scripts/ is recorded, so the test can check the exact path requested
        // or that no request was made.
        http_.server().Get(R"(/scripts/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            paths_ << QString::fromStdString(req.path);
            res.status = status_;
            // The header is sent only when set, which is how the no-Last-Modified case is
            // produced.
            if (!lastModified_.empty())
                res.set_header("Last-Modified", lastModified_);
            res.set_content(body_, "text/plain");
        });
        http_.start();
    }
    QString base() const { return http_.base(); }
    void answer(int status, const std::string& body, const std::string& lastModified)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = body;
        lastModified_ = lastModified;
    }
    QStringList paths() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return paths_;
    }

private:
    // Guards the reply fields and the recorded paths, which both the handler and the test touch.
    mutable std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    std::string lastModified_;
    QStringList paths_;
    LocalServer http_;
};

// The local template's time: 1 June 2020, 12:00 UTC.
const QDateTime kLocalTime(QDate(2020, 6, 1), QTime(12, 0), Qt::UTC);

class ScriptRefreshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets the template's modification time to kLocalTime, the time every Last-Modified value
        // is compared against. setFileTime needs an open file, hence the open first.
        QDir().mkpath(home.path("Script"));
        home.writeFile("Script/Tipp Eins.qks", "lokal");
        QFile f(script());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kLocalTime, QFileDevice::FileModificationTime));
    }
    QString script() const { return home.path("Script/Tipp Eins.qks"); }
    QByteArray local() const { return home.readFile("Script/Tipp Eins.qks"); }
    Outcome run()
    {
        HttpClient client;
        client.setProxy(QString(), 0);
        return scriptrefresh::refresh(script(), server.base(), client);
    }

    TestHome home;
    ScriptServer server;
};

} // namespace

TEST_F(ScriptRefreshTest, OnlyANewerServerCopyReplacesTheTemplate)
{
    struct Case {
        const char* name;
        int status;
        std::string lastModified;
        Outcome expected;
    } const cases[] = {
        {"older", 200, "Sun, 31 May 2020 12:00:00 GMT", Outcome::NotNewer},
        {"same second", 200, "Mon, 01 Jun 2020 12:00:00 GMT", Outcome::NotNewer},
        {"no Last-Modified", 200, "", Outcome::NoLastModified},
        {"unreadable Last-Modified", 200, "gestern", Outcome::NoLastModified},
        {"404", 404, "Tue, 01 Jun 2021 12:00:00 GMT", Outcome::ErrorStatus},
        {"500", 500, "Tue, 01 Jun 2021 12:00:00 GMT", Outcome::ErrorStatus},
    };
    // Every case here must leave the file at "lokal". "same second" shows the server copy must be
    // strictly newer, not equal.
    for (const Case& c : cases) {
        server.answer(c.status, "vom Server", c.lastModified);
        EXPECT_EQ(run(), c.expected) << c.name;
        EXPECT_EQ(local(), QByteArray("lokal")) << c.name;
    }
    // the file name is one path segment, blank included
    ASSERT_FALSE(server.paths().isEmpty());
    // The blank stays inside a single path segment, and ".txt" is appended to the file name.
    EXPECT_EQ(server.paths().first(), QStringLiteral("/scripts/Tipp Eins.qks.txt"));

    // The length is given as 7 because the body contains a NUL byte. That byte makes it NotText,
    // even though the copy is one second newer.
    server.answer(200, std::string("neu\r\n\xe4\0x", 7), "Mon, 01 Jun 2020 12:00:01 GMT");
    EXPECT_EQ(run(), Outcome::NotText);
    EXPECT_EQ(local(), QByteArray("lokal"));

    // CRLF and a 0xe4 byte still count as text. After the replacement, a second run sees the local
    // file as no longer older than 12:00:01.
    server.answer(200, "neu\r\n\xe4 [Z1_1]", "Mon, 01 Jun 2020 12:00:01 GMT");
    EXPECT_EQ(run(), Outcome::Replaced);
    EXPECT_EQ(local(), QByteArray("neu\r\n\xe4 [Z1_1]"));   // byte for byte
    // the new file is newer than the server's copy now
    EXPECT_EQ(run(), Outcome::NotNewer);
}

TEST_F(ScriptRefreshTest, NothingIsFetchedIntoAMissingFileOrWithoutServer)
{
    server.answer(200, "vom Server", "Tue, 01 Jun 2021 12:00:00 GMT");
    HttpClient client;
    // No request is sent and no file is created when the local template is missing or no server is
    // set.
    EXPECT_EQ(scriptrefresh::refresh(home.path("Script/fehlt.qks"), server.base(), client), Outcome::NoLocalFile);
    EXPECT_FALSE(QFileInfo::exists(home.path("Script/fehlt.qks")));
    EXPECT_EQ(scriptrefresh::refresh(script(), QString(), client), Outcome::NoServer);
    EXPECT_TRUE(server.paths().isEmpty());
    EXPECT_EQ(local(), QByteArray("lokal"));
}

TEST(ScriptRefresh, RequestAddressAndHttpDates)
{
    // Only the file name is used, after a slash or a backslash. '#' and '?' are percent-encoded,
    // and a base without a scheme gets https. An empty base or a path with no file name gives an
    // empty string.
    EXPECT_EQ(scriptrefresh::requestUrl("http://h:8/", "/p/Script/Tipp.qks"), QStringLiteral("http://h:8/scripts/Tipp.qks.txt"));
    EXPECT_EQ(scriptrefresh::requestUrl("h", "C:\\x\\A#1?.qks"), QStringLiteral("https://h/scripts/A%231%3F.qks.txt"));
    EXPECT_EQ(scriptrefresh::requestUrl("", "/p/A.qks"), QString());
    EXPECT_EQ(scriptrefresh::requestUrl("http://h", "/p/"), QString());

    const QDateTime expected(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
    // The three HTTP date forms (RFC 1123, RFC 850 with a two-digit year, asctime) must all give
    // the same instant.
    EXPECT_EQ(scriptrefresh::parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), expected);
    EXPECT_EQ(scriptrefresh::parseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), expected);
    EXPECT_EQ(scriptrefresh::parseHttpDate("Sun Nov  6 08:49:37 1994"), expected);
    EXPECT_FALSE(scriptrefresh::parseHttpDate("").isValid());
}

TEST(ScriptRefresh, ListsTemplatesButNoFolders)
{
    TestHome home;
    // A missing folder gives an empty list. The folder named X.qks and the .txt file are left out,
    // and names come back sorted.
    EXPECT_TRUE(scriptrefresh::listScripts(home.path("Script")).isEmpty());
    QDir().mkpath(home.path("Script/X.qks"));
    home.writeFile("Script/B.qks", "b");
    home.writeFile("Script/A.qks", "a");
    home.writeFile("Script/liesmich.txt", "c");
    EXPECT_EQ(scriptrefresh::listScripts(home.path("Script")),
              QStringList({home.path("Script/A.qks"), home.path("Script/B.qks")}));
}

namespace {

// A throw-away certificate for 127.0.0.1, made with the openssl tool.
class TestCertificate {
public:
    TestCertificate()
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key(), "-out", cert()});
        ok_ = openssl.waitForFinished(120000) && openssl.exitStatus() == QProcess::NormalExit &&
              openssl.exitCode() == 0 && QFileInfo::exists(cert());
    }
    bool ok() const { return ok_; }
    QString cert() const { return dir_.filePath(QStringLiteral("cert.pem")); }
    QString key() const { return dir_.filePath(QStringLiteral("key.pem")); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// A script server over TLS on 127.0.0.1: "/scripts/..." answers with a newer copy,
// "/umweg/scripts/..." sends the client on to redirectTo.
class TlsScriptServer {
public:
    TlsScriptServer(const TestCertificate& c, const std::string& redirectTo)
        : server_(QFile::encodeName(c.cert()).constData(), QFile::encodeName(c.key()).constData())
    {
        // Counts hits on this route only; the /umweg route below does not count.
        server_.Get(R"(/scripts/(.*))", [this](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            res.set_header("Last-Modified", "Tue, 01 Jun 2021 12:00:00 GMT");
            res.set_content("sicher geladen", "text/plain");
        });
        server_.Get(R"(/umweg/scripts/(.*))", [redirectTo](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(redirectTo);
        });
        // Binds to a free loopback port and serves on its own thread. The wait keeps a first
        // request from racing the server start.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TlsScriptServer()
    {
        // stop() must come first, because join() waits for listen to return.
        server_.stop();
        thread_.join();
    }
    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(port_); }
    int requests() const { return requests_; }

private:
    httplib::SSLServer server_;
    int port_ = -1;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

} // namespace

TEST_F(ScriptRefreshTest, OnlyHttpsWithACheckedCertificateReplacesTheTemplate)
{
    const TestCertificate cert;
    ASSERT_TRUE(cert.ok()) << "openssl could not make a certificate";
    server.answer(200, "im Klartext", "Tue, 01 Jun 2021 12:00:00 GMT");
    // The redirect target is the plain-http ScriptServer, with the blank encoded as %20.
    TlsScriptServer tls(cert, (server.base() + QStringLiteral("/scripts/Tipp%20Eins.qks.txt")).toStdString());

    const struct {
        const char* what;
        QString serverUrl;
        bool trustTestCa;
        Outcome expected;
    } refused[] = {
        {"certificate not trusted", tls.base(), false, Outcome::NoAnswer},
        {"redirected to plain http", tls.base() + QStringLiteral("/umweg"), true, Outcome::NoAnswer},
        {"plain http elsewhere", QStringLiteral("http://scripts.example"), true, Outcome::InsecureAddress},
        {"another scheme", QStringLiteral("ftp://127.0.0.1"), true, Outcome::InsecureAddress},
    };
    // An untrusted certificate and a redirect to plain http end as NoAnswer. Non-https remote
    // addresses are refused as InsecureAddress before any request is made.
    for (const auto& c : refused) {
        HttpClient client;
        client.setProxy(QString(), 0);
        if (c.trustTestCa)
            client.setCaFile(cert.cert());
        EXPECT_EQ(scriptrefresh::refresh(script(), c.serverUrl, client), c.expected) << c.what;
        EXPECT_EQ(local(), QByteArray("lokal")) << c.what;
    }
    // Neither server saw a fetch: the plain server was never reached through the redirect, and the
    // TLS counter stays at 0.
    EXPECT_TRUE(server.paths().isEmpty());
    EXPECT_EQ(tls.requests(), 0);

    HttpClient client;
    client.setProxy(QString(), 0);
    client.setCaFile(cert.cert());
    // Trusting the test certificate lets the TLS server's copy replace the template.
    EXPECT_EQ(scriptrefresh::refresh(script(), tls.base(), client), Outcome::Replaced);
    EXPECT_EQ(local(), QByteArray("sicher geladen"));
}

TEST(ScriptRefresh, SecureAddresses)
{
    // https is accepted in any case; plain http is accepted only for 127.x.x.x, localhost and
    // [::1].
    for (const char* yes : {"https://scripts.example/x", "HTTPS://scripts.example", "http://127.0.0.1:8080/",
                            "http://127.1.2.3/", "http://localhost/", "http://[::1]:81/"})
        EXPECT_TRUE(scriptrefresh::secureAddress(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"http://scripts.example/", "http://127.0.0.1.example/", "http://128.0.0.1/",
                           "file:///etc/passwd", "ftp://127.0.0.1/", "scripts.example"})
        EXPECT_FALSE(scriptrefresh::secureAddress(QString::fromLatin1(no))) << no;
}
