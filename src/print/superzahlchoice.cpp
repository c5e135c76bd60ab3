/*
 * Picks the Superzahl digit 0..9 from the stored option and turns it into the print dialog's
 * fields. chooseSuperzahl draws a random digit (option 0), takes the rarest digit (option 1) or
 * takes the digit pending longest (any other value). With the exclusion on, options 0 and 1 move
 * off digits whose pending count is too small, and chartsRun lists in order which count arrays
 * were computed. superzahlHandover then copies the chosen digit into the ticket fields and the
 * UpDown9 position.
 */
#include "print/superzahlchoice.h"

#include <QtGlobal>
#include <algorithm>

namespace zp {

namespace {

// Index of the first slot equal to value, or 0 when none matches. Callers pass a value read from
// the same array, so a tie goes to the lowest digit: {4,2,2,...} with value 2 gives 1.
int lowestWithValue(const std::array<int, 10>& values, int value)
{
    for (int s = 0; s < 10; ++s)
        if (values[std::size_t(s)] == value)
            return s;
    return 0;
}

} // namespace

SuperzahlChoice chooseSuperzahl(const SuperzahlSettings& settings, const QList<DrawRecord>& records,
                                const SuperzahlWindow& window, RandomGenerator& rng)
{
    SuperzahlChoice choice;
    choice.superzahlOption = settings.option;
    // x is recentDraws kept to 1..8, so 0 becomes 1 and 12 becomes 8.
    const int x = qBound(1, settings.recentDraws, 8);

    if (settings.option == 0) {
        const int first = rng.random(10);
        choice.superzahl = first;
        if (!settings.excludeRecent)
            return choice;
        choice.chartsRun << SuperzahlChart::Pending;
        const std::array<int, 10> pending = superzahlPendingCounts(records, window);
        // With no digit at x or above, the redraw loop below could never end, so the first random
        // digit stays as the fallback.
        if (std::none_of(pending.begin(), pending.end(), [x](int p) { return p >= x; })) {
            choice.noCandidate = true;
            return choice;
        }
        // the generator runs through every seed, so a free digit always comes
        while (pending[std::size_t(choice.superzahl)] < x)
            choice.superzahl = rng.random(10);
        return choice;
    }

    if (settings.option == 1) {
        choice.chartsRun << SuperzahlChart::Frequency;
        const std::array<int, 10> freq = superzahlFrequencyCounts(records, window);
        int f = *std::min_element(freq.begin(), freq.end());
        const int rarest = lowestWithValue(freq, f);
        choice.superzahl = rarest;
        if (!settings.excludeRecent)
            return choice;
        choice.chartsRun << SuperzahlChart::Pending;
        const std::array<int, 10> pending = superzahlPendingCounts(records, window);
        // Steps upward through the distinct frequencies: with freq {2,5,2,7,9,9,9,9,9,9} it tries
        // digit 0 (2), then digit 1 (5), then digit 3 (7).
        while (pending[std::size_t(choice.superzahl)] <= x) {
            // only the lowest-numbered digit of each frequency is tried
            int next = -1;
            for (int v : freq)
                if (v > f && (next < 0 || v < next))
                    next = v;
            // No larger frequency is left, so every step was rejected and the rarest digit is
            // restored.
            if (next < 0) {
                choice.noCandidate = true;
                choice.superzahl = rarest;
                return choice;
            }
            f = next;
            choice.superzahl = lowestWithValue(freq, f);
        }
        return choice;
    }

    // every other stored value, also -1 for no item, means the longest pending digit
    choice.chartsRun << SuperzahlChart::Pending;
    const std::array<int, 10> pending = superzahlPendingCounts(records, window);
    const int longest = *std::max_element(pending.begin(), pending.end());
    choice.superzahl = lowestWithValue(pending, longest);
    return choice;
}

SuperzahlHandover superzahlHandover(const SuperzahlChoice& choice, const SuperzahlSettings& settings,
                                    const QString& programFolder, const QString& drawsFileName)
{
    SuperzahlHandover h;
    h.superzahlOption = choice.superzahlOption;
    h.ticket.ticketNumberLevel = settings.ticketNumberLevel;
    h.ticket.fixedLastDigit = choice.superzahl;
    h.ticket.dataFolder = programFolder;
    h.ticket.dataFileName = drawsFileName;
    h.upDown9Position = choice.superzahl;
    return h;
}

} // namespace zp
