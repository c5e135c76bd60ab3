/*
 * Builds and holds the weighted candidate list. Each place holds a number from 1 to 59, or 0 when
 * empty; C is where appends write, and E is the last place a draw may pick. buildZahlenliste
 * appends numbers from the statistics charts through the host. It then closes the list with or
 * without the base block, purges values according to the settings and compacts the list.
 * listeAusZahlenwahl rebuilds the list from the weighting form instead. A draw picks uniformly
 * among places 0 to E, so a number's chance follows how many places it holds.
 */
#include "calc/candidatelist.h"

#include "platform/programtexts.h"
#include "platform/random.h"
#include "platform/strconv.h"

#include <cmath>

namespace zp {

void Zahlenliste::clear()
{
    // E at -1 makes every loop over 0..E run zero times until a list is closed.
    places_.assign(Places, 0);
    C_ = 0;
    E_ = -1;
}

void Zahlenliste::ensure(int index)
{
    // New places start as zeros, so growing never adds a number.
    if (index >= int(places_.size()))
        places_.resize(std::size_t(index) + 1, 0);
}

void Zahlenliste::append(int n)
{
    ensure(C_);
    places_[std::size_t(C_)] = quint8(n);
    ++C_;
}

void Zahlenliste::ZahlAnhaengen(int n, int w)
{
    if (w < 0)
        return;
    // A weight of 0 or 1 earns two places; a weight of 3 earns four.
    const int times = w >= 1 ? w + 1 : 2;
    for (int i = 0; i < times; ++i) {
        ++C_;
        ensure(C_);
        places_[std::size_t(C_)] = quint8(n);
    }
}

void Zahlenliste::appendBase()
{
    // Needs 61 places from C. With C at 100, place 100 stays empty, 101 to 159 hold 1 to 59, place
    // 160 holds 1 again, and E becomes 160.
    ensure(C_ + 60);
    places_[std::size_t(C_)] = 0;
    for (int n = 1; n <= 59; ++n)
        places_[std::size_t(C_ + n)] = quint8(n);
    places_[std::size_t(C_ + 60)] = 1;
    E_ = C_ + 60;
}

void Zahlenliste::endAtAppendCounter()
{
    ensure(C_);
    E_ = C_;
}

void Zahlenliste::purgeValues(const std::array<qint32, 9>& draw)
{
    // Compares every place 0..E with draw entries 1 to 7, the six numbers and the bonus; entries 0
    // and 8 are not purged.
    for (int i = 0; i <= E_; ++i)
        for (int v = 1; v <= 7; ++v)
            if (places_[std::size_t(i)] == draw[std::size_t(v)])
                places_[std::size_t(i)] = 0;
}

void Zahlenliste::purgeBelow(int limit)
{
    // With a limit of 13, every place holding 1 to 12 is emptied; empty places stay 0.
    for (int i = 0; i <= E_; ++i)
        if (places_[std::size_t(i)] < limit)
            places_[std::size_t(i)] = 0;
}

void Zahlenliste::purgeFirstOfEach(int from, int to)
{
    // Only the first place holding each value is emptied, so a number held in four places keeps
    // three.
    for (int k = from; k <= to; ++k) {
        for (int i = 0; i <= E_; ++i) {
            if (places_[std::size_t(i)] == k) {
                places_[std::size_t(i)] = 0;
                break;
            }
        }
    }
}

void Zahlenliste::removeEmpty()
{
    // Each empty place p is filled by moving the last place into it and shrinking E. The while
    // loop repeats when the moved value was itself 0. Order is not kept, which a uniform draw does
    // not depend on.
    for (int p = 0; p <= E_; ++p) {
        while (p <= E_ && places_[std::size_t(p)] == 0) {
            places_[std::size_t(p)] = places_[std::size_t(E_)];
            places_[std::size_t(E_)] = 0;
            --E_;
        }
    }
    C_ = E_;
}

int Zahlenliste::AnzahlInListe(int n) const
{
    int count = 0;
    for (int i = 0; i <= E_; ++i)
        if (places_[std::size_t(i)] == n)
            ++count;
    return count;
}

int Zahlenliste::distinctNumbers() const
{
    // Places are quint8, so 256 flags cover every value a place can hold.
    std::array<bool, 256> seen{};
    int count = 0;
    for (int i = 0; i <= E_; ++i) {
        const quint8 v = places_[std::size_t(i)];
        if (v != 0 && !seen[v]) {
            seen[v] = true;
            ++count;
        }
    }
    return count;
}

int Zahlenliste::drawNumber(RandomGenerator& rng) const
{
    // Each place 0..E is equally likely, so a number held in four places comes up four times as
    // often as one held in a single place.
    return places_[std::size_t(rng.random(E_ + 1))];
}

namespace {

int rounded(double v) { return int(std::nearbyint(v)); }

using P = CalcParams;

struct Block {
    bool P::*on;
    bool P::*partner;      // frequent partner of a rare block
    ListChart chart;
    int text;              // MessageTexts index of the block's name
    int group;             // group size; 1 for the number blocks
    bool rare;
    int P::*percent;       // number blocks: the share X
    bool oneBlank;         // its first band text has one blank before "Max:"
};

// The blocks are taken in this order. Each rare block follows its frequent partner and reuses the
// chart that partner left when the partner is ticked.
constexpr Block kBlocks[] = {
    {&P::pairsFrequent, nullptr, ListChart::Pairs, 18, 2, false, nullptr, false},
    {&P::pairsRarest, &P::pairsFrequent, ListChart::Pairs, 18, 2, true, nullptr, false},
    {&P::triplesFrequent, nullptr, ListChart::Triples, 19, 3, false, nullptr, false},
    {&P::triplesRarest, &P::triplesFrequent, ListChart::Triples, 19, 3, true, nullptr, false},
    {&P::quadruplesFrequent, nullptr, ListChart::Quadruples, 20, 4, false, nullptr, false},
    {&P::quadruplesRarest, &P::quadruplesFrequent, ListChart::Quadruples, 20, 4, true, nullptr, true},
    {&P::numbersFrequent, nullptr, ListChart::Distribution, 0, 1, false, &P::frequentPercent, false},
    {&P::numbersRare, &P::numbersFrequent, ListChart::Distribution, 0, 1, true, &P::rarePercent, false},
    {&P::overdueNumbers, nullptr, ListChart::Overdue, 21, 1, false, &P::overduePercent, true},
};

// With lo 3, hi 7 and a counter c of 40, this gives "Min: 3  Max: 7  40".
QString bandText(int lo, int hi, int c, bool oneBlank)
{
    return QStringLiteral("Min: ") + QString::number(lo) + (oneBlank ? QStringLiteral(" Max: ") : QStringLiteral("  Max: "))
           + QString::number(hi) + QStringLiteral("  ") + QString::number(c);
}

} // namespace

bool buildZahlenliste(Zahlenliste& list, const CalcParams& p, const std::array<DrawValues, 3>& lastDraws,
                      const MessageTexts& m, ListBuildHost& host)
{
    list.clear();
    for (const Block& b : kBlocks) {
        if (!(p.*b.on))
            continue;
        // A rare block runs its chart only when its partner is off; otherwise the partner's series
        // is still current.
        if (!b.rare || !(p.*b.partner)) {
            host.status([&m, t = b.text] { return m[17] + QStringLiteral(" ") + m[t]; });
            if (!host.runChart(b.chart))
                return false;
        }
        const StatisticSeries& s = host.series();
        const double mn = s.minimum, mx = s.maximum;
        if (b.group > 1) {
            // Group blocks use the top 30 percent of the series' range, or for rare blocks the
            // bottom 30 percent above 0. With a minimum of 10 and a maximum of 20, frequent takes
            // 17 < y <= 20 and rare takes 0 < y <= 13.
            const int lo = b.rare ? 0 : rounded(mx - 0.3 * (mx - mn));
            const int hi = b.rare ? rounded(mn + 0.3 * (mx - mn)) : rounded(mx);
            host.status([=, c = list.appendCounter()] { return bandText(lo, hi, c, b.oneBlank); });
            // A hit at point pt appends pt through pt+group-1, so pt 5 of a triple appends 5, 6
            // and 7. The last group-1 points are not examined.
            for (int pt = 1; pt <= s.count() - (b.group - 1); ++pt) {
                const int y = s.value(pt);
                if (lo < y && y <= hi)
                    for (int k = 0; k < b.group; ++k)
                        list.append(pt + k);
            }
            continue;
        }
        // Pass 1 uses the share percent/100 and appends each hit twice; pass 2 uses half that
        // share and appends once, so a number inside the narrower band gets three places. With 40
        // percent, a minimum of 2 and a maximum of 12, frequent pass 1 takes 8..12 and pass 2
        // takes 10..12.
        for (int pass = 1; pass <= 2; ++pass) {
            const double x = p.*b.percent / (pass == 1 ? 100.0 : 200.0);
            const int lo = b.rare ? rounded(mn) : rounded(mx - x * (mx - mn));
            const int hi = b.rare ? rounded(mn + x * (mx - mn)) : rounded(mx);
            host.status([=, c = list.appendCounter(), one = b.oneBlank && pass == 1] { return bandText(lo, hi, c, one); });
            for (int pt = 1; pt <= s.count(); ++pt) {
                const int y = s.value(pt);
                if (lo <= y && y <= hi)
                    for (int k = 0; k < (pass == 1 ? 2 : 1); ++k)
                        list.append(pt);
            }
        }
    }
    if (p.neighboursOfLastDraw) {
        host.status([&m] { return m[17] + QStringLiteral(" ") + m[22]; });
        // Each of the last draw's entries 1 to 7 adds each neighbour four times; 1 has no lower
        // neighbour and 59 no upper one.
        for (int i = 1; i <= 7; ++i) {
            const int v = lastDraws[0][std::size_t(i)];
            if (v > 1)
                for (int k = 0; k < 4; ++k)
                    list.append(v - 1);
            if (v < 59)
                for (int k = 0; k < 4; ++k)
                    list.append(v + 1);
        }
    }
    // With the base block every number 1..59 stays drawable; without it, only numbers the blocks
    // appended can be drawn.
    if (!p.onlyPreferred)
        list.appendBase();
    else
        list.endAtAppendCounter();

    // A maximum of 0 for a ticked recent draw removes that draw's numbers from the list entirely.
    if (p.lastDrawMax == 0 && p.lastDrawOn)
        list.purgeValues(lastDraws[0]);
    if (p.secondLastDrawMax == 0 && p.secondLastDrawOn)
        list.purgeValues(lastDraws[1]);
    if (p.thirdLastDrawMax == 0 && p.thirdLastDrawOn)
        list.purgeValues(lastDraws[2]);
    if (p.avoidMonths)
        list.purgeBelow(13);
    if (p.lowerDayNumbers)
        list.purgeFirstOfEach(1, 31);
    // Compaction runs after every purge, so the finished list has no empty place within 0..E.
    list.removeEmpty();
    return true;
}

void listeAusZahlenwahl(Zahlenliste& list, const std::array<bool, 60>& ticked, const std::array<QString, 60>& weights)
{
    list.clear();
    for (int n = 1; n <= 59; ++n) {
        // An unticked number gets no places, whatever its weight text says.
        if (!ticked[std::size_t(n)])
            continue;
        const std::optional<int> w = strToInt(weights[std::size_t(n)]);
        if (!w)
            throw ConversionError(translate(QStringLiteral("Die Gewichtung \"%1\" der Zahl %2 ist keine ganze Zahl."))
                                      .arg(weights[std::size_t(n)])
                                      .arg(n)
                                      .toStdString());
        // a weight beyond any list the blocks can build would only exhaust memory
        if (*w > MaxWeight)
            throw ConversionError(translate(QStringLiteral("Die Gewichtung %1 der Zahl %2 ist zu groß (höchstens %3)."))
                                      .arg(*w)
                                      .arg(n)
                                      .arg(MaxWeight)
                                      .toStdString());
        list.ZahlAnhaengen(n, *w);
    }
    // ZahlAnhaengen wrote up to C, so ending at C keeps the last number. Place 0 stays empty but
    // drawable; the draw loops turn a 0 into a redraw.
    list.endAtAppendCounter();
}

} // namespace zp
