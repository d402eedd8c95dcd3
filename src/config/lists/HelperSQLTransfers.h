#pragma once

#include <QString>

// The call and chat targets of the agent's team (IVR menus, satisfaction
// surveys, virtual extensions for transfer and for consultation, the agents of
// the teams it may hand over to), its conference rooms and the company's
// stores, read at login into the lists of ConfigListsTelephony.h.
namespace THelperSQL {

QString SetSQLXferUraConf(int nEquipeCod);
int GetXferUraConf(int nEquipeCod);

QString SetSQLXferPesquisaPosAtendimentoConf(int nEquipeCod);
int GetXferPesquisaPosAtendimentoConf(int nEquipeCod);

QString SetSQLXferVirtualExtenConf(int nEquipeCod);
int GetXferVirtualExtenConf(int nEquipeCod);

QString SetSQLXferConsultationConf(int nEquipeCod);
int GetXferConsultationConf(int nEquipeCod);

// The queues offered for transfer come from the queue lists the login has
// already read: this pair reads nothing, touches no list and answers 0.
QString SetSQLXferQueueConf(int nEquipeCod);
int GetXferQueueConf(int nEquipeCod);

// Agents of every team the agent's team may hand over to, without the agent
// itself: sSipExten is the agent's own extension (its SIP account name).
QString SetSQLXferExtenConf(int nEquipeCod, const QString &sSipExten);
int GetXferExtenConf(int nEquipeCod, const QString &sSipExten);

QString SetSQLConferenciaConf(int nEquipeCod);
int GetConferenciaConf(int nEquipeCod);

QString SetSQLLojaConf(int nEmpresaCod);
int GetLojaConf(int nEmpresaCod);

} // namespace THelperSQL
