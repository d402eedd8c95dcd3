#include "FreePort.h"

#include <QHostAddress>
#include <QUdpSocket>

int freeUdpPort(bool pair)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QUdpSocket first;
        if (!first.bind(QHostAddress::LocalHost, 0))
            continue;
        const int port = first.localPort();
        if (!pair)
            return port;
        if (port % 2 != 0 || port > 65534)
            continue;
        QUdpSocket second;
        if (second.bind(QHostAddress::LocalHost, static_cast<quint16>(port + 1)))
            return port;
    }
    return 0;
}
