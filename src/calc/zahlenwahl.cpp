/*
 * Constructs a bare dialog that sets only its object name and title.
 */
#include "calc/zahlenwahl.h"

namespace zp {

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));
}

} // namespace zp
