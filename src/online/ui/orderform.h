#pragma once
// The online order form: number of draws, price and portal choice. The click-script
// hand-in carries the row count, the Superzahl and the tip file name in it.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zp {

class RadioGroup;
class UpDown;

class TAbgabe : public QDialog {
    Q_OBJECT
public:
    explicit TAbgabe(QWidget* parent = nullptr);

    int TipCount = 0;
    QString TipFileName;

    UpDown* upDown1() const { return upDown1_; }       // carries the Superzahl
    QComboBox* comboBox1() const { return comboBox1_; } // number of draws
    QLabel* label3() const { return label3_; }          // the price
    RadioGroup* radioGroup1() const { return radioGroup1_; }

    // item 0 names the portal's host
    void setPortalUrl(const QString& portalUrl);

public slots:
    void ComboBox1Change();
    void SpeedButton14Click();

private:
    UpDown* upDown1_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QLabel* label3_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    RadioGroup* radioGroup1_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
};

} // namespace zp
