/*
 * Holds one unbound UDP socket with SO_TIMESTAMP set, from construction to destruction; outside
 * Unix it opens nothing.
 */
#include "platform/sip/linphone/ReceiveTimestampHold.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

ReceiveTimestampHold::ReceiveTimestampHold()
{
#ifdef Q_OS_UNIX
    descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return;
    const int on = 1;
    if (::setsockopt(descriptor, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on) != 0) {
        ::close(descriptor);
        // Marks the hold as failed and keeps the destructor from closing the number again.
        descriptor = -1;
    }
#endif
}

ReceiveTimestampHold::~ReceiveTimestampHold()
{
#ifdef Q_OS_UNIX
    if (descriptor >= 0)
        ::close(descriptor);
#endif
}
