#pragma once

#include <QString>

// The company's chat engines with all their settings (MyChatsConf, 103
// columns, switched-off engines included) and the engine and queue pairs
// through which the agent's team starts chats (MyChatMotorSaidaConf, whose
// description, switch and type come from MyChatsConf: read that first).
namespace THelperSQL {

QString SetSQLGetChatsConf(int nEmpresaCod);
int GetChatsConf(int nEmpresaCod);

QString SetSQLGetChatMotorSaidaConf(int nEquipeCod, int nEmpresaCod);
int GetChatMotorSaidaConf(int nEquipeCod, int nEmpresaCod);

} // namespace THelperSQL
