/*
 * Builds the lottery-slip print-settings dialog entirely in code. It holds check boxes for draw
 * days and games, a cost label, nine spin controls (two offsets and seven ticket digits), font and
 * paper controls, an online portal group and the state-lottery group. Its slots recompute the cost
 * from the boxes and the public TipCount and fees fields. They also generate or check ticket
 * numbers against the shared ticket fields, and end the dialog with PrintResult, OnlineResult or
 * AbortResult. setOnlineLayout swaps the print and online layouts by showing and hiding fixed sets
 * of widgets. Font choice goes through a replaceable picker.
 */
#include "print/ui/printsettingsdialog.h"

#include "platform/random.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "print/slippainter.h"
#include "print/ui/printfontdialog.h"

#include <QCheckBox>
#include "platform/programtexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zp {

namespace {

// A function-local static, so one picker is shared by every TForm5 and exists before first use; it
// stays empty until setFontPicker assigns one.
TForm5::FontPicker& fontPicker()
{
    static TForm5::FontPicker picker;
    return picker;
}

bool pickFont(QFont& font, QColor& colour, QWidget* parent)
{
    // A set picker replaces the real dialog entirely, and its return value alone decides whether
    // font and colour count as changed.
    if (fontPicker())
        return fontPicker()(font, colour, parent);
    // Font and colour are written back only on OK; on cancel both stay as passed and false is
    // returned.
    PrintFontDialog dialog(font, colour, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.chosenFont();
    colour = dialog.colour();
    return true;
}

// With autoDefault off, a button does not become the default button when it takes focus.
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

void TForm5::setFontPicker(FontPicker picker) { fontPicker() = std::move(picker); }

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form5");
    setWindowTitle(QStringLiteral("Druckeeinstellungen für den Lottoschein"));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left);

    const char* captions[] = {"Samstag", "Mittwoch", "Spiel 77", "Super 6", "Schein zum Test mit anzeigen",
                              "Glücksspirale", "Extra"};
    // Created in array order, so CheckBox1..CheckBox7 sit at index 0..6 and the named accessors
    // (saturday = 1, glueck = 6, extra = 7) rely on this order.
    for (int i = 0; i < 7; ++i) {
        auto* c = checkBoxes_[std::size_t(i)] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    }
    // Spiel 77, Super 6 and Glücksspirale can be partially checked; costInput counts only a full
    // check as played.
    for (int n : {3, 4, 6})
        checkBox(n)->setTristate(true);
    // Extra starts hidden.
    checkBox(7)->hide();
    auto* days = new QHBoxLayout;
    days->addWidget(saturday());
    days->addWidget(wednesday());
    days->addStretch();
    left->addLayout(days);
    auto* games = new QHBoxLayout;
    games->addWidget(spiel77());
    games->addWidget(super6());
    games->addWidget(glueck());
    games->addStretch();
    left->addLayout(games);
    left->addWidget(showPicture());
    left->addWidget(checkBox(7));

    auto* cost = new QHBoxLayout;
    auto* label3 = new QLabel(QStringLiteral("Kosten:"), this);
    label3->setObjectName("Label3");
    // The cost shows formatSlipCost(0) until a connected box changes.
    label4_ = new QLabel(formatSlipCost(0), this);
    label4_->setObjectName("Label4");
    QFont bold = label4_->font();
    bold.setBold(true);
    label4_->setFont(bold);
    cost->addWidget(label3);
    cost->addWidget(label4_);
    cost->addStretch();
    left->addLayout(cost);

    // Ticket number: seven digits, the generator and the check.
    for (int n = 1; n <= 9; ++n) {
        // UpDown1 and UpDown2 are the top and left offsets (range kOffsetMin..kOffsetMax, width
        // 60); UpDown3..UpDown9 are single ticket digits 0..9, width 38. For example, n = 3 is the
        // first ticket digit.
        const bool digit = n >= 3;
        auto* u = upDowns_[std::size_t(n - 1)] =
            new UpDown(QStringLiteral("UpDown%1").arg(n), QStringLiteral("Edit%1").arg(n), digit ? 0 : kOffsetMin,
                       digit ? 9 : kOffsetMax, 0, this);
        u->setFixedWidth(digit ? 38 : 60);
    }
    // Start values for the offsets; RadioGroup1Click overwrites them when the chosen lottery
    // supplies offsets.
    upDown(1)->setPosition(39);
    upDown(2)->setPosition(47);
    auto* ticketRow = new QHBoxLayout;
    ticketRow->setSpacing(1);
    for (int n = 3; n <= 9; ++n)
        ticketRow->addWidget(upDown(n));
    speedButton2_ = makeSpeedButton(QStringLiteral("SpeedButton2"), {},
                                    QStringLiteral("Neu Losnummer welche noch nie gezogen wurde erzeugen"), this);
    speedButton2_->setIcon(standardIcon(QStyle::SP_BrowserReload));
    speedButton3_ = makeSpeedButton(QStringLiteral("SpeedButton3"), {},
                                    QStringLiteral("Suchen ob diese Losnr schon gezogen wurde"), this);
    speedButton3_->setIcon(standardIcon(QStyle::SP_FileDialogContentsView));
    ticketRow->addSpacing(4);
    ticketRow->addWidget(speedButton2_);
    ticketRow->addWidget(speedButton3_);
    ticketRow->addStretch();
    left->addLayout(ticketRow);
    // The digit row stays hidden until showTicketControls or the online layout shows it.
    for (int n = 3; n <= 9; ++n)
        upDown(n)->hide();
    speedButton2_->hide();
    speedButton3_->hide();

    auto* offsets = new QGridLayout;
    auto* label1 = label1_ = new QLabel(QStringLiteral("Oben:"), this);
    label1->setObjectName("Label1");
    auto* label2 = label2_ = new QLabel(QStringLiteral("Links"), this);
    label2->setObjectName("Label2");
    offsets->addWidget(label1, 0, 0);
    offsets->addWidget(upDown(1), 0, 1);
    offsets->addWidget(label2, 1, 0);
    offsets->addWidget(upDown(2), 1, 1);
    offsets->setColumnStretch(2, 1);
    left->addLayout(offsets);

    auto* fontPaper = new QHBoxLayout;
    speedButton1_ = makeSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Schriftart"), {}, this);
    speedButton1_->setFont(defaultPrintFont());
    speedButton1_->setAutoRaise(false);   // a raised button, not a flat tool button
    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName("ComboBox1");
    comboBox1_->addItems(paperItemTexts());
    // Index -1 leaves no paper item chosen, which is the state the placeholder covers.
    comboBox1_->setCurrentIndex(-1);
    // With no item chosen the report keeps its A4 page: the box shows that as its value,
    // not as a grey hint.
    comboBox1_->setPlaceholderText(QStringLiteral("A4"));
    {
        // The placeholder colour is copied from ButtonText for the active and inactive groups
        // only, so a disabled box still greys it.
        QPalette pal = comboBox1_->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::PlaceholderText, pal.color(group, QPalette::ButtonText));
        comboBox1_->setPalette(pal);
    }
    speedButton4_ = makeSpeedButton(QStringLiteral("SpeedButton4"), {}, {}, this);
    speedButton4_->setIcon(standardIcon(QStyle::SP_ComputerIcon));
    speedButton4_->hide();
    fontPaper->addWidget(speedButton1_);
    fontPaper->addWidget(comboBox1_);
    fontPaper->addWidget(speedButton4_);
    fontPaper->addStretch();
    left->addLayout(fontPaper);

    // Item 1 is the portal reached by address, item 0 the click-script route.
    radioGroup2_ = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Tippschein abgeben bei..."),
                                  {QStringLiteral("anderes Portal (Klick-Script)"), QStringLiteral("Tipp24")},
                                  2, this);
    // Item 1 is preselected; setOnlineLayout and checking Extra set it again.
    radioGroup2_->setItemIndex(1);
    radioGroup2_->hide();
    left->addWidget(radioGroup2_);
    label5_ = new QLabel(QStringLiteral("Mit „Online“ werden Ihre Tipps anonym an das Portal übergeben, wo Sie sich "
                                        "anmelden oder registrieren."),
                         this);
    label5_->setObjectName("Label5");
    label5_->setWordWrap(true);
    label5_->hide();
    left->addWidget(label5_);
    left->addStretch();

    auto* buttons = new QHBoxLayout;
    bitBtn2_ = makeButton(QStringLiteral("BitBtn2"), QStringLiteral("Drucken"), this);
    bitBtn2_->setIcon(standardIcon(QStyle::SP_DialogOkButton));
    bitBtn1_ = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("Abbruch"), this);
    bitBtn1_->setIcon(standardIcon(QStyle::SP_DialogCancelButton));
    bitBtn3_ = makeButton(QStringLiteral("BitBtn3"), QStringLiteral("&Online"), this);
    bitBtn3_->hide();
    buttons->addWidget(bitBtn2_);
    buttons->addWidget(bitBtn1_);
    buttons->addWidget(bitBtn3_);
    buttons->addStretch();
    left->addLayout(buttons);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    radioGroup1_ = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Auswahl der Landeslotterie "),
                                  lotteryItemTexts(), 1, this);
    // The first lottery is preselected while anpassen stays disabled; only RadioGroup1Click
    // enables it.
    radioGroup1_->setItemIndex(0);
    right->addWidget(radioGroup1_);
    // the item lists are the program's own texts, not the catalogue's
    auto retranslate = [this] {
        const QStringList paper = paperItemTexts();
        for (int i = 0; i < comboBox1_->count() && i < paper.size(); ++i)
            comboBox1_->setItemText(i, translate(paper[i]));
        QStringList portals = radioGroup2_->items();
        portals[0] = translate(QStringLiteral("anderes Portal (Klick-Script)"));
        radioGroup2_->setItemTexts(portals);
        QStringList lotteries = lotteryItemTexts();
        for (QString& l : lotteries)
            l = translate(l);
        radioGroup1_->setItemTexts(lotteries);
    };
    connect(&ProgramTexts::instance(), &ProgramTexts::changed, this, retranslate);
    anpassen_ = makeButton(QStringLiteral("anpassen"), QStringLiteral("anpassen"), this);
    anpassen_->setEnabled(false);
    right->addWidget(anpassen_);
    right->addStretch();

    // Show-picture (5) and Extra (7) do not recompute the cost here; stateChanged also fires for
    // the partial state of the tristate boxes.
    for (int n : {1, 2, 3, 4, 6})
        connect(checkBox(n), &QCheckBox::stateChanged, this, &TForm5::CheckBox1Click);
    connect(radioGroup1_, &RadioGroup::clicked, this, &TForm5::RadioGroup1Click);
    connect(anpassen_, &QPushButton::clicked, this, &TForm5::anpassenClick);
    connect(speedButton1_, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
    connect(speedButton2_, &QToolButton::clicked, this, &TForm5::SpeedButton2Click);
    connect(speedButton3_, &QToolButton::clicked, this, &TForm5::SpeedButton3Click);
    connect(speedButton4_, &QToolButton::clicked, this, &TForm5::SpeedButton4Click);
    // the spin box changes its edit's text with the edit's signals blocked
    connect(upDown(9), &QSpinBox::textChanged, this, &TForm5::Edit9Change);
    connect(bitBtn2_, &QPushButton::clicked, this, &TForm5::BitBtn2Click);
    // Abbruch ends with AbortResult directly, because reject() is overridden to give OnlineResult.
    connect(bitBtn1_, &QPushButton::clicked, this, [this] { done(AbortResult); });
    connect(bitBtn3_, &QPushButton::clicked, this, &TForm5::BitBtn3Click);
    connect(checkBox(7), &QCheckBox::toggled, this, &TForm5::CheckBox7Click);

    // The height of 408 matches what setOnlineLayout restores for the print layout.
    resize(sizeHint().width(), 408);
}

void TForm5::showTicketControls()
{
    for (int n = 3; n <= 9; ++n)
        upDown(n)->show();
    speedButton2_->show();
    speedButton3_->show();
}

// Visibility is judged by the last digit alone, since showTicketControls and setOnlineLayout show
// and hide all seven together.
bool TForm5::ticketControlsShown() const { return !upDown(9)->isHidden(); }

// Digit i comes from UpDown(i + 3), so d[0] is UpDown3 and d[6] is UpDown9.
TicketDigits TForm5::ticketDigits() const
{
    TicketDigits d{};
    for (int i = 0; i < 7; ++i)
        d[std::size_t(i)] = upDown(i + 3)->position();
    return d;
}

// Uses the buddy edits' texts, not the positions, so the result is whatever the edits display.
QString TForm5::ticketDigitTexts() const
{
    QString s;
    for (int n = 3; n <= 9; ++n)
        s += upDown(n)->buddy()->text();
    return s;
}

void TForm5::setTicketDigits(const TicketDigits& digits)
{
    for (int i = 0; i < 7; ++i)
        upDown(i + 3)->setPosition(digits[std::size_t(i)]);
}

// TipCount and fees are not read from widgets; the caller must set them before the cost is shown.
SlipCostInput TForm5::costInput() const
{
    SlipCostInput in;
    in.tipCount = TipCount;
    in.saturday = saturday()->isChecked();
    in.wednesday = wednesday()->isChecked();
    // a grayed box counts as not played
    in.spiel77 = spiel77()->checkState() == Qt::Checked;
    in.super6 = super6()->checkState() == Qt::Checked;
    in.glueck = glueck()->checkState() == Qt::Checked;
    in.fees = fees;
    return in;
}

// Recomputes the whole cost from costInput on every connected box change, whichever box it was.
void TForm5::CheckBox1Click() { label4_->setText(formatSlipCost(slipCost(costInput()))); }

void TForm5::BitBtn2Click()
{
    // Stored before done() so the caller can read it after exec() returns.
    TicketNumberResult = ticketDigitTexts();
    done(PrintResult);
}

void TForm5::RadioGroup1Click()
{
    // lotteryClick decides from the item index whether anpassen is enabled, whether top/left
    // offsets go into UpDown1 and UpDown2, and whether the layout-mode reset is signalled.
    const LotteryClick click = lotteryClick(radioGroup1_->itemIndex());
    anpassen_->setEnabled(click.adjustEnabled);
    if (click.offsets) {
        upDown(1)->setPosition(click.offsets->top);
        upDown(2)->setPosition(click.offsets->left);
    }
    if (click.resetLayoutMode)
        emit layoutModeResetRequested();
}

void TForm5::anpassenClick() { emit adjustRequested(); }

void TForm5::SpeedButton1Click()
{
    // Starts from the button's current font and the stored colour; a cancelled pick leaves both
    // untouched.
    QFont font = speedButton1_->font();
    QColor colour = printFontColour;
    if (!pickFont(font, colour, this))
        return;
    speedButton1_->setFont(font);
    setPrintFontColour(colour);
}

void TForm5::setPrintFontColour(const QColor& colour)
{
    printFontColour = colour;
    QPalette pal = speedButton1_->palette();
    pal.setColor(QPalette::ButtonText, colour);
    speedButton1_->setPalette(pal);
}

void TForm5::SpeedButton2Click()
{
    // The generated digits are shown even when generation reports an error; the error then follows
    // in a message box.
    const TicketGeneration g = generateTicketNumber(ticket, RandomGenerator::shared());
    setTicketDigits(g.digits);
    if (!g.ok())
        Dialogs::current().showError(g.error);
}

void TForm5::SpeedButton3Click()
{
    // Checks the digits as the spin controls hold them against the shared ticket fields, then
    // shows either the error or the result message.
    const TicketCheck check = checkTicketNumber(ticketDigits(), ticket);
    if (!check.ok())
        Dialogs::current().showError(check.error);
    else
        Dialogs::current().showMessage(check.message);
}

void TForm5::SpeedButton4Click() { emit printerChoiceRequested(); }

// Passes the last digit's new position on to update the shared ticket fields.
void TForm5::Edit9Change() { applyLastDigitChange(ticket, upDown(9)->position()); }

void TForm5::setOnlineLayout(bool online, const QString& caption)
{
    // Returning on an unchanged state keeps a second online call from saving the online caption as
    // printCaption_.
    if (online == onlineLayout_)
        return;
    onlineLayout_ = online;
    for (QWidget* w : std::initializer_list<QWidget*>{showPicture(), glueck(), bitBtn2_, radioGroup1_, comboBox1_, label1_,
                                                      label2_, upDown(1), upDown(2), anpassen_, speedButton1_})
        w->setVisible(!online);
    for (QWidget* w : std::initializer_list<QWidget*>{label5_, bitBtn3_, radioGroup2_})
        w->setVisible(online);
    // In the online layout, Enter triggers "&Online".
    bitBtn3_->setDefault(online);
    if (online) {
        // The print title is saved before a caption replaces it, so the print layout can restore
        // it.
        printCaption_ = windowTitle();
        radioGroup2_->setItemIndex(1);
        if (!caption.isEmpty())
            setWindowTitle(caption);
        showTicketControls();
        // the layout's minimum still counts the print controls until it is activated
        layout()->activate();
        resize(width(), 260);
    } else {
        // Leaving the online layout hides Extra and the digit row again, so a print run must call
        // showTicketControls anew.
        extra()->hide();
        for (int n = 3; n <= 9; ++n)
            upDown(n)->hide();
        speedButton2_->hide();
        speedButton3_->hide();
        if (!printCaption_.isEmpty())
            setWindowTitle(printCaption_);
        layout()->activate();
        resize(width(), 408);
    }
}

void TForm5::BitBtn3Click()
{
    // With Extra checked, a fresh ticket number is generated first, so TicketNumberResult carries
    // the new digits.
    if (extra()->isChecked())
        SpeedButton2Click();
    TicketNumberResult = ticketDigitTexts();
    done(OnlineResult);
}

void TForm5::CheckBox7Click()
{
    // Unchecking only re-enables the portal choice; the game boxes and the cost stay as they are.
    if (!extra()->isChecked()) {
        radioGroup2_->setEnabled(true);
        return;
    }
    // Each box that really changes fires stateChanged and CheckBox1Click, which writes its own
    // cost, so the Extra cost must be written after this loop.
    for (QCheckBox* b : {saturday(), wednesday(), spiel77(), super6(), glueck()})
        b->setChecked(false);
    radioGroup2_->setItemIndex(1);
    // The portal is forced to item 1 and locked while Extra is checked.
    radioGroup2_->setEnabled(false);
    // the Extra game's price per row and one draw's fee
    label4_->setText(formatSlipCost(TipCount * 2.25 + fees.oneDraw));
}

// The close box ends with OnlineResult; Escape is caught in keyPressEvent before it reaches here.
void TForm5::reject() { done(OnlineResult); }

void TForm5::keyPressEvent(QKeyEvent* e)
{
    // the print layout has no cancel button, so Escape does not leave the dialog
    if (e->key() == Qt::Key_Escape) {
        // Accepting the event stops Escape from reaching QDialog's own handling or the parent.
        e->accept();
        // the online layout's cancel button is "&Online"
        if (onlineLayout_)
            BitBtn3Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace zp
