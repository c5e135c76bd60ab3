#pragma once
#include <QString>

namespace zp {

// The folder of the executable with a trailing '/'; tests may point it elsewhere.
QString programFolder();
void setProgramFolderOverride(const QString& folder);

} // namespace zp
