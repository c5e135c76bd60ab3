#pragma once
// "Tipps &berechnen": reads the last three draws, builds the candidate list, lets the user
// adjust it, then draws rows until each passes the acceptance check. Runs on the UI thread
// and lets the event loop run once per candidate; the start button's caption is both the
// running flag and the stop request.
#include "calc/tippcheck.h"
#include "calc/zahlenliste.h"

#include <QObject>

namespace zp {

class TForm1;

class TipCalculation : public QObject, private ListBuildHost {
    Q_OBJECT
public:
    explicit TipCalculation(TForm1& form);

    bool running() const { return running_; }
    // The list of the last run, as drawn from.
    const Zahlenliste& lastList() const { return list_; }
    // A close of the window during a run waits for the run to end.
    bool deferClose();

public slots:
    void Label28Click();

private:
    enum class Outcome { Done, Abandoned, Failed };
    Outcome run();
    bool weightingDialog(Outcome& outcome);
    void restore();

    bool runChart(ListChart chart) override;
    const StatisticSeries& series() const override;
    void status(const QString& text) override;

    TForm1& form_;
    Zahlenliste list_;
    bool running_ = false;
    bool closeAfterRun_ = false;
    QString caption_;
    bool pairForced_ = false;
    int upDown4_ = 0, upDown5_ = 0, upDown6_ = 0;
};

} // namespace zp
