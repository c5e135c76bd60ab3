#pragma once
// What of the main window's pages the window cuts off: every page, the pages of tab
// widgets on the pages included, is opened in turn, and each control shown on it must lie
// inside the window; a tab bar that needs scroll arrows does not show all its tabs.
#include "app/mainform.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

namespace zpt {

inline void checkInside(QWidget* window, QWidget* w, QStringList& cut)
{
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(r))
        cut << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline void collectCut(QWidget* window, QWidget* parent, QStringList& cut)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        checkInside(window, w, cut);
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            checkInside(window, tabs->tabBar(), cut);
            for (QToolButton* arrow : tabs->tabBar()->findChildren<QToolButton*>())
                if (arrow->isVisible())
                    cut << QStringLiteral("scroll arrows on the tabs of ") + tabs->objectName();
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                collectCut(window, tabs->widget(i), cut);
            }
            tabs->setCurrentIndex(current);
            QApplication::processEvents();
        } else if (!qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QComboBox*>(w)
                   && !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QTabBar*>(w)) {
            collectCut(window, w, cut);
        }
    }
}

inline QStringList controlsCut(zp::TForm1& f)
{
    QStringList cut;
    QWidget* pages = f.controls().pages;
    collectCut(&f, pages->parentWidget(), cut);
    cut.removeDuplicates();
    return cut;
}

} // namespace zpt
