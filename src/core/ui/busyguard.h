#pragma once
// Long actions that let events through must not have another long action run inside them.
#include "core/mainstate.h"

namespace zp {

// True (after telling the user) when a calculation or the draw update is under way.
bool refuseWhileBusy(const RunFlags& flags);

} // namespace zp
