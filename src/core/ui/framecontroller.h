#pragma once
// The frame of the main window: the scaling of the pages with the window height, the
// echo of control hints into the second status panel, the link labels, the banners and
// the manual.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <memory>

namespace zp {

class ClickLabel;
class FrameScaler;

class FrameController : public QObject {
    Q_OBJECT
public:
    // The kinds of control whose mouse moves echo their hint, each to its own handler.
    enum class HintKind { Label, SpeedButton, BitmapButton, PushButton, CheckBox, Edit };

    static constexpr const char* ManualName = "Ziffernpilot.pdf";

    FrameController(MainState& state, const MainControls& controls);
    ~FrameController() override;

    // Records the designed geometry of the pages and the height it belongs to; call once
    // the pages are built.
    void recordDesign(int designedHeight);
    // Scales the pages to the window height when it differs from the last scaled one.
    void heightChanged(int height);
    // At start, once the stored size and the language are in: the window as wide as its
    // scaled pages need, within the screen; where the screen is too narrow for them, the
    // window is made lower, which scales them down, until they fit.
    void fitToPages();
    // Places the scaled pages again after their texts changed (a language switch).
    void refreshScaling();
    const FrameScaler* scaler() const { return scaler_.get(); }

    // Binds the mouse moves of the pages' controls (and the fifteen labels) to the echo.
    void bindHints(const std::vector<QWidget*>& labels);
    void echoHint(QObject* sender) const;

    // Captions of the link labels and banners from the address settings.
    void applyAddresses();
    // What a click on the link label sender opens.
    QString linkTarget(const QObject* sender) const;
    void openLink(QObject* sender) const;
    void openProductPage() const;
    void openManual() const;

signals:
    void hintMouseMove(zp::FrameController::HintKind kind, QObject* sender);
    // a click on a panel that holds a banner
    void panelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // the width the screen leaves for the window without its frame
    int availableWidth() const;
    // the designed width in proportion to the pages' scale, and that or more where the
    // scaled pages' texts need it
    int proportionalWidth() const;
    int neededWidth() const;

    MainState& state_;
    const MainControls& c_;
    std::unique_ptr<FrameScaler> scaler_;
    int designedHeight_ = 0;
    int designedWidth_ = 0;
    int autoWidth_ = 0;      // the width the scaling gave the window last
    QHash<const QObject*, HintKind> bound_;
    QTimer* relayout_ = nullptr;   // a text that changed size while the pages are scaled
};

// Letters one under the other, as the vertical banners show them.
QString verticalText(const QString& text);

} // namespace zp
