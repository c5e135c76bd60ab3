#include "calc/calcsettings.h"

#include "app/mainform.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/strconv.h"

#include <QAbstractButton>
#include <QEvent>

namespace zp {

CalcSettings::CalcSettings(TForm1& form) : form_(form)
{
    // The filter sees a press before the spinner steps, so a new limit holds for that step.
    for (int n : {3, 9, 15, 16})
        form_.upDown(n)->installEventFilter(this);
    budgetBefore_ = form_.upDown(7)->position();
    connect(form_.upDown(7), &QSpinBox::valueChanged, this, [this](int now) {
        UpDown7Changing(budgetBefore_);
        budgetBefore_ = now;
    });
    connect(form_.ctl<QAbstractButton>("SpeedButton13"), &QAbstractButton::clicked, this,
            &CalcSettings::SpeedButton13Click);
}

CalcParams CalcSettings::read() const
{
    CalcParams p;
    for (int n = 1; n <= 35; ++n)
        p.checked[std::size_t(n)] = form_.checkBox(n)->isChecked();
    for (int n = 1; n <= 21; ++n)
        p.position[std::size_t(n)] = form_.upDown(n)->position();
    return p;
}

bool CalcSettings::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (press || release) {
        if (watched == form_.upDown(15))
            UpDown15MouseDown();
        else if (watched == form_.upDown(16))
            UpDown16MouseDown();
        else if (watched == form_.upDown(3) && press)
            UpDown3MouseDown();
        else if (watched == form_.upDown(9) && release)
            UpDown9MouseUp();
    }
    return QObject::eventFilter(watched, event);
}

// Even and odd minima add up to at most six.
void CalcSettings::UpDown15MouseDown() { form_.upDown(15)->setLimitMax(6 - form_.upDown(16)->position()); }
void CalcSettings::UpDown16MouseDown() { form_.upDown(16)->setLimitMax(6 - form_.upDown(15)->position()); }

// The fewest shared numbers cannot exceed the most.
void CalcSettings::UpDown3MouseDown()
{
    // A spinner moves its position into a new range at once, so both limits are taken
    // from the positions before the press.
    const int most = form_.upDown(3)->position();
    const int fewest = form_.upDown(9)->position();
    form_.upDown(9)->setLimitMax(most);
    form_.upDown(3)->setLimitMin(fewest);
}

void CalcSettings::UpDown9MouseUp() { form_.upDown(3)->setLimitMin(form_.upDown(9)->position()); }

void CalcSettings::UpDown7Changing(int before) { form_.state().maxRuns = before * 1000; }

void CalcSettings::SpeedButton13Click()
{
    MainState& s = form_.state();
    RandomGenerator& rng = RandomGenerator::shared();
    QString answer = QString::number(rng.random(99999));
    // a cancelled box leaves the offered default, which then becomes the seed
    Dialogs::current().inputQuery(s.messages[30] + QStringLiteral(" (1-99999999)?"), s.messages[31], answer);
    const std::optional<int> seed = strToInt(answer);
    if (!seed) {
        Dialogs::current().showMessage(s.messages[34]);
        return;
    }
    rng.setSeed(quint32(*seed));
}

} // namespace zp
