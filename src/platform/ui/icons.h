#pragma once
#include <QIcon>
#include <QStyle>

namespace zp {

// The style's standard icon, read from the style when it is first painted. The style reads
// every size of its picture files (after a look through the icon theme) the moment it is
// asked; for the two dozen buttons the forms make at start, most on pages not yet shown,
// that took longer than building the window. Each picture is read once and shared.
QIcon standardIcon(QStyle::StandardPixmap which);

} // namespace zp
