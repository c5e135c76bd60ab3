/*
 * Checks each tip row against every draw of the date range the filter accepts, reporting each draw
 * and row to the caller, which may stop once a row reaches the threshold.
 */
#include "stats/historysearch.h"


namespace zp {

bool searchHistory(EvaluationResults& state, const QList<DrawRecord>& records,
                   const std::array<std::array<QString, 6>, TipRowCount>& rows, int threshold,
                   double start, double end, const DrawDayFilter& filter, const HistorySearchSteps& steps)
{
    for (const DrawRecord& r : records) {
        // Both range ends are inclusive, and dates are compared as stored, not floored.
        if (r.date < start || r.date > end || !filter.countsStrict(r.date))
            continue;
        state.currentDraw.date = r.date;
        takeDrawValues(state.currentDraw, r);
        steps.showDraw(r);
        for (int row = 0; row < TipRowCount; ++row) {
            zettelcheck(state, rows[std::size_t(row)]);
            steps.showRowHits(row);
            if (state.hitCount >= threshold && !steps.goOn(r.date))
                return false;
        }
    }
    return true;
}

} // namespace zp
