// A close request ends the program at any moment: the close box, SIGTERM, SIGHUP or the
// session's end while a box is open or long work runs against a peer that answers late. The program is a real process
// (the session child), its peers are real servers on 127.0.0.1.
#include "fixtures/drawfixtures.h"
#include "localserver.h"
#include "online/mailsettings.h"
#include "online/mailtestsupport.h"
#include "platform/dates.h"
#include "platform/registry.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>

namespace {

using namespace std::chrono_literals;

// An HTTP peer: what answer() gives is answered at once; any other request is held until the
// test ends, as a server does that takes minutes.
class Peer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Answers = std::function<std::optional<Answer>(const httplib::Request&)>;

    explicit Peer(Answers answers) : answers_(std::move(answers))
    {
        http_.server().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            if (const std::optional<Answer> a = answers_(req)) {
                res.status = a->status;
                res.set_content(a->body, "text/html");
                return;
            }
            std::unique_lock<std::mutex> lock(mutex_);
            gate_.wait_for(lock, 120s, [this] { return released_; });
            res.status = 503;
        });
        http_.start();
    }
    ~Peer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        gate_.notify_all();
        http_.stop();
    }
    int requests() const { return requests_; }
    QString base() const { return http_.base(); }

private:
    Answers answers_;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable gate_;
    bool released_ = false;
    LocalServer http_;
};

// An X server of the test's own, for the close box, which only a window system delivers.
class XServer {
public:
    XServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        x_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray out;
        while (!out.contains('\n') && x_.waitForReadyRead(20000))
            out += x_.readAllStandardOutput();
        if (out.contains('\n'))
            display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    }
    ~XServer()
    {
        x_.terminate();
        x_.waitForFinished(5000);
    }
    QString display() const { return display_; }

private:
    QProcess x_;
    QString display_;
};

enum class Ask { CloseBox, Term, Hup, SessionEnd };

std::string askName(Ask a)
{
    switch (a) {
    case Ask::CloseBox:
        return "CloseBox";
    case Ask::Term:
        return "Sigterm";
    case Ask::Hup:
        return "Sighup";
    case Ask::SessionEnd:
        return "SessionEnd";
    }
    return {};
}

int signalOf(Ask a) { return a == Ask::Hup ? SIGHUP : SIGTERM; }

std::string statisticsPage(const std::string& date, std::initializer_list<int> numbers)
{
    std::string html = "<td>Ausspielung vom <b>" + date + "</b></td><p>Lottozahlen";
    for (int n : numbers)
        html += "<img src=\"kugeln/" + std::to_string(n) + ".png\">";
    return html + "Superzahl <b>&nbsp;4</b>";
}

const QString kKeyPath = QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59");
const QString kMailFile = QStringLiteral("zp_session_child.ini");
const QByteArray kMailIni = "[SMTP]\r\nHost=%1\r\nUser=\r\n[MAIL]\r\nFrom=tipps@example.org\r\nTo=alt@example.org\r\nCC=\r\n";

// The child and what it printed.
class Child {
public:
    void start(const QString& folder, const QStringList& args, const QString& display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ZP_SESSION_CHILD), QStringList{folder, QStringLiteral("moment")} + args);
    }
    void read()
    {
        while (process.canReadLine())
            lines << QString::fromUtf8(process.readLine()).chopped(1);
    }
    // Reads on until the condition holds for the lines or the peers; false when the child
    // ended or a generous guard passed.
    bool waitFor(const std::function<bool()>& reached)
    {
        QElapsedTimer guard;
        guard.start();
        for (;;) {
            read();
            if (reached())
                return true;
            if (process.state() == QProcess::NotRunning || guard.elapsed() > 60000)
                return false;
            process.waitForReadyRead(20);
        }
    }
    bool printed(const QString& prefix, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return true;
        return false;
    }

    QProcess process;
    QStringList lines;
};

struct Moment {
    const char* name;
    const char* shown;   // the line that says the moment is reached; empty: the peer says so
};

// Each box that a close used to wait on, and each long job against a slow peer.
const Moment kMoments[] = {
    {"update-failure", "shown QMessageBox|<!DOCTYPE html>"},
    {"update-slow", ""},
    {"rebuild-count", "shown QMessageBox|Die Seiten ergaben weniger Ziehungen"},
    {"rebuild-slow", ""},
    {"backtest-seed", "shown QInputDialog|Geben Sie Ihre Glückszahl"},
    {"backtest-running", "running"},
    {"comparison-threshold", "shown QInputDialog|Ziehungsergebnis vergleichen"},
    {"comparison-found", "shown QMessageBox|Ein Treffer gefunden"},
    {"comparison-running", "running"},
    {"weighting-form", "shown zp::TForm6|"},
    {"calculation-running", "ready"},
    {"calculation-mail-form", "shown zp::TMailerForm|"},
    {"calculation-open-dialog", "shown QFileDialog|"},
    {"calculation-lucky-number", "shown QInputDialog|Geben Sie Ihre Glückszahl"},
    {"calculation-refusal", "shown QMessageBox|Die Tipps werden gerade berechnet"},
    {"handin-dialog", "shown zp::TForm5|"},
    {"handin-slow", ""},
    {"script-refresh-slow", ""},
    {"mail-send-slow", ""},
};

// ctest lists the cases by these
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }
void PrintTo(Ask a, std::ostream* os) { *os << askName(a); }

class CloseRule : public ::testing::TestWithParam<std::tuple<Moment, Ask>> {};

TEST_P(CloseRule, EndsTheProgramSavesAndSendsNothingAfterTheRequest)
{
    const auto [moment, ask] = GetParam();
    const QString name = QString::fromLatin1(moment.name);
    // The comparison lets no events through; only a signal reaches it while it runs, and the
    // child raises it there itself.
    const bool raised = name == QLatin1String("comparison-running");
    if (raised && (ask == Ask::CloseBox || ask == Ask::SessionEnd))
        GTEST_SKIP() << "the window system's requests wait until the comparison lets events through";

    std::optional<XServer> x;
    if (ask == Ask::CloseBox) {
        x.emplace();
        if (x->display().isEmpty())
            GTEST_SKIP() << "no Xvfb to deliver the close box";
    }

    TestHome home;
    const QList<zp::DrawRecord> history = fixtures::syntheticHistory(3000, zp::dates::today() - 10);
    const QByteArray draws = fixtures::bytesOf(history);
    home.writeFile(QStringLiteral("ZahlenUK.dat"), draws);

    // Peers: every draw date answered with a maintenance page, or held; three statistics
    // pages then the end, or a page held; the submission service and the script server held.
    std::optional<Peer> peer;
    if (name.startsWith(QLatin1String("update")))
        peer.emplace([&name](const httplib::Request&) -> std::optional<Peer::Answer> {
            if (name == QLatin1String("update-failure"))
                return Peer::Answer{200, "<!DOCTYPE html><html><body>Wartungsarbeiten</body></html>\r\n"};
            return std::nullopt;
        });
    else if (name.startsWith(QLatin1String("rebuild")))
        peer.emplace([&name](const httplib::Request& req) -> std::optional<Peer::Answer> {
            const int page = std::atoi(req.get_param_value("nr").c_str());
            if (name == QLatin1String("rebuild-slow") && page == 2)
                return std::nullopt;
            if (page <= 3)
                return Peer::Answer{200, statisticsPage("0" + std::to_string(page) + ".10.2009", {1, 2, 3, 4, 5, 6, 7})};
            return Peer::Answer{200, "<html>Keine Daten</html>"};
        });
    else if (name == QLatin1String("handin-slow") || name == QLatin1String("script-refresh-slow"))
        peer.emplace([](const httplib::Request&) { return std::optional<Peer::Answer>(); });
    else if (name == QLatin1String("handin-dialog"))
        peer.emplace([](const httplib::Request&) { return Peer::Answer{200, "https://portal.example/lotto?"}; });
    std::optional<SmtpTestServer> smtp;
    if (name == QLatin1String("mail-send-slow")) {
        ServerOptions o;
        o.slow = QStringLiteral("mail");
        smtp.emplace(o);
        ASSERT_TRUE(smtp->ok()) << smtp->error().toStdString();
    }

    {
        zp::RegistryKey key(kKeyPath);
        ASSERT_TRUE(key.open());
        const QString base = peer ? peer->base() : QString();
        key.writeString(QStringLiteral("DrawServerURL"), base);
        key.writeString(QStringLiteral("StatisticsSiteURL"), base);
        key.writeString(QStringLiteral("SubmissionServiceURL"), base);
        key.writeString(QStringLiteral("ScriptServerURL"), base);
        key.writeString(QStringLiteral("PortalURL"), QStringLiteral("https://portal.example"));
        key.writeString(QStringLiteral("PortalPartnerRefURL"), QStringLiteral("123456"));
        key.writeInteger(QStringLiteral("TippAbgabe"), name == QLatin1String("script-refresh-slow") ? 0 : 1);
        key.writeBool(QStringLiteral("Chekcbox20"), name == QLatin1String("weighting-form"));
        // a sum of exactly 21 is all but never found: a calculation runs until it is stopped
        key.writeInteger(QStringLiteral("UpDown1"), 21);
        key.writeInteger(QStringLiteral("UpDown2"), 21);
        key.writeInteger(QStringLiteral("UpDown7"), 30000);
        for (int p = 0; p < 6; ++p)
            key.writeString(QStringLiteral("Edit%1").arg(p + 1), QString::number(p + 1));
        ASSERT_TRUE(key.save());
    }
    const QByteArray mailIni = QString::fromLatin1(kMailIni).arg(smtp ? smtp->hostField() : QStringLiteral("127.0.0.1:9")).toUtf8();
    home.writeFile(kMailFile, mailIni);
    // the click script: a template, and a stand-in program that leaves a mark when started
    QDir().mkpath(home.path(QStringLiteral("Script")));
    home.writeFile(QStringLiteral("Script/A.qks"), "TIPP [Z1_1]\r\n");
    QDir().mkpath(home.path(QStringLiteral("klick")));
    const QString launched = home.path(QStringLiteral("klick/started"));
    home.writeFile(QStringLiteral("klick/Tastwerk.exe"), QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(launched).toUtf8());
    QFile::setPermissions(home.path(QStringLiteral("klick/Tastwerk.exe")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        zp::RegistryKey klick(QStringLiteral("\\SOFTWARE\\Quenzel\\Klickwerk\\Settings"));
        ASSERT_TRUE(klick.open());
        klick.writeString(QStringLiteral("Path"), home.path(QStringLiteral("klick")));
        ASSERT_TRUE(klick.save());
    }

    QStringList args{name};
    if (smtp)
        args << QStringLiteral("cert=") + TestCerts::get().goodCert;
    if (raised)
        args << QStringLiteral("raise=%1").arg(signalOf(ask));
    Child child;
    child.start(home.programFolder(), args, x ? x->display() : QString());
    ASSERT_TRUE(child.process.waitForStarted());

    const QString shown = QString::fromUtf8(moment.shown);
    const bool reached = child.waitFor([&] {
        if (!shown.isEmpty())
            return child.printed(shown);
        if (smtp)
            return smtp->events().join(u' ').contains(QLatin1String("MAIL"));
        if (name == QLatin1String("rebuild-slow"))
            return peer->requests() >= 2;
        return peer->requests() >= 1;
    });
    ASSERT_TRUE(reached) << child.lines.join(u'\n').toStdString();
    const qsizetype linesAtRequest = child.lines.size();
    const int requestsAtRequest = peer ? peer->requests() : 0;
    if (!raised) {
        if (ask == Ask::CloseBox)
            child.process.write("closebox\n");
        else if (ask == Ask::SessionEnd)
            child.process.write("quit\n");
        else
            ASSERT_EQ(::kill(pid_t(child.process.processId()), signalOf(ask)), 0);
    }

    // The slow peers would hold the program for two minutes; it ends long before.
    ASSERT_TRUE(child.process.waitForFinished(20000)) << child.lines.join(u'\n').toStdString();
    child.read();
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0);
    EXPECT_TRUE(child.printed(QStringLiteral("ended"), linesAtRequest));

    // nothing sent, opened or launched after the request
    if (peer)
        EXPECT_EQ(peer->requests(), requestsAtRequest);
    EXPECT_FALSE(child.printed(QStringLiteral("opened "), linesAtRequest)) << child.lines.join(u'\n').toStdString();
    if (smtp)
        EXPECT_TRUE(smtp->messages().isEmpty());
    EXPECT_FALSE(QTest::qWaitFor([&] { return QFileInfo::exists(launched); }, 500));

    // the settings written, the history untouched, the e-mail form's file as the form left it
    zp::RegistryKey key(kKeyPath);
    ASSERT_TRUE(key.open());
    EXPECT_TRUE(key.valueExists(QStringLiteral("height")));
    EXPECT_EQ(key.readString(QStringLiteral("DrawServerURL")), peer ? peer->base() : QString());
    EXPECT_EQ(home.readFile(QStringLiteral("ZahlenUK.dat")), draws);
    const zp::MailSettingsLoad mail = zp::MailSettingsFile(home.path(kMailFile)).load();
    EXPECT_EQ(mail.values.from, QStringLiteral("tipps@example.org"));
    if (name == QLatin1String("mail-send-slow"))
        EXPECT_EQ(mail.values.to, QStringLiteral("neu@example.org"));
    else
        EXPECT_EQ(mail.values.to, QStringLiteral("alt@example.org"));
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, CloseRule,
                         ::testing::Combine(::testing::ValuesIn(kMoments),
                                            ::testing::Values(Ask::CloseBox, Ask::Term, Ask::Hup, Ask::SessionEnd)),
                         [](const ::testing::TestParamInfo<std::tuple<Moment, Ask>>& info) {
                             std::string n = std::get<0>(info.param).name;
                             for (char& ch : n)
                                 if (ch == '-')
                                     ch = '_';
                             return n + "_" + askName(std::get<1>(info.param));
                         });

} // namespace
