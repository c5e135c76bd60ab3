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
#include "platform/ui/controls.h"
#include "print/ui/printcontroller.h"
#include "print/ui/printsettingsdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace zp {

namespace {

// The hand-in's view of the window: the Superzahl choice and the ticket number as the
// online road makes them, and the print dialog's game boxes as they stand.
class WindowHandInHost : public HandInHost {
public:
    explicit WindowHandInHost(TForm1& form) : form_(form) {}

    int chooseSuperzahl() override
    {
        // runs the Superzahl charts and puts the choice into the print dialog
        const int superzahl = form_.SuperzahlWahl();
        if (superzahl < 0 || !forms().form5)
            return -1;
        // a new ticket number in the dialog's digits that keeps the Superzahl
        forms().form5->SpeedButton2Click();
        return superzahl;
    }

    clickscript::Games games() const override
    {
        clickscript::Games g;
        const TForm5* f5 = forms().form5;
        if (!f5)
            return g;
        g.wednesday = f5->wednesday()->isChecked();
        g.saturday = f5->saturday()->isChecked();
        g.glueck = f5->glueck()->checkState() == Qt::Checked;
        g.spiel77 = f5->spiel77()->checkState() == Qt::Checked;
        g.super6 = f5->super6()->checkState() == Qt::Checked;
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
