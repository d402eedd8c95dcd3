#pragma once

// Branch-local stand-in until the queue-counter request lands from its own
// branch; this file goes at that merge.

#include <QString>
#include <QThread>

// Asks the web server for the queue counters of the agent.
class TExecGetGenericInfoWSThread : public QThread
{
    Q_OBJECT

public:
    QString sThreadParamURLAddr;
    QString sThreadParamAgentID;
    QString sThreadParamQueueID;

protected:
    void run() override;
};
