#include "platform/ui/windowsweep.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace zp {

namespace {

bool counts(const QWidget* w, const QWidget* keep)
{
    // tool tips come and go by themselves and block nothing
    return w && w != keep && w->isWindow() && w->isVisible() && w->windowType() != Qt::ToolTip;
}

} // namespace

WindowSweep::WindowSweep(QWidget* keep, QObject* parent) : QObject(parent), keep_(keep) {}

WindowSweep::~WindowSweep()
{
    if (active_)
        qApp->removeEventFilter(this);
}

void WindowSweep::start()
{
    if (active_)
        return;
    active_ = true;
    qApp->installEventFilter(this);
    endOthers();
}

void WindowSweep::end(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        // the box's own escape: "Nein" of a question, OK of a notice
        box->close();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->done(QDialog::Rejected);
        return;
    }
    w->close();
}

void WindowSweep::endOthers()
{
    // The innermost modal box first: its loop lies above the ones of the boxes below it.
    QSet<QWidget*> tried;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == keep_ || tried.contains(modal))
            break;
        tried.insert(modal);
        end(modal);
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (counts(w, keep_) && !tried.contains(w))
            end(w);
}

bool WindowSweep::othersOpen() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows)
        if (counts(w, keep_))
            return true;
    return false;
}

bool WindowSweep::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // After the show: a dialog's own loop must be running when it is told to end.
        if (w->isWindow() && w != keep_ && w->windowType() != Qt::ToolTip)
            QTimer::singleShot(0, w, [w] { if (w->isVisible()) end(w); });
    }
    return QObject::eventFilter(watched, e);
}

} // namespace zp
