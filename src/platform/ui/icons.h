#pragma once
#include <QIcon>
#include <QStyle>

#include <initializer_list>

namespace zp {

// The style's standard icon, read from the style when it is first painted. The style reads
// every size of its picture files (after a look through the icon theme) the moment it is
// asked; for the two dozen buttons the forms make at start, most on pages not yet shown,
// that took longer than building the window. Each picture is read once and shared.
QIcon standardIcon(QStyle::StandardPixmap which);

// Looks the given standard icons up on a worker thread while the caller goes on building its
// forms: the first look through the icon theme reads the theme's index, and the main window's
// first paint would otherwise wait for it. Needs the application and its style to exist, and
// nothing else may use the icon theme until finishStandardIcons() (the icons above wait for it
// themselves). Where the desktop's platform theme brings its own icon engine the icons are
// left to be looked up on the main thread as before.
void prefetchStandardIcons(std::initializer_list<QStyle::StandardPixmap> which);
// Waits for a lookup started above and keeps its icons; nothing if none runs.
void finishStandardIcons();

} // namespace zp
