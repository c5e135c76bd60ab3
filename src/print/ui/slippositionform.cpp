/*
 * Builds the slip-position dialog: a grid of labelled line edits for field sizes, the top/left
 * position of each game and day mark, and the slip picture's file, plus a layout-mode radio group.
 * Each edit is stored in edits_ under the number its slipedit constant gives it. positions() and
 * setPositions() can therefore move Edit1..Edit23 by number, with the radio item mapped through
 * slipModeFromItem.
 */
#include "print/ui/slippositionform.h"
#include "platform/programtexts.h"

#include "platform/ui/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace zp {

namespace {
// One form row: its caption and the numbers of its top and left edits.
struct PositionRow {
    const char* caption;
    int top;    // edit number of "Oben:"
    int left;   // edit number of "Links:"
};

// The edit numbers come from slipedit::topEdit and slipedit::leftEdit for the given mark.
PositionRow markRow(const char* caption, SlipMark m) { return {caption, slipedit::topEdit(m), slipedit::leftEdit(m)}; }

// Rows of top/left edit pairs as laid out on the form.
const PositionRow kRows[] = {
    markRow("Spiel 77  Ja:", SlipMark::Spiel77Ja),     markRow("Spiel 77  Nein:", SlipMark::Spiel77Nein),
    markRow("Super 6 Ja:", SlipMark::Super6),          markRow("Super 6  Nein:", SlipMark::Super6nein),
    markRow("Glücksspirale Ja:", SlipMark::Glueck),    markRow("Glücksspirale Nein:", SlipMark::GlueckNein),
    markRow("Mittwoch:", SlipMark::Mittwoch),          markRow("Samstag:", SlipMark::Samstag),
    {"Sa/Mi:", slipedit::BothDaysTop, slipedit::BothDaysLeft},
};
} // namespace

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form8");
    setWindowTitle(QStringLiteral("Positionierung des Scheindruckes"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    // Stores each edit at its own number, so edits_[0] stays empty; at() throws for a number
    // outside 0..23.
    auto makeEdit = [this](int n) {
        auto* e = new QLineEdit(slipPositionDefaultText(n), this);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        edits_.at(std::size_t(n)) = e;
        return e;
    };
    // the language switch finds each label by its name
    int labelNumber = 100;
    // Labels are numbered 100, 101, … in creation order, so reordering rows renames the labels
    // after them.
    auto label = [this, &labelNumber](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label%1").arg(labelNumber++));
        return l;
    };
    int r = 0;
    const std::pair<const char*, int> sizes[4] = {{"Feldhöhe:", slipedit::Height},
                                                  {"Feldweite:", slipedit::Width},
                                                  {"Links-Korrektur:", slipedit::LeftCorrection},
                                                  {"Korrektur 2.Reihe:", slipedit::SecondRowCorrection}};
    for (const auto& [caption, editNumber] : sizes) {
        grid->addWidget(label(QString::fromUtf8(caption)), r, 0);
        grid->addWidget(makeEdit(editNumber), r, 1);
        ++r;
    }
    for (const auto& row : kRows) {
        grid->addWidget(label(QString::fromUtf8(row.caption)), r, 0);
        grid->addWidget(label(QStringLiteral("Oben:")), r, 1);
        grid->addWidget(makeEdit(row.top), r, 2);
        grid->addWidget(label(QStringLiteral("Links:")), r, 3);
        grid->addWidget(makeEdit(row.left), r, 4);
        ++r;
    }
    grid->addWidget(label(QStringLiteral("Bilddatei des Scheines (jpg)")), r, 0);
    // The picture edit spans columns 1..4 of the last row.
    grid->addWidget(makeEdit(slipedit::Picture), r, 1, 1, 4);

    radioGroup1_ = new RadioGroup(QStringLiteral("RadioGroup1"),
                                  QStringLiteral("Grundstuktur 6x2 oder 1x12"),
                                  {QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7"),
                                   QStringLiteral("Zahlen eines Tipps waagerechte 49x1")},
                                  1, this);
    radioGroup1_->setItemIndex(0);
    outer->addWidget(radioGroup1_);
    // With the group as context, the connection ends when the group is destroyed, and the lambda
    // captures the group pointer rather than this.
    connect(&ProgramTexts::instance(), &ProgramTexts::changed, radioGroup1_, [group = radioGroup1_] {
        group->setItemTexts({translate(QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7")),
                             translate(QStringLiteral("Zahlen eines Tipps waagerechte 49x1"))});
    });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OKButton");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(ok);
}

SlipPositionEdits TForm8::positions() const
{
    SlipPositionEdits p;
    // Each of 1..23 must have been created by the loops above, because edit(n) is dereferenced.
    for (int n = 1; n <= 23; ++n)
        p[n] = edit(n)->text();
    p.mode = slipModeFromItem(radioGroup1_->itemIndex());
    return p;
}

// Only edits whose text differs are written, and the mode only when it differs; SlipMode::Lines
// maps to item 1 and every other mode to item 0.
void TForm8::setPositions(const SlipPositionEdits& p)
{
    for (int n = 1; n <= 23; ++n)
        if (edit(n)->text() != p[n])
            edit(n)->setText(p[n]);
    if (slipModeFromItem(radioGroup1_->itemIndex()) != p.mode)
        radioGroup1_->setItemIndex(p.mode == SlipMode::Lines ? 1 : 0);
}

QLineEdit* TForm8::edit(int n) const
{
    return edits_.at(std::size_t(n));
}

} // namespace zp
