// The controller's side of the agent-day statements: each adds the agent's
// values of the configuration row, runs its statement and logs the
// statement's message with the code when it fails (no box: the working day
// goes on).
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/db/UnjournaledWrites.h"
#include "core/records/Variables.h"
#include "login/agentday/AgentDayMessages.h"
#include "login/agentday/AgentStateWrites.h"
#include "login/agentday/HelperSQLAgentDay.h"

namespace {

TAgentOrganisation Organisation()
{
    return {MyLoginConf.sAgenteCod,   MyLoginConf.nEquipeRespCod,   MyLoginConf.nEquipeCod,
            MyLoginConf.nOperacaoCod, MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
}

bool Write(const char *sName, const TTextTriple &message, const std::function<int()> &executor,
           bool bCallRecord = false)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, FailureNotice::LogOnly, false, bCallRecord}, executor);
}

// A write that lands after the agent's state rows asked for before it.
bool WriteAfterStateRows(const char *sName, const TTextTriple &message, const std::function<int()> &executor,
                         bool bCallRecord = false)
{
    AgentStateWrites::Drain();
    return Write(sName, message, executor, bCallRecord);
}

} // namespace

bool TValidate::UpdateStateMachine(int nAcaoCod, const std::array<QString, 8> &vParams)
{
    return Write("UpdateStateMachine", untTranslate::MSG_3012,
                 [&] { return THelperSQL::UpdateStateMachine(Organisation(), nAcaoCod, vParams); });
}

bool TValidate::InsertPhoneQueueMember(const TQueueMember &member)
{
    return Write("InsertPhoneQueueMember", untTranslate::MSG_3196,
                 [&] { return THelperSQL::InsertPhoneQueueMember(member); });
}

bool TValidate::GravaClassificacao(const TCallClassification &call)
{
    // Calls classified here are phone calls: channel 1. The row joins the
    // agent's state rows on the statement threads, behind the call's own.
    return Write("GravaClassificacao", untTranslate::MSG_3012,
                 [&] { return THelperSQL::GravaClassificacao(Organisation(), 1, call); }, true);
}

bool TValidate::InsertCoreHist(const QString &sTelefone, const QString &sCoreCtrlID, const QString &sLastCoreHistID,
                               bool bGetLastInsertID, QString &sResultLastInsertID)
{
    return WriteAfterStateRows("InsertCoreHist", untTranslate::MSG_3139, [&] {
        return THelperSQL::InsertCoreHist(Organisation(), sTelefone, sCoreCtrlID, sLastCoreHistID, bGetLastInsertID,
                                          sResultLastInsertID);
    }, true);
}

bool TValidate::InsertAgentHist(const QString &sEvent, const std::array<QString, 10> &vData,
                                const QString &sCoreCtrlID, const QString &sCoreHistID)
{
    return Write("InsertAgentHist", untTranslate::MSG_3140, [&] {
        return THelperSQL::InsertAgentHist(MyLoginConf.sAgenteCod, sEvent, vData, sCoreCtrlID, sCoreHistID);
    }, true);
}

bool TValidate::UpdateScheduledPause(int nPauseSchedCod)
{
    return WriteAfterStateRows("UpdateScheduledPause", untTranslate::MSG_3042,
                 [&] { return THelperSQL::UpdateScheduledPause(nPauseSchedCod); });
}

bool TValidate::GetAgentCtrlAndHist(const QString &sSIPDialID, QString &sResultCtrlID, QString &sResultHistID)
{
    const QString sMethod = QStringLiteral("GetAgentCtrlAndHist");
    return CallStatement({sMethod, sMethod, &untTranslate::MSG_3141}, [&] {
        return THelperSQL::GetAgentCtrlAndHist(MyLoginConf.sAgenteCod, sSIPDialID, sResultCtrlID, sResultHistID);
    });
}

bool TValidate::InsertIdleHist(int nIdleTime, const QString &sIdleType)
{
    return Write("InsertIdleHist", untTranslate::MSG_3169,
                 [&] { return THelperSQL::InsertIdleHist(MyLoginConf.sAgenteCod, nIdleTime, sIdleType); });
}

bool TValidate::InsertDNDHist(const QString &sDateTime, const QString &sDate, const QString &sTime, bool bDNDStart,
                              const QString &sModule)
{
    return Write("InsertDNDHist", untTranslate::MSG_3195, [&] {
        return THelperSQL::InsertDNDHist(MyLoginConf.sAgenteCod, sDateTime, sDate, sTime, bDNDStart, sModule);
    });
}

bool TValidate::RedButtonAct(bool bInRedButton)
{
    // A press the database did not take leaves the button as it was: a replay
    // of the journal must not raise or withdraw the request behind the agent.
    const UnjournaledWrites unjournaled;
    return Write("RedButtonAct", untTranslate::MSG_3165,
                 [&] { return THelperSQL::RedButtonAct(bInRedButton, MyLoginConf.sAgenteCod); });
}

bool TValidate::UpdatePausaRestritiva(bool bPausaRestritiva)
{
    return Write("UpdatePausaRestritiva", untTranslate::MSG_3005,
                 [&] { return THelperSQL::UpdatePausaRestritiva(MyLoginConf.sAgenteCod, bPausaRestritiva); });
}
