#pragma once

#include <QString>

// The company's active custom forms, read at login into MyCustomFormConf so
// that the login can check every classification that opens one.
namespace THelperSQL {

QString SetSQLGetCustomFormConf(int nEmpresaCod);
int GetCustomFormConf(int nEmpresaCod);

} // namespace THelperSQL
