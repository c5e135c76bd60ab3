/*
 * Compares the draws of the history with one another and writes the tally as report lines and as
 * an RTF document. runDrawComparison takes one draw per pass as a tip row, counts its shared
 * numbers with every draw of the analysis window before it and with up to three draws the
 * navigation steps to after it, then moves on to the next draw. The caller's hooks supply the
 * records afresh each pass, report progress and may end the run on a match. drawComparisonLines
 * turns the four tables into text that rtfDocument encodes.
 */
#include "stats/drawcomparison.h"

#include "calc/tipevaluation.h"
#include "platform/strconv.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// Row 1's fields as they hold the examined draw's numbers: 0 for a field left empty.
std::array<int, 6> rowOf(const DrawRecord& r)
{
    std::array<int, 6> tip{};
    for (int p = 0; p < 6; ++p)
        tip[std::size_t(p)] = strToInt(normalizeTipField(QString::number(r.numbers[std::size_t(p)]))).value_or(0);
    return tip;
}

} // namespace

int sharedNumbers(const std::array<int, 6>& tip, const DrawRecord& r)
{
    int hits = 0;
    for (int i = 0; i < 6; ++i)
        for (int p = 0; p < 6; ++p) {
            // the tip check ends at a field that holds no number
            if (tip[std::size_t(p)] == 0)
                return hits;
            // Each equal pair of a tip field and a draw number counts once; e.g. tip 1 to 6
            // against a draw of 1, 2, 3, 10, 11, 12 gives 3.
            hits += tip[std::size_t(p)] == r.numbers[std::size_t(i)];
        }
    return hits;
}

DrawComparisonResult runDrawComparison(const DrawComparisonInput& in, const DrawComparisonHooks& hooks)
{
    DrawComparisonResult res;
    res.picker = std::floor(in.pickedDate);
    res.analysisEnd = res.picker;
    QList<DrawRecord> records = hooks.records();
    // An empty history ends at once as completed with zero tallies.
    if (records.isEmpty()) {
        res.completed = true;
        return res;
    }
    int examined = findDrawOnOrAfter(records, res.picker);
    res.picker = std::floor(records[examined].date);
    res.shown = examined;
    // Only the first pass reports the picked draw's date plus 10 as end date; later passes report
    // the last record's date.
    double endDate = res.picker + 10;
    auto tally = [&res](int table, int hits) { ++res.tally.counts[std::size_t(table)][std::size_t(std::min(hits, 6))]; };

    for (;;) {
        const std::array<int, 6> tip = rowOf(records[examined]);
        res.lastExamined = examined;
        if (hooks.pass)
            hooks.pass(endDate, records[examined].date);
        records = hooks.records();
        // The records are read again after the pass hook; a history now too short for the examined
        // index stops the run, still as completed.
        if (records.isEmpty() || examined >= records.size())
            break;
        res.analysisEnd = res.picker;
        res.analysisStart = std::floor(in.analysisStart);
        for (const DrawRecord& r : records) {
            const double d = std::floor(r.date);
            // The earlier draws are those from analysisStart up to, but not including, the
            // examined draw's day.
            if (d < res.analysisStart || d >= res.analysisEnd)
                continue;
            const int hits = sharedNumbers(tip, r);
            tally(0, hits);
            // found returning false ends the run at once, with completed false and the display on
            // the examined draw.
            if (hits >= in.threshold && hooks.found && !hooks.found(r.date, hits)) {
                res.shown = examined;
                return res;
            }
        }
        endDate = std::floor(records.last().date);

        auto step = [&](int from, int dir) {
            const int i = stepDraw(records, from, dir, in.filter);
            // A -1 from stepDraw becomes staying put, so an unchanged date signals that no later
            // draw was reached.
            return i < 0 ? from : i;
        };
        auto dateOf = [&](int i) { return std::floor(records[i].date); };
        double reference = res.picker;
        int at = step(examined, +1);
        const int first = at;
        const double nextStart = dateOf(at);
        // Each further step counts only when it reaches a strictly later date; e.g. with draws 11,
        // 12 and 13 after draw 10, tables 1 to 3 get their hits and the two steps back return at
        // to draw 11, the next one examined.
        if (dateOf(at) > reference) {
            tally(1, sharedNumbers(tip, records[at]));
            reference = dateOf(at);
            at = step(at, +1);
            if (dateOf(at) > reference) {
                tally(2, sharedNumbers(tip, records[at]));
                reference = dateOf(at);
                at = step(at, +1);
                if (dateOf(at) > reference) {
                    tally(3, sharedNumbers(tip, records[at]));
                    at = step(at, -1);
                }
                at = step(at, -1);
            }
        }
        ++res.tally.passes;
        res.picker = nextStart;
        res.shown = at;
        // the last draw the steps reach has had its pass
        if (first == examined || at <= examined)
            break;
        examined = at;
    }
    res.completed = true;
    return res;
}

QStringList drawComparisonLines(const DrawComparisonTally& tally, const MessageTexts& m)
{
    QStringList lines;
    const int headings[] = {40, 41, 42, 43};
    for (int t = 0; t < 4; ++t) {
        // A line holding one blank separates the tables, giving 4 times 8 plus 3, that is 35
        // lines.
        if (t > 0)
            lines << QStringLiteral(" ");
        lines << m[headings[t]];
        for (int k = 0; k <= 6; ++k)
            lines << QString::number(k) + QStringLiteral("x    =>")
                         + QString::number(tally.counts[std::size_t(t)][std::size_t(k)]);
    }
    return lines;
}

QByteArray rtfDocument(const QStringList& lines)
{
    // Arial 13 pixels is 9.75 points; RTF sizes are whole half-points
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    for (const QString& line : lines) {
        for (const QChar c : line) {
            const ushort u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                out += char(u);
            } else if (u >= 0xA0 && u <= 0xFF) {
                // Characters 0xA0 to 0xFF are written as their hex byte, e.g. ä as \'e4, a byte
                // that code page 1252 and Latin-1 share.
                out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace zp
