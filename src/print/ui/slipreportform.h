#pragma once
// The slip report: never shown itself; its page goes to the report preview, from where the
// user prints it, saves it as PDF or as a report file, or loads a saved report.
#include "print/printcost.h"
#include "print/slippainter.h"
#include "print/slipreportfile.h"

#include <QDialog>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace zp {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // The printer the report goes to; the print dialog may turn it into a PDF file.
    QPrinter& printer() { return ensurePrinter(); }
    // The preview draws on a PDF printer of its own: the page it shows needs no printer, so
    // it keeps its paper whatever the printer can take and has no unprintable margins.
    QPrinter& previewPrinter();
    const SlipPaper& paper() const { return paper_; }
    // The report's page: a custom size in millimetres, no margins.
    void setPaper(const SlipPaper& paper);
    // The page as the preview shows it (after its orientation and page set-up): always full
    // page with no margins, so every position is measured from the paper's corner.
    QPageLayout pageLayout() const { return page_; }
    void setPageLayout(const QPageLayout& page);
    void setOrientation(QPageLayout::Orientation orientation);
    // The tray chosen in the printer chooser: its printer prints the report and the tray is
    // passed to CUPS as "InputSlot", the driver's tray option. An empty printer name leaves
    // the current printer.
    void setPrinterAndTray(const QString& printerName, const QString& tray);
    QString tray() const { return tray_; }

    const SlipJob& job() const { return job_; }
    void setJob(const SlipJob& job);
    // Paints the page onto any printer (also a PDF printer), without the search mark.
    void paint(QPrinter* printer) const;
    // Paints the page for the preview, with the text found by the search marked.
    void paintPreview(QPrinter* printer) const;
    // Shows the preview for the job; returns when the user closes it.
    void preview(const SlipJob& job);

    // The preview's print: the print dialog picks printer and copies and shows the previewed
    // paper; the page goes out as previewed, with the chosen tray, unless the user picked
    // another paper there. A printer that cannot take the paper prints on its own paper only
    // when the user agrees. false when nothing was printed.
    bool printFromPreview(QWidget* parent);
    // Writes the page as previewed to a PDF (the preview's "Als PDF speichern").
    bool savePdf(const QString& path, QString* error) const;
    // The report file: saved as previewed; a loaded one replaces page and content only when
    // the whole file is intact.
    bool saveReport(const QString& path, QString* error) const;
    SlipResult<bool> loadReport(const QString& path);

    // Text search: marks the next text containing the query; false when there is none.
    bool findNext(const QString& query);
    std::optional<QRectF> foundText() const { return found_; }

    // Tests replace the modal preview: the seam gets the report's printer and the painter.
    using PreviewSeam = std::function<void(TForm4&)>;
    static void setPreviewSeam(PreviewSeam seam);

private:
    void applyTray();
    QPrinter& ensurePrinter() const;
    void showPageInPreview();

    // made when first needed: a printer loads the print system's plugin and its libraries,
    // which cost every start although most never print
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> previewPrinter_;
    SlipPaper paper_ = kInitialSlipPaper;
    QPageLayout page_;
    SlipJob job_;
    QString tray_;
    QString trayPrinter_;
    int foundIndex_ = -1;
    std::optional<QRectF> found_;
};

} // namespace zp
