// The main window's "Ab&geben": the print dialog's online layout and the hand-over to the
// portal, and the hidden ticket label.
#include "app/forms.h"
#include "app/mainform.h"
#include "calc/ui/tiprows.h"
#include "online/ui/onlinedispatcher.h"
#include "app/settings.h"
#include "platform/ui/controls.h"
#include "print/ui/printcontroller.h"
#include "print/ui/printsettingsdialog.h"

#include <QAction>
#include <QToolButton>

namespace zp {

void TForm1::createDispatcher()
{
    DispatcherHooks hooks;
    hooks.form5 = [] { return forms().form5; };
    hooks.tips = [this] { return tipRows_->texts(); };
    hooks.superzahlWahl = [this] { return SuperzahlWahl(); };
    hooks.printRun = [this] { SpeedButton12Click(); };
    hooks.clickScriptRoute = [this] { OnlineSpielClick(); };
    dispatcher_ = std::make_unique<OnlineDispatcher>(state_, c_, std::move(hooks), SettingsBinding::keyPath());
}

void TForm1::connectDispatcherHandlers()
{
    connect(c_.handInAction, &QAction::triggered, this, &TForm1::OnlineTippClick);
    connect(c_.tipp24, &QAbstractButton::clicked, this, &TForm1::OnlineTippClick);
    connect(c_.ticketLabel, &ClickLabel::clicked, this, &TForm1::LosnummerClick);
    // Only the online layout hands over: closing the print dialog must not send the tips.
    connect(print_.get(), &PrintController::onlineHandOverRequested, this, [this] {
        if (forms().form5 && forms().form5->onlineLayout())
            SpeedButton17Click();
    });
}

void TForm1::OnlineTippClick() { dispatcher_->OnlineTippClick(); }
void TForm1::SpeedButton17Click() { dispatcher_->SpeedButton17Click(); }
void TForm1::LosnummerClick() { dispatcher_->LosnummerClick(); }

} // namespace zp
