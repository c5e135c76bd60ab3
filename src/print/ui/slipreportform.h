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

    QPrinter& printer() { return ensurePrinter(); }
    const SlipPaper& paper() const { return paper_; }
    // The report's page: a custom size in millimetres, no margins.
    void setPaper(const SlipPaper& paper);
    // The page as the preview shows it (after its orientation and page set-up).
    QPageLayout pageLayout() const;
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

    // The preview's print: the print dialog picks printer and copies; the page then goes
    // out as previewed, with the chosen tray. false when the dialog was cancelled.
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

    // made when first needed: a printer loads the print system's plugin and its libraries,
    // which cost every start although most never print
    mutable std::unique_ptr<QPrinter> printer_;
    SlipPaper paper_ = kInitialSlipPaper;
    SlipJob job_;
    QString tray_;
    QString trayPrinter_;
    int foundIndex_ = -1;
    std::optional<QRectF> found_;
};

} // namespace zp
