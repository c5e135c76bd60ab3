// The report preview: the page as previewed goes to the PDF, through the print dialog to a
// file and to a CUPS queue of the test's own; the report file; the text search.
#include "modal.h"
#include "rasterise.h"
#include "cupsserver.h"
#include "doubles.h"
#include "testsupport.h"

#include "print/slippainter.h"
#include "print/slipreportfile.h"
#include "print/ui/slippreview.h"
#include "print/ui/slipreportform.h"
#include "print/ui/trays.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QThread>
#include <QLineF>
#include <gtest/gtest.h>

#include <functional>

namespace {

using zpt::whenModal;
using zpt::rasterise;

using zp::SlipPreview;
using Act = zp::SlipPreview::Action;

bool inkNear(const QImage& page, QPointF at, int radius)
{
    const QPoint c = at.toPoint();
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = c + QPoint(dx, dy);
            if (page.rect().contains(p) && qGray(page.pixel(p)) < 110)
                return true;
        }
    return false;
}

zp::SlipJob testJob()
{
    zp::SlipChoices c;
    c.item = 0;
    c.top = 50;
    c.left = 52;
    c.saturday = true;
    zp::TipFieldTexts tips;
    tips[0] = {"1", "9", "17", "25", "33", "49"};
    zp::SlipPositionEdits edits = zp::SlipPositionEdits::defaults();
    return zp::buildSlipJob(c, tips, edits, QString()).value;
}

// The page in the file has the previewed size and the first cross where the preview shows it.
void expectPage(const QString& pdf, QSizeF mm, const zp::SlipJob& job, const std::string& what)
{
    const int dpi = 48;
    const QImage page = rasterise(pdf, dpi);
    ASSERT_FALSE(page.isNull()) << what << ": no page in " << pdf.toStdString();
    EXPECT_NEAR(page.width(), mm.width() / 25.4 * dpi, 1.5) << what;
    EXPECT_NEAR(page.height(), mm.height() / 25.4 * dpi, 1.5) << what;
    const QPointF cross = (QPointF(*job.crosses[0]) + zp::crossInkCentre(job.font)) * (dpi / zp::kReportDpi);
    EXPECT_TRUE(inkNear(page, cross, 2)) << what << ": the first cross is not where the preview shows it";
}

struct PaperCase {
    int item;     // paper box item
    bool turn;    // turned in the preview with "Hochformat" / "Querformat"
};

QList<PaperCase> everyPaperBothWays()
{
    QList<PaperCase> cases;
    for (int item = 0; item < 4; ++item)
        for (bool turn : {false, true})
            cases.append({item, turn});
    return cases;
}

std::string nameOf(const PaperCase& c)
{
    return zp::paperItemTexts().value(c.item).toStdString() + (c.turn ? " turned" : "");
}

// Sets the report up for the case and turns the page in the preview; the previewed size.
QSizeF previewCase(zp::TForm4& report, SlipPreview& preview, const PaperCase& c)
{
    const zp::SlipPaper paper = zp::slipPaper(c.item);
    QSizeF mm(paper.widthMm, paper.heightMm);
    if (c.turn) {
        preview.action(paper.landscape ? Act::Portrait : Act::Landscape)->trigger();
        mm.transpose();
    }
    const QSizeF shown = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    EXPECT_NEAR(shown.width(), mm.width(), 0.5) << nameOf(c);
    EXPECT_NEAR(shown.height(), mm.height(), 0.5) << nameOf(c);
    return mm;
}

class SlipPreviewTest : public ::testing::Test {
protected:
    TestHome home;
    zp::ScriptedDialogs dialogs;
    zp::ScriptedFileDialogs files;
    zp::SlipJob job = testJob();
};

} // namespace

// "Als PDF speichern" and the print dialog printing to a file both give the page as
// previewed, for every paper in both orientations.
TEST_F(SlipPreviewTest, PdfAndPrintToFileFollowThePreviewedPage)
{
    for (const PaperCase& c : everyPaperBothWays()) {
        zp::TForm4 report;
        report.setPaper(zp::slipPaper(c.item));
        report.setJob(job);
        SlipPreview preview(report);
        const QSizeF mm = previewCase(report, preview, c);

        const QString pdf = home.path(QStringLiteral("saved-%1-%2.pdf").arg(c.item).arg(c.turn));
        files.answers << pdf;
        preview.action(Act::SavePdf)->trigger();
        expectPage(pdf, mm, job, nameOf(c) + " saved");

        const QString printed = home.path(QStringLiteral("printed-%1-%2.pdf").arg(c.item).arg(c.turn));
        report.printer().setOutputFormat(QPrinter::PdfFormat);
        report.printer().setOutputFileName(printed);
        whenModal<QPrintDialog>([](QPrintDialog& d) { d.accept(); });
        preview.action(Act::Print)->trigger();
        expectPage(printed, mm, job, nameOf(c) + " printed to file");
        // the preview still shows the page it printed
        EXPECT_NEAR(report.pageLayout().fullRect(QPageLayout::Millimeter).width(), mm.width(), 0.5) << nameOf(c);
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A page set-up change reaches the PDF too; the set-up opens on the previewed page.
TEST_F(SlipPreviewTest, PageSetUpChangeReachesThePdf)
{
    zp::TForm4 report;
    report.setPaper(zp::slipPaper(3));
    report.setJob(job);
    SlipPreview preview(report);
    QString shownPaper;
    bool shownLandscape = false;
    whenModal<zp::SlipPageSetup>([&](zp::SlipPageSetup& d) {
        shownPaper = d.paperBox()->currentText();
        shownLandscape = d.landscapeButton()->isChecked();
        d.paperBox()->setCurrentIndex(d.paperBox()->findText(QStringLiteral("A5")));
        d.portraitButton()->setChecked(true);
        d.accept();
    });
    preview.action(Act::PageSetup)->trigger();
    EXPECT_EQ(shownPaper.toStdString(), "18x10,6");
    EXPECT_TRUE(shownLandscape);
    EXPECT_FALSE(preview.action(Act::Landscape)->isChecked());
    const QString pdf = home.path(QStringLiteral("setup.pdf"));
    files.answers << pdf;
    preview.action(Act::SavePdf)->trigger();
    expectPage(pdf, QSizeF(148, 210), job, "A5 from the page set-up");
}

// Printing from the preview through the real print dialog to a CUPS queue whose own default
// paper is US Letter: every paper arrives with its size, its orientation and the chosen tray.
TEST_F(SlipPreviewTest, PreviewedPageReachesTheCupsQueueWithItsTray)
{
    CupsServer cups;
    const QString why = cups.start();
    if (!why.isEmpty())
        GTEST_SKIP() << "no CUPS server of the test's own: " << why.toStdString();
    // the trays the printer chooser offers come from the queue
    QStringList trays;
    for (const zp::PrinterTray& t : zp::printerTrays(QString::fromLatin1(CupsServer::kQueue)))
        trays << t.name;
    EXPECT_EQ(trays.join(',').toStdString(), "Upper,Lower,Manual");

    int jobs = cups.completedJobs();
    for (const PaperCase& c : everyPaperBothWays()) {
        zp::TForm4 report;
        report.setPaper(zp::slipPaper(c.item));
        report.setPrinterAndTray(QString::fromLatin1(CupsServer::kQueue), QStringLiteral("Lower"));
        report.setJob(job);
        SlipPreview preview(report);
        const QSizeF mm = previewCase(report, preview, c);
        QString dialogPrinter;
        whenModal<QPrintDialog>([&](QPrintDialog& d) {
            dialogPrinter = d.printer()->printerName();
            d.accept();
        });
        preview.action(Act::Print)->trigger();
        EXPECT_EQ(dialogPrinter.toStdString(), CupsServer::kQueue);
        ASSERT_TRUE(cups.waitForJobs(++jobs)) << nameOf(c) << ": the queue finished no job";
        const auto attributes = cups.lastJobAttributes();
        const auto state = attributes.find("job-state");
        ASSERT_NE(state, attributes.end());
        EXPECT_EQ(state->second, "completed") << nameOf(c);
        const auto tray = attributes.find("InputSlot");
        ASSERT_NE(tray, attributes.end()) << nameOf(c) << ": no tray reached the queue";
        EXPECT_EQ(tray->second, "Lower") << nameOf(c);
        // the driver gets the tray and the paper (named upright; the page itself is turned)
        QFile options(cups.driverOptionsFile());
        ASSERT_TRUE(options.open(QIODevice::ReadOnly)) << nameOf(c);
        const QStringList driver = QString::fromUtf8(options.readAll()).split(QLatin1Char(' '));
        EXPECT_TRUE(driver.contains(QStringLiteral("InputSlot=Lower"))) << nameOf(c) << ": " << driver.join(' ').toStdString();
        const char* media[] = {"media=A4", "media=A4", "media=A5", "media=Custom.106x180mm"};
        EXPECT_TRUE(driver.contains(QString::fromLatin1(media[c.item]))) << nameOf(c) << ": " << driver.join(' ').toStdString();
        const QString out = home.path(QStringLiteral("queue-%1-%2.pdf").arg(c.item).arg(c.turn));
        ASSERT_TRUE(QFile::copy(cups.outputFile(), out));
        QFile::remove(cups.outputFile());
        expectPage(out, mm, job, nameOf(c) + " through CUPS");
    }
}

// Where the first cross of tip row 1 (the number 1) belongs with Sachsen's offsets 52/50:
// measured from the paper's top-left corner, in points.
constexpr QPointF kFirstCrossPt{52 * 0.75, 50 * 0.75};

// The page in the PDF has the previewed size and its first cross lies where it belongs,
// within a point.
void expectCrossAtItsPlace(const QString& pdf, QSizeF mm, const std::string& what)
{
    const zpt::PdfPage page = zpt::pdfWords(pdf);
    ASSERT_FALSE(page.size.isEmpty()) << what << ": no page in " << pdf.toStdString();
    EXPECT_NEAR(page.size.width(), mm.width() / 25.4 * 72, 1) << what;
    EXPECT_NEAR(page.size.height(), mm.height() / 25.4 * 72, 1) << what;
    double nearest = 1e9;
    QPointF at;
    for (const zpt::PdfWord& w : page.words) {
        const double d = QLineF(w.box.topLeft(), kFirstCrossPt).length();
        if (w.text == QLatin1String("x") && d < nearest) {
            nearest = d;
            at = w.box.topLeft();
        }
    }
    EXPECT_LE(nearest, 1.0) << what << ": the first cross is at " << at.x() << "/" << at.y() << " pt, not at "
                            << kFirstCrossPt.x() << "/" << kFirstCrossPt.y();
}

enum class Road { Queue, DialogToFile, SavePdf, OtherQueueInDialog, OtherQueueAndBack, TrayChooser };

std::string nameOf(Road road)
{
    switch (road) {
    case Road::Queue: return "job";
    case Road::DialogToFile: return "dialog to file";
    case Road::SavePdf: return "saved";
    case Road::OtherQueueInDialog: return "other queue picked in the dialog";
    case Road::OtherQueueAndBack: return "other queue picked and back";
    case Road::TrayChooser: return "other queue's tray from the chooser";
    }
    return {};
}

// Picks a printer in Qt's print dialog as the user does, in its list of printers.
void pickPrinter(QPrintDialog& d, const char* queue)
{
    auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_TRUE(printers) << "Qt's print dialog looks different";
    const int i = printers->findText(QString::fromLatin1(queue));
    ASSERT_GE(i, 0) << queue << " is not on offer";
    printers->setCurrentIndex(i);
}

// The options the queue's driver got with the last job.
QStringList driverOptions(const CupsServer& cups)
{
    QFile options(cups.driverOptionsFile());
    return options.open(QIODevice::ReadOnly) ? QString::fromUtf8(options.readAll()).split(QLatin1Char(' ')) : QStringList();
}

// Office printers have margins they cannot print on, and some take no custom sizes. Whatever
// the default printer, whichever printer the print dialog or the tray chooser ends on, the
// preview, "Als PDF speichern", the print dialog's own PDF file and the job itself put every
// cross where it belongs, on the previewed paper; a printer that cannot take the paper prints
// on its own default paper only when the user says so, and no job leaves on a paper its
// printer does not offer.
TEST_F(SlipPreviewTest, CrossesLandWhereTheyBelongOnPrintersWithMargins)
{
    for (const char* queue : {CupsServer::kQueue, CupsServer::kPlainQueue}) {
        CupsServer cups;
        const QString why = cups.start(queue);
        if (!why.isEmpty())
            GTEST_SKIP() << "no CUPS server of the test's own: " << why.toStdString();
        const char* other = qstrcmp(queue, CupsServer::kPlainQueue) == 0 ? CupsServer::kQueue : CupsServer::kPlainQueue;
        std::map<std::string, int> jobs;
        for (int item : {0, 3}) {   // A4, 18x10,6
            for (Road road : {Road::SavePdf, Road::DialogToFile, Road::Queue, Road::OtherQueueInDialog,
                              Road::OtherQueueAndBack, Road::TrayChooser}) {
                const std::string what = std::string(queue) + " " + zp::paperItemTexts().value(item).toStdString() + " " + nameOf(road);
                zp::TForm4 report;
                report.setPaper(zp::slipPaper(item));
                // each queue has a tray of its own name
                const char* target = road == Road::OtherQueueInDialog || road == Road::TrayChooser ? other : queue;
                const QString tray = qstrcmp(other, CupsServer::kPlainQueue) == 0 ? QStringLiteral("Tray2") : QStringLiteral("Lower");
                if (road == Road::TrayChooser)
                    report.setPrinterAndTray(QString::fromLatin1(other), tray);
                report.setJob(job);
                SlipPreview preview(report);
                bool closed = false;
                QObject::connect(&preview, &QDialog::finished, [&closed] { closed = true; });
                const zp::SlipPaper paper = zp::slipPaper(item);
                const QSizeF mm(paper.widthMm, paper.heightMm);
                // the preview shows the paper from its corner, whatever the printer
                const QPageLayout shown = report.previewPrinter().pageLayout();
                EXPECT_NEAR(shown.fullRect(QPageLayout::Millimeter).width(), mm.width(), 0.5) << what;
                EXPECT_NEAR(shown.fullRect(QPageLayout::Millimeter).height(), mm.height(), 0.5) << what;
                EXPECT_EQ(report.previewPrinter().pageRect(QPrinter::Point).topLeft(), QPointF(0, 0)) << what;

                const QString pdf = home.path(QStringLiteral("%1-%2-%3.pdf").arg(QString::fromLatin1(queue)).arg(item).arg(int(road)));
                if (road == Road::SavePdf) {
                    files.answers << pdf;
                    preview.action(Act::SavePdf)->trigger();
                    expectCrossAtItsPlace(pdf, mm, what);
                    continue;
                }
                const auto answerDialog = [&](QString* dialogPrinter) {
                    whenModal<QPrintDialog>([&, dialogPrinter](QPrintDialog& d) {
                        *dialogPrinter = d.printer()->printerName();
                        if (road == Road::DialogToFile) {
                            // the last entry of the printer list is Qt's "print to PDF file"
                            auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
                            auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"));
                            ASSERT_TRUE(printers && file);
                            printers->setCurrentIndex(printers->count() - 1);
                            file->setText(pdf);
                        } else if (road == Road::OtherQueueInDialog) {
                            pickPrinter(d, other);
                        } else if (road == Road::OtherQueueAndBack) {
                            pickPrinter(d, other);
                            pickPrinter(d, queue);
                        }
                        d.accept();
                    });
                };
                QString dialogPrinter;
                answerDialog(&dialogPrinter);
                dialogs.questions.clear();
                const bool refused = qstrcmp(target, CupsServer::kPlainQueue) == 0 && item == 3 && road != Road::DialogToFile;
                if (refused)
                    dialogs.yesNoAnswers << false;
                preview.action(Act::Print)->trigger();
                EXPECT_EQ(dialogPrinter.toStdString(), road == Road::TrayChooser ? other : queue) << what;
                if (road == Road::DialogToFile) {
                    EXPECT_TRUE(dialogs.questions.isEmpty()) << what;
                    expectCrossAtItsPlace(pdf, mm, what);
                    continue;
                }
                QSizeF printed = mm;
                if (refused) {
                    // said before printing, with the paper and the printer by name, and a paper
                    // the printer has; "Nein" prints nothing and keeps the preview
                    ASSERT_EQ(dialogs.questions.size(), 1) << what;
                    const QString question = dialogs.questions[0];
                    EXPECT_TRUE(question.contains(QStringLiteral("Papier 18x10,6 (180 × 106 mm) nicht"))) << question.toStdString();
                    EXPECT_TRUE(question.contains(QStringLiteral("„zpplain“"))) << question.toStdString();
                    EXPECT_TRUE(question.contains(QStringLiteral("Papier A4 (210 × 297 mm) gedruckt"))) << question.toStdString();
                    QThread::msleep(300);
                    EXPECT_EQ(cups.completedJobs(target), jobs[target]) << what << ": printed although the user said no";
                    EXPECT_FALSE(closed) << what;
                    // "Ja" prints on the printer's own paper, the crosses still in their place
                    answerDialog(&dialogPrinter);
                    dialogs.yesNoAnswers << true;
                    dialogs.questions.clear();
                    preview.action(Act::Print)->trigger();
                    EXPECT_EQ(dialogs.questions.size(), 1) << what;
                    printed = QSizeF(210, 297);
                } else {
                    EXPECT_TRUE(dialogs.questions.isEmpty()) << what;
                }
                EXPECT_TRUE(closed) << what << ": the preview stayed open after printing";
                ASSERT_TRUE(cups.waitForJobs(++jobs[target], target)) << what << ": the queue finished no job";
                // the driver gets a paper its printer offers, and the tray chosen for it
                const QStringList driver = driverOptions(cups);
                const QString media = item == 0 || printed != mm ? QStringLiteral("media=A4") : QStringLiteral("media=Custom.106x180mm");
                EXPECT_TRUE(driver.contains(media)) << what << ": " << driver.join(' ').toStdString();
                if (road == Road::TrayChooser)
                    EXPECT_TRUE(driver.contains(QStringLiteral("InputSlot=") + tray)) << what << ": " << driver.join(' ').toStdString();
                else
                    EXPECT_TRUE(std::none_of(driver.cbegin(), driver.cend(), [](const QString& o) { return o.startsWith(QStringLiteral("InputSlot=")); }))
                        << what << ": " << driver.join(' ').toStdString();
                ASSERT_TRUE(QFile::copy(cups.outputFile(target), pdf)) << what;
                QFile::remove(cups.outputFile(target));
                expectCrossAtItsPlace(pdf, printed, what);
            }
        }
    }
}

// "Eigenschaften" of the print dialog shows the previewed paper, not the printer's default;
// left as it is the job goes out on the previewed paper, and a paper picked there is printed.
TEST_F(SlipPreviewTest, PrintDialogShowsThePaperThatIsUsed)
{
    CupsServer cups;
    const QString why = cups.start();
    if (!why.isEmpty())
        GTEST_SKIP() << "no CUPS server of the test's own: " << why.toStdString();
    const struct {
        const char* name;
        bool pickA5;
        QSizeF printedMm;
    } cases[] = {{"left as shown", false, {180, 106}}, {"A5 picked", true, {210, 148}}};
    int jobs = 0;
    for (const auto& c : cases) {
        zp::TForm4 report;
        report.setPaper(zp::slipPaper(3));
        report.setJob(job);
        SlipPreview preview(report);
        QPageSize shownSize(QPageSize::A3);
        QSizeF shownMm;
        bool shownLandscape = false;
        whenModal<QPrintDialog>([&](QPrintDialog& d) {
            // "Eigenschaften" is a modal dialog of its own inside the print dialog
            zpt::whenModal<QDialog>([&](QDialog& properties) {
                auto* size = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                auto* width = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
                auto* height = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
                auto* landscape = properties.findChild<QRadioButton*>(QStringLiteral("landscape"));
                ASSERT_TRUE(size && width && height && landscape) << "Qt's page properties look different";
                // Qt's entries carry their paper; the custom one carries none
                shownSize = size->currentData().value<QPageSize>();
                shownMm = QSizeF(width->value(), height->value());
                shownLandscape = landscape->isChecked();
                if (c.pickA5)
                    for (int i = 0; i < size->count(); ++i)
                        if (size->itemData(i).value<QPageSize>().id() == QPageSize::A5)
                            size->setCurrentIndex(i);
                properties.accept();
                QTimer::singleShot(0, &d, &QDialog::accept);
            });
            d.findChild<QPushButton*>(QStringLiteral("properties"))->click();
        });
        preview.action(Act::Print)->trigger();
        EXPECT_FALSE(shownSize.isValid()) << c.name << ": shows " << shownSize.name().toStdString();
        EXPECT_NEAR(shownMm.width(), 180, 0.5) << c.name;
        EXPECT_NEAR(shownMm.height(), 106, 0.5) << c.name;
        EXPECT_TRUE(shownLandscape) << c.name;
        ASSERT_TRUE(cups.waitForJobs(++jobs)) << c.name << ": the queue finished no job";
        const QString pdf = home.path(QStringLiteral("properties-%1.pdf").arg(jobs));
        ASSERT_TRUE(QFile::copy(cups.outputFile(), pdf));
        QFile::remove(cups.outputFile());
        expectCrossAtItsPlace(pdf, c.printedMm, c.name);
    }
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

// Saved and loaded back, the report previews and prints the same page; a damaged or foreign
// file is refused with a message and the preview keeps what it showed.
TEST_F(SlipPreviewTest, ReportFileRoundTripAndDamagedFiles)
{
    zp::TForm4 report;
    report.setPaper(zp::slipPaper(3));
    report.setJob(job);
    SlipPreview preview(report);
    preview.action(Act::Portrait)->trigger();   // saved as previewed, turned
    const QString saved = home.path(QStringLiteral("slip.zpr"));
    files.answers << saved;
    preview.action(Act::SaveReport)->trigger();
    ASSERT_TRUE(QFile::exists(saved));
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].defaultExt, QStringLiteral("zpr"));

    // another report in the preview, then the saved one loaded back
    zp::TForm4 other;
    other.setPaper(zp::slipPaper(1));
    zp::SlipJob empty;
    other.setJob(empty);
    SlipPreview otherPreview(other);
    files.answers << saved;
    otherPreview.action(Act::LoadReport)->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    const QSizeF mm = other.pageLayout().fullRect(QPageLayout::Millimeter).size();
    EXPECT_NEAR(mm.width(), 106, 0.5);
    EXPECT_NEAR(mm.height(), 180, 0.5);
    EXPECT_EQ(other.job().crosses, job.crosses);
    const QString pdf = home.path(QStringLiteral("loaded.pdf"));
    files.answers << pdf;
    otherPreview.action(Act::SavePdf)->trigger();
    expectPage(pdf, QSizeF(106, 180), job, "loaded report");

    const QByteArray good = home.readFile(QStringLiteral("slip.zpr"));
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x10);
    const struct {
        const char* name;
        QByteArray bytes;
    } bad[] = {
        {"empty.zpr", QByteArray()},
        {"foreign.zpr", QByteArray("1,2,3,4,5,6\r\n")},
        {"truncated.zpr", good.left(good.size() - 40)},
        {"flipped.zpr", flipped},
    };
    for (const auto& b : bad) {
        home.writeFile(QString::fromLatin1(b.name), b.bytes);
        dialogs.errors.clear();
        files.answers << home.path(QString::fromLatin1(b.name));
        preview.action(Act::LoadReport)->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1) << b.name;
        EXPECT_TRUE(dialogs.errors[0].contains(QString::fromLatin1(b.name))) << b.name;
        EXPECT_EQ(report.job().crosses, job.crosses) << b.name;
        EXPECT_EQ(report.pageLayout().orientation(), QPageLayout::Portrait) << b.name;
    }
    // a file that cannot be read at all
    dialogs.errors.clear();
    files.answers << home.path(QStringLiteral("missing.zpr"));
    preview.action(Act::LoadReport)->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("missing.zpr")));
}

// The search marks each printed text in turn, says when there is none, and its mark never
// reaches the paper.
TEST_F(SlipPreviewTest, SearchMarksTheReportsTextsInTurn)
{
    zp::TForm4 report;
    report.setJob(job);
    SlipPreview preview(report);
    const QList<zp::SlipReportText> texts = zp::slipReportTexts(job);
    const auto marks = std::count(job.marks.printed.begin(), job.marks.printed.end(), true);
    ASSERT_EQ(texts.size(), marks + 6);   // the printed game marks, six crosses

    preview.searchEdit()->setText(QStringLiteral("X"));
    preview.action(Act::FindNext)->trigger();
    ASSERT_TRUE(report.foundText());
    EXPECT_EQ(*report.foundText(), texts[0].rect);
    preview.action(Act::FindNext)->trigger();
    EXPECT_EQ(*report.foundText(), texts[1].rect);
    for (int i = 2; i < texts.size(); ++i)
        preview.action(Act::FindNext)->trigger();
    preview.action(Act::FindNext)->trigger();   // wraps round
    EXPECT_EQ(*report.foundText(), texts[0].rect);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // the PDF with a text found is the PDF of the report as it is
    const QString plain = home.path(QStringLiteral("plain.pdf"));
    zp::TForm4 unsearched;
    unsearched.setJob(job);
    ASSERT_TRUE(unsearched.savePdf(plain, nullptr));
    const QString pdf = home.path(QStringLiteral("found.pdf"));
    files.answers << pdf;
    preview.action(Act::SavePdf)->trigger();
    const QImage page = rasterise(pdf, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page == rasterise(plain, 96)) << "the search mark was printed";
    // while the preview shows it
    const QString shown = home.path(QStringLiteral("shown.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(shown);
        printer.setFullPage(true);
        printer.setPageLayout(report.pageLayout());
        report.paintPreview(&printer);
    }
    EXPECT_FALSE(rasterise(shown, 96) == page) << "the preview does not mark the text found";

    preview.searchEdit()->setText(QStringLiteral("Lotto"));
    preview.action(Act::FindNext)->trigger();
    EXPECT_FALSE(report.foundText());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("„Lotto“")));
}

// The orientation buttons turn the page however they are checked: a click, a screen reader's
// toggle through the accessibility tree, or a check from code. Only the button of the page
// shown stays pressed, and unchecking it leaves the page as it is.
TEST_F(SlipPreviewTest, OrientationButtonsTurnThePageHoweverTheyAreChecked)
{
    enum class Way { Click, AccessibleToggle, FromCode };
    const struct {
        const char* name;
        Way way;
    } ways[] = {{"click", Way::Click}, {"screen reader's toggle", Way::AccessibleToggle}, {"check from code", Way::FromCode}};
    int saved = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        zp::TForm4 report;
        report.setPaper(zp::slipPaper(0));   // A4 upright
        report.setJob(job);
        SlipPreview preview(report);
        preview.show();
        auto* bar = preview.findChild<QToolBar*>(QStringLiteral("previewToolBar"));
        ASSERT_TRUE(bar);
        const auto button = [&](Act a) { return qobject_cast<QToolButton*>(bar->widgetForAction(preview.action(a))); };
        ASSERT_TRUE(button(Act::Portrait) && button(Act::Landscape));
        const auto check = [&](Act a) {
            switch (w.way) {
            case Way::Click:
                button(a)->click();
                break;
            case Way::AccessibleToggle: {
                QAccessibleInterface* item = QAccessible::queryAccessibleInterface(button(a));
                ASSERT_TRUE(item && item->actionInterface());
                ASSERT_TRUE(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                break;
            }
            case Way::FromCode:
                preview.action(a)->setChecked(!preview.action(a)->isChecked());
                break;
            }
            QApplication::processEvents();
        };
        const auto expectShown = [&](QPageLayout::Orientation o, QSizeF mm, const std::string& what) {
            const bool landscape = o == QPageLayout::Landscape;
            EXPECT_EQ(report.pageLayout().orientation(), o) << what;
            EXPECT_EQ(button(Act::Landscape)->isChecked(), landscape) << what;
            EXPECT_EQ(button(Act::Portrait)->isChecked(), !landscape) << what;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(button(Act::Landscape))->state().checked, landscape) << what;
            const QString pdf = home.path(QStringLiteral("turned-%1.pdf").arg(++saved));
            files.answers << pdf;
            preview.action(Act::SavePdf)->trigger();
            expectCrossAtItsPlace(pdf, mm, w.name + std::string(" ") + what);
        };
        check(Act::Landscape);
        expectShown(QPageLayout::Landscape, QSizeF(297, 210), "to landscape");
        check(Act::Landscape);   // unchecked again: the page stays as it is
        expectShown(QPageLayout::Landscape, QSizeF(297, 210), "landscape unchecked");
        check(Act::Portrait);
        expectShown(QPageLayout::Portrait, QSizeF(210, 297), "back upright");
    }
}

// Zoom, pages, orientation and the page set-up confirmed unchanged keep the page; closing
// ends the preview.
TEST_F(SlipPreviewTest, ViewActionsKeepThePage)
{
    zp::TForm4 report;
    report.setPaper(zp::slipPaper(3));
    report.setJob(job);
    SlipPreview preview(report);
    preview.show();
    const QRectF page = report.pageLayout().fullRect(QPageLayout::Millimeter);
    for (Act a : {Act::ZoomIn, Act::ZoomOut, Act::ActualSize, Act::FitWidth, Act::FitPage, Act::NextPage,
                  Act::LastPage, Act::PreviousPage, Act::FirstPage, Act::Landscape})
        preview.action(a)->trigger();
    EXPECT_EQ(preview.view()->currentPage(), 1);
    whenModal<zp::SlipPageSetup>([](zp::SlipPageSetup& d) { d.accept(); });
    preview.action(Act::PageSetup)->trigger();
    const QRectF after = report.pageLayout().fullRect(QPageLayout::Millimeter);
    EXPECT_NEAR(after.width(), page.width(), 0.5);
    EXPECT_NEAR(after.height(), page.height(), 0.5);
    preview.action(Act::Close)->trigger();
    EXPECT_FALSE(preview.isVisible());
}
