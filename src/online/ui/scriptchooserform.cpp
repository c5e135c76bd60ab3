#include "online/ui/scriptchooserform.h"

namespace zp {

TQKSForm::TQKSForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));
}

} // namespace zp
