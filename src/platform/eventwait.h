#pragma once
#include <functional>

namespace zp {

// Runs job on a worker thread while the calling thread keeps handling its events, so a
// window repaints and its buttons answer during a slow call. Returns when job has ended.
void runKeepingEventsAlive(const std::function<void()>& job);
// How many such waits are under way on this thread; the program does not end under one.
int waitsUnderWay();

} // namespace zp
