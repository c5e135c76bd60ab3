#include "online/ui/orderform.h"

namespace zp {

TAbgabe::TAbgabe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Abgabe"));
    setWindowTitle(QStringLiteral("Tipp Online abgaben"));
}

} // namespace zp
