/*
 * Reads the workstation's network addresses, host name and a hardware or installation id from the
 * running system. Nothing is cached, so each call asks again and may answer differently once
 * adapters change. The two address lookups choose differently: one takes the last match, the other
 * the first.
 */
#include "platform/os/MachineIdentity.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace {

bool isLiveAdapter(const QNetworkInterface &adapter)
{
    const auto flags = adapter.flags();
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
        && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

} // namespace

QString MachineIdentity::ipv4Address()
{
    QString sLast;
    for (const QNetworkInterface &adapter : QNetworkInterface::allInterfaces()) {
        if (!isLiveAdapter(adapter))
            continue;
        for (const QNetworkAddressEntry &entry : adapter.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                sLast = address.toString();
        }
    }
    return sLast;
}

QString MachineIdentity::macAddress()
{
    for (const QNetworkInterface &adapter : QNetworkInterface::allInterfaces()) {
        // An adapter that is down still counts here, unlike for the IPv4 address, so unplugging a
        // cable need not change the result.
        if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString sAddress = adapter.hardwareAddress().toUpper();
        // Six pairs of digits and five colons make 17 characters; longer or missing hardware
        // addresses are passed over.
        if (sAddress.size() == 17 && sAddress != QLatin1String("00:00:00:00:00:00"))
            return sAddress;
    }
    return {};
}

QString MachineIdentity::computerName()
{
    return QSysInfo::machineHostName().left(255);
}

std::optional<QString> MachineIdentity::boardSerial(const QStringList &sources)
{
    for (const QString &sSource : sources) {
        QFile file(sSource);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // An empty or blank file counts as no answer, and the next source is tried.
        const QString sValue = QString::fromUtf8(file.read(4096)).trimmed();
        if (!sValue.isEmpty())
            return sValue;
    }
    return std::nullopt;
}

QStringList MachineIdentity::boardSerialSources()
{
    return {QStringLiteral("/sys/class/dmi/id/board_serial"), QStringLiteral("/etc/machine-id"),
            QStringLiteral("/var/lib/dbus/machine-id")};
}
