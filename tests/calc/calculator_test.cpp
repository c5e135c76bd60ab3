// The calculator without a window: whether a run counts as complete follows the rows it
// leaves, also when the budget ends on the very candidate that fills the last row.
#include "calc/calculator.h"
#include "core/mainstate.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace {

// The base block alone: no chart is asked for.
class NoCharts : public zp::ListBuildHost {
public:
    bool runChart(zp::ListChart) override { return true; }
    const zp::StatisticSeries& series() const override { return series_; }
    void status(const zp::Wording&) override {}

private:
    zp::StatisticSeries series_;
};

struct Case {
    const char* what;
    int tipCount;
    qint64 maxRuns;
    bool firstRowLocked;
    int filledRows;     // rows 1..filledRows hold a tip, the others are empty
    bool complete;
};

TEST(CalculatorOutcome, CompleteWhenEveryRequestedRowIsFilled)
{
    // No filter but the open sum window: every candidate passes, so row r takes the
    // budget's r-th candidate (locked rows take none).
    const Case cases[] = {
        {"one row on the one candidate", 1, 1, false, 1, true},
        {"the third row on the last candidate", 3, 3, false, 3, true},
        {"twelve rows on the last candidate", 12, 12, false, 12, true},
        {"a locked row takes no candidate", 2, 1, true, 2, true},
        {"budget used up before the third row", 3, 2, false, 2, false},
        {"budget to spare", 12, 100, false, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zp::MainState state;
        zp::CalculationInput in;
        in.params.sumMax = 400;
        in.params.tipCount = c.tipCount;
        in.maxRuns = c.maxRuns;
        if (c.firstRowLocked)
            in.locked[0] = std::array<QString, 6>{"1", "12", "23", "34", "45", "56"};
        zp::RandomGenerator rng;
        rng.setSeed(7);
        NoCharts host;
        zp::Calculator calculator(state, QList<zp::DrawRecord>{}, rng);
        const zp::CalculationResult r = calculator.run(in, host);
        ASSERT_EQ(r.outcome, zp::CalculationResult::Outcome::Done);
        EXPECT_EQ(r.complete, c.complete);
        for (int row = 0; row < 12; ++row)
            EXPECT_EQ(r.rows[std::size_t(row)][0] != 0, row < c.filledRows) << "row " << row + 1;
    }
}

} // namespace
