/*
 * Sets only the object name and title of the TForm7 dialog.
 */
#include "calc/abbruchform.h"

namespace zp {

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Berechnung läuft"));
}

} // namespace zp
