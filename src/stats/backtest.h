#pragma once
// The parameter back-test: draw by draw, tip rows computed from the history up to one draw
// are evaluated against the next one, and the rows reaching each number of hits are added
// up for Saturday and Wednesday draws. The loop runs against a driver, so the window can
// run it through its own calculation and draw display while the bench and the tests run
// the calculator directly on the history in memory; both give the same report.
#include "calc/calculator.h"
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

// What one cycle needs: the draw display, the tip calculation and the rows' evaluation.
class BackTestDriver {
public:
    virtual ~BackTestDriver() = default;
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
};

struct ParameterBackTestInput {
    double pickedDate = 0;          // DateTimePicker1 at the start
    double today = 0;
    qint32 seed = 0;
    bool stepThreeDays = true;      // both draw days on: 3-day steps, else 6
    bool recalcOnlyAfterThree = false;   // CheckBox31
};

enum class BackTestOutcome { Done, Stopped };

// Shows the draw of the picked date, then runs the cycles; rng is seeded with the seed
// first and again before every cycle. No cycle runs when the picked date is today or the
// history holds no draw; the cycles end when a step reaches no later draw. Exceptions of
// the driver pass through.
BackTestOutcome runParameterBackTest(BackTestDriver& driver, RandomGenerator& rng, const ParameterBackTestInput& in,
                                     BackTestTally& tally);
// The cycles alone, after the caller showed the picked date's draw (picker: the date the
// draw picker holds since).
BackTestOutcome runParameterBackTestFrom(BackTestDriver& driver, RandomGenerator& rng,
                                         const ParameterBackTestInput& in, double picker, BackTestTally& tally);

// Whether a draw of this date counts in the Saturday columns (Saturday or Sunday).
bool countsAsSaturday(double date);

// "Test.txt": CR LF between the lines, none after the last, UTF-8.
QByteArray parameterReport(const BackTestTally& tally, const MessageTexts& m);

// The back-test without a window: the calculator on the history in memory with the
// statistics run directly, the draw display as the window's navigation rules choose it.
class DirectBackTestDriver : public BackTestDriver {
public:
    struct Setup {
        CalcParams params;
        qint64 maxRuns = 100000;
        double analysisStart = 0;           // DateTimePicker2
        std::array<std::optional<std::array<QString, 6>>, 12> locked;   // fixed rows
    };
    DirectBackTestDriver(MainState& state, const QList<DrawRecord>& records, RandomGenerator& rng, const Setup& setup);

    double showDraw(double date) override;
    bool drawShown() const override { return shown_ >= 0; }
    bool calculate() override;
    std::array<std::array<quint32, 2>, 7> winClasses() const override { return state_.winClassCounters; }
    // The twelve rows as their fields show them (empty for a row not found).
    const std::array<std::array<QString, 6>, 12>& rows() const { return rows_; }

private:
    void evaluate();

    MainState& state_;
    const QList<DrawRecord>& records_;
    RandomGenerator& rng_;
    Setup setup_;
    DrawDayFilter filter_;
    double picker_ = 0;
    int shown_ = -1;
    std::array<std::array<QString, 6>, 12> rows_{};
};

} // namespace zp
