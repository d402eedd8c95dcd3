#pragma once

#include <QString>

// The agent's configuration row, read at login into MyLoginConf. The users
// list must be loaded first: the supervisor's name comes from it.
namespace THelperSQL {

QString SetSQLLoginConf(const QString &sLoginUser);
int GetLoginConf(const QString &sLoginUser);

} // namespace THelperSQL
