/*
 * Lets the user enter or correct a draw through a modal entry form, and delete the draw now shown,
 * writing straight to the draws file and then showing the picker's draw again through the main
 * form's SpeedButton5Click. Both actions refuse to run while a draw update is running.
 * fillEntryForm copies a record into the form's controls and recordFromEntryForm reads them back.
 * The fresh entry form is registered in forms() only while it is open.
 */
#include "draws/drawentry.h"

#include "app/forms.h"
#include "app/mainform.h"
#include "draws/drawsfile.h"
#include "draws/loeingab.h"
#include "platform/dialogs.h"
#include "platform/strconv.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zp {

namespace {

// A hidden digit edit holds the decimal text of one stored byte.
quint8 digitValue(const QLineEdit* e)
{
    // Text that is not a number, or lies outside 0..255, stores 0; for example "12a" or "300" both
    // give 0 rather than a cut-off byte.
    const std::optional<int> v = strToInt(e->text());
    return v && *v >= 0 && *v <= 255 ? quint8(*v) : 0;
}

// Puts the wait cursor up for its own scope and takes it down when the scope ends, even when the
// work inside throws.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void fillEntryForm(TForm3& f, const DrawRecord& opened)
{
    // Spinners 1..6 take the main numbers in record order, spinner 7 takes the bonus and spinner 8
    // the Superzahl; each digit edit shows one stored byte as a decimal number.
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
    // Flooring drops any time of day, so the date matches stored whole days; for example 45000.75
    // becomes 45000.
    r.date = std::floor(f.dateTimePicker1()->dayCount());
    for (int n = 1; n <= 6; ++n)
        r.numbers[std::size_t(n - 1)] = quint8(f.upDown(n)->position());
    // The numbers are entered in any order and stored ascending, for example 42, 3, 17 becomes 3,
    // 17, 42. The bonus is a separate field, so it is never sorted in with them.
    std::sort(r.numbers.begin(), r.numbers.end());
    r.bonus = quint8(f.upDown(7)->position());
    r.superzahl = quint8(f.upDown(8)->position());
    for (int n = 1; n <= 7; ++n)
        r.spiel77[std::size_t(n - 1)] = digitValue(f.spiel77(n));
    for (int n = 1; n <= 6; ++n)
        r.super6[std::size_t(n - 1)] = digitValue(f.super6(n));
    // The form has no controls for the reserved bytes, so they are carried over unchanged from the
    // opened draw.
    r.reserved = opened.reserved;
    return r;
}

DrawEntry::DrawEntry(TForm1& form) : execForm([](TForm3& f) { return f.exec(); }), form_(form) {}

bool DrawEntry::refuseWhileUpdating() const
{
    // The update appends to the draws file while its requests let events through.
    if (!form_.state().drawUpdateRunning)
        return false;
    // Returning true makes the caller stop before it reads the file.
    Dialogs::current().showMessage(QStringLiteral("Die Ziehungen werden gerade aktualisiert. "
                                                  "Bitte warten Sie, bis die Aktualisierung beendet ist."));
    return true;
}

void DrawEntry::BitBtn8Click()
{
    if (refuseWhileUpdating())
        return;
    MainState& s = form_.state();
    const DrawsFile file(s.programFolder, s.drawsFileName);
    try {
        const QList<DrawRecord> records = file.readAll();
        if (records.isEmpty()) {
            Dialogs::current().showError(QStringLiteral("Die Datei %1 enthält noch keine Ziehung. "
                                                        "Lesen Sie zuerst die Daten der Ziehungen ein.")
                                             .arg(file.path()));
            return;
        }
        // the draw dated like the picker, else the latest
        const double target = std::floor(form_.picker1()->dayCount());
        // Picks the first record whose date equals the floored picker date; if none matches, it
        // takes the last record in the file.
        const auto it = std::find_if(records.begin(), records.end(),
                                     [target](const DrawRecord& r) { return r.date == target; });
        const DrawRecord opened = it != records.end() ? *it : records.last();
        s.analysisStart = opened.date;

        // A fresh form is the program's entry form while it is open; afterwards the
        // reference goes back to the one made at start, so it never points at a freed form.
        auto entry = std::make_unique<TForm3>(&form_);
        TForm3* previous = forms().form3;
        forms().form3 = entry.get();
        fillEntryForm(*entry, opened);
        const int result = execForm(*entry);
        // The record is read back before the form is freed, whatever the dialog's result.
        const DrawRecord r = recordFromEntryForm(*entry, opened);
        forms().form3 = previous;
        entry.reset();

        if (result == QDialog::Accepted) {
            // A date later than the last record's date is appended; any other date goes through
            // putInOrder. For example, with the last draw on 45000, an entry dated 45003 is
            // appended, while an edit of 44990 is put in order.
            if (r.date > records.last().date)
                file.append(r);
            else
                file.putInOrder(r);
        }
        // The picker is set back to the opened draw's date, so the refresh below shows that draw.
        form_.picker1()->setDayCount(opened.date);
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    form_.SpeedButton5Click();
}

void DrawEntry::BitBtn4Click()
{
    if (refuseWhileUpdating())
        return;
    const MainState& s = form_.state();
    try {
        const WaitCursor wait;
        // The wait cursor lives inside the try block, so it is taken down before any error dialog
        // appears.
        DrawsFile(s.programFolder, s.drawsFileName).removeOfDate(s.currentDraw.date);
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    form_.SpeedButton5Click();
}

} // namespace zp
