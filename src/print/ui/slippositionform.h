#pragma once
// Slip-position form: the positions of the crosses and game marks of a self-defined slip.
#include "print/ticketlayout.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace zp {

class RadioGroup;

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    // Edit1 .. Edit23
    QLineEdit* edit(int n) const;
    RadioGroup* radioGroup1() const { return radioGroup1_; }
    // The edits and the mode as the slip steps read and write them.
    SlipPositionEdits positions() const;
    void setPositions(const SlipPositionEdits& p);

private:
    RadioGroup* radioGroup1_ = nullptr;
    std::array<QLineEdit*, 24> edits_{};   // Edit1 .. Edit23
};

} // namespace zp
