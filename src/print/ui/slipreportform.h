#pragma once
// The slip report: never shown itself; its page goes to the platform's print preview, from
// where the user prints it or saves it as PDF.
#include "print/printcost.h"
#include "print/slippainter.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;

namespace zp {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    QPrinter& printer() { return *printer_; }
    const SlipPaper& paper() const { return paper_; }
    // The report's page: a custom size in millimetres, no margins.
    void setPaper(const SlipPaper& paper);
    // The tray chosen in the printer chooser: its printer prints the report and the tray is
    // passed to CUPS as "InputSlot". An empty printer name leaves the current printer.
    void setPrinterAndTray(const QString& printerName, const QString& tray);
    QString tray() const { return tray_; }

    const SlipJob& job() const { return job_; }
    // Paints the page as previewed onto any printer (also a PDF printer).
    void paint(QPrinter* printer) const;
    // Shows the preview for the job; returns when the user closes it.
    void preview(const SlipJob& job);
    // Writes the page as PDF (the preview's "Als PDF speichern").
    bool savePdf(const QString& path, QString* error) const;

    // Tests replace the modal preview: the seam gets the report's printer and the painter.
    using PreviewSeam = std::function<void(TForm4&)>;
    static void setPreviewSeam(PreviewSeam seam);

private:
    void savePdfFromPreview();
    void configurePreview(QPrintPreviewDialog& dialog);

    std::unique_ptr<QPrinter> printer_;
    SlipPaper paper_ = kInitialSlipPaper;
    SlipJob job_;
    QString tray_;
};

} // namespace zp
