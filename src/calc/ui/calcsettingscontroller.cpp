#include "calc/ui/calcsettingscontroller.h"

#include "platform/random.h"
#include "platform/strconv.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>

namespace zp {

CalcSettingsController::CalcSettingsController(MainState& state, const MainControls& controls)
    : state_(state),
      c_(controls),
      even_(controls.spinner(&CalcParams::minEven)),
      odd_(controls.spinner(&CalcParams::minOdd)),
      most_(controls.spinner(&CalcParams::maxOverlap)),
      fewest_(controls.spinner(&CalcParams::minOverlap)),
      budget_(controls.spinner(&CalcParams::maxRunsThousands))
{
    // The filter sees a press before the spinner steps, so a new limit holds for that step.
    for (UpDown* u : {most_, fewest_, even_, odd_})
        u->installEventFilter(this);
    budgetBefore_ = budget_->position();
    connect(budget_, &QSpinBox::valueChanged, this, [this](int now) {
        budgetChanging(budgetBefore_);
        budgetBefore_ = now;
    });
    connect(c_.luckyNumber, &QAbstractButton::clicked, this, &CalcSettingsController::setLuckyNumber);
}

bool CalcSettingsController::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (press || release) {
        if (watched == even_)
            limitEven();
        else if (watched == odd_)
            limitOdd();
        else if (watched == most_ && press)
            limitMostShared();
        else if (watched == fewest_ && release)
            limitFewestShared();
    }
    return QObject::eventFilter(watched, event);
}

// Even and odd minima add up to at most six.
void CalcSettingsController::limitEven() { even_->setLimitMax(6 - odd_->position()); }
void CalcSettingsController::limitOdd() { odd_->setLimitMax(6 - even_->position()); }

// The fewest shared numbers cannot exceed the most.
void CalcSettingsController::limitMostShared()
{
    // A spinner moves its position into a new range at once, so both limits are taken
    // from the positions before the press.
    const int most = most_->position();
    const int fewest = fewest_->position();
    fewest_->setLimitMax(most);
    most_->setLimitMin(fewest);
}

void CalcSettingsController::limitFewestShared() { most_->setLimitMin(fewest_->position()); }

void CalcSettingsController::budgetChanging(int before) { state_.maxRuns = before * 1000; }

std::optional<int> askLuckyNumber(const MessageTexts& m)
{
    QString answer = QString::number(RandomGenerator::shared().random(99999));
    Dialogs::current().inputQuery(m[30] + QStringLiteral(" (1-99999999)?"), m[31], answer);
    const std::optional<int> seed = strToInt(answer);
    if (!seed)
        Dialogs::current().showMessage(m[34]);
    return seed;
}

void CalcSettingsController::setLuckyNumber()
{
    if (const std::optional<int> seed = askLuckyNumber(state_.messages))
        RandomGenerator::shared().setSeed(quint32(*seed));
}

} // namespace zp
