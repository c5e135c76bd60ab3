#pragma once
// Print-settings dialog: draw days, games, ticket number, state lottery, offsets, paper and
// print font of a slip, with what the tips cost. Its fields are the dialog's own state
// between the print run and the ticket-number generator.
#include "print/printcost.h"
#include "stats/ticketnumber.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zp {

class RadioGroup;
class UpDown;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    // Dialog results: "Drucken", "&Online" or the close box, "Abbruch".
    enum Result { PrintResult = 1, OnlineResult = 2, AbortResult = 3 };

    explicit TForm5(QWidget* parent = nullptr);

    RadioGroup* radioGroup1() const { return radioGroup1_; }   // state lottery
    RadioGroup* radioGroup2() const { return radioGroup2_; }   // portal choice
    QComboBox* comboBox1() const { return comboBox1_; }        // paper
    QToolButton* speedButton1() const { return speedButton1_; }// its font is the print font
    // CheckBox1 .. CheckBox7
    QCheckBox* checkBox(int n) const { return checkBoxes_.at(std::size_t(n - 1)); }
    QCheckBox* saturday() const { return checkBox(1); }
    QCheckBox* wednesday() const { return checkBox(2); }
    QCheckBox* spiel77() const { return checkBox(3); }
    QCheckBox* super6() const { return checkBox(4); }
    QCheckBox* showPicture() const { return checkBox(5); }
    QCheckBox* glueck() const { return checkBox(6); }
    // UpDown1 (top), UpDown2 (left), UpDown3 .. UpDown9 (ticket digits 1..7)
    UpDown* upDown(int n) const { return upDowns_.at(std::size_t(n - 1)); }
    QLabel* costLabel() const { return label4_; }
    QPushButton* adjustButton() const { return anpassen_; }
    QPushButton* printButton() const { return bitBtn2_; }
    QPushButton* abortButton() const { return bitBtn1_; }
    QToolButton* newTicketButton() const { return speedButton2_; }
    QToolButton* checkTicketButton() const { return speedButton3_; }
    QToolButton* printerButton() const { return speedButton4_; }
    QCheckBox* extra() const { return checkBox(7); }
    QPushButton* onlineButton() const { return bitBtn3_; }
    QLabel* onlineNote() const { return label5_; }

    // The online hand-in's layout: portal choice, note and "&Online" instead of the print
    // controls; caption is MessageTexts[37]. Off puts the print layout back.
    void setOnlineLayout(bool online, const QString& caption = {});
    bool onlineLayout() const { return onlineLayout_; }

    // The print font's colour; the "Schriftart" button shows its caption in it.
    QColor printFontColour = Qt::black;
    void setPrintFontColour(const QColor& colour);

    // Fields of the dialog.
    QString TicketNumberResult;
    int TipCount = 0;
    SlipFees fees;                 // FeeOneDraw, FeeBothDays
    int SuperzahlOption = 0;
    TicketNumberFields ticket;     // TicketNumberLevel, FixedLastDigit, DataFolder, DataFileName

    // The print run shows the digits, the generator and the check.
    void showTicketControls();
    bool ticketControlsShown() const;
    TicketDigits ticketDigits() const;
    // the seven digit edits' texts joined as they are
    QString ticketDigitTexts() const;
    void setTicketDigits(const TicketDigits& digits);
    // What the boxes say for the cost.
    SlipCostInput costInput() const;

public slots:
    void CheckBox1Click();
    void BitBtn2Click();
    void RadioGroup1Click();
    void anpassenClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Edit9Change();
    // "&Online" and "Extra"
    void BitBtn3Click();
    void CheckBox7Click();

signals:
    // anpassen: the slip-position form is to be shown
    void adjustRequested();
    // a lottery other than Brandenburg and the self-defined slip puts the slip-position
    // form back to 7 x 7 blocks
    void layoutModeResetRequested();
    // the hidden printer button: the printer and tray chooser is to be filled and shown
    void printerChoiceRequested();

public:
    // The font dialog (font and colour) behind a seam: returns false when cancelled.
    using FontPicker = std::function<bool(QFont&, QColor&, QWidget*)>;
    static void setFontPicker(FontPicker picker);

protected:
    // the close box gives the online hand-over's result, as designed
    void reject() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::array<QCheckBox*, 7> checkBoxes_{};
    std::array<UpDown*, 9> upDowns_{};
    RadioGroup* radioGroup1_ = nullptr;
    RadioGroup* radioGroup2_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QToolButton* speedButton2_ = nullptr;
    QToolButton* speedButton3_ = nullptr;
    QToolButton* speedButton4_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* anpassen_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* bitBtn3_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QString printCaption_;
    bool onlineLayout_ = false;
};

} // namespace zp
