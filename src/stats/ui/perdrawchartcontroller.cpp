/*
 * Drives two kinds of chart. The counts per draw of primes, odd and even numbers go through the
 * shared state and are drawn in Chart1 by the ChartController, which then shows its page. The
 * Super 6 and Spiel 77 digit charts each have their own bar set and axes, built once in the
 * constructor. Each click refills them from a fresh digitChart result, which is kept as that
 * block's shown chart. Every handler does nothing while refuseWhileBusy reports the state busy.
 */
#include "stats/ui/perdrawchartcontroller.h"
#include "platform/programtexts.h"

#include "core/ui/busyguard.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "stats/ui/chartcontroller.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

namespace zp {

PerDrawChartController::PerDrawChartController(MainState& state, DrawHistory& history, const MainControls& controls,
                                               ChartController& charts)
    : state_(state), history_(history), c_(controls), charts_(charts)
{
    // Each page gets its own bar set and axes in super6View_ or spiel77View_, and digits() later
    // only refills them.
    setUpDigitChart(c_.super6, super6View_, "Series3");
    setUpDigitChart(c_.spiel77, spiel77View_, "BarSeries1");
    connectControls();
}

void PerDrawChartController::setUpDigitChart(const DigitPageControls& page, DigitView& view, const char* seriesName)
{
    QChart* chart = page.chart->chart();
    chart->legend()->hide();
    // The note is set now and again whenever the program texts change, so it follows the language.
    // With chart as the context, the connection ends when the chart is destroyed.
    auto note = [chart] {
        chart->setTitle(translate(QStringLiteral("Eine Losnummer, die noch nie gezogen wurde, können Sie beim "
                                                 "Online-Spiel wählen.<br>Die Optionen dazu finden Sie auf der "
                                                 "Seite „Berechnung“.")));
    };
    note();
    connect(&ProgramTexts::instance(), &ProgramTexts::changed, chart, note);
    QFont titleFont = chart->titleFont();
    titleFont.setPixelSize(11);
    chart->setTitleFont(titleFont);
    auto* series = new QBarSeries(chart);
    series->setObjectName(QString::fromLatin1(seriesName));
    // One green bar set, owned by the series through its parent; digits() replaces its values,
    // never the set itself.
    view.set = new QBarSet(QString(), series);
    view.set->setColor(QColor(0, 128, 0));
    view.set->setBorderColor(QColor(0, 128, 0));
    series->append(view.set);
    chart->addSeries(series);
    // Ten categories, one for each digit from 0 to 9.
    view.bottom = new QBarCategoryAxis(chart);
    for (int d = 0; d <= 9; ++d)
        view.bottom->append(QString::number(d));
    view.left = new QValueAxis(chart);
    view.left->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(view.bottom, Qt::AlignBottom);
    chart->addAxis(view.left, Qt::AlignLeft);
    series->attachAxis(view.bottom);
    series->attachAxis(view.left);
}

void PerDrawChartController::perDraw(PerDrawKind kind)
{
    if (refuseWhileBusy(state_))
        return;
    const ChartInput in = chartInput(c_);
    {
        // The busy cursor lives only in this block, so it is gone before the chart page is shown.
        const BusyCursor busy;
        QList<DrawRecord> records;
        // these charts report no read error: an unreadable file counts no draw
        try {
            records = history_.records();
        } catch (const DrawsFileError&) {
        }
        // perDrawChart writes into the shared state, and render then draws that in Chart1.
        perDrawChart(state_, records, in, kind);
        charts_.render();
    }
    charts_.showDiagramPage();
}

void PerDrawChartController::digits(DigitBlock block, int position)
{
    if (refuseWhileBusy(state_))
        return;
    const DigitPageControls& page = block == DigitBlock::Super6 ? c_.super6 : c_.spiel77;
    DigitView& view = block == DigitBlock::Super6 ? super6View_ : spiel77View_;
    DigitChart& result = block == DigitBlock::Super6 ? super6_ : spiel77_;
    // A read error is kept and shown after the block, once the busy cursor is gone. In that case
    // nothing is assigned to result, so the block keeps the chart it showed before.
    QString error;
    {
        const BusyCursor busy;
        try {
            result = digitChart(state_, history_.records(), c_.analysisStartPicker->dayCount(),
                                c_.drawDatePicker->dayCount(), block, position, page.mode->itemIndex() == 1);
        } catch (const DrawsFileError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    if (!error.isEmpty()) {
        Dialogs::current().showError(error);
        return;
    }
    // The picker follows the start the chart was counted from, and is set only when that start
    // differs from the picker's own.
    if (result.pickerStart != c_.analysisStartPicker->dayCount())
        c_.analysisStartPicker->setDayCount(result.pickerStart);
    QList<qreal> values;
    for (int n : result.counts)
        values << n;
    // All old bars are removed before the new counts are appended, so the set holds only this
    // result.
    view.set->remove(0, view.set->count());
    view.set->append(values);
    const auto [lo, hi] = ChartController::wholeNumberRange(result.minimum, result.maximum);
    // Dynamic ticks anchored at 0 fall on multiples of the step: a step of 2 gives ticks at 0, 2,
    // 4 and so on.
    view.left->setTickType(QValueAxis::TicksDynamic);
    view.left->setTickAnchor(0);
    view.left->setTickInterval(ChartController::wholeNumberStep(hi - lo));
    view.left->setRange(lo, hi);
    view.bottom->setTitleText(ChartController::displayTitle(result.title));
}

void PerDrawChartController::connectControls()
{
    auto click = [this](QAbstractButton* b, void (PerDrawChartController::*slot)()) {
        connect(b, &QAbstractButton::clicked, this, slot);
    };
    // Each statistic has two buttons, one for each place it is offered, and both run the same
    // slot.
    click(c_.primesPerDraw, &PerDrawChartController::Button9Click);
    click(c_.primesChart, &PerDrawChartController::Button9Click);
    click(c_.oddPerDraw, &PerDrawChartController::Button10Click);
    click(c_.oddChart, &PerDrawChartController::Button10Click);
    click(c_.evenPerDraw, &PerDrawChartController::Button11Click);
    click(c_.evenChart, &PerDrawChartController::Button11Click);
    // one button per digit position in page order, then the button for all positions
    for (std::size_t i = 0; i < c_.super6.positions.size(); ++i)
        connect(c_.super6.positions[i], &QAbstractButton::clicked, this, [this, i] { Verteilung(int(i) + 1); });
    // As with Super 6, button i asks for position i + 1, so the first button shows position 1.
    for (std::size_t i = 0; i < c_.spiel77.positions.size(); ++i)
        connect(c_.spiel77.positions[i], &QAbstractButton::clicked, this, [this, i] { Verteilung77(int(i) + 1); });
}

} // namespace zp
