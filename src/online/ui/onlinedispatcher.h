#pragma once
// The "Ab&geben" road: the print dialog in its online layout, then the hand-over to the
// Tipp24 portal through the submission service, or to the click-script route.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "core/tiptexts.h"
#include "online/submission.h"

#include <QObject>
#include <functional>

namespace zp {

class TForm5;

struct DispatcherHooks {
    std::function<TForm5*()> form5;
    std::function<TipFieldTexts()> tips;
    std::function<int()> superzahlWahl;     // SuperzahlWahl; -1 when it failed
    std::function<void()> printRun;         // SpeedButton12Click
    std::function<void()> clickScriptRoute; // OnlineSpielClick
};

class OnlineDispatcher : public QObject {
    Q_OBJECT
public:
    OnlineDispatcher(MainState& state, const MainControls& controls, DispatcherHooks hooks, const QString& settingsKey);

    void OnlineTippClick();
    void SpeedButton17Click();
    void LosnummerClick();

    // Tests replace the request; by default it runs over an HttpClient and keeps the window alive.
    void setServiceGet(portal::ServiceGet get) { get_ = std::move(get); }

private:
    void show(const portal::DispatchOutcome& outcome);
    void storeTicketAndGames(TForm5& f5);

    MainState& state_;
    const MainControls& c_;
    DispatcherHooks hooks_;
    QString settingsKey_;
    portal::ServiceGet get_;
    bool handOverFailed_ = false;   // the last hand-over reached no portal
};

} // namespace zp
