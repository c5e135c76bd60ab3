#pragma once
// Shows the draw of the picker date and steps through the history; every choice of a
// draw ends in drawShown(), on which the window evaluates the tip rows. While the draw
// update or a rebuild runs, both are refused with a message.
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/navigation.h"

#include <QObject>

namespace zp {

// The history as the draws file holds it now; false (after showing the error) when the file
// is missing or cannot be read.
bool readHistory(DrawHistory& history, QList<DrawRecord>& records);

// The one routine that puts a draw into the window's draw labels; the window then shows it.
// The sum label of the top panel: "QS: " and the sum, in the chosen language.
QString drawSumText(int sum);
void showDrawLabels(MainState& s, const MainControls& c, const DrawRecord& r, bool extraBlank);
// What showDrawLabels changes, to put back when the draws shown meanwhile are not kept.
struct DrawLabels {
    QString line;
    QString sum;
    QString lineTop;
    double shownDate = 0;
};
DrawLabels drawLabelsOf(const MainState& s, const MainControls& c);
void restoreDrawLabels(MainState& s, const MainControls& c, const DrawLabels& labels);

class DrawNavigator : public QObject {
    Q_OBJECT
public:
    DrawNavigator(MainState& state, DrawHistory& history, const MainControls& controls);

    DrawDayFilter dayFilter() const;
    // Puts a draw into the draw labels and the picker as showPickedDraw does, without taking
    // it as the current draw or evaluating: for a run that holds its own current draw.
    void paintDraw(const DrawRecord& r, bool extraBlank, bool stepForm = false);

public slots:
    void showPickedDraw();
    void stepBack() { step(-1); }
    void stepForward() { step(+1); }

signals:
    void drawShown();

private:
    void step(int direction);
    void showDraw(const DrawRecord& r, int index, bool extraBlank, bool stepForm);

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
};

} // namespace zp
