#include "online/ui/browserform.h"

namespace zp {

TWebbrow::TWebbrow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Webbrow"));
    setWindowTitle(QStringLiteral("Tipp online abgeben"));
}

} // namespace zp
