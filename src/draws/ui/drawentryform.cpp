/*
 * Builds the manual entry dialog with a date picker, six number spinners, a bonus spinner and a
 * hidden Superzahl spinner. It also holds hidden Spiel 77 and Super 6 edits, and OK and Cancel
 * buttons. Controls get fixed object names and are stored in arrays indexed from 1, which the
 * header's accessors hand to the entry code. The grid fixes the dialog's size to its contents.
 */
#include "draws/ui/drawentryform.h"

#include "platform/ui/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zp {

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    picker_ = new DatePicker(QStringLiteral("DateTimePicker1"), this);
    // Older draws (before the main picker's minimum) must keep their date when corrected.
    picker_->setMinimumDate(QDate(1899, 12, 31));
    grid->addWidget(picker_, 0, 0, 1, 6);
    for (int n = 1; n <= 6; ++n) {
        // Slot 0 of upDowns_ is never filled, so upDown(0) returns nullptr.
        upDowns_[n] = new UpDown(QStringLiteral("UpDown%1").arg(n), QStringLiteral("Edit%1").arg(n), 1, 59, 1, this);
        grid->addWidget(upDowns_[n], 1, n - 1);
    }
    auto* bonusLabel = new QLabel(QStringLiteral("Bonus:"), this);
    bonusLabel->setObjectName(QStringLiteral("Label1"));   // the language switch finds it by this name
    grid->addWidget(bonusLabel, 2, 0);
    upDowns_[7] = new UpDown(QStringLiteral("UpDown7"), QStringLiteral("Edit7"), 1, 59, 1, this);
    grid->addWidget(upDowns_[7], 2, 1);
    // The Superzahl spinner is hidden but still placed in the grid, and it keeps the value that
    // recordFromEntryForm reads back.
    upDowns_[8] = new UpDown(QStringLiteral("UpDown8"), QStringLiteral("Edit8"), 0, 9, 0, this);
    upDowns_[8]->hide();
    grid->addWidget(upDowns_[8], 2, 2);

    // Spiel 77 and Super 6 digits are kept through an entry but not shown.
    auto* s77Label = new QLabel(QStringLiteral("Spiel 77:"), this);
    s77Label->setObjectName(QStringLiteral("Label2"));
    auto* s6Label = new QLabel(QStringLiteral("Super 6:"), this);
    s6Label->setObjectName(QStringLiteral("Label3"));
    // These labels and the digit edits are never added to the grid. They stay hidden children of
    // the dialog and hold the digits between fillEntryForm and recordFromEntryForm.
    s77Label->hide();
    s6Label->hide();
    for (int n = 1; n <= 7; ++n) {
        // Each edit starts at "0", which digitValue reads as 0 if the form is never filled.
        spiel77_[n] = new QLineEdit(QStringLiteral("0"), this);
        spiel77_[n]->setObjectName(QStringLiteral("S77_%1").arg(n));
        spiel77_[n]->hide();
    }
    for (int n = 1; n <= 6; ++n) {
        super6_[n] = new QLineEdit(QStringLiteral("0"), this);
        super6_[n]->setObjectName(QStringLiteral("SS_%1").arg(n));
        super6_[n]->hide();
    }

    auto* buttons = new QHBoxLayout;
    auto* abort = new QPushButton(QStringLiteral("Abbrechen"), this);
    abort->setObjectName("BitBtn1");
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BitBtn2");
    // As the default button, OK accepts the entry on Return.
    ok->setDefault(true);
    // Cancel rejects the dialog, so enterDraw leaves the history untouched.
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(abort);
    grid->addLayout(buttons, 3, 0, 1, 6);
}

} // namespace zp
