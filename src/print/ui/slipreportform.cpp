#include "print/ui/slipreportform.h"

#include "platform/programtexts.h"
#include "platform/ui/dialogs.h"
#include "print/ui/printdialogpaper.h"
#include "print/ui/slippreview.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace zp {

namespace {

TForm4::PreviewSeam& previewSeam()
{
    static TForm4::PreviewSeam seam;
    return seam;
}

// The CUPS print engine takes job options as a list of name/value pairs under this key
// (Qt keeps the key in a private header; QPrinter itself has no tray in Qt 6).
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString cannotTakePaperText()
{
    return translate(QStringLiteral("Der Drucker „%1“ kann das Papier %2 nicht bedrucken. "
                                    "Soll der Schein stattdessen auf dem Papier %3 gedruckt werden?"));
}
QString printCaptionText() { return translate(QStringLiteral("Drucken")); }

bool samePage(const QPageLayout& a, const QPageLayout& b)
{
    return samePaperSize(a.fullRect(QPageLayout::Millimeter).size(), b.fullRect(QPageLayout::Millimeter).size());
}

// Whether the print system offers the paper for the printer. Qt would put such a page onto
// the job all the same and leave it to the driver what comes out.
bool printerTakesPaper(const QPrinter& printer, const QPageSize& size)
{
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    if (info.isNull() || info.supportsCustomPageSizes())
        return true;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    return sizes.isEmpty() || std::any_of(sizes.cbegin(), sizes.cend(), [&](const QPageSize& s) {
               return samePaperSize(s.size(QPageSize::Millimeter), size.size(QPageSize::Millimeter));
           });
}

// Puts the page onto the printer in full-page mode, so that its origin is the paper's corner
// whatever margins the printer cannot print on. false when the printer cannot take it.
bool placePage(QPrinter& printer, const QPageLayout& page)
{
    if (!printerTakesPaper(printer, page.pageSize()))
        return false;
    const QPageLayout full = fullSlipPage(page);
    if (!printer.setPageLayout(full)) {
        // A printer without custom sizes refuses even its own paper with margins narrower
        // than its unprintable ones; full page ignores margins, so give it those.
        printer.setPageSize(page.pageSize());
        const QMarginsF least = printer.pageLayout().minimumMargins();
        const qreal m = std::max({least.left(), least.top(), least.right(), least.bottom()});
        QPageLayout withMargins(printer.pageLayout().pageSize(), page.orientation(), QMarginsF(m, m, m, m),
                                printer.pageLayout().units());
        withMargins.setMode(QPageLayout::FullPageMode);
        printer.setPageLayout(withMargins);
    }
    printer.setFullPage(true);
    return samePage(printer.pageLayout(), page) && printer.pageLayout().mode() == QPageLayout::FullPageMode;
}

// The printer's own default paper, upright. After a switch of printers Qt keeps the page of
// the printer before, which this one may not have, so the page it holds is no answer.
QPageLayout defaultPaper(const QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    QPageSize size = info.defaultPageSize();
    if (!size.isValid() && !info.supportedPageSizes().isEmpty())
        size = info.supportedPageSizes().constFirst();
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

} // namespace

void TForm4::setPreviewSeam(PreviewSeam seam) { previewSeam() = std::move(seam); }

TForm4::TForm4(QWidget* parent) : QDialog(parent), page_(slipPageLayout(kInitialSlipPaper))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druck des Lottoscheines"));
}

TForm4::~TForm4() = default;

QPrinter& TForm4::ensurePrinter() const
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QString::fromUtf8(kSlipReportTitle));
        placePage(*printer_, page_);
    }
    return *printer_;
}

QPrinter& TForm4::previewPrinter()
{
    if (!previewPrinter_) {
        previewPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        previewPrinter_->setOutputFormat(QPrinter::PdfFormat);
        previewPrinter_->setDocName(QString::fromUtf8(kSlipReportTitle));
        showPageInPreview();
    }
    return *previewPrinter_;
}

void TForm4::showPageInPreview()
{
    if (!previewPrinter_)
        return;
    previewPrinter_->setPageLayout(page_);
    previewPrinter_->setFullPage(true);
}

void TForm4::setPaper(const SlipPaper& paper)
{
    paper_ = paper;
    setPageLayout(slipPageLayout(paper));
}

void TForm4::setPageLayout(const QPageLayout& page)
{
    page_ = fullSlipPage(page);
    showPageInPreview();
    // the printer takes the page when printing; here it only starts from it
    if (printer_)
        placePage(*printer_, page_);
}

void TForm4::setOrientation(QPageLayout::Orientation orientation)
{
    QPageLayout turned(page_);
    turned.setOrientation(orientation);
    setPageLayout(turned);
}

void TForm4::setPrinterAndTray(const QString& printerName, const QString& tray)
{
    if (printerName.isEmpty())
        return;
    tray_ = tray;
    trayPrinter_ = printerName;
    ensurePrinter().setPrinterName(printerName);
    // a new printer takes the page it is given again
    placePage(*printer_, page_);
    applyTray();
}

void TForm4::applyTray()
{
    // the tray belongs to the printer it was chosen for
    if (tray_.isEmpty() || ensurePrinter().outputFormat() != QPrinter::NativeFormat ||
        printer_->printerName() != trayPrinter_)
        return;
    QPrintEngine* engine = printer_->printEngine();
    // keep what the print dialog set (copies, duplex, ...), replace only the tray
    const QStringList old = engine->property(kCupsOptionsKey).toStringList();
    QStringList options;
    for (qsizetype i = 0; i + 1 < old.size(); i += 2)
        if (old[i] != QLatin1String("InputSlot"))
            options << old[i] << old[i + 1];
    options << QStringLiteral("InputSlot") << tray_;
    engine->setProperty(kCupsOptionsKey, options);
}

void TForm4::setJob(const SlipJob& job)
{
    job_ = job;
    foundIndex_ = -1;
    found_.reset();
}

void TForm4::paint(QPrinter* printer) const
{
    QPainter p(printer);
    if (!p.isActive())
        return;
    paintSlip(p, job_);
}

void TForm4::paintPreview(QPrinter* printer) const
{
    QPainter p(printer);
    if (!p.isActive())
        return;
    paintSlip(p, job_);
    if (found_) {
        p.scale(printer->logicalDpiX() / kReportDpi, printer->logicalDpiY() / kReportDpi);
        p.setPen(QPen(QColor(230, 120, 0), 1.5));
        p.setBrush(QColor(255, 220, 0, 90));
        p.drawRect(found_->adjusted(-2, -1, 2, 1));
    }
}

void TForm4::preview(const SlipJob& job)
{
    setJob(job);
    if (previewSeam()) {
        previewSeam()(*this);
        return;
    }
    SlipPreview dialog(*this, this);
    dialog.exec();
}

bool TForm4::printFromPreview(QWidget* parent)
{
    QPrinter& printer = ensurePrinter();
    placePage(printer, page_);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const PrintDialogPaper shown(dialog, page_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (shown.userChosePaper()) {
        // what the user picked under "Eigenschaften" is printed, from the paper's corner too
        printer.setFullPage(true);
    } else if (!placePage(printer, page_)) {
        // the printer's own paper, and only when asked to
        const QPageLayout own = defaultPaper(printer);
        const QString question = cannotTakePaperText().arg(printer.printerName(), paperDescription(page_), paperDescription(own));
        if (!Dialogs::current().askYesNo(question, printCaptionText()))
            return false;
        placePage(printer, own);
    }
    applyTray();
    paint(&printer);
    return true;
}

bool TForm4::savePdf(const QString& path, QString* error) const { return writeSlipPdf(path, job_, page_, error); }

bool TForm4::saveReport(const QString& path, QString* error) const
{
    return saveSlipReport(path, {page_, job_}, error);
}

SlipResult<bool> TForm4::loadReport(const QString& path)
{
    SlipResult<bool> r;
    const SlipResult<SlipReport> loaded = loadSlipReport(path);
    if (!loaded.ok()) {
        r.error = loaded.error;
        return r;
    }
    setPageLayout(loaded.value.layout);
    setJob(loaded.value.job);
    r.value = true;
    return r;
}

bool TForm4::findNext(const QString& query)
{
    const QList<SlipReportText> texts = slipReportTexts(job_);
    const int i = findSlipReportText(texts, query, foundIndex_);
    foundIndex_ = i;
    if (i < 0) {
        found_.reset();
        return false;
    }
    found_ = texts[i].rect;
    return true;
}

} // namespace zp
