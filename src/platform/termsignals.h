#pragma once
// SIGTERM (logout, shutdown), SIGHUP (the terminal went away) and SIGINT (Ctrl+C) as a Qt
// signal on the main thread, so the program can end the way its close box ends it instead
// of dying with its settings unsaved. The handler itself only writes a byte into a pipe.
#include <QObject>

class QSocketNotifier;

namespace zp {

// Catches the three signals from here on; a signal that comes before a TerminationSignals
// object exists waits in the pipe. Call it first thing in main(). Returns false when the
// pipe could not be made (the signals then keep their default action).
bool installTerminationHandlers();
// Gives the three signals their default action back.
void restoreTerminationHandlers();

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers when that has not happened yet.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void drain();
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zp
