#pragma once
// History search of the tip rows: runs the twelve rows over the past draws of the
// analysis window and stops at a draw that a row matches in enough main numbers.
#include "core/mainstate.h"
#include "calc/tipevaluation.h"
#include "draws/drawrecord.h"
#include "draws/navigation.h"

#include <QList>
#include <functional>

namespace zp {

struct HistorySearchSteps {
    std::function<void(const DrawRecord&)> showDraw;          // a draw is examined
    std::function<void(int row)> showRowHits;                 // after the row's tip check
    std::function<bool(double date)> goOn;                    // a row matched; false ends
};

// Examines the records dated start..end (both included) that the strict draw-day filter
// admits: each goes into state.currentDraw (date and values only) and every row is
// checked with zettelcheck. Returns false when goOn ended the search.
bool searchHistory(EvaluationResults& state, const QList<DrawRecord>& records,
                   const std::array<std::array<QString, 6>, TipRowCount>& rows, int threshold,
                   double start, double end, const DrawDayFilter& filter, const HistorySearchSteps& steps);

} // namespace zp
