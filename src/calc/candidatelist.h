#pragma once
// The weighted candidate list of the tip calculation: a number's weight is how many places
// hold it, and a draw picks a place at random.
#include "core/messagetexts.h"
#include "core/calcparams.h"
#include "core/statisticseries.h"
#include "platform/programtexts.h"

#include <QString>
#include <array>
#include <stdexcept>
#include <vector>

namespace zp {

class RandomGenerator;

// A weight text of the weighting form that is no whole number; what() is German.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Zahlenliste {
public:
    static constexpr int Places = 501;

    Zahlenliste() { clear(); }

    // All places empty, the append counter at 0.
    void clear();
    // Appends during the weighting blocks: write at C, then raise C. Past the last of the
    // 501 places the list grows, so no weight a block earned is dropped.
    void append(int n);
    // ZahlAnhaengen: n w + 1 times for w >= 1, twice for w = 0, never for w < 0; each append
    // raises C first, so a rebuilt list leaves place 0 empty.
    void ZahlAnhaengen(int n, int w);
    // The base block: place C empty, then 1..59 and 1 once more; the list ends there.
    void appendBase();
    // Without the base block the list ends at C, the first place never written.
    void endAtAppendCounter();

    void purgeValues(const std::array<qint32, 9>& draw);   // values 1..7 of a draw
    void purgeBelow(int limit);
    void purgeFirstOfEach(int from, int to);
    // Moves the last entries into the emptied places; afterwards 0..E all hold numbers.
    void removeEmpty();

    int AnzahlInListe(int n) const;
    int distinctNumbers() const;
    // A random place 0..E; 0 means an empty place.
    int drawNumber(RandomGenerator& rng) const;

    int appendCounter() const { return C_; }
    int end() const { return E_; }
    int place(int i) const { return places_.at(std::size_t(i)); }
    int size() const { return int(places_.size()); }

private:
    void ensure(int index);

    std::vector<quint8> places_;
    int C_ = 0;
    int E_ = -1;
};

enum class ListChart { Pairs, Triples, Quadruples, Distribution, Overdue };

// What the list building needs of the window: the chart routines, the chart they leave
// and the status panel.
class ListBuildHost {
public:
    virtual ~ListBuildHost() = default;
    // Runs the chart routine and shows it; false when it failed (the error was shown).
    virtual bool runChart(ListChart chart) = 0;
    virtual const StatisticSeries& series() const = 0;
    virtual void status(const Wording& text) = 0;
};

using DrawValues = std::array<qint32, 9>;   // 1..6 numbers, 7 bonus, 8 Superzahl

// Steps 1 to 6 of the list building. False when a chart routine failed.
bool buildZahlenliste(Zahlenliste& list, const CalcParams& p, const std::array<DrawValues, 3>& lastDraws,
                      const MessageTexts& m, ListBuildHost& host);

constexpr int MaxWeight = 10000;

// ListeAusZahlenwahl: the list rebuilt from the weighting form's ticks and weight texts
// (index 1..59). Throws ConversionError for a ticked weight that is no whole number or
// above MaxWeight.
void listeAusZahlenwahl(Zahlenliste& list, const std::array<bool, 60>& ticked, const std::array<QString, 60>& weights);

} // namespace zp
