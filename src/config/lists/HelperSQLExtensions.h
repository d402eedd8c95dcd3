#pragma once

#include <QString>

// The extensions of the agent's team (MyUserExtensionsListByTeam), the
// extensions the team may dial or hand calls and chats to
// (MyUserExtensionsListByTeamWithHas), both [row, column] and read on the
// replica after the teams list, and the active user profiles of the company
// (MyProfilesConf).
namespace THelperSQL {

QString SetSQLGetUserExtensionsListByTeam(int nEquipeCod, int nEmpresaCod);
int GetUserExtensionsListByTeam(int nEquipeCod, int nEmpresaCod);

// sInTeamID: the team codes joined by ","; only integers pass (anything else
// leaves the text empty: -1 without a statement), and no codes read nothing (-3).
QString SetSQLGetUserExtensionsListByTeamWithHas(int nEquipeCod, int nEmpresaCod, const QString &sInTeamID);
int GetUserExtensionsListByTeamWithHas(int nEquipeCod, int nEmpresaCod, const QString &sInTeamID);

QString SetSQLGetProfilesConf(int nEmpresaCod);
int GetProfilesConf(int nEmpresaCod);

} // namespace THelperSQL
