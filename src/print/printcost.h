#pragma once
// What the print-settings dialog computes without its widgets: the cost of a slip, the
// processing fees, the state lotteries with their print offsets, the draw days it presets
// and the paper sizes of the slip report.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace zp {

// Stakes in euro
inline constexpr double kCostPerTipRow = 0.75;
inline constexpr double kCostSpiel77 = 2.5;
inline constexpr double kCostSuper6 = 1.25;
inline constexpr double kCostGlueck = 5.4;
inline constexpr double kDefaultFeeOneDraw = 0.5;
inline constexpr double kDefaultFeeBothDays = 1.0;

struct SlipFees {
    double oneDraw = kDefaultFeeOneDraw;     // FeeOneDraw
    double bothDays = kDefaultFeeBothDays;   // FeeBothDays
};
// The fee edits' texts (decimal comma or point); a text that is no number gives the default.
SlipFees feesFromTexts(const QString& oneDrawText, const QString& bothDaysText);

struct SlipCostInput {
    int tipCount = 0;          // present tip rows, 0..12
    bool saturday = false;
    bool wednesday = false;
    bool spiel77 = false;      // checked; a grayed box counts as not checked
    bool super6 = false;
    bool glueck = false;
    SlipFees fees;
};
double slipCost(const SlipCostInput& in);
// "37,30 €": two decimals with a decimal comma, a blank and the locale's currency symbol
// (the euro sign when the locale has none).
QString formatSlipCost(double amount, const QLocale& locale = QLocale());

// The state-lottery choice: items 0..12 are built-in slips, 13 the self-defined one.
inline constexpr int kLotteryItemCount = 14;
QStringList lotteryItemTexts();     // captions as the radio group shows them

struct OffsetPreset {
    int top;
    int left;
};
// What choosing an item in the radio group does.
struct LotteryClick {
    std::optional<OffsetPreset> offsets;   // none: the offsets stay
    bool adjustEnabled = false;            // "anpassen" for the self-defined slip only
    bool resetLayoutMode = true;           // slip-position form back to 7 x 7 blocks
};
LotteryClick lotteryClick(int item);

// The radio group takes -1..13; other stored values are pulled to the nearest end.
int clampLotteryItem(int item);
// Offset spinners take 0..200.
inline constexpr int kOffsetMin = 0;
inline constexpr int kOffsetMax = 200;

// Presetting the dialog from the stored lottery and offsets: the item is set (its click runs
// only when it changes), then the stored offsets overwrite whatever the click preset.
struct LotteryPreset {
    int item = 0;
    int top = 0;
    int left = 0;
    bool clicked = false;   // the click ran; then the two flags below apply
    LotteryClick click;
};
LotteryPreset presetStoredLottery(int currentItem, int storedItem, int storedTop, int storedLeft);

// Draw days preset by the print run. weekday: 1 = Sunday .. 7 = Saturday.
struct DrawDays {
    bool saturday = false;
    bool wednesday = false;
};
DrawDays presetDrawDays(bool saturdayOnly, int weekday);

// Paper of the slip report; sizes in millimetres as seen by the preview and the printer.
struct SlipPaper {
    bool landscape = false;
    double widthMm = 210;
    double heightMm = 297;
};
inline constexpr SlipPaper kInitialSlipPaper{false, 210, 297};
QStringList paperItemTexts();   // "A4", "A4 Quer", "A5 Quer", "18x10,6"
// Item -1 (nothing chosen) and unknown items keep the current paper.
SlipPaper slipPaper(int paperItem, const SlipPaper& current = kInitialSlipPaper);

} // namespace zp
