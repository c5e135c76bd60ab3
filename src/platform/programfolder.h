#pragma once
#include <QString>

namespace zp {

// The folder of the executable with a trailing '/'; tests may point it elsewhere.
QString programFolder();
void setProgramFolderOverride(const QString& folder);

// Where the settings and the key file live: $XDG_CONFIG_HOME, or ~/.config when it is
// unset or empty.
QString configHome();

} // namespace zp
