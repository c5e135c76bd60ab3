#include "online/scriptrefresh.h"
#include "platform/httpclient.h"
#include "testsupport.h"

#include "localserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <mutex>

using namespace zp;
using Outcome = scriptrefresh::Outcome;

namespace {

// A script server on 127.0.0.1 that answers every script with what the test sets.
class ScriptServer {
public:
    ScriptServer()
    {
        http_.server().Get(R"(/scripts/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            paths_ << QString::fromStdString(req.path);
            res.status = status_;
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
    for (const Case& c : cases) {
        server.answer(c.status, "vom Server", c.lastModified);
        EXPECT_EQ(run(), c.expected) << c.name;
        EXPECT_EQ(local(), QByteArray("lokal")) << c.name;
    }
    // the file name is one path segment, blank included
    ASSERT_FALSE(server.paths().isEmpty());
    EXPECT_EQ(server.paths().first(), QStringLiteral("/scripts/Tipp Eins.qks.txt"));

    server.answer(200, std::string("neu\r\n\xe4\0x", 7), "Mon, 01 Jun 2020 12:00:01 GMT");
    EXPECT_EQ(run(), Outcome::NotText);
    EXPECT_EQ(local(), QByteArray("lokal"));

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
    EXPECT_EQ(scriptrefresh::refresh(home.path("Script/fehlt.qks"), server.base(), client), Outcome::NoLocalFile);
    EXPECT_FALSE(QFileInfo::exists(home.path("Script/fehlt.qks")));
    EXPECT_EQ(scriptrefresh::refresh(script(), QString(), client), Outcome::NoServer);
    EXPECT_TRUE(server.paths().isEmpty());
    EXPECT_EQ(local(), QByteArray("lokal"));
}

TEST(ScriptRefresh, RequestAddressAndHttpDates)
{
    EXPECT_EQ(scriptrefresh::requestUrl("http://h:8/", "/p/Script/Tipp.qks"), QStringLiteral("http://h:8/scripts/Tipp.qks.txt"));
    EXPECT_EQ(scriptrefresh::requestUrl("h", "C:\\x\\A#1?.qks"), QStringLiteral("http://h/scripts/A%231%3F.qks.txt"));
    EXPECT_EQ(scriptrefresh::requestUrl("", "/p/A.qks"), QString());
    EXPECT_EQ(scriptrefresh::requestUrl("http://h", "/p/"), QString());

    const QDateTime expected(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
    EXPECT_EQ(scriptrefresh::parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), expected);
    EXPECT_EQ(scriptrefresh::parseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), expected);
    EXPECT_EQ(scriptrefresh::parseHttpDate("Sun Nov  6 08:49:37 1994"), expected);
    EXPECT_FALSE(scriptrefresh::parseHttpDate("").isValid());
}

TEST(ScriptRefresh, ListsTemplatesButNoFolders)
{
    TestHome home;
    EXPECT_TRUE(scriptrefresh::listScripts(home.path("Script")).isEmpty());
    QDir().mkpath(home.path("Script/X.qks"));
    home.writeFile("Script/B.qks", "b");
    home.writeFile("Script/A.qks", "a");
    home.writeFile("Script/liesmich.txt", "c");
    EXPECT_EQ(scriptrefresh::listScripts(home.path("Script")),
              QStringList({home.path("Script/A.qks"), home.path("Script/B.qks")}));
}
