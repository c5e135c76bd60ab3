// The main window's handlers of the back-tests, the per-draw and digit charts and the
// prize evaluation; each hands the work to its controller or form.
#include "app/forms.h"
#include "app/mainform.h"
#include "platform/ui/controls.h"
#include "stats/ui/backtestcontroller.h"
#include "stats/ui/perdrawchartcontroller.h"
#include "stats/ui/prizeform.h"

#include <QLineEdit>
#include <QPushButton>

namespace zp {

void TForm1::connectBackTestHandlers()
{
    // the chart buttons are bound by the chart controller itself
    connect(c_.parameterBackTest, &QAbstractButton::clicked, this, &TForm1::BitBtn9Click);
    connect(c_.drawComparison, &QAbstractButton::clicked, this, &TForm1::BitBtn19Click);
    connect(backTests_.get(), &BackTestController::closeAfterEnd, this, &QWidget::close);
    connect(backTests_.get(), &BackTestController::chartSeriesChanged, this, &TForm1::chartSeriesChanged);
}

void TForm1::BitBtn9Click() { backTests_->parameterBackTest(); }
void TForm1::BitBtn19Click() { backTests_->drawComparison(); }
void TForm1::Button9Click() { perDrawCharts_->Button9Click(); }
void TForm1::Button10Click() { perDrawCharts_->Button10Click(); }
void TForm1::Button11Click() { perDrawCharts_->Button11Click(); }
void TForm1::Verteilung(int position) { perDrawCharts_->Verteilung(position); }
void TForm1::Verteilung77(int position) { perDrawCharts_->Verteilung77(position); }

void TForm1::auswertungClick()
{
    TForm9* form9 = forms().form9;
    if (!form9)
        return;
    form9->proxyPort = c_.proxyPort->text();
    form9->proxyHost = c_.proxyHost->text();
    form9->programFolder = state_.programFolder;
    form9->drawDate = c_.drawDatePicker->dayCount();
    form9->quotaPageUrl = state_.quotaPageUrl;
    form9->Edit9Change();
    form9->exec();
}

} // namespace zp
