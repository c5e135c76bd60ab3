#include "platform/termsignals.h"

#include "platform/programend.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zp {

namespace {

int pipeFds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only async-signal-safe calls here; the byte carries the signal number. The end counts
// from the signal on, also for work that lets no events through until it is done (its
// report is then not opened).
void onSignal(int signalNumber)
{
    programEnd::request();
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
    errno = saved;
}

bool makePipe()
{
    if (pipeFds[0] >= 0)
        return true;
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeFds[0] = pipeFds[1] = -1;
        return false;
    }
    return true;
}

} // namespace

bool installTerminationHandlers()
{
    if (!makePipe())
        return false;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &sa, nullptr);
    return true;
}

void restoreTerminationHandlers()
{
    for (int s : kSignals)
        ::signal(s, SIG_DFL);
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (!installTerminationHandlers())
        return;
    notifier_ = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::drain()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], bytes, sizeof bytes);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            emit received(bytes[i]);
    }
}

} // namespace zp
