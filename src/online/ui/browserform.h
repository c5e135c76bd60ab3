#pragma once
#include <QDialog>

namespace zp {

class TWebbrow : public QDialog {
    Q_OBJECT
public:
    explicit TWebbrow(QWidget* parent = nullptr);
};

} // namespace zp
