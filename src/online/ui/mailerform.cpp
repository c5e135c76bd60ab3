/*
 * Defines a bare e-mail dialog that sets only its object name and title.
 */
#include "online/ui/mailerform.h"

namespace zp {

TMailerForm::TMailerForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MailerForm"));
    setWindowTitle(QStringLiteral("Quenzels Ziffernpilot Email-Client"));
}

} // namespace zp
