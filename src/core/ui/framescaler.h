#pragma once
// Scales the pages of a tab widget and everything on them by a factor, exactly: every
// control's position and size, font, check-box and radio indicators, spin-box and
// combo-box buttons. At factor 1 the layouts place the controls as designed, for the texts
// they hold now; a scaled state starts from that placement each time, lays the controls
// out by hand at factor times their place and keeps the layouts out of the way, so twice
// the height gives twice every size and position, and the way back gives the layouts' own
// placement again.
#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QSize>
#include <vector>

class QLayout;
class QTabWidget;
class QWidget;

namespace zp {

// The application's style with the metrics and parts that do not follow a font scaled
// by a factor.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    ScaledStyle();
    void setFactor(double factor) { factor_ = factor; }
    double factor() const { return factor_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    double factor_ = 1.0;
};

class FrameScaler {
public:
    // root: the tab widget whose pages are scaled; designedWindow: the window's size at
    // which the pages have their designed size.
    FrameScaler(QTabWidget* root, QSize designedWindow);

    void scale(double factor);
    // Shows every page once while the window shows and is scaled, so that the layouts
    // place the controls of pages nobody opened yet.
    void showPagesOnce();
    double factor() const { return factor_; }
    // While it places the controls; the layout requests it causes are its own.
    bool busy() const { return busy_; }
    // A control leaves its parent while the layouts are kept out of the way; a kept-out
    // layout would still hold it.
    void childRemoved(QObject* parent, QObject* child);
    // Lays the pages out again at the current factor (texts changed while scaled).
    void refresh() { scale(factor_); }

    // The controls placed by hand while scaled, each with its place at factor 1 (tests).
    struct Placed {
        QPointer<QWidget> widget;
        QRect designed;
    };
    const std::vector<Placed>& placed() const { return placed_; }

private:
    struct FontDesign {
        QPointer<QWidget> widget;
        QFont font;
        bool ownFont = false;
        QSize minimum;
        QSize maximum;
        QSize iconSize;          // empty: no icon size of its own
    };
    void restore();
    // the root's size in the window as designed
    QSize designedRootSize() const;
    void layOutDesigned();
    void scaleNow(double factor);
    void collect(QWidget* w);

    QPointer<QTabWidget> root_;
    QSize designedWindow_;
    QPointer<ScaledStyle> style_;
    std::vector<FontDesign> fonts_;
    std::vector<Placed> placed_;
    std::vector<QPointer<QLayout>> disabled_;
    double factor_ = 1.0;
    bool pagesShown_ = false;
    bool busy_ = false;
};

} // namespace zp
