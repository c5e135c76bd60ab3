/*
 * Opens the entry form on the draw picked by the main date picker, lets the user correct or add
 * its numbers, and writes the result back to the history. A result is appended when it is newer
 * than the latest draw and otherwise handed to putInOrder. The class also removes the draw whose
 * date the window shows. Both actions are refused while the state is busy, and they report a
 * DrawsFileError in a dialog without emitting anything. Otherwise they end in showRequested, so
 * the window shows the picker's draw again. fillEntryForm and recordFromEntryForm map the record
 * to the form's controls by position.
 */
#include "draws/ui/drawentry.h"
#include "platform/programtexts.h"

#include "core/ui/busyguard.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "draws/drawsfile.h"
#include "draws/ui/drawentryform.h"
#include "platform/ui/dialogs.h"
#include "platform/strconv.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zp {

namespace {

// A hidden digit edit holds the decimal text of one stored byte.
quint8 digitValue(const QLineEdit* e)
{
    const std::optional<int> v = strToInt(e->text());
    // Empty or non-numeric text, or a value outside 0..255, is stored as 0 instead of being cut
    // down into a byte.
    return v && *v >= 0 && *v <= 255 ? quint8(*v) : 0;
}

} // namespace

void fillEntryForm(TForm3& f, const DrawRecord& opened)
{
    f.dateTimePicker1()->setDayCount(opened.date);
    for (int n = 1; n <= 6; ++n)
        f.upDown(n)->setPosition(opened.numbers[std::size_t(n - 1)]);
    f.upDown(7)->setPosition(opened.bonus);
    f.upDown(8)->setPosition(opened.superzahl);
    for (int n = 1; n <= 7; ++n)
        f.spiel77(n)->setText(QString::number(opened.spiel77[std::size_t(n - 1)]));
    for (int n = 1; n <= 6; ++n)
        f.super6(n)->setText(QString::number(opened.super6[std::size_t(n - 1)]));
}

DrawRecord recordFromEntryForm(const TForm3& f, const DrawRecord& opened)
{
    DrawRecord r;
    // Flooring drops any time of day, so the date matches the whole-day dates that enterDraw
    // compares by equality.
    r.date = std::floor(f.dateTimePicker1()->dayCount());
    for (int n = 1; n <= 6; ++n)
        r.numbers[std::size_t(n - 1)] = quint8(f.upDown(n)->position());
    // Sorting makes the order in which the six numbers were entered irrelevant to the stored
    // record.
    std::sort(r.numbers.begin(), r.numbers.end());
    r.bonus = quint8(f.upDown(7)->position());
    r.superzahl = quint8(f.upDown(8)->position());
    for (int n = 1; n <= 7; ++n)
        r.spiel77[std::size_t(n - 1)] = digitValue(f.spiel77(n));
    for (int n = 1; n <= 6; ++n)
        r.super6[std::size_t(n - 1)] = digitValue(f.super6(n));
    // reserved has no control on the form, so it is carried over unchanged from the opened draw.
    r.reserved = opened.reserved;
    return r;
}

DrawEntry::DrawEntry(MainState& state, DrawHistory& history, const MainControls& controls)
    : execForm([](TForm3& f) { return f.exec(); }), state_(state), history_(history), c_(controls)
{
}

void DrawEntry::enterDraw()
{
    // The update and the calculation let events through while they read the draws.
    if (refuseWhileBusy(state_))
        return;
    MainState& s = state_;
    try {
        const QList<DrawRecord> records = history_.records();
        if (records.isEmpty()) {
            Dialogs::current().showError(translate(QStringLiteral("Die Datei %1 enthält noch keine Ziehung. "
                                                        "Lesen Sie zuerst die Daten der Ziehungen ein."))
                                             .arg(history_.file().path()));
            return;
        }
        // the draw dated like the picker, else the latest
        const double target = std::floor(c_.drawDatePicker->dayCount());
        // Dates must match exactly. With no match, such as a picker set to a day without a draw,
        // the form opens on the last record.
        const auto it = std::find_if(records.begin(), records.end(),
                                     [target](const DrawRecord& r) { return r.date == target; });
        const DrawRecord opened = it != records.end() ? *it : records.last();
        // analysisStart is set before the form opens, so it changes even when the entry is
        // cancelled.
        s.analysisStart = opened.date;

        // A fresh form is the program's entry form while it is open; afterwards the
        // reference goes back to the one made at start, so it never points at a freed form.
        const double lastDate = records.last().date;
        auto entry = std::make_unique<TForm3>(c_.pages->window());
        emit entryFormChanged(entry.get());
        fillEntryForm(*entry, opened);
        const int result = execForm(*entry);
        // The record is read while the form still exists; on Cancel it is simply not used.
        const DrawRecord r = recordFromEntryForm(*entry, opened);
        emit entryFormChanged(nullptr);
        entry.reset();

        if (result == QDialog::Accepted) {
            // A date after the latest stored one is appended; any other date, including one
            // already stored, goes through putInOrder.
            if (r.date > lastDate)
                history_.append(r);
            else
                history_.putInOrder(r);
        }
        // The picker goes back to the opened draw's date, not the entered one, so showRequested
        // shows the draw at the opened date even when the entry moved the draw to another date.
        c_.drawDatePicker->setDayCount(opened.date);
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    emit showRequested();
}

void DrawEntry::deleteShownDraw()
{
    if (refuseWhileBusy(state_))
        return;
    try {
        // The busy cursor lasts only for the removal and is gone before showRequested is emitted.
        const BusyCursor busy;
        history_.removeOfDate(state_.shownDrawDate);
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    emit showRequested();
}

} // namespace zp
