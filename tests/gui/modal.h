#pragma once
// Answers the next modal dialog of a type once it shows, for tests that click what opens it.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace zpt {

// Runs f on the next modal dialog of type T (gives up after a few thousand timer turns).
template <class T>
void whenModal(std::function<void(T&)> f, int tries = 2000)
{
    QTimer::singleShot(5, [f, tries] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            f(*d);
            return;
        }
        if (tries > 0)
            whenModal<T>(f, tries - 1);
    });
}

} // namespace zpt
