#include "RtpListener.h"

#include "FreePort.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QTest>

namespace {

constexpr int TelephoneEvent = 101;
constexpr int RtpHeaderSize = 12;

}

RtpListener::RtpListener()
{
    socket.bind(QHostAddress::LocalHost, static_cast<quint16>(freeUdpPort(true)));
}

int RtpListener::port() const
{
    return socket.localPort();
}

bool RtpListener::awaitEvent(int event, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (socket.hasPendingDatagrams()) {
            const QByteArray packet = socket.receiveDatagram().data();
            ++received;
            if (packet.size() > RtpHeaderSize && (packet[1] & 0x7f) == TelephoneEvent
                && packet[RtpHeaderSize] == event)
                return true;
        }
        QTest::qWait(5);
    }
    return false;
}
