#include "stats/ui/backtestcontroller.h"
#include "platform/programtexts.h"

#include "calc/ui/calcsettingscontroller.h"
#include "calc/ui/calculationcontroller.h"
#include "calc/ui/tiprows.h"
#include "core/ui/busyguard.h"
#include "draws/ui/drawnavigator.h"
#include "platform/dates.h"
#include "platform/random.h"
#include "platform/savefile.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/shell.h"
#include "stats/ui/historysearchcontroller.h"
#include "stats/ui/chartcontroller.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QTextEdit>
#include <stdexcept>

namespace zp {

namespace {

// The window's draw display and calculation as the back-test drives them.
class WindowDriver : public BackTestDriver {
public:
    WindowDriver(MainState& state, DrawHistory& history, const MainControls& c, DrawNavigator& navigator,
                 CalculationController& calculation)
        : state_(state), history_(history), c_(c), navigator_(navigator), calculation_(calculation)
    {
    }

    double showDraw(double date) override
    {
        // the display reports a draws-file error itself and goes on; the back-test must end
        history_.records();
        c_.drawDatePicker->setDayCount(date);
        navigator_.showPickedDraw();
        return c_.drawDatePicker->dayCount();
    }
    bool calculate() override
    {
        QString error;
        const CalculationResult::Outcome outcome = calculation_.calculate(&error);
        if (outcome == CalculationResult::Outcome::Abandoned)
            return false;
        if (outcome != CalculationResult::Outcome::Done)
            throw std::runtime_error(error.toStdString());
        return true;
    }
    std::array<std::array<quint32, 2>, 7> winClasses() const override { return state_.winClassCounters; }

private:
    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    DrawNavigator& navigator_;
    CalculationController& calculation_;
};

class QuietListHost : public ListBuildHost {
public:
    QuietListHost(MainState& state, DrawHistory& history, const MainControls& c)
        : state_(state), history_(history), c_(c)
    {
    }
    bool runChart(ListChart chart) override
    {
        const ChartInput in = chartInput(c_);
        try {
            zp::runChart(chartForList(chart), state_, history_.records(), in);
        } catch (const DrawsFileError&) {
            return false;   // the back-test reports the failed calculation
        }
        return true;
    }
    const StatisticSeries& series() const override { return state_.series; }
    void status(const QString& text) override { c_.setStatusText(1, text); }

private:
    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
};

} // namespace

ListBuildHost& BackTestController::quietListHost()
{
    if (!quietHost_)
        quietHost_ = std::make_unique<QuietListHost>(state_, history_, c_);
    return *quietHost_;
}

BackTestController::BackTestController(MainState& state, DrawHistory& history, const MainControls& controls,
                                       TipRows& rows, DrawNavigator& navigator, CalculationController& calculation)
    : state_(state), history_(history), c_(controls), rows_(rows), navigator_(navigator), calculation_(calculation)
{
}

QString BackTestController::parameterReportPath() { return QDir::current().absoluteFilePath(QStringLiteral("Test.txt")); }

QString BackTestController::comparisonReportPath() const { return state_.programFolder + QStringLiteral("Test.rtf"); }

void BackTestController::parameterBackTest()
{
    if (refuseWhileBusy(state_))
        return;
    const MessageTexts& m = state_.messages;
    // the calculations run without the number-list dialog; the box is put back on every way out
    QCheckBox* listBox = c_.box(&CalcParams::showWeightingForm);
    struct Restore {
        QCheckBox* box;
        bool was;
        ~Restore() { box->setChecked(was); }
    } restore{listBox, listBox->isChecked()};
    listBox->setChecked(false);

    WindowDriver driver(state_, history_, c_, navigator_, calculation_);
    ParameterBackTestInput in;
    in.pickedDate = c_.drawDatePicker->dayCount();
    in.today = dates::today();
    navigator_.showPickedDraw();
    const double picker = c_.drawDatePicker->dayCount();

    const std::optional<int> seed = askLuckyNumber(m);
    if (!seed)
        return;
    in.seed = *seed;
    c_.setStatusText(1, m[31] + QLatin1Char(' ') + QString::number(in.seed));
    in.stepThreeDays = c_.box(&CalcParams::saturdayDraws)->isChecked() && c_.box(&CalcParams::wednesdayDraws)->isChecked();
    in.recalcOnlyAfterThree = c_.box(&CalcParams::recalcOnlyAfterThree)->isChecked();

    BackTestTally tally;
    running_ = true;
    // The rows change a dozen times a cycle; painting them at each event-loop pass would
    // cost more than the calculation, so they show where the back-test ends while the
    // status bar shows its progress.
    QWidget* rowGrid = rows_.field(0, 0)->parentWidget();
    rowGrid->setUpdatesEnabled(false);
    struct Running {
        bool& flag;
        QWidget* grid;
        ~Running()
        {
            flag = false;
            grid->setUpdatesEnabled(true);
        }
    } running{running_, rowGrid};
    try {
        if (runParameterBackTestFrom(driver, RandomGenerator::shared(), in, picker, tally) == BackTestOutcome::Stopped)
            return;   // the user stopped the calculation: no report
        const QString path = parameterReportPath();
        QString error;
        if (!writeFileAtomically(path, parameterReport(tally, m), &error))
            throw std::runtime_error(error.toStdString());
        shell::openDocument(path);
    } catch (const std::exception&) {
        Dialogs::current().showMessage(m[34]);
    }
}

void BackTestController::drawComparison()
{
    if (refuseWhileBusy(state_))
        return;
    const MessageTexts& m = state_.messages;
    navigator_.showPickedDraw();
    c_.pages->setCurrentWidget(c_.tipPage);

    const std::optional<int> threshold =
        askHitThreshold(m[4], m[39], translate(QStringLiteral("'%1' ist kein gültiger Integerwert.")));
    if (!threshold)
        return;

    DrawComparisonInput in;
    in.pickedDate = c_.drawDatePicker->dayCount();
    in.analysisStart = c_.analysisStartPicker->dayCount();
    in.filter = navigator_.dayFilter();
    in.threshold = *threshold;
    state_.analysisEnd = in.pickedDate;

    QElapsedTimer paintClock;
    paintClock.start();
    DrawComparisonHooks hooks;
    hooks.records = [this] { return history_.records(); };
    hooks.found = [&m](double date, int) {
        const NormalCursor normal;
        return Dialogs::current().askYesNo(m[6] + dates::formatDate(date) + QStringLiteral("  ") + m[7], m[8]);
    };
    bool firstPass = true;
    hooks.pass = [&](double endDate, double examined) {
        // painting costs more than a pass; the bar shows a few times a second
        if (!firstPass && paintClock.elapsed() < 50)
            return;
        firstPass = false;
        paintClock.restart();
        c_.setStatusText(0, dates::formatDate(endDate));
        c_.setStatusText(1, dates::formatDate(examined));
        c_.statusPanels[0]->repaint();
        c_.statusPanels[1]->repaint();
    };

    DrawComparisonResult result;
    QList<DrawRecord> records;
    QString error;
    {
        const BusyCursor busy;
        try {
            result = runDrawComparison(in, hooks);
            records = history_.records();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    if (!error.isEmpty()) {
        Dialogs::current().showError(error);
        return;
    }

    // the window where the comparison ended: row 1 holds the last examined draw's numbers
    state_.analysisStart = result.analysisStart;
    state_.analysisEnd = result.analysisEnd;
    rows_.SpeedButton11Click();
    if (result.lastExamined >= 0 && result.lastExamined < records.size())
        for (int p = 0; p < 6; ++p)
            rows_.field(0, p)->setText(QString::number(records[result.lastExamined].numbers[std::size_t(p)]));
    if (result.shown >= 0 && result.shown < records.size()) {
        c_.drawDatePicker->setDayCount(records[result.shown].date);
        navigator_.showPickedDraw();
    }
    if (!result.completed)
        return;
    c_.drawDatePicker->setDayCount(result.picker);

    const QStringList lines = drawComparisonLines(result.tally, m);
    c_.richEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    const QString path = comparisonReportPath();
    if (!writeFileAtomically(path, rtfDocument(lines), &error)) {
        Dialogs::current().showError(error);
        return;
    }
    shell::openDocument(path);
}

} // namespace zp
