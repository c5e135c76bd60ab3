#pragma once
// The hand-in through a click script: the present rows go into a tip file in "Tipps", a
// click script is filled with them and the separate click-script program is started on it.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "online/clickscript.h"

#include <QObject>
#include <functional>

namespace zp {

class TQKSForm;

// What the hand-in needs from the window and its dialogs.
class HandInHost {
public:
    virtual ~HandInHost() = default;
    // The Superzahl choice, then a new ticket number in the print dialog that keeps it as
    // its last digit; returns the Superzahl 0..9.
    virtual int chooseSuperzahl() = 0;   // -1 when the draws could not be read (the error was shown)
    // The print dialog's game boxes as they stand.
    virtual clickscript::Games games() const = 0;
    // The order form: tip count, Superzahl and tip file name; it works out its price.
    virtual void prepareOrder(int tipCount, int superzahl, const QString& tipFileName) = 0;
};

class ClickScriptHandIn : public QObject {
    Q_OBJECT
public:
    // settingsKey: the program's settings, where the ticket number and the games are kept
    ClickScriptHandIn(MainState& state, const MainControls& controls, HandInHost& host,
                      std::function<TipFieldTexts()> fields, std::function<TQKSForm*()> chooser,
                      const QString& settingsKey);

    // Seams for tests: the chooser shown modally, the address of the installer opened.
    std::function<int(TQKSForm&)> execChooser;
    std::function<bool(const QString&)> openAddress;

    enum class ScriptResult {
        Started,        // the filled script is written and the program was asked to start
        Cancelled,      // the chooser was cancelled
        NotInstalled,   // the click-script program is missing; the user was asked
        Refused,        // a value too long or the settings not writable; told, nothing started
        Failed,         // the template could not be read or the filled script not written
    };

    void OnlineSpielClick();
    // error receives a German description when the result is Failed.
    ScriptResult AutoWebScript(QString* error = nullptr);

private:
    MainState& state_;
    const MainControls& c_;
    HandInHost& host_;
    std::function<TipFieldTexts()> fields_;
    std::function<TQKSForm*()> chooser_;
    QString settingsKey_;
};

} // namespace zp
