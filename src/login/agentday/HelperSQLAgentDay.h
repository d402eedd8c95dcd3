#pragma once

#include "core/records/AgentDayRecords.h"

#include <QString>

#include <array>

// The agent and the organisation codes that most statements of the working
// day carry: the agent, its supervisor (the team's responsible), team,
// operation, department and company.
struct TAgentOrganisation {
    QString sAgenteCod;
    int nSupervisorCod = 0;
    int nEquipeCod = 0;
    int nOperacaoCod = 0;
    int nDepartamentoCod = 0;
    int nEmpresaCod = 0;
};

// The statements of the agent's working day outside the configuration
// loaders. All run on the master; the writes marked background return 0 once
// handed to a statement thread.
namespace THelperSQL {

// Acknowledges a server command (background).
QString SetSQLPostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse);
int PostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse);

// The red button: 'Y' when it was off, 'N' when it was on.
QString SetSQLRedButtonAct(bool bInRedButton, const QString &sAgenteCod);
int RedButtonAct(bool bInRedButton, const QString &sAgenteCod);

// An active user of the company by login into MyLoginSup; -3 leaves it as it was.
QString SetSQLLoginSup(const QString &sLoginUser, int nEmpresaCod);
int GetLoginSup(const QString &sLoginUser, int nEmpresaCod);

// A supervisor's release of the agent's lock.
QString SetSQLInsertLoginSup(const TAgentOrganisation &org, int nPausaCod);
int InsertLoginSup(const TAgentOrganisation &org, int nPausaCod);

// The agent's restrictive-pause flag on the live dashboard (background).
QString SetSQLUpdatePausaRestritiva(const QString &sAgenteCod, bool bPausaRestritiva);
int UpdatePausaRestritiva(const QString &sAgenteCod, bool bPausaRestritiva);

// Today's pauses of one code into MyPausaQuantidade.
QString SetSQLVerificaPausaQuantidade(const QString &sAgenteCod, int nPausaCod);
int GetVerificaPausaQuantidade(const QString &sAgenteCod, int nPausaCod);

// The stored password hash and the authentication method into MyChangePassword.
QString SetSQLGetPasswordToChange(const QString &sAgenteLogin);
int GetPassword(const QString &sAgenteLogin);

// The security question and the authentication method into MyForgotPassword.
QString SetSQLGetUserQuestionAndAnswer(const QString &sAgenteLogin);
int GetUserQuestionAndAnswer(const QString &sAgenteLogin);

// Whether the typed answer is the stored one, trimmed and in any case,
// compared by the database so that the stored answer never leaves it. An
// account without an answer matches nothing.
QString SetSQLCheckRecoveryAnswer(const QString &sAgenteLogin, const QString &sTypedAnswer);
int GetRecoveryAnswerMatch(const QString &sAgenteLogin, const QString &sTypedAnswer, bool &bMatches);

// A new password hash with its question and answer, waited for; neither the
// hash nor the answer reaches a log or the journal.
QString SetSQLUpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha,
                             const QString &sAgentePergunta, const QString &sAgenteResposta);
int UpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha, const QString &sAgentePergunta,
                   const QString &sAgenteResposta);

// A change of the SIP line state (background, in the agent's state order).
using TStateMachineParams = std::array<QString, 8>;
QString SetSQLUpdateStateMachine(const TAgentOrganisation &org, int nAcaoCod, const TStateMachineParams &vParams);
int UpdateStateMachine(const TAgentOrganisation &org, int nAcaoCod, const TStateMachineParams &vParams);

// An action of the agent with the program's and the machine's identity.
struct TAppIdentity {
    QString sAppTipo;
    QString sAppVersao;
    QString sAppEndereco;
    QString sAppMacAddress;
    QString sAppHardwareId;
};
using TAGEStatusParams = std::array<QString, 5>;
QString SetSQLInsertAGEStatus(const TAgentOrganisation &org, int nAcao, const TAppIdentity &app,
                              const TAGEStatusParams &vParams);
// bBehindStateRows: handed to the statement threads behind the agent's state
// rows instead of run here (at close-down, when nobody waits for the answer).
int InsertAGEStatus(const TAgentOrganisation &org, int nAcao, const TAppIdentity &app, const TAGEStatusParams &vParams,
                    bool bBehindStateRows = false);

// The agent's membership of one phone queue.
QString SetSQLInsertPhoneQueueMember(const TQueueMember &member);
int InsertPhoneQueueMember(const TQueueMember &member);

// A call's classification (background).
QString SetSQLGravaClassificacao(const TAgentOrganisation &org, int nCanal, const TCallClassification &call);
int GravaClassificacao(const TAgentOrganisation &org, int nCanal, const TCallClassification &call);

// Closes a scheduled pause that has been taken.
QString SetSQLUpdateScheduledPause(int nPauseSchedCod);
int UpdateScheduledPause(int nPauseSchedCod);

// Opens the history row of a transferred call; with bGetLastInsertID its id
// goes to sResultLastInsertID (-3, and the text unchanged, when none is read).
QString SetSQLInsertCoreHist(const TAgentOrganisation &org, const QString &sTelefone, const QString &sCoreCtrlID,
                             const QString &sLastCoreHistID);
int InsertCoreHist(const TAgentOrganisation &org, const QString &sTelefone, const QString &sCoreCtrlID,
                   const QString &sLastCoreHistID, bool bGetLastInsertID, QString &sResultLastInsertID);

// An event of the agent's call handling with up to ten data texts
// (background, in the agent's state order).
using TAgentHistData = std::array<QString, 10>;
QString SetSQLInsertAgentHist(const QString &sAgenteCod, const QString &sEvent, const TAgentHistData &vData,
                              const QString &sCoreCtrlID, const QString &sCoreHistID);
int InsertAgentHist(const QString &sAgenteCod, const QString &sEvent, const TAgentHistData &vData,
                    const QString &sCoreCtrlID, const QString &sCoreHistID);

// The control and history ids of the agent's newest history row for a dial.
QString SetSQLGetAgentCtrlAndHist(const QString &sAgenteCod, const QString &sSIPDialExten);
int GetAgentCtrlAndHist(const QString &sAgenteCod, const QString &sSIPDialExten, QString &sResultCtrlID,
                        QString &sResultHistID);

// An ended idle period (background).
QString SetSQLInsertIdleHist(const QString &sAgenteCod, int nIdleTime, const QString &sIdleType);
int InsertIdleHist(const QString &sAgenteCod, int nIdleTime, const QString &sIdleType);

// The start or end of do-not-disturb (background).
QString SetSQLInsertDNDHist(const QString &sAgenteCod, const QString &sDateTime, const QString &sDate,
                            const QString &sTime, bool bDNDStart, const QString &sModule);
int InsertDNDHist(const QString &sAgenteCod, const QString &sDateTime, const QString &sDate, const QString &sTime,
                  bool bDNDStart, const QString &sModule);

} // namespace THelperSQL
