#pragma once
#include <QDialog>

namespace zp {

class TAbgabe : public QDialog {
    Q_OBJECT
public:
    explicit TAbgabe(QWidget* parent = nullptr);
};

} // namespace zp
