// "Schriftart" of the print dialog: the font as printed, the unchanged confirm, the colour.
#include "modal.h"
#include "program.h"

#include "platform/registry.h"
#include "print/slippainter.h"
#include "print/ui/printfontdialog.h"
#include "print/ui/printsettingsdialog.h"
#include "print/ui/slipreportform.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

using zpt::whenModal;

using zp::PrintFontDialog;

class PrintFontTest : public ::testing::Test {
protected:
    zp::TForm5& form5() { return *zp::forms().form5; }
    Program p;
};

} // namespace

// The stored "Arial" is not installed; the dialog opens on the family that prints in its
// place, and OK without a change keeps "Arial" stored. Cancel changes nothing.
TEST_F(PrintFontTest, OpensOnThePrintedFontAndKeepsItWhenConfirmedUnchanged)
{
    p.start();
    zp::TForm5& d = form5();
    const QString printed = QFontInfo(zp::defaultPrintFont()).family();

    whenModal<PrintFontDialog>([](PrintFontDialog& f) {
        f.fonts()->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 14));
        f.setColour(Qt::red);
        f.reject();
    });
    d.speedButton1()->click();
    EXPECT_EQ(d.speedButton1()->font().family().toStdString(), "Arial");
    EXPECT_EQ(d.printFontColour, QColor(Qt::black));

    QFont shown;
    whenModal<PrintFontDialog>([&](PrintFontDialog& f) {
        shown = f.fonts()->currentFont();
        f.accept();
    });
    d.speedButton1()->click();
    EXPECT_EQ(shown.family().toStdString(), printed.toStdString());
    EXPECT_EQ(shown.pointSize(), 8);
    EXPECT_TRUE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_EQ(d.speedButton1()->font().family().toStdString(), "Arial");
    EXPECT_EQ(d.printFontColour, QColor(Qt::black));

    p.stop();
    EXPECT_EQ(p.settings().readString(QStringLiteral("DruckFontName")), QStringLiteral("Arial"));
    EXPECT_EQ(p.settings().readInteger(QStringLiteral("DruckFontSize")), 8);
}

// A font and a colour chosen in the dialog print, are stored and come back at the next start.
TEST_F(PrintFontTest, ChosenFontAndColourPrintAndAreStored)
{
    p.start();
    const QColor blue(0, 0, 200);
    whenModal<PrintFontDialog>([&](PrintFontDialog& f) {
        QFont serif(QStringLiteral("Liberation Serif"), 10);
        serif.setBold(true);
        f.fonts()->setCurrentFont(serif);
        whenModal<QColorDialog>([&](QColorDialog& c) {
            c.setCurrentColor(blue);
            c.accept();
        });
        f.colourButton()->click();
        f.accept();
    });
    form5().speedButton1()->click();
    EXPECT_EQ(form5().printFontColour, blue);
    EXPECT_EQ(form5().speedButton1()->font().family().toStdString(), "Liberation Serif");
    EXPECT_EQ(form5().speedButton1()->font().pointSize(), 10);

    p.field(0, 0)->setText(QStringLiteral("1"));
    zp::SlipJob printed;
    zp::TForm4::setPreviewSeam([&](zp::TForm4& report) { printed = report.job(); });
    zpt::whenPrintDialogShows([&] { form5().printButton()->click(); });
    p.main->SpeedButton12Click();
    zp::TForm4::setPreviewSeam({});
    EXPECT_EQ(printed.colour, blue);
    EXPECT_EQ(printed.font.family().toStdString(), "Liberation Serif");
    // the cross is drawn in the colour
    ASSERT_TRUE(printed.crosses[0]);
    const QImage page = zp::renderSlipImage(printed, zp::slipPaper(0));
    const QRect label = zp::crossLabelRect(printed.font, *printed.crosses[0]).toAlignedRect();
    int bluePixels = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            bluePixels += (c.blue() > 150 && c.red() < 60 && c.green() < 60) ? 1 : 0;
        }
    EXPECT_GT(bluePixels, 3);

    p.stop();
    const zp::RegistryKey key = p.settings();
    EXPECT_EQ(key.readInteger(QStringLiteral("DruckFontColor")), 200 << 16);
    EXPECT_EQ(key.readString(QStringLiteral("DruckFontName")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(key.readInteger(QStringLiteral("DruckFontSize")), 10);

    p.start();
    EXPECT_EQ(form5().printFontColour, blue);
    EXPECT_EQ(form5().speedButton1()->font().family().toStdString(), "Liberation Serif");
    EXPECT_TRUE(form5().speedButton1()->font().bold());
    EXPECT_EQ(form5().speedButton1()->palette().color(QPalette::ButtonText), blue);
}

// With no paper chosen the box shows "A4" exactly as it shows the chosen item "A4", not
// as a grey hint.
TEST_F(PrintFontTest, PaperBoxShowsItsPaperAsAValue)
{
    p.start();
    QComboBox* box = form5().comboBox1();
    ASSERT_EQ(box->currentIndex(), -1);
    box->resize(box->sizeHint());
    const QImage unchosen = box->grab().toImage();
    box->setCurrentIndex(0);
    const QImage chosen = box->grab().toImage();
    EXPECT_TRUE(unchosen == chosen);
}
