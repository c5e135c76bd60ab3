#pragma once
#include <QDialog>

namespace zp {

class TQKSForm : public QDialog {
    Q_OBJECT
public:
    explicit TQKSForm(QWidget* parent = nullptr);
};

} // namespace zp
