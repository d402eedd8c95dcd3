#pragma once

#include <QString>

// The six CRM parameter lists of the agent's company (MyCRMParamConf): the
// kinds of address, phone and e-mail, the forms of address, the occupations
// and the company types, each id and description in order of description.
namespace THelperSQL {

QString SetSQLGetCRMParamEnderecoConf(int nEmpresaCod);
int GetCRMParamEnderecoConf(int nEmpresaCod);

QString SetSQLGetCRMParamTelefoneConf(int nEmpresaCod);
int GetCRMParamTelefoneConf(int nEmpresaCod);

QString SetSQLGetCRMParamEMailConf(int nEmpresaCod);
int GetCRMParamEMailConf(int nEmpresaCod);

QString SetSQLGetCRMParamTratamentoConf(int nEmpresaCod);
int GetCRMParamTratamentoConf(int nEmpresaCod);

QString SetSQLGetCRMParamProfissaoConf(int nEmpresaCod);
int GetCRMParamProfissaoConf(int nEmpresaCod);

QString SetSQLGetCRMParamTipoEmpresaConf(int nEmpresaCod);
int GetCRMParamTipoEmpresaConf(int nEmpresaCod);

} // namespace THelperSQL
