#pragma once
// The number weighting and picker form: one box per number 1..59 whose tooltip holds its
// weight. It shows and edits the weights of the candidate list and serves as the row
// editor of the "Lottotipp" page with its random pick.
#include <QCheckBox>
#include <QDialog>
#include <array>

class QPushButton;
class QLabel;
class QTimer;
class QToolButton;

namespace zp {

class NumberBox : public QCheckBox {
    Q_OBJECT
public:
    NumberBox(int number, QWidget* parent);
    int number() const { return number_; }
signals:
    // before the box handles the press, so a left click knows its button when it toggles
    void pressed(Qt::MouseButton button);
    void hovered();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
private:
    int number_;
};

class TForm6 : public QDialog {
    Q_OBJECT
public:
    // modal results besides Accepted and Rejected
    static constexpr int Retry = 4;
    static constexpr int Abort = 3;

    explicit TForm6(QWidget* parent = nullptr);

    NumberBox* box(int n) const { return boxes_.at(std::size_t(n)); }   // 1..59
    QString weightText(int n) const;
    void setWeightText(int n, const QString& text);
    void setFaceColour(int n);
    void setYellow(int n);
    bool isYellow(int n) const;
    QString statusText() const;

    QPushButton* okButton() const { return bitBtn1_; }
    QPushButton* abortButton() const { return bitBtn2_; }
    QPushButton* rechnenButton() const { return bitBtn3_; }
    QPushButton* zufallButton() const { return bitBtn4_; }
    QTimer* timer() const { return timer1_; }

    // random pick state
    std::array<int, 27> picks{};   // 1..26
    int pickIndex = 0;
    bool rightButton = false;
    int pickCount = 0;

    void done(int result) override;

public slots:
    void CheckBox1Click(NumberBox* b);
    void CheckBox17MouseDown(NumberBox* b, Qt::MouseButton button);
    void CheckBox1MouseMove(NumberBox* b);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn4Click();
    void Timer1Timer();
    void FormClose();

private:
    void showWeight(NumberBox* b);

    std::array<NumberBox*, 60> boxes_{};
    QToolButton* speedButton1_ = nullptr;
    QToolButton* speedButton2_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* bitBtn3_ = nullptr;
    QPushButton* bitBtn4_ = nullptr;
    QLabel* statusBar1_ = nullptr;   // wraps, so a long weight line shows whole
    QTimer* timer1_ = nullptr;
};

} // namespace zp
