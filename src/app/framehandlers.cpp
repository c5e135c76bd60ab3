// The window frame's handlers and the hidden draws-file tools: each hands the work to
// the frame controller or the tools.
#include "app/mainform.h"

#include "core/ui/framecontroller.h"
#include "draws/ui/drawsfiletools.h"
#include "platform/ui/controls.h"
#include "calc/ui/tiprows.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace zp {

// Connects the frame controller's signals and the frame's buttons to this window's handlers. It
// dereferences frame_ and tipRows_ at once, and drawsFileTools_ when a tool button is clicked, so
// all three must exist before this runs.
void TForm1::connectFrame()
{
    using Kind = FrameController::HintKind;
    // Every kind reaches a differently named handler, but each of them ends in
    // frame_->echoHint(sender), so the kind chooses only which handler name runs.
    connect(frame_.get(), &FrameController::hintMouseMove, this, [this](Kind kind, QObject* sender) {
        switch (kind) {
        case Kind::Label: Label30MouseMove(sender); break;
        case Kind::SpeedButton: SpeedButton4MouseMove(sender); break;
        case Kind::BitmapButton: BitBtn7MouseMove(sender); break;
        case Kind::PushButton: Button6MouseMove(sender); break;
        case Kind::CheckBox: CheckBox16MouseMove(sender); break;
        case Kind::Edit: Edit85MouseMove(sender); break;
        }
    });
    // the twelve row labels, the two banners and the ticket-number label
    std::vector<QWidget*> labels;
    for (int r = 0; r < TipRowCount; ++r)
        labels.push_back(tipRows_->lockLabel(r));
    labels.push_back(c_.bannerLeft);
    labels.push_back(c_.bannerRight);
    labels.push_back(c_.ticketLabel);
    // The frame controller gets the lock labels and the three frame labels as one list and shows
    // the hints for them itself.
    frame_->bindHints(labels);

    // A click on a banner and a click on the panel around it both end in Label43Click, which opens
    // the product page. The panel's click arrives through the event filter and the panelClicked
    // signal connected below.
    for (ClickLabel* banner : {c_.bannerLeft, c_.bannerRight}) {
        connect(banner, &ClickLabel::clicked, this, &TForm1::Label43Click);
        // the panels around the banners answer a click as well
        banner->parentWidget()->installEventFilter(frame_.get());
    }
    connect(frame_.get(), &FrameController::panelClicked, this, &TForm1::Label43Click);
    // Each link label is captured by value, so Label52Click gets the label that was clicked, and
    // openLink can tell which link to open.
    for (ClickLabel* link : c_.linkLabels)
        connect(link, &ClickLabel::clicked, this, [this, link] { Label52Click(link); });
    connect(c_.manualAction, &QAction::triggered, this, &TForm1::Dokumentationanzeigen1Click);

    connect(c_.rebuildFromStart, &QAbstractButton::clicked, this, &TForm1::BitBtn2Click);
    connect(c_.rebuildComplete, &QAbstractButton::clicked, this, &TForm1::Button7Click);
    connect(c_.exportText, &QAbstractButton::clicked, this, &TForm1::BitBtn3Click);
    connect(c_.uploadDraws, &QAbstractButton::clicked, this, &TForm1::SpeedButton14Click);
}

// The base handler runs first so the new size is in place before FormResize reads height() and
// passes it on.
void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    FormResize();
}

// Only the height goes to the frame controller; a change in width alone still calls it, with an
// unchanged height.
void TForm1::FormResize() { frame_->heightChanged(height()); }
void TForm1::Label30MouseMove(QObject* sender) { frame_->echoHint(sender); }
void TForm1::SpeedButton4MouseMove(QObject* sender) { frame_->echoHint(sender); }
void TForm1::BitBtn7MouseMove(QObject* sender) { frame_->echoHint(sender); }
void TForm1::Button6MouseMove(QObject* sender) { frame_->echoHint(sender); }
void TForm1::CheckBox16MouseMove(QObject* sender) { frame_->echoHint(sender); }
void TForm1::Edit85MouseMove(QObject* sender) { frame_->echoHint(sender); }
void TForm1::Label43Click() { frame_->openProductPage(); }
void TForm1::Label52Click(QObject* sender) { frame_->openLink(sender); }
void TForm1::Dokumentationanzeigen1Click() { frame_->openManual(); }
void TForm1::BitBtn2Click() { drawsFileTools_->rebuildFromCsv(); }
void TForm1::Button7Click() { drawsFileTools_->rebuildFromWeb(); }
void TForm1::BitBtn3Click() { drawsFileTools_->uploadAll(); }
void TForm1::SpeedButton14Click() { drawsFileTools_->exportDays(); }

} // namespace zp
