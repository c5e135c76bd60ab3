/*
 * Drives the draw update. start refuses a second or busy run, disables both start buttons, shows
 * the stop button and calls run. run makes sure a draws file exists, then asks the server for one
 * draw date after the other, from the date after the last stored draw up to today, and appends
 * each answered draw. stop only hides the stop button, and run checks that before each request.
 * The application-wide event filter keeps Ctrl+A for the update's shortcut throughout the main
 * window.
 */
#include "draws/ui/drawupdate.h"
#include "platform/programtexts.h"

#include "draws/ui/drawnavigator.h"
#include "platform/ui/controls.h"
#include "core/ui/busyguard.h"
#include "draws/drawresults.h"
#include "draws/drawsfile.h"
#include "draws/navigation.h"
#include "platform/dates.h"
#include "platform/ui/dialogs.h"
#include "platform/eventwait.h"
#include "platform/httpclient.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QApplication>
#include <QKeyEvent>

namespace zp {

DrawUpdate::DrawUpdate(MainState& state, DrawHistory& history, const MainControls& controls)
    : today([] { return dates::today(); }), state_(state), history_(history), c_(controls)
{
    // Text fields take Ctrl+A as "select all" before any shortcut sees it; the update's
    // shortcut has to work wherever the focus is in the main window.
    qApp->installEventFilter(this);
}

bool DrawUpdate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // Only widgets of the main window are affected. Ignoring the override and eating the event
        // keeps the text field from claiming Ctrl+A, so the key goes on to the shortcut instead.
        if (w && w->window() == c_.pages->window() && key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DrawUpdate::stop()
{
    // The running loop sees the hidden button before its next request, so a request already under
    // way still completes and is processed.
    c_.stopUpdate->hide();
}

void DrawUpdate::showFetchedDraw(const DrawRecord& r)
{
    showDrawLabels(state_, c_, r, false);
}

void DrawUpdate::start()
{
    // Events run while a request is under way; a second start must not interleave.
    if (running_)
        return;
    // When refuseWhileBusy says the state is busy, the update does not start at all.
    if (refuseWhileBusy(state_))
        return;
    running_ = true;
    // The shared state carries the same flag as running_ for as long as run is under way.
    state_.drawUpdateRunning = true;
    QAbstractButton* start1 = c_.updateDatabase;
    QAbstractButton* start2 = c_.updateButton;
    QAbstractButton* stop = c_.stopUpdate;
    start1->setEnabled(false);
    start2->setEnabled(false);
    stop->show();

    // An empty result is a normal end. A failure is shown as an error when it comes from the
    // platform, and as a plain message when it is a line of the server's answer.
    if (const std::optional<Failure> failure = run()) {
        if (failure->isError)
            Dialogs::current().showError(failure->text);
        else
            Dialogs::current().showMessage(failure->text);
    }

    start1->setEnabled(true);
    start2->setEnabled(true);
    stop->hide();
    running_ = false;
    state_.drawUpdateRunning = false;
    // Both flags are cleared before the signal, so its slots already see running() as false.
    emit finished();
}

std::optional<DrawUpdate::Failure> DrawUpdate::run()
{
    MainState& s = state_;
    DatePicker* picker = c_.drawDatePicker;
    const QAbstractButton* stop = c_.stopUpdate;
    QWidget* window = c_.pages->window();
    try {
        // the older history is converted rather than replaced by an empty file
        if (!history_.exists() && !history_.convertPendingLegacy())
            history_.createEmpty();
        const QList<DrawRecord> stored = history_.records();
        // These bytes are carried from the last stored record into every answer evaluation. They
        // stay zero when the history is empty.
        std::array<quint8, 3> reserved{};
        if (!stored.isEmpty()) {
            reserved = stored.last().reserved;
            // The picker is only moved to a positive stored date; otherwise it keeps its current
            // day.
            if (stored.last().date > 0)
                picker->setDayCount(stored.last().date);
        }
        // The loop keeps its own date so a date the picker refuses cannot stall it.
        double date = nextDrawDate(picker->dayCount());
        picker->setDayCount(date);

        HttpClient client;
        client.setTimeoutMs(timeoutMs);
        // a closed main window ends the update like the stop button
        while (date <= today() && !stop->isHidden() && window->isVisible()) {
            const QString host = c_.proxyHost->text();
            QString portError;
            // Host and port are read again on each pass, so an edit to them takes effect with the
            // next request. An invalid port ends the update with an error.
            const std::optional<int> port = proxyPortFor(host, c_.proxyPort->text(), &portError);
            if (!port)
                return Failure{portError, true};
            client.setProxy(host, *port);
            const QString url = drawRequestUrl(s.drawServerUrl, date);
            if (url.isEmpty())
                return Failure{translate(QStringLiteral("Die Adresse des Ziehungsservers ist nicht eingestellt "
                                              "(Wert „DrawServerURL“ der Einstellungen).")),
                               true};

            // only a request under way is loading
            c_.setStatusWording(0, [] { return translate(QStringLiteral("Loading")); });
            HttpResponse response;
            // Events keep running during the request, so the stop button and window closing can be
            // noticed. response is filled through the reference capture.
            runKeepingEventsAlive([&] { response = client.get(url); });
            if (!response.transportOk)
                return Failure{response.error, true};

            c_.setStatusWording(0, [n = response.body.size()] { return translate(QStringLiteral("Received %1 bytes")).arg(n); });
            c_.setStatusWording(1, [] { return translate(QStringLiteral("Not guarantee the accuracy of the numbers!")); });
            // evaluateAnswer receives the requested date and the carried bytes. Its records are
            // appended and shown in the order it returns them.
            const AnswerOutcome outcome = evaluateAnswer(response, date, reserved);
            c_.setStatusWording(0, outcome.statusText);
            for (const DrawRecord& r : outcome.records) {
                history_.append(r);
                showFetchedDraw(r);
            }
            // A notice ends the update as a message, but records already appended from this answer
            // remain in the history.
            if (outcome.notice) {
                // a runaway answer line must not flood the message box
                constexpr qsizetype kMaxShown = 1000;
                QString text = *outcome.notice;
                // For example, a 1500-character notice is cut to its first 1000 characters
                // followed by " …".
                if (text.size() > kMaxShown)
                    text = text.left(kMaxShown) + QStringLiteral(" …");
                return Failure{text, false};
            }

            // The loop moves on only after an answer has been fully handled.
            date = nextDrawDate(date);
            picker->setDayCount(date);
        }
    } catch (const DrawsFileError& e) {
        // Errors raised by the draws file end the update as an error carrying the exception's
        // text.
        return Failure{QString::fromUtf8(e.what()), true};
    }
    return std::nullopt;
}

} // namespace zp
