#include "stats/ui/backtestcontroller.h"

#include "calc/ui/calcsettingscontroller.h"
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

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace zp {

namespace {

int g_showInterval = 100;

DirectBackTestDriver::Setup windowSetup(const MainControls& c, const TipRows& rows,
                                        const DirectBackTestDriver::Rows& texts)
{
    DirectBackTestDriver::Setup setup;
    setup.params = c.snapshot();
    setup.maxRuns = qint64(setup.params.maxRunsThousands) * 1000;
    setup.analysisStart = c.analysisStartPicker->dayCount();
    for (int r = 0; r < TipRowCount; ++r)
        if (rows.isLocked(r))
            setup.locked[std::size_t(r)] = texts[std::size_t(r)];
    return setup;
}

// The back-test on the history in memory, as it runs without a window; the window shows
// where it stands and answers the user only a few times a second, so its share of the
// work does not grow with the cycles.
class WindowRun : public BackTestDriver, private CalculationObserver {
public:
    WindowRun(MainState& state, const QList<DrawRecord>& records, const MainControls& c, TipRows& rows,
              DrawNavigator& navigator, const bool& stop)
        : state_(state), records_(records), c_(c), rows_(rows), navigator_(navigator), stop_(stop),
          direct_(state, records, RandomGenerator::shared(), windowSetup(c, rows, rows.texts()))
    {
        direct_.setRows(rows.texts());
        direct_.setObserver(this);
    }

    BackTestCycleRules beginCycle() override
    {
        // a setting or a lock changed meanwhile counts from this cycle on: its step, whether
        // it calculates, and its calculation
        const DirectBackTestDriver::Setup setup = windowSetup(c_, rows_, direct_.rows());
        state_.maxRuns = qint32(setup.maxRuns);
        direct_.setSetup(setup);
        return direct_.beginCycle();
    }
    double showDraw(double date) override { return direct_.showDraw(date); }
    bool drawShown() const override { return direct_.drawShown(); }
    bool calculate() override { return direct_.calculate(); }
    std::array<std::array<quint32, 2>, 7> winClasses() const override { return direct_.winClasses(); }
    bool cycleDone() override
    {
        ++cycles_;
        tick();
        return !stop_;
    }

    const DirectBackTestDriver& direct() const { return direct_; }

private:
    void candidate(int, const Tip&) override { tick(); }

    void tick()
    {
        // the first cycle shows at once
        if (clock_.isValid() && clock_.elapsed() < g_showInterval && !(shownCycle_ == 0 && cycles_ > 0))
            return;
        // the rows show on their page from the first calculation on, as in a calculation
        if (!clock_.isValid())
            c_.pages->setCurrentWidget(c_.tipPage);
        clock_.restart();
        show();
        QCoreApplication::processEvents();
        if (stop_)
            direct_.requestStop();
    }

    // The last cycle's draw and its rows evaluated against it, with the draw's date in the
    // status bar; the run's own state is left alone.
    void show()
    {
        if (shownCycle_ == cycles_)
            return;
        shownCycle_ = cycles_;
        const int index = direct_.shownIndex();
        if (index >= 0 && index < records_.size())
            navigator_.paintDraw(records_[index], index == 0 && records_.size() >= 2);
        rows_.showRows(direct_.rows(), direct_.evaluation());
        c_.setStatusText(0, dates::formatDate(direct_.picker()));
    }

    MainState& state_;
    const QList<DrawRecord>& records_;
    const MainControls& c_;
    TipRows& rows_;
    DrawNavigator& navigator_;
    const bool& stop_;
    DirectBackTestDriver direct_;
    QElapsedTimer clock_;
    int cycles_ = 0;
    int shownCycle_ = 0;
};

} // namespace

void BackTestController::setShowInterval(int ms) { g_showInterval = ms; }

BackTestController::BackTestController(MainState& state, DrawHistory& history, const MainControls& controls,
                                       TipRows& rows, DrawNavigator& navigator)
    : state_(state), history_(history), c_(controls), rows_(rows), navigator_(navigator)
{
}

void BackTestController::languageChanged() { caption_.reword(state_.messages[16]); }

QString BackTestController::parameterReportPath() { return QDir::current().absoluteFilePath(QStringLiteral("Test.txt")); }

QString BackTestController::comparisonReportPath() const { return state_.programFolder + QStringLiteral("Test.rtf"); }

bool BackTestController::deferClose()
{
    if (!running_ && !comparing_)
        return false;
    closeAfterEnd_ = true;
    stopRequested_ = true;
    return true;
}

bool BackTestController::requestStop()
{
    if (!cycling_)
        return false;
    stopRequested_ = true;
    // as in a calculation: the caption stays empty until the run has ended
    caption_.stopAsked();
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
    stopRequested_ = false;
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

    const std::optional<int> seed = askLuckyNumber(m);
    if (!seed || closeAfterEnd_)
        return;
    in.seed = *seed;
    const Wording statusBefore[2] = {c_.statusWording(0), c_.statusWording(1)};
    c_.setStatusWording(1, [&m, seed = in.seed] { return m[31] + QLatin1Char(' ') + QString::number(seed); });

    // A stopped back-test leaves the rows the user saw before it: a close right after
    // would store the rows of a run cut short.
    const std::array<std::array<QString, 6>, TipRowCount> rowsBefore = rows_.texts();
    std::array<QString, TipRowCount> sumsBefore;
    for (int r = 0; r < TipRowCount; ++r)
        sumsBefore[std::size_t(r)] = rows_.qsLabel(r)->text();

    BackTestTally tally;
    BackTestOutcome outcome = BackTestOutcome::Stopped;
    bool failed = false;
    bool complete = false;
    double reached = in.pickedDate;
    DirectBackTestDriver::Rows rowsReached;
    {
        // for the whole run other long actions wait and the start button stops it
        state_.calculationRunning = true;
        cycling_ = true;
        struct Cycling {
            MainState& state;
            bool& cycling;
            RunCaption& caption;
            ~Cycling()
            {
                state.calculationRunning = false;
                cycling = false;
                caption.end();
            }
        } cycling{state_, cycling_, caption_};
        caption_.begin(c_.calculate, m[16]);
        const BusyCursor busy;
        try {
            const QList<DrawRecord> records = history_.records();
            WindowRun run(state_, records, c_, rows_, navigator_, stopRequested_);
            outcome = runParameterBackTest(run, RandomGenerator::shared(), in, tally);
            complete = run.direct().lastComplete();
            reached = run.direct().picker();
            rowsReached = run.direct().rows();
        } catch (const std::exception&) {
            failed = true;
        }
    }
    // the statistics of the calculations left their series behind the chart
    emit chartSeriesChanged();
    if (failed) {
        Dialogs::current().showMessage(m[34]);
        return;
    }
    c_.drawDatePicker->setDayCount(reached);
    if (outcome == BackTestOutcome::Stopped || stopRequested_) {
        // no report; the rows and the status go back to what they were, evaluated against
        // the draw the run reached
        for (int r = 0; r < TipRowCount; ++r) {
            if (rows_.isLocked(r))
                continue;
            for (int p = 0; p < 6; ++p)
                rows_.field(r, p)->setText(rowsBefore[std::size_t(r)][std::size_t(p)]);
            rows_.qsLabel(r)->setText(sumsBefore[std::size_t(r)]);
        }
        navigator_.showPickedDraw();
        c_.setStatusWording(0, statusBefore[0]);
        c_.setStatusWording(1, statusBefore[1]);
        return;
    }
    // the window where the run ended: the last cycle's rows evaluated against its draw
    rows_.setTexts(rowsReached);
    navigator_.showPickedDraw();
    if (tally.cycles > 0) {
        c_.setStatusText(0, dates::formatDate(reached));
        c_.setStatusWording(1, [&m, n = complete ? 26 : 25] { return m[n]; });
    }
    const QString path = parameterReportPath();
    QString error;
    if (!writeFileAtomically(path, parameterReport(tally, m), &error)) {
        Dialogs::current().showMessage(m[34]);
        return;
    }
    shell::openDocument(path);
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
