/*
 * Decides whether a candidate tip row is accepted. Tippcheck applies the ticked filters in a fixed
 * order and returns false at the first one that fails: overlap with the accepted rows, forced
 * pair, runs of three, the sum window, hits with the last three draws, even and odd minima, the
 * draws-file scans through DrawScans, and the prime minimum. Secheroderfuenfer and
 * dreierodervierer scan the records of a date window and leave the tip check of a draw in the
 * shared state. relaxationAt names the settings to loosen at fixed run-counter values.
 */
#include "calc/tippcheck.h"

#include "platform/dates.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

constexpr int kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59};

// Hits of t with the first L values of a draw (L = 7 counts the bonus number).
int hitsWith(const Tip& t, const DrawValues& d, bool withBonus)
{
    int hits = 0;
    for (int x : t)
        for (int i = 1; i <= (withBonus ? 7 : 6); ++i)
            if (x == d[std::size_t(i)]) {
                ++hits;
                break;
            }
    return hits;
}

// The tip check of the draws-file filters: main-number hits as Zettelcheck counts them,
// plus one for the bonus number when it counts.
int zettelHits(const Tip& t, const DrawRecord& r, bool withBonus)
{
    // Counts every equal pair, so a number repeated in the draw counts twice; the bonus number
    // adds at most one.
    int hits = 0;
    bool bonus = false;
    for (quint8 n : r.numbers)
        for (int x : t)
            if (x == n)
                ++hits;
    for (int x : t)
        if (x == r.bonus)
            bonus = true;
    return quint8(hits) + (bonus && withBonus ? 1 : 0);
}

// Leaves the shared state as the last examined draw's tip check left it.
void leaveDraw(MainState& s, const DrawRecord& r, const Tip& t)
{
    // Same steps as zettelcheck, but the tip is already numeric, so the check never stops early.
    s.currentDraw.date = r.date;
    for (int i = 0; i < 6; ++i)
        s.currentDraw.values[std::size_t(i + 1)] = r.numbers[std::size_t(i)];
    s.currentDraw.values[7] = r.bonus;
    s.currentDraw.values[8] = r.superzahl;
    s.hitCount = 0;
    s.bonusHit = 0;
    s.hitFlags.fill(0);
    for (int i = 1; i <= 6; ++i)
        for (int p = 0; p < 6; ++p)
            if (t[std::size_t(p)] == s.currentDraw.values[std::size_t(i)]) {
                s.hitFlags[std::size_t(p + 1)] = 1;
                ++s.hitCount;
            }
    for (int p = 0; p < 6; ++p)
        if (t[std::size_t(p)] == s.currentDraw.values[7]) {
            s.hitFlags[std::size_t(p + 1)] = 2;
            s.bonusHit = 1;
        }
}

bool scan(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, bool withBonus, double start,
          double end, const DrawDayFilter& filter)
{
    s.series.empty();
    const DrawRecord* last = nullptr;
    bool passed = true;
    for (const DrawRecord& r : records) {
        // floor drops the time of day. The window is open at the start and closed at the end: a
        // draw on the start day is skipped, one on the end day is examined.
        const double d = std::floor(r.date);
        if (!(start < d && d <= end) || !filter.countsInStatistics(r.date))
            continue;
        last = &r;
        // The first draw that reaches h ends the scan and is the draw left in the state; otherwise
        // it is the last draw of the window. With no draw in the window the state is left
        // untouched.
        if (zettelHits(t, r, withBonus) >= h) {
            passed = false;
            break;
        }
    }
    if (last)
        leaveDraw(s, *last, t);
    return passed;
}

} // namespace

int primzahlen(const Tip& t)
{
    return int(std::count_if(t.begin(), t.end(), [](int x) {
        return std::find(std::begin(kPrimes), std::end(kPrimes), x) != std::end(kPrimes);
    }));
}

int GeradeImTipp(const Tip& t) { return int(std::count_if(t.begin(), t.end(), [](int x) { return x % 2 == 0; })); }
int UngeradeImTipp(const Tip& t) { return int(std::count_if(t.begin(), t.end(), [](int x) { return x % 2 != 0; })); }

bool Secheroderfuenfer(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, bool withBonus,
                       const ScanInput& in)
{
    s.analysisStart = std::floor(in.pickerStart);
    s.analysisEnd = std::floor(in.pickerEnd);
    return scan(s, records, t, h, withBonus, s.analysisStart, s.analysisEnd, in.filter);
}

bool dreierodervierer(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, int n, bool withBonus,
                      const ScanInput& in)
{
    s.analysisEnd = std::floor(in.pickerEnd);
    // N draws at two a week: N / 2 weeks, the fraction kept
    const double start = s.analysisEnd - n / 2.0 * 7.0;
    return scan(s, records, t, h, withBonus, start, s.analysisEnd, in.filter);
}

bool Tippcheck(const Tip& t, const CalcParams& p, const std::vector<Tip>& accepted,
               const std::array<DrawValues, 3>& lastDraws, DrawScans& scans)
{
    // 1. overlap with the rows above
    if (!accepted.empty()) {
        int minO = 6, maxO = 0;
        bool eachOutside = false;
        for (const Tip& a : accepted) {
            int o = 0;
            for (int x : t)
                if (std::find(a.begin(), a.end(), x) != a.end())
                    ++o;
            minO = std::min(minO, o);
            maxO = std::max(maxO, o);
            // The overlap is the count of tip numbers found in the accepted row. box(27) rejects
            // when any single accepted row falls outside pos(9)..pos(3); box(3) and box(24) reject
            // only when even the extreme overlap does. Example: overlaps 1 and 4 with pos(3) = 3:
            // box(27) rejects, box(3) passes, since the minimum 1 is at most 3.
            if (o > p.pos(3) || o < p.pos(9))
                eachOutside = true;
        }
        if (p.box(27) && eachOutside)
            return false;
        if (p.box(3) && minO > p.pos(3))
            return false;
        if (p.box(24) && maxO < p.pos(9))
            return false;
    }
    // 2. forced pair
    if (p.box(8)) {
        bool pair = false;
        // Relies on the sorted tip: a pair is two neighbouring numbers such as 5, 6.
        for (int i = 0; i < 5; ++i)
            pair = pair || t[std::size_t(i + 1)] == t[std::size_t(i)] + 1;
        if (!pair)
            return false;
    }
    // 3. no runs of three
    if (p.box(18))
        for (int i = 0; i < 4; ++i)
            if (t[std::size_t(i + 1)] == t[std::size_t(i)] + 1 && t[std::size_t(i + 2)] == t[std::size_t(i + 1)] + 1)
                return false;
    // 4. sum window, always
    int sum = 0;
    for (int x : t)
        sum += x;
    // Active whatever the boxes say.
    if (sum < p.pos(1) || sum > p.pos(2))
        return false;
    // 5.-7. the last three draws
    const bool withBonus = p.box(35);
    // d = 0 is the latest draw. A limit of 0 turns its filter off even when its box is ticked.
    const int drawBox[3] = {4, 5, 23};
    const int drawLimit[3] = {4, 5, 11};
    for (int d = 0; d < 3; ++d)
        if (p.box(drawBox[d]) && p.pos(drawLimit[d]) > 0 && hitsWith(t, lastDraws[std::size_t(d)], withBonus) > p.pos(drawLimit[d]))
            return false;
    // 8., 9. even and odd minima
    if (p.box(25) && GeradeImTipp(t) < p.pos(15))
        return false;
    if (p.box(26) && UngeradeImTipp(t) < p.pos(16))
        return false;
    // 10.-12. the draws-file scans, the dear ones last
    if (p.box(28) && !scans.dreierodervierer(t, p.pos(17), p.pos(18), withBonus))
        return false;
    if (p.box(34) && !scans.dreierodervierer(t, p.pos(20), p.pos(21), withBonus))
        return false;
    if (p.box(9) && !scans.Secheroderfuenfer(t, p.pos(6), withBonus))
        return false;
    // 13. primes
    if (p.box(22) && primzahlen(t) < p.pos(10))
        return false;
    return true;
}

Relaxation relaxationAt(qint64 runCounter, qint64 maxRuns, int row)
{
    Relaxation r;
    // The points fire only at exact counter values. Example with maxRuns 100000: the pair is
    // unticked at 50000, and from row 3 on upDown6 goes to 6 at 80000, upDown5/upDown4 to 2/1 at
    // 90000 and to 3/2 at 95000.
    if (runCounter == maxRuns / 2)
        r.untickForcedPair = true;
    if (row >= 3) {
        if (runCounter == maxRuns - 20000)
            r.upDown6 = 6;
        if (runCounter == maxRuns - 10000) {
            r.upDown5 = 2;
            r.upDown4 = 1;
        }
        if (runCounter == maxRuns - 5000) {
            r.upDown5 = 3;
            r.upDown4 = 2;
        }
    }
    return r;
}

} // namespace zp
