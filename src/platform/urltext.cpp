/*
 * Trims blanks, then chops each trailing slash: " a/b// " gives "a/b".
 */
#include "platform/urltext.h"

namespace zp {

QString baseAddress(const QString& address)
{
    QString base = address.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

} // namespace zp
