#pragma once

#include <QString>

// The company's dialling campaigns (MyCampaignsConf, inactive ones included,
// with the captions of their hundred agent-panel fields) and its mailings
// (MyMailingsConf, lead timings in seconds).
namespace THelperSQL {

QString SetSQLGetCampaignsConf(int nEmpresaCod);
int GetCampaignsConf(int nEmpresaCod);

QString SetSQLGetMailingsConf(int nEmpresaCod);
int GetMailingsConf(int nEmpresaCod);

} // namespace THelperSQL
