#include "core/ui/framescaler.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cmath>

namespace zp {

namespace {

int scaled(int v, double f)
{
    // the unlimited maximum and the zero minimum stay what they are
    if (v <= 0 || v >= QWIDGETSIZE_MAX)
        return v;
    return std::max(1, int(std::lround(v * f)));
}

QSize scaled(const QSize& s, double f) { return QSize(scaled(s.width(), f), scaled(s.height(), f)); }

// By its edges, so neighbours stay neighbours.
QRect scaledRect(const QRect& r, double f)
{
    const int left = int(std::lround(r.x() * f));
    const int top = int(std::lround(r.y() * f));
    const int right = int(std::lround((r.x() + r.width()) * f));
    const int bottom = int(std::lround((r.y() + r.height()) * f));
    return QRect(left, top, right - left, bottom - top);
}

QFont scaled(QFont font, double f)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * f))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * f);
    return font;
}

// Controls that place their own parts; only they themselves are placed.
bool placesItsParts(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QCalendarWidget*>(w)
           || qobject_cast<const QTabBar*>(w);
}

bool drawnByScaledStyle(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

QStackedWidget* stackOf(QTabWidget* tabs) { return tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly); }

// A tab widget lays out its bar and page stack on a resize, which a hidden one gets late.
void layOutTabs(QTabWidget* tabs)
{
    QResizeEvent e(tabs->size(), tabs->size());
    QCoreApplication::sendEvent(tabs, &e);
}

void layOut(QWidget* w);

// A page never shown has its controls marked hidden, and layouts pass hidden controls
// over; one turn through the pages, without a paint, shows each once.
void showEveryPage(QTabWidget* tabs)
{
    QStackedWidget* stack = stackOf(tabs);
    if (!stack)
        return;
    const int current = stack->currentIndex();
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        for (QTabWidget* inner : stack->widget(i)->findChildren<QTabWidget*>())
            showEveryPage(inner);
    }
    stack->setCurrentIndex(current);
}

void layOutPages(QTabWidget* tabs)
{
    layOutTabs(tabs);
    QStackedWidget* stack = stackOf(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        if (stack)
            page->setGeometry(stack->rect());
        layOut(page);
    }
}

// A layout lays out its inner layouts again only when they are marked changed.
void invalidateAll(QLayout* l)
{
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* inner = l->itemAt(i)->layout())
            invalidateAll(inner);
    l->invalidate();
}

// What the layouts make of w's children at w's present size, hidden pages included.
void layOut(QWidget* w)
{
    if (QLayout* l = w->layout()) {
        // as the layout does it itself: inside the margins a group box keeps for its title
        invalidateAll(l);
        l->setGeometry(w->testAttribute(Qt::WA_LayoutOnEntireRect) ? w->rect() : w->contentsRect());
    }
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow())
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(child))
            layOutPages(tabs);
        else if (!placesItsParts(child))
            layOut(child);
    }
}

} // namespace

ScaledStyle::ScaledStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int v = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_SpinBoxFrameWidth:
    case PM_ComboBoxFrameWidth:
        return factor_ == 1.0 ? v : int(std::lround(v * factor_));
    default:
        return v;
    }
}

namespace {

// The option of a complex control at its size before the scaling.
template <class Option>
bool unscaledOption(const QStyleOptionComplex* option, double f, Option& out)
{
    const auto* o = qstyleoption_cast<const Option*>(option);
    if (!o)
        return false;
    out = *o;
    out.rect = QRect(0, 0, int(std::lround(o->rect.width() / f)), int(std::lround(o->rect.height() / f)));
    return true;
}

} // namespace

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                  const QWidget* widget) const
{
    if (factor_ != 1.0 && (control == CC_SpinBox || control == CC_ComboBox)) {
        QRect r;
        if (QStyleOptionSpinBox spin; control == CC_SpinBox && unscaledOption(option, factor_, spin))
            r = QProxyStyle::subControlRect(control, &spin, sub, widget);
        else if (QStyleOptionComboBox combo; control == CC_ComboBox && unscaledOption(option, factor_, combo))
            r = QProxyStyle::subControlRect(control, &combo, sub, widget);
        else
            return QProxyStyle::subControlRect(control, option, sub, widget);
        return scaledRect(r, factor_).translated(option->rect.topLeft());
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (factor_ != 1.0 && (control == CC_SpinBox || control == CC_ComboBox)) {
        // the whole control drawn at its unscaled size, magnified: frame, buttons and arrows
        QStyleOptionSpinBox spin;
        QStyleOptionComboBox combo;
        const QStyleOptionComplex* unscaled = nullptr;
        if (control == CC_SpinBox && unscaledOption(option, factor_, spin))
            unscaled = &spin;
        else if (control == CC_ComboBox && unscaledOption(option, factor_, combo))
            unscaled = &combo;
        if (unscaled) {
            painter->save();
            painter->translate(option->rect.topLeft());
            painter->scale(factor_, factor_);
            // the proxy's own rectangles are scaled ones; the base draws at the unscaled size
            const double f = factor_;
            const_cast<ScaledStyle*>(this)->factor_ = 1.0;
            QProxyStyle::drawComplexControl(control, unscaled, painter, widget);
            const_cast<ScaledStyle*>(this)->factor_ = f;
            painter->restore();
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (factor_ != 1.0 && button && (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton)) {
        // the style draws an indicator only from a button's option
        QStyleOptionButton unscaled = *button;
        unscaled.rect = QRect(0, 0, int(std::lround(option->rect.width() / factor_)),
                              int(std::lround(option->rect.height() / factor_)));
        painter->save();
        painter->translate(option->rect.topLeft());
        painter->scale(factor_, factor_);
        QProxyStyle::drawPrimitive(element, &unscaled, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

FrameScaler::FrameScaler(QTabWidget* root, QSize designedWindow) : root_(root), designedWindow_(designedWindow)
{
    style_ = new ScaledStyle;
    // the controls that use it go with the root; so does the style
    style_->setParent(root);
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        FontDesign d;
        d.widget = w;
        // the root takes its font from the window, which is not scaled
        d.font = w->font();
        d.ownFont = w == root || w->testAttribute(Qt::WA_SetFont);
        d.minimum = w->minimumSize();
        d.maximum = w->maximumSize();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            d.iconSize = b->iconSize();
        fonts_.push_back(d);
    }
}

void FrameScaler::restore()
{
    for (const QPointer<QLayout>& l : disabled_)
        if (l)
            l->setEnabled(true);
    disabled_.clear();
    placed_.clear();
    if (style_)
        style_->setFactor(1.0);
    for (const FontDesign& d : fonts_) {
        QWidget* w = d.widget;
        if (!w)
            continue;
        if (d.ownFont)
            w->setFont(d.font);
        w->setMinimumSize(d.minimum);
        w->setMaximumSize(d.maximum);
        if (d.iconSize.isValid() && !d.iconSize.isEmpty())
            static_cast<QAbstractButton*>(w)->setIconSize(d.iconSize);
    }
}

void FrameScaler::collect(QWidget* parent)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // a control the program hid has no place from the layouts
        if (!w || w->isWindow() || w->isHidden())
            continue;
        placed_.push_back({w, w->geometry()});
        if (drawnByScaledStyle(w) && style_ && w->style() != style_)
            w->setStyle(style_);
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                collect(tabs->widget(i));
        } else if (!placesItsParts(w)) {
            collect(w);
        }
    }
    if (QLayout* l = parent->layout()) {
        l->setEnabled(false);
        disabled_.push_back(l);
    }
}

namespace {

bool removeItemOf(QLayout* l, const QObject* child)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == child) {
            delete l->takeAt(i);
            return true;
        }
        if (item->layout() && removeItemOf(item->layout(), child))
            return true;
    }
    return false;
}

} // namespace

void FrameScaler::childRemoved(QObject* parent, QObject* child)
{
    // an enabled layout lets go of its controls itself
    auto* w = qobject_cast<QWidget*>(parent);
    if (w && w->layout() && !w->layout()->isEnabled())
        removeItemOf(w->layout(), child);
}

void FrameScaler::showPagesOnce()
{
    if (pagesShown_ || !root_)
        return;
    showEveryPage(root_);
    pagesShown_ = true;
    // the layouts settle before anything is placed by hand
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QSize FrameScaler::designedRootSize() const
{
    return (root_->size() - (root_->window()->size() - designedWindow_)).expandedTo(QSize(1, 1));
}

void FrameScaler::layOutDesigned()
{
    // the pages at the size they have in the designed window
    if (root_->window()->isVisible())
        showPagesOnce();
    const QSize actual = root_->size();
    root_->resize(designedRootSize());
    layOutPages(root_);
    for (int i = 0; i < root_->count(); ++i)
        collect(root_->widget(i));
    root_->resize(actual);
    layOutTabs(root_);
}

void FrameScaler::scale(double factor)
{
    if (!root_ || factor <= 0)
        return;
    if (factor != 1.0 && factor_ == 1.0 && !pagesShown_ && root_->window()->isVisible()) {
        // Pages nobody opened yet are laid out once, at the size the window was made for,
        // before anything is placed by hand; at factor 1 the layouts do it as a page opens.
        const QSize actual = root_->size();
        root_->resize(designedRootSize());
        showPagesOnce();
        root_->resize(actual);
        layOutTabs(root_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    busy_ = true;
    scaleNow(factor);
    // the requests of the changed fonts and sizes, answered while they are known as ours
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    busy_ = false;
}

void FrameScaler::scaleNow(double factor)
{
    restore();
    factor_ = factor;
    if (factor == 1.0) {
        // the layouts take over again, at the size the window has
        layOutPages(root_);
        return;
    }
    layOutDesigned();
    style_->setFactor(factor);
    for (const FontDesign& d : fonts_) {
        QWidget* w = d.widget;
        if (!w)
            continue;
        if (d.ownFont)
            w->setFont(scaled(d.font, factor));
        if (d.iconSize.isValid() && !d.iconSize.isEmpty())
            static_cast<QAbstractButton*>(w)->setIconSize(scaled(d.iconSize, factor));
    }
    for (const Placed& p : placed_) {
        QWidget* w = p.widget;
        if (!w)
            continue;
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->setGeometry(scaledRect(p.designed, factor));
    }
    layOutTabs(root_);
}

} // namespace zp
