/*
 * Declares a bare dialog class whose only member is its constructor.
 */
#pragma once
#include <QDialog>

namespace zp {

class TMailerForm : public QDialog {
    Q_OBJECT
public:
    explicit TMailerForm(QWidget* parent = nullptr);
};

} // namespace zp
