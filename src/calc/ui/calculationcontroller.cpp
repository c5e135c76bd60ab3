/*
 * Runs the tip calculation from the start button on the UI thread. calculate records the settings
 * a run may relax and calls run under a busy cursor, turning draws-file and conversion errors into
 * one message. run gathers the three latest draws through the navigator, the locked rows and the
 * limits into a CalculationInput and hands it to a Calculator. That Calculator calls back here for
 * list adjustment, progress, relaxation and finished rows. calculator_ points at the Calculator
 * only while it runs, so settingsChanged and requestStop reach the live run. The relaxed settings
 * come back by restore after every run: inside run on success, in calculate on the other outcomes.
 */
#include "calc/ui/calculationcontroller.h"

#include "calc/ui/tiprows.h"
#include "calc/ui/weightingform.h"
#include "core/ui/busyguard.h"
#include "draws/ui/drawnavigator.h"
#include "platform/programtexts.h"
#include "platform/random.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace zp {

namespace {

QString progressText(int row, const Tip& t, int sum, const MessageTexts& m)
{
    // Row 3 gets four blanks before "QS", rows 2 and 4 three, all others two.
    const int blanks = row == 3 ? 4 : (row == 2 || row == 4) ? 3 : 2;
    return QString::number(row) + QStringLiteral(".") + m[24] + QStringLiteral(":  ") + QString::number(t[0])
           + QStringLiteral(" ") + QString::number(t[1]) + QStringLiteral("  ") + QString::number(t[2])
           + QStringLiteral("  ") + QString::number(t[3]) + QStringLiteral("  ") + QString::number(t[4])
           + QStringLiteral("  ") + QString::number(t[5]) + QString(blanks, QLatin1Char(' ')) + translate(QStringLiteral("QS")) + QStringLiteral(": ")
           + QString::number(sum);
}

} // namespace

CalculationController::CalculationController(MainState& state, DrawHistory& history, const MainControls& controls,
                                             TipRows& rows, DrawNavigator& navigator, CalculationView& view)
    : state_(state), history_(history), c_(controls), rows_(rows), navigator_(navigator), view_(view)
{
    // A setting changed during a run counts from the next candidate on.
    for (QCheckBox* b : c_.flagBoxes)
        connect(b, &QCheckBox::toggled, this, &CalculationController::settingsChanged);
    for (UpDown* u : c_.limitSpinners)
        connect(u, &QSpinBox::valueChanged, this, &CalculationController::settingsChanged);
}

void CalculationController::settingsChanged()
{
    // Outside a run calculator_ is null; the next run takes its own snapshot.
    if (calculator_)
        calculator_->setParams(c_.snapshot());
}

bool CalculationController::deferClose()
{
    if (!running_)
        return false;
    // The true return keeps the window open for now; calculate closes it once the run has ended.
    closeAfterRun_ = true;
    requestStop();
    return true;
}

void CalculationController::requestStop()
{
    if (!running_)
        return;
    stopRequested_ = true;
    // Before the Calculator exists, stopRequested_ holds the request; run forwards it right after
    // creating one.
    if (calculator_)
        calculator_->requestStop();
    caption_.stopAsked();
}

void CalculationController::startOrStop()
{
    MainState& s = state_;
    // While a run is under way a click only asks it to stop.
    if (running_) {
        requestStop();
        return;
    }
    if (refuseWhileBusy(s))
        return;
    calculate(nullptr);
}

CalculationResult::Outcome CalculationController::calculate(QString* errorOut)
{
    MainState& s = state_;
    caption_.begin(c_.calculate, s.messages[16]);
    running_ = true;
    stopRequested_ = false;
    s.calculationRunning = true;
    // Cleared for the run; komplettcheck evaluates nothing while it is clear.
    s.tipsValid = false;
    // The spinner counts thousands: position 50 allows 50000 runs.
    s.maxRuns = c_.spinner(&CalcParams::maxRunsThousands)->position() * 1000;
    // These four settings are the ones relaxation can change; restore puts these values back.
    pairForced_ = c_.box(&CalcParams::forcePair)->isChecked();
    lastDrawMax_ = c_.spinner(&CalcParams::lastDrawMax)->position();
    secondLastDrawMax_ = c_.spinner(&CalcParams::secondLastDrawMax)->position();
    neverDrawnHits_ = c_.spinner(&CalcParams::neverDrawnHits)->position();

    CalculationResult::Outcome outcome = CalculationResult::Outcome::Failed;
    QString error;
    {
        // The busy cursor ends with this block, before any error dialog is shown.
        const BusyCursor busy;
        try {
            outcome = run();
        } catch (const DrawsFileError& e) {
            error = QString::fromUtf8(e.what());
        } catch (const ConversionError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    if (!error.isEmpty()) {
        if (errorOut)
            *errorOut = error;
        else
            Dialogs::current().showError(error);
    }
    // the chart shows the statistic the calculation ran last
    view_.chartSeriesChanged();
    // A finished run has already restored in run; the other outcomes restore here, and tipsValid
    // is set again so the rows can still be evaluated.
    if (outcome != CalculationResult::Outcome::Done) {
        restore();
        s.tipsValid = true;
    }
    s.calculationRunning = false;
    running_ = false;
    // A close asked for during the run by deferClose happens only now.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        view_.closeWindow();
    }
    return outcome;
}

void CalculationController::restore()
{
    c_.box(&CalcParams::forcePair)->setChecked(pairForced_);
    c_.spinner(&CalcParams::lastDrawMax)->setPosition(lastDrawMax_);
    c_.spinner(&CalcParams::secondLastDrawMax)->setPosition(secondLastDrawMax_);
    c_.spinner(&CalcParams::neverDrawnHits)->setPosition(neverDrawnHits_);
    caption_.end();
}

void CalculationController::languageChanged() { caption_.reword(state_.messages[16]); }

bool CalculationController::adjustList(Zahlenliste& list)
{
    list_ = list;
    // With the weighting form not ticked, the list is used as built.
    if (!c_.box(&CalcParams::showWeightingForm)->isChecked())
        return true;
    c_.pages->setCurrentWidget(c_.tipPage);
    TForm6* form6 = view_.newWeightingForm();
    for (int n = 1; n <= 59; ++n) {
        const int w = list.AnzahlInListe(n);
        form6->box(n)->setChecked(w > 0);
        form6->setWeightText(n, QString::number(w));
    }
    int result;
    {
        const NormalCursor normal;
        result = form6->exec();
    }
    // Accepted keeps the shown list, Retry rebuilds it from the ticks and weight texts of numbers
    // 1..59 (index 0 unused), and any other result gives false.
    if (result == QDialog::Accepted)
        return true;
    if (result == TForm6::Retry) {
        std::array<bool, 60> ticked{};
        std::array<QString, 60> weights;
        for (int n = 1; n <= 59; ++n) {
            ticked[std::size_t(n)] = form6->box(n)->isChecked();
            weights[std::size_t(n)] = form6->weightText(n);
        }
        listeAusZahlenwahl(list, ticked, weights);
        list_ = list;
        return true;
    }
    return false;
}

void CalculationController::loopStarting()
{
    c_.setStatusWording(1, [&m = state_.messages] { return m[23]; });
    c_.statusPanels[1]->repaint();
    c_.pages->setCurrentWidget(c_.tipPage);
    paintClock_.start();
    shownRow_ = 0;
}

void CalculationController::candidate(int row, const Tip& t)
{
    // Each candidate lets the event loop run once; that is how a stop click or a changed setting
    // reaches a run that is under way.
    QCoreApplication::processEvents();
    // Painting the status bar costs more than a candidate; the first candidate of a row
    // shows at once, the others a few times a second.
    if (row != shownRow_ || paintClock_.elapsed() >= 40) {
        shownRow_ = row;
        paintClock_.restart();
        c_.setStatusWording(1, [row, t, &m = state_.messages] { return progressText(row, t, sumOf(t), m); });
    }
}

void CalculationController::relaxed(const Relaxation& r, const CalcParams&)
{
    if (r.untickForcedPair)
        c_.box(&CalcParams::forcePair)->setChecked(false);
    if (r.neverDrawnHits)
        c_.spinner(&CalcParams::neverDrawnHits)->setPosition(*r.neverDrawnHits);
    if (r.secondLastDrawMax)
        c_.spinner(&CalcParams::secondLastDrawMax)->setPosition(*r.secondLastDrawMax);
    if (r.lastDrawMax)
        c_.spinner(&CalcParams::lastDrawMax)->setPosition(*r.lastDrawMax);
}

void CalculationController::rowDone(int row, const Tip& t, bool locked)
{
    // A locked row keeps its QS label, but its fields are still written.
    if (!locked)
        rows_.qsLabel(row - 1)->setText(QString::number(sumOf(t)));
    // the fields repaint themselves at the next pass of the event loop
    for (int p = 0; p < 6; ++p)
        rows_.field(row - 1, p)->setText(QString::number(t[std::size_t(p)]));
}

CalculationResult::Outcome CalculationController::run()
{
    MainState& s = state_;
    const MessageTexts& m = s.messages;

    // the three latest draws up to the end date, through the draw display
    CalculationInput in;
    // Stepping back moves the date picker, so the end date is saved and set again afterwards.
    const double end = c_.drawDatePicker->dayCount();
    navigator_.showPickedDraw();
    // lastDraws[0] is the picked draw, [1] and [2] the two before it.
    in.lastDraws[0] = s.currentDraw.values;
    navigator_.stepBack();
    in.lastDraws[1] = s.currentDraw.values;
    navigator_.stepBack();
    in.lastDraws[2] = s.currentDraw.values;
    c_.drawDatePicker->setDayCount(end);
    navigator_.showPickedDraw();
    rows_.SpeedButton11Click();

    in.params = c_.snapshot();
    for (int r = 0; r < 12; ++r)
        if (rows_.isLocked(r)) {
            std::array<QString, 6> texts;
            for (int p = 0; p < 6; ++p)
                texts[std::size_t(p)] = rows_.field(r, p)->text();
            in.locked[std::size_t(r)] = texts;
        }
    in.maxRuns = s.maxRuns;
    in.scan.pickerStart = c_.analysisStartPicker->dayCount();
    in.scan.pickerEnd = c_.drawDatePicker->dayCount();
    in.scan.filter = navigator_.dayFilter();

    // The records are fetched through the lambda, at the point the Calculator reads them.
    Calculator calculator(s, [this] { return history_.records(); }, RandomGenerator::shared());
    calculator_ = &calculator;
    if (stopRequested_)
        calculator.requestStop();
    // Resets calculator_ when run leaves, by return or by exception, so no pointer to this local
    // Calculator remains.
    struct Detach {
        Calculator*& ref;
        ~Detach() { ref = nullptr; }
    } detach{calculator_};

    const CalculationResult result = calculator.run(in, view_.listHost(), *this);
    if (result.outcome != CalculationResult::Outcome::Done)
        return result.outcome;

    s.tipsValid = true;
    {
        const NormalCursor normal;
        // Message 26 when the result is complete, else 25.
        c_.setStatusWording(1, [&m, n = result.complete ? 26 : 25] { return m[n]; });
        c_.statusPanels[1]->repaint();
        restore();
    }
    // The scans may leave another draw in state.currentDraw, so the picked draw is loaded again
    // before the rows are evaluated against it.
    navigator_.showPickedDraw();
    rows_.Komplettcheck();
    return result.outcome;
}

} // namespace zp
