/*
 * Builds the online order dialog: an editable draw-count box, a price row and a Superzahl control
 * that start hidden, a Dauerspiel check box, a portal radio group, and hand-in and cancel buttons
 * that end the dialog through accept and reject. Each change of the draw-count text recomputes the
 * price from TipCount, so TipCount has to be set before the text changes. The draw-count and price
 * labels and the radio group's last item follow ProgramTexts::changed. setPortalUrl rebuilds the
 * portal items and keeps the selected index.
 */
#include "online/ui/orderform.h"
#include "platform/programtexts.h"

#include "online/orderprice.h"
#include "platform/ui/controls.h"
#include "platform/ui/icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zp {

TAbgabe::TAbgabe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Abgabe"));
    setWindowTitle(QStringLiteral("Tipp Online abgaben"));
    auto* outer = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    auto* drawsLabel = new QLabel(QStringLiteral("Anzahl der Ziehungen:"), this);
    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->setEditable(true);
    comboBox1_->addItems(order::drawCountItems());
    // The default text is set before the change signal is connected further down, so it computes
    // no price; label3_ stays empty until the first change.
    comboBox1_->setEditText(QString::fromLatin1(order::kDefaultDrawCount));
    drawsLabel->setBuddy(comboBox1_);
    grid->addWidget(drawsLabel, 0, 0);
    grid->addWidget(comboBox1_, 0, 1);

    auto* priceLabel = new QLabel(QStringLiteral("Preis:"), this);
    priceLabel->hide();
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->hide();
    grid->addWidget(priceLabel, 1, 0);
    grid->addWidget(label3_, 1, 1);

    auto* label4 = new QLabel(QStringLiteral("Superzahl:"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->hide();
    upDown1_ = new UpDown(QStringLiteral("UpDown1"), QStringLiteral("Edit1"), order::kSuperzahlMin,
                          order::kSuperzahlMax, 0, this);
    upDown1_->buddy()->setText(QString::fromLatin1(order::kSuperzahlEditText));
    upDown1_->hide();
    grid->addWidget(label4, 2, 0);
    grid->addWidget(upDown1_, 2, 1);
    outer->addLayout(grid);

    checkBox1_ = new QCheckBox(QStringLiteral("Dauerspiel?"), this);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    outer->addWidget(checkBox1_);

    radioGroup1_ = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Web Portal / Internet Site"),
                                  order::portalItems({}), 2, this);
    radioGroup1_->setItemIndex(order::kSelectedPortalItem);
    outer->addWidget(radioGroup1_);
    // Only the radio group's last item is replaced with its translated name; the other items keep
    // the texts they already have.
    auto retranslate = [this, drawsLabel, priceLabel] {
        drawsLabel->setText(translate(QStringLiteral("Anzahl der Ziehungen:")));
        priceLabel->setText(translate(QStringLiteral("Preis:")));
        QStringList items = radioGroup1_->items();
        items.last() = translate(QStringLiteral("Click-Script"));
        radioGroup1_->setItemTexts(items);
    };
    connect(&ProgramTexts::instance(), &ProgramTexts::changed, this, retranslate);

    auto* buttons = new QHBoxLayout;
    bitBtn2_ = new QPushButton(QStringLiteral("Tipp an Onlineportal übergeben"), this);
    bitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    bitBtn2_->setIcon(standardIcon(QStyle::SP_DialogOkButton));
    bitBtn1_ = new QPushButton(QStringLiteral("Abbruch"), this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setIcon(standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addWidget(bitBtn2_);
    buttons->addWidget(bitBtn1_);
    buttons->addStretch();
    outer->addLayout(buttons);

    // The box is editable, so currentTextChanged fires for each typed character and the price
    // follows the typing.
    connect(comboBox1_, &QComboBox::currentTextChanged, this, &TAbgabe::ComboBox1Change);
    connect(bitBtn2_, &QPushButton::clicked, this, &QDialog::accept);
    connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::reject);
}

// The index is read before setItems replaces the list and is set again afterwards, so a new portal
// address keeps the user's choice; only the list's last item goes through translate.
void TAbgabe::setPortalUrl(const QString& portalUrl)
{
    const int index = radioGroup1_->itemIndex();
    QStringList items = order::portalItems(portalUrl);
    items.last() = translate(items.last());
    radioGroup1_->setItems(items);
    radioGroup1_->setItemIndex(index);
}

void TAbgabe::ComboBox1Change()
{
    // a text that is no number of draws leaves no price rather than a wrong one
    label3_->setText(order::priceLabelText(TipCount, comboBox1_->currentText(), order::localeCurrencySymbol()));
}

// close() on a visible QDialog goes through reject(), so this ends the dialog as Rejected, like
// the cancel button.
void TAbgabe::SpeedButton14Click() { close(); }

} // namespace zp
