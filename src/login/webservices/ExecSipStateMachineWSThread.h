#pragma once

#include <QString>
#include <QThread>
#include <QUrl>

// Reports one SIP state change to the customer's web hook: a GET to the base
// address with the state's parameters, on a thread of its own that frees
// itself when the answer (or the time-out) has come.
class TExecSipStateMachineWSThread : public QThread
{
    Q_OBJECT

public:
    QString sThreadBaseURL;
    QString sThreadParamSIPState;
    QString sThreadParamUID;
    QString sThreadParamDialStatus;
    QString sThreadParamPhoneNumber;
    QString sThreadParamCoreCtrlID;
    QString sThreadParamDisconnectedBy;
    QString sThreadParamDateTime;

    // The request's address: the base address with the parameters in the
    // order the web hook reads them, each encoded as a query value.
    QUrl RequestUrl() const;

protected:
    void run() override;
};
