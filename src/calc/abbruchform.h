/*
 * Declares TForm7, a plain QDialog with nothing beyond a constructor.
 */
#pragma once
#include <QDialog>

namespace zp {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

} // namespace zp
