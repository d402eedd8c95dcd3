/*
 * Finds a UDP socket this process already has open by going through its descriptors, then watches
 * it with a Qt notifier and polls it on request. The descriptor is borrowed: it is never closed
 * here, so its number can come to mean something else, which stillBound() checks.
 */
#include "platform/sip/linphone/SipSocketWatch.h"

#include <QDir>

#ifdef Q_OS_UNIX
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#endif

namespace {

// Only Unix systems are asked; elsewhere no socket is found and the core's
// timer alone takes in the datagrams.
bool isUdpSocketOnPort(int descriptor, int port)
{
#ifdef Q_OS_UNIX
    int type = 0;
    socklen_t typeLength = sizeof type;
    // The query fails for closed descriptors and for files and pipes, and the type rules out TCP
    // sockets on the same port.
    if (::getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_DGRAM)
        return false;
    sockaddr_storage address{};
    socklen_t addressLength = sizeof address;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &addressLength) != 0)
        return false;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port) == port;
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port) == port;
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(port)
#endif
    return false;
}

} // namespace

std::unique_ptr<SipSocketWatch> SipSocketWatch::find(int port)
{
    // The entries are links to names such as "socket:[123]" that lead to no file, and QDir lists
    // those only with the System flag. Where the folder does not exist the list is empty and the
    // result null.
    const QStringList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : descriptors) {
        bool number = false;
        const int descriptor = name.toInt(&number);
        if (number && isUdpSocketOnPort(descriptor, port))
            return std::unique_ptr<SipSocketWatch>(new SipSocketWatch(descriptor, port));
    }
    return nullptr;
}

SipSocketWatch::SipSocketWatch(int socketDescriptor, int boundPort)
    : descriptor(socketDescriptor),
      port(boundPort),
      notifier(socketDescriptor, QSocketNotifier::Read)
{
    connect(&notifier, &QSocketNotifier::activated, this, &SipSocketWatch::readable);
}

bool SipSocketWatch::datagramWaiting() const
{
#ifdef Q_OS_UNIX
    pollfd waiting{descriptor, POLLIN, 0};
    // A zero timeout makes this a check that never blocks. POLLIN is tested as well, because poll
    // also counts a descriptor that has only an error to report.
    return ::poll(&waiting, 1, 0) == 1 && (waiting.revents & POLLIN) != 0;
#else
    return false;
#endif
}

void SipSocketWatch::setWatching(bool watching)
{
    notifier.setEnabled(watching);
}

bool SipSocketWatch::stillBound() const
{
    // The type and port are asked again because the system reuses the numbers of closed
    // descriptors.
    return isUdpSocketOnPort(descriptor, port);
}

int SipSocketWatch::widenReceiveQueue(int bytes)
{
#ifdef Q_OS_UNIX
    // The kernel caps the request at the system's limit (net.core.rmem_max)
    // and doubles it for its own bookkeeping.
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    // Read back, as a successful request does not tell how much was granted.
    int granted = 0;
    socklen_t length = sizeof granted;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &granted, &length) == 0 ? granted : 0;
#else
    Q_UNUSED(bytes)
    return 0;
#endif
}

#include "moc_SipSocketWatch.cpp"
