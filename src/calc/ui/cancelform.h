#pragma once
// The progress form of the calculation: made at start-up and never shown, as the
// calculation reports through the status bar and the start button.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zp {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QLabel* label1() const { return label1_; }
    QPushButton* abortButton() const { return abort_; }
    QProgressBar* progressBar1() const { return progress_; }
    QTimer* timer1() const { return timer1_; }

public slots:
    void Timer1Timer();

private:
    QLabel* label1_ = nullptr;
    QPushButton* abort_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace zp
