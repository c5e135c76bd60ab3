#pragma once
// Addresses typed into the settings, made ready to have a path appended.
#include <QString>

namespace zp {

// Blanks around and every trailing slash dropped, so "base + /path" never doubles a slash.
QString baseAddress(const QString& address);

} // namespace zp
