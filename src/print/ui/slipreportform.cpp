#include "print/ui/slipreportform.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/filedialogs.h"
#include "platform/dates.h"

#include <QAction>
#include <QPainter>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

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

TForm4::TForm4(QWidget* parent) : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druck des Lottoscheines"));
    printer_->setDocName(QString::fromUtf8(kSlipReportTitle));
    printer_->setFullPage(true);
    setPaper(kInitialSlipPaper);
}

TForm4::~TForm4() = default;

void TForm4::setPaper(const SlipPaper& paper)
{
    paper_ = paper;
    printer_->setFullPage(true);
    printer_->setPageLayout(slipPageLayout(paper));
}

void TForm4::setPrinterAndTray(const QString& printerName, const QString& tray)
{
    if (printerName.isEmpty())
        return;
    tray_ = tray;
    printer_->setPrinterName(printerName);
    // a new printer takes the page it is given again
    setPaper(paper_);
    if (!tray.isEmpty() && printer_->outputFormat() == QPrinter::NativeFormat)
        printer_->printEngine()->setProperty(kCupsOptionsKey, QStringList{QStringLiteral("InputSlot"), tray});
}

void TForm4::paint(QPrinter* printer) const
{
    QPainter p(printer);
    if (!p.isActive())
        return;
    paintSlip(p, job_);
}

bool TForm4::savePdf(const QString& path, QString* error) const { return writeSlipPdf(path, job_, paper_, error); }

void TForm4::preview(const SlipJob& job)
{
    job_ = job;
    if (previewSeam()) {
        previewSeam()(*this);
        return;
    }
    QPrintPreviewDialog dialog(printer_.get(), this);
    configurePreview(dialog);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { paint(p); });
    dialog.exec();
}

void TForm4::configurePreview(QPrintPreviewDialog& dialog)
{
    dialog.setWindowTitle(QString::fromUtf8(kSlipReportTitle));
    if (auto* widget = dialog.findChild<QPrintPreviewWidget*>())
        widget->setZoomMode(QPrintPreviewWidget::FitInView);
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* pdf = bar->addAction(QStringLiteral("Als PDF speichern"));
        pdf->setObjectName(QStringLiteral("savePdfAction"));
        connect(pdf, &QAction::triggered, this, &TForm4::savePdfFromPreview);
    }
}

void TForm4::savePdfFromPreview()
{
    const QString path = FileDialogs::current().saveFileName(
        {QStringLiteral("pdf"), QStringLiteral("PDF-Datei|*.pdf"),
         QStringLiteral("Lottoschein-%1.pdf").arg(dates::formatYmd(dates::today()))});
    if (path.isEmpty())
        return;
    QString error;
    if (!savePdf(path, &error))
        Dialogs::current().showError(error);
}

} // namespace zp
