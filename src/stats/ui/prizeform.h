#pragma once
// "Auswertung und Gewinnberechnung": the winnings per prize class from the number of
// winning rows and the quotas, with the average quotas or the quotas of the draw date
// read from the state lottery's quota page.
#include "stats/quotas.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zp {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // Set by the opener.
    QString proxyHost;
    QString proxyPort;
    QString programFolder;    // trailing '/'
    double drawDate = 0;
    QString quotaPageUrl;     // setting QuotaPageURL

    QLineEdit* countEdit(int k) const { return counts_[std::size_t(k)]; }   // Edit1..Edit8
    QLineEdit* quotaEdit(int k) const { return quotas_[std::size_t(k)]; }   // Edit9..Edit16
    QLabel* prizeLabel(int k) const { return prizes_[std::size_t(k)]; }     // Label12..Label19
    QLabel* totalLabel() const { return total_; }                           // Label20
    QToolButton* averageButton() const { return speedButton1_; }
    QToolButton* downloadButton() const { return speedButton2_; }
    QLabel* statusPanel(int i) const { return panels_[std::size_t(i)]; }

public slots:
    void Edit9Change();
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    std::array<QLineEdit*, PrizeClassCount> counts_{};
    std::array<QLineEdit*, PrizeClassCount> quotas_{};
    std::array<QLabel*, PrizeClassCount> prizes_{};
    QLabel* total_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QToolButton* speedButton2_ = nullptr;
    QPushButton* close_ = nullptr;
    std::array<QLabel*, 2> panels_{};
    QString lastError_;         // the conversion error the bar shows, if it still does
    QString textBeforeError_;   // what the bar said before that error
};

} // namespace zp
