/*
 * Shows draws from the history in the window. showPickedDraw finds the first draw on or after the
 * main picker's date, and step moves one draw back or forward under the day filter. Both take the
 * draw as the current draw, write the labels and digit lines, and set the picker to the draw's
 * date before emitting drawShown. The free functions read the history with error reporting and
 * save, restore or rewrite the three draw labels together with the shown date. paintDraw writes
 * the same texts without changing the current draw.
 */
#include "draws/ui/drawnavigator.h"

#include "core/ui/busyguard.h"
#include "platform/programtexts.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

namespace zp {

bool readHistory(DrawHistory& history, QList<DrawRecord>& records)
{
    try {
        // On a DrawsFileError the caller's list is left as it was and the error is shown here, so
        // callers only need to return.
        records = history.records();
        return true;
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return false;
    }
}

QString drawSumText(int sum) { return translate(QStringLiteral("QS")) + QStringLiteral(": ") + QString::number(sum); }

void showDrawLabels(MainState& s, const MainControls& c, const DrawRecord& r, bool extraBlank)
{
    const QString line = drawLine(r, extraBlank);
    c.drawLine->setText(line);
    c.drawSum->setText(drawSumText(r.sumOfNumbers()));
    c.drawLineTop->setText(line);
    // shownDrawDate follows the labels, so whatever draw these labels show is the one
    // deleteShownDraw removes.
    s.shownDrawDate = r.date;
}

DrawLabels drawLabelsOf(const MainState& s, const MainControls& c)
{
    return {c.drawLine->text(), c.drawSum->text(), c.drawLineTop->text(), s.shownDrawDate};
}

void restoreDrawLabels(MainState& s, const MainControls& c, const DrawLabels& labels)
{
    c.drawLine->setText(labels.line);
    c.drawSum->setText(labels.sum);
    c.drawLineTop->setText(labels.lineTop);
    s.shownDrawDate = labels.shownDate;
}

DrawNavigator::DrawNavigator(MainState& state, DrawHistory& history, const MainControls& controls)
    : state_(state), history_(history), c_(controls)
{
}

DrawDayFilter DrawNavigator::dayFilter() const
{
    DrawDayFilter f;
    // The filter is read from the two check boxes at each call, so a step always uses their
    // current state.
    f.saturday = c_.box(&CalcParams::saturdayDraws)->isChecked();
    f.wednesday = c_.box(&CalcParams::wednesdayDraws)->isChecked();
    return f;
}

void DrawNavigator::showDraw(const DrawRecord& r, int index, bool extraBlank, bool stepForm)
{
    takeDraw(state_.currentDraw, r, index);
    paintDraw(r, extraBlank, stepForm);
}

void DrawNavigator::paintDraw(const DrawRecord& r, bool extraBlank, bool stepForm)
{
    showDrawLabels(state_, c_, r, extraBlank);
    c_.super6.line->setText(digitLine(r.date, r.super6Text(), stepForm));
    c_.spiel77.line->setText(digitLine(r.date, r.spiel77Text(), stepForm));
    // Setting the picker to the draw's date lets a later showPickedDraw or entry find this same
    // draw.
    c_.drawDatePicker->setDayCount(r.date);
}

void DrawNavigator::showPickedDraw()
{
    // the update and the rebuilds put back or replace the shown draw when they end
    if (refuseWhileUpdating(state_))
        return;
    // An empty file made here would stop the next start from converting "Zahlen.dat" again.
    try {
        history_.convertPendingLegacy();
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what())
                                     + u' ' + translate(QStringLiteral("Die Umwandlung wird beim nächsten Start wiederholt.")));
        return;
    }
    if (!history_.exists()) {
        Dialogs::current().showMessage(translate(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein")));
        try {
            // After the message an empty history file is created, and nothing is shown or emitted.
            history_.createEmpty();
        } catch (const DrawsFileError& e) {
            Dialogs::current().showError(QString::fromUtf8(e.what()));
        }
        return;
    }
    const double target = std::floor(c_.drawDatePicker->dayCount());
    // analysisStart takes the whole-day picker date, even when a later draw is the one shown.
    state_.analysisStart = target;
    QList<DrawRecord> records;
    if (!readHistory(history_, records))
        return;
    const int idx = findDrawOnOrAfter(records, target);
    if (idx >= 0) {
        // extraBlank is set only when the first record is shown and at least one more exists. For
        // example, a picker date before all draws in a three-draw history gives idx 0 and the
        // wider line.
        showDraw(records[idx], idx, idx == 0 && records.size() >= 2, false);
    } else {
        // Nothing to show: only the picker and the copy of the draw line are refreshed.
        state_.currentDraw.index = 0;
        state_.currentDraw.super6Digits.clear();
        state_.currentDraw.spiel77Digits.clear();
        // The picker is set from the current draw's stored date, which this branch leaves
        // unchanged.
        c_.drawDatePicker->setDayCount(state_.currentDraw.date);
        // The top copy takes whatever text the main draw line last showed.
        c_.drawLineTop->setText(c_.drawLine->text());
    }
    emit drawShown();
}

void DrawNavigator::step(int direction)
{
    if (refuseWhileUpdating(state_))
        return;
    // Unlike showPickedDraw, which uses the draw picker, stepping takes the analysis start from
    // the analysis-start picker.
    state_.analysisStart = c_.analysisStartPicker->dayCount();
    QList<DrawRecord> records;
    if (!readHistory(history_, records))
        return;
    // The step starts from the index kept in the current draw; stepDraw clamps an index beyond the
    // current end into range.
    const int idx = stepDraw(records, state_.currentDraw.index, direction, dayFilter());
    if (idx >= 0)
        showDraw(records[idx], idx, false, true);
    // drawShown is emitted even when no record passes the filter and the shown draw stays.
    emit drawShown();
}

} // namespace zp
