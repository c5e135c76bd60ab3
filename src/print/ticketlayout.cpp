/*
 * Turns slip settings into report-pixel positions. layoutForItem yields a TicketLayout, either a
 * copied row of the built-in table or one parsed from the slip-position edits. placeSlipMarks and
 * placeSlipCrosses add the print offsets to place the game marks and the tip crosses.
 * writeBackLayout stores the layout and the placed marks, minus the offsets, back into the edits.
 * A text that is no whole number stops a step with a message and an empty value, and
 * slipPictureFile finds the slip picture below the program folder, each path step matched without
 * regard to case.
 */
#include "print/ticketlayout.h"

#include "platform/strconv.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zp {

namespace {

// w, h, c1 and c2 become FieldWidth, FieldHeight, LeftCorrection and SecondRowCorrection. A
// bothDays of nullopt (row 0) keeps the two day marks apart even when both days are played.
struct LayoutRow {
    int w, h, c1, c2;
    bool glueck;
    std::optional<QPoint> bothDays;
    // Samstag, Mittwoch, Spiel77Ja, Spiel77Nein, Super6, Super6nein, Glueck, GlueckNein (left/top)
    std::array<QPoint, kSlipMarkCount> marks;
};

// Fills the Glueck slots of rows with glueck false; placeSlipMarks never prints those marks, so
// the point is only carried along.
constexpr QPoint G = kGlueckStartPosition;   // slips without a Glücksspirale box

// Measured on the slips of the state lotteries.
const LayoutRow kRows[kBuiltInLayoutCount] = {
    /* 0 Sachsen */ {14, 14, 2, 0, true, std::nullopt,
        {{{453, 229}, {535, 229}, {165, 258}, {207, 258}, {289, 258}, {331, 258}, {412, 258}, {454, 258}}}},
    /* 1 Brandenburg */ {15, 18, 5, -7, false, QPoint(342, 283),
        {{{414, 283}, {385, 283}, {257, 283}, {285, 283}, {187, 283}, {214, 283}, {297, 283}, {297, 283}}}},
    /* 2 Baden-Württemberg */ {14, 16, -1, 7, true, QPoint(167, 267),
        {{{167, 298}, {167, 282}, {397, 267}, {397, 298}, {465, 267}, {465, 298}, {533, 267}, {533, 298}}}},
    /* 3 Mecklenburg-Vorpommern */ {15, 17, 4, -7, false, QPoint(415, 295),
        {{{415, 280}, {415, 262}, {215, 280}, {215, 295}, {287, 280}, {287, 295}, G, G}}},
    /* 4 Nordrhein-Westfalen */ {16, 17, 6, -5, true, QPoint(380, 272),
        {{{380, 305}, {380, 289}, {198, 305}, {228, 305}, {92, 305}, {122, 305}, {304, 305}, {334, 305}}}},
    /* 5 Berlin */ {15, 15, 4, -3, true, QPoint(187, 257),
        {{{231, 273}, {187, 273}, {477, 258}, {504, 258}, {403, 258}, {433, 258}, {548, 258}, {577, 258}}}},
    /* 6 Saarland */ {14, 16, 3, -3, false, QPoint(450, 258),
        {{{517, 241}, {450, 241}, {503, 290}, {558, 290}, {340, 290}, {395, 290}, G, G}}},
    /* 7 Niedersachsen */ {14, 16, 2, 0, true, QPoint(466, 260),
        {{{466, 293}, {466, 276}, {247, 276}, {274, 276}, {178, 276}, {204, 276}, {315, 276}, {343, 276}}}},
    /* 8 Hessen */ {14, 16, -4, 8, true, QPoint(168, 266),
        {{{168, 297}, {168, 281}, {405, 266}, {405, 297}, {475, 266}, {475, 297}, {546, 266}, {546, 297}}}},
    /* 9 Sachsen-Anhalt */ {14, 17, 1, -5, false, QPoint(400, 265),
        {{{400, 300}, {400, 283}, {234, 282}, {262, 282}, {178, 282}, {209, 282}, G, G}}},
    /* 10 Bayern */ {14, 15, 0, -1, true, QPoint(14, 254),
        {{{41, 254}, {72, 254}, {475, 254}, {503, 254}, {533, 254}, {557, 254}, {405, 254}, {432, 254}}}},
    /* 11 Rheinland-Pfalz */ {14, 16, -3, 8, true, QPoint(167, 267),
        {{{167, 298}, {167, 283}, {402, 267}, {402, 298}, {472, 267}, {472, 298}, {541, 267}, {541, 298}}}},
    /* 12 Hamburg */ {14, 16, 1, 2, true, QPoint(387, 295),
        {{{387, 327}, {387, 311}, {248, 328}, {275, 328}, {180, 328}, {207, 328}, {318, 328}, {345, 328}}}},
};

// Builds the TicketLayouts from kRows once, on the first call (a function-local static), and
// returns the same table afterwards.
const std::array<TicketLayout, kBuiltInLayoutCount>& layouts()
{
    static const std::array<TicketLayout, kBuiltInLayoutCount> table = [] {
        std::array<TicketLayout, kBuiltInLayoutCount> t;
        for (int i = 0; i < kBuiltInLayoutCount; ++i) {
            const LayoutRow& r = kRows[i];
            t[i].FieldWidth = r.w;
            t[i].FieldHeight = r.h;
            t[i].LeftCorrection = r.c1;
            t[i].SecondRowCorrection = r.c2;
            t[i].glueckPrinted = r.glueck;
            t[i].MarkPositions.marks = r.marks;
            t[i].MarkPositions.bothDays = r.bothDays;
        }
        return t;
    }();
    return table;
}

// {top edit, left edit} per mark, in SlipMark order
constexpr std::array<std::array<int, 2>, kSlipMarkCount> kMarkEdits = {{
    {17, 19}, {13, 15}, {5, 6}, {7, 8}, {9, 10}, {12, 11}, {16, 18}, {22, 20},
}};

// First main-form edit number of each tip row. The gaps mean that edits 37..42 and 55 belong to no
// tip field.
const int kRowFirstEdit[12] = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74};

QString number(int v) { return QString::number(v); }

// Reads edit n as a whole number; the first failure is kept in *error.
int readEdit(const SlipPositionEdits& edits, int n, QString* error)
{
    // Once an error is kept, later reads skip parsing and yield 0, so the message names only the
    // first bad text.
    if (!error->isEmpty())
        return 0;
    const std::optional<int> v = strToInt(edits[n]);
    if (!v) {
        *error = notAWholeNumberMessage(edits[n]);
        return 0;
    }
    return *v;
}

bool printsFor(Qt::CheckState box, bool yesMark)
{
    // A grayed box prints neither mark. Otherwise exactly one of the yes/no pair prints: Checked
    // prints the yes mark, Unchecked the no mark.
    if (box == Qt::PartiallyChecked)
        return false;
    return yesMark ? box == Qt::Checked : box == Qt::Unchecked;
}

// One path component matched without regard to case, or the empty string.
QString findEntry(const QString& folder, const QString& name)
{
    // Empty, "." and ".." steps are resolved without a folder listing; ".." is cleaned so the path
    // does not grow.
    if (name.isEmpty() || name == QLatin1String("."))
        return folder;
    if (name == QLatin1String(".."))
        return QDir::cleanPath(folder + QLatin1String("/.."));
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    // With no exact hit, the first listed entry equal to name ignoring case wins when several
    // entries differ only in case.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                      QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + e;
    return {};
}

// An existing file below the folder, each path step compared without regard to case.
QString findFileNoCase(const QString& programFolder, const QString& relative)
{
    if (relative.isEmpty())
        return {};
    QString rel = relative;
    // Backslashes become slashes and empty parts are dropped, so "Bilder\a.jpg" and "/a.jpg" are
    // both looked up below programFolder.
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path = QDir::cleanPath(programFolder);
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        path = findEntry(path, part);
        if (path.isEmpty())
            return {};
    }
    const QFileInfo info(path);
    // A folder at the end of the path counts as not found.
    return info.isFile() ? info.filePath() : QString();
}

} // namespace

const TicketLayout& builtInTicketLayout(int item)
{
    Q_ASSERT(isBuiltInLayout(item));
    // Q_ASSERT checks only in debug builds; the clamp keeps release builds inside the table, so
    // item 13 reads row 12.
    return layouts()[std::clamp(item, 0, kBuiltInLayoutCount - 1)];
}

int tipFieldEditNumber(int row, int field)
{
    Q_ASSERT(row >= 1 && row <= 12 && field >= 1 && field <= 6);
    // Row 7, field 3 gives 43 + 3 - 1 = 45.
    return kRowFirstEdit[row - 1] + field - 1;
}

QString slipPositionDefaultText(int n)
{
    static const char* const texts[24] = {"",    "14",  "14",  "3",   "0",   "258", "162",       "258",
                                          "204", "258", "285", "325", "258", "216", "schein.jpg", "545",
                                          "258", "216", "285", "449", "325", "",    "258",        ""};
    // Index 0 is unused and numbers outside 1..23 give an empty text. Entry 14 is the picture edit
    // (slipedit::Picture).
    return (n >= 1 && n <= 23) ? QString::fromLatin1(texts[n]) : QString();
}

// Fills Edit1..Edit23 with the designed texts; mode keeps its Blocks default.
SlipPositionEdits SlipPositionEdits::defaults()
{
    SlipPositionEdits e;
    for (int n = 1; n <= 23; ++n)
        e.text[n] = slipPositionDefaultText(n);
    return e;
}

int slipedit::topEdit(SlipMark m) { return kMarkEdits[markIndex(m)][0]; }
int slipedit::leftEdit(SlipMark m) { return kMarkEdits[markIndex(m)][1]; }

SlipResult<TicketLayout> selfDefinedLayout(const SlipPositionEdits& edits, bool bothDays)
{
    SlipResult<TicketLayout> r;
    QString& err = r.error;
    TicketLayout& t = r.value;
    t.FieldWidth = readEdit(edits, slipedit::Width, &err);
    t.FieldHeight = readEdit(edits, slipedit::Height, &err);
    t.LeftCorrection = readEdit(edits, slipedit::LeftCorrection, &err);
    t.SecondRowCorrection = readEdit(edits, slipedit::SecondRowCorrection, &err);
    t.glueckPrinted = true;

    // Only a non-empty Edit23 switches to the Sa/Mi pair. The single day edits are then neither
    // read nor checked, and those two marks stay at (0,0); placeSlipMarks replaces them with the
    // pair when both days are played.
    const bool pair = bothDays && !edits[slipedit::BothDaysLeft].isEmpty();
    for (int i = 0; i < kSlipMarkCount; ++i) {
        const auto m = static_cast<SlipMark>(i);
        if (pair && (m == SlipMark::Samstag || m == SlipMark::Mittwoch))
            continue;
        const int left = readEdit(edits, slipedit::leftEdit(m), &err);
        const int top = readEdit(edits, slipedit::topEdit(m), &err);
        t.MarkPositions[m] = QPoint(left, top);
    }
    if (pair) {
        const int left = readEdit(edits, slipedit::BothDaysLeft, &err);
        const int top = readEdit(edits, slipedit::BothDaysTop, &err);
        t.MarkPositions.bothDays = QPoint(left, top);
    }
    // Any failure discards the partly read layout, so callers never get a mix of read values and
    // zeros.
    if (!r.ok())
        r.value = TicketLayout{};
    return r;
}

SlipResult<TicketLayout> layoutForItem(int item, const SlipPositionEdits& edits, bool bothDays)
{
    // A built-in item returns a copy of its table row with an empty error.
    if (isBuiltInLayout(item))
        return {builtInTicketLayout(item), {}};
    return selfDefinedLayout(edits, bothDays);
}

SlipMarks placeSlipMarks(const TicketLayout& layout, const SlipChoices& c)
{
    SlipMarks out;
    // Every mark is the offsets plus its relative place: Berlin's Sa/Mi point (187,257) with left
    // 47 and top 39 lands at (234,296).
    const QPoint origin(c.left, c.top);
    for (int i = 0; i < kSlipMarkCount; ++i)
        out.position[i] = origin + layout.MarkPositions.marks[i];
    // Both day marks move to the common point only when both days are played and the layout has
    // one; Sachsen keeps its two places.
    if (c.bothDays() && layout.MarkPositions.bothDays) {
        out.position[markIndex(SlipMark::Samstag)] = origin + *layout.MarkPositions.bothDays;
        out.position[markIndex(SlipMark::Mittwoch)] = origin + *layout.MarkPositions.bothDays;
    }
    // The day marks follow the day boxes, and slips without a Glueck box print neither Glueck
    // mark, whatever the box says.
    auto set = [&](SlipMark m, bool on) { out.printed[markIndex(m)] = on; };
    set(SlipMark::Samstag, c.saturday);
    set(SlipMark::Mittwoch, c.wednesday);
    set(SlipMark::Spiel77Ja, printsFor(c.spiel77, true));
    set(SlipMark::Spiel77Nein, printsFor(c.spiel77, false));
    set(SlipMark::Super6, printsFor(c.super6, true));
    set(SlipMark::Super6nein, printsFor(c.super6, false));
    set(SlipMark::Glueck, layout.glueckPrinted && printsFor(c.glueck, true));
    set(SlipMark::GlueckNein, layout.glueckPrinted && printsFor(c.glueck, false));
    return out;
}

// Undoes placeSlipMarks: each placed mark minus the offsets goes back as text, so (234,296) with
// left 47 and top 39 stores 187 and 257. With both days played, only Samstag's place is stored,
// into edits 21 and 23, and the single day edits keep their texts.
void writeBackLayout(const TicketLayout& layout, const SlipMarks& marks, const SlipChoices& c,
                     SlipPositionEdits& edits)
{
    edits[slipedit::Width] = number(layout.FieldWidth);
    edits[slipedit::Height] = number(layout.FieldHeight);
    edits[slipedit::LeftCorrection] = number(layout.LeftCorrection);
    edits[slipedit::SecondRowCorrection] = number(layout.SecondRowCorrection);

    auto store = [&](SlipMark m, int topEdit, int leftEdit) {
        edits[topEdit] = number(marks[m].y() - c.top);
        edits[leftEdit] = number(marks[m].x() - c.left);
    };
    if (c.bothDays()) {
        store(SlipMark::Samstag, slipedit::BothDaysTop, slipedit::BothDaysLeft);
    } else {
        store(SlipMark::Mittwoch, slipedit::topEdit(SlipMark::Mittwoch), slipedit::leftEdit(SlipMark::Mittwoch));
        store(SlipMark::Samstag, slipedit::topEdit(SlipMark::Samstag), slipedit::leftEdit(SlipMark::Samstag));
    }
    for (SlipMark m : {SlipMark::Spiel77Ja, SlipMark::Spiel77Nein, SlipMark::Super6, SlipMark::Super6nein,
                       SlipMark::Glueck, SlipMark::GlueckNein})
        store(m, slipedit::topEdit(m), slipedit::leftEdit(m));
}

// In Lines mode, number n goes n-1 fields right and slip field i goes i rows down. In Blocks mode
// the slip fields form 7 x 7 blocks two high: odd i takes the lower block and i/2 the block
// column. Even tip rows add C2, and each column past 3 pulls one pixel left.
QPoint crossPosition(const TicketLayout& t, SlipMode mode, int top, int left, int i, int r, int n)
{
    const int w = t.FieldWidth;
    const int h = t.FieldHeight;
    if (mode == SlipMode::Lines)
        return QPoint(left + (n - 1) * w, top + i * h);
    // integer division truncates like the slip's own numbering needs for 1..59
    const int q = (n - 1) / 7;
    const int col = (n - 1) % 7;
    // Example, Sachsen (w 14, h 14, C1 2, C2 0), top 39, left 47, i 3, r 1, n 10: q is 1 and col
    // is 2, so y = 39 + 14 + (98 + 2) = 153.
    const int y = top + q * h + (i % 2) * (7 * h + t.LeftCorrection) + (r % 2 == 0 ? t.SecondRowCorrection : 0);
    // Same example: x = 47 + 28 + (98 - 2) - 0 = 171; n = 7 (col 6) would subtract 3.
    const int x = left + col * w + (i / 2) * (7 * w - t.LeftCorrection) - std::max(0, col - 3);
    return QPoint(x, y);
}

SlipResult<SlipCrosses> placeSlipCrosses(const TicketLayout& layout, SlipMode mode, int top, int left,
                                         const TipFieldTexts& tips)
{
    SlipResult<SlipCrosses> r;
    // Row 1 uses slip field 0, and each later row with a non-empty first field moves on to the
    // next slip field. A row whose first field is empty shares the previous slip field: with rows
    // 1, 2 and 4 filled and row 3 starting empty, row 4 lands in slip field 2.
    int slipField = 0;
    for (int row = 1; row <= 12; ++row) {
        const auto& fields = tips[row - 1];
        if (row >= 2 && !fields[0].isEmpty())
            ++slipField;
        for (int f = 0; f < 6; ++f) {
            const QString& text = fields[f];
            if (text.isEmpty())
                continue;
            const std::optional<int> n = strToInt(text);
            if (!n) {
                r.error = notAWholeNumberMessage(text);
                // The first text that is no whole number drops every cross already placed.
                r.value = SlipCrosses{};
                return r;
            }
            r.value[(row - 1) * 6 + f] = crossPosition(layout, mode, top, left, slipField, row, *n);
        }
    }
    return r;
}

QString builtInSlipPictureName(int item)
{
    // Item 0, the self-defined item 13 and any other value use schein.jpg.
    if (item >= 1 && item <= 12)
        return QStringLiteral("schein%1.jpg").arg(item);
    return QStringLiteral("schein.jpg");
}

QString slipPictureFile(int item, const QString& pictureEdit, const QString& programFolder)
{
    if (item == kSelfDefinedLayoutItem) {
        // Only item 13 looks at Edit14's file; an empty edit or a missing file falls back to
        // schein.jpg.
        const QString own = findFileNoCase(programFolder, pictureEdit);
        if (!own.isEmpty())
            return own;
    }
    return findFileNoCase(programFolder, builtInSlipPictureName(item));
}

} // namespace zp
