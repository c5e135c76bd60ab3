#include "program.h"
#include "fixtures/drawfixtures.h"
#include "stats/ui/chartcontroller.h"

#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTabWidget>
#include <QValueAxis>
#include <cmath>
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
    // A chart on a page not shown is drawn when the page opens: what the user then sees.
    QChart* chartAsShown() const
    {
        QTabWidget* pages = f->controls().pages;
        QWidget* was = pages->currentWidget();
        pages->setCurrentWidget(f->controls().diagramPage);
        pages->setCurrentWidget(was);
        return zpt::ctl<QChartView>(f, "Chart1")->chart();
    }
    QString axisTitle() const { return chartAsShown()->axes(Qt::Horizontal).first()->titleText(); }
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

namespace {

// Two draws give counts of 0, 1 and 2: the value axis shows each whole number once, and
// a bar's label stands under that bar.
TEST_F(ChartPage, ValueAxisTicksOnWholeNumbersAndLabelsUnderTheirBars)
{
    click("SpeedButton200");
    QChart* chart = chartAsShown();
    auto* values = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->tickType(), QValueAxis::TicksDynamic);
    EXPECT_GE(values->tickInterval(), 1.0);
    EXPECT_EQ(values->tickInterval(), std::floor(values->tickInterval()));
    EXPECT_EQ(values->min(), std::floor(values->min()));
    EXPECT_EQ(values->max(), std::floor(values->max()));
    auto* bottom = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    ASSERT_NE(bottom, nullptr);
    const QStringList labels = bottom->categoriesLabels();
    ASSERT_FALSE(labels.isEmpty());
    for (const QString& l : labels)   // bar k of 1..59 stands at k - 1
        EXPECT_EQ(bottom->endValue(l), l.toInt() - 1) << l.toStdString();
    EXPECT_FALSE(bottom->truncateLabels());
}

// The sums chart of a wide range of sums at the designed width: neighbouring bottom labels stand
// at least one character apart, measured where the chart puts them.
TEST(ChartLabels, SumLabelsStandApartAtTheDesignedWidth)
{
    Program p;
    // sums 100 and 249: 150 bars, where labels every five bars ran together
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf({fixtures::draw(day(2024, 1, 3), {10, 12, 14, 16, 18, 30}),
                                                        fixtures::draw(day(2024, 1, 6), {31, 36, 40, 45, 48, 49})}));
    p.editSettings([](zp::RegistryKey& k) { k.writeDate("DateTimePicker2", day(2015, 1, 1)); });
    zp::TForm1* f = &p.start();
    f->resize(601, f->height());
    f->controls().pages->setCurrentWidget(f->controls().diagramPage);
    QApplication::processEvents();
    zpt::ctl<QAbstractButton>(f, "SpeedButton900")->click();
    QApplication::processEvents();
    QChartView* view = zpt::ctl<QChartView>(f, "Chart1");
    QChart* chart = view->chart();
    ASSERT_EQ(f->state().series.count(), 150);
    auto* bottom = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).first());
    ASSERT_NE(bottom, nullptr);
    const QFontMetrics fm(bottom->labelsFont());
    const QStringList labels = bottom->categoriesLabels();
    ASSERT_GT(labels.size(), 3);
    int widest = 0;
    for (const QString& l : labels)
        widest = std::max(widest, fm.horizontalAdvance(l));
    QAbstractSeries* series = chart->series().first();
    for (int i = 1; i < labels.size(); ++i) {
        const double left = chart->mapToPosition(QPointF(bottom->endValue(labels[i - 1]), 0), series).x();
        const double right = chart->mapToPosition(QPointF(bottom->endValue(labels[i]), 0), series).x();
        EXPECT_GE(right - left, widest + fm.horizontalAdvance(QLatin1Char('0')))
            << labels[i - 1].toStdString() << " " << labels[i].toStdString();
    }
}

TEST(ChartLabels, StepKeepsLabelsApartAtTheDesignedWidth)
{
    struct Case { int categories, plotWidth, labelWidth, step; };
    const Case cases[] = {{10, 500, 15, 1}, {59, 500, 15, 2}, {59, 900, 15, 1}, {150, 500, 15, 5}, {260, 500, 15, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(zp::ChartController::labelStep(c.categories, c.plotWidth, c.labelWidth), c.step) << c.categories;
}

// At most about eight ticks: a range of 41 to 80 counts ticks by ten, not by one.
TEST(ChartAxis, StepKeepsTicksFew)
{
    struct Case { double range; int step; };
    const Case cases[] = {{0, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 5}, {40, 5}, {41, 10}, {80, 10}, {81, 20}, {430, 100}, {800, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(zp::ChartController::wholeNumberStep(c.range), c.step) << c.range;
}

TEST(ChartAxis, RangeWidensToWholeNumbersAndKeepsSomeHeight)
{
    struct Case { double minimum, maximum, lo, hi; };
    const Case cases[] = {{0, 12, 0, 12}, {2.5, 7.2, 2, 8}, {5, 5, 5, 6}, {3.2, 3.4, 3, 4}, {9, 4, 9, 10}, {-1.5, 0, -2, 0}};
    for (const Case& c : cases) {
        const auto [lo, hi] = zp::ChartController::wholeNumberRange(c.minimum, c.maximum);
        EXPECT_EQ(lo, c.lo) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(hi, c.hi) << c.minimum << ".." << c.maximum;
    }
}

} // namespace

// The charts lie on pages the window does not open on; once a page is shown its chart is laid
// out at the size of its view, with the plot inside it.
TEST(ChartLayout, EveryChartFitsItsViewOnceItsPageIsShown)
{
    Program p;
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf({fixtures::draw(day(2020, 1, 4), {4, 5, 6, 7, 20, 40}, 8),
                                                        fixtures::draw(day(2020, 1, 8), {1, 2, 3, 4, 5, 6}, 17)}));
    zp::TForm1* f = &p.start();
    QTabWidget* pages = f->controls().pages;
    for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        QChartView* view = zpt::ctl<QChartView>(f, name);
        int index = -1;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(view))
                index = i;
        ASSERT_GE(index, 0) << name;
        pages->setTabVisible(index, true);
        pages->setCurrentIndex(index);
        QApplication::processEvents();
        const QRectF chartRect(QPointF(0, 0), view->chart()->size());
        const QRectF plot = view->chart()->plotArea();
        EXPECT_EQ(view->chart()->size().toSize(), view->size()) << name;
        EXPECT_TRUE(chartRect.contains(plot)) << name;
        EXPECT_GT(plot.width(), chartRect.width() / 2) << name;
        EXPECT_GT(plot.height(), chartRect.height() / 2) << name;
    }
}

namespace {

// The summary line as the chart lays it out: its text and the lines it takes.
struct LaidOutTitle {
    QString text;
    int lines = 0;
};

LaidOutTitle bottomTitleAsLaidOut(QChartView* view)
{
    const QString shown = view->chart()->axes(Qt::Horizontal).first()->titleText();
    QTextDocument wanted;
    wanted.setHtml(shown);
    for (QGraphicsItem* i : view->scene()->items())
        if (auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(i); t && t->toPlainText() == wanted.toPlainText())
            return {t->toPlainText(), t->document()->firstBlock().layout()->lineCount()};
    return {};
}

// A chart with no bar (no draw in the window) changes only its summary line; the line
// stays whole, as after a chart with bars, whatever the window's size.
TEST(ChartLayout, SummaryLineOfAnEmptyHistoryStaysOneLine)
{
    Program p;
    zp::TForm1* f = &p.start();
    QChartView* view = zpt::ctl<QChartView>(f, "Chart1");
    f->controls().pages->setCurrentWidget(f->controls().diagramPage);
    for (const QSize size : {QSize(601, 520), QSize(601, 780), QSize(1000, 520), QSize(1200, 1000)}) {
        f->resize(size);
        QApplication::processEvents();
        // from a short line to a long one, and back
        const zp::MainControls& c = f->controls();
        for (QAbstractButton* chart : {c.quadsChart, c.sumsChart, c.pairsChart, c.sumsChart}) {
            chart->click();
            QApplication::processEvents();
            const LaidOutTitle t = bottomTitleAsLaidOut(view);
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << chart->text().toStdString());
            ASSERT_FALSE(t.text.isEmpty());
            EXPECT_EQ(t.lines, 1) << t.text.toStdString();
        }
    }
}

} // namespace
