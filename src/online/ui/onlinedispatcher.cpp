/*
 * Drives the online hand-in from the main window. OnlineTippClick puts the print dialog into its
 * online layout and sets the portal item and the games. It then asks for the Superzahl and runs
 * the print hook. SpeedButton17Click gathers the dialog's choices and tips, asks the submission
 * service through portal::dispatchToPortal and shows the outcome. handOverFailed_ is their shared
 * state: OnlineTippClick clears it before the print run and, after it, stores the ticket number
 * and games only if it is still false.
 */
#include "online/ui/onlinedispatcher.h"

#include "calc/tipevaluation.h"
#include "core/ui/busyguard.h"
#include "platform/dates.h"
#include "platform/httpclient.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/shell.h"
#include "print/ticketsettings.h"
#include "print/ui/printsettingsdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace zp {

namespace {

// The dialog goes back to its print layout on every way out of the online road.
struct OnlineLayoutScope {
    TForm5& f5;
    OnlineLayoutScope(TForm5& f, const QString& caption) : f5(f) { f5.setOnlineLayout(true, caption); }
    ~OnlineLayoutScope() { f5.setOnlineLayout(false); }
};

// Marks a hand-in as running for as long as the scope lives and clears the flag on every exit from
// it.
struct HandInScope {
    RunFlags& flags;
    explicit HandInScope(RunFlags& f) : flags(f) { flags.handInRunning = true; }
    ~HandInScope() { flags.handInRunning = false; }
};

} // namespace

OnlineDispatcher::OnlineDispatcher(MainState& state, const MainControls& controls, DispatcherHooks hooks,
                                   const QString& settingsKey)
    : state_(state), c_(controls), hooks_(std::move(hooks)), settingsKey_(settingsKey)
{
}

void OnlineDispatcher::OnlineTippClick()
{
    if (refuseWhileBusy(state_))
        return;
    TForm5* f5 = hooks_.form5();
    if (!f5)
        return;
    // Whether the extra game is offered depends on today's date.
    f5->extra()->setVisible(portal::extraOffered(dates::toQDate(dates::today())));
    // With tristate off, these boxes are only ever checked or unchecked.
    f5->spiel77()->setTristate(false);
    f5->super6()->setTristate(false);
    // Held until the method returns, so the online layout covers the print run and is undone on
    // each early return.
    OnlineLayoutScope layout(*f5, state_.messages[37]);
    // the Tipp24 item names the portal's host once PortalURL is set
    const QString portalHost = portal::portalItemText(state_.portalUrl, {});
    if (!portalHost.isEmpty()) {
        QStringList items = f5->radioGroup2()->items();
        // Only a two-item group is renamed, and only when its second item differs, so the
        // selection moves to that item once.
        if (items.size() == 2 && items.at(1) != portalHost) {
            items[1] = portalHost;
            f5->radioGroup2()->setItems(items);
            f5->radioGroup2()->setItemIndex(1);
        }
    }

    // A negative result means the draws could not be read and the error was already shown.
    if (hooks_.superzahlWahl() < 0)
        return;
    f5->SpeedButton2Click();
    f5->spiel77()->setChecked(state_.spiel77Ja != 0);
    f5->super6()->setChecked(state_.super6Ja != 0);
    f5->extra()->setChecked(false);
    state_.glueckJa = 0;

    handOverFailed_ = false;
    hooks_.printRun();

    // nothing was handed in: the stored ticket number keeps naming the last one that was
    if (handOverFailed_)
        return;
    storeTicketAndGames(*f5);
    c_.pages->setCurrentWidget(c_.tipPage);
}

void OnlineDispatcher::storeTicketAndGames(TForm5& f5)
{
    // a settings file that cannot be written only skips the storing
    saveTicketAndGames(settingsKey_, {f5.TicketNumberResult, f5.spiel77()->checkState() == Qt::Checked ? 1 : 0,
                                      f5.super6()->checkState() == Qt::Checked ? 1 : 0,
                                      f5.glueck()->checkState() == Qt::Checked ? 1 : 0});
    state_.losnummer = f5.TicketNumberResult;
    c_.ticketLabel->setText(ticketCaption(state_));
}

void OnlineDispatcher::SpeedButton17Click()
{
    if (refuseWhileBusy(state_))
        return;
    TForm5* f5 = hooks_.form5();
    if (!f5)
        return;
    portal::DispatchInput in;
    in.portalChoice = f5->radioGroup2()->itemIndex();
    in.order.tips = hooks_.tips();
    // The row count comes from the tip-count spinner.
    in.order.rowCount = c_.spinner(&CalcParams::tipCount)->position();
    in.order.extra = f5->extra()->isChecked();
    in.order.spiel77 = f5->spiel77()->checkState() == Qt::Checked;
    in.order.super6 = f5->super6()->checkState() == Qt::Checked;
    in.order.saturday = f5->saturday()->isChecked();
    in.order.wednesday = f5->wednesday()->isChecked();
    in.order.ticketNumber = f5->TicketNumberResult;
    in.settings.submissionServiceUrl = state_.submissionServiceUrl;
    in.settings.portalUrl = state_.portalUrl;
    in.settings.partnerRef = state_.portalPartnerRef;
    in.settings.makerSiteUrl = state_.makerSiteUrl;
    in.forwardPage = c_.box(&CalcParams::linkPage)->isChecked();
    in.proxyHost = c_.proxyHost->text();
    in.proxyPortText = c_.proxyPort->text();
    in.programFolder = state_.programFolder;

    portal::DispatchOutcome outcome;
    {
        // the window repaints while the service is asked; a second hand-in, the calculation
        // and the draw update wait until it has answered
        const BusyCursor busy;
        const HandInScope running(state_);
        // A request set by setServiceGet replaces the HTTP client.
        if (get_) {
            outcome = portal::dispatchToPortal(in, get_);
        } else {
            HttpClient client;
            outcome = portal::dispatchToPortal(in, portal::clientGet(client, true));
        }
    }
    using Kind = portal::DispatchOutcome::Kind;
    // Only these three kinds count as failed. A click-script route, an opened address or a forward
    // page count as handed in.
    handOverFailed_ = outcome.kind == Kind::Error || outcome.kind == Kind::ServiceUnavailable
                      || outcome.kind == Kind::OpenNotice;
    // Runs after the busy cursor and the running flag have ended, so the click-script route and
    // the message boxes start with the flag cleared.
    show(outcome);
}

void OnlineDispatcher::show(const portal::DispatchOutcome& o)
{
    using Kind = portal::DispatchOutcome::Kind;
    switch (o.kind) {
    case Kind::ClickScriptRoute:
        hooks_.clickScriptRoute();
        break;
    case Kind::OpenAddress:
        shell::openDocument(o.address);
        c_.setStatusWording(1, &portal::openedStatusText);
        break;
    case Kind::OpenForwardPage:
    case Kind::OpenNotice:
        shell::openDocument(o.file);
        break;
    case Kind::ServiceUnavailable:
        Dialogs::current().showMessage(o.message);
        break;
    case Kind::Error:
        Dialogs::current().showError(o.message);
        break;
    }
}

void OnlineDispatcher::LosnummerClick()
{
    QString value = state_.losnummer;
    // cancelling keeps the default, which is the current number
    Dialogs::current().inputQuery(state_.messages[54], state_.messages[12] + QStringLiteral(": "), value);
    // The number is written back and the label refreshed whatever the dialog returned; nothing
    // here stores it in the settings.
    state_.losnummer = value;
    c_.ticketLabel->setText(ticketCaption(state_));
}

} // namespace zp
