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
                 CalculationController& calculation, const bool& stop)
        : state_(state), history_(history), c_(c), navigator_(navigator), calculation_(calculation), stop_(stop)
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
    // an empty history leaves the picker where it was, so the date alone cannot tell
    bool drawShown() const override { return !history_.records().isEmpty(); }
    bool calculate() override
    {
        if (stop_)
            return false;
        QString error;
        const CalculationResult::Outcome outcome = calculation_.calculate(&error);
        // a stopped calculation ends as done; for the back-test it ends the whole run
        if (outcome == CalculationResult::Outcome::Abandoned || calculation_.stopRequested() || stop_)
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
    const bool& stop_;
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
    void status(const Wording& text) override { c_.setStatusWording(1, text); }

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

bool BackTestController::deferClose()
{
    if (!running_ && !comparing_)
        return false;
    closeAfterEnd_ = true;
    calculation_.requestStop();
    return true;
}

void BackTestController::closeIfAsked()
{
    if (!closeAfterEnd_)
        return;
    closeAfterEnd_ = false;
    emit closeAfterEnd();
}

void BackTestController::parameterBackTest()
{
    backTestRun();
    closeIfAsked();
}

void BackTestController::backTestRun()
{
    if (refuseWhileBusy(state_))
        return;
    // from here on a close waits for the end, also while the seed is asked for
    running_ = true;
    closeAfterEnd_ = false;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{running_};
    const MessageTexts& m = state_.messages;
    // the calculations run without the number-list dialog; the box is put back on every way out
    QCheckBox* listBox = c_.box(&CalcParams::showWeightingForm);
    struct Restore {
        QCheckBox* box;
        bool was;
        ~Restore() { box->setChecked(was); }
    } restore{listBox, listBox->isChecked()};
    listBox->setChecked(false);

    ParameterBackTestInput in;
    in.pickedDate = c_.drawDatePicker->dayCount();
    in.today = dates::today();
    navigator_.showPickedDraw();
    const double picker = c_.drawDatePicker->dayCount();

    const std::optional<int> seed = askLuckyNumber(m);
    if (!seed || closeAfterEnd_)
        return;
    in.seed = *seed;
    const Wording statusBefore = c_.statusWording(1);
    c_.setStatusWording(1, [&m, seed = in.seed] { return m[31] + QLatin1Char(' ') + QString::number(seed); });
    in.stepThreeDays = c_.box(&CalcParams::saturdayDraws)->isChecked() && c_.box(&CalcParams::wednesdayDraws)->isChecked();
    in.recalcOnlyAfterThree = c_.box(&CalcParams::recalcOnlyAfterThree)->isChecked();

    // A stopped back-test leaves the rows the user saw before it: the rows of a cycle cut
    // short are half calculated, and a close right after would store them.
    std::array<std::array<QString, 6>, TipRowCount> rowsBefore = rows_.texts();
    std::array<QString, TipRowCount> sumsBefore;
    for (int r = 0; r < TipRowCount; ++r)
        sumsBefore[std::size_t(r)] = rows_.qsLabel(r)->text();

    BackTestTally tally;
    // The rows change a dozen times a cycle; painting them at each event-loop pass would
    // cost more than the calculation, so they show where the back-test ends while the
    // status bar shows its progress.
    QWidget* rowGrid = rows_.field(0, 0)->parentWidget();
    rowGrid->setUpdatesEnabled(false);
    struct Repaint {
        QWidget* grid;
        ~Repaint() { grid->setUpdatesEnabled(true); }
    } repaint{rowGrid};
    WindowDriver driver(state_, history_, c_, navigator_, calculation_, closeAfterEnd_);
    try {
        if (runParameterBackTestFrom(driver, RandomGenerator::shared(), in, picker, tally) == BackTestOutcome::Stopped) {
            // no report; the rows and the status go back to what they were
            for (int r = 0; r < TipRowCount; ++r) {
                if (rows_.isLocked(r))
                    continue;
                for (int p = 0; p < 6; ++p)
                    rows_.field(r, p)->setText(rowsBefore[std::size_t(r)][std::size_t(p)]);
                rows_.qsLabel(r)->setText(sumsBefore[std::size_t(r)]);
            }
            rows_.Komplettcheck();
            c_.setStatusWording(1, statusBefore);
            return;
        }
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
    comparisonRun();
    closeIfAsked();
}

void BackTestController::comparisonRun()
{
    if (refuseWhileBusy(state_))
        return;
    // from here on a close waits for the end, also while the threshold is asked for
    comparing_ = true;
    closeAfterEnd_ = false;
    struct Comparing {
        bool& flag;
        ~Comparing() { flag = false; }
    } comparing{comparing_};
    const MessageTexts& m = state_.messages;
    navigator_.showPickedDraw();
    c_.pages->setCurrentWidget(c_.tipPage);

    const std::optional<int> threshold = askHitThreshold(m[4], m[39]);
    if (!threshold || closeAfterEnd_)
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
    hooks.found = [this, &m](double date, int) {
        const NormalCursor normal;
        const bool goOn =
            Dialogs::current().askYesNo(m[6] + dates::formatDate(date) + QStringLiteral("  ") + m[7], m[8]);
        // the window was closed while the question was open: that ends the comparison as No does
        return goOn && !closeAfterEnd_;
    };
    bool firstPass = true;
    hooks.pass = [&](double endDate, double examined) {
        // the texts are always the last pass's; painting costs more than a pass, so the
        // bar is painted a few times a second
        c_.setStatusText(0, dates::formatDate(endDate));
        c_.setStatusText(1, dates::formatDate(examined));
        if (!firstPass && paintClock.elapsed() < 50)
            return;
        firstPass = false;
        paintClock.restart();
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
    // ended by a close: the rows stay as the user saw them, and so they are stored
    if (closeAfterEnd_)
        return;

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
