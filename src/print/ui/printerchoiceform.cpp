#include "print/ui/printerchoiceform.h"

namespace zp {

TDruckerwahl::TDruckerwahl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Druckerwahl"));
    setWindowTitle(QStringLiteral("Drucker und Schacht Auswahl"));
}

} // namespace zp
