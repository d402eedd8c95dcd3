#pragma once

#include <QString>

// What the server-command reader runs on the user-interface thread for each
// command it acknowledged: the command's variables ("#" + name + "#" + value
// pairs) become the stored values, then the controller's operation acts on
// them. Each answers what the operation answered.
namespace ServerCommands {

// "AgentLogout": the agent is logged off when the variables are "#Active#True" in any case.
bool AgentLogout(const QString &sVariables);
// "AgentUnPauseRestrict".
bool AgentUnPauseRestrict();
// "QueueInfo": waiting and abandoned calls (0 when missing or not a number).
bool QueueInfo(const QString &sVariables);
// "QueueTime": the seconds the current call waited in its queue.
bool QueueTime(const QString &sVariables);
// "SetProtocol": the protocol ("0000000000" when missing).
bool SetProtocol(const QString &sVariables);
// "SetExternalCod": the external code (empty when missing).
bool SetExternalCod(const QString &sVariables);
// "SetCtrlID": the control and history ids ("0" when missing).
bool SetCtrlID(const QString &sVariables);

} // namespace ServerCommands
