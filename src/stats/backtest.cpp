/*
 * Runs the parameter back-test loop over any BackTestDriver, formats its tally as the report text,
 * and provides the driver that works on the history in memory. runParameterBackTest asks the
 * driver for each cycle's rules, has it calculate rows from the draw shown, steps the display
 * forward and adds the evaluation's win classes to the Saturday or Wednesday columns.
 * DirectBackTestDriver keeps the twelve rows and the shown draw between calls, and each showDraw
 * runs a fresh evaluation against the draw it lands on. calculate reads the two draws before the
 * shown one, runs the calculator and leaves the display on the same draw.
 */
#include "stats/backtest.h"

#include "calc/tipevaluation.h"
#include "platform/dates.h"
#include "platform/random.h"

#include <cmath>
#include <stdexcept>

namespace zp {

bool countsAsSaturday(double date)
{
    // The dayOfWeek values 7 and 1 go into the Saturday columns, which the header names as
    // Saturday and Sunday; every other day counts in the Wednesday columns.
    const int dow = dates::dayOfWeek(std::floor(date));
    return dow == 7 || dow == 1;
}

BackTestOutcome runParameterBackTest(BackTestDriver& driver, RandomGenerator& rng, const ParameterBackTestInput& in,
                                     BackTestTally& tally)
{
    double picker = driver.showDraw(std::floor(in.pickedDate));
    // The tally is reset before the early return, so a run with no cycle reports zero counts and
    // zero cycles.
    tally = BackTestTally{};
    // the seed entered is in force even when no cycle runs
    rng.setSeed(quint32(in.seed));
    // Both dates are compared as whole days, so a picked date with a time of day still equals
    // today.
    if (std::floor(in.pickedDate) == std::floor(in.today) || !driver.drawShown())
        return BackTestOutcome::Done;
    picker = std::floor(picker);
    double current = picker;
    // the first cycle always calculates
    quint32 threeOrMore = 4;
    double previous;
    do {
        previous = current;
        const BackTestCycleRules rules = driver.beginCycle();
        // every cycle starts the generator from the same state
        rng.setSeed(quint32(in.seed));
        // With recalcOnlyAfterThree set, a cycle that follows one where no row reached three hits
        // keeps its rows and skips the calculation; otherwise calculate runs, and its false ends
        // the run as Stopped.
        if (!(rules.recalcOnlyAfterThree && threeOrMore == 0) && !driver.calculate())
            return BackTestOutcome::Stopped;
        // The step starts from the draw just calculated on, and showDraw lands on the first draw
        // on or after the new date and evaluates the rows against it; e.g. with both days on, a
        // Saturday draw plus 3 days is a Tuesday, so the next Wednesday draw is shown.
        picker = std::floor(driver.showDraw(picker + (rules.stepThreeDays ? 3 : 6)));
        ++tally.cycles;
        const auto wc = driver.winClasses();
        // Counts without bonus go into the even column and counts with bonus into the odd one:
        // columns 0 and 1 for Saturday, 2 and 3 for Wednesday.
        const int column = countsAsSaturday(picker) ? 0 : 2;
        for (int k = 0; k <= 6; ++k) {
            tally.counts[std::size_t(k)][std::size_t(column)] += wc[std::size_t(k)][0];
            tally.counts[std::size_t(k)][std::size_t(column + 1)] += wc[std::size_t(k)][1];
        }
        // Rows that hit three or more, with or without bonus, are counted for the next cycle's
        // recalcOnlyAfterThree check.
        threeOrMore = 0;
        for (int k = 3; k <= 6; ++k)
            threeOrMore += wc[std::size_t(k)][0] + wc[std::size_t(k)][1];
        current = picker;
        if (!driver.cycleDone())
            return BackTestOutcome::Stopped;
        // past the last draw the step shows it once more: that cycle is the last one, and a
        // display that cannot move on ends the loop as well
    } while (current > previous);
    return BackTestOutcome::Done;
}

QByteArray parameterReport(const BackTestTally& tally, const MessageTexts& m)
{
    const QString tab(QLatin1Char('\t'));
    auto line = [&](int k, const QString& label, int column) {
        const auto& c = tally.counts[std::size_t(k)];
        // column gives the Saturday count and column + 2 the Wednesday count of the same bonus
        // kind.
        return QString::number(k) + label + tab + QStringLiteral("=>") + tab + QString::number(c[std::size_t(column)])
               + tab + QStringLiteral("=>") + tab + QString::number(c[std::size_t(column + 2)]);
    };
    QStringList lines{m[33]};
    for (int k = 0; k <= 6; ++k) {
        lines << line(k, QStringLiteral("x"), 0);
        if (k < 6)
            lines << line(k, QStringLiteral("x + Bonus"), 1);
    }
    lines << QString() << QString::number(tally.cycles) + QLatin1Char(' ') + m[1];
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

DirectBackTestDriver::DirectBackTestDriver(MainState& state, const QList<DrawRecord>& records, RandomGenerator& rng,
                                           const Setup& setup)
    : state_(state), records_(records), rng_(rng), setup_(setup)
{
    // Only the locked rows get their starting texts here; the others stay empty until the first
    // calculation fills them.
    setSetup(setup);
    for (int r = 0; r < 12; ++r)
        if (setup.locked[std::size_t(r)])
            rows_[std::size_t(r)] = *setup.locked[std::size_t(r)];
}

void DirectBackTestDriver::setSetup(const Setup& setup)
{
    setup_ = setup;
    filter_.saturday = setup.params.saturdayDraws;
    filter_.wednesday = setup.params.wednesdayDraws;
}

BackTestCycleRules DirectBackTestDriver::beginCycle()
{
    BackTestCycleRules rules;
    rules.stepThreeDays = setup_.params.saturdayDraws && setup_.params.wednesdayDraws;
    rules.recalcOnlyAfterThree = setup_.params.recalcOnlyAfterThree;
    return rules;
}

void DirectBackTestDriver::requestStop()
{
    // stop_ stays set, so every later calculate returns false at once; calculator_ is only set
    // while calculate runs, so outside a calculation only the flag changes.
    stop_ = true;
    if (calculator_)
        calculator_->requestStop();
}

double DirectBackTestDriver::showDraw(double date)
{
    picker_ = std::floor(date);
    state_.analysisStart = picker_;
    const int idx = findDrawOnOrAfter(records_, picker_);
    if (idx >= 0) {
        takeDraw(state_.currentDraw, records_[idx], idx);
        picker_ = records_[idx].date;
    } else {
        state_.currentDraw.index = 0;
        picker_ = state_.currentDraw.date;
    }
    // shown_ holds the found index or -1, which is what drawShown reports on.
    shown_ = idx;
    evaluate();
    return picker_;
}

void DirectBackTestDriver::evaluate()
{
    state_.tipsValid = true;
    evaluation_ = komplettcheck(state_, rows_);
    // the evaluation writes the sorted numbers back into the fields
    for (int r = 0; r < 12; ++r)
        if (evaluation_.rows[std::size_t(r)].evaluated)
            rows_[std::size_t(r)] = evaluation_.rows[std::size_t(r)].fields;
}

bool DirectBackTestDriver::calculate()
{
    if (stop_)
        return false;
    // the last three draws as the window reads them: the shown one and two steps back
    CalculationInput in;
    const double end = picker_;
    // The display is shown on the picker's date so the steps back start from that draw's index,
    // and shown again after them so the shown draw and its evaluation are as before.
    showDraw(end);
    in.lastDraws[0] = state_.currentDraw.values;
    for (int back = 1; back <= 2; ++back) {
        // showDraw set analysisStart to the picker date, so the setup's start is put back before
        // each step back.
        state_.analysisStart = std::floor(setup_.analysisStart);
        const int idx = stepDraw(records_, state_.currentDraw.index, -1, filter_);
        // When no earlier draw passes the filter the current draw stays, so that slot repeats the
        // previous draw's numbers.
        if (idx >= 0)
            takeDraw(state_.currentDraw, records_[idx], idx);
        in.lastDraws[std::size_t(back)] = state_.currentDraw.values;
    }
    showDraw(end);

    in.params = setup_.params;
    // Locked rows go in with their current field texts, which evaluations since the start may have
    // sorted.
    for (int r = 0; r < 12; ++r)
        if (setup_.locked[std::size_t(r)])
            in.locked[std::size_t(r)] = rows_[std::size_t(r)];
    in.maxRuns = setup_.maxRuns;
    in.scan.pickerStart = setup_.analysisStart;
    in.scan.pickerEnd = picker_;
    in.scan.filter = filter_;
    ChartInput charts;
    charts.pickerStart = setup_.analysisStart;
    charts.pickerEnd = picker_;
    charts.filter = filter_;
    StatisticsListHost host(state_, records_, charts);
    Calculator calculator(state_, records_, rng_);
    // calculator_ points at the local calculator so requestStop can reach it; the Detach guard
    // clears it on every way out of this method, exceptions included, so requestStop never calls a
    // destroyed calculator.
    calculator_ = &calculator;
    struct Detach {
        Calculator*& ref;
        ~Detach() { ref = nullptr; }
    } detach{calculator_};
    CalculationObserver none;
    const CalculationResult result = calculator.run(in, host, observer_ ? *observer_ : none);
    // a stopped calculation ends as done, with the rows it had
    if (result.outcome == CalculationResult::Outcome::Abandoned || stop_)
        return false;
    // Outcomes other than Done and Abandoned become an exception, which runParameterBackTest
    // passes through.
    if (result.outcome != CalculationResult::Outcome::Done)
        throw std::runtime_error("calculation failed");
    // Each of the twelve rows takes the result's six numbers in the form normalizeTipField gives
    // them.
    for (int r = 0; r < 12; ++r)
        for (int p = 0; p < 6; ++p)
            rows_[std::size_t(r)][std::size_t(p)] =
                normalizeTipField(QString::number(result.rows[std::size_t(r)][std::size_t(p)]));
    lastComplete_ = result.complete;
    // Showing the draw again evaluates the new rows against it, so the next winClasses call counts
    // them.
    showDraw(picker_);
    return true;
}

} // namespace zp
