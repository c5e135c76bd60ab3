#include "print/ui/slippositionform.h"

#include "platform/ui/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zp {

namespace {
struct PositionRow {
    const char* caption;
    int top;    // edit number of "Oben:"
    int left;   // edit number of "Links:"
};
// Rows of top/left edit pairs as laid out on the form.
const PositionRow kRows[] = {
    {"Spiel 77  Ja:", 5, 6},       {"Spiel 77  Nein:", 7, 8},
    {"Super 6 Ja:", 9, 10},        {"Super 6  Nein:", 12, 11},
    {"Glücksspirale Ja:", 16, 18}, {"Glücksspirale Nein:", 22, 20},
    {"Mittwoch:", 13, 15},         {"Samstag:", 17, 19},
    {"Sa/Mi:", 21, 23},
};
} // namespace

QString TForm8::designedText(int n)
{
    static const char* texts[24] = {nullptr, "14", "14", "3", "0", "258", "162", "258", "204",
                                    "258", "285", "325", "258", "216", "schein.jpg", "545",
                                    "258", "216", "285", "449", "325", "", "258", ""};
    return (n >= 1 && n <= 23) ? QString::fromUtf8(texts[n]) : QString();
}

TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form8");
    setWindowTitle(QStringLiteral("Positionierung des Scheindruckes"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    auto makeEdit = [this](int n) {
        auto* e = new QLineEdit(designedText(n), this);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        edits_.at(std::size_t(n)) = e;
        return e;
    };
    // the language switch finds each label by its name
    int labelNumber = 100;
    auto label = [this, &labelNumber](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label%1").arg(labelNumber++));
        return l;
    };
    int r = 0;
    const char* sizes[4][2] = {{"Feldhöhe:", "1"}, {"Feldweite:", "2"}, {"Links-Korrektur:", "3"},
                               {"Korrektur 2.Reihe:", "4"}};
    for (auto& s : sizes) {
        grid->addWidget(label(QString::fromUtf8(s[0])), r, 0);
        grid->addWidget(makeEdit(QString::fromLatin1(s[1]).toInt()), r, 1);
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
    grid->addWidget(makeEdit(14), r, 1, 1, 4);

    radioGroup1_ = new RadioGroup(QStringLiteral("RadioGroup1"),
                                  QStringLiteral("Grundstuktur 6x2 oder 1x12"),
                                  {QStringLiteral("Tipps in Blöcken mit Aufteilung 7x7"),
                                   QStringLiteral("Zahlen eines Tipps waagerechte 49x1")},
                                  1, this);
    radioGroup1_->setItemIndex(0);
    outer->addWidget(radioGroup1_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OKButton");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(ok);
}

SlipPositionEdits TForm8::positions() const
{
    SlipPositionEdits p;
    for (int n = 1; n <= 23; ++n)
        p[n] = edit(n)->text();
    p.mode = slipModeFromItem(radioGroup1_->itemIndex());
    return p;
}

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
