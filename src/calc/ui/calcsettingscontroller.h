#pragma once
// The small handlers of the calculation settings: the paired spinner limits, the budget
// spinner and the lucky number.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"

#include <QObject>
#include <optional>

namespace zp {

class UpDown;

// Asks for the lucky number, offering a random one from the shared generator. A cancelled
// box leaves the offer as the answer; an answer that is no whole number shows the error
// message and gives nothing.
std::optional<int> askLuckyNumber(const MessageTexts& m);

class CalcSettingsController : public QObject {
    Q_OBJECT
public:
    CalcSettingsController(MainState& state, const MainControls& controls);

public slots:
    void limitEven();        // UpDown15MouseDown / MouseUp
    void limitOdd();         // UpDown16MouseDown / MouseUp
    void limitMostShared();  // UpDown3MouseDown
    void limitFewestShared();// UpDown9MouseUp
    void budgetChanging(int before);
    void setLuckyNumber();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainState& state_;
    const MainControls& c_;
    UpDown* even_;
    UpDown* odd_;
    UpDown* most_;
    UpDown* fewest_;
    UpDown* budget_;
    int budgetBefore_ = 0;
};

} // namespace zp
