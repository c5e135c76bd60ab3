#pragma once
// The calculation settings as named fields, and the one table that ties each field to its
// control, its settings value and its default. The window builds its check boxes and
// spinners from the table, loads and saves them through it, and takes the snapshot the
// calculation runs on from it.
#include <QtGlobal>
#include <span>

namespace zp {

struct CalcParams {
    // check boxes
    bool pairsFrequent = false;          // prefer numbers of frequent pairs
    bool numbersFrequent = false;        // prefer frequently drawn numbers
    bool maxOverlapOn = false;           // at most maxOverlap numbers shared with the rows above
    bool lastDrawOn = false;             // at most lastDrawMax numbers of the last draw
    bool secondLastDrawOn = false;
    bool triplesFrequent = false;
    bool quadruplesFrequent = false;
    bool forcePair = false;              // one pair of consecutive numbers per row
    bool neverDrawnOn = false;           // no draw of the history reaches neverDrawnHits
    bool overdueNumbers = false;
    bool pairsRarest = false;
    bool triplesRarest = false;
    bool quadruplesRarest = false;
    bool numbersRare = false;
    bool onlyPreferred = false;          // no base block of all numbers
    bool saturdayDraws = false;          // "Samstag Ziehungen"
    bool wednesdayDraws = false;         // "Mittwoch Ziehungen"
    bool noRunsOfThree = false;
    bool neighboursOfLastDraw = false;
    bool showWeightingForm = false;
    bool linkPage = false;               // stored as "Browser"
    bool minPrimesOn = false;
    bool thirdLastDrawOn = false;
    bool minOverlapOn = false;
    bool minEvenOn = false;
    bool minOddOn = false;
    bool overlapEachRow = false;         // the overlap limits hold for every pair of rows
    bool recentHitsAOn = false;          // no recentHitsA hits in the last recentDrawsA draws
    bool avoidMonths = false;            // no numbers 1..12
    bool lowerDayNumbers = false;        // numbers 1..31 weigh less
    bool recalcOnlyAfterThree = false;   // back-test
    bool saturdayOnly = false;
    bool superzahlExcludeOn = false;
    bool recentHitsBOn = false;
    bool bonusCounts = false;            // the bonus number counts as a hit

    // spinner positions
    int sumMin = 0;
    int sumMax = 0;
    int maxOverlap = 0;
    int lastDrawMax = 0;
    int secondLastDrawMax = 0;
    int neverDrawnHits = 0;
    int maxRunsThousands = 0;
    int tipCount = 0;
    int minOverlap = 0;
    int minPrimes = 0;
    int thirdLastDrawMax = 0;
    int frequentPercent = 0;
    int overduePercent = 0;
    int rarePercent = 0;
    int minEven = 0;
    int minOdd = 0;
    int recentHitsA = 0;
    int recentDrawsA = 0;
    int superzahlExcludeDraws = 0;
    int recentHitsB = 0;
    int recentDrawsB = 0;

    // The designed defaults of the window, from the table.
    static CalcParams defaults();
};

struct FlagField {
    bool CalcParams::*member;
    const char* control;        // object name of the check box
    const char* setting;        // name of its settings value
    bool byDefault;
};

struct LimitField {
    int CalcParams::*member;
    const char* control;        // object name of the spinner
    const char* buddy;          // object name of its edit
    const char* setting;
    int minimum;
    int maximum;
    int byDefault;
};

std::span<const FlagField> flagFields();
std::span<const LimitField> limitFields();
const FlagField& flagField(bool CalcParams::*member);
const LimitField& limitField(int CalcParams::*member);

} // namespace zp
