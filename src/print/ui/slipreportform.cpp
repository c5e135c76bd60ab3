#include "print/ui/slipreportform.h"

#include "print/ui/slippreview.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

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

} // namespace

void TForm4::setPreviewSeam(PreviewSeam seam) { previewSeam() = std::move(seam); }

TForm4::TForm4(QWidget* parent) : QDialog(parent)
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
        printer_->setFullPage(true);
        printer_->setPageLayout(slipPageLayout(paper_));
    }
    return *printer_;
}

void TForm4::setPaper(const SlipPaper& paper)
{
    paper_ = paper;
    ensurePrinter().setFullPage(true);
    printer_->setPageLayout(slipPageLayout(paper));
}

QPageLayout TForm4::pageLayout() const { return ensurePrinter().pageLayout(); }

void TForm4::setPrinterAndTray(const QString& printerName, const QString& tray)
{
    if (printerName.isEmpty())
        return;
    tray_ = tray;
    trayPrinter_ = printerName;
    ensurePrinter().setPrinterName(printerName);
    // a new printer takes the page it is given again
    setPaper(paper_);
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
    // The print dialog puts the printer's own paper list over a custom page; the page
    // goes out as previewed all the same.
    const QPageLayout previewed = ensurePrinter().pageLayout();
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    printer_->setFullPage(true);
    printer_->setPageLayout(previewed);
    if (!accepted)
        return false;
    applyTray();
    paint(printer_.get());
    return true;
}

bool TForm4::savePdf(const QString& path, QString* error) const
{
    return writeSlipPdf(path, job_, ensurePrinter().pageLayout(), error);
}

bool TForm4::saveReport(const QString& path, QString* error) const
{
    return saveSlipReport(path, {ensurePrinter().pageLayout(), job_}, error);
}

SlipResult<bool> TForm4::loadReport(const QString& path)
{
    SlipResult<bool> r;
    const SlipResult<SlipReport> loaded = loadSlipReport(path);
    if (!loaded.ok()) {
        r.error = loaded.error;
        return r;
    }
    ensurePrinter().setFullPage(true);
    printer_->setPageLayout(loaded.value.layout);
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
