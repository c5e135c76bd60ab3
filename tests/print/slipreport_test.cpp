/*
 * Tests the slip report from job to pixels. buildSlipJob turns choices, tip texts and position
 * edits into a SlipJob of cross and mark positions plus an optional picture. writeSlipPdf,
 * paintSlip on a QPrinter and renderSlipImage then put the job on paper. The rasterised pages are
 * searched for dark ink at each printed label shifted by crossInkCentre, and for red box frames on
 * the generated test pictures. SlipJobTest gives each test a TestHome and item 0 at its preset
 * offsets 50/52 with Saturday only.
 */
#include "rasterise.h"
#include "print/slippainter.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace zp;

namespace {

using zpt::rasterise;

// Dark ink means all three channels below 110.
bool isInk(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }
// Box red means a high red channel with low green and blue.
bool isBoxRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }

TipFieldTexts spreadTips()
{
    // corners and middle of the block, and one number that differs per row
    TipFieldTexts t;
    for (int r = 0; r < 12; ++r)
        t[r] = {"1", "7", "25", "43", "49", QString::number(12 + 2 * r)};
    return t;
}

// Encodes an image as JPEG in memory, so picture files can be written into the test folder.
QByteArray jpegBytes(const QImage& img)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPEG");
    return bytes;
}

// Every label position the job prints.
QList<QPoint> printedLabels(const SlipJob& job)
{
    // Printed marks come first, then every cross that has a position; empty cross slots are
    // skipped.
    QList<QPoint> out;
    for (int i = 0; i < kSlipMarkCount; ++i)
        if (job.marks.printed[i])
            out.append(job.marks.position[i]);
    for (const auto& c : job.crosses)
        if (c)
            out.append(*c);
    return out;
}

class SlipJobTest : public ::testing::Test {
protected:
    TestHome home;
    SlipPositionEdits edits = SlipPositionEdits::defaults();
    SlipChoices choices;

    SlipJobTest()
    {
        // Item 0 at 50/52 matches the offsets lotteryClick presets for that item.
        choices.item = 0;
        choices.top = 50;
        choices.left = 52;
        choices.saturday = true;
        choices.wednesday = false;
    }
};

} // namespace

// The report as a PDF, rasterised by poppler: each cross's ink sits where the formulas put
// the label, and nothing else is on the page.
TEST_F(SlipJobTest, PdfCrossesLieWhereTheFormulasSay)
{
    choices.spiel77 = Qt::Checked;
    choices.super6 = Qt::Unchecked;
    choices.glueck = Qt::Checked;
    TipFieldTexts tips = spreadTips();
    tips[0][0] = "1";
    tips[1][1] = "9";
    tips[2][5] = "49";
    const auto job = buildSlipJob(choices, tips, edits, home.programFolder());
    ASSERT_TRUE(job.ok()) << job.error.toStdString();
    // the worked examples of the Sachsen slip
    EXPECT_EQ(job.value.crosses[0], QPoint(52, 50));
    // The cross index is row × 6 + field, so these are row 1 field 1 (number 9) and row 2 field 5
    // (number 49).
    EXPECT_EQ(job.value.crosses[6 + 1], QPoint(66, 164));
    EXPECT_EQ(job.value.crosses[12 + 5], QPoint(229, 134));

    const QString pdf = home.path("slip.pdf");
    QString error;
    ASSERT_TRUE(writeSlipPdf(pdf, job.value, slipPaper(0), &error)) << error.toStdString();
    const int dpi = 192;
    // k maps report pixels to raster pixels; the page is 794 × 1123 report pixels scaled by k.
    const double k = dpi / kReportDpi;
    const QImage page = rasterise(pdf, dpi).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
    EXPECT_NEAR(page.width(), 794 * k, 2);
    EXPECT_NEAR(page.height(), 1123 * k, 2);

    const QPointF ink = crossInkCentre(job.value.font);
    const QList<QPoint> labels = printedLabels(job.value);
    // 72 crosses, that is 12 rows × 6 fields.
    ASSERT_EQ(labels.size(), 72 + 4);   // Samstag, Spiel77Ja, Super6nein, Glueck
    const int half = int(6 * k);        // window half size: less than half the box pitch
    QList<QRect> windows;
    for (const QPoint& pos : labels) {
        const QPointF expected = (QPointF(pos) + ink) * k;
        // A square of 2 × half + 1 pixels centred on where the cross's ink should be.
        const QRect win(int(expected.x()) - half, int(expected.y()) - half, 2 * half + 1, 2 * half + 1);
        windows.append(win);
        double sx = 0, sy = 0;
        int count = 0;
        for (int y = win.top(); y <= win.bottom(); ++y)
            for (int x = win.left(); x <= win.right(); ++x)
                if (page.rect().contains(x, y) && isInk(page.pixel(x, y))) {
                    // Adds 0.5 so the centroid uses pixel centres and compares directly with the
                    // expected point.
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++count;
                }
        // At least 11 dark pixels are needed before the centroid counts as a cross.
        ASSERT_GT(count, 10) << "no cross at " << pos.x() << "/" << pos.y();
        EXPECT_NEAR(sx / count, expected.x(), 1.5 * k) << "label " << pos.x() << "/" << pos.y();
        EXPECT_NEAR(sy / count, expected.y(), 1.5 * k) << "label " << pos.x() << "/" << pos.y();
    }
    // Counts dark pixels outside every window; zero means the page holds nothing but the crosses.
    int stray = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isInk(page.pixel(x, y)) &&
                std::none_of(windows.begin(), windows.end(), [&](const QRect& w) { return w.contains(x, y); }))
                ++stray;
    EXPECT_EQ(stray, 0);
}

TEST_F(SlipJobTest, PdfPageSizes)
{
    const auto job = buildSlipJob(choices, TipFieldTexts{}, edits, home.programFolder());
    ASSERT_TRUE(job.ok());
    for (int item = 0; item < 4; ++item) {
        const SlipPaper paper = slipPaper(item);
        const QString pdf = home.path(QStringLiteral("paper%1.pdf").arg(item));
        ASSERT_TRUE(writeSlipPdf(pdf, job.value, paper, nullptr));
        const QImage page = rasterise(pdf, 96);
        ASSERT_FALSE(page.isNull());
        // Millimetres to pixels at 96 dpi, for example 210 mm gives about 793.7.
        EXPECT_NEAR(page.width(), paper.widthMm / 25.4 * 96, 1.5) << item;
        EXPECT_NEAR(page.height(), paper.heightMm / 25.4 * 96, 1.5) << item;
        // the Saturday mark is drawn on every paper, landscape ones included
        const QPointF at = QPointF(job.value.marks[SlipMark::Samstag]) + crossInkCentre(job.value.font);
        const QPoint c = at.toPoint();
        bool found = false;
        // The Saturday mark is looked for within ±3 pixels of its expected ink centre.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                found = found || (page.rect().contains(c + QPoint(dx, dy)) && isInk(page.pixel(c + QPoint(dx, dy))));
        EXPECT_TRUE(found) << item;
    }
}

// The way the preview prints: a full-page QPrinter with the slip's page layout.
TEST_F(SlipJobTest, PrinterPdfOutputInLandscape)
{
    // Item 4 at its preset offsets 69/25.
    choices.item = 4;
    choices.top = 69;
    choices.left = 25;
    const auto job = buildSlipJob(choices, spreadTips(), edits, home.programFolder());
    ASSERT_TRUE(job.ok());
    const QString pdf = home.path("printer.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        // Paper 1 is A4 landscape, 297 × 210 mm, so the page at 96 dpi is about 1123 × 794.
        ASSERT_TRUE(printer.setPageLayout(slipPageLayout(slipPaper(1))));
        QPainter p;
        ASSERT_TRUE(p.begin(&printer));
        paintSlip(p, job.value);
    }
    const QImage page = rasterise(pdf, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 1123, 1.5);
    EXPECT_NEAR(page.height(), 794, 1.5);
    const QPointF ink = crossInkCentre(job.value.font);
    for (const QPoint& pos : printedLabels(job.value)) {
        const QPoint c = (QPointF(pos) + ink).toPoint();
        bool found = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                found = found || isInk(page.pixel(c + QPoint(dx, dy)));
        EXPECT_TRUE(found) << pos.x() << "/" << pos.y();
    }
}

// A page rendered into an image at another resolution keeps the report pixels' places.
TEST_F(SlipJobTest, ImageAtDoubleResolution)
{
    const auto job = buildSlipJob(choices, spreadTips(), edits, home.programFolder());
    ASSERT_TRUE(job.ok());
    // Paper 3 is 180 × 106 mm, rendered at 192 dpi, so report positions are doubled below.
    const QImage img = renderSlipImage(job.value, slipPaper(3), 192);
    EXPECT_NEAR(img.width(), 180 / 25.4 * 192, 1);
    const QPointF ink = crossInkCentre(job.value.font);
    for (const QPoint& pos : printedLabels(job.value)) {
        const QPoint c = ((QPointF(pos) + ink) * 2).toPoint();
        if (!img.rect().contains(c))
            continue;   // the band runs past the small paper
        bool found = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                found = found || isInk(img.pixel(c + QPoint(dx, dy)));
        EXPECT_TRUE(found) << pos.x() << "/" << pos.y();
    }
}

TEST_F(SlipJobTest, PictureStep)
{
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // The red 40 × 20 and blue 30 × 30 sizes tell which file was loaded; kaputt.jpg holds no
    // image.
    home.writeFile("Schein.JPG", jpegBytes(red));
    home.writeFile("schein4.jpg", jpegBytes(blue));
    QDir(home.programFolder()).mkpath("Eigene");
    home.writeFile("Eigene/MeinSchein.jpg", jpegBytes(blue));
    home.writeFile("kaputt.jpg", "kein Bild");
    const QString folder = home.programFolder();

    // names compare without regard to case
    EXPECT_EQ(QFileInfo(slipPictureFile(0, {}, folder)).fileName(), "Schein.JPG");
    EXPECT_EQ(QFileInfo(slipPictureFile(4, {}, folder)).fileName(), "schein4.jpg");
    // There is no schein5 file, so no picture is found.
    EXPECT_TRUE(slipPictureFile(5, {}, folder).isEmpty());
    // The edit's relative path is matched case-insensitively, folder part included.
    EXPECT_EQ(QFileInfo(slipPictureFile(13, "eigene/meinschein.JPG", folder)).fileName(), "MeinSchein.jpg");
    // the self-defined slip falls back to schein.jpg
    EXPECT_EQ(QFileInfo(slipPictureFile(13, "fehlt.jpg", folder)).fileName(), "Schein.JPG");
    EXPECT_EQ(QFileInfo(slipPictureFile(13, "", folder)).fileName(), "Schein.JPG");
    // A folder name is no picture, so the fallback is used.
    EXPECT_EQ(QFileInfo(slipPictureFile(13, "Eigene", folder)).fileName(), "Schein.JPG");

    choices.showPicture = true;
    choices.item = 4;
    auto job = buildSlipJob(choices, spreadTips(), edits, folder);
    ASSERT_TRUE(job.ok());
    // 30 × 30 shows that schein4.jpg was loaded for item 4.
    EXPECT_EQ(job.value.picture.size(), QSize(30, 30));
    // a missing picture prints the slip without one
    choices.item = 5;
    job = buildSlipJob(choices, spreadTips(), edits, folder);
    ASSERT_TRUE(job.ok());
    EXPECT_TRUE(job.value.picture.isNull());
    // no picture unless asked for
    choices.showPicture = false;
    choices.item = 4;
    EXPECT_TRUE(buildSlipJob(choices, spreadTips(), edits, folder).value.picture.isNull());

    // a picture the loader cannot read stops the print before the write-back
    choices.showPicture = true;
    choices.item = 13;
    // Entry 14 is the picture path the self-defined item 13 reads.
    edits[14] = "kaputt.jpg";
    const SlipPositionEdits before = edits;
    job = buildSlipJob(choices, spreadTips(), edits, folder);
    EXPECT_FALSE(job.ok());
    EXPECT_TRUE(job.error.contains("kaputt.jpg"));
    EXPECT_EQ(edits.text, before.text);
}

// The picture is drawn one pixel per report pixel from (8, 4) and cut to 753 x 429.
TEST_F(SlipJobTest, PictureDrawnAtItsPlaceAndCut)
{
    // A job with only a picture and no crosses, so every non-white pixel comes from the picture.
    SlipJob job;
    job.picture = QImage(1000, 600, QImage::Format_RGB32);
    job.picture.fill(Qt::blue);
    const QImage img = renderSlipImage(job, slipPaper(0));
    // From (8, 4), 753 columns end at 8 + 752 = 760 and 429 rows at 4 + 428 = 432; the pixels just
    // outside stay white.
    EXPECT_EQ(img.pixel(7, 10), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(8, 4), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(760, 432), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(761, 200), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(300, 433), qRgb(255, 255, 255));
}

TEST_F(SlipJobTest, StepsInOrder)
{
    // built-in slip: the row is written back, even when a cross then fails
    choices.item = 10;
    TipFieldTexts tips = spreadTips();
    // "x" in row 3 field 2 does not parse, so the build fails after the edits were already
    // written.
    tips[3][2] = "x";
    auto job = buildSlipJob(choices, tips, edits, home.programFolder());
    EXPECT_FALSE(job.ok());
    EXPECT_EQ(edits[1], "15");
    EXPECT_EQ(edits[4], "-1");

    // self-defined slip: read from the edits, nothing written back
    edits = SlipPositionEdits::defaults();
    // Entry 2 holds the step width 20 that line mode multiplies by the number's column.
    edits[2] = "20";
    edits.mode = SlipMode::Lines;
    choices.item = 13;
    job = buildSlipJob(choices, spreadTips(), edits, home.programFolder());
    ASSERT_TRUE(job.ok());
    EXPECT_EQ(edits[2], "20");
    // line mode, tip row 2, number 7: top T + h, left L + 6 w
    EXPECT_EQ(job.value.crosses[6 + 1], QPoint(choices.left + 6 * 20, choices.top + 14));

    // An empty entry 3 makes the self-defined build fail.
    edits[3] = "";
    job = buildSlipJob(choices, spreadTips(), edits, home.programFolder());
    EXPECT_FALSE(job.ok());
}

// Every cross of every built-in slip, printed at the slip's preset offsets over its test
// picture, lies inside a red box.
TEST(SlipPictures, EveryCrossInsideItsBox)
{
    for (int item = 0; item < kBuiltInLayoutCount; ++item) {
        const QImage picture = drawSlipPicture(item);
        ASSERT_EQ(picture.size(), QSize(753, 429));
        const OffsetPreset off = *lotteryClick(item).offsets;
        // days 0 is Saturday only, 1 is Wednesday only, 2 is both days; the games are on except in
        // the Wednesday-only run.
        for (int days = 0; days < 3; ++days) {
            SlipChoices c;
            c.item = item;
            c.top = off.top;
            c.left = off.left;
            c.saturday = days != 1;
            c.wednesday = days != 0;
            const Qt::CheckState games = days == 1 ? Qt::Unchecked : Qt::Checked;
            c.spiel77 = c.super6 = c.glueck = games;
            SlipPositionEdits edits = SlipPositionEdits::defaults();
            auto built = buildSlipJob(c, spreadTips(), edits, QString());
            ASSERT_TRUE(built.ok());
            SlipJob job = built.value;
            // The test picture is put in after the build, so the build itself needs no picture
            // file.
            job.picture = picture;
            const QImage img = renderSlipImage(job, slipPaper(0));
            const QPointF ink = crossInkCentre(job.font);
            for (const QPoint& pos : printedLabels(job)) {
                const QPoint centre = (QPointF(pos) + ink).toPoint();
                // the cross's ink
                QRect bounds;
                // Collects the bounding box of dark pixels in a 13 × 13 window around the expected
                // ink centre.
                for (int y = centre.y() - 6; y <= centre.y() + 6; ++y)
                    for (int x = centre.x() - 6; x <= centre.x() + 6; ++x)
                        if (isInk(img.pixel(x, y)))
                            bounds |= QRect(x, y, 1, 1);
                ASSERT_FALSE(bounds.isEmpty()) << "item " << item << " at " << pos.x() << "/" << pos.y();
                // red frame on all four sides, none under the ink
                auto redWithin = [&](QPoint from, QPoint step) {
                    for (int i = 1; i <= 6; ++i)
                        if (isBoxRed(img.pixel(from + step * i)))
                            return true;
                    return false;
                };
                const QPoint mid = bounds.center();
                EXPECT_TRUE(redWithin(QPoint(bounds.left(), mid.y()), QPoint(-1, 0))) << "item " << item << " " << pos.x() << "/" << pos.y();
                EXPECT_TRUE(redWithin(QPoint(bounds.right(), mid.y()), QPoint(1, 0))) << "item " << item << " " << pos.x() << "/" << pos.y();
                EXPECT_TRUE(redWithin(QPoint(mid.x(), bounds.top()), QPoint(0, -1))) << "item " << item << " " << pos.x() << "/" << pos.y();
                EXPECT_TRUE(redWithin(QPoint(mid.x(), bounds.bottom()), QPoint(0, 1))) << "item " << item << " " << pos.x() << "/" << pos.y();
                // No box red may lie within the ink's bounds.
                for (int y = bounds.top(); y <= bounds.bottom(); ++y)
                    for (int x = bounds.left(); x <= bounds.right(); ++x)
                        ASSERT_FALSE(isBoxRed(img.pixel(x, y))) << "item " << item << " frame under the cross at "
                                                                << pos.x() << "/" << pos.y();
            }
        }
    }
}

// The build draws the pictures into the program folder.
TEST(SlipPictures, InTheProgramFolder)
{
    for (int item = 0; item < kBuiltInLayoutCount; ++item) {
        const QString path = QStringLiteral(ZP_BIN_DIR) + QLatin1Char('/') + builtInSlipPictureName(item);
        // Each generated picture must load and have the 753 × 429 size the renderer cuts to.
        const auto loaded = loadSlipPicture(path);
        ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
        EXPECT_EQ(loaded.value.size(), QSize(753, 429)) << path.toStdString();
    }
}

TEST(SlipFile, WriteReplacesAndFailsSafely)
{
    TestHome home;
    const QString path = home.path("a.bin");
    ASSERT_TRUE(writeSlipFile(path, "eins", nullptr));
    ASSERT_TRUE(writeSlipFile(path, "zwei", nullptr));
    EXPECT_EQ(home.readFile("a.bin"), "zwei");
    // The second write replaced the first, and no ".tmp" file is left beside the target.
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    QString error;
    // A missing folder makes the write fail with a message.
    EXPECT_FALSE(writeSlipFile(home.path("fehlt/a.bin"), "drei", &error));
    EXPECT_FALSE(error.isEmpty());
}
