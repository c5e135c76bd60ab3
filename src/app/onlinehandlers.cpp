// The main window's online handlers: the e-mail of the tips and the hand-in through a
// click script.
#include "app/mainform.h"

#include "app/forms.h"
#include "app/settings.h"
#include "calc/ui/tiprows.h"
#include "online/ui/clickscripthandin.h"
#include "online/ui/orderform.h"
#include "online/ui/scriptchooserform.h"
#include "online/ui/tipmailcontroller.h"
#include "platform/dates.h"
#include "platform/ui/controls.h"
#include "draws/ui/drawnavigator.h"
#include "print/ui/printcontroller.h"
#include "stats/ticketnumber.h"
#include "stats/ui/chartcontroller.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace zp {

namespace {

// The hand-in's view of the window. The print dialog and the order form do not carry their
// game boxes and price yet, so the games come from the stored choice and the draw-day rule
// the print run presets.
class WindowHandInHost : public HandInHost {
public:
    explicit WindowHandInHost(TForm1& form) : form_(form) {}

    int chooseSuperzahl() override
    {
        const SuperzahlSettings settings = superzahlSettingsOf(form_.controls());
        QList<DrawRecord> records;
        if (!readHistory(form_.history(), records))
            return -1;
        RandomGenerator& rng = RandomGenerator::shared();
        const SuperzahlChoice choice = zp::chooseSuperzahl(settings, records, chartInput(form_.controls()), rng);
        // the new ticket number keeps the Superzahl; this road uses only that digit
        generateTicketNumber(settings.ticketNumberLevel, choice.superzahl, records, rng);
        return choice.superzahl;
    }

    clickscript::Games games() const override
    {
        const MainState& s = form_.state();
        const MainControls& c = form_.controls();
        clickscript::Games g;
        g.spiel77 = s.spiel77Ja != 0;
        g.super6 = s.super6Ja != 0;
        g.glueck = s.glueckJa != 0;
        // Thursday to Saturday the next draw is Saturday's, else Wednesday's
        const bool saturdayOnly = c.box(&CalcParams::saturdayOnly)->isChecked();
        g.saturday = saturdayOnly || dates::dayOfWeek(dates::today()) > 4;
        g.wednesday = !g.saturday;
        return g;
    }

    void prepareOrder(int tipCount, int superzahl, const QString& tipFileName) override
    {
        TAbgabe* order = forms().abgabe;
        if (!order)
            return;
        order->setPortalUrl(form_.state().portalUrl);
        order->TipCount = tipCount;
        order->upDown1()->setPosition(superzahl);
        order->TipFileName = tipFileName;
        order->ComboBox1Change();
    }

private:
    TForm1& form_;
};

} // namespace

void TForm1::createOnlineControllers()
{
    tipMail_ = std::make_unique<TipMailController>([this] { return tipRows_->texts(); }, state_.evaluationPageUrl,
                                                   [] { return forms().mailerForm; });
    handInHost_ = std::make_unique<WindowHandInHost>(*this);
    clickScript_ = std::make_unique<ClickScriptHandIn>(
        state_, c_, *handInHost_, [this] { return tipRows_->texts(); }, [] { return forms().qksForm; },
        SettingsBinding::keyPath());
}

void TForm1::connectOnlineHandlers()
{
    connect(c_.mailTips, &QAbstractButton::clicked, this, &TForm1::SpeedButton36Click);
    connect(c_.handIn, &QAbstractButton::clicked, this, &TForm1::OnlineSpielClick);
}

void TForm1::SpeedButton36Click() { tipMail_->SpeedButton36Click(); }
void TForm1::OnlineSpielClick() { clickScript_->OnlineSpielClick(); }
void TForm1::AutoWebScript() { clickScript_->AutoWebScript(); }

} // namespace zp
