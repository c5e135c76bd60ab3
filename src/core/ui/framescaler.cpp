#include "core/ui/framescaler.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLayout>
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

QFont scaled(QFont font, double f)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * f))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * f);
    return font;
}

} // namespace

FrameScaler::FrameScaler(QWidget* root) : root_(root)
{
    record(root, true);
    for (QWidget* w : root->findChildren<QWidget*>())
        record(w, false);
    for (QLayout* l : root->findChildren<QLayout*>()) {
        LayoutDesign d;
        d.layout = l;
        d.margins = l->contentsMargins();
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            d.horizontal = g->horizontalSpacing();
            d.vertical = g->verticalSpacing();
        } else {
            d.spacing = l->spacing();
        }
        layouts_.push_back(d);
    }
}

void FrameScaler::record(QWidget* w, bool isRoot)
{
    WidgetDesign d;
    d.widget = w;
    d.font = w->font();
    // the root takes its font from the window, which is not scaled
    d.ownFont = isRoot || w->testAttribute(Qt::WA_SetFont);
    d.minimum = w->minimumSize();
    d.maximum = w->maximumSize();
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
        d.iconSize = b->iconSize();
    widgets_.push_back(d);
}

void FrameScaler::scale(double factor)
{
    if (!root_ || factor <= 0)
        return;
    for (const WidgetDesign& d : widgets_) {
        QWidget* w = d.widget;
        if (!w)
            continue;
        if (d.ownFont)
            w->setFont(scaled(d.font, factor));
        w->setMinimumSize(scaled(d.minimum, factor));
        w->setMaximumSize(scaled(d.maximum, factor));
        if (d.iconSize.isValid() && !d.iconSize.isEmpty())
            static_cast<QAbstractButton*>(w)->setIconSize(scaled(d.iconSize, factor));
    }
    for (const LayoutDesign& d : layouts_) {
        QLayout* l = d.layout;
        if (!l)
            continue;
        const QMargins m = d.margins;
        l->setContentsMargins(scaled(m.left(), factor), scaled(m.top(), factor), scaled(m.right(), factor),
                              scaled(m.bottom(), factor));
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            if (d.horizontal >= 0)
                g->setHorizontalSpacing(scaled(d.horizontal, factor));
            if (d.vertical >= 0)
                g->setVerticalSpacing(scaled(d.vertical, factor));
        } else if (d.spacing >= 0) {
            l->setSpacing(scaled(d.spacing, factor));
        }
    }
}

} // namespace zp
