#include "platform/programend.h"

#include <atomic>

namespace zp::programEnd {

namespace {
// read from the transfer threads as well
std::atomic<bool> g_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
} // namespace

void request() { g_requested = true; }
bool requested() { return g_requested; }
void reset() { g_requested = false; }

} // namespace zp::programEnd
