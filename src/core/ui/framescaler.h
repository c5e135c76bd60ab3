#pragma once
// Scales a widget and everything on it (fonts, fixed and minimum sizes, icon sizes,
// layout margins and spacing) by a factor. Every scaling starts from what was recorded
// at construction, so many resizes add up no rounding drift and factor 1 gives back the
// designed geometry exactly.
#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <vector>

class QLayout;
class QWidget;

namespace zp {

class FrameScaler {
public:
    // Records the designed state of root and its children as they are now.
    explicit FrameScaler(QWidget* root);

    void scale(double factor);

private:
    struct WidgetDesign {
        QPointer<QWidget> widget;
        QFont font;
        bool ownFont = false;
        QSize minimum;
        QSize maximum;
        QSize iconSize;          // empty: no icon size of its own
    };
    struct LayoutDesign {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing = -1;
        int horizontal = -1;     // grids
        int vertical = -1;
    };
    void record(QWidget* w, bool isRoot);

    QPointer<QWidget> root_;
    std::vector<WidgetDesign> widgets_;
    std::vector<LayoutDesign> layouts_;
};

} // namespace zp
