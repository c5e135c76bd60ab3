#pragma once
// The program is ending: once the main window's close or a termination signal has been asked
// for, nothing new leaves the program (no request, no mail, no document or address opened, no
// program started) and no box waits for an answer. Work under way sees the request at its
// next safe point; a request already on the wire is broken off.
namespace zp::programEnd {

// Safe in a signal handler.
void request();
bool requested();
// A new main window starts with nothing asked (the window tests make several in one process).
void reset();

} // namespace zp::programEnd
