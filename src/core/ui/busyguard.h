#pragma once
// Long actions that let events through must not have another long action run inside them.
#include "core/mainstate.h"

#include <QString>

namespace zp {

// What the user is told when a hand-in is under way, in the chosen language.
QString handInBusyText();

// True (after telling the user) when a calculation, the draw update or a hand-in is under way.
bool refuseWhileBusy(const RunFlags& flags);
// True (after telling the user) while the draw update or a rebuild of the history runs: the
// shown draw stays put until it ends.
bool refuseWhileUpdating(const RunFlags& flags);

} // namespace zp
