#pragma once
// Print-settings dialog. For now it holds the controls whose state the settings keep.
#include <QColor>
#include <QDialog>

class QComboBox;
class QToolButton;

namespace zp {

class RadioGroup;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    RadioGroup* radioGroup1() const { return radioGroup1_; }   // state lottery
    RadioGroup* radioGroup2() const { return radioGroup2_; }   // portal choice
    QComboBox* comboBox1() const { return comboBox1_; }        // paper
    QToolButton* speedButton1() const { return speedButton1_; }// its font is the print font

    QColor printFontColour = Qt::black;

private:
    RadioGroup* radioGroup1_ = nullptr;
    RadioGroup* radioGroup2_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
};

} // namespace zp
