// The draw update against a real HTTP server on 127.0.0.1.
#include "drawserver.h"

#include "program.h"
#include "draws/ui/drawupdate.h"
#include "draws/navigation.h"
#include "fixtures/drawfixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using fixtures::day;

// Sat 03.10.2009 with reserved bytes that every fetched record must copy.
zp::DrawRecord lastStoredDraw()
{
    zp::DrawRecord r = fixtures::draw(day(2009, 10, 3), {4, 9, 17, 23, 38, 51}, 12);
    r.spiel77 = {1, 1, 1, 1, 1, 1, 1};
    r.reserved = {0xA1, 0xB2, 0xC3};
    return r;
}

zp::DrawRecord fetched(double date, std::array<quint8, 6> numbers, quint8 bonus)
{
    zp::DrawRecord r = fixtures::draw(date, numbers, bonus);
    r.reserved = lastStoredDraw().reserved;
    return r;
}

// Each test gets its own DrawServer on the loopback address, a Program and the main form it
// started. server is declared before p, so it is destroyed after the Program. That keeps it
// answering for as long as the form exists.
class DrawUpdateTest : public ::testing::Test {
protected:
    // Starts the program with the given draws file (none when nullopt) and today's date.
    void start(std::optional<QList<zp::DrawRecord>> stored, double today, const QString& serverBase)
    {
        // With nullopt no file is written, and initialBytes records whatever start-up will find.
        // appended() depends on this snapshot being taken before the program starts.
        if (stored)
            p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(*stored));
        initialBytes = p.home.readFile("ZahlenUK.dat");
        // The server address goes into the settings before start(), so the form reads it while
        // starting up.
        p.editSettings([&](zp::RegistryKey& k) { k.writeString("DrawServerURL", serverBase); });
        f = &p.start();
        // Messages shown during start-up are dropped, so tests only see those caused by the
        // update.
        p.dialogs.messages.clear();
        // A fixed today makes the range of requested draw dates independent of the real clock.
        f->drawUpdate().today = [today] { return today; };
        f->drawUpdate().timeoutMs = 10000;
    }
    void startWithHistory(double today)
    {
        start(QList<zp::DrawRecord>{fixtures::draw(day(2009, 9, 30), {1, 2, 3, 4, 5, 6}, 7), lastStoredDraw()}, today,
              server.base());
    }
    // This assumes the update only appends to the draws file. Any bytes past the initial length
    // count as newly fetched records.
    QByteArray appended() const { return p.home.readFile("ZahlenUK.dat").mid(initialBytes.size()); }
    QString label(const char* name) const { return zpt::ctl<QLabel>(f, name)->text(); }
    // Idle means both start controls are enabled, the stop button SpeedButton8 is hidden, and
    // neither the update object nor the form state reports a running update.
    void expectIdle() const
    {
        EXPECT_TRUE(zpt::ctl<QAbstractButton>(f, "BitBtn1")->isEnabled());
        EXPECT_TRUE(zpt::ctl<QAbstractButton>(f, "SpeedButton10")->isEnabled());
        EXPECT_TRUE(zpt::ctl<QAbstractButton>(f, "SpeedButton8")->isHidden());
        EXPECT_FALSE(f->drawUpdate().running());
        EXPECT_FALSE(f->state().drawUpdateRunning);
    }

    DrawServer server;
    Program p;
    zp::TForm1* f = nullptr;
    QByteArray initialBytes;
};

// The last stored draw is Sat 03.10. Today is Thu 15.10, so the Wednesday and Saturday dates in
// between are 07.10, 10.10 and 14.10. No date after 14.10 is requested.
TEST_F(DrawUpdateTest, FetchesEveryDrawDateUpToTodayAndShowsTheNewest)
{
    // The first field is not checked as a weekday. The six numbers and the bonus follow it, then
    // seven Spiel 77 digits and six Super 6 digits, each closed by ";".
    server.answer("20091007", 200, "Mi 07.10.2009,32,5,17,59,1,44,23;1234567;654321;\r\n");
    // two draws for one date, the second without the optional parts
    server.answer("20091010", 200, "Sa,10,20,30,40,50,59,1;0000000;000000;\nSa,11,21,31,41,51,58,2;\n");
    server.answer("20091014", 200, "Mi,3,4,5,6,7,8,9;");
    startWithHistory(day(2009, 10, 15));  // a Thursday

    zpt::ctl<QAction>(f, "Aktualisieren1")->trigger();

    EXPECT_EQ(server.requestedDates(), (QStringList{"20091007", "20091010", "20091014"}));
    EXPECT_EQ(server.targets().value(0), "/zahlen/pilot59.asp?Programm=Pilot59&Datum=20091007");
    // The digits of "1234567" and "654321" become one array element each, as in first.spiel77 and
    // first.super6.
    zp::DrawRecord first = fetched(day(2009, 10, 7), {32, 5, 17, 59, 1, 44}, 23);
    first.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    first.super6 = {6, 5, 4, 3, 2, 1};
    const QList<zp::DrawRecord> expected = {first, fetched(day(2009, 10, 10), {10, 20, 30, 40, 50, 59}, 1),
                                            fetched(day(2009, 10, 10), {11, 21, 31, 41, 51, 58}, 2),
                                            fetched(day(2009, 10, 14), {3, 4, 5, 6, 7, 8}, 9)};
    EXPECT_EQ(appended(), fixtures::bytesOf(expected));

    // the newest draw is shown and evaluated
    EXPECT_EQ(f->state().currentDraw.date, day(2009, 10, 14));
    // The two stored draws plus four appended ones make six records, so the newest has index 5.
    EXPECT_EQ(f->state().currentDraw.index, 5);
    EXPECT_EQ(label("Label29"), zp::drawLine(expected.last(), false));
    // 33 is the sum of the newest draw's six numbers: 3+4+5+6+7+8.
    EXPECT_EQ(label("Label13"), "QS: 33");
    EXPECT_EQ(f->controls().drawDatePicker->date(), QDate(2009, 10, 14));
    // The body for 14.10, "Mi,3,4,5,6,7,8,9;", is 17 bytes long. The panel reports the size of the
    // last answer.
    EXPECT_EQ(zpt::statusText(f, 0), "Received 17 bytes");
    EXPECT_EQ(zpt::statusText(f, 1), "Not guarantee the accuracy of the numbers!");
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
    expectIdle();
}

TEST_F(DrawUpdateTest, NoRequestWhenTheNextDrawDateLiesAhead)
{
    // The next draw after Sat 03.10 is Wed 07.10, which is still after Tue 06.10, so there is
    // nothing to fetch.
    startWithHistory(day(2009, 10, 6));  // Tuesday before the next draw
    // The picker is moved back on purpose. The check below shows the display still jumps to the
    // newest stored draw.
    f->controls().drawDatePicker->setDate(QDate(2009, 9, 30));
    zpt::ctl<QAbstractButton>(f, "BitBtn1")->click();

    EXPECT_TRUE(server.requestedDates().isEmpty());
    EXPECT_TRUE(appended().isEmpty());
    // the display still runs and shows the latest draw
    EXPECT_EQ(f->state().currentDraw.date, day(2009, 10, 3));
    expectIdle();
}

TEST_F(DrawUpdateTest, MissingDrawsFileStartsAfterThePickerDate)
{
    server.answer("20091007", 200, "x,1,2,3,4,5,6,7;");
    // With no stored draw, the start date comes from the date picker. The expected record also
    // carries no copied reserved bytes.
    start(std::nullopt, day(2009, 10, 8), server.base());
    ASSERT_TRUE(QFile::remove(p.home.path("ZahlenUK.dat")));  // start-up made it empty
    f->controls().drawDatePicker->setDate(QDate(2009, 10, 3));

    zpt::ctl<QAbstractButton>(f, "SpeedButton10")->click();

    // The picker shows Sat 03.10, so the first date asked for is the following Wednesday, 07.10.
    EXPECT_EQ(server.requestedDates(), QStringList{"20091007"});  // not the picker's own day
    EXPECT_EQ(p.home.readFile("ZahlenUK.dat"), fixtures::bytesOf({fixtures::draw(day(2009, 10, 7))}));
    EXPECT_EQ(f->state().currentDraw.date, day(2009, 10, 7));
    expectIdle();
}

TEST_F(DrawUpdateTest, StatusesOtherThan200AppendNothingAndTheUpdateGoesOn)
{
    // Each status is tried on a fresh server and program. The panel text differs: 500 reports the
    // date as not yet there, and other codes print the status line.
    const struct {
        int status;
        const char* panel;
    } cases[] = {{500, "10.10.2009 noch nicht da!"},
                 {404, "Failed : 404 HTTP/1.1 404 Not Found"},
                 {503, "Failed : 503 HTTP/1.1 503 Service Unavailable"}};
    for (const auto& c : cases) {
        DrawServer s;
        // The 404 for 07.10 shows that a failed date does not stop the request for 10.10.
        s.answer("20091007", 404, "x,1,2,3,4,5,6,7;");
        s.answer("20091010", c.status, "x,1,2,3,4,5,6,7;");
        Program q;
        q.home.writeFile("ZahlenUK.dat", fixtures::bytesOf({lastStoredDraw()}));
        q.editSettings([&](zp::RegistryKey& k) { k.writeString("DrawServerURL", s.base()); });
        zp::TForm1& g = q.start();
        g.drawUpdate().today = [] { return day(2009, 10, 10); };
        g.ZiffernpilotClick();

        EXPECT_EQ(s.requestedDates(), (QStringList{"20091007", "20091010"})) << c.status;
        EXPECT_EQ(q.home.readFile("ZahlenUK.dat"), fixtures::bytesOf({lastStoredDraw()})) << c.status;
        EXPECT_EQ(zpt::statusText(&g, 0), c.panel);
        EXPECT_TRUE(q.dialogs.errors.isEmpty());
        EXPECT_TRUE(zpt::ctl<QAbstractButton>(&g, "SpeedButton8")->isHidden());
    }
}

TEST_F(DrawUpdateTest, ALineThatIsNoDrawEndsTheUpdateAndIsShown)
{
    // The message shows the rest of the line from the field that failed to parse. A first field
    // without a comma fails as a whole. A first field like "Achtung" passes as the weekday, so the
    // text after its comma is shown.
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"Die Zahlen werden gerade aktualisiert", "Die Zahlen werden gerade aktualisiert"},
        {"Achtung, neue Version erschienen", " neue Version erschienen"},
        {"Mi,1,2,3,4,5,6,7", "7"},                       // no ";" after the bonus
        {"Mi,1,2,3,4,5,6,60;", "60;"},                   // bonus beyond 59
        {"Mi,1,2,3,4,5,6,7;123456;", "123456;"},         // Spiel 77 one digit short
    };
    for (const auto& c : cases) {
        DrawServer s;
        // a good line before the bad one is kept; the next date is not asked for
        s.answer("20091007", 200, std::string("Mi,11,12,13,14,15,16,17;\r\n") + c.line + "\r\nMi,1,2,3,4,5,6,7;\r\n");
        s.answer("20091010", 200, "Sa,1,2,3,4,5,6,7;");
        Program q;
        q.home.writeFile("ZahlenUK.dat", fixtures::bytesOf({lastStoredDraw()}));
        q.editSettings([&](zp::RegistryKey& k) { k.writeString("DrawServerURL", s.base()); });
        zp::TForm1& g = q.start();
        g.drawUpdate().today = [] { return day(2009, 10, 15); };
        q.dialogs.messages.clear();
        g.ZiffernpilotClick();

        EXPECT_EQ(q.dialogs.messages, QStringList{QString::fromUtf8(c.shown)}) << c.line;
        EXPECT_EQ(s.requestedDates(), QStringList{"20091007"}) << c.line;
        EXPECT_EQ(q.home.readFile("ZahlenUK.dat"),
                  fixtures::bytesOf({lastStoredDraw(), fetched(day(2009, 10, 7), {11, 12, 13, 14, 15, 16}, 17)}))
            << c.line;
        EXPECT_EQ(g.state().currentDraw.date, day(2009, 10, 7));
        EXPECT_TRUE(zpt::ctl<QAbstractButton>(&g, "SpeedButton8")->isHidden());
        EXPECT_TRUE(zpt::ctl<QAbstractButton>(&g, "BitBtn1")->isEnabled());
    }
}

TEST_F(DrawUpdateTest, EmptyBodyAppendsNothingForThatDate)
{
    // A 200 answer with an empty body is neither an error nor a draw. The update moves on to 10.10
    // without a message.
    server.answer("20091007", 200, "");
    server.answer("20091010", 200, "Sa,1,2,3,4,5,6,7;\r\n");
    startWithHistory(day(2009, 10, 10));
    f->ZiffernpilotClick();

    EXPECT_EQ(server.requestedDates(), (QStringList{"20091007", "20091010"}));
    EXPECT_EQ(appended(), fixtures::bytesOf({fetched(day(2009, 10, 10), {1, 2, 3, 4, 5, 6}, 7)}));
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
}

TEST_F(DrawUpdateTest, RedirectIsFollowedWithItsCookie)
{
    // /moved refuses requests without the cookie, so a record appended from its body proves the
    // cookie set by the redirect was sent along.
    server.server().Get("/moved", [](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("Cookie").find("sitzung=42") == std::string::npos) {
            res.status = 403;
            return;
        }
        res.set_content("Mi,7,8,9,10,11,12,13;\r\n", "text/plain");
    });
    server.server().Get("/old/zahlen/pilot59.asp", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Set-Cookie", "sitzung=42; Path=/");
        res.set_redirect("/moved?Datum=" + req.get_param_value("Datum"));
    });
    startWithHistory(day(2009, 10, 8));
    // The address is changed after start-up, so requests go to "/old/zahlen/pilot59.asp" and get
    // redirected.
    p.main->state().drawServerUrl = server.base() + "/old";
    f->ZiffernpilotClick();

    EXPECT_EQ(appended(), fixtures::bytesOf({fetched(day(2009, 10, 7), {7, 8, 9, 10, 11, 12}, 13)}));
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST_F(DrawUpdateTest, RequestsGoThroughTheConfiguredProxy)
{
    // The server plays the proxy: the draw server's own name does not even resolve.
    server.server().Get(".*", [](const httplib::Request& req, httplib::Response& res) {
        // A request sent through an HTTP proxy carries the absolute URL as its target. Any other
        // form of request gets 400, and the test then fails.
        if (req.target.rfind("http://draws.invalid/zahlen/pilot59.asp?", 0) == 0)
            res.set_content("Mi,1,2,3,4,5,6,7;", "text/plain");
        else
            res.status = 400;
    });
    startWithHistory(day(2009, 10, 8));
    f->state().drawServerUrl = "http://draws.invalid";
    zpt::ctl<QLineEdit>(f, "ProxyHostEdit")->setText("127.0.0.1");
    zpt::ctl<QLineEdit>(f, "ProxyPortEdit")->setText(QString::number(server.port()));
    f->ZiffernpilotClick();

    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join('|').toStdString();
    EXPECT_EQ(appended(), fixtures::bytesOf({fetched(day(2009, 10, 7), {1, 2, 3, 4, 5, 6}, 7)}));
}

// A free port with nothing listening on it.
int closedPort()
{
    // Binding to port 0 lets the kernel choose a free loopback port. getsockname reads that port
    // back, and closing the socket without listen leaves connections to it refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    // sin_port is in network byte order, so it is converted before being returned.
    return ntohs(a.sin_port);
}

// A failed check of the server address or the proxy port ends the update before any
// request: the status bar never says "Loading" for it.
TEST_F(DrawUpdateTest, FailuresWithoutAnAnswerEndTheUpdateWithAnErrorBox)
{
    const struct {
        const char* what;
        QString base;
        const char* portText;
        const char* error;
        bool requested;
    } cases[] = {
        {"refused", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()), "80", "Keine Verbindung zu 127.0.0.1 möglich.", true},
        {"no address", QString(), "80", "Die Adresse des Ziehungsservers ist nicht eingestellt", false},
        {"bad proxy port", server.base(), "8o", "„8o“ ist keine gültige Nummer für den Proxy-Port.", false},
        {"other scheme", QStringLiteral("file:///etc"), "80", "Ungültige Adresse", true},
    };
    startWithHistory(day(2009, 10, 15));
    for (const auto& c : cases) {
        p.dialogs.errors.clear();
        // "vorher" marks the panel, so an update that ends before any request leaves it unchanged.
        f->controls().setStatusText(0, QStringLiteral("vorher"));
        f->state().drawServerUrl = c.base;
        zpt::ctl<QLineEdit>(f, "ProxyPortEdit")->setText(QString::fromUtf8(c.portText));
        f->ZiffernpilotClick();

        EXPECT_EQ(zpt::statusText(f, 0), c.requested ? "Loading" : "vorher") << c.what;
        ASSERT_EQ(p.dialogs.errors.size(), 1) << c.what;
        EXPECT_TRUE(p.dialogs.errors[0].startsWith(QString::fromUtf8(c.error))) << p.dialogs.errors[0].toStdString();
        EXPECT_TRUE(appended().isEmpty()) << c.what;
        EXPECT_EQ(f->state().currentDraw.date, day(2009, 10, 3)) << c.what;
        expectIdle();
    }
    // The bad proxy port case points at this server but stops before sending anything, so no date
    // reaches it.
    EXPECT_TRUE(server.requestedDates().isEmpty());
}

TEST_F(DrawUpdateTest, TheWindowAnswersDuringARequestAndTheStopButtonEndsTheUpdate)
{
    server.answer("20091007", 200, "Mi,1,2,3,4,5,6,7;");
    server.answer("20091010", 200, "Sa,8,9,10,11,12,13,14;");
    startWithHistory(day(2009, 10, 15));
    bool stopShown = false;
    bool startDisabled = false;
    // While the first request is answered, the window gets a second start and a click on
    // the stop button through its event queue.
    server.onRequest("20091007", [&] {
        QMetaObject::invokeMethod(f, [&] {
            stopShown = !zpt::ctl<QAbstractButton>(f, "SpeedButton8")->isHidden();
            startDisabled = !zpt::ctl<QAbstractButton>(f, "BitBtn1")->isEnabled();
            // The second start comes while the update is running. The single entry in
            // requestedDates shows it started no second round of requests.
            zpt::ctl<QAction>(f, "Aktualisieren1")->trigger();
            zpt::ctl<QAbstractButton>(f, "SpeedButton8")->click();
        }, Qt::QueuedConnection);
    });
    f->ZiffernpilotClick();

    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(startDisabled);
    EXPECT_EQ(server.requestedDates(), QStringList{"20091007"});
    // The answer already on its way for 07.10 is still appended. The stop click prevents the
    // request for 10.10.
    EXPECT_EQ(appended(), fixtures::bytesOf({fetched(day(2009, 10, 7), {1, 2, 3, 4, 5, 6}, 7)}));
    EXPECT_EQ(f->state().currentDraw.date, day(2009, 10, 7));
    expectIdle();
}

TEST_F(DrawUpdateTest, CtrlAStartsTheUpdateAlsoFromATextField)
{
    server.answer("20091007", 200, "Mi,1,2,3,4,5,6,7;");
    startWithHistory(day(2009, 10, 8));
    f->activateWindow();
    QLineEdit* tipField = p.field(0, 0);
    tipField->setText("12");
    tipField->setFocus();
    // Ctrl+A starts the update even with focus in a tip field, and the field's text stays as it
    // was.
    QTest::keyClick(tipField, Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(server.requestedDates(), QStringList{"20091007"});
    EXPECT_EQ(tipField->text(), "12");
}

TEST_F(DrawUpdateTest, ARequestWithoutAnswerTimesOut)
{
    // shared with the server thread, which may still be waking up when the test ends
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool released = false;
    };
    // The handler holds its own copy of the shared_ptr, so the gate stays alive if the test ends
    // before the server thread wakes.
    auto gate = std::make_shared<Gate>();
    // the server holds the answer until the update has given up
    server.onRequest("20091007", [gate] {
        std::unique_lock<std::mutex> lock(gate->m);
        gate->cv.wait(lock, [&] { return gate->released; });
    });
    startWithHistory(day(2009, 10, 15));
    // Set after start(), this overrides the 10000 ms from the fixture. The blocked request then
    // gives up after 300 ms.
    f->drawUpdate().timeoutMs = 300;
    f->ZiffernpilotClick();
    {
        // ZiffernpilotClick has returned after the timeout. Only now is the held answer released,
        // so the server thread can finish.
        std::lock_guard<std::mutex> lock(gate->m);
        gate->released = true;
    }
    gate->cv.notify_all();

    // A timeout produces exactly one error box, appends nothing and leaves the form idle.
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].startsWith("Zeitüberschreitung")) << p.dialogs.errors[0].toStdString();
    EXPECT_EQ(server.requestedDates(), QStringList{"20091007"});
    EXPECT_TRUE(appended().isEmpty());
    expectIdle();
}

} // namespace
