#pragma once
// Shows the draw of the picker date and steps through the history; every choice of a
// draw ends in the evaluation of the tip rows.
#include "draws/drawsfile.h"
#include "draws/navigation.h"

#include <QObject>

namespace zp {

class TForm1;

class DrawNavigator : public QObject {
    Q_OBJECT
public:
    explicit DrawNavigator(TForm1& form);

    DrawsFile drawsFile() const;
    DrawDayFilter dayFilter() const;

public slots:
    void SpeedButton5Click();
    void SpeedButton6Click() { step(-1); }
    void SpeedButton7Click() { step(+1); }

private:
    void step(int direction);
    void showDraw(const DrawRecord& r, int index, bool extraBlank, bool stepForm);

    TForm1& form_;
};

} // namespace zp
