/*
 * Receives the RTP sent to a port on localhost and looks into it packet by packet, either for a
 * telephone event or for the loudness of mu-law audio. Both waits poll the socket and run the Qt
 * event loop for 5 ms between polls, so that Qt objects of the test's thread keep working. The
 * packet count and the last sender port are shared by both.
 */
#include "RtpListener.h"

#include "FreePort.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QTest>

#include <cmath>

namespace {

constexpr int TelephoneEvent = 101;
constexpr int MuLaw = 0;

// G.711 mu-law sends its bits inverted, with a bias of 0x84 in the magnitude. 0xff becomes 0x00
// and gives 132 - 132 = 0; 0x00 becomes 0xff and gives 132 - (252 << 7) = -32124.
int muLawToLinear(quint8 code)
{
    code = ~code;
    int magnitude = (((code & 0x0f) << 3) + 0x84) << ((code & 0x70) >> 4);
    return (code & 0x80) ? 0x84 - magnitude : magnitude - 0x84;
}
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
            const QNetworkDatagram datagram = socket.receiveDatagram();
            const QByteArray packet = datagram.data();
            ++received;
            lastSenderPort = datagram.senderPort();
            // The mask drops the marker bit, which may be set on an event's first packet.
            if (packet.size() > RtpHeaderSize && (packet[1] & 0x7f) == TelephoneEvent
                && packet[RtpHeaderSize] == event)
                return true;
        }
        QTest::qWait(5);
    }
    return false;
}

double RtpListener::loudness(int milliseconds)
{
    while (socket.hasPendingDatagrams())
        socket.receiveDatagram();
    double sum = 0;
    qint64 samples = 0;
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            const QByteArray packet = datagram.data();
            ++received;
            lastSenderPort = datagram.senderPort();
            if (packet.size() <= RtpHeaderSize || (packet[1] & 0x7f) != MuLaw)
                continue;
            for (qsizetype i = RtpHeaderSize; i < packet.size(); ++i)
                sum += std::abs(muLawToLinear(static_cast<quint8>(packet[i]))) / 32768.0;
            samples += packet.size() - RtpHeaderSize;
        }
        QTest::qWait(5);
    }
    return samples > 0 ? sum / samples : 0;
}
