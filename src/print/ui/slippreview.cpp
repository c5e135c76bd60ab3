/*
 * Shows the slip report (TForm4) in a print preview with a toolbar. The preview widget paints
 * through the report, and each toolbar action, stored in actions_ by its Action value, zooms,
 * pages, turns the page, or opens page setup, printing, PDF or report save/load, or text search.
 * Every step that changes the report ends in refresh(), which repaints and then brings the
 * orientation buttons back in line with the report's page. The report is held by reference, so it
 * must outlive the preview.
 */
#include "print/ui/slippreview.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filedialogs.h"
#include "print/ui/slipreportform.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace zp {

namespace {

// Texts are translated each time they are fetched, so they follow the language in effect when the
// preview is built.
QString fitPageText() { return translate(QStringLiteral("Ganze Seite")); }
QString fitWidthText() { return translate(QStringLiteral("Seitenbreite")); }
// "100 %" is used as it is, without translation.
const QString kActualSize = QStringLiteral("100 %");
QString zoomInText() { return translate(QStringLiteral("Vergrößern")); }
QString zoomOutText() { return translate(QStringLiteral("Verkleinern")); }
QString firstPageText() { return translate(QStringLiteral("Erste Seite")); }
QString previousPageText() { return translate(QStringLiteral("Vorherige Seite")); }
QString nextPageText() { return translate(QStringLiteral("Nächste Seite")); }
QString lastPageText() { return translate(QStringLiteral("Letzte Seite")); }
QString portraitText() { return translate(QStringLiteral("Hochformat")); }
QString landscapeText() { return translate(QStringLiteral("Querformat")); }
QString pageSetupText() { return translate(QStringLiteral("Seite einrichten")); }
QString printText() { return translate(QStringLiteral("Drucken")); }
QString savePdfText() { return translate(QStringLiteral("Als PDF speichern")); }
QString saveReportText() { return translate(QStringLiteral("Bericht speichern")); }
QString loadReportText() { return translate(QStringLiteral("Bericht laden")); }
QString searchPlaceholderText() { return translate(QStringLiteral("Text suchen")); }
QString findNextText() { return translate(QStringLiteral("Weitersuchen")); }
QString closeText() { return translate(QStringLiteral("Schließen")); }
QString notFoundText() { return translate(QStringLiteral("Der Text „%1“ kommt im Bericht nicht vor.")); }
QString reportFilterText() { return translate(QStringLiteral("Ziffernpilot-Bericht|*.zpr")); }
QString pdfFilterText() { return translate(QStringLiteral("PDF-Datei|*.pdf")); }
QString paperLabelText() { return translate(QStringLiteral("Papier:")); }
QString orientationLabelText() { return translate(QStringLiteral("Ausrichtung:")); }
// Caption for a page size without a name, filled with width and height in millimetres.
const QString kOtherPaper = QStringLiteral("%1 × %2 mm");

// Names a suggested file after today's date as dates::formatYmd writes it, with the given
// extension.
QString defaultFileName(const QString& ext)
{
    return QStringLiteral("Lottoschein-%1.%2").arg(dates::formatYmd(dates::today()), ext);
}

QIcon previewIcon(const QString& name)
{
    // the pictures Qt's own preview uses, built into Qt's print support
    const QString path = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-24.png").arg(name);
    // An empty icon when the resource is absent, so the toolbar loop below shows the action as
    // text.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace

SlipPreview::SlipPreview(TForm4& report, QWidget* parent) : QDialog(parent), report_(report)
{
    setObjectName(QStringLiteral("SlipPreview"));
    setWindowTitle(translate(QString::fromUtf8(kSlipReportTitle)));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("previewToolBar"));
    layout->addWidget(bar);
    // The preview draws on the report's own preview printer, and every repaint is delegated to
    // paintPreview.
    view_ = new QPrintPreviewWidget(&report_.previewPrinter(), this);
    view_->setObjectName(QStringLiteral("previewWidget"));
    layout->addWidget(view_, 1);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { report_.paintPreview(p); });
    // Keeps the label at "current / count", for example "2 / 5", after each preview update.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] {
        pages_->setText(QStringLiteral("%1 / %2").arg(view_->currentPage()).arg(view_->pageCount()));
    });

    addAction(Action::FitPage, QStringLiteral("fitPageAction"), fitPageText(), QStringLiteral("zoom-fit-page"));
    addAction(Action::FitWidth, QStringLiteral("fitWidthAction"), fitWidthText(), QStringLiteral("zoom-fit-width"));
    addAction(Action::ActualSize, QStringLiteral("actualSizeAction"), kActualSize, {});
    addAction(Action::ZoomIn, QStringLiteral("zoomInAction"), zoomInText(), QStringLiteral("zoom-in"));
    addAction(Action::ZoomOut, QStringLiteral("zoomOutAction"), zoomOutText(), QStringLiteral("zoom-out"));
    addAction(Action::FirstPage, QStringLiteral("firstPageAction"), firstPageText(), QStringLiteral("go-first"));
    addAction(Action::PreviousPage, QStringLiteral("previousPageAction"), previousPageText(), QStringLiteral("go-previous"));
    addAction(Action::NextPage, QStringLiteral("nextPageAction"), nextPageText(), QStringLiteral("go-next"));
    addAction(Action::LastPage, QStringLiteral("lastPageAction"), lastPageText(), QStringLiteral("go-last"));
    addAction(Action::Portrait, QStringLiteral("portraitAction"), portraitText(), QStringLiteral("layout-portrait"));
    addAction(Action::Landscape, QStringLiteral("landscapeAction"), landscapeText(), QStringLiteral("layout-landscape"));
    addAction(Action::PageSetup, QStringLiteral("pageSetupAction"), pageSetupText(), QStringLiteral("page-setup"));
    addAction(Action::Print, QStringLiteral("printAction"), printText(), QStringLiteral("printer"));
    addAction(Action::SavePdf, QStringLiteral("savePdfAction"), savePdfText(), {});
    addAction(Action::SaveReport, QStringLiteral("saveReportAction"), saveReportText(), {});
    addAction(Action::LoadReport, QStringLiteral("loadReportAction"), loadReportText(), {});
    addAction(Action::FindNext, QStringLiteral("findNextAction"), findNextText(), {});
    addAction(Action::Close, QStringLiteral("closeAction"), closeText(), {});
    // Save and load get style icons after creation, so they render as icons; PDF, search and close
    // keep their text.
    action(Action::SaveReport)->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    action(Action::LoadReport)->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    // Checkable so each can show the current orientation; showOrientation sets both.
    action(Action::Portrait)->setCheckable(true);
    action(Action::Landscape)->setCheckable(true);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("searchEdit"));
    search_->setPlaceholderText(searchPlaceholderText());
    search_->setClearButtonEnabled(true);
    search_->setMaximumWidth(160);
    pages_ = new QLabel(this);
    pages_->setObjectName(QStringLiteral("pageLabel"));
    pages_->setContentsMargins(6, 0, 6, 0);

    // Adds a group of actions followed by a separator.
    const auto add = [bar, this](std::initializer_list<Action> group) {
        for (Action a : group)
            bar->addAction(action(a));
        bar->addSeparator();
    };
    add({Action::FitPage, Action::FitWidth, Action::ActualSize, Action::ZoomIn, Action::ZoomOut});
    // The page label sits between the previous and next buttons, with no separator around it.
    bar->addAction(action(Action::FirstPage));
    bar->addAction(action(Action::PreviousPage));
    bar->addWidget(pages_);
    add({Action::NextPage, Action::LastPage});
    add({Action::Portrait, Action::Landscape, Action::PageSetup});
    add({Action::Print, Action::SavePdf, Action::SaveReport, Action::LoadReport});
    bar->addWidget(search_);
    add({Action::FindNext});
    bar->addAction(action(Action::Close));
    // actions without a picture show their text
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Runs after all actions and icons are set; only tool buttons for icon-less, non-separator
    // actions switch to text.
    for (QAction* a : bar->actions())
        if (a->icon().isNull() && !a->isSeparator())
            if (QWidget* w = bar->widgetForAction(a))
                if (auto* b = qobject_cast<QToolButton*>(w))
                    b->setToolButtonStyle(Qt::ToolButtonTextOnly);

    connect(action(Action::FitPage), &QAction::triggered, view_, &QPrintPreviewWidget::fitInView);
    connect(action(Action::FitWidth), &QAction::triggered, view_, &QPrintPreviewWidget::fitToWidth);
    // Switches to custom zoom so the fixed 1.0 factor holds instead of a fit mode.
    connect(action(Action::ActualSize), &QAction::triggered, this, [this] {
        view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view_->setZoomFactor(1.0);
    });
    connect(action(Action::ZoomIn), &QAction::triggered, this, [this] { view_->zoomIn(); });
    connect(action(Action::ZoomOut), &QAction::triggered, this, [this] { view_->zoomOut(); });
    connect(action(Action::FirstPage), &QAction::triggered, this, [this] { view_->setCurrentPage(1); });
    connect(action(Action::PreviousPage), &QAction::triggered, this,
            [this] { view_->setCurrentPage(view_->currentPage() - 1); });
    connect(action(Action::NextPage), &QAction::triggered, this,
            [this] { view_->setCurrentPage(view_->currentPage() + 1); });
    connect(action(Action::LastPage), &QAction::triggered, this, [this] { view_->setCurrentPage(view_->pageCount()); });
    // toggled, not triggered: a screen reader's toggle or a check from code turns the page too
    connect(action(Action::Portrait), &QAction::toggled, this,
            [this](bool checked) { turn(QPageLayout::Portrait, checked); });
    connect(action(Action::Landscape), &QAction::toggled, this,
            [this](bool checked) { turn(QPageLayout::Landscape, checked); });
    connect(action(Action::PageSetup), &QAction::triggered, this, &SlipPreview::pageSetup);
    connect(action(Action::Print), &QAction::triggered, this, &SlipPreview::print);
    connect(action(Action::SavePdf), &QAction::triggered, this, &SlipPreview::savePdf);
    connect(action(Action::SaveReport), &QAction::triggered, this, &SlipPreview::saveReport);
    connect(action(Action::LoadReport), &QAction::triggered, this, &SlipPreview::loadReport);
    connect(action(Action::FindNext), &QAction::triggered, this, &SlipPreview::findNext);
    connect(search_, &QLineEdit::returnPressed, this, &SlipPreview::findNext);
    connect(action(Action::Close), &QAction::triggered, this, &QDialog::reject);

    // Fit mode is set before the first refresh, so the first page appears fitted.
    view_->setZoomMode(QPrintPreviewWidget::FitInView);
    refresh();
    resize(1000, 760);
}

void SlipPreview::addAction(Action a, const QString& name, const QString& text, const QString& icon)
{
    auto* act = new QAction(text, this);
    act->setObjectName(name);
    act->setToolTip(text);
    if (!icon.isEmpty())
        act->setIcon(previewIcon(icon));
    actions_[a] = act;
}

// Repaint first, then resync the orientation buttons to the report's page.
void SlipPreview::refresh()
{
    view_->updatePreview();
    showOrientation();
}

// setChecked emits toggled only on a real change, so the turn() calls it triggers end once the
// buttons match the report.
void SlipPreview::showOrientation()
{
    const bool landscape = report_.pageLayout().orientation() == QPageLayout::Landscape;
    action(Action::Portrait)->setChecked(!landscape);
    action(Action::Landscape)->setChecked(landscape);
}

// Example: report in portrait, Landscape checked → setOrientation(Landscape) and refresh.
// Unchecking the shown orientation, or checking the one already set, lands in showOrientation,
// which rechecks the buttons from the report.
void SlipPreview::turn(QPageLayout::Orientation orientation, bool checked)
{
    if (checked && report_.pageLayout().orientation() != orientation) {
        report_.setOrientation(orientation);
        refresh();
        return;
    }
    // unchecking the orientation shown leaves the page as it is, and so do its buttons
    showOrientation();
}

SlipPageSetup::SlipPageSetup(const QPageLayout& page, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SlipPageSetup"));
    setWindowTitle(pageSetupText());
    auto* form = new QFormLayout(this);
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("paperBox"));
    // The current page size in millimetres, used to find the matching paper item.
    const QSizeF current = page.pageSize().size(QPageSize::Millimeter);
    for (const NamedPaper& p : kNamedPapers)
        paper_->addItem(QString::fromUtf8(p.name), p.mm);
    int index = -1;
    // There is no break, so the last matching paper wins.
    for (int i = 0; i < paper_->count(); ++i)
        if (samePaperSize(paper_->itemData(i).toSizeF(), current))
            index = i;
    if (index < 0) {
        // a page from elsewhere (a loaded report) stays on offer
        paper_->addItem(kOtherPaper.arg(QLocale().toString(current.width(), 'g', 4), QLocale().toString(current.height(), 'g', 4)),
                        current);
        index = paper_->count() - 1;
    }
    paper_->setCurrentIndex(index);
    form->addRow(paperLabelText(), paper_);

    portrait_ = new QRadioButton(portraitText(), this);
    portrait_->setObjectName(QStringLiteral("portraitButton"));
    landscape_ = new QRadioButton(landscapeText(), this);
    landscape_->setObjectName(QStringLiteral("landscapeButton"));
    (page.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    auto* turn = new QHBoxLayout;
    turn->addWidget(portrait_);
    turn->addWidget(landscape_);
    form->addRow(orientationLabelText(), turn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QPageLayout SlipPageSetup::pageLayout() const
{
    // ExactMatch keeps the chosen millimetre size instead of snapping to a standard size; the
    // layout has zero margins.
    const QPageSize size(paper_->currentData().toSizeF(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

void SlipPreview::pageSetup()
{
    // The dialog opens on the report's current page; on cancel the report is left unchanged.
    SlipPageSetup dialog(report_.pageLayout(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    report_.setPageLayout(dialog.pageLayout());
    refresh();
}

void SlipPreview::print()
{
    // Success closes the preview with accept; otherwise it stays open and repaints.
    if (report_.printFromPreview(this))
        accept();
    else
        refresh();
}

void SlipPreview::savePdf()
{
    // An empty path means the file dialog was cancelled; save errors come back as text and are
    // shown.
    const QString path =
        FileDialogs::current().saveFileName({QStringLiteral("pdf"), pdfFilterText(), defaultFileName(QStringLiteral("pdf")), QString()});
    if (path.isEmpty())
        return;
    QString error;
    if (!report_.savePdf(path, &error))
        Dialogs::current().showError(error);
}

void SlipPreview::saveReport()
{
    // Uses the report extension for both the default name and the filter.
    const QString path = FileDialogs::current().saveFileName(
        {QString::fromLatin1(kSlipReportExtension), reportFilterText(), defaultFileName(QString::fromLatin1(kSlipReportExtension)), QString()});
    if (path.isEmpty())
        return;
    QString error;
    if (!report_.saveReport(path, &error))
        Dialogs::current().showError(error);
}

void SlipPreview::loadReport()
{
    const QString path = FileDialogs::current().openFileName(
        {QString::fromLatin1(kSlipReportExtension), reportFilterText(), QString(), QString()});
    if (path.isEmpty())
        return;
    // Only a successful load repaints; on failure the error is shown and the preview stays as it
    // was.
    const SlipResult<bool> loaded = report_.loadReport(path);
    if (!loaded.ok()) {
        Dialogs::current().showError(loaded.error);
        return;
    }
    refresh();
}

void SlipPreview::findNext()
{
    const QString query = search_->text();
    // An empty search text does nothing.
    if (query.isEmpty())
        return;
    const bool found = report_.findNext(query);
    // The preview repaints before any not-found message, found or not.
    refresh();
    if (!found)
        Dialogs::current().showMessage(notFoundText().arg(query));
}

} // namespace zp
