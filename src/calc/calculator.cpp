/*
 * Runs one tip calculation on a snapshot of the settings. It builds the candidate list through the
 * host and lets the observer adjust the list or abandon the run. It then fills rows 1 to 12 in
 * order: locked rows are parsed from their texts, and the other rows draw six distinct numbers
 * until Tippcheck accepts them against the rows already taken. Each candidate costs one run of the
 * shared budget. Relaxations, settings passed to setParams and a stop request all take effect
 * between candidates.
 */
#include "calc/calculator.h"

#include "platform/programtexts.h"
#include "platform/random.h"
#include "platform/strconv.h"

#include <algorithm>

namespace zp {

CalculationResult Calculator::run(const CalculationInput& in, ListBuildHost& host, CalculationObserver& observer)
{
    CalculationResult result;
    // Clears settings left pending from an earlier run, so only setParams calls made during this
    // run replace the snapshot.
    hasPending_ = false;
    CalcParams p = in.params;
    const MessageTexts& m = state_.messages;

    // A failed chart routine returns the result with its default outcome, Failed.
    if (!buildZahlenliste(list_, p, in.lastDraws, m, host))
        return result;
    if (!observer.adjustList(list_)) {
        result.outcome = CalculationResult::Outcome::Abandoned;
        return result;
    }
    observer.loopStarting();

    // Six different numbers cannot come from fewer; such a list ends the run as if the
    // budget were used up instead of drawing for ever.
    const bool listUsable = list_.distinctNumbers() >= 6;
    const qint64 maxRuns = in.maxRuns;
    qint64 runs = 0;
    std::vector<Tip> accepted;
    accepted.reserve(12);
    bool everyRequestedRowFilled = true;
    // Built once and shared by every Tippcheck of the run.
    HistoryScans scans(state_, records_, in.scan);

    for (int r = 1; r <= 12; ++r) {
        Tip t{};
        const bool locked = in.locked[std::size_t(r - 1)].has_value();
        if (locked) {
            const auto& texts = *in.locked[std::size_t(r - 1)];
            for (int q = 0; q < 6; ++q) {
                const std::optional<int> v = strToInt(texts[std::size_t(q)]);
                if (!v)
                    throw ConversionError(translate(QStringLiteral("Der gesperrte %1. Tipp enthält keine sechs ganzen Zahlen."))
                                              .arg(r)
                                              .toStdString());
                t[std::size_t(q)] = *v;
            }
        } else {
            // Row 1 is never skipped. A later row is skipped once the budget is spent or when it
            // lies beyond p.tipCount, so with a tipCount of 3, rows 4 to 12 stay zeros unless they
            // are locked.
            const bool skipped = r >= 2 && (runs >= maxRuns || r > p.tipCount);
            // k is the 1-based slot the next drawn number goes into; it reaches 7 once six numbers
            // are in.
            int k = 1;
            if (!skipped && listUsable) {
                while (k < 7 && runs < maxRuns && !stop_) {
                    ++runs;
                    if (hasPending_) {
                        p = pending_;
                        hasPending_ = false;
                    }
                    // The relaxation depends on how far runs has got through maxRuns for this row.
                    // It is applied to the working copy p, so it carries on into later rows.
                    const Relaxation relax = relaxationAt(runs, maxRuns, r);
                    if (relax.any()) {
                        relax.applyTo(p);
                        observer.relaxed(relax, p);
                    }
                    // An empty place (0), or a number already in the row, turns n into 0. That
                    // writes 0 back into the same slot and leaves k unchanged, so the slot is
                    // drawn again.
                    while (t[5] == 0) {
                        int n = list_.drawNumber(rng_);
                        for (int j = 0; j < k - 1; ++j)
                            if (t[std::size_t(j)] == n)
                                n = 0;
                        t[std::size_t(k - 1)] = n;
                        if (n > 0)
                            ++k;
                    }
                    std::sort(t.begin(), t.end());
                    observer.candidate(r, t);
                    // Settings passed to setParams from the candidate callback already apply to
                    // this candidate's check.
                    if (hasPending_) {
                        p = pending_;
                        hasPending_ = false;
                    }
                    if (!Tippcheck(t, p, accepted, in.lastDraws, scans)) {
                        // A rejected candidate empties the row and restarts at slot 1. An accepted
                        // one leaves k at 7, which ends the loop.
                        t = Tip{};
                        k = 1;
                    }
                }
            }
            // A candidate accepted on the budget's last run is a found row like any other.
            if (k < 7)
                t = Tip{};
            std::sort(t.begin(), t.end());
            // Only requested rows, and row 1, count towards completeness; a zero first number
            // after sorting marks an empty row.
            if ((r == 1 || r <= p.tipCount) && t[0] == 0)
                everyRequestedRowFilled = false;
        }
        result.rows[std::size_t(r - 1)] = t;
        observer.rowDone(r, t, locked);
        // Every row joins accepted, whether locked, found or empty, so later rows are checked
        // against it.
        accepted.push_back(t);
    }

    result.outcome = CalculationResult::Outcome::Done;
    // The status follows the rows: a row found on the budget's last candidate still
    // leaves every requested row filled.
    result.complete = (runs < maxRuns && listUsable) || everyRequestedRowFilled;
    result.runs = runs;
    result.paramsAtEnd = p;
    return result;
}

} // namespace zp
