// The dispatcher's road to the portal against a submission service on 127.0.0.1.
#include "orders.h"
#include "serviceserver.h"
#include "smalldisk.h"
#include "testsupport.h"

#include "online/forwardpage.h"
#include "online/submission.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Kind = zp::portal::DispatchOutcome::Kind;

// Start of the address the service answers with; it ends in '&' because the dispatcher appends the
// portal query to it.
const std::string kPrefix = "https://tipp.example/abgabe?partner=x&";

class Dispatch : public ::testing::Test {
protected:
    // Defaults for every test: the service is the local server (with a trailing '/'), the order is
    // orders::small(2), and the timeout is 10 seconds. Tests change only what they check.
    Dispatch()
    {
        in.order = orders::small(2);
        in.settings.submissionServiceUrl = server.base() + "/";
        in.settings.portalUrl = QStringLiteral("https://portal.example");
        in.settings.partnerRef = QStringLiteral("123456");
        in.settings.makerSiteUrl = QStringLiteral("https://hersteller.example");
        in.proxyPortText = QStringLiteral("80");
        in.programFolder = home.programFolder();
        client.setTimeoutMs(10000);
    }
    zp::portal::DispatchOutcome run(bool keepEventsAlive = false)
    {
        return zp::portal::dispatchToPortal(in, zp::portal::clientGet(client, keepEventsAlive));
    }
    // What the dispatcher should open: the service's answer followed by the portal query built
    // from the same order and partner reference.
    QString expectedAddress() const
    {
        return QString::fromStdString(kPrefix) + zp::portal::portalQuery(in.order, in.settings.partnerRef).address;
    }
    // Reports only whether the named file exists under the test home, so tests use it to show that
    // nothing was written.
    bool written(const char* name) const { return QFile::exists(home.path(name)); }

    TestHome home;
    ServiceServer server;
    zp::HttpClient client;
    zp::portal::DispatchInput in;
};

// The answer's trailing CRLF must not reach the address. The row count of 5 shows up as Tipps=5 in
// the request, and no page file is written on this route.
TEST_F(Dispatch, OpensThePortalAddressBuiltOnTheServiceAnswer)
{
    server.answer(200, kPrefix + "\r\n");
    in.order.rowCount = 5;
    const zp::portal::DispatchOutcome o = run(true);
    ASSERT_EQ(o.kind, Kind::OpenAddress) << o.message.toStdString();
    EXPECT_EQ(o.address, expectedAddress());
    EXPECT_EQ(o.statusText, QStringLiteral("Tipp24 nicht geöffnet? => Linkseite aktivieren!"));
    EXPECT_TRUE(o.requested);
    EXPECT_EQ(server.targets(), QStringList{"/lotto/lotto.asp?Spiel=Daver&Wo=Tipp24&Tipps=5"});
    EXPECT_FALSE(written("tipp.htm"));
    EXPECT_FALSE(written("Meldung.htm"));
}

// The existing 4000-byte tipp.htm must be replaced in full by exactly forwardPageBytes for the
// address, with no leftover bytes.
TEST_F(Dispatch, WritesTheForwardingPageWhenTheLinkPageIsOn)
{
    server.answer(200, kPrefix);
    in.forwardPage = true;
    home.writeFile("tipp.htm", QByteArray(4000, 'x'));
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::OpenForwardPage) << o.message.toStdString();
    EXPECT_EQ(o.file, home.path("tipp.htm"));
    EXPECT_EQ(home.readFile("tipp.htm"), zp::portal::forwardPageBytes(expectedAddress()));
    EXPECT_TRUE(o.statusText.isEmpty());
}

// The service is still asked once, but the answer is not used: the address opened is the portal's
// extralotto page.
TEST_F(Dispatch, ExtraAsksTheServiceButOpensTheExtraAddress)
{
    server.answer(200, kPrefix);
    in.order.extra = true;
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::OpenAddress) << o.message.toStdString();
    EXPECT_TRUE(o.address.startsWith(QStringLiteral("https://portal.example/app/extralotto/html/index.html?el1_1=3&")));
    EXPECT_EQ(server.targets().size(), 1);
}

// The service host is unresolvable, so a successful run proves the request went through the proxy.
// The local server sees the absolute address in the request line, which ServiceServer's route
// pattern accepts.
TEST_F(Dispatch, UsesTheProxy)
{
    server.answer(200, kPrefix);
    in.settings.submissionServiceUrl = QStringLiteral("http://service.invalid");
    in.proxyHost = QStringLiteral("127.0.0.1");
    in.proxyPortText = QString::number(server.port());
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::OpenAddress) << o.message.toStdString();
    EXPECT_EQ(server.targets(), QStringList{"http://service.invalid/lotto/lotto.asp?Spiel=Daver&Wo=Tipp24&Tipps=2"});
}

// One service answer (status and body) and the outcome kind it must lead to.
struct AnswerCase {
    const char* name;
    int status;
    std::string body;
    Kind kind;
};

// Gives gtest the case name to print, so failures name the case rather than dumping its fields.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class DispatchAnswer : public Dispatch, public ::testing::WithParamInterface<AnswerCase> {};

// Nothing but the service's own notice page is written; the portal is never opened.
TEST_P(DispatchAnswer, EndsAsTheAnswerSays)
{
    const AnswerCase& c = GetParam();
    server.answer(c.status, c.body);
    in.forwardPage = true;
    const zp::portal::DispatchOutcome o = run();
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_TRUE(o.address.isEmpty());
    EXPECT_FALSE(written("tipp.htm"));
    // A notice is written to Meldung.htm byte for byte. An unavailable service gives the fixed
    // message naming the maker site. Every other case must report that no valid address came back.
    switch (c.kind) {
    case Kind::OpenNotice:
        EXPECT_EQ(o.file, home.path("Meldung.htm"));
        EXPECT_EQ(home.readFile("Meldung.htm"), QByteArray::fromStdString(c.body));
        break;
    case Kind::ServiceUnavailable:
        EXPECT_FALSE(written("Meldung.htm"));
        EXPECT_EQ(o.message.toStdString(),
                  "Abgabe-Service steht momentan nicht zur Verfügung. Prüfen Sie ob sie mit dem Internet verbunden "
                  "sind. Besteht das Problem länger, prüfen Sie ob es auf https://hersteller.example neue Updates "
                  "gibt.");
        break;
    default:
        EXPECT_FALSE(written("Meldung.htm"));
        EXPECT_TRUE(o.message.contains(QStringLiteral("keine gültige Adresse"))) << o.message.toStdString();
    }
}

// Both bodies that become notices contain "Mitteilung"; the error bodies without it mean the
// service is unavailable. A 200 answer counts only when it is a usable address, so a notice, an
// empty body or a file address ends in an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchAnswer,
    ::testing::Values(
        // the notice keeps its own bytes, a Latin-1 umlaut included
        AnswerCase{"NotFoundWithNotice", 404, "<html><body><h1>Mitteilung</h1>Abgabe ab 18 Uhr m\xF6glich.</body></html>",
                   Kind::OpenNotice},
        AnswerCase{"ServerErrorWithNotice", 500, "Mitteilung: Wartung", Kind::OpenNotice},
        AnswerCase{"NotFoundWithoutNotice", 404, "<html>Not Found</html>", Kind::ServiceUnavailable},
        AnswerCase{"ServerError", 500, "Internal Server Error", Kind::ServiceUnavailable},
        AnswerCase{"BadRequest", 400, "", Kind::ServiceUnavailable},
        AnswerCase{"NoticeWithSuccessIsNoAddress", 200, "Mitteilung: heute keine Abgabe", Kind::Error},
        AnswerCase{"EmptyAnswer", 200, "", Kind::Error},
        AnswerCase{"LocalFileAsAddress", 200, "file:///etc/passwd?", Kind::Error}),
    [](const auto& info) { return std::string(info.param.name); });

// With no maker site set, the message names the MakerSiteURL setting in place of a link to check.
TEST_F(Dispatch, ServiceMessageNamesTheSettingWhenTheMakerSiteIsNotSet)
{
    server.answer(503, "");
    in.settings.makerSiteUrl.clear();
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::ServiceUnavailable);
    EXPECT_TRUE(o.message.startsWith(QStringLiteral("Abgabe-Service steht momentan nicht zur Verfügung.")));
    EXPECT_TRUE(o.message.contains(QStringLiteral("„MakerSiteURL“"))) << o.message.toStdString();
}

// The held handler never answers within the 300 ms timeout. requested stays true because the
// request did go out.
TEST_F(Dispatch, ASlowServiceEndsWithTheTimeOutMessage)
{
    server.answer(200, kPrefix);
    server.hold();
    client.setTimeoutMs(300);
    const zp::portal::DispatchOutcome o = run();
    // Lets the blocked handler finish now; the ServiceServer destructor would also release it
    // before stopping.
    server.release();
    ASSERT_EQ(o.kind, Kind::Error);
    EXPECT_TRUE(o.message.contains(QStringLiteral("Zeitüberschreitung"))) << o.message.toStdString();
    EXPECT_TRUE(o.requested);
    EXPECT_TRUE(o.address.isEmpty());
}

// The long answer together with the full order pushes the address over 2048 characters, so the run
// ends in an error and no forwarding page is written.
TEST_F(Dispatch, AnAddressOverTheLimitOpensNothing)
{
    server.answer(200, "https://tipp.example/" + std::string(420, 'a') + "?");
    in.order = orders::full();
    in.forwardPage = true;
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::Error);
    EXPECT_TRUE(o.message.contains(QStringLiteral("höchstens 2048"))) << o.message.toStdString();
    EXPECT_FALSE(written("tipp.htm"));
}

// On a full disk the new tipp.htm cannot be written, so the run ends in an error naming the file,
// and the old content "alt" must still be there afterwards.
TEST_F(Dispatch, AFailedWriteOfTheForwardingPageKeepsTheOldOne)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    server.answer(200, kPrefix);
    in.forwardPage = true;
    in.programFolder = disk.folder();
    QFile f(disk.path("tipp.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("alt") == 3);
    f.close();
    disk.fill();
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::Error);
    EXPECT_TRUE(o.message.contains(QStringLiteral("tipp.htm"))) << o.message.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
}

TEST_F(Dispatch, AFailedWriteOfTheNoticeKeepsTheOldOne)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    // The notice is three pages long, too big for the filled disk, so writing it fails and the old
    // Meldung.htm must stay unchanged.
    server.answer(404, "Mitteilung: " + std::string(3 * SmallDisk::PageSize, 'n'));
    in.programFolder = disk.folder();
    QFile f(disk.path("Meldung.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("Mitteilung: alt") == 15);
    f.close();
    disk.fill();
    const zp::portal::DispatchOutcome o = run();
    ASSERT_EQ(o.kind, Kind::Error);
    EXPECT_TRUE(o.message.contains(QStringLiteral("Meldung.htm"))) << o.message.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Mitteilung: alt"));
}

// setup changes the input before the run; expectedText is a part the message must contain.
struct NoRequestCase {
    const char* name;
    std::function<void(zp::portal::DispatchInput&)> setup;
    Kind kind;
    const char* expectedText;
};

void PrintTo(const NoRequestCase& c, std::ostream* os) { *os << c.name; }

class DispatchWithoutRequest : public Dispatch, public ::testing::WithParamInterface<NoRequestCase> {};

// Each case is decided before any request, so requested is false and the server sees no target.
TEST_P(DispatchWithoutRequest, AsksNothing)
{
    server.answer(200, kPrefix);
    GetParam().setup(in);
    const zp::portal::DispatchOutcome o = run();
    EXPECT_EQ(o.kind, GetParam().kind);
    EXPECT_TRUE(o.message.contains(QString::fromUtf8(GetParam().expectedText))) << o.message.toStdString();
    EXPECT_FALSE(o.requested);
    EXPECT_TRUE(server.targets().isEmpty());
    EXPECT_TRUE(o.address.isEmpty());
}

// An empty expected text always matches. A blank service address counts as not set. Tip and number
// are counted from 1: tips[0][2] is reported as "1. Tipp, 3. Zahl". The port is checked as text
// and against its range (70000 fails), here with a proxy host given.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchWithoutRequest,
    ::testing::Values(
        NoRequestCase{"OtherPortalTakesTheClickScriptRoute", [](auto& in) { in.portalChoice = 0; },
                      Kind::ClickScriptRoute, ""},
        NoRequestCase{"ServiceAddressNotSet", [](auto& in) { in.settings.submissionServiceUrl = " "; }, Kind::Error,
                      "Die Adresse des Abgabe-Service ist nicht eingestellt (Wert „SubmissionServiceURL“ der "
                      "Einstellungen)."},
        NoRequestCase{"PartnerRefNotSet", [](auto& in) { in.settings.partnerRef.clear(); }, Kind::Error,
                      "„PortalPartnerRefURL“"},
        NoRequestCase{"ExtraWithoutPortalAddress",
                      [](auto& in) {
                          in.order.extra = true;
                          in.settings.portalUrl.clear();
                      },
                      Kind::Error, "„PortalURL“"},
        NoRequestCase{"TipFieldNotANumber", [](auto& in) { in.order.tips[0][2] = "x"; }, Kind::Error,
                      "1. Tipp, 3. Zahl"},
        NoRequestCase{"ProxyPortNotANumber", [](auto& in) { in.proxyPortText = "8o"; }, Kind::Error,
                      "„8o“ ist keine gültige Nummer für den Proxy-Port."},
        NoRequestCase{"ProxyPortOutOfRange",
                      [](auto& in) {
                          in.proxyHost = "proxy.example";
                          in.proxyPortText = "70000";
                      },
                      Kind::Error, "Proxy-Port"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
