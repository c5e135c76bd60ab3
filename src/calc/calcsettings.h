#pragma once
// The small handlers of the calculation settings: the paired spinner limits, the budget
// spinner and the lucky number.
#include "calc/calcparams.h"

#include <QObject>

namespace zp {

class TForm1;

class CalcSettings : public QObject {
    Q_OBJECT
public:
    explicit CalcSettings(TForm1& form);

    // What the controls hold now.
    CalcParams read() const;

public slots:
    void UpDown15MouseDown();
    void UpDown15MouseUp() { UpDown15MouseDown(); }
    void UpDown16MouseDown();
    void UpDown16MouseUp() { UpDown16MouseDown(); }
    void UpDown3MouseDown();
    void UpDown9MouseUp();
    void UpDown7Changing(int before);
    void SpeedButton13Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1& form_;
    int budgetBefore_ = 0;
};

} // namespace zp
