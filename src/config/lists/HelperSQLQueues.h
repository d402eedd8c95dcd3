#pragma once

#include <QString>

// The agent's queue memberships, the queues of the company's teams and the
// classifications, read at login into MyFilaPorUsuarioConf,
// MyFilaPorEquipeConf, MyClassificacaoConf and MyClassificacaoConfForHistory.
namespace THelperSQL {

QString SetSQLFilasPorUsuarioConf(const QString &sAgenteCod, int nEmpresaCod);
// Column 8 of every row holds nEquipeCod, the team the caller names.
int GetFilasPorUsuarioConf(const QString &sAgenteCod, int nEquipeCod, int nEmpresaCod);

QString SetSQLFilasPorEquipeConf(int nEmpresaCod);
int GetFilasPorEquipeConf(int nEmpresaCod);

QString SetSQLClassificacaoConf(int nEmpresaCod);
int GetClassificacaoConf(int nEmpresaCod);

QString SetSQLClassificacaoConfForHistory(int nEmpresaCod);
int GetClassificacaoConfForHistory(int nEmpresaCod);

} // namespace THelperSQL
