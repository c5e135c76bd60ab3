#pragma once
// "Tipps in DB suchen": asks for the threshold and runs the history search, showing each
// examined draw and the rows' hits as it goes.
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"

#include <QObject>
#include <optional>

namespace zp {

class DrawNavigator;
class TipRows;

// Asks for the fewest hits, offering 6; a cancelled box keeps the offer. An answer that is
// no whole number is shown as the conversion error and gives nothing.
std::optional<int> askHitThreshold(const QString& caption, const QString& prompt);

class HistorySearchController : public QObject {
    Q_OBJECT
public:
    HistorySearchController(MainState& state, DrawHistory& history, const MainControls& controls, TipRows& rows,
                            const DrawNavigator& navigator);

public slots:
    void search();

private:
    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    TipRows& rows_;
    const DrawNavigator& navigator_;
};

} // namespace zp
