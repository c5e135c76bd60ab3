#pragma once
// The tip calculation without a window: builds the candidate list from the statistics,
// then draws rows until each passes the acceptance check, on a snapshot of the settings
// and the history in memory. The window's controller shows its progress through the
// observer; a back-test runs it per draw, from the window with an observer that lets the
// window answer now and then.
#include "calc/acceptancecheck.h"
#include "core/calcparams.h"
#include "calc/candidatelist.h"

#include <QList>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <optional>

namespace zp {

class RandomGenerator;

struct CalculationInput {
    CalcParams params;                                   // settings snapshot
    std::array<DrawValues, 3> lastDraws{};               // latest first
    // the six field texts of each locked row; unlocked rows are recalculated
    std::array<std::optional<std::array<QString, 6>>, 12> locked;
    qint64 maxRuns = 100000;
    ScanInput scan;
};

class CalculationObserver {
public:
    virtual ~CalculationObserver() = default;
    // After the list is built; false abandons the run.
    virtual bool adjustList(Zahlenliste&) { return true; }
    virtual void loopStarting() {}
    // Each sorted candidate before its check.
    virtual void candidate(int /*row*/, const Tip& /*t*/) {}
    virtual void relaxed(const Relaxation& /*r*/, const CalcParams& /*now*/) {}
    // Row 1..12 as it ends up: zeros when nothing was found.
    virtual void rowDone(int /*row*/, const Tip& /*t*/, bool /*locked*/) {}
};

struct CalculationResult {
    enum class Outcome { Done, Abandoned, Failed };
    Outcome outcome = Outcome::Failed;
    std::array<Tip, 12> rows{};
    bool complete = false;        // every requested row filled, or stopped before the budget ran out
    qint64 runs = 0;
    CalcParams paramsAtEnd;       // the snapshot with the relaxations applied
};

class Calculator {
public:
    // state receives the side effects of the draws-file filters (the draw they examined
    // last), as the window's shared state does.
    Calculator(MainState& state, QList<DrawRecord> records, RandomGenerator& rng)
        : state_(state), records_([r = std::move(records)] { return r; }), rng_(rng) {}
    // The records are asked for at every scan of the draws-file filters; the provider may
    // throw DrawsFileError.
    Calculator(MainState& state, std::function<QList<DrawRecord>()> records, RandomGenerator& rng)
        : state_(state), records_(std::move(records)), rng_(rng) {}

    // Throws ConversionError for a locked row that holds no six whole numbers.
    CalculationResult run(const CalculationInput& in, ListBuildHost& host, CalculationObserver& observer);
    CalculationResult run(const CalculationInput& in, ListBuildHost& host)
    {
        CalculationObserver none;
        return run(in, host, none);
    }

    // Safe from the observer or another thread; the current candidate ends the run.
    void requestStop() { stop_ = true; }
    // New settings for the rest of the run, from the next candidate on.
    void setParams(const CalcParams& p)
    {
        pending_ = p;
        hasPending_ = true;
    }
    bool stopRequested() const { return stop_; }
    const Zahlenliste& list() const { return list_; }

private:
    MainState& state_;
    std::function<QList<DrawRecord>()> records_;
    RandomGenerator& rng_;
    CalcParams pending_;
    bool hasPending_ = false;
    Zahlenliste list_;
    std::atomic<bool> stop_ = false;
};

} // namespace zp
