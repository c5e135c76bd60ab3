/*
 * Connects the main window's chart controls to the statistics routines and draws their result into
 * the Chart1 view. The constructor builds one stacked bar series with a green and a red set on a
 * category axis and a value axis, and render refills them from state.series, which runChart or
 * tipDistribution leave behind. run reads the draws file afresh for each chart, hands it the
 * pickers' dates and the day boxes' filter, and renders. The label handlers and several second
 * buttons first switch to the diagram page and then call the routine of another control.
 */
#include "stats/charts.h"

#include "app/mainform.h"
#include "calc/tiprows.h"
#include "draws/drawsfile.h"
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace zp {

namespace {

// Shows the wait cursor while the object lives; the destructor restores it also when an exception
// leaves the scope.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Charts::Charts(TForm1& form) : form_(form)
{
    auto* view = form_.ctl<QChartView>("Chart1");
    chart_ = view->chart();
    chart_->legend()->hide();
    // Two stacked sets give every bar its own colour: a bar has its value in one set and
    // 0 in the other.
    series2_ = new QStackedBarSeries(chart_);
    series2_->setObjectName("Series2");
    series2_->setBarWidth(0.8);
    green_ = new QBarSet(QString(), series2_);
    green_->setColor(QColor(0, 128, 0));
    green_->setBorderColor(QColor(0, 128, 0));
    red_ = new QBarSet(QString(), series2_);
    red_->setColor(QColor(255, 0, 0));
    red_->setBorderColor(QColor(255, 0, 0));
    series2_->append(green_);
    series2_->append(red_);
    chart_->addSeries(series2_);
    bottomAxis_ = new QBarCategoryAxis(chart_);
    bottomAxis_->setTruncateLabels(false);
    QFont small = bottomAxis_->labelsFont();
    small.setPixelSize(9);
    bottomAxis_->setLabelsFont(small);
    leftAxis_ = new QValueAxis(chart_);
    // Tick labels are whole numbers, matching the integer counts render puts on this axis.
    leftAxis_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(bottomAxis_, Qt::AlignBottom);
    chart_->addAxis(leftAxis_, Qt::AlignLeft);
    series2_->attachAxis(bottomAxis_);
    series2_->attachAxis(leftAxis_);
}

ChartInput Charts::input() const
{
    ChartInput in;
    // The chart covers the second picker's day up to the first picker's, over the draw days whose
    // boxes 16 and 17 are checked.
    in.pickerStart = form_.picker2()->dayCount();
    in.pickerEnd = form_.picker1()->dayCount();
    in.filter.saturday = form_.checkBox(16)->isChecked();
    in.filter.wednesday = form_.checkBox(17)->isChecked();
    return in;
}

bool Charts::run(ChartKind kind)
{
    MainState& s = form_.state();
    QString error;
    {
        BusyCursor busy;
        try {
            // The draws file is read on every run, so a chart reflects the file as it is now; only
            // DrawsFileError is caught here, other exceptions pass on.
            runChart(kind, s, DrawsFile(s.programFolder, s.drawsFileName).readAll(), input());
            render();
        } catch (const DrawsFileError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    // After a read error render was never reached, so the chart keeps its previous bars.
    if (!error.isEmpty()) {
        Dialogs::current().showError(error);
        return false;
    }
    // Only kinds for which chartShowsPage is true switch pages; the others leave the current page
    // as it is.
    if (chartShowsPage(kind))
        showDiagramPage();
    return true;
}

void Charts::Button6Click()
{
    // No draws file is read here, and the diagram page is shown unconditionally.
    zp::tipDistribution(form_.state(), form_.tipRows().texts());
    render();
    showDiagramPage();
}

void Charts::render()
{
    const StatisticSeries& s = form_.state().series;
    QStringList categories;
    QList<qreal> green, red;
    int hi = 0;
    for (const StatPoint& p : s.points) {
        categories << QString::number(p.x);
        // Only points with exactly kChartRed go to the red set and every other colour is drawn
        // green; each category has its value in one set and 0 in the other, so each stacked bar
        // shows a single colour.
        const bool isRed = p.rgb == kChartRed;
        green << (isRed ? 0 : p.y);
        red << (isRed ? p.y : 0);
        hi = std::max(hi, p.y);
    }
    // The old values are removed first, so a chart with fewer points than before leaves no stale
    // bars.
    green_->remove(0, green_->count());
    red_->remove(0, red_->count());
    green_->append(green);
    red_->append(red);
    bottomAxis_->clear();
    bottomAxis_->append(categories);
    bottomAxis_->setTitleText(displayTitle(s.title));
    // The bar series is hidden while series1Active is set.
    series2_->setVisible(!s.series1Active);
    double lo = s.autoScale ? 0 : s.minimum;
    double top = s.autoScale ? hi : s.maximum;
    // E.g. autoscale with every count 0 gives hi 0, so the range becomes 0 to 1.
    if (top <= lo)
        top = lo + 1;   // an axis needs some height to show anything
    leftAxis_->setRange(lo, top);
}

QString Charts::displayTitle(const QString& title)
{
    // axis titles are rich text, which would fold the runs of blanks
    return title.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

void Charts::showDiagramPage()
{
    form_.pageControl()->setCurrentWidget(form_.ctl<QWidget>("TabSheet5"));
}

void Charts::SpeedButton26Click()
{
    // These handlers switch to the diagram page before running, so the page changes even when the
    // draws file cannot be read.
    showDiagramPage();
    SpeedButton2Click();
}

void Charts::Label88Click()
{
    showDiagramPage();
    SpeedButton9Click();
}

void Charts::Label89Click()
{
    showDiagramPage();
    Button2Click();
}

void Charts::Label91Click()
{
    showDiagramPage();
    Button3Click();
}

void Charts::Label90Click()
{
    showDiagramPage();
    Button4Click();
}

void Charts::SuperseltenClick()
{
    showDiagramPage();
    SpeedButton3Click();
}

void Charts::connectControls()
{
    // Each control is looked up in the form by its object name and wired to a member slot; several
    // controls share one slot.
    auto button = [this](const char* name, void (Charts::*slot)()) {
        connect(form_.ctl<QAbstractButton>(QString::fromLatin1(name)), &QAbstractButton::clicked, this, slot);
    };
    auto label = [this](const char* name, void (Charts::*slot)()) {
        connect(form_.ctl<ClickLabel>(QString::fromLatin1(name)), &ClickLabel::clicked, this, slot);
    };
    // The buttons' own names differ from the routines they start.
    button("SpeedButton200", &Charts::SpeedButton2Click);
    button("SpeedButton26", &Charts::SpeedButton2Click);
    button("SpeedButton1", &Charts::Button2Click);
    button("Button2", &Charts::Button2Click);
    button("SpeedButton23", &Charts::Label89Click);
    button("SpeedButton21", &Charts::SpeedButton21Click);
    button("SpeedButton3", &Charts::Button3Click);
    button("Button3", &Charts::Button3Click);
    button("SpeedButton24", &Charts::Label91Click);
    button("SpeedButton27", &Charts::SpeedButton27Click);
    button("SpeedButton2", &Charts::Button4Click);
    button("Button4", &Charts::Button4Click);
    button("SpeedButton25", &Charts::Label90Click);
    button("SpeedButton28", &Charts::SpeedButton28Click);
    button("SpeedButton900", &Charts::SpeedButton9Click);
    button("SpeedButton17", &Charts::DiagrammQuersummen);
    button("SpeedButton9", &Charts::Button5Click);
    button("Button5", &Charts::Button5Click);
    button("SpeedButton22", &Charts::Button5Click);
    button("Button6", &Charts::Button6Click);
    button("Button8", &Charts::Button8Click);
    button("SpeedButton34", &Charts::Button8Click);
    button("SuperAus", &Charts::SuperAusClick);
    button("Superselten", &Charts::SuperseltenClick);
    button("SpeedButton33", &Charts::SuperseltenClick);
    label("Label88", &Charts::Label88Click);
    label("Label89", &Charts::Label89Click);
    label("Label91", &Charts::Label91Click);
    label("Label90", &Charts::Label90Click);
}

} // namespace zp
