#pragma once

#include "core/records/Enumerations.h"

#include <QString>

// The integration groups of the moments of a service and the SIP-state web
// hook, read at login into the integration records and MyWebhookConf.
namespace THelperSQL {

QString SetSQLIntegradorConf(int nIntegradorCod);
// Fills the record of the moment. For the two classification moments the
// group goes to MyIntegradorClassificationConf under nGenericPos, the
// classification row's HasClassificacaoCod; the other moments do not use it.
int GetIntegradorConf(TIntegratorWhen_OPT tIntegratorWhen, int nIntegradorCod, int nGenericPos = -1);

QString SetSQLWebhookConf(int nWebhookCod);
int GetWebhookConf(int nWebhookCod);

} // namespace THelperSQL
