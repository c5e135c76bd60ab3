#include "core/ui/framecontroller.h"

#include "core/ui/framescaler.h"
#include "platform/ui/controls.h"
#include "platform/ui/shell.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <QCheckBox>
#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace zp {

QString verticalText(const QString& text)
{
    QStringList letters;
    for (QChar ch : text.trimmed())
        letters << QString(ch);
    return letters.join(QChar('\n'));
}

FrameController::FrameController(MainState& state, const MainControls& controls) : state_(state), c_(controls)
{
    // Hints stay in the second panel; the status bar's passing message would cover both.
    c_.pages->window()->installEventFilter(this);
}

FrameController::~FrameController() = default;

void FrameController::recordDesign(int designedHeight)
{
    designedHeight_ = designedHeight;
    designedWidth_ = autoWidth_ = c_.pages->window()->width();
    scaler_ = std::make_unique<FrameScaler>(c_.pages, c_.pages->window()->size());
    // A control whose text changed asks for a new layout; while scaled the pages are laid
    // out again a moment later, at most a few times a second.
    relayout_ = new QTimer(this);
    relayout_->setSingleShot(true);
    relayout_->setInterval(200);
    connect(relayout_, &QTimer::timeout, this, &FrameController::refreshScaling);
    for (QWidget* w : c_.pages->findChildren<QWidget*>())
        if (w->layout())
            w->installEventFilter(this);
}

void FrameController::heightChanged(int height)
{
    if (height == state_.lastHeight || !scaler_ || designedHeight_ <= 0)
        return;
    // from the designed geometry, so a way back lands exactly where it started
    const double factor = double(height) / designedHeight_;
    scaler_->scale(factor);
    state_.lastHeight = height;

    // The scaled pages need the width in proportion, or they are cut off at the right. The
    // width follows the height as long as the user left it where the scaling put it.
    QWidget* window = c_.pages->window();
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const int screenWidth = std::max(designedWidth_, availableWidth());
    const int proportional = std::min(screenWidth, proportionalWidth());
    if (window->width() != autoWidth_ && window->width() >= proportional)
        return;   // the user's own width
    window->resize(proportional, window->height());
    autoWidth_ = proportional;
    // At the designed height the window is as it was made, whatever the language; scaled,
    // rounding and longer words may need more than the proportion.
    const int minimum = std::min(screenWidth, neededWidth());
    if (minimum > proportional) {
        window->resize(minimum, window->height());
        autoWidth_ = minimum;
    }
}

int FrameController::availableWidth() const
{
    const QWidget* window = c_.pages->window();
    if (!window->screen())
        return QWIDGETSIZE_MAX;
    return window->screen()->availableGeometry().width() - (window->frameGeometry().width() - window->width());
}

int FrameController::proportionalWidth() const
{
    return std::max(designedWidth_, int(std::lround(designedWidth_ * (scaler_ ? scaler_->factor() : 1.0))));
}

int FrameController::neededWidth() const
{
    const QWidget* window = c_.pages->window();
    if (!scaler_ || scaler_->factor() == 1.0 || !window->layout())
        return proportionalWidth();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return std::max(proportionalWidth(), window->layout()->totalMinimumSize().width());
}

void FrameController::fitToPages()
{
    QWidget* window = c_.pages->window();
    if (!scaler_ || designedHeight_ <= 0 || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const int screenWidth = std::max(designedWidth_, availableWidth());
    // Each lower height scales the pages down; a few steps find one whose pages fit.
    for (int step = 0; step < 20 && window->height() > designedHeight_; ++step) {
        const int needed = neededWidth();
        if (needed <= screenWidth)
            break;
        const int lower = int(window->height() * double(screenWidth) / needed);
        window->resize(window->width(), std::max(designedHeight_, std::min(window->height() - 1, lower)));
    }
    const int needed = std::min(screenWidth, neededWidth());
    if (window->width() < needed) {
        window->resize(needed, window->height());
        autoWidth_ = needed;
    }
}

void FrameController::refreshScaling()
{
    if (scaler_ && scaler_->factor() != 1.0)
        scaler_->refresh();
}

void FrameController::bindHints(const std::vector<QWidget*>& labels)
{
    auto bind = [this](QObject* o, HintKind kind) {
        if (bound_.contains(o))
            return;
        bound_.insert(o, kind);
        o->installEventFilter(this);
    };
    for (QWidget* l : labels)
        bind(l, HintKind::Label);
    for (QToolButton* b : c_.pages->findChildren<QToolButton*>())
        if (!qobject_cast<QTabWidget*>(b->parentWidget()) && b->parentWidget()->inherits("QTabBar") == false)
            bind(b, HintKind::SpeedButton);
    for (QPushButton* b : c_.pages->findChildren<QPushButton*>())
        bind(b, std::find(c_.bitmapButtons.begin(), c_.bitmapButtons.end(), b) != c_.bitmapButtons.end()
                    ? HintKind::BitmapButton
                    : HintKind::PushButton);
    for (QCheckBox* b : c_.pages->findChildren<QCheckBox*>())
        bind(b, HintKind::CheckBox);
    for (QAbstractSpinBox* e : c_.pages->findChildren<QAbstractSpinBox*>())
        bind(e, HintKind::Edit);
    for (QLineEdit* e : c_.pages->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            bind(e, HintKind::Edit);
}

void FrameController::echoHint(QObject* sender) const
{
    // the hint of the control, also after the language changed it
    c_.setStatusWording(1, [w = QPointer<QWidget>(qobject_cast<QWidget*>(sender))] { return w ? w->toolTip() : QString(); });
}

bool FrameController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::StatusTip && watched == c_.pages->window())
        return true;
    // Turning through every page costs a noticeable part of the start; the layouts need it
    // only where the pages are placed by hand.
    if (event->type() == QEvent::Show && watched == c_.pages->window() && scaler_ && scaler_->factor() != 1.0)
        scaler_->showPagesOnce();
    if (event->type() == QEvent::ChildRemoved && scaler_)
        scaler_->childRemoved(watched, static_cast<QChildEvent*>(event)->child());
    if (event->type() == QEvent::LayoutRequest && scaler_ && scaler_->factor() != 1.0 && !scaler_->busy()
        && !relayout_->isActive())
        relayout_->start();
    if (event->type() == QEvent::MouseButtonRelease && c_.bannerLeft && c_.bannerRight
        && (watched == c_.bannerLeft->parent() || watched == c_.bannerRight->parent())) {
        // a release that the banner passed on has been answered by the banner already
        auto* panel = static_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !panel->childAt(mouse->position().toPoint())
            && panel->rect().contains(mouse->position().toPoint()))
            emit panelClicked();
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const auto it = bound_.constFind(watched);
        if (it != bound_.constEnd())
            emit hintMouseMove(it.value(), watched);
    }
    return QObject::eventFilter(watched, event);
}

void FrameController::applyAddresses()
{
    const FrameAddresses& a = state_.addresses;
    if (c_.linkLabels.size() == 7) {
        c_.linkLabels[0]->setText(a.productPageUrl);
        for (std::size_t i = 0; i < a.linkUrls.size(); ++i)
            c_.linkLabels[i + 1]->setText(a.linkUrls[i]);
    }
    // the maker's address spelled out on the left banner
    const QString maker = hostOf(a.linkUrls[1]);
    if (c_.bannerLeft)
        c_.bannerLeft->setText(verticalText(maker.isEmpty() ? QStringLiteral("QUENZEL") : maker.toUpper()));
}

QString FrameController::linkTarget(const QObject* sender) const
{
    const auto* label = qobject_cast<const QLabel*>(sender);
    if (!label)
        return {};
    return zp::linkTarget(label->text(), state_.addresses.portalName, state_.addresses.portalPartnerUrl);
}

void FrameController::openLink(QObject* sender) const
{
    const QString target = linkTarget(sender);
    if (!target.isEmpty())
        shell::openDocument(target);
}

void FrameController::openProductPage() const
{
    const QString target = webAddress(state_.addresses.productPageUrl);
    if (!target.isEmpty())
        shell::openDocument(target);
}

void FrameController::openManual() const
{
    // a missing manual or PDF reader is not reported
    shell::openDocument(state_.programFolder + QString::fromLatin1(ManualName));
}

} // namespace zp
