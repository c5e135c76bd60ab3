#pragma once
// How the program ends with the desktop session: a termination signal closes the main
// window the way its close box does, the session manager's request to keep data writes the
// settings, and a closed main window ends the program even while other windows are open. The
// close box ends it also while a modal box blocks the window, and the session's end (a quit
// request) closes it as the close box does.
namespace zp {

class TForm1;

void endWithSession(TForm1& main);

} // namespace zp
