/*
 * Gives out message UIDs, remembering under a lock the last second given to each agent.
 */
#include "offline_messages/views/SendUid.h"

#include <QHash>
#include <QMutex>

namespace SendUid {

QString Next(const QString &sAgenteCod, qint64 nNowSecsSinceEpoch)
{
    static QMutex lock;
    static QHash<QString, qint64> vLastGiven;
    const QMutexLocker guard(&lock);
    qint64 &nLast = vLastGiven[sAgenteCod];
    // With 1000 given last, a call at second 1000 gets 1001, and so does one after the clock went
    // back.
    nLast = std::max(nNowSecsSinceEpoch, nLast + 1);
    return sAgenteCod + QString::number(nLast);
}

} // namespace SendUid
