#pragma once

#include <QString>

// The addresses of the configured PBX (master and slave), against which the
// sender of a server command or a call is checked. A proxy may be configured
// by name: its addresses are looked up when the SIP host starts and when a
// registration refreshes; until a lookup answers the last ones found hold.
namespace PbxAddresses {

// Looks the master and slave up again (in the background; the answer comes
// through the event loop). A name that does not resolve is logged.
void Refresh();

// Whether the host, an address or the name as configured, is the PBX.
bool IsThePBX(const QString &sHost);

// The host of "host", "host:port" or "[v6]:port".
QString HostOf(const QString &sAddress);

} // namespace PbxAddresses
