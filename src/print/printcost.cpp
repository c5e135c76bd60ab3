/*
 * Computes and formats the cost of a lottery slip, and maps the print form's lottery and paper
 * choices to offsets, modes and paper sizes. Each function takes plain values and returns a value
 * or small struct, so the form only copies the results into its controls.
 */
#include "print/printcost.h"

#include "platform/strconv.h"

#include <algorithm>

namespace zp {

SlipFees feesFromTexts(const QString& oneDrawText, const QString& bothDaysText)
{
    SlipFees f;
    // Text that does not parse falls back to its default fee, one field at a time.
    f.oneDraw = strToFloat(oneDrawText).value_or(kDefaultFeeOneDraw);
    f.bothDays = strToFloat(bothDaysText).value_or(kDefaultFeeBothDays);
    return f;
}

double slipCost(const SlipCostInput& in)
{
    // With no draw day chosen the slip costs nothing, whatever else is set.
    if (!in.saturday && !in.wednesday)
        return 0.0;
    double c = in.tipCount * kCostPerTipRow;
    if (in.spiel77)
        c += kCostSpiel77;
    if (in.super6)
        c += kCostSuper6;
    if (in.glueck)
        c += kCostGlueck;
    // Both days double the rows and extras and add the one bothDays fee instead of a draw fee: 3
    // rows at kCostPerTipRow each, with no extras, give 6 × kCostPerTipRow + bothDays.
    if (in.saturday && in.wednesday)
        c = c * 2 + in.fees.bothDays;
    else
        c += in.fees.oneDraw;
    return c;
}

QString formatSlipCost(double amount, const QLocale& locale)
{
    // An empty locale symbol falls back to the euro sign, so the amount never appears without a
    // unit.
    QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    if (symbol.isEmpty())
        symbol = QStringLiteral("€");
    return formatFixed(amount, 2) + QLatin1Char(' ') + symbol;
}

QStringList lotteryItemTexts()
{
    return {QStringLiteral("Sachsen ... "),    QStringLiteral("Brandenburg "),
            QStringLiteral("Baden-Württemberg"), QStringLiteral("Mecklenburg-Vorpommern"),
            QStringLiteral("Nordrhein-Westfalen"), QStringLiteral("Berlin"),
            QStringLiteral("Saarland"),        QStringLiteral("Niedersachsen"),
            QStringLiteral("Hessen"),          QStringLiteral("Sachsen-Anhalt"),
            QStringLiteral("Bayern"),          QStringLiteral("Rheinland-Pfalz"),
            QStringLiteral("Hamburg"),         QStringLiteral("Selbst definierte Positionierung")};
}

LotteryClick lotteryClick(int item)
{
    // top/left of each state's slip as it lies in the printer's feed
    static const OffsetPreset presets[13] = {
        {50, 52}, {47, 21}, {38, 71},  {46, 81}, {69, 25},  {60, 21}, {55, 30},
        {55, 113}, {37, 77}, {32, 118}, {76, 21}, {41, 76}, {44, 105},
    };
    LotteryClick c;
    // Items outside 0..12, such as 13 for the self-defined position or -1, keep the default
    // offsets of LotteryClick.
    if (item >= 0 && item < 13)
        c.offsets = presets[item];
    c.adjustEnabled = item == 13;
    // only Brandenburg and the self-defined slip keep a chosen line mode
    c.resetLayoutMode = item != 1 && item != 13;
    return c;
}

int clampLotteryItem(int item) { return std::clamp(item, -1, kLotteryItemCount - 1); }

LotteryPreset presetStoredLottery(int currentItem, int storedItem, int storedTop, int storedLeft)
{
    LotteryPreset p;
    p.item = clampLotteryItem(storedItem);
    // A stored item equal to the current one gets no click, so its offsets and layout mode are not
    // reset.
    p.clicked = p.item != currentItem;
    if (p.clicked)
        p.click = lotteryClick(p.item);
    // Stored offsets are clamped independently of the item, so out-of-range settings still give
    // usable positions.
    p.top = std::clamp(storedTop, kOffsetMin, kOffsetMax);
    p.left = std::clamp(storedLeft, kOffsetMin, kOffsetMax);
    return p;
}

DrawDays presetDrawDays(bool saturdayOnly, int weekday)
{
    // saturdayOnly or a weekday above 4 picks Saturday alone; anything else picks Wednesday alone.
    if (saturdayOnly || weekday > 4)
        return {true, false};
    return {false, true};
}

QStringList paperItemTexts()
{
    return {QStringLiteral("A4"), QStringLiteral("A4 Quer"), QStringLiteral("A5 Quer"), QStringLiteral("18x10,6")};
}

SlipPaper slipPaper(int paperItem, const SlipPaper& current)
{
    switch (paperItem) {
    case 0: return {false, 210, 297};
    case 1: return {true, 297, 210};
    case 2: return {true, 210, 148};
    case 3: return {true, 180, 106};
    // Unknown items, -1 included, keep the current paper unchanged.
    default: return current;
    }
}

} // namespace zp
