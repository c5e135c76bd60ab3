#pragma once
// The acceptance check of the tip calculation and the routines its filters use.
#include "core/mainstate.h"
#include "core/calcparams.h"
#include "calc/candidatelist.h"
#include "calc/tipnumbers.h"
#include "draws/drawrecord.h"
#include "draws/navigation.h"

#include <QList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zp {

// What the draws-file filters take from the window when they run.
struct ScanInput {
    double pickerStart = 0;   // DateTimePicker2
    double pickerEnd = 0;     // DateTimePicker1
    DrawDayFilter filter;
};

// True when no draw of the analysis window reaches h hits with t (the bonus counts with
// withBonus). Loads each examined draw into state.currentDraw.
bool Secheroderfuenfer(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, bool withBonus,
                       const ScanInput& in);
// True when no draw of the last N/2 weeks before the end date reaches h hits with t.
bool dreierodervierer(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, int n, bool withBonus,
                      const ScanInput& in);

// Runs the draws-file filters.
class DrawScans {
public:
    virtual ~DrawScans() = default;
    virtual bool Secheroderfuenfer(const Tip& t, int h, bool withBonus) = 0;
    virtual bool dreierodervierer(const Tip& t, int h, int n, bool withBonus) = 0;
};

// The draws-file filters over the history, leaving the shared state as they go. The
// history is asked for at every scan, so a draws file that went missing fails there.
class HistoryScans : public DrawScans {
public:
    HistoryScans(MainState& state, std::function<QList<DrawRecord>()> records, const ScanInput& input)
        : state_(state), records_(std::move(records)), input_(input) {}
    bool Secheroderfuenfer(const Tip& t, int h, bool withBonus) override
    {
        return zp::Secheroderfuenfer(state_, records_(), t, h, withBonus, input_);
    }
    bool dreierodervierer(const Tip& t, int h, int n, bool withBonus) override
    {
        return zp::dreierodervierer(state_, records_(), t, h, n, withBonus, input_);
    }

private:
    MainState& state_;
    std::function<QList<DrawRecord>()> records_;
    ScanInput input_;
};

// Tippcheck on the sorted candidate: true when it passes every active filter. accepted
// holds the rows dealt with so far (R of them), lastDraws the last three draws.
bool Tippcheck(const Tip& t, const CalcParams& p, const std::vector<Tip>& accepted,
               const std::array<DrawValues, 3>& lastDraws, DrawScans& scans);

// What the relaxation changes when the run counter reaches one of its points.
struct Relaxation {
    bool untickForcedPair = false;
    std::optional<int> neverDrawnHits;
    std::optional<int> secondLastDrawMax;   // set before lastDrawMax
    std::optional<int> lastDrawMax;
    bool any() const { return untickForcedPair || neverDrawnHits || secondLastDrawMax || lastDrawMax; }
    // Applies the change to a snapshot of the settings.
    void applyTo(CalcParams& p) const;
};
// row counted from 1
Relaxation relaxationAt(qint64 runCounter, qint64 maxRuns, int row);

} // namespace zp
