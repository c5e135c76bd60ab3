/*
 * Declares the entry dialog and the accessors for its controls. The accessors use at(), so an
 * index outside an array throws std::out_of_range.
 */
#pragma once
// Manual draw entry form.
#include <QDialog>
#include <array>

class QLineEdit;

namespace zp {

class DatePicker;
class UpDown;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    DatePicker* dateTimePicker1() const { return picker_; }
    UpDown* upDown(int n) const { return upDowns_.at(n); }        // 1..6 numbers, 7 bonus, 8 Superzahl
    QLineEdit* spiel77(int n) const { return spiel77_.at(n); }    // S77_1 .. S77_7
    QLineEdit* super6(int n) const { return super6_.at(n); }      // SS_1 .. SS_6

private:
    DatePicker* picker_ = nullptr;
    // Index 0 is unused in all three arrays; each size is one more than its highest index.
    std::array<UpDown*, 9> upDowns_{};
    std::array<QLineEdit*, 8> spiel77_{};
    std::array<QLineEdit*, 7> super6_{};
};

} // namespace zp
