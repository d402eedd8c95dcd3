#pragma once

#include "core/records/ChatDialRequest.h"
#include "login/agentday/HelperSQLAgentDay.h"

#include <QString>

// The statements of a chat's life: its connection and its end are background
// writes on the master; an outgoing chat is made by a procedure whose two
// output ids are read on its own connection.
namespace THelperSQL {

QString SetSQLConnectChat(const QString &sAgentCod, qint64 nCtrlID, qint64 nHistID, int nRoom);
int ConnectChat(const QString &sAgentCod, qint64 nCtrlID, qint64 nHistID, int nRoom);

struct TChatDisconnect {
    qint64 nCtrlID = -1;
    qint64 nHistID = -1;
    int nRoom = -1;
    QString sDisconnectedBy;
    int nDisconnectInfo = 0;
    bool bChatSatisfactionSurveyAct = false;
    QString sChatSatisfactionSurveyCod;
    QString sMessage;
};
QString SetSQLDisconnectChat(const QString &sAgentCod, const TChatDisconnect &chat);
int DisconnectChat(const QString &sAgentCod, const TChatDisconnect &chat);

// 0 with the new chat's ids, -2 when the call failed, -3 when the procedure
// gave no ids, -99 on an unexpected error.
int DialChat(const TAgentOrganisation &org, const TChatDialRequest &dial, qint64 &nResultLastCtrlID,
             qint64 &nResultLastHistID);

} // namespace THelperSQL
