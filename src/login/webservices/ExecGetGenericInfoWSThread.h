#pragma once

#include "core/records/LoginGeneration.h"

#include <QList>
#include <QString>
#include <QThread>
#include <QUrl>

#include <utility>

// Asks the platform's web server for the agent's queue counters (calls
// waiting and abandoned in the agent's queues, and the agent's ring-no-answer
// count) on a thread of its own that frees itself when done; counters read
// from the answer are applied on the user-interface thread.
class TExecGetGenericInfoWSThread : public QThread
{
    Q_OBJECT

public:
    int nThreadTotalEsperas = 0;
    int nThreadTotalAbandonadas = 0;
    int nThreadTotalRNA = 0;
    // protocol + "://" + address + ":" + port
    QString sThreadParamURLAddr;
    QString sThreadParamAgentID;
    // The agent's queue ids joined by ",".
    QString sThreadParamQueueID;
    // The login that asked: the counters of an earlier one are not applied.
    const quint64 nLogin = LoginGeneration::Current();

    // A server that sends nothing for this long is given up, so that the
    // next period may ask again.
    static inline int nRequestTimeoutMs = 15000;

    QUrl RequestUrl() const;

    // On the user-interface thread: changed waiting or abandoned counts are
    // stored and shown; a ring-no-answer count above the last one notified
    // is stored and lights the self-management notification.
    static bool ApplyGenericInfo(int nTotalEsperas, int nTotalAbandonadas, int nTotalRNA);

protected:
    void run() override;

private:
    // Steps after the answer was read; false when no counter was found.
    bool EvaluateAnswer(const QString &sCode, const QString &sData,
                        const QList<std::pair<QString, QString>> &vData);
};
