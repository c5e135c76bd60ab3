#include "app/sessionend.h"

#include "app/mainform.h"
#include "platform/libraryfunction.h"
#include "platform/termsignals.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <xcb/xcb.h>

namespace zp {

namespace {

// Qt drops a window system's close request for a window that a modal box blocks, so the main
// window's close box would do nothing while a box is open. Here it ends the program as at any
// other moment, the box included (as refused). Only X11 is served; libxcb is the one the
// platform plugin has loaded already.
class CloseBoxWhileBlocked : public QAbstractNativeEventFilter {
public:
    CloseBoxWhileBlocked(TForm1& main, xcb_connection_t* connection) : main_(main), connection_(connection) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !QGuiApplication::modalWindow())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
        const QWindow* window = main_.windowHandle();
        if (m->format != 32 || !window || m->window != xcb_window_t(window->winId()) || !knowAtoms())
            return false;
        if (m->type != protocols_ || m->data.data32[0] != deleteWindow_)
            return false;
        QMetaObject::invokeMethod(&main_, &TForm1::closeOnRequest, Qt::QueuedConnection);
        return true;
    }

private:
    bool knowAtoms()
    {
        if (protocols_ && deleteWindow_)
            return true;
        void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_NOLOAD);
        decltype(&xcb_intern_atom) intern = nullptr;
        decltype(&xcb_intern_atom_reply) reply = nullptr;
        if (!xcb || !resolveFunction(xcb, "xcb_intern_atom", intern) || !resolveFunction(xcb, "xcb_intern_atom_reply", reply))
            return false;
        auto atom = [&](const char* name) -> xcb_atom_t {
            xcb_intern_atom_reply_t* r = reply(connection_, intern(connection_, 1, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(r);
            return a;
        };
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
        return protocols_ && deleteWindow_;
    }

    TForm1& main_;
    xcb_connection_t* connection_;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
};

// The session manager's end reaches the application as a request to quit, which Qt serves
// by closing every window in turn, a dialog's close box meaning more than a refusal for
// some (the print dialog's hands in online). It takes the one road of every close instead.
class QuitAsClose : public QObject {
public:
    explicit QuitAsClose(TForm1& main) : QObject(&main), main_(main) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != qApp || e->type() != QEvent::Quit)
            return false;
        QMetaObject::invokeMethod(&main_, &TForm1::closeOnRequest, Qt::QueuedConnection);
        return true;
    }

private:
    TForm1& main_;
};

} // namespace

void endWithSession(TForm1& main)
{
    auto* term = new TerminationSignals(&main);
    QObject::connect(term, &TerminationSignals::received, &main, &TForm1::closeOnRequest);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager&) { main.saveForSession(); });
    new QuitAsClose(main);
    // queued, so the close handler has returned before the event loops end; exit code 0
    QObject::connect(&main, &TForm1::closedForGood, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        auto* filter = new CloseBoxWhileBlocked(main, x11->connection());
        qApp->installNativeEventFilter(filter);
        QObject::connect(&main, &QObject::destroyed, qApp, [filter] {
            qApp->removeNativeEventFilter(filter);
            delete filter;
        });
    }
}

} // namespace zp
