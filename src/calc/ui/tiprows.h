#pragma once
// The twelve tip rows on the "Lottotipp" page: their widgets, the field normalisation, the
// lock, clearing and the evaluation against the shown draw.
#include "platform/ui/controls.h"
#include "core/mainstate.h"
#include "calc/tipevaluation.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QToolButton>
#include <array>

namespace zp {

class TipRows : public QObject {
    Q_OBJECT
public:
    TipRows(MainState& state, QObject* parent = nullptr);

    // Builds the grid of rows; called once by the main window.
    QWidget* buildGrid(QWidget* parent);
    // The label that shows the ticket number and its evaluation.
    void setTicketLabel(QLabel* label) { ticketLabel_ = label; }

    QLineEdit* field(int row, int pos) const { return fields_[row][pos]; }   // row 0..11, pos 0..5
    ClickLabel* lockLabel(int row) const { return lockLabels_[row]; }
    QLabel* hitsLabel(int row) const { return hitsLabels_[row]; }
    QLabel* qsLabel(int row) const { return qsLabels_[row]; }
    QToolButton* rowButton(int row) const { return rowButtons_[row]; }
    bool isLocked(int row) const;
    bool isPresent(int row) const { return !fields_[row][0]->text().isEmpty(); }
    std::array<std::array<QString, 6>, TipRowCount> texts() const;
    // The fields' texts, without evaluating.
    void setTexts(const std::array<std::array<QString, 6>, TipRowCount>& texts);
    // Shows rows and their evaluation that were made without the fields, as Komplettcheck
    // would show them (colours, labels, sound).
    void showRows(const std::array<std::array<QString, 6>, TipRowCount>& texts, const EvaluationResult& r);

public slots:
    void Edit1Change(QLineEdit* field);
    void Edit1Exit();
    void Label30Click(ClickLabel* label);
    int SpeedButton11Click();
    void Loeschendertipp();
    int Komplettcheck();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyResult(const EvaluationResult& r);

    MainState& state_;
    QLabel* ticketLabel_ = nullptr;
    std::array<std::array<QLineEdit*, 6>, TipRowCount> fields_{};
    std::array<ClickLabel*, TipRowCount> lockLabels_{};
    std::array<QLabel*, TipRowCount> hitsLabels_{};
    std::array<QLabel*, TipRowCount> qsLabels_{};
    std::array<QToolButton*, TipRowCount> rowButtons_{};
};

} // namespace zp
