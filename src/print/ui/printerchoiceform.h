#pragma once
#include <QDialog>

namespace zp {

class TDruckerwahl : public QDialog {
    Q_OBJECT
public:
    explicit TDruckerwahl(QWidget* parent = nullptr);
};

} // namespace zp
