#pragma once
// The parameter back-test: draw by draw, tip rows computed from the history up to one draw
// are evaluated against the next one, and the rows reaching each number of hits are added
// up for Saturday and Wednesday draws. The loop runs against a driver; the calculator on
// the history in memory drives it without a window, and the window runs that same driver
// and shows where it stands now and then, so both give the same report.
#include "calc/calculator.h"
#include "calc/tipevaluation.h"
#include "core/mainstate.h"
#include "draws/navigation.h"
#include "stats/statistics.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <functional>

namespace zp {

class RandomGenerator;

// [hits 0..6][Saturday without bonus, Saturday with bonus, Wednesday without, Wednesday with]
struct BackTestTally {
    std::array<std::array<quint32, 4>, 7> counts{};
    int cycles = 0;
    bool operator==(const BackTestTally&) const = default;
};

// The settings a cycle steps and calculates by. Each cycle takes them when it starts, so a
// change during a run applies from the next cycle, as the calculations' own settings do.
struct BackTestCycleRules {
    bool stepThreeDays = true;           // both draw days on: 3-day steps, else 6
    bool recalcOnlyAfterThree = false;   // CheckBox31
};

// What one cycle needs: the draw display, the tip calculation and the rows' evaluation.
class BackTestDriver {
public:
    virtual ~BackTestDriver() = default;
    // The settings for the cycle that starts now.
    virtual BackTestCycleRules beginCycle() = 0;
    // Shows the first draw on or after date (else the last draw) and evaluates the rows
    // against it; returns the date the draw picker holds afterwards. Throws on failure.
    virtual double showDraw(double date) = 0;
    // Whether the last showDraw found a draw (false: the history holds none).
    virtual bool drawShown() const = 0;
    // Computes the unlocked rows from the history up to the draw shown. Returns false when
    // the calculation was stopped; throws on failure.
    virtual bool calculate() = 0;
    // The win-class counters of the last evaluation.
    virtual std::array<std::array<quint32, 2>, 7> winClasses() const = 0;
    // After each cycle's tally; false ends the run as a stopped calculation does, also
    // after a cycle that kept the last rows and so had no calculation to stop.
    virtual bool cycleDone() { return true; }
};

struct ParameterBackTestInput {
    double pickedDate = 0;          // DateTimePicker1 at the start
    double today = 0;
    qint32 seed = 0;
};

enum class BackTestOutcome { Done, Stopped };

// Shows the draw of the picked date, then runs the cycles; rng is seeded with the seed
// first and again before every cycle. No cycle runs when the picked date is today or the
// history holds no draw; the cycles end when a step reaches no later draw. Exceptions of
// the driver pass through.
BackTestOutcome runParameterBackTest(BackTestDriver& driver, RandomGenerator& rng, const ParameterBackTestInput& in,
                                     BackTestTally& tally);

// Whether a draw of this date counts in the Saturday columns (Saturday or Sunday).
bool countsAsSaturday(double date);

// "Test.txt": CR LF between the lines, none after the last, UTF-8.
QByteArray parameterReport(const BackTestTally& tally, const MessageTexts& m);

// The back-test without a window: the calculator on the history in memory with the
// statistics run directly, the draw display as the window's navigation rules choose it.
// The window runs it too and only shows where it stands now and then.
class DirectBackTestDriver : public BackTestDriver {
public:
    using Rows = std::array<std::array<QString, 6>, 12>;
    struct Setup {
        CalcParams params;
        qint64 maxRuns = 100000;
        double analysisStart = 0;           // DateTimePicker2
        // the locked rows, with their texts at the start; a calculation keeps what the
        // evaluations made of them since (sorted, as their fields show them)
        std::array<std::optional<std::array<QString, 6>>, 12> locked;
    };
    DirectBackTestDriver(MainState& state, const QList<DrawRecord>& records, RandomGenerator& rng, const Setup& setup);

    // From the settings of the setup in force.
    BackTestCycleRules beginCycle() override;
    double showDraw(double date) override;
    bool drawShown() const override { return shown_ >= 0; }
    bool calculate() override;
    std::array<std::array<quint32, 2>, 7> winClasses() const override { return state_.winClassCounters; }

    // Settings for the cycles and calculations from the next one on; only which rows are
    // locked is taken from setup.locked.
    void setSetup(const Setup& setup);
    void setRows(const Rows& rows) { rows_ = rows; }
    // Sees each candidate of the calculations; may request a stop.
    void setObserver(CalculationObserver* observer) { observer_ = observer; }
    // Ends the calculation under way at its next candidate, and every later one at once.
    void requestStop();

    // The twelve rows as their fields show them (empty for a row not found).
    const Rows& rows() const { return rows_; }
    // The last evaluation of the rows against the draw shown, and that draw (-1: none).
    const EvaluationResult& evaluation() const { return evaluation_; }
    int shownIndex() const { return shown_; }
    double picker() const { return picker_; }
    // Whether the last calculation found every row within its budget.
    bool lastComplete() const { return lastComplete_; }

private:
    void evaluate();

    MainState& state_;
    const QList<DrawRecord>& records_;
    RandomGenerator& rng_;
    Setup setup_;
    DrawDayFilter filter_;
    double picker_ = 0;
    int shown_ = -1;
    Rows rows_{};
    EvaluationResult evaluation_;
    CalculationObserver* observer_ = nullptr;
    Calculator* calculator_ = nullptr;
    bool stop_ = false;
    bool lastComplete_ = false;
};

} // namespace zp
