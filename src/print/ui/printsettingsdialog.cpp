#include "print/ui/printsettingsdialog.h"

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>

namespace zp {

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form5");
    setWindowTitle(QStringLiteral("Druckeeinstellungen für den Lottoschein"));
    auto* grid = new QGridLayout(this);

    const char* games[] = {"Samstag", "Mittwoch", "Spiel 77", "Super 6", "Schein zum Test mit anzeigen",
                           "Glücksspirale", "Extra"};
    for (int i = 0; i < 7; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(games[i]), this);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        if (i == 2 || i == 3 || i == 5)
            c->setTristate(true);
        if (i == 6)
            c->hide();
        grid->addWidget(c, i, 0);
    }
    radioGroup1_ = new RadioGroup(
        QStringLiteral("RadioGroup1"), QStringLiteral("Auswahl der Landeslotterie "),
        {QStringLiteral("Sachsen ... "), QStringLiteral("Brandenburg "), QStringLiteral("Baden-Württemberg"),
         QStringLiteral("Mecklenburg-Vorpommern"), QStringLiteral("Nordrhein-Westfalen"), QStringLiteral("Berlin"),
         QStringLiteral("Saarland"), QStringLiteral("Niedersachsen"), QStringLiteral("Hessen"),
         QStringLiteral("Sachsen-Anhalt"), QStringLiteral("Bayern"), QStringLiteral("Rheinland-Pfalz"),
         QStringLiteral("Hamburg"), QStringLiteral("Selbst definierte Positionierung")},
        2, this);
    radioGroup1_->setItemIndex(0);
    grid->addWidget(radioGroup1_, 0, 1, 7, 1);

    speedButton1_ = makeSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Schriftart"), {}, this);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    speedButton1_->setFont(f);
    grid->addWidget(speedButton1_, 7, 0);

    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName("ComboBox1");
    comboBox1_->addItems({QStringLiteral("A4"), QStringLiteral("A4 Quer"), QStringLiteral("A5 Quer"),
                          QStringLiteral("18x10,6")});
    comboBox1_->setCurrentIndex(-1);
    comboBox1_->setPlaceholderText(QStringLiteral("A4"));
    grid->addWidget(comboBox1_, 7, 1);

    // Item 1 is the portal reached by address, item 0 the click-script route.
    radioGroup2_ = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Tippschein abgeben bei..."),
                                  {QStringLiteral("anderes Portal (Klick-Script)"), QStringLiteral("Tipp24")},
                                  2, this);
    radioGroup2_->setItemIndex(1);
    radioGroup2_->hide();
    grid->addWidget(radioGroup2_, 8, 0, 1, 2);
}

} // namespace zp
