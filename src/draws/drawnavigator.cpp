/*
 * Chooses a draw from the draws file and writes it into the main form's labels and picker: either
 * the draw on or after the picker date, or a step from the current index that honours the draw-day
 * check boxes. Each path reads the whole file again, stores its choice in MainState::currentDraw
 * and ends in Komplettcheck. A read error shows a dialog and stops before the shown draw changes.
 */
#include "draws/drawnavigator.h"

#include "app/mainform.h"
#include "platform/dialogs.h"

#include <cmath>

namespace zp {

DrawNavigator::DrawNavigator(TForm1& form) : form_(form) {}

DrawsFile DrawNavigator::drawsFile() const
{
    return DrawsFile(form_.state().programFolder, form_.state().drawsFileName);
}

DrawDayFilter DrawNavigator::dayFilter() const
{
    DrawDayFilter f;
    // Check boxes 16 and 17 decide which draw days stepping visits.
    f.saturday = form_.checkBox(16)->isChecked();
    f.wednesday = form_.checkBox(17)->isChecked();
    return f;
}

void DrawNavigator::showDraw(const DrawRecord& r, int index, bool extraBlank, bool stepForm)
{
    MainState& s = form_.state();
    // This runs first because the digit lines below read the digits it stores in currentDraw.
    s.currentDraw.setFrom(r, index);
    const QString line = drawLine(r, extraBlank);
    form_.ctl<QLabel>("Label29")->setText(line);
    form_.ctl<QLabel>("Label13")->setText(QStringLiteral("QS: %1").arg(r.sumOfNumbers()));
    form_.ctl<QLabel>("Label77")->setText(digitLine(r.date, s.currentDraw.super6Digits, stepForm));
    form_.ctl<QLabel>("Label79")->setText(digitLine(r.date, s.currentDraw.spiel77Digits, stepForm));
    form_.picker1()->setDayCount(r.date);
    form_.ctl<QLabel>("Label35")->setText(line);
}

void DrawNavigator::SpeedButton5Click()
{
    MainState& s = form_.state();
    const DrawsFile file = drawsFile();
    // An empty file made here would stop the next start from converting "Zahlen.dat" again.
    try {
        // The conversion runs before the existence check, so that a legacy file is converted and
        // not hidden by the empty file made below.
        file.convertPendingLegacy();
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what())
                                     + QStringLiteral(" Die Umwandlung wird beim nächsten Start wiederholt."));
        return;
    }
    // For a missing file, an empty one is created and the method returns without showing a draw or
    // calling Komplettcheck.
    if (!file.exists()) {
        Dialogs::current().showMessage(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        try {
            file.createEmpty();
        } catch (const DrawsFileError& e) {
            Dialogs::current().showError(QString::fromUtf8(e.what()));
        }
        return;
    }
    const double target = std::floor(form_.picker1()->dayCount());
    s.analysisStart = target;
    QList<DrawRecord> records;
    try {
        records = file.readAll();
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    const int idx = findDrawOnOrAfter(records, target);
    if (idx >= 0) {
        // The extra blank is used only when the first record is shown and at least two records
        // exist.
        showDraw(records[idx], idx, idx == 0 && records.size() >= 2, false);
    } else {
        // Nothing to show: only the picker and the copy of the draw line are refreshed.
        s.currentDraw.index = 0;
        s.currentDraw.super6Digits.clear();
        s.currentDraw.spiel77Digits.clear();
        form_.picker1()->setDayCount(s.currentDraw.date);
        form_.ctl<QLabel>("Label35")->setText(form_.ctl<QLabel>("Label29")->text());
    }
    form_.Komplettcheck();
}

void DrawNavigator::step(int direction)
{
    MainState& s = form_.state();
    // Stepping takes the analysis start from the second picker, not from the date picker.
    s.analysisStart = form_.picker2()->dayCount();
    QList<DrawRecord> records;
    try {
        records = drawsFile().readAll();
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    // A negative result means there is no draw in that direction, and the shown draw stays as it
    // is.
    const int idx = stepDraw(records, s.currentDraw.index, direction, dayFilter());
    if (idx >= 0)
        showDraw(records[idx], idx, false, true);
    form_.Komplettcheck();
}

} // namespace zp
