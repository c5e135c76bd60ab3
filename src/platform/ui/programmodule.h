#pragma once
// Parts of the program that bring heavy libraries (the browser engine, sound) are modules
// beside the executable, loaded the first time they are needed: a start that never needs
// them maps none of their libraries.
#include <QString>

class QObject;

namespace zp {

// The module's root object, loaded once and kept until the program ends; null when it
// cannot be loaded, with the reason in *error.
QObject* programModule(const QString& fileName, QString* error = nullptr);

// Where the modules are looked for: the executable's folder, or this one (tests run from
// elsewhere); empty restores the executable's folder.
void setProgramModuleFolder(const QString& folder);

} // namespace zp
