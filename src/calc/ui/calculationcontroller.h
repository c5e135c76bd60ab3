#pragma once
// "Tipps &berechnen" from the window: reads the last three draws through the draw display,
// runs the calculator on a snapshot of the settings and shows its progress. The start
// button reads "Stoppen" while it runs and a second click stops it; the event loop runs
// once per candidate, and a setting changed meanwhile counts from the next candidate on.
#include "calc/calculator.h"
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "core/ui/runcaption.h"

#include <QElapsedTimer>
#include <QObject>

namespace zp {

class DrawNavigator;
class TForm6;
class TipRows;

// What the calculation needs of the window besides its controls.
class CalculationView {
public:
    virtual ~CalculationView() = default;
    // Runs a chart routine for the candidate list and shows the chart.
    virtual ListBuildHost& listHost() = 0;
    // The chart's series changed behind the chart (the draws-file filters empty it).
    virtual void chartSeriesChanged() = 0;
    // A new weighting form, known to the window from now on (the row editor uses it).
    virtual TForm6* newWeightingForm() = 0;
    virtual void closeWindow() = 0;
};

class CalculationController : public QObject, private CalculationObserver {
    Q_OBJECT
public:
    CalculationController(MainState& state, DrawHistory& history, const MainControls& controls, TipRows& rows,
                          DrawNavigator& navigator, CalculationView& view);

    bool running() const { return running_; }
    // The list of the last run, as drawn from.
    const Zahlenliste& lastList() const { return list_; }
    // A close of the window during a run stops it and closes the window when it has ended.
    bool deferClose();
    // As a second click on the start button: the run ends at its next candidate, and the
    // button's caption stays empty until then.
    void requestStop();
    // Whether the run under way (or the last one) was asked to stop.
    bool stopRequested() const { return stopRequested_; }
    // One calculation as the start button runs it, for callers that check first that
    // nothing else runs; a failure's text goes to *error instead of a box.
    CalculationResult::Outcome calculate(QString* error);
    // A language switch rewrote the captions: the start button reads the new stop word for
    // as long as the run lasts, and the new caption afterwards.
    void languageChanged();

public slots:
    void startOrStop();

private:
    CalculationResult::Outcome run();
    void restore();
    void settingsChanged();

    bool adjustList(Zahlenliste& list) override;
    void loopStarting() override;
    void candidate(int row, const Tip& t) override;
    void relaxed(const Relaxation& r, const CalcParams& now) override;
    void rowDone(int row, const Tip& t, bool locked) override;

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    TipRows& rows_;
    DrawNavigator& navigator_;
    CalculationView& view_;
    Calculator* calculator_ = nullptr;
    Zahlenliste list_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool closeAfterRun_ = false;
    RunCaption caption_;
    bool pairForced_ = false;
    int lastDrawMax_ = 0, secondLastDrawMax_ = 0, neverDrawnHits_ = 0;
    QElapsedTimer paintClock_;
    int shownRow_ = 0;
};

} // namespace zp
