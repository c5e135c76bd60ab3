/*
 * Declares a dialog class whose only member is a constructor taking a parent.
 */
#pragma once
#include <QDialog>

namespace zp {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};

} // namespace zp
