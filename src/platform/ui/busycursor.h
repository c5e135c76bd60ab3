#pragma once
// The hourglass for the length of a scope.
#include <QApplication>
#include <QWindow>

#include <algorithm>

namespace zp {

// While no window is on screen yet (the start-up's own work) there is no cursor to change,
// and reading the hourglass from the cursor theme would only hold up the first window.
class BusyCursor {
public:
    BusyCursor() : shown_(anyWindowOnScreen())
    {
        if (shown_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (shown_)
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    static bool anyWindowOnScreen()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.begin(), windows.end(), [](const QWindow* w) { return w->isExposed(); });
    }

    bool shown_;
};

// The normal cursor for the length of a scope, inside a busy one (a message box, a dialog).
class NormalCursor {
public:
    NormalCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalCursor() { QApplication::restoreOverrideCursor(); }
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;
};

} // namespace zp
