#include "platform/os/SignalNotifier.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

struct SignalNotifier::PreviousHandler {
    int nSignal;
    struct sigaction action;
};

namespace {

// [0] written by the handler, [1] read by the event loop.
int signalSockets[2] = {-1, -1};

void WriteSignalNumber(int nSignal)
{
    const int nSavedErrno = errno;
    const unsigned char nByte = static_cast<unsigned char>(nSignal);
    // A full socket means the event loop has not read the earlier ones yet;
    // it is woken already, so dropping this one loses nothing it would do.
    [[maybe_unused]] const ssize_t nWritten = ::write(signalSockets[0], &nByte, 1);
    errno = nSavedErrno;
}

void CloseSockets()
{
    for (int &fd : signalSockets) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

SignalNotifier::SignalNotifier(std::initializer_list<int> signalNumbers, std::function<void(int)> onSignal,
                               QObject *parent)
    : QObject(parent), OnSignal(std::move(onSignal))
{
    if (signalSockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(signalSockets[1], F_SETFL, ::fcntl(signalSockets[1], F_GETFL) | O_NONBLOCK);

    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { ReadPending(); });

    struct sigaction action = {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    bWatching = true;
    for (const int nSignal : signalNumbers) {
        PreviousHandler old{nSignal, {}};
        if (::sigaction(nSignal, &action, &old.action) != 0) {
            bWatching = false;
            continue;
        }
        previous.push_back(old);
    }
}

SignalNotifier::~SignalNotifier()
{
    for (const PreviousHandler &old : previous)
        ::sigaction(old.nSignal, &old.action, nullptr);
    // Only the notifier that opened the socket pair closes it.
    if (notifier) {
        delete notifier;
        CloseSockets();
    }
}

void SignalNotifier::ReadPending()
{
    unsigned char buffer[16];
    ssize_t nRead = 0;
    while ((nRead = ::read(signalSockets[1], buffer, sizeof buffer)) > 0) {
        for (ssize_t n = 0; n < nRead; ++n)
            OnSignal(buffer[n]);
    }
}
