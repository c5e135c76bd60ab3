#include "calc/acceptancecheck.h"

#include "calc/tipevaluation.h"
#include "platform/dates.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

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
    s.currentDraw.date = r.date;
    takeDrawValues(s.currentDraw, r);
    // every whole number reads back from its text, so the check sees t itself
    std::array<QString, 6> z;
    for (int p = 0; p < 6; ++p)
        z[std::size_t(p)] = QString::number(t[std::size_t(p)]);
    zettelcheck(s, z);
}

bool scan(MainState& s, const QList<DrawRecord>& records, const Tip& t, int h, bool withBonus, double start,
          double end, const DrawDayFilter& filter)
{
    // The chart keeps the bars of the statistic that drew it last: a calculation leaves its
    // last chart whole behind it.
    s.series.series1Active = false;
    const DrawRecord* last = nullptr;
    bool passed = true;
    for (const DrawRecord& r : records) {
        const double d = std::floor(r.date);
        if (!(start < d && d <= end) || !filter.countsInStatistics(r.date))
            continue;
        last = &r;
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
            if (o > p.maxOverlap || o < p.minOverlap)
                eachOutside = true;
        }
        if (p.overlapEachRow && eachOutside)
            return false;
        if (p.maxOverlapOn && minO > p.maxOverlap)
            return false;
        if (p.minOverlapOn && maxO < p.minOverlap)
            return false;
    }
    // 2. forced pair
    if (p.forcePair) {
        bool pair = false;
        for (int i = 0; i < 5; ++i)
            pair = pair || t[std::size_t(i + 1)] == t[std::size_t(i)] + 1;
        if (!pair)
            return false;
    }
    // 3. no runs of three
    if (p.noRunsOfThree)
        for (int i = 0; i < 4; ++i)
            if (t[std::size_t(i + 1)] == t[std::size_t(i)] + 1 && t[std::size_t(i + 2)] == t[std::size_t(i + 1)] + 1)
                return false;
    // 4. sum window, always
    const int sum = sumOf(t);
    if (sum < p.sumMin || sum > p.sumMax)
        return false;
    // 5.-7. the last three draws
    const bool withBonus = p.bonusCounts;
    const bool drawOn[3] = {p.lastDrawOn, p.secondLastDrawOn, p.thirdLastDrawOn};
    const int drawLimit[3] = {p.lastDrawMax, p.secondLastDrawMax, p.thirdLastDrawMax};
    for (int d = 0; d < 3; ++d)
        if (drawOn[d] && drawLimit[d] > 0 && hitsWith(t, lastDraws[std::size_t(d)], withBonus) > drawLimit[d])
            return false;
    // 8., 9. even and odd minima
    if (p.minEvenOn && GeradeImTipp(t) < p.minEven)
        return false;
    if (p.minOddOn && UngeradeImTipp(t) < p.minOdd)
        return false;
    // 10.-12. the draws-file scans, the dear ones last
    if (p.recentHitsAOn && !scans.dreierodervierer(t, p.recentHitsA, p.recentDrawsA, withBonus))
        return false;
    if (p.recentHitsBOn && !scans.dreierodervierer(t, p.recentHitsB, p.recentDrawsB, withBonus))
        return false;
    if (p.neverDrawnOn && !scans.Secheroderfuenfer(t, p.neverDrawnHits, withBonus))
        return false;
    // 13. primes
    if (p.minPrimesOn && primzahlen(t) < p.minPrimes)
        return false;
    return true;
}

Relaxation relaxationAt(qint64 runCounter, qint64 maxRuns, int row)
{
    Relaxation r;
    if (runCounter == maxRuns / 2)
        r.untickForcedPair = true;
    if (row >= 3) {
        if (runCounter == maxRuns - 20000)
            r.neverDrawnHits = 6;
        if (runCounter == maxRuns - 10000) {
            r.secondLastDrawMax = 2;
            r.lastDrawMax = 1;
        }
        if (runCounter == maxRuns - 5000) {
            r.secondLastDrawMax = 3;
            r.lastDrawMax = 2;
        }
    }
    return r;
}

void Relaxation::applyTo(CalcParams& p) const
{
    if (untickForcedPair)
        p.forcePair = false;
    if (neverDrawnHits)
        p.neverDrawnHits = *neverDrawnHits;
    if (secondLastDrawMax)
        p.secondLastDrawMax = *secondLastDrawMax;
    if (lastDrawMax)
        p.lastDrawMax = *lastDrawMax;
}

} // namespace zp
