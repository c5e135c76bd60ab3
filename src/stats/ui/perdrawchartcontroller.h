/*
 * Declares the controller for the per-draw charts and the two digit charts. It draws per-draw
 * results through a ChartController, and it keeps its own bar set, axes and last result for each
 * digit block.
 */
#pragma once
// The primes, odd and even numbers per draw in Chart1, and the Super 6 and Spiel 77 digit
// charts of the hidden pages.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawhistory.h"
#include "stats/perdrawcharts.h"

#include <QObject>

class QBarSet;
class QBarCategoryAxis;
class QValueAxis;

namespace zp {

class ChartController;

class PerDrawChartController : public QObject {
    Q_OBJECT
public:
    PerDrawChartController(MainState& state, DrawHistory& history, const MainControls& controls,
                           ChartController& charts);

    // What a digit chart shows now.
    const DigitChart& shown(DigitBlock block) const { return block == DigitBlock::Super6 ? super6_ : spiel77_; }

public slots:
    void Button9Click() { perDraw(PerDrawKind::Primes); }
    void Button10Click() { perDraw(PerDrawKind::Odd); }
    void Button11Click() { perDraw(PerDrawKind::Even); }
    void Verteilung(int position) { digits(DigitBlock::Super6, position); }
    void Verteilung77(int position) { digits(DigitBlock::Spiel77, position); }

private:
    // The parts of one digit chart that digits() refills; the chart owns them, and setUpDigitChart
    // sets them.
    struct DigitView {
        QBarSet* set = nullptr;
        QBarCategoryAxis* bottom = nullptr;
        QValueAxis* left = nullptr;
    };
    void perDraw(PerDrawKind kind);
    void digits(DigitBlock block, int position);
    void setUpDigitChart(const DigitPageControls& page, DigitView& view, const char* seriesName);
    void connectControls();

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    ChartController& charts_;
    DigitView super6View_, spiel77View_;
    // The last result of each block, as shown() returns it; a failed read leaves it unchanged.
    DigitChart super6_, spiel77_;
};

} // namespace zp
