#pragma once

#include "login/agentday/HelperSQLAgentDay.h"

#include <QString>

#include <array>

// The statements of the chat positions' states and of the offers of free
// rooms to the chat queues. All are foreground writes on the master.
namespace THelperSQL {

using TChatStateParams = std::array<QString, 5>;

// A position's state, recorded with the SIP state codes; nSala is the room.
QString SetSQLChatStateMachine(const TAgentOrganisation &org, int nAcaoCod, int nSala, int nCanal,
                               const TChatStateParams &vParams);
int ChatStateMachine(const TAgentOrganisation &org, int nAcaoCod, int nSala, int nCanal,
                     const TChatStateParams &vParams);

// Offers a free room to the agent's receptive chat queues (codes joined by ",").
QString SetSQLRequestChat(const QString &sAgentCod, int nRoom, const QString &sInQueueID);
int RequestChat(const QString &sAgentCod, int nRoom, const QString &sInQueueID);

// Withdraws every offer of the agent.
QString SetSQLCancelRequestChat(const QString &sAgentCod);
int CancelRequestChat(const QString &sAgentCod);

// Withdraws the offer of one room.
QString SetSQLCancelRequestChatByRoom(const QString &sAgentCod, int nRoom);
int CancelRequestChatByRoom(const QString &sAgentCod, int nRoom);

} // namespace THelperSQL
