#pragma once

#include <QString>

// The criteria every list read shares: the agent, the company, the agent's
// offline-message queues and channels (ids joined by ",").
struct TOfflineMessageListScope {
    QString sAgenteCod;
    int nEmpresaCod = 0;
    QString sInQueueID;
    QString sInCanalID;
};

// One search criterion per field; an empty one sets no filter.
struct TOfflineMessageSearch {
    QString sSubject;
    QString sFrom;
    QString sTo;
    // "yyyy-mm-dd"
    QString sDate;
};

namespace THelperSQL {

// The newest messages of the last two months received (In) or sent (Out),
// oldest first, without the held ones (sNotInMessageID, ids joined by ",")
// and within the 1000 slots the held rows leave.
QString SetSQLReadOfflineMessageIn(const TOfflineMessageListScope &scope, const QString &sNotInMessageID,
                                   int nCountTabOpen);
QString SetSQLReadOfflineMessageOut(const TOfflineMessageListScope &scope, const QString &sNotInMessageID,
                                    int nCountTabOpen);
// Both directions, filtered; the texts are matched literally.
QString SetSQLSearchOfflineMessage(const TOfflineMessageListScope &scope, const TOfflineMessageSearch &search);

} // namespace THelperSQL
