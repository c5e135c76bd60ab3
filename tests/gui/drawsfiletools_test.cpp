// The hidden draws-file tools against small CSV files and a statistics site on 127.0.0.1.
#include "program.h"
#include "draws/ui/drawsfiletools.h"
#include "fixtures/drawfixtures.h"

#include "localserver.h"

#include <QPushButton>

#include <map>
#include <mutex>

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
            const auto it = pages_.find(n);
            res.status = it == pages_.end() ? 200 : it->second.first;
            res.set_content(it == pages_.end() ? "<html>Keine weiteren Daten</html>" : it->second.second, "text/html");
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
    std::vector<std::string> uploads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return uploads_;
    }

private:
    mutable std::mutex mutex_;
    std::map<int, std::pair<int, std::string>> pages_;
    std::vector<int> pagesAsked_;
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

    // a line that does not convert ends the rebuild; the lines before it stay
    p.home.writeFile(QStringLiteral("Pilot59.csv"), "20091003,17,4,51,9,23,38,9\r\n2009xx07,1,2,3,4,5,6,7\r\n20091010,1,2,3,4,5,6,7\r\n");
    f.BitBtn2Click();
    EXPECT_EQ(history().size(), 1);
    EXPECT_EQ(p.dialogs.errors.size(), 2);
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
    EXPECT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_EQ(history(), kOld);

    // a first page without draws keeps it too
    site.page(1, "<html>Wartung</html>");
    f.Button7Click();
    EXPECT_EQ(history(), kOld);

    // no server at all
    p.main->state().addresses.statisticsSiteUrl = QStringLiteral("http://127.0.0.1:9");
    f.Button7Click();
    EXPECT_EQ(history(), kOld);
    EXPECT_EQ(p.dialogs.errors.size(), 2);
    EXPECT_TRUE(f.controls().rebuildFromStart->isEnabled());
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
