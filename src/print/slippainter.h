#pragma once
// The slip report: the band with the optional slip picture, the game marks and the crosses,
// painted with QPainter calls in report pixels (96 per inch) so that a printer, a PDF and an
// image all get the same page. Needs Qt Gui only.
#include "print/printcost.h"
#include "print/ticketlayout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRect>

class QPainter;

namespace zp {

inline constexpr double kReportDpi = 96.0;
inline constexpr QSize kSlipBandSize{794, 449};
// the picture control on the band: one picture pixel per report pixel, cut to this rect
inline constexpr QRect kSlipPictureRect{8, 4, 753, 429};
inline constexpr char kSlipReportTitle[] = "Druck des Lottoscheines";

// Arial, 8 point, bold: the print font until the user picks another.
QFont defaultPrintFont();
// The font the painter really gets for a print font: the family the font system puts in for
// it (Arial is usually a metric-compatible substitute), same size and style.
QFont resolvedPrintFont(const QFont& printFont);
// Whether two print fonts print alike: family, size and style.
bool samePrintFont(const QFont& a, const QFont& b);
// The print font sized in report pixels (points at 96 per inch, rounded).
QFont reportFont(const QFont& printFont);
// The label box of an "x" whose top-left corner is at pos, in report pixels.
QRectF crossLabelRect(const QFont& printFont, QPoint pos);
// Centre of the "x" ink relative to the label's top-left corner.
QPointF crossInkCentre(const QFont& printFont);

struct SlipJob {
    QFont font = defaultPrintFont();   // print font of the crosses and marks
    QColor colour = Qt::black;
    QImage picture;                    // drawn when not null
    SlipMarks marks;
    SlipCrosses crosses;
};

// Paints the slip onto any paint device, its origin at the page's top-left corner. One unit
// of the painter's current transform is one device pixel; report pixels are mapped by the
// device's logical resolution, so on a QPrinter use full-page mode.
void paintSlip(QPainter& painter, const SlipJob& job);

// Page of the report for a paper: custom size in millimetres, no margins, full page (a
// printer's unprintable margins never move the origin off the paper's corner).
QPageLayout slipPageLayout(const SlipPaper& paper);
// The same page in that form, whatever margins and mode it came with.
QPageLayout fullSlipPage(const QPageLayout& page);

// The report's papers by name, upright in millimetres.
struct NamedPaper {
    const char* name;
    QSizeF mm;
};
inline constexpr NamedPaper kNamedPapers[] = {{"A4", {210, 297}}, {"A5", {148, 210}}, {"18x10,6", {106, 180}}};
bool samePaperSize(QSizeF a, QSizeF b);
// 18x10,6 (180 × 106 mm): the paper's name where it has one and its size as it lies.
QString paperDescription(const QPageLayout& page);
// The page as an image at the given resolution (white outside the band).
QImage renderSlipImage(const SlipJob& job, const SlipPaper& paper, double dpi = kReportDpi);
// The page as a one-page PDF, written atomically. false with a German message on failure.
bool writeSlipPdf(const QString& path, const SlipJob& job, const SlipPaper& paper, QString* error);
bool writeSlipPdf(const QString& path, const SlipJob& job, const QPageLayout& layout, QString* error);

// Picture step: loads the file; an empty path gives a null picture (nothing to print).
// A file that cannot be read as a picture is an error.
SlipResult<QImage> loadSlipPicture(const QString& path);

// All slip steps of a print run, in order: layout, picture (only with showPicture), write-back
// into the slip-position edits (built-in items only), crosses. A failing step ends the run
// with its message; the steps before it have taken effect (the write-back precedes the
// crosses, as in the dialogs).
SlipResult<SlipJob> buildSlipJob(const SlipChoices& choices, const TipFieldTexts& tips,
                                 SlipPositionEdits& edits, const QString& programFolder,
                                 const QFont& printFont = defaultPrintFont(), const QColor& colour = Qt::black);

// The test picture of a built-in slip (753 x 429), drawn for the lottery's preset offsets and
// the default print font: number boxes in 7 x 7 blocks and the game boxes, each centred on
// where its cross lands.
QImage drawSlipPicture(int item);
// Rectangles of the boxes drawSlipPicture draws, in picture pixels.
struct SlipPictureBox {
    QRectF rect;
    QString label;   // number or game name
};
QList<SlipPictureBox> slipPictureBoxes(int item);

// Writes bytes to path through a temp file and one rename; the old file survives a failure.
bool writeSlipFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace zp
