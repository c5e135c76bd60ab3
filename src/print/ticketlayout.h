#pragma once
#include "core/tiptexts.h"
#include "platform/strconv.h"
// Where the crosses and game marks of a paper slip go: the built-in slips of the state
// lotteries, the self-defined slip kept in the slip-position form's edits, and the placement
// of the marks and of the 72 crosses. Plain data and functions, in report pixels (96 per inch,
// from the top-left corner of the page).
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

namespace zp {

// The eight game-mark labels of the slip report, in this order everywhere.
enum class SlipMark : int { Samstag, Mittwoch, Spiel77Ja, Spiel77Nein, Super6, Super6nein, Glueck, GlueckNein };
inline constexpr int kSlipMarkCount = 8;
inline constexpr int markIndex(SlipMark m) { return static_cast<int>(m); }

inline constexpr int kBuiltInLayoutCount = 13;      // items 0..12 of the state-lottery choice
inline constexpr int kSelfDefinedLayoutItem = 13;   // "Selbst definierte Positionierung"
inline constexpr bool isBuiltInLayout(int item) { return item >= 0 && item < kBuiltInLayoutCount; }

// Layout mode of the slip-position form's RadioGroup1: 0 blocks of 7 x 7, 1 one line of 49.
enum class SlipMode : int { Blocks = 0, Lines = 1 };
// Any item index other than 1 counts as blocks.
inline constexpr SlipMode slipModeFromItem(int item) { return item == 1 ? SlipMode::Lines : SlipMode::Blocks; }

struct SlipMarkPositions {
    // x = left, y = top, relative to the print offsets
    std::array<QPoint, kSlipMarkCount> marks{};
    // common place of both day marks when both draw days are played ("Sa/Mi")
    std::optional<QPoint> bothDays;

    const QPoint& operator[](SlipMark m) const { return marks[markIndex(m)]; }
    QPoint& operator[](SlipMark m) { return marks[markIndex(m)]; }
};

struct TicketLayout {
    int FieldWidth = 14;           // w
    int FieldHeight = 14;          // h
    int LeftCorrection = 3;        // C1
    int SecondRowCorrection = 0;   // C2
    SlipMarkPositions MarkPositions;
    // false for the slips without a Glücksspirale box: those marks never print
    bool glueckPrinted = true;
};

// Row 0..12; the item must be a built-in one.
const TicketLayout& builtInTicketLayout(int item);

// Where the Glücksspirale marks sit before a layout moves them (relative to the offsets).
inline constexpr QPoint kGlueckStartPosition{297, 250};

// The 72 number fields of the main form as texts: 12 tip rows of 6 fields.
// Number of the main-form edit (and of the cross label) of tip row 1..12, field 1..6.
int tipFieldEditNumber(int row, int field);

// The slip-position form's 23 edits (text[n] is EditN, text[0] unused) and its mode.
struct SlipPositionEdits {
    std::array<QString, 24> text{};
    SlipMode mode = SlipMode::Blocks;

    QString& operator[](int n) { return text[n]; }
    const QString& operator[](int n) const { return text[n]; }
    // the form's designed texts, block mode
    static SlipPositionEdits defaults();
};
QString slipPositionDefaultText(int editNumber);

// Edit numbers of the slip-position form.
namespace slipedit {
inline constexpr int Height = 1, Width = 2, LeftCorrection = 3, SecondRowCorrection = 4, Picture = 14;
inline constexpr int BothDaysTop = 21, BothDaysLeft = 23;
// "Oben:" and "Links:" edits of a game mark
int topEdit(SlipMark m);
int leftEdit(SlipMark m);
} // namespace slipedit

// What the print-settings dialog says about the slip.
struct SlipChoices {
    int item = 0;                   // state lottery, 0..13 (others act like 13)
    int top = 39;                   // T, TippTop
    int left = 47;                  // L, TippLeft
    bool saturday = false;
    bool wednesday = false;
    Qt::CheckState spiel77 = Qt::Unchecked;   // PartiallyChecked: grayed, no mark
    Qt::CheckState super6 = Qt::Unchecked;
    Qt::CheckState glueck = Qt::Unchecked;
    bool showPicture = false;       // "Schein zum Test mit anzeigen"

    bool bothDays() const { return saturday && wednesday; }
};

// Game marks in report pixels, absolute, and whether each prints.
struct SlipMarks {
    std::array<QPoint, kSlipMarkCount> position{};
    std::array<bool, kSlipMarkCount> printed{};

    const QPoint& operator[](SlipMark m) const { return position[markIndex(m)]; }
    bool prints(SlipMark m) const { return printed[markIndex(m)]; }
};

// Result of a step that can meet a text that is no whole number.
template <typename T>
struct SlipResult {
    T value{};
    QString error;   // German message; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The self-defined layout from the edits. Only the edits it uses must hold whole numbers:
// with both days played and Edit23 not empty, the Sa/Mi pair instead of the single day edits.
SlipResult<TicketLayout> selfDefinedLayout(const SlipPositionEdits& edits, bool bothDays);

// Layout step: the row of a built-in item, or the self-defined one for any other item.
SlipResult<TicketLayout> layoutForItem(int item, const SlipPositionEdits& edits, bool bothDays);

// Layout step: the marks placed at the offsets, with what prints by the dialog's boxes.
SlipMarks placeSlipMarks(const TicketLayout& layout, const SlipChoices& choices);

// Write-back step: the layout just used goes into the edits as decimal texts (not Edit14,
// not the mode), so choosing the self-defined slip afterwards starts from it.
void writeBackLayout(const TicketLayout& layout, const SlipMarks& marks, const SlipChoices& choices,
                     SlipPositionEdits& edits);

// Cross position of number n in slip field i, tip row r (1..12; C2 applies to even r).
// No range check: 50..59 land below the block or right of the line.
QPoint crossPosition(const TicketLayout& layout, SlipMode mode, int top, int left, int slipField, int tipRow, int n);

// Cross step: index (row - 1) * 6 + (field - 1); empty optional for an empty field.
using SlipCrosses = std::array<std::optional<QPoint>, 72>;
SlipResult<SlipCrosses> placeSlipCrosses(const TicketLayout& layout, SlipMode mode, int top, int left,
                                         const TipFieldTexts& tips);

// Picture step: the file to load for the item, found without regard to case below the
// program folder; empty when there is none. Item 13 falls back to "schein.jpg" when the
// file named in Edit14 does not exist.
QString slipPictureFile(int item, const QString& pictureEdit, const QString& programFolder);
// "schein.jpg" for item 0, "scheinN.jpg" for items 1..12.
QString builtInSlipPictureName(int item);

} // namespace zp
