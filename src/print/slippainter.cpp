/*
 * Paints the slip report with QPainter in report pixels and sends that painting to images, PDFs
 * and the built-in test pictures. paintSlip is the one drawing path: renderSlipImage and
 * writeSlipPdf both call it, and it scales report pixels by the device's logical resolution, so
 * the placement depends only on the SlipJob. buildSlipJob fills a SlipJob step by step and stops
 * at the first error. slipPictureBoxes works out where each cross lands for a built-in slip's
 * preset offsets. drawSlipPicture frames those spots and places game captions where they cover
 * nothing.
 */
#include "print/slippainter.h"

#include "platform/programtexts.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace zp {

namespace {

// The one glyph that both marks and crosses print; the ink centre and the label rect measure this
// same string, so they agree with what is drawn.
const QString kCross = QStringLiteral("x");

// tightBoundingRect is relative to the baseline, with y negative upward; adding the ascent turns
// it into an offset from the label's top-left corner, which is where drawLabel anchors the label.
QPointF inkCentreOf(const QFont& font)
{
    const QFontMetricsF fm(font);
    const QRectF ink = fm.tightBoundingRect(kCross);   // relative to the baseline
    return QPointF(ink.center().x(), fm.ascent() + ink.center().y());
}

// pos is the label's top-left corner, so the baseline lies one ascent lower. crossLabelRect and
// inkCentreOf use the same convention.
void drawLabel(QPainter& p, const QFontMetricsF& fm, QPoint pos)
{
    p.drawText(QPointF(pos.x(), pos.y() + fm.ascent()), kCross);
}

} // namespace

QFont defaultPrintFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

QFont resolvedPrintFont(const QFont& printFont)
{
    QFont f(printFont);
    // QFontInfo reports the family the font system actually matched. Copying it in names the real
    // family while keeping the size and style of printFont.
    f.setFamily(QFontInfo(printFont).family());
    return f;
}

bool samePrintFont(const QFont& a, const QFont& b)
{
    // Family is compared ignoring case, then point size and the bold, italic, underline and
    // strike-out flags; no other font property counts.
    return a.family().compare(b.family(), Qt::CaseInsensitive) == 0 && a.pointSize() == b.pointSize() &&
           a.bold() == b.bold() && a.italic() == b.italic() && a.underline() == b.underline() &&
           a.strikeOut() == b.strikeOut();
}

QFont reportFont(const QFont& printFont)
{
    QFont f(printFont);
    // Only point-sized fonts are converted; a font that already has a pixel size is kept as it is.
    // Example: 8 pt × 96 / 72 = 10.67, rounded to 11 px; the max keeps a tiny size from rounding
    // to 0.
    if (printFont.pixelSize() <= 0)
        f.setPixelSize(std::max(1, int(std::lround(printFont.pointSizeF() * kReportDpi / 72.0))));
    return f;
}

QRectF crossLabelRect(const QFont& printFont, QPoint pos)
{
    // Measured with the report font so the box matches the painted size: the width is the advance
    // of "x" and the height is the full line height.
    const QFontMetricsF fm(reportFont(printFont));
    return QRectF(pos, QSizeF(fm.horizontalAdvance(kCross), fm.height()));
}

QPointF crossInkCentre(const QFont& printFont) { return inkCentreOf(reportFont(printFont)); }

void paintSlip(QPainter& p, const SlipJob& job)
{
    p.save();
    // Maps report pixels to device pixels: the scale is 1 on a 96-dpi image and 6.25 on a 600-dpi
    // device. With no device there is no scaling. save/restore hands the caller's transform back
    // unchanged.
    if (const QPaintDevice* d = p.device())
        p.scale(d->logicalDpiX() / kReportDpi, d->logicalDpiY() / kReportDpi);
    // The band is filled white whatever lies beneath it; the rest of the page is left to the
    // device.
    p.fillRect(QRect(QPoint(0, 0), kSlipBandSize), Qt::white);

    if (!job.picture.isNull()) {
        // The picture is drawn one pixel per report pixel with no scaling, cut from its top-left
        // corner. A 1000 × 500 picture shows its 753 × 429 top-left part, and a smaller one shows
        // at its own size.
        const QSize shown = job.picture.size().boundedTo(kSlipPictureRect.size());
        p.drawImage(QRect(kSlipPictureRect.topLeft(), shown), job.picture, QRect(QPoint(0, 0), shown));
    }

    const QFont font = reportFont(job.font);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(job.colour);
    // Marks come first, then crosses, the same order slipReportTexts lists them. Only printed
    // marks and present crosses are drawn.
    for (int i = 0; i < kSlipMarkCount; ++i)
        if (job.marks.printed[i])
            drawLabel(p, fm, job.marks.position[i]);
    for (const auto& cross : job.crosses)
        if (cross)
            drawLabel(p, fm, *cross);
    p.restore();
}

QPageLayout slipPageLayout(const SlipPaper& paper)
{
    // The paper is named upright, turned for landscape, so printers see a standard size.
    const QSizeF upright = paper.landscape ? QSizeF(paper.heightMm, paper.widthMm)
                                           : QSizeF(paper.widthMm, paper.heightMm);
    // ExactMatch lets a size such as 210 × 297 take its standard id, while a size like 106 × 180
    // stays custom instead of snapping to a nearby standard paper.
    const QPageSize size(upright, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return fullSlipPage(QPageLayout(size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

QPageLayout fullSlipPage(const QPageLayout& page)
{
    QPageLayout full(page);
    // Full-page mode together with zero minimum margins and zero margins puts the painter's origin
    // on the paper's corner.
    full.setMode(QPageLayout::FullPageMode);
    full.setMinimumMargins(QMarginsF());
    full.setMargins(QMarginsF());
    return full;
}

bool samePaperSize(QSizeF a, QSizeF b)
{
    // The tolerance is under half a millimetre on each side. The comparison is
    // orientation-sensitive: 297 × 210 does not match 210 × 297, so callers pass upright sizes.
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

QString paperDescription(const QPageLayout& page)
{
    // upright comes from the page size and lying from fullRect, which follows the orientation.
    // Example: 106 × 180 in landscape matches the table entry and gives "18x10,6 (180 × 106 mm)".
    const QSizeF upright = page.pageSize().size(QPageSize::Millimeter);
    const QSizeF lying = page.fullRect(QPageLayout::Millimeter).size();
    QString name;
    for (const NamedPaper& p : kNamedPapers)
        if (samePaperSize(p.mm, upright))
            name = QString::fromUtf8(p.name);
    // A table name wins over Qt's standard name. A custom size with no table match gets only its
    // dimensions.
    if (name.isEmpty() && page.pageSize().id() != QPageSize::Custom)
        name = page.pageSize().name();
    const QString size = QStringLiteral("%1 × %2 mm").arg(std::lround(lying.width())).arg(std::lround(lying.height()));
    return name.isEmpty() ? size : QStringLiteral("%1 (%2)").arg(name, size);
}

QImage renderSlipImage(const SlipJob& job, const SlipPaper& paper, double dpi)
{
    const QSizeF mm(paper.widthMm, paper.heightMm);
    // Millimetres to pixels. A4 at 96 dpi: 210 / 25.4 × 96 = 793.7, giving 794, and 297 gives
    // 1122.5, which lround makes 1123.
    const QSize px(int(std::lround(mm.width() / 25.4 * dpi)), int(std::lround(mm.height() / 25.4 * dpi)));
    QImage img(px, QImage::Format_RGB32);
    // The dots per metre are set from dpi so that paintSlip's logicalDpi scaling uses this
    // resolution. At 96 dpi this is 3780 and the scale is 1.
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    paintSlip(p, job);
    return img;
}

bool writeSlipPdf(const QString& path, const SlipJob& job, const SlipPaper& paper, QString* error)
{
    return writeSlipPdf(path, job, slipPageLayout(paper), error);
}

bool writeSlipPdf(const QString& path, const SlipJob& job, const QPageLayout& layout, QString* error)
{
    // The PDF is built in memory first. The inner scope ends the writer and buffer before the
    // bytes are saved; a failure leaves the existing file untouched.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QString::fromLatin1(kSlipReportTitle));
        pdf.setCreator(QStringLiteral("Ziffernpilot"));
        // the report prints full page: its origin is the paper's corner whatever the margins
        pdf.setPageLayout(fullSlipPage(layout));
        QPainter p;
        // When the painter cannot start, no file is written at all.
        if (!p.begin(&pdf)) {
            if (error)
                *error = translate(QStringLiteral("Die PDF-Datei kann nicht erzeugt werden."));
            return false;
        }
        paintSlip(p, job);
        p.end();
    }
    return writeSlipFile(path, bytes, error);
}

SlipResult<QImage> loadSlipPicture(const QString& path)
{
    SlipResult<QImage> r;
    // An empty path is not an error: the result carries a null picture, which paintSlip skips.
    if (path.isEmpty())
        return r;
    QImageReader reader(path);
    if (!reader.read(&r.value)) {
        r.error = translate(QStringLiteral("Das Bild des Scheines „%1“ kann nicht geladen werden: %2"))
                      .arg(path, reader.errorString());
        // On failure the value is cleared so no partial image travels with the error.
        r.value = QImage();
    }
    return r;
}

SlipResult<SlipJob> buildSlipJob(const SlipChoices& c, const TipFieldTexts& tips, SlipPositionEdits& edits,
                                 const QString& programFolder, const QFont& printFont, const QColor& colour)
{
    SlipResult<SlipJob> r;
    r.value.font = printFont;
    r.value.colour = colour;

    // A failing layout returns its message before the marks, the picture or the write-back run.
    const SlipResult<TicketLayout> layout = layoutForItem(c.item, edits, c.bothDays());
    if (!layout.ok()) {
        r.error = layout.error;
        return r;
    }
    r.value.marks = placeSlipMarks(layout.value, c);

    // The picture is loaded only when chosen. A failing load ends the run before the write-back,
    // so the edits are not changed by it.
    if (c.showPicture) {
        const SlipResult<QImage> picture =
            loadSlipPicture(slipPictureFile(c.item, edits[slipedit::Picture], programFolder));
        if (!picture.ok()) {
            r.error = picture.error;
            return r;
        }
        r.value.picture = picture.value;
    }

    // The write-back comes before the crosses, and the crosses then read edits.mode as it stands
    // after the write-back.
    if (isBuiltInLayout(c.item))
        writeBackLayout(layout.value, r.value.marks, c, edits);

    const SlipResult<SlipCrosses> crosses = placeSlipCrosses(layout.value, edits.mode, c.top, c.left, tips);
    if (!crosses.ok()) {
        r.error = crosses.error;
        return r;
    }
    r.value.crosses = crosses.value;
    return r;
}

// ---------------------------------------------------------------------------------------
// Test pictures

namespace {

struct GameBox {
    QPoint relative;
    const char* label;
};

QRectF centredBox(QPointF centre, double w, double h)
{
    return QRectF(centre.x() - w / 2.0, centre.y() - h / 2.0, w, h);
}

QString lotteryName(int item)
{
    // An out-of-range item gives an empty name. A caption ending in "..." loses the dots and any
    // blanks before them.
    QString name = lotteryItemTexts().value(item).trimmed();
    if (name.endsWith(QLatin1String("...")))
        name = name.chopped(3).trimmed();
    return name;
}

} // namespace

// A self-defined item gives no boxes. Positions come from the same crossPosition used for
// printing, at the lottery's preset offsets.
QList<SlipPictureBox> slipPictureBoxes(int item)
{
    QList<SlipPictureBox> boxes;
    if (!isBuiltInLayout(item))
        return boxes;
    const TicketLayout& t = builtInTicketLayout(item);
    const OffsetPreset offsets = *lotteryClick(item).offsets;
    const QPointF ink = crossInkCentre(defaultPrintFont());
    // crossPosition gives the label's top-left in report pixels. Adding the ink centre moves it to
    // where the "x" ink lands, and subtracting the picture's corner (8, 4) converts it to picture
    // pixels.
    const QPointF toPicture = ink - QPointF(kSlipPictureRect.topLeft());

    // Keep a gap to the nearest neighbour; the fifth column sits one pixel closer and the
    // lower blocks' distance depends on both corrections.
    const int w = t.FieldWidth;
    const int h = t.FieldHeight;
    // Example: with FieldWidth 20 and LeftCorrection 0, bw = min(19, 23) − 3 = 16. With
    // LeftCorrection 5, bw = min(19, 18) − 3 = 15. With FieldHeight 20 and both corrections 0, bh
    // = 20 − 4 = 16.
    const double bw = std::min(w - 1, w + 3 - t.LeftCorrection) - 3;
    const double bh = std::min(h, h + t.LeftCorrection + t.SecondRowCorrection) - 4;
    // 12 fields × 49 numbers gives 588 number boxes, each labelled with its number.
    for (int field = 0; field < 12; ++field) {
        for (int n = 1; n <= 49; ++n) {
            // the slip is read as filled from its first field on: tip row = field + 1
            const QPoint pos = crossPosition(t, SlipMode::Blocks, offsets.top, offsets.left, field, field + 1, n);
            boxes.append({centredBox(QPointF(pos) + toPicture, bw, bh), QString::number(n)});
        }
    }

    const GameBox games[] = {
        {t.MarkPositions[SlipMark::Samstag], "Sa"},     {t.MarkPositions[SlipMark::Mittwoch], "Mi"},
        {t.MarkPositions[SlipMark::Spiel77Ja], "77 Ja"}, {t.MarkPositions[SlipMark::Spiel77Nein], "77 Nein"},
        {t.MarkPositions[SlipMark::Super6], "S6 Ja"},   {t.MarkPositions[SlipMark::Super6nein], "S6 Nein"},
        {t.MarkPositions[SlipMark::Glueck], "GS Ja"},   {t.MarkPositions[SlipMark::GlueckNein], "GS Nein"},
    };
    // Without a printed Glücksspirale only the first six game boxes are drawn. Game mark positions
    // are relative to the offset origin (left, top).
    const int gameCount = t.glueckPrinted ? 8 : 6;
    const QPoint origin(offsets.left, offsets.top);
    for (int i = 0; i < gameCount; ++i)
        boxes.append({centredBox(QPointF(origin + games[i].relative) + toPicture, 11, 11),
                      QString::fromLatin1(games[i].label)});
    // The both-days box appears only where the layout defines one.
    if (t.MarkPositions.bothDays)
        boxes.append({centredBox(QPointF(origin + *t.MarkPositions.bothDays) + toPicture, 11, 11),
                      QStringLiteral("Sa+Mi")});
    return boxes;
}

QImage drawSlipPicture(int item)
{
    // The image is the size of the picture rect and set to 96 dpi, so a loaded test picture maps
    // one to one onto the band.
    QImage img(kSlipPictureRect.size(), QImage::Format_RGB32);
    const int dpm = int(std::lround(kReportDpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(QColor(255, 250, 238));

    const QColor boxColour(200, 0, 0);
    const QColor numberColour(240, 180, 180);
    const QList<SlipPictureBox> boxes = slipPictureBoxes(item);

    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(QColor(190, 190, 190), 1));
    p.drawRect(QRectF(0.5, 0.5, img.width() - 1, img.height() - 1));

    QFont numberFont(QStringLiteral("Arial"));
    numberFont.setPixelSize(7);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPixelSize(8);
    const QFontMetricsF captionMetrics(captionFont);

    // Every box is grown by one pixel, so captions keep a pixel's gap. Each chosen caption is
    // added too, so later captions avoid earlier ones.
    QList<QRectF> taken;
    for (const SlipPictureBox& b : boxes)
        taken.append(b.rect.adjusted(-1, -1, 1, 1));

    for (const SlipPictureBox& b : boxes) {
        // crisp one-pixel frames: the outline runs through pixel centres
        const QRectF frame(std::round(b.rect.left()) + 0.5, std::round(b.rect.top()) + 0.5,
                           std::round(b.rect.width()) - 1, std::round(b.rect.height()) - 1);
        p.setPen(QPen(boxColour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);

        // Labels that parse as integers are number boxes: they are drawn light inside the box with
        // no caption placement. Game labels such as "77 Ja" do not parse as integers.
        bool ok = false;
        b.label.toInt(&ok);
        if (ok) {
            p.setFont(numberFont);
            p.setPen(numberColour);
            p.drawText(b.rect, Qt::AlignCenter, b.label);
            continue;
        }
        // game box: its caption where it covers nothing else
        const QSizeF s(captionMetrics.horizontalAdvance(b.label) + 1, captionMetrics.height());
        const QRectF r = b.rect;
        // Tried in order: right, above, left, below. The first that lies inside the image and
        // overlaps nothing taken is used; if none fits, the right-hand place is used anyway.
        const QRectF candidates[] = {
            QRectF(QPointF(r.right() + 2, r.center().y() - s.height() / 2), s),
            QRectF(QPointF(r.center().x() - s.width() / 2, r.top() - 1 - s.height()), s),
            QRectF(QPointF(r.left() - 2 - s.width(), r.center().y() - s.height() / 2), s),
            QRectF(QPointF(r.center().x() - s.width() / 2, r.bottom() + 1), s),
        };
        QRectF chosen = candidates[0];
        for (const QRectF& c : candidates) {
            const bool inside = QRectF(img.rect()).contains(c);
            const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(c); });
            if (inside && free) {
                chosen = c;
                break;
            }
        }
        taken.append(chosen);
        p.setFont(captionFont);
        p.setPen(QColor(120, 0, 0));
        p.drawText(chosen, Qt::AlignCenter, b.label);
    }

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(120, 0, 0));
    // The title runs along the bottom-left, 6 px in from the edge.
    p.drawText(QRectF(6, img.height() - 20, img.width() - 12, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Testschein %1").arg(lotteryName(item)));
    p.end();
    return img;
}

// The same atomic write that saveSlipReport uses for report files.
bool writeSlipFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeFileAtomically(path, bytes, error);
}

} // namespace zp
