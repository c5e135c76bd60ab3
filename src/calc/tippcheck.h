#pragma once
// The acceptance check of the tip calculation and the routines its filters use.
#include "app/mainstate.h"
#include "calc/calcparams.h"
#include "calc/zahlenliste.h"
#include "draws/drawrecord.h"
#include "draws/navigation.h"

#include <QList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zp {

using Tip = std::array<int, 6>;   // t1..t6

int primzahlen(const Tip& t);
int GeradeImTipp(const Tip& t);
int UngeradeImTipp(const Tip& t);

// What the draws-file filters take from the window when they run.
struct ScanInput {
    double pickerStart = 0;   // DateTimePicker2
    double pickerEnd = 0;     // DateTimePicker1
    DrawDayFilter filter;
};

// True when no draw of the analysis window reaches h hits with t (the bonus counts with
// withBonus). Loads each examined draw into state.currentDraw and empties the chart.
bool Secheroderfuenfer(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, bool withBonus,
                       const ScanInput& in);
// True when no draw of the last N/2 weeks before the end date reaches h hits with t.
bool dreierodervierer(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, int n, bool withBonus,
                      const ScanInput& in);

// Runs the draws-file filters; throws DrawsFileError when the file cannot be read.
class DrawScans {
public:
    virtual ~DrawScans() = default;
    virtual bool Secheroderfuenfer(const Tip& t, int h, bool withBonus) = 0;
    virtual bool dreierodervierer(const Tip& t, int h, int n, bool withBonus) = 0;
};

// Tippcheck on the sorted candidate: true when it passes every active filter. accepted
// holds the rows dealt with so far (R of them), lastDraws the last three draws.
bool Tippcheck(const Tip& t, const CalcParams& p, const std::vector<Tip>& accepted,
               const std::array<DrawValues, 3>& lastDraws, DrawScans& scans);

// What the relaxation changes when the run counter reaches one of its points.
struct Relaxation {
    bool untickForcedPair = false;   // CheckBox8
    std::optional<int> upDown6;
    std::optional<int> upDown5;      // set before upDown4
    std::optional<int> upDown4;
    bool any() const { return untickForcedPair || upDown6 || upDown5 || upDown4; }
};
// row counted from 1
Relaxation relaxationAt(qint64 runCounter, qint64 maxRuns, int row);

} // namespace zp
