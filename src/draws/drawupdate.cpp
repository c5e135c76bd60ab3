/*
 * Runs the draw update from the main form. ZiffernpilotClick blocks a second start, disables both
 * start buttons, shows the stop button and calls run(); it then reports any Failure, restores the
 * buttons and calls SpeedButton5Click. run() makes sure a draws file exists and starts after the
 * date of its last record. It then asks the server for one draw date after another until the date
 * passes today, the stop button is hidden or the window closes, appending each record as it
 * arrives. SpeedButton8Click stops the update just by hiding the button the loop checks.
 */
#include "draws/drawupdate.h"

#include "app/mainform.h"
#include "draws/drawresults.h"
#include "draws/drawsfile.h"
#include "draws/navigation.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/eventwait.h"
#include "platform/httpclient.h"
#include "platform/strconv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace zp {

// today defaults to the real clock. The filter sits on the whole application, so it sees key
// events for every widget of the main window.
DrawUpdate::DrawUpdate(TForm1& form) : today([] { return dates::today(); }), form_(form)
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
        // An ignored ShortcutOverride that the filter consumes never reaches the focused widget,
        // so Ctrl+A goes to the shortcut instead of select-all.
        if (w && w->window() == &form_ && key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DrawUpdate::SpeedButton8Click()
{
    // The loop checks this button before each request, so a request under way still finishes
    // first.
    form_.ctl<QAbstractButton>("SpeedButton8")->hide();
}

void DrawUpdate::showFetchedDraw(const DrawRecord& r)
{
    const QString line = drawLine(r, false);
    form_.ctl<QLabel>("Label29")->setText(line);
    form_.ctl<QLabel>("Label35")->setText(line);
    form_.ctl<QLabel>("Label13")->setText(QStringLiteral("QS: %1").arg(r.sumOfNumbers()));
}

void DrawUpdate::ZiffernpilotClick()
{
    // Events run while a request is under way; a second start must not interleave.
    if (running_)
        return;
    running_ = true;
    form_.state().drawUpdateRunning = true;
    auto* start1 = form_.ctl<QAbstractButton>("BitBtn1");
    auto* start2 = form_.ctl<QAbstractButton>("SpeedButton10");
    auto* stop = form_.ctl<QAbstractButton>("SpeedButton8");
    start1->setEnabled(false);
    start2->setEnabled(false);
    stop->show();

    // isError chooses between the error box and the plain message box; a notice line from the
    // server is a message.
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
    form_.state().drawUpdateRunning = false;
    // Runs after every update, including one that failed, once the buttons are back.
    form_.SpeedButton5Click();
}

std::optional<DrawUpdate::Failure> DrawUpdate::run()
{
    MainState& s = form_.state();
    const DrawsFile file(s.programFolder, s.drawsFileName);
    DatePicker* picker = form_.picker1();
    const QAbstractButton* stop = form_.ctl<QAbstractButton>("SpeedButton8");
    try {
        // the older history is converted rather than replaced by an empty file
        if (!file.exists() && !file.convertPendingLegacy())
            file.createEmpty();
        const QList<DrawRecord> stored = file.readAll();
        std::array<quint8, 3> reserved{};
        if (!stored.isEmpty()) {
            // The last record's reserved bytes go to evaluateAnswer for each new answer. The
            // picker moves only when the stored date is positive.
            reserved = stored.last().reserved;
            if (stored.last().date > 0)
                picker->setDayCount(stored.last().date);
        }
        // The loop keeps its own date so a date the picker refuses cannot stall it.
        double date = nextDrawDate(picker->dayCount());
        picker->setDayCount(date);

        HttpClient client;
        client.setTimeoutMs(timeoutMs);
        // a closed main window ends the update like the stop button
        while (date <= today() && !stop->isHidden() && form_.isVisible()) {
            const QString host = form_.ctl<QLineEdit>("ProxyHostEdit")->text();
            const QString portText = form_.ctl<QLineEdit>("ProxyPortEdit")->text();
            // The proxy fields are read again each round, so edits take effect on the next
            // request. A port text that does not convert stops the update even without a host.
            const std::optional<int> port = strToInt(portText);
            if (!port || (!host.isEmpty() && (*port < 1 || *port > 65535)))
                return Failure{QStringLiteral("„%1“ ist keine gültige Nummer für den Proxy-Port.").arg(portText), true};
            client.setProxy(host, *port);

            form_.setStatusText(0, QStringLiteral("Loading"));
            const QString url = drawRequestUrl(s.drawServerUrl, date);
            if (url.isEmpty())
                return Failure{QStringLiteral("Die Adresse des Ziehungsservers ist nicht eingestellt "
                                              "(Wert „DrawServerURL“ der Einstellungen)."),
                               true};
            HttpResponse response;
            // Events keep running during the request, which is why the stop button and the
            // running_ guard are needed.
            runKeepingEventsAlive([&] { response = client.get(url); });
            if (!response.transportOk)
                return Failure{response.error, true};

            form_.setStatusText(0, QStringLiteral("Received %1 bytes").arg(response.body.size()));
            form_.setStatusText(1, QStringLiteral("Not guarantee the accuracy of the numbers!"));
            const AnswerOutcome outcome = evaluateAnswer(response, date, reserved);
            form_.setStatusText(0, outcome.statusText);
            for (const DrawRecord& r : outcome.records) {
                // Each record is appended and synced alone, so a later failure keeps the records
                // already written.
                file.append(r);
                showFetchedDraw(r);
            }
            if (outcome.notice) {
                // a runaway answer line must not flood the message box
                constexpr qsizetype kMaxShown = 1000;
                QString text = *outcome.notice;
                if (text.size() > kMaxShown)
                    text = text.left(kMaxShown) + QStringLiteral(" …");
                return Failure{text, false};
            }

            date = nextDrawDate(date);
            picker->setDayCount(date);
        }
    } catch (const DrawsFileError& e) {
        // A draws-file failure ends the update with its German message as an error.
        return Failure{QString::fromUtf8(e.what()), true};
    }
    return std::nullopt;
}

} // namespace zp
