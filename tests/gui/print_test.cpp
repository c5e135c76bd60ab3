// Tip files, tip text, the ticket number and the slip print run through the window.
#include "program.h"

#include "core/ui/maincontrols.h"
#include "platform/dates.h"
#include "platform/registry.h"
#include "platform/ui/sharedfiledialog.h"
#include "print/printcost.h"
#include "print/ui/printcontroller.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/printsettingsdialog.h"
#include "print/ui/slippositionform.h"
#include "print/ui/slippreview.h"
#include "print/ui/slipreportform.h"
#include "print/ui/trays.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

using zp::TForm5;

// Writes the numbers into row's fields from column 0 onward. A shorter list leaves the remaining
// fields untouched.
void fillRow(Program& p, int row, std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers)
        p.field(row, i++)->setText(QString::number(n));
}

// The preview writes the page as PDF instead of showing itself.
class PdfPreview {
public:
    // Replaces the report's preview with a seam that paints the page into a PDF at path_ and keeps
    // a copy of the slip job. Tests then check the job's marks without a window appearing. The
    // object must outlive the print click.
    explicit PdfPreview(QString path) : path_(std::move(path))
    {
        zp::TForm4::setPreviewSeam([this](zp::TForm4& report) {
            // Counts the previews reached. A print that stops before the preview leaves it at 0.
            ++shown;
            report.printer().setOutputFormat(QPrinter::PdfFormat);
            report.printer().setOutputFileName(path_);
            report.paint(&report.printer());
            // Switches the printer back from PDF output after painting, so the printer is not left
            // writing to the file.
            report.printer().setOutputFormat(QPrinter::NativeFormat);
            job = report.job();
        });
    }
    // Removes the seam, so later tests get the real preview.
    ~PdfPreview() { zp::TForm4::setPreviewSeam({}); }
    int shown = 0;
    zp::SlipJob job;

private:
    QString path_;
};

// form5 comes from the shared form registry that p.start() fills. files supplies scripted answers
// to file dialogs, such as the PDF path in the print-run test.
class PrintTest : public ::testing::Test {
protected:
    TForm5& form5() { return *zp::forms().form5; }
    const zp::MainControls& c() { return p.main->controls(); }
    Program p;
    zp::ScriptedFileDialogs files;
};

// The print follows the load, also when a line of the file is very long: that line is read
// like any other, and so are the rows after it.
TEST_F(PrintTest, CommandLineLoadsTheTipFileAndClosesAfterTheDialog)
{
    // The second case makes row 2 exactly 10,000 bytes: "21,22,23,24,25," is 15 bytes, plus 9,985
    // sevens. Its first field must still load as 21, and later rows must load too.
    const struct {
        const char* name;
        QByteArray row2;
        const char* field2;   // the first field of row 2 after the load
    } cases[] = {
        {"plain", ",,,,,", ""},
        {"a line of 10,000 bytes", "21,22,23,24,25," + QByteArray(9985, '7'), "21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row r from 3 to 12 starts with r + 40, so row 12 (field 11) reads 52. The last line is
        // the ticket number.
        QByteArray full = "9,10,11,12,13,14\r\n" + c.row2 + "\r\n";
        for (int r = 3; r <= 12; ++r)
            full += QByteArray::number(r + 40) + ",,,,,\r\n";
        full += "1234567\r\n";
        p.home.writeFile(QStringLiteral("cmd.zpt"), full);
        bool dialogShown = false;
        // Registered before start, because the "D" argument opens the print dialog modally during
        // startup. The callback records whether the dialog was visible and then aborts.
        zpt::whenPrintDialogShows([&] {
            dialogShown = form5().isVisible();
            form5().abortButton()->click();
        });
        // Each case starts and stops its own program run, so the loop can start again with the
        // next file.
        zp::TForm1& f = p.start({QStringLiteral("D"), p.home.path(QStringLiteral("cmd.zpt"))});
        QApplication::processEvents();
        EXPECT_TRUE(p.dialogs.errors.isEmpty());
        EXPECT_TRUE(dialogShown);
        EXPECT_EQ(p.field(0, 0)->text(), QStringLiteral("9"));
        EXPECT_EQ(p.field(1, 0)->text(), QString::fromLatin1(c.field2));
        EXPECT_EQ(p.field(11, 0)->text(), QStringLiteral("52"));
        EXPECT_EQ(f.state().losnummer, QStringLiteral("1234567"));
        EXPECT_FALSE(f.isVisible());   // leaving the dialog ends the program
        p.stop();
    }
}

// A missing file produces one error naming it. The window stays visible, and the print dialog
// never opens.
TEST_F(PrintTest, CommandLineLoadErrorShowsItAndLeavesTheProgramOpen)
{
    zp::TForm1& f = p.start({QStringLiteral("D"), p.home.path(QStringLiteral("missing.zpt"))});
    QApplication::processEvents();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains(QStringLiteral("missing.zpt")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(form5().isVisible());
}

TEST_F(PrintTest, TipTextIsWrittenIntoTheProgramFolder)
{
    p.start();
    fillRow(p, 1, {3, 17, 22, 31, 45, 59});
    // Row index 1 is written as " 2. Tipp:" with CRLF line ends into Tipp.txt in the home folder.
    c().tipText->click();
    const QByteArray text = p.home.readFile(QStringLiteral("Tipp.txt"));
    EXPECT_TRUE(text.startsWith("Quenzels Ziffernpilot Tipp f"));
    EXPECT_TRUE(text.contains("\r\n 2. Tipp:  3   17   22   31   45   59\r\n"));
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST_F(PrintTest, TicketGeneratorKeepsTheLastDigitAndTheCheckNamesTheDraw)
{
    zp::TForm1& f = p.start();
    TForm5& d = form5();
    // Points the generator at the program's own draws file so the check below searches that
    // history.
    d.ticket.ticketNumberLevel = 3;
    d.ticket.dataFolder = f.state().programFolder;
    d.ticket.dataFileName = f.state().drawsFileName;
    d.upDown(9)->setPosition(7);   // Edit9Change takes the digit
    EXPECT_EQ(d.ticket.fixedLastDigit, 7);
    // The new ticket keeps the fixed digit 7 in its last place.
    d.newTicketButton()->click();
    EXPECT_EQ(d.ticketDigits()[6], 7);
    EXPECT_TRUE(p.dialogs.errors.isEmpty());

    // With no draw in history whose digits match 1234567, the check reports that the number was
    // never drawn.
    d.setTicketDigits({1, 2, 3, 4, 5, 6, 7});
    p.dialogs.messages.clear();
    d.checkTicketButton()->click();
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_EQ(p.dialogs.messages[0], QStringLiteral("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"));

    // Appends a draw whose Super6 digits equal the ticket's last six. The second message must name
    // its date, 07.03.2020, and the Super 6.
    zp::DrawRecord r;
    r.date = zp::dates::fromQDate(QDate(2020, 3, 7));
    r.numbers = {1, 2, 3, 4, 5, 6};
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    r.super6 = {2, 3, 4, 5, 6, 7};
    f.history().append(r);
    d.checkTicketButton()->click();
    ASSERT_EQ(p.dialogs.messages.size(), 2);
    EXPECT_EQ(p.dialogs.messages[1], QStringLiteral("LosNr. wurde am 07.03.2020 bei der Super 6 gezogen"));
}

TEST_F(PrintTest, DialogPresetsStoredLotteryOffsetsGamesAndCost)
{
    // These settings are stored before start and become the dialog's presets. Lottery item 10 with
    // offsets 60 and 33 is read back below.
    p.editSettings([](zp::RegistryKey& k) {
        k.writeInteger(QStringLiteral("NeuerSchein"), 10);
        k.writeInteger(QStringLiteral("TippTop"), 60);
        k.writeInteger(QStringLiteral("TippLeft"), 33);
        k.writeInteger(QStringLiteral("Spiel77Ja"), 1);
        k.writeInteger(QStringLiteral("Super6Ja"), 1);
        k.writeInteger(QStringLiteral("GlueckJa"), 1);
    });
    zp::TForm1& f = p.start();
    for (int r = 0; r < 12; ++r)
        fillRow(p, r, {1, 2, 3, 4, 5, 6});
    // The initial values differ from the expected ones, so the test fails if the callback never
    // runs.
    int item = -2, top = 0, left = 0;
    bool digitsShown = false, adjustEnabled = true;
    QString cost, bothDaysCost, noDayCost, sachsenTop;
    zpt::whenPrintDialogShows([&] {
        TForm5& d = form5();
        item = d.radioGroup1()->itemIndex();
        top = d.upDown(1)->position();
        left = d.upDown(2)->position();
        digitsShown = d.ticketControlsShown();
        adjustEnabled = d.adjustButton()->isEnabled();
        cost = d.costLabel()->text();
        d.saturday()->setChecked(true);
        d.wednesday()->setChecked(true);
        bothDaysCost = d.costLabel()->text();
        d.saturday()->setChecked(false);
        d.wednesday()->setChecked(false);
        noDayCost = d.costLabel()->text();
        // Lottery item 0 has its own top offset, 50, in place of the stored 60.
        d.radioGroup1()->setItemIndex(0);   // another lottery shows its own offsets
        sachsenTop = QString::number(d.upDown(1)->position());
        d.setTicketDigits({9, 9, 9, 9, 9, 9, 9});
        d.abortButton()->click();
    });
    f.SpeedButton12Click();
    EXPECT_EQ(item, 10);
    EXPECT_EQ(top, 60);
    EXPECT_EQ(left, 33);
    EXPECT_TRUE(digitsShown);
    EXPECT_FALSE(adjustEnabled);
    // The cost is 12 rows × 0.75 = 9, plus 2.5 + 1.25 + 5.4 + 0.5, which gives 18.65. Ticking both
    // days doubles it to 37.30, and ticking no day gives 0.
    EXPECT_EQ(cost, zp::formatSlipCost(12 * 0.75 + 2.5 + 1.25 + 5.4 + 0.5));
    EXPECT_EQ(bothDaysCost, zp::formatSlipCost(37.30));
    EXPECT_EQ(noDayCost, zp::formatSlipCost(0));
    EXPECT_EQ(sachsenTop, QStringLiteral("50"));
    // "Abbruch": the lottery and offsets stay, nothing was written
    EXPECT_EQ(f.state().neuerSchein, 10);
    EXPECT_EQ(f.state().tippTop, 60);
    EXPECT_EQ(f.state().spiel77Ja, 1);
    // Losnummer may be absent from the settings, so it is compared only when present.
    if (p.settings().valueExists(QStringLiteral("Losnummer")))
        EXPECT_NE(p.settings().readString(QStringLiteral("Losnummer")), QStringLiteral("9999999"));
    EXPECT_NE(f.state().losnummer, QStringLiteral("9999999"));
}

TEST_F(PrintTest, PrintWritesTheSlipAsPdfAndStoresTicketAndChoices)
{
    zp::TForm1& f = p.start();
    fillRow(p, 0, {1, 9, 17, 25, 33, 49});
    const QString pdf = p.home.path(QStringLiteral("slip.pdf"));
    PdfPreview preview(pdf);
    zpt::whenPrintDialogShows([&] {
        TForm5& d = form5();
        d.setTicketDigits({4, 4, 4, 4, 4, 4, 2});
        // The partially checked state prints neither Spiel77 mark and is stored as 0.
        d.spiel77()->setCheckState(Qt::PartiallyChecked);   // grayed: no mark, stored as 0
        d.super6()->setCheckState(Qt::Checked);
        d.comboBox1()->setCurrentIndex(1);                   // A4 landscape
        d.radioGroup1()->setItemIndex(10);                   // Bayern
        d.printButton()->click();
    });
    f.SpeedButton12Click();
    ASSERT_EQ(preview.shown, 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    // Printing stores the ticket digits both in state and in the settings, unlike the abort in the
    // previous test.
    EXPECT_EQ(f.state().losnummer, QStringLiteral("4444442"));
    EXPECT_EQ(f.state().neuerSchein, 10);
    // Item 10's top offset, 76, is taken over into state.
    EXPECT_EQ(f.state().tippTop, 76);
    EXPECT_EQ(f.state().super6Ja, 1);
    EXPECT_EQ(f.state().spiel77Ja, 0);
    const zp::RegistryKey key = p.settings();
    EXPECT_EQ(key.readString(QStringLiteral("Losnummer")), QStringLiteral("4444442"));
    EXPECT_EQ(key.readInteger(QStringLiteral("Super6Ja")), 1);
    EXPECT_FALSE(preview.job.marks.prints(zp::SlipMark::Spiel77Ja));
    EXPECT_FALSE(preview.job.marks.prints(zp::SlipMark::Spiel77Nein));
    EXPECT_TRUE(preview.job.marks.prints(zp::SlipMark::Super6));
    EXPECT_TRUE(zp::forms().form4->paper().landscape);
    // the built-in row went into the slip-position form
    EXPECT_EQ(zp::forms().form8->edit(1)->text(), QStringLiteral("15"));
    EXPECT_EQ(zp::forms().form8->edit(4)->text(), QStringLiteral("-1"));
}

TEST_F(PrintTest, SelfDefinedSlipWithATextThatIsNoNumberStopsBeforeThePreview)
{
    zp::TForm1& f = p.start();
    const QString pdf = p.home.path(QStringLiteral("slip.pdf"));
    PdfPreview preview(pdf);
    // A non-numeric offset in the slip-position form must stop the self-defined slip (item 13).
    // The adjust button is enabled only for that item.
    zp::forms().form8->edit(2)->setText(QStringLiteral("zwölf"));
    bool adjustEnabled = false;
    zpt::whenPrintDialogShows([&] {
        form5().radioGroup1()->setItemIndex(13);
        adjustEnabled = form5().adjustButton()->isEnabled();
        form5().printButton()->click();
    });
    f.SpeedButton12Click();
    EXPECT_TRUE(adjustEnabled);
    EXPECT_EQ(preview.shown, 0);
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains(QStringLiteral("zwölf")));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, SlipPictureWithAnUnreadableFileStopsWithAMessage)
{
    zp::TForm1& f = p.start();
    PdfPreview preview(p.home.path(QStringLiteral("slip.pdf")));
    // The picture file exists but is not an image, so showing the slip picture fails with an error
    // naming it.
    p.home.writeFile(QStringLiteral("schein.jpg"), "no picture");
    zpt::whenPrintDialogShows([&] {
        form5().radioGroup1()->setItemIndex(0);
        form5().showPicture()->setChecked(true);
        form5().printButton()->click();
    });
    f.SpeedButton12Click();
    EXPECT_EQ(preview.shown, 0);
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains(QStringLiteral("schein.jpg")));
}

TEST_F(PrintTest, PrinterChooserTakesOnlyATrayAndShowsPrintersWithoutTrays)
{
    p.start();
    zp::TDruckerwahl& chooser = *zp::forms().druckerwahl;
    // Injects the printer list and a tray lookup. Laser has one tray, while Tinte has none but
    // must still appear under the root.
    chooser.setSources([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Tinte")}; },
                       [](const QString& printer) {
                           return printer == QStringLiteral("Laser")
                                      ? QList<zp::PrinterTray>{{QStringLiteral("Tray2"), QStringLiteral("Tray2")}}
                                      : QList<zp::PrinterTray>{};
                       });
    chooser.Button1Click();
    QTreeWidgetItem* root = chooser.tree()->topLevelItem(0);
    ASSERT_EQ(root->text(0), QStringLiteral("Drucker"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->childCount(), 0);
    // Selecting a printer node leaves no choice. Only a tray node sets both the printer and the
    // tray.
    chooser.tree()->setCurrentItem(root->child(0));   // a printer is no choice
    chooser.Button2Click();
    EXPECT_FALSE(chooser.hasChoice());
    chooser.tree()->setCurrentItem(root->child(0)->child(0));
    chooser.Button2Click();
    EXPECT_EQ(chooser.chosenPrinter(), QStringLiteral("Laser"));
    EXPECT_EQ(chooser.chosenTray(), QStringLiteral("Tray2"));
}

TEST(PrinterTrays, UnknownPrinterHasNoTrays)
{
    // whether or not a CUPS server runs here, a printer it does not know gives no trays
    EXPECT_TRUE(zp::printerTrays(QStringLiteral("kein-drucker-dieses-namens")).isEmpty());
}

} // namespace

namespace {

// The print run opens the real preview on the paper chosen in the dialog; its PDF is that
// page, and closing it ends the run.
TEST_F(PrintTest, PrintRunOpensThePreviewOnTheChosenPaper)
{
    zp::TForm1& f = p.start();
    fillRow(p, 0, {1, 9, 17, 25, 33, 49});
    zpt::whenPrintDialogShows([&] {
        // Paper index 3 must give a page of 180 × 106 mm with the landscape action checked.
        form5().comboBox1()->setCurrentIndex(3);   // 18x10,6
        form5().printButton()->click();
    });
    const QString pdf = p.home.path(QStringLiteral("run.pdf"));
    QSizeF shown;
    bool landscape = false;
    // Polls every 5 ms, up to 2000 times, until the preview is the active modal widget, like
    // whenModal. The lambda captures by reference, so this std::function must stay alive until the
    // click returns.
    std::function<void(int)> whenPreview = [&](int tries) {
        QTimer::singleShot(5, [&, tries] {
            auto* preview = qobject_cast<zp::SlipPreview*>(QApplication::activeModalWidget());
            if (!preview) {
                if (tries > 0)
                    whenPreview(tries - 1);
                return;
            }
            shown = zp::forms().form4->pageLayout().fullRect(QPageLayout::Millimeter).size();
            landscape = preview->action(zp::SlipPreview::Action::Landscape)->isChecked();
            // Queues the answer the save-as-PDF file dialog takes, then closes the preview, which
            // ends the print run.
            files.answers << pdf;
            preview->action(zp::SlipPreview::Action::SavePdf)->trigger();
            preview->action(zp::SlipPreview::Action::Close)->trigger();
        });
    };
    whenPreview(2000);
    f.SpeedButton12Click();
    EXPECT_NEAR(shown.width(), 180, 0.5);
    EXPECT_NEAR(shown.height(), 106, 0.5);
    EXPECT_TRUE(landscape);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

} // namespace
