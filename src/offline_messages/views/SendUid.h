#pragma once

#include <QString>

// The UID that ties a sent message to its stored files: the agent code
// followed by seconds since 1970 in UTC. Two sends of one agent never share
// one: within the same second the next send takes the next second.
namespace SendUid {

QString Next(const QString &sAgenteCod, qint64 nNowSecsSinceEpoch);

} // namespace SendUid
