#pragma once
// The draw comparison: each draw from the picked date on is compared with every earlier
// draw of the analysis window and with the next three draws the navigation steps to, and
// the numbers they share are tallied. Runs on the history in memory; the window shows the
// final state and the report.
#include "core/mainstate.h"
#include "draws/drawrecord.h"
#include "draws/navigation.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>

namespace zp {

struct DrawComparisonTally {
    // index = shared main numbers 0..6: earlier draws, next, second-next, third-next draw
    std::array<std::array<quint32, 7>, 4> counts{};
    int passes = 0;
    bool operator==(const DrawComparisonTally&) const = default;
};

struct DrawComparisonInput {
    double pickedDate = 0;      // DateTimePicker1
    double analysisStart = 0;   // DateTimePicker2
    DrawDayFilter filter;       // stepping form
    int threshold = 6;
};

struct DrawComparisonHooks {
    // The records, asked for at every pass as the draws file is read again; may throw
    // DrawsFileError.
    std::function<QList<DrawRecord>()> records;
    // An earlier draw shares threshold numbers or more: true goes on.
    std::function<bool(double date, int hits)> found;
    // Once per pass: the end date and the examined draw's date.
    std::function<void(double endDate, double examined)> pass;
};

struct DrawComparisonResult {
    bool completed = false;     // false: the user answered No
    DrawComparisonTally tally;
    int lastExamined = -1;      // record whose numbers row 1 ends with; -1 for none
    int shown = -1;             // record the display ends on
    double picker = 0;          // date the draw picker ends on
    double analysisStart = 0;
    double analysisEnd = 0;
};

// The passes end after the pass whose first step forward reaches no new draw: at the end
// of the history, or at the last draw the enabled draw days reach. A count above 6 (a
// hand-entered draw repeating a number) is tallied at 6.
DrawComparisonResult runDrawComparison(const DrawComparisonInput& in, const DrawComparisonHooks& hooks);

// Main numbers of draw b found in the six numbers of draw a, counted as the tip check
// counts them (a repeated number counts each time it matches).
int sharedNumbers(const std::array<int, 6>& tip, const DrawRecord& r);

// The 35 report lines.
QStringList drawComparisonLines(const DrawComparisonTally& tally, const MessageTexts& m);
// A plain RTF document of the lines in Arial 13 pixels, one paragraph per line.
QByteArray rtfDocument(const QStringList& lines);

} // namespace zp
