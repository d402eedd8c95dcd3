#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The values that identify the workstation to the platform.
class MachineIdentity {
public:
    // The last IPv4 address of the adapters that are up, loopback left out;
    // empty when there is none.
    static QString ipv4Address();

    // The hardware address of the first adapter that has one, as 00:1A:2B:3C:4D:5E;
    // empty when there is none.
    static QString macAddress();

    // The host name, at most 255 characters.
    static QString computerName();

    // The main-board serial number when the firmware table is readable
    // (usually root only); otherwise the machine id, which also differs from
    // one installation to the next. Nothing when no source can be read.
    static std::optional<QString> boardSerial(const QStringList &sources = boardSerialSources());

    // The files boardSerial() tries, in order.
    static QStringList boardSerialSources();
};
