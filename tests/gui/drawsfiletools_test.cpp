// The hidden draws-file tools against small CSV files and a statistics site on 127.0.0.1.
#include "program.h"
#include "draws/ui/drawsfiletools.h"
#include "fixtures/drawfixtures.h"

#include "localserver.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <map>
#include <mutex>
#include <set>

using fixtures::day;

namespace {

// Serves the statistics pages by number and takes the uploads.
class StatisticsSite {
public:
    StatisticsSite()
    {
        http_.server().Get("/layer.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            const int n = std::stoi(req.get_param_value("nr"));
            pagesAsked_.push_back(n);
            if (redirects_.count(n)) {
                res.set_redirect("/wartung.html", 302);
                return;
            }
            const auto it = pages_.find(n);
            if (it == pages_.end() && everyPage_) {
                res.set_content(everyPage_(n), "text/html");
                return;
            }
            res.status = it == pages_.end() ? 200 : it->second.first;
            res.set_content(it == pages_.end() ? "<html>Keine weiteren Daten</html>" : it->second.second, "text/html");
        });
        http_.server().Get("/wartung.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>Wegen Wartungsarbeiten nicht erreichbar</html>", "text/html");
        });
        http_.server().Get("/zahlen/Pilot49_eintragen.asp", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            uploads_.push_back(req.target);
            res.status = uploads_.size() == 1 ? 500 : 200;   // a failed one is passed over
        });
        http_.start();
    }
    QString base() const { return http_.base(); }
    void page(int n, const std::string& html, int status = 200)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pages_[n] = {status, html};
    }
    // page n sends the browser on to a maintenance page, as a site under maintenance does
    void redirectToMaintenance(int n)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        redirects_.insert(n);
    }
    // answers every page not set with page(): a site that never says "no more"
    void everyPage(std::function<std::string(int)> f)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        everyPage_ = std::move(f);
    }
    int pagesAsked() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return int(pagesAsked_.size());
    }
    std::vector<std::string> uploads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return uploads_;
    }

private:
    mutable std::mutex mutex_;
    std::map<int, std::pair<int, std::string>> pages_;
    std::set<int> redirects_;
    std::vector<int> pagesAsked_;
    std::function<std::string(int)> everyPage_;
    std::vector<std::string> uploads_;
    LocalServer http_;
};

std::string drawPage(const std::string& date, std::initializer_list<int> a, std::initializer_list<int> b = {})
{
    auto balls = [](std::initializer_list<int> ns) {
        std::string s;
        for (int n : ns)
            s += "<img src=\"kugeln/" + std::to_string(n) + ".png\">";
        return s;
    };
    std::string html = "<td>Ausspielung vom <b>" + date + "</b></td><p>Lottozahlen" + (b.size() ? " A" : "") + balls(a)
                       + "Superzahl <b>&nbsp;4</b>";
    if (b.size())
        html += "<p>Lottozahlen B:" + balls(b) + "Superzahl <b>;&nbsp;8</b>";
    return html;
}

const QList<zp::DrawRecord> kOld = fixtures::drawsOn({day(2020, 1, 4), day(2020, 1, 8)});

class DrawsFileToolsTest : public ::testing::Test {
protected:
    void SetUp() override { p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(kOld)); }
    QList<zp::DrawRecord> history() { return p.main->history().records(); }
    QByteArray drawsFileBytes() const
    {
        QFile f(p.home.path(QStringLiteral("ZahlenUK.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
    Program p;
};

} // namespace

TEST_F(DrawsFileToolsTest, CsvRebuild)
{
    zp::TForm1& f = p.start();
    // missing file: the history is not touched
    f.BitBtn2Click();
    EXPECT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_EQ(history(), kOld);
    EXPECT_TRUE(p.dialogs.questions.last().startsWith(QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ")));

    // "No" stops before anything is read
    p.home.writeFile(QStringLiteral("Pilot59.csv"), "20091003,17,4,51,9,23,38,9\r\n20091007,1,2,3,4,5,6,7\r\n");
    p.dialogs.yesNoAnswers = {false};
    f.BitBtn2Click();
    EXPECT_EQ(history(), kOld);

    f.BitBtn2Click();
    ASSERT_EQ(history().size(), 2);
    EXPECT_EQ(history()[0], fixtures::draw(day(2009, 10, 3), {17, 4, 51, 9, 23, 38}, 9));

    // a line that does not convert ends the rebuild and the history stays as it was
    const QByteArray before = drawsFileBytes();
    p.home.writeFile(QStringLiteral("Pilot59.csv"), "20091003,17,4,51,9,23,38,9\r\n2009xx07,1,2,3,4,5,6,7\r\n20091010,1,2,3,4,5,6,7\r\n");
    f.BitBtn2Click();
    EXPECT_EQ(drawsFileBytes(), before);
    ASSERT_EQ(p.dialogs.errors.size(), 2);
    EXPECT_TRUE(p.dialogs.errors.last().startsWith(QStringLiteral("Zeile 2 "))) << p.dialogs.errors.last().toStdString();
}

TEST_F(DrawsFileToolsTest, CsvWithAHeaderLineKeepsTheDrawsFile)
{
    zp::TForm1& f = p.start();
    const QByteArray before = drawsFileBytes();
    p.home.writeFile(QStringLiteral("Pilot59.csv"), "Datum,Z1,Z2,Z3,Z4,Z5,Z6,Zusatz\r\n20091003,17,4,51,9,23,38,9\r\n");
    f.BitBtn2Click();
    EXPECT_EQ(drawsFileBytes(), before);
    EXPECT_EQ(history(), kOld);
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].startsWith(QStringLiteral("Zeile 1 "))) << p.dialogs.errors[0].toStdString();
    EXPECT_TRUE(p.dialogs.errors[0].contains(QStringLiteral("Pilot59.csv")));
}

namespace {

const QString kHistoryKept = QStringLiteral("Die gespeicherten Ziehungen bleiben unverändert.");

QList<zp::DrawRecord> without(QList<zp::DrawRecord> records, double date)
{
    records.removeIf([date](const zp::DrawRecord& r) { return r.date == date; });
    return records;
}

} // namespace

// A file that gives no draw, or cannot be read, keeps the draws file byte for byte, says why
// and leaves the shown draw alone.
TEST_F(DrawsFileToolsTest, CsvThatGivesNoDrawKeepsTheDrawsFile)
{
    const QList<zp::DrawRecord> stored = fixtures::syntheticHistory(306, day(2026, 12, 5));
    p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(stored));
    const QString csv = p.home.path(QStringLiteral("Pilot59.csv"));
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"empty file", [&] { p.home.writeFile(QStringLiteral("Pilot59.csv"), ""); }, "enthält keine Ziehung"},
        {"blank lines only", [&] { p.home.writeFile(QStringLiteral("Pilot59.csv"), "\r\n   \r\n\n\t\r\n"); },
         "enthält keine Ziehung"},
        // the kernel answers every read of this file with EIO, as a failing disk does
        {"a read that fails", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), csv)); },
         "kann nicht gelesen werden: Ein- oder Ausgabefehler des Datenträgers."},
        {"a folder of that name", [&] { ASSERT_TRUE(QDir().mkdir(csv)); }, "An ihrer Stelle steht ein Ordner."},
    };
    zp::TForm1& f = p.start();
    f.controls().drawDatePicker->setDayCount(stored[100].date);
    f.SpeedButton5Click();
    const QString shown = f.controls().drawLine->text();
    const QByteArray before = drawsFileBytes();
    ASSERT_EQ(before.size(), 306 * 32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(csv);
        QDir(csv).removeRecursively();
        c.make();
        p.dialogs.errors.clear();
        f.BitBtn2Click();
        EXPECT_EQ(drawsFileBytes(), before);
        ASSERT_EQ(p.dialogs.errors.size(), 1);
        EXPECT_TRUE(p.dialogs.errors[0].contains(QString::fromUtf8(c.reason))) << p.dialogs.errors[0].toStdString();
        EXPECT_TRUE(p.dialogs.errors[0].endsWith(kHistoryKept));
        EXPECT_EQ(f.controls().drawLine->text(), shown);
        EXPECT_EQ(p.main->state().shownDrawDate, stored[100].date);
    }
}

TEST_F(DrawsFileToolsTest, CsvWrittenNewestFirstIsStoredInDateOrderAndItsLatestDrawShown)
{
    zp::TForm1& f = p.start();
    p.home.writeFile(QStringLiteral("Pilot59.csv"), "20091010,21,22,23,24,25,26,27\r\n20091007,11,12,13,14,15,16,17\r\n"
                                                    "20091003,17,4,51,9,23,38,9\r\n");
    f.BitBtn2Click();
    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join(' ').toStdString();
    const QList<zp::DrawRecord> expected = {fixtures::draw(day(2009, 10, 3), {17, 4, 51, 9, 23, 38}, 9),
                                            fixtures::draw(day(2009, 10, 7), {11, 12, 13, 14, 15, 16}, 17),
                                            fixtures::draw(day(2009, 10, 10), {21, 22, 23, 24, 25, 26}, 27)};
    EXPECT_EQ(drawsFileBytes(), fixtures::bytesOf(expected));
    EXPECT_EQ(p.main->state().currentDraw.date, day(2009, 10, 10));
    EXPECT_EQ(p.main->state().shownDrawDate, day(2009, 10, 10));
    EXPECT_TRUE(f.controls().drawLine->text().contains(QStringLiteral("10.10.09    21  22"))) << f.controls().drawLine->text().toStdString();
}

TEST_F(DrawsFileToolsTest, WebRebuildReadsPagesUntilOneWithoutDraws)
{
    StatisticsSite site;
    site.page(1, drawPage("10.10.2009", {1, 2, 3, 4, 5, 6, 7}, {11, 12, 13, 14, 15, 16, 17}));
    site.page(2, drawPage("03.10.2009", {21, 22, 23, 24, 25, 26}));
    p.editSettings([&](zp::RegistryKey& k) { k.writeString(QStringLiteral("StatisticsSiteURL"), site.base()); });
    zp::TForm1& f = p.start();
    f.Button7Click();
    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join(' ').toStdString();
    EXPECT_EQ(p.dialogs.questions.size(), 1);   // more draws than stored: nothing more to ask
    const auto h = history();
    ASSERT_EQ(h.size(), 3);
    // in date order; the page with one draw gave exactly one, without bonus
    EXPECT_EQ(h[0].date, day(2009, 10, 3));
    EXPECT_EQ(h[0].bonus, 0);
    EXPECT_EQ(h[0].superzahl, 4);
    EXPECT_EQ(h[1].numbers, (std::array<quint8, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(h[2].numbers, (std::array<quint8, 6>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(h[2].superzahl, 8);
    EXPECT_TRUE(f.controls().rebuildComplete->isEnabled());
    EXPECT_TRUE(f.controls().updateDatabase->isEnabled());
    EXPECT_TRUE(f.controls().rebuildComplete->isHidden());
}

TEST_F(DrawsFileToolsTest, WebRebuildThatReadsNoPageKeepsTheHistory)
{
    StatisticsSite site;
    site.page(1, "Serverfehler", 500);
    p.editSettings([&](zp::RegistryKey& k) { k.writeString(QStringLiteral("StatisticsSiteURL"), site.base()); });
    zp::TForm1& f = p.start();
    f.Button7Click();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_EQ(history(), kOld);
    // the server's status line ends a sentence of its own
    EXPECT_TRUE(p.dialogs.errors[0].contains(QStringLiteral("Internal Server Error. ") + kHistoryKept))
        << p.dialogs.errors[0].toStdString();

    // a first page without draws keeps it too, and says so
    site.page(1, "<html>Wartung</html>");
    f.Button7Click();
    EXPECT_EQ(history(), kOld);
    EXPECT_EQ(p.dialogs.errors.size(), 2);

    // no server at all
    p.main->state().addresses.statisticsSiteUrl = QStringLiteral("http://127.0.0.1:9");
    f.Button7Click();
    EXPECT_EQ(history(), kOld);
    EXPECT_EQ(p.dialogs.errors.size(), 3);
    EXPECT_TRUE(f.controls().rebuildFromStart->isEnabled());
}

// Sites that fail or never end: each leaves the draws file byte for byte and says which page.
TEST_F(DrawsFileToolsTest, WebRebuildThatDoesNotReachTheEndKeepsTheDrawsFile)
{
    struct Case {
        const char* what;
        std::function<void(StatisticsSite&)> site;
        const char* message;   // the start of the error shown
        int pagesAsked;
    };
    const Case cases[] = {
        {"second page fails",
         [](StatisticsSite& s) {
             s.page(1, drawPage("10.10.2009", {1, 2, 3, 4, 5, 6, 7}));
             s.page(2, "Serverfehler", 500);
         },
         "Seite 2 ", 2},
        {"second page does not convert",
         [](StatisticsSite& s) {
             s.page(1, drawPage("10.10.2009", {1, 2, 3, 4, 5, 6, 7}));
             s.page(2, drawPage("xx.10.2009", {1, 2, 3, 4, 5, 6, 7}));
         },
         "Seite 2 ", 2},
        {"every page the same",
         [](StatisticsSite& s) { s.everyPage([](int) { return drawPage("10.10.2009", {1, 2, 3, 4, 5, 6, 7}); }); },
         "Seite 2 wiederholt die Ausspielung vom 10.10.2009 von Seite 1", 2},
        {"every page a new draw",
         [](StatisticsSite& s) {
             s.everyPage([](int n) { return drawPage(std::to_string(n) + ".01.2009", {1, 2, 3, 4, 5, 6, 7}); });
         },
         "Nach 5 Seiten", 5},
        {"first page without draws",
         [](StatisticsSite& s) { s.page(1, "<html>Wartung</html>"); },
         "Die erste Seite (", 1},
    };
    zp::TForm1& f = p.start();
    const QByteArray before = drawsFileBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatisticsSite site;
        c.site(site);
        p.main->state().addresses.statisticsSiteUrl = site.base();
        p.main->drawsFileTools().maxPages = 5;
        p.dialogs.errors.clear();
        f.Button7Click();
        EXPECT_EQ(drawsFileBytes(), before);
        EXPECT_EQ(history(), kOld);
        EXPECT_EQ(site.pagesAsked(), c.pagesAsked);
        ASSERT_EQ(p.dialogs.errors.size(), 1);
        EXPECT_TRUE(p.dialogs.errors[0].startsWith(QString::fromUtf8(c.message))) << p.dialogs.errors[0].toStdString();
        EXPECT_TRUE(p.dialogs.errors[0].endsWith(QStringLiteral("Die gespeicherten Ziehungen bleiben unverändert.")));
        EXPECT_TRUE(f.controls().rebuildComplete->isEnabled());
    }
}

// A web rebuild that does not replace the history puts back the draw shown before it, so
// "Löschen" removes the draw the user picked, not the last one the rebuild read.
TEST_F(DrawsFileToolsTest, WebRebuildThatKeepsTheHistoryLeavesLoeschenOnThePickedDraw)
{
    const QList<zp::DrawRecord> stored = fixtures::drawsOn({day(2024, 1, 3), day(2024, 1, 6), day(2024, 1, 10), day(2024, 1, 13)});
    const struct {
        const char* what;
        std::function<void(StatisticsSite&)> site;
        QList<bool> answers;   // to "Wollen Sie wirklich ..." and any question after it
        int questions;
        int errors;
    } cases[] = {
        {"second page fails",
         [](StatisticsSite& s) {
             s.page(1, drawPage("06.01.2024", {1, 2, 3, 4, 5, 6, 7}));
             s.page(2, "Serverfehler", 500);
         },
         {true}, 1, 1},
        {"early end, replacing declined",
         [](StatisticsSite& s) {
             s.page(1, drawPage("06.01.2024", {1, 2, 3, 4, 5, 6, 7}));
             s.page(2, "<html>Wartungsarbeiten</html>");
         },
         {true, false}, 2, 0},
    };
    zp::TForm1& f = p.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(stored));
        StatisticsSite site;
        c.site(site);
        p.main->state().addresses.statisticsSiteUrl = site.base();
        f.controls().drawDatePicker->setDayCount(day(2024, 1, 10));
        f.SpeedButton5Click();
        const QString shown = f.controls().drawLine->text();
        const QString top = f.controls().drawLineTop->text();
        const QString sum = f.controls().drawSum->text();
        p.dialogs.errors.clear();
        p.dialogs.questions.clear();
        p.dialogs.yesNoAnswers = c.answers;

        f.Button7Click();
        EXPECT_EQ(p.dialogs.questions.size(), c.questions);
        EXPECT_EQ(p.dialogs.errors.size(), c.errors);
        EXPECT_EQ(drawsFileBytes(), fixtures::bytesOf(stored));
        EXPECT_EQ(f.controls().drawLine->text(), shown);
        EXPECT_EQ(f.controls().drawLineTop->text(), top);
        EXPECT_EQ(f.controls().drawSum->text(), sum);

        f.BitBtn4Click();
        EXPECT_EQ(drawsFileBytes(), fixtures::bytesOf(without(stored, day(2024, 1, 10))));
    }
}

// A page without draws ends the rebuild as its regular end; when that leaves fewer draws
// than are stored, replacing them is asked first, naming both counts.
TEST_F(DrawsFileToolsTest, WebRebuildThatReadsFewerDrawsThanStoredAsksBeforeReplacing)
{
    const QList<zp::DrawRecord> stored = fixtures::syntheticHistory(306, day(2026, 12, 5));
    p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(stored));
    StatisticsSite site;
    site.page(1, drawPage("02.12.2026", {1, 2, 3, 4, 5, 6, 7}, {11, 12, 13, 14, 15, 16, 17}));
    site.page(2, "<html>Wartungsarbeiten</html>");
    p.editSettings([&](zp::RegistryKey& k) { k.writeString(QStringLiteral("StatisticsSiteURL"), site.base()); });
    zp::TForm1& f = p.start();
    p.dialogs.yesNoAnswers = {true, true};
    f.Button7Click();
    ASSERT_EQ(p.dialogs.questions.size(), 2);
    EXPECT_EQ(p.dialogs.questions[1], QStringLiteral("Die Seiten ergaben weniger Ziehungen, als gespeichert sind (gelesen: 2, "
                                                     "gespeichert: 306). Sollen die gespeicherten Ziehungen trotzdem ersetzt "
                                                     "werden?"));
    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join(' ').toStdString();
    ASSERT_EQ(history().size(), 2);
    // the window shows the new history's latest draw
    EXPECT_EQ(p.main->state().shownDrawDate, day(2026, 12, 2));
    EXPECT_EQ(p.main->state().currentDraw.index, 0);
    EXPECT_TRUE(f.controls().drawLine->text().contains(QStringLiteral("02.12.26"))) << f.controls().drawLine->text().toStdString();
}

TEST_F(DrawsFileToolsTest, UploadSendsEveryDrawAndPassesFailuresOver)
{
    StatisticsSite site;
    p.editSettings([&](zp::RegistryKey& k) { k.writeString(QStringLiteral("DrawUploadURL"), site.base()); });
    zp::TForm1& f = p.start();
    f.BitBtn3Click();
    const auto uploads = site.uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1], "/zahlen/Pilot49_eintragen.asp?Programm=Pilot49&Datum=20200108&Zahl1=1&Zahl2=2&Zahl3=3"
                          "&Zahl4=4&Zahl5=5&Zahl6=6&Zusatz=7&Super=0&Spiel77=0000000&Super6=000000");
    EXPECT_TRUE(p.dialogs.errors.isEmpty());

    // the per-day export writes nothing
    f.SpeedButton14Click();
    EXPECT_FALSE(QFile::exists(p.home.path(QStringLiteral("20200108.txt"))));
}

// Closing the window ends a rebuild after its current page, keeps the history and then closes.
TEST_F(DrawsFileToolsTest, ClosingTheWindowEndsTheWebRebuildFirst)
{
    StatisticsSite site;
    zp::TForm1& f = p.start();
    site.everyPage([&f](int n) {
        if (n == 2)
            QMetaObject::invokeMethod(&f, [&f] { f.close(); }, Qt::QueuedConnection);
        return drawPage(std::to_string(n) + ".01.2009", {1, 2, 3, 4, 5, 6, 7});
    });
    p.main->state().addresses.statisticsSiteUrl = site.base();
    const QByteArray before = drawsFileBytes();
    f.Button7Click();
    EXPECT_EQ(site.pagesAsked(), 2);
    EXPECT_EQ(drawsFileBytes(), before);
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
}

namespace {

// Answers the message boxes as they open with the given keys in turn, as a user at the
// keyboard does, and keeps their texts; the program's real boxes stand in for the scripted
// ones meanwhile.
class KeysAtTheBoxes {
public:
    explicit KeysAtTheBoxes(QList<Qt::Key> keys) : keys_(std::move(keys)), scripted_(&zp::Dialogs::current())
    {
        zp::Dialogs::setCurrent(nullptr);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == answered_)
                return;
            answered_ = box;
            texts << box->text();
            // the key goes where the keyboard focus is, else to the box itself; a box more
            // than expected is closed with Return all the same
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : static_cast<QWidget*>(box),
                            keys_.isEmpty() ? Qt::Key_Return : keys_.takeFirst());
        });
        timer_.start(5);
    }
    ~KeysAtTheBoxes() { zp::Dialogs::setCurrent(scripted_); }
    QStringList texts;

private:
    QList<Qt::Key> keys_;
    zp::Dialogs* scripted_;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
};

} // namespace

// Return at both questions, or Esc at the second, keeps the history when the source gave
// fewer draws than are stored: a site that sends page 2 on to a maintenance page, or a
// spreadsheet's short "CSV UTF-8" file.
TEST_F(DrawsFileToolsTest, ReturnOrEscAtTheCountQuestionKeepsTheHistory)
{
    const QList<zp::DrawRecord> stored = fixtures::syntheticHistory(307, day(2026, 12, 5));
    p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(stored));
    p.home.writeFile(QStringLiteral("Pilot59.csv"), "\xEF\xBB\xBF" "20250104,1,2,3,4,5,6,7\r\n20250108,8,9,10,11,12,13,14\r\n");
    StatisticsSite site;
    site.page(1, drawPage("05.12.2026", {1, 2, 3, 4, 5, 6, 7}, {11, 12, 13, 14, 15, 16, 17}));
    site.redirectToMaintenance(2);
    p.editSettings([&](zp::RegistryKey& k) { k.writeString(QStringLiteral("StatisticsSiteURL"), site.base()); });
    zp::TForm1& f = p.start();
    const QByteArray before = drawsFileBytes();
    const struct {
        const char* what;
        void (zp::TForm1::*tool)();
        Qt::Key second;   // the key at the count question, after Return at the first
    } cases[] = {
        {"web, Return", &zp::TForm1::Button7Click, Qt::Key_Return},
        {"web, Esc", &zp::TForm1::Button7Click, Qt::Key_Escape},
        {"CSV, Return", &zp::TForm1::BitBtn2Click, Qt::Key_Return},
        {"CSV, Esc", &zp::TForm1::BitBtn2Click, Qt::Key_Escape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeysAtTheBoxes keys({Qt::Key_Return, c.second});
        (f.*c.tool)();
        EXPECT_EQ(drawsFileBytes(), before);
        ASSERT_EQ(keys.texts.size(), 2) << keys.texts.join(u'\n').toStdString();
        EXPECT_TRUE(keys.texts[0].startsWith(QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen")));
        EXPECT_TRUE(keys.texts[1].contains(QStringLiteral("(gelesen: 2, gespeichert: 307)"))) << keys.texts[1].toStdString();
        EXPECT_TRUE(f.controls().rebuildComplete->isEnabled());
    }

    // a clear Yes replaces the history with the file's draws
    p.dialogs.yesNoAnswers = {true, true};
    f.BitBtn2Click();
    ASSERT_EQ(p.dialogs.questions.size(), 2);
    EXPECT_TRUE(p.dialogs.questions[1].startsWith(QStringLiteral("Die Datei „"))) << p.dialogs.questions[1].toStdString();
    EXPECT_EQ(history().size(), 2);
    EXPECT_EQ(history()[0].date, day(2025, 1, 4));
}

// Choosing another draw waits for the rebuild: after "Nein" to the count question the draw
// label, the picker, the hidden digit page and the evaluated draw all stay on the draw shown
// before, and "Löschen" removes that one.
TEST_F(DrawsFileToolsTest, ChoosingADrawWaitsForTheWebRebuild)
{
    const QList<zp::DrawRecord> stored =
        fixtures::drawsOn({day(2026, 11, 21), day(2026, 11, 25), day(2026, 11, 28), day(2026, 12, 2), day(2026, 12, 5)});
    p.home.writeFile(QStringLiteral("ZahlenUK.dat"), fixtures::bytesOf(stored));
    zp::ScriptedFileDialogs files;   // a tip file chooser that got through is cancelled
    zp::TForm1& f = p.start();
    ASSERT_EQ(p.main->state().currentDraw.date, day(2026, 12, 5));
    const QString shown = f.controls().drawLine->text();

    // ◄ twice, ►, the picker's draw and loading a tip file, while page 2 is under way
    StatisticsSite site;
    site.everyPage([&f](int n) {
        if (n == 2)
            QMetaObject::invokeMethod(&f, [&f] {
                for (const char* b : {"SpeedButton6", "SpeedButton6", "SpeedButton7", "SpeedButton5", "SpeedButton16"})
                    zpt::ctl<QAbstractButton>(&f, QString::fromLatin1(b))->click();
            }, Qt::QueuedConnection);
        return n <= 2 ? drawPage(std::to_string(n) + ".10.2026", {1, 2, 3, 4, 5, 6, 7}) : "<html>Wartungsarbeiten</html>";
    });
    p.main->state().addresses.statisticsSiteUrl = site.base();
    p.dialogs.yesNoAnswers = {true, false};
    f.Button7Click();
    ASSERT_EQ(p.dialogs.questions.size(), 2);
    EXPECT_EQ(p.dialogs.messages.count(QStringLiteral("Die Ziehungen werden gerade aktualisiert. Bitte warten Sie, bis die "
                                                      "Aktualisierung beendet ist.")),
              5);
    EXPECT_EQ(drawsFileBytes(), fixtures::bytesOf(stored));
    EXPECT_EQ(f.controls().drawLine->text(), shown);
    EXPECT_EQ(p.main->state().currentDraw.date, day(2026, 12, 5));
    EXPECT_EQ(p.main->state().shownDrawDate, day(2026, 12, 5));
    EXPECT_EQ(f.controls().drawDatePicker->dayCount(), day(2026, 12, 5));
    EXPECT_TRUE(f.controls().super6.line->text().contains(QStringLiteral("05.12.26"))) << f.controls().super6.line->text().toStdString();
    EXPECT_TRUE(files.requests.isEmpty());

    f.BitBtn4Click();
    EXPECT_EQ(drawsFileBytes(), fixtures::bytesOf(without(stored, day(2026, 12, 5))));
}
