#include "program.h"
#include "fixtures/drawfixtures.h"
#include "stats/ui/chartcontroller.h"

#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using fixtures::day;

class ChartPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf({fixtures::draw(day(2020, 1, 4), {4, 5, 6, 7, 20, 40}, 8),
                                                            fixtures::draw(day(2020, 1, 8), {1, 2, 3, 4, 5, 6}, 17)}));
        p.editSettings([](zp::RegistryKey& k) {
            // the window starts on the day before the first draw
            k.writeDate("DateTimePicker2", day(2020, 1, 3));
        });
        f = &p.start();
    }
    QString axisTitle() const
    {
        QChart* chart = zpt::ctl<QChartView>(f, "Chart1")->chart();
        return chart->axes(Qt::Horizontal).first()->titleText();
    }
    void click(const char* name) { zpt::ctl<QAbstractButton>(f, name)->click(); }
    bool onDiagramPage() const { return f->controls().pages->currentWidget()->objectName() == "TabSheet5"; }

    Program p;
    zp::TForm1* f = nullptr;
};

TEST_F(ChartPage, StartDrawsTheNumberDistribution)
{
    const zp::StatisticSeries& s = f->state().series;
    ASSERT_EQ(s.count(), 59);
    EXPECT_EQ(s.value(4), 2);
    EXPECT_EQ(s.value(17), 1);   // bonus
    EXPECT_EQ(s.title, "Zahlenverteilung     Ziehungen: 2    Quersumme: 52");
    EXPECT_EQ(axisTitle(), zp::ChartController::displayTitle(s.title));
    EXPECT_FALSE(onDiagramPage());
}

TEST_F(ChartPage, ButtonsAndLinksStartTheirCharts)
{
    struct Case {
        const char* control;
        QString titleStart;
        bool showsPage;
    };
    const Case cases[] = {{"SpeedButton1", "Ziehungen: 2     Paare gefunden : 8", true},
                          {"SpeedButton3", "Ziehungen: 2     Dreier gefunden : 6", true},
                          {"SpeedButton2", "Ziehungen: 2     Vierer gefunden : 4", true},
                          {"SpeedButton900", "Quersummenverteilung", false},
                          {"SpeedButton9", "Welche Zahl ist", true},
                          {"Button8", "Welche Superzahl", true},
                          {"SpeedButton17", "Quersummenverteilung", true},
                          {"SpeedButton200", "Zahlenverteilung", false},
                          {"Button6", "Zahlenverteilung des Tippes", true}};
    for (const Case& c : cases) {
        f->controls().pages->setCurrentIndex(0);
        click(c.control);
        EXPECT_TRUE(f->state().series.title.startsWith(c.titleStart)) << c.control;
        EXPECT_EQ(onDiagramPage(), c.showsPage) << c.control;
        EXPECT_EQ(axisTitle(), zp::ChartController::displayTitle(f->state().series.title)) << c.control;
    }
    f->controls().pages->setCurrentIndex(0);
    emit zpt::ctl<zp::ClickLabel>(f, "Label90")->clicked();
    EXPECT_TRUE(onDiagramPage());
    EXPECT_TRUE(f->state().series.title.contains("Vierer"));
}

TEST_F(ChartPage, MissingDrawsFileShowsTheErrorAndKeepsTheChart)
{
    const QString before = f->state().series.title;
    QFile::remove(p.home.path("ZahlenUK.dat"));
    click("SpeedButton1");
    EXPECT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_EQ(f->state().series.title, before);
    EXPECT_EQ(axisTitle(), zp::ChartController::displayTitle(before));
}

} // namespace
