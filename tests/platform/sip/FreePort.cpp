/*
 * Binds throwaway loopback sockets to ports the system picks until one fits, giving 0 after a
 * hundred misses.
 */
#include "FreePort.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <array>

int freeUdpPort(bool media)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QUdpSocket first;
        if (!first.bind(QHostAddress::LocalHost, 0))
            continue;
        const int port = first.localPort();
        if (!media)
            return port;
        // At 65532 the third port above is 65535, the last there is.
        if (port % 4 != 0 || port > 65532)
            continue;
        std::array<QUdpSocket, 3> above;
        bool free = true;
        for (int i = 0; i < 3 && free; ++i)
            free = above[i].bind(QHostAddress::LocalHost, static_cast<quint16>(port + 1 + i));
        if (free)
            return port;
    }
    return 0;
}
