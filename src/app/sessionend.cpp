#include "app/sessionend.h"

#include "app/mainform.h"
#include "platform/termsignals.h"

#include <QApplication>
#include <QSessionManager>

namespace zp {

void endWithSession(TForm1& main)
{
    auto* term = new TerminationSignals(&main);
    QObject::connect(term, &TerminationSignals::received, &main, &TForm1::closeOnRequest);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager&) { main.saveForSession(); });
    // queued, so the close handler has returned before the event loops end; exit code 0
    QObject::connect(&main, &TForm1::closedForGood, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace zp
