#pragma once

#include <QString>

// Users, teams, messaging accounts and quick replies, read at login into
// MyUsersConf, MyTeamsConf, MyMensageriaConf and MyGeneralDefaultResponseConf.
namespace THelperSQL {

QString SetSQLGetUsersConf();
int GetUsersConf();

QString SetSQLGetTeamsConf();
// Column 4 of each team is its responsible agent's name from MyUsersConf.
int GetTeamsConf();

QString SetSQLMensageriaConf(int nEquipeCod);
int GetMensageriaConf(int nEquipeCod);

QString SetSQLGeneralResponseConf();
int GetGeneralResponseConf();

} // namespace THelperSQL
