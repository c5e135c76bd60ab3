#pragma once
// The chart handlers of the main window: each reads the pickers and day boxes, runs its
// statistic over the draws file and shows what it left in Chart1.
#include "stats/statistics.h"

#include <QObject>

class QChart;
class QBarSet;
class QBarCategoryAxis;
class QValueAxis;
class QStackedBarSeries;

namespace zp {

class TForm1;

class Charts : public QObject {
    Q_OBJECT
public:
    explicit Charts(TForm1& form);

    // Runs a routine that reads draws; false when the draws file could not be read (the
    // error was shown and the chart keeps what it held).
    bool run(ChartKind kind);
    // Draws state.series into Chart1.
    void render();
    void showDiagramPage();
    // The summary line as the chart shows it.
    static QString displayTitle(const QString& title);
    // Wires every chart button and link label of the window.
    void connectControls();

public slots:
    void SpeedButton2Click() { run(ChartKind::NumberDistribution); }
    void SpeedButton3Click() { run(ChartKind::SuperzahlFrequency); }
    void Button2Click() { run(ChartKind::Pairs); }
    void Button3Click() { run(ChartKind::Triples); }
    void Button4Click() { run(ChartKind::Quadruples); }
    void SpeedButton9Click() { run(ChartKind::Sums); }
    void Button5Click() { run(ChartKind::Overdue); }
    void Button8Click() { run(ChartKind::SuperzahlPending); }
    void Button6Click();

    void SpeedButton26Click();
    void Label88Click();
    void DiagrammQuersummen() { Label88Click(); }
    void Label89Click();
    void Label91Click();
    void Label90Click();
    void SpeedButton21Click() { Button2Click(); }
    void SpeedButton27Click() { Button3Click(); }
    void SpeedButton28Click() { Button4Click(); }
    void SuperseltenClick();
    void SuperAusClick() { Button8Click(); }

private:
    ChartInput input() const;

    TForm1& form_;
    QChart* chart_ = nullptr;
    QStackedBarSeries* series2_ = nullptr;
    QBarSet* green_ = nullptr;
    QBarSet* red_ = nullptr;
    QBarCategoryAxis* bottomAxis_ = nullptr;
    QValueAxis* leftAxis_ = nullptr;
};

} // namespace zp
