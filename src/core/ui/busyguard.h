#pragma once
// Long actions that let events through must not have another long action run inside them.
#include "core/mainstate.h"

namespace zp {

inline constexpr char kHandInBusyText[] =
    "Die Tipps werden gerade abgegeben. Bitte warten Sie, bis die Abgabe beendet ist.";

// True (after telling the user) when a calculation, the draw update or a hand-in is under way.
bool refuseWhileBusy(const RunFlags& flags);

} // namespace zp
