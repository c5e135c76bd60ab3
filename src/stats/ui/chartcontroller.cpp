#include "stats/ui/chartcontroller.h"

#include "calc/ui/tiprows.h"
#include "core/ui/busyguard.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

namespace zp {

namespace {

// the plot's width in the window's designed size, until the chart has been laid out
constexpr int kDesignedPlotWidth = 500;

// A tick step of 1, 2 or 5 times a power of ten that gives at most about eight ticks.
} // namespace

int ChartController::wholeNumberStep(double range)
{
    for (int base = 1;; base *= 10)
        for (int m : {1, 2, 5})
            if (range / (m * base) <= 8)
                return m * base;
}

ChartController::ChartController(MainState& state, DrawHistory& history, const MainControls& controls,
                                 const TipRows& rows)
    : state_(state), history_(history), c_(controls), rows_(rows)
{
    chart_ = c_.chart->chart();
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
    // Labels sit on the bars' own positions, so a bar never stands above another's label.
    bottomAxis_ = new QCategoryAxis(chart_);
    bottomAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottomAxis_->setGridLineVisible(false);
    bottomAxis_->setTruncateLabels(false);
    QFont small = bottomAxis_->labelsFont();
    small.setPixelSize(9);
    bottomAxis_->setLabelsFont(small);
    leftAxis_ = new QValueAxis(chart_);
    leftAxis_->setLabelFormat(QStringLiteral("%d"));
    leftAxis_->setTickType(QValueAxis::TicksDynamic);
    leftAxis_->setTickAnchor(0);
    chart_->addAxis(bottomAxis_, Qt::AlignBottom);
    chart_->addAxis(leftAxis_, Qt::AlignLeft);
    series2_->attachAxis(bottomAxis_);
    series2_->attachAxis(leftAxis_);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { relabel(); });
    c_.chart->installEventFilter(this);
    connectControls();
}

ChartInput chartInput(const MainControls& c)
{
    ChartInput in;
    in.pickerStart = c.analysisStartPicker->dayCount();
    in.pickerEnd = c.drawDatePicker->dayCount();
    in.filter.saturday = c.box(&CalcParams::saturdayDraws)->isChecked();
    in.filter.wednesday = c.box(&CalcParams::wednesdayDraws)->isChecked();
    return in;
}

bool ChartController::run(ChartKind kind)
{
    QString error;
    {
        const BusyCursor busy;
        try {
            zp::runChart(kind, state_, history_.records(), chartInput(c_));
            // the start runs a chart for a page that is not open
            renderWhenShown();
        } catch (const DrawsFileError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    if (!error.isEmpty()) {
        Dialogs::current().showError(error);
        return false;
    }
    if (chartShowsPage(kind))
        showDiagramPage();
    return true;
}

bool ChartController::runChart(ListChart chart)
{
    if (!run(chartForList(chart)))
        return false;
    if (chart != ListChart::Quadruples)
        showDiagramPage();
    // the user sees each chart while the list is built
    c_.chart->repaint();
    return true;
}

void ChartController::status(const Wording& text)
{
    c_.setStatusWording(1, text);
    c_.statusPanels[1]->repaint();
}

void ChartController::userRun(ChartKind kind)
{
    if (!refuseWhileBusy(state_))
        run(kind);
}

void ChartController::tipDistribution()
{
    if (refuseWhileBusy(state_))
        return;
    zp::tipDistribution(state_, rows_.texts());
    render();
    showDiagramPage();
}

std::pair<double, double> ChartController::wholeNumberRange(double minimum, double maximum)
{
    const double lo = std::floor(minimum);
    double hi = std::ceil(maximum);
    if (hi <= lo)
        hi = lo + 1;   // an axis needs some height to show anything
    return {lo, hi};
}

int ChartController::labelStep(int categories, int plotWidth, int labelWidth)
{
    if (categories <= 0 || plotWidth <= 0)
        return 1;
    for (int base = 1;; base *= 10)
        for (int m : {1, 2, 5})
            if (double(categories) / (m * base) * labelWidth <= plotWidth)
                return m * base;
}

void ChartController::renderWhenShown()
{
    // a new range relayouts every axis label, which is wasted on a page nobody sees
    if (c_.chart->isVisible())
        render();
    else
        stale_ = true;
}

bool ChartController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == c_.chart && event->type() == QEvent::Show && stale_)
        render();
    return QObject::eventFilter(watched, event);
}

void ChartController::render()
{
    stale_ = false;
    const StatisticSeries& s = state_.series;
    QList<qreal> green, red;
    int hi = 0;
    for (const StatPoint& p : s.points) {
        const bool isRed = p.rgb == kChartRed;
        green << (isRed ? 0 : p.y);
        red << (isRed ? p.y : 0);
        hi = std::max(hi, p.y);
    }
    green_->remove(0, green_->count());
    red_->remove(0, red_->count());
    green_->append(green);
    red_->append(red);

    const int n = int(s.points.size());
    relabel();
    // an axis lays out all its labels again at every new range, even an equal one
    if (bottomAxis_->startValue() != -0.5)
        bottomAxis_->setStartValue(-0.5);
    const double right = std::max(0, n - 1) + 0.5;
    if (bottomAxis_->min() != -0.5 || bottomAxis_->max() != right)
        bottomAxis_->setRange(-0.5, right);
    bottomAxis_->setTitleText(displayTitle(s.title));
    series2_->setVisible(!s.series1Active);

    const auto [lo, top] = wholeNumberRange(s.autoScale ? 0 : s.minimum, s.autoScale ? hi : s.maximum);
    // ticks on whole numbers only, so no label repeats
    const int tick = wholeNumberStep(top - lo);
    if (leftAxis_->tickInterval() != tick)
        leftAxis_->setTickInterval(tick);
    if (leftAxis_->min() != lo || leftAxis_->max() != top)
        leftAxis_->setRange(lo, top);
}

void ChartController::relabel()
{
    // bar k stands at k; a label goes under every step-th value, as many as the plot's
    // width takes without overlapping
    const StatisticSeries& s = state_.series;
    const int n = int(s.points.size());
    const QFontMetrics fm(bottomAxis_->labelsFont());
    // a chart not laid out yet has no plot area worth measuring
    const int plotWidth = chart_->plotArea().width() > 100 ? int(chart_->plotArea().width()) : kDesignedPlotWidth;
    // each label needs the room of the widest one plus a character's gap to its neighbour
    int widest = 0;
    for (const StatPoint& p : s.points)
        widest = std::max(widest, fm.horizontalAdvance(QString::number(p.x)));
    const int step = labelStep(n, plotWidth, widest + fm.horizontalAdvance(QLatin1Char('0')));
    QList<int> labelled;
    for (int k = 0; k < n; ++k) {
        const int x = s.points[std::size_t(k)].x;
        if (step == 1 || x % step == 0)
            labelled << x;
    }
    const int firstX = n > 0 ? s.points.front().x : 0;
    // the labels change one by one, each costing a new layout, so unchanged ones stay
    if (labelled == labelledXs_ && firstX == labelledFirstX_ && bottomAxis_->count() > 0)
        return;
    for (const QString& label : bottomAxis_->categoriesLabels())
        bottomAxis_->remove(label);
    for (int x : labelled)
        bottomAxis_->append(QString::number(x), x - firstX);
    // An axis without a category lays out nothing, its title neither, which then keeps the
    // width of the title before it and wraps inside a word; a blank one keeps it laid out.
    if (labelled.isEmpty())
        bottomAxis_->append(QStringLiteral(" "), 0);
    labelledXs_ = labelled;
    labelledFirstX_ = firstX;
}

QString ChartController::displayTitle(const QString& title)
{
    // axis titles are rich text, which would fold the runs of blanks
    return title.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

void ChartController::showDiagramPage() { c_.pages->setCurrentWidget(c_.diagramPage); }

void ChartController::showAndRun(ChartKind kind)
{
    if (refuseWhileBusy(state_))
        return;
    showDiagramPage();
    run(kind);
}

void ChartController::connectControls()
{
    auto button = [this](QAbstractButton* b, void (ChartController::*slot)()) {
        connect(b, &QAbstractButton::clicked, this, slot);
    };
    auto link = [this](auto* sender, auto signal, ChartKind kind) {
        connect(sender, signal, this, [this, kind] { showAndRun(kind); });
    };
    // The buttons' own names differ from the routines they start.
    button(c_.distributionChart, &ChartController::numberDistribution);
    button(c_.distributionChartLink, &ChartController::numberDistribution);
    button(c_.pairsChart, &ChartController::pairs);
    button(c_.pairsSearch, &ChartController::pairs);
    link(c_.pairsChartLink, &QAbstractButton::clicked, ChartKind::Pairs);
    button(c_.pairsChart2, &ChartController::pairs);
    button(c_.triplesChart, &ChartController::triples);
    button(c_.triplesSearch, &ChartController::triples);
    link(c_.triplesChartLink, &QAbstractButton::clicked, ChartKind::Triples);
    button(c_.triplesChart2, &ChartController::triples);
    button(c_.quadsChart, &ChartController::quadruples);
    button(c_.quadsSearch, &ChartController::quadruples);
    link(c_.quadsChartLink, &QAbstractButton::clicked, ChartKind::Quadruples);
    button(c_.quadsChart2, &ChartController::quadruples);
    button(c_.sumsChart, &ChartController::sums);
    link(c_.sumsChartLink, &QAbstractButton::clicked, ChartKind::Sums);
    button(c_.overdueChart2, &ChartController::overdue);
    button(c_.overdueSearch, &ChartController::overdue);
    button(c_.overdueChart, &ChartController::overdue);
    button(c_.tipDistribution, &ChartController::tipDistribution);
    button(c_.superzahlPendingSearch, &ChartController::superzahlPending);
    button(c_.superzahlPendingChart, &ChartController::superzahlPending);
    button(c_.superzahlPending, &ChartController::superzahlPending);
    link(c_.superzahlRare, &QAbstractButton::clicked, ChartKind::SuperzahlFrequency);
    link(c_.superzahlChart, &QAbstractButton::clicked, ChartKind::SuperzahlFrequency);
    link(c_.sumsLink, &ClickLabel::clicked, ChartKind::Sums);
    link(c_.pairsLink, &ClickLabel::clicked, ChartKind::Pairs);
    link(c_.triplesLink, &ClickLabel::clicked, ChartKind::Triples);
    link(c_.quadsLink, &ClickLabel::clicked, ChartKind::Quadruples);
}

} // namespace zp
