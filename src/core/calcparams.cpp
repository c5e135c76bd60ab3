/*
 * Two tables pair each setting of CalcParams with its control name, its stored settings name and
 * its default. Flags are the check-box settings; limits are the whole-number settings, each with
 * its range. A row's stored name may differ from its control name, as Browser does for linkPage.
 * Lookups find a row by member pointer, and defaults() builds a CalcParams from the default column
 * alone.
 */
#include "core/calcparams.h"

#include <cstdlib>

namespace zp {

namespace {

using P = CalcParams;

// The settings names keep the spelling of the stored values ("Chekcbox").
constexpr FlagField kFlags[] = {
    {&P::pairsFrequent, "CheckBox1", "Chekcbox1", false},
    {&P::numbersFrequent, "CheckBox2", "Chekcbox2", false},
    {&P::maxOverlapOn, "CheckBox3", "Chekcbox3", true},
    {&P::lastDrawOn, "CheckBox4", "Chekcbox4", true},
    {&P::secondLastDrawOn, "CheckBox5", "Chekcbox5", true},
    {&P::triplesFrequent, "CheckBox6", "Chekcbox6", false},
    {&P::quadruplesFrequent, "CheckBox7", "Chekcbox7", false},
    {&P::forcePair, "CheckBox8", "Chekcbox8", false},
    {&P::neverDrawnOn, "CheckBox9", "Chekcbox9", true},
    {&P::overdueNumbers, "CheckBox10", "Chekcbox10", true},
    {&P::pairsRarest, "CheckBox11", "Chekcbox11", false},
    {&P::triplesRarest, "CheckBox12", "Chekcbox12", false},
    {&P::quadruplesRarest, "CheckBox13", "Chekcbox13", false},
    {&P::numbersRare, "CheckBox14", "Chekcbox14", true},
    {&P::onlyPreferred, "CheckBox15", "Chekcbox15", false},
    {&P::saturdayDraws, "CheckBox16", "Chekcbox16", true},
    {&P::wednesdayDraws, "CheckBox17", "Chekcbox17", true},
    {&P::noRunsOfThree, "CheckBox18", "Chekcbox18", true},
    {&P::neighboursOfLastDraw, "CheckBox19", "Chekcbox19", false},
    {&P::showWeightingForm, "CheckBox20", "Chekcbox20", false},
    {&P::linkPage, "CheckBox21", "Browser", false},
    {&P::minPrimesOn, "CheckBox22", "Chekcbox22", false},
    {&P::thirdLastDrawOn, "CheckBox23", "Chekcbox23", true},
    {&P::minOverlapOn, "CheckBox24", "Chekcbox24", true},
    {&P::minEvenOn, "CheckBox25", "Chekcbox25", false},
    {&P::minOddOn, "CheckBox26", "Chekcbox26", false},
    {&P::overlapEachRow, "CheckBox27", "Chekcbox27", false},
    {&P::recentHitsAOn, "CheckBox28", "Chekcbox28", true},
    {&P::avoidMonths, "CheckBox29", "Chekcbox29", false},
    {&P::lowerDayNumbers, "CheckBox30", "Chekcbox30", false},
    {&P::recalcOnlyAfterThree, "CheckBox31", "Chekcbox31", false},
    {&P::saturdayOnly, "CheckBox32", "Chekcbox32", false},
    {&P::superzahlExcludeOn, "CheckBox33", "Chekcbox33", false},
    {&P::recentHitsBOn, "CheckBox34", "Chekcbox34", true},
    {&P::bonusCounts, "CheckBox35", "Chekcbox35", true},
};

// One row per whole-number setting, with its control and edit names, its range and its default.
constexpr LimitField kLimits[] = {
    {&P::sumMin, "UpDown1", "Edit37", "UpDown1", 21, 279, 50},
    {&P::sumMax, "UpDown2", "Edit38", "UpDown2", 21, 279, 250},
    {&P::maxOverlap, "UpDown3", "Edit39", "UpDown3", 0, 5, 2},
    {&P::lastDrawMax, "UpDown4", "Edit40", "UpDown4", 0, 5, 0},
    {&P::secondLastDrawMax, "UpDown5", "Edit41", "UpDown5", 0, 5, 1},
    {&P::neverDrawnHits, "UpDown6", "Edit42", "UpDown6", 4, 6, 5},
    {&P::maxRunsThousands, "UpDown7", "Edit55", "UpDown7", 1, 30000, 50},
    {&P::tipCount, "UpDown8", "Edit80", "UpDown8", 1, 12, 12},
    {&P::minOverlap, "UpDown9", "Edit88", "UpDown9", 0, 5, 0},
    {&P::minPrimes, "UpDown10", "Edit83", "UpDown10", 0, 6, 2},
    {&P::thirdLastDrawMax, "UpDown11", "Edit84", "UpDown11", 0, 5, 2},
    {&P::frequentPercent, "UpDown12", "Edit85", "UpDown12", 5, 75, 30},
    {&P::overduePercent, "UpDown13", "Edit86", "UpDown13", 5, 75, 30},
    {&P::rarePercent, "UpDown14", "Edit87", "UpDown14", 5, 75, 20},
    {&P::minEven, "UpDown15", "Edit89", "UpDown15", 0, 6, 2},
    {&P::minOdd, "UpDown16", "Edit90", "UpDown16", 0, 6, 2},
    {&P::recentHitsA, "UpDown17", "Edit91", "UpDown17", 2, 6, 3},
    {&P::recentDrawsA, "UpDown18", "Edit92", "UpDown18", 4, 500, 10},
    {&P::superzahlExcludeDraws, "UpDown19", "Edit93", "UpDown19", 1, 8, 1},
    {&P::recentHitsB, "UpDown20", "Edit94", "UpDown20", 2, 6, 4},
    {&P::recentDrawsB, "UpDown21", "Edit95", "UpDown21", 4, 500, 100},
};

} // namespace

// These give callers read-only views over the tables, in their declared order.
std::span<const FlagField> flagFields() { return kFlags; }
std::span<const LimitField> limitFields() { return kLimits; }

// A linear search by member pointer; a member with no row aborts the program, so every bool member
// passed in needs a row in kFlags.
const FlagField& flagField(bool CalcParams::*member)
{
    for (const FlagField& f : kFlags)
        if (f.member == member)
            return f;
    std::abort();   // every field has a row
}

// Works as flagField does, but over kLimits; an int member without a row aborts the program.
const LimitField& limitField(int CalcParams::*member)
{
    for (const LimitField& f : kLimits)
        if (f.member == member)
            return f;
    std::abort();
}

// Every member named in either table gets its byDefault; any other member keeps what default
// construction of CalcParams leaves in it.
CalcParams CalcParams::defaults()
{
    CalcParams p;
    // p.*f.member writes through the stored member pointer into p.
    for (const FlagField& f : kFlags)
        p.*f.member = f.byDefault;
    for (const LimitField& f : kLimits)
        p.*f.member = f.byDefault;
    return p;
}

} // namespace zp
