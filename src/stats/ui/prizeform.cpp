#include "stats/ui/prizeform.h"

namespace zp {

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Auswertung und Gewinnberechnung"));
}

} // namespace zp
