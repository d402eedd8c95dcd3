// The agent's state on the platform: server-command acknowledgements, the red
// button, the restrictive-pause flag, the SIP and agent state machines and the
// queue memberships of the login.
#include "login/agentday/HelperSQLAgentDay.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/BackgroundWrite.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"
#include "login/agentday/AgentStateWrites.h"

namespace {

// Gives one quoted literal for each text, in the container's order. The result can be streamed
// into an argument list, where each literal takes a position of its own. An empty container adds
// no argument, which would shift whatever follows it.
QStringList QuotedTexts(const auto &vTexts)
{
    QStringList vLiterals;
    for (const QString &sText : vTexts)
        vLiterals.append(SqlQuote::text(sText));
    return vLiterals;
}

// Appends behind what the list already holds, but counts from 1 on each call: three texts become
// sParam1, sParam2 and sParam3, however many entries came before. A second call on the same list
// would therefore repeat the names.
void AddNumberedParameters(QList<SqlParameter> &vParameters, const auto &vTexts)
{
    int nNumber = 0;
    for (const QString &sText : vTexts)
        vParameters.append({QStringLiteral("sParam") + QString::number(++nNumber), sText});
}

// The one row of the agent on the live dashboard gets a flag.
QString DashboardFlagUpdate(const QString &sColumn, bool bYes, const QString &sAgenteCod)
{
    // sColumn goes into the statement as it stands, without quoting, so it must be a fixed column
    // name, as both callers pass. The flag and the agent code go through SqlQuote::text.
    return QStringLiteral("update tovi_dash_pabx_serv_fila_de_atendimento set ") + sColumn + QStringLiteral(" = ") +
           SqlQuote::text(bYes ? QStringLiteral("Y") : QStringLiteral("N")) +
           QStringLiteral(" where tovi_work_colaborador_conf_id = ") + SqlQuote::text(sAgenteCod) + QLatin1Char(';');
}

} // namespace

namespace THelperSQL {

QString SetSQLPostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse)
{
    // The values are given twice: as named parameters for BuildStatement, and as literals in the
    // order the procedure call lists them. A new argument has to be added in both places.
    return BuildStatement(QStringLiteral("SetSQLPostSIPMsgNOTIFYResponse"),
                          {TextParameter("sRequestID", sRequestID), TextParameter("sResponse", sResponse)}, [&] {
        return ProcedureCall(QStringLiteral("spAPIUpdateResponse"),
                             {SqlQuote::text(sRequestID), SqlQuote::text(sResponse)});
    });
}

int PostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse)
{
    // The lambda holds references to this function's parameters, so the text has to be built
    // before the function returns. Keeping the lambda for later would leave those references
    // dangling. The other writers here depend on the same rule.
    return WriteStatement({QStringLiteral("PostSIPMsgNOTIFYResponse"),
                           [&] { return SetSQLPostSIPMsgNOTIFYResponse(sRequestID, sResponse); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

QString SetSQLRedButtonAct(bool bInRedButton, const QString &sAgenteCod)
{
    // The parameter keeps the flag as the caller gave it, while the statement writes its opposite:
    // bInRedButton true stores N in panic_button_act, false stores Y.
    return BuildStatement(QStringLiteral("SetSQLRedButtonAct"),
                          {FlagParameter("bInRedButton", bInRedButton), TextParameter("sAgenteCod", sAgenteCod)}, [&] {
        // Pressed while on turns the call for help off.
        return DashboardFlagUpdate(QStringLiteral("panic_button_act"), !bInRedButton, sAgenteCod);
    });
}

int RedButtonAct(bool bInRedButton, const QString &sAgenteCod)
{
    // Passes false where UpdatePausaRestritiva passes true, and sets no write order of its own.
    // TValidate::RedButtonAct holds an UnjournaledWrites around this call.
    return WriteStatement({QStringLiteral("RedButtonAct"), [&] { return SetSQLRedButtonAct(bInRedButton, sAgenteCod); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

QString SetSQLUpdatePausaRestritiva(const QString &sAgenteCod, bool bPausaRestritiva)
{
    // Here the flag is written as given, unlike in SetSQLRedButtonAct: true stores Y, false stores
    // N.
    return BuildStatement(QStringLiteral("SetSQLUpdatePausaRestritiva"),
                          {TextParameter("sAgenteCod", sAgenteCod), FlagParameter("bPausaRestritiva", bPausaRestritiva)},
                          [&] { return DashboardFlagUpdate(QStringLiteral("pausa_restritiva"), bPausaRestritiva, sAgenteCod); });
}

int UpdatePausaRestritiva(const QString &sAgenteCod, bool bPausaRestritiva)
{
    // The lock and the release write the flag one after the other: the last one must stay.
    const BackgroundWriteOrder order(QStringLiteral("tovi_dash_pabx_serv_fila_de_atendimento.pausa_restritiva"));
    // The order object is a named local so that it still exists while WriteStatement runs. An
    // unnamed temporary would be destroyed at the end of its own line.
    return WriteStatement({QStringLiteral("UpdatePausaRestritiva"),
                           [&] { return SetSQLUpdatePausaRestritiva(sAgenteCod, bPausaRestritiva); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

QString SetSQLUpdateStateMachine(const TAgentOrganisation &org, int nAcaoCod, const TStateMachineParams &vParams)
{
    // The named parameters follow the same sequence as the procedure's arguments below:
    // organisation, action, then the numbered texts. TValidate::UpdateStateMachine passes eight
    // texts, so the names run from sParam1 to sParam8.
    QList<SqlParameter> vParameters = OrganisationParameters(org);
    vParameters.append(IntegerParameter("nAcaoCod", nAcaoCod));
    AddNumberedParameters(vParameters, vParams);
    return BuildStatement(QStringLiteral("SetSQLUpdateStateMachine"), vParameters, [&] {
        return ProcedureCall(QStringLiteral("spSipStateMachine_v3"),
                             OrganisationLiterals(org) << SqlQuote::integer(nAcaoCod) << QuotedTexts(vParams));
    });
}

int UpdateStateMachine(const TAgentOrganisation &org, int nAcaoCod, const TStateMachineParams &vParams)
{
    // InsertAGEStatus uses this same key when bBehindStateRows is set. Both must keep sharing it,
    // or a log-off at close-down would no longer be tied to the line states asked for before it.
    const BackgroundWriteOrder order(AgentStateWrites::OrderKey());
    return WriteStatement({QStringLiteral("UpdateStateMachine"),
                           [&] { return SetSQLUpdateStateMachine(org, nAcaoCod, vParams); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

QString SetSQLInsertAGEStatus(const TAgentOrganisation &org, int nAcao, const TAppIdentity &app,
                              const TAGEStatusParams &vParams)
{
    // The organisation stands in a different order here than in the call: this list runs from
    // nEmpresaCod down to nEquipeCod, the call from nEquipeCod up to nEmpresaCod, with
    // nSupervisorCod last in both. Copying one order into the other would put codes in the wrong
    // arguments.
    QList<SqlParameter> vParameters{TextParameter("sAgenteCod", org.sAgenteCod),
                                    IntegerParameter("nAcao", nAcao),
                                    TextParameter("sAppTipo", app.sAppTipo),
                                    TextParameter("sAppVersao", app.sAppVersao),
                                    TextParameter("sAppEndereco", app.sAppEndereco),
                                    TextParameter("sAppMacAddress", app.sAppMacAddress),
                                    TextParameter("sAppHardwareId", app.sAppHardwareId),
                                    IntegerParameter("nEmpresaCod", org.nEmpresaCod),
                                    IntegerParameter("nDepartamentoCod", org.nDepartamentoCod),
                                    IntegerParameter("nOperacaoCod", org.nOperacaoCod),
                                    IntegerParameter("nEquipeCod", org.nEquipeCod),
                                    IntegerParameter("nSupervisorCod", org.nSupervisorCod)};
    AddNumberedParameters(vParameters, vParams);
    // With the five texts TValidate::InsertAGEStatus passes, the call has 17 arguments: agent and
    // action at 1 and 2, the application's identity at 3 to 7, vParams at 8 to 12 and the
    // organisation at 13 to 17.
    return BuildStatement(QStringLiteral("SetSQLInsertAGEStatus"), vParameters, [&] {
        // The procedure takes the organisation after the texts, team first.
        return ProcedureCall(QStringLiteral("spAgentStateMachine"),
                             QStringList{SqlQuote::text(org.sAgenteCod), SqlQuote::integer(nAcao)}
                                 << QuotedTexts(std::array{app.sAppTipo, app.sAppVersao, app.sAppEndereco,
                                                           app.sAppMacAddress, app.sAppHardwareId})
                                 << QuotedTexts(vParams) << SqlQuote::integer(org.nEquipeCod)
                                 << SqlQuote::integer(org.nOperacaoCod) << SqlQuote::integer(org.nDepartamentoCod)
                                 << SqlQuote::integer(org.nEmpresaCod) << SqlQuote::integer(org.nSupervisorCod));
    });
}

// The caller must choose bBehindStateRows to match what it did before. TValidate::InsertAGEStatus
// passes true at close-down, without draining the state rows; while the application runs it drains
// them first and passes false.
int InsertAGEStatus(const TAgentOrganisation &org, int nAcao, const TAppIdentity &app, const TAGEStatusParams &vParams,
                    bool bBehindStateRows)
{
    // The flag decides both the order key here and the third argument of WriteStatement below, so
    // the two cannot disagree. When false, the order is taken from BackgroundWriteOrder::Current()
    // instead of the state rows' key.
    const BackgroundWriteOrder order(bBehindStateRows ? AgentStateWrites::OrderKey() : BackgroundWriteOrder::Current());
    return WriteStatement({QStringLiteral("InsertAGEStatus"),
                           [&] { return SetSQLInsertAGEStatus(org, nAcao, app, vParams); }},
                          SQL_TYPE_INSERT, bBehindStateRows, WriteWording::Insert);
}

QString SetSQLInsertPhoneQueueMember(const TQueueMember &member)
{
    return BuildStatement(QStringLiteral("SetSQLInsertPhoneQueueMember"),
                          {TextParameter("sMemberName", member.sMemberName),
                           TextParameter("sQueueName", member.sQueueName),
                           TextParameter("sInterface", member.sInterface),
                           TextParameter("sStateInterface", member.sStateInterface),
                           IntegerParameter("nPenalty", member.nPenalty), IntegerParameter("nPaused", member.nPaused),
                           IntegerParameter("nPausedAct", member.nPausedAct),
                           IntegerParameter("nPauseId", member.nPauseId),
                           IntegerParameter("nWrapupAct", member.nWrapupAct),
                           IntegerParameter("nIsTipo", member.nIsTipo), TextParameter("sActive", member.sActive)},
                          [&] {
        // Eleven arguments in the same order as the parameters above: four texts, six integers,
        // then sActive, which is quoted as a text although it comes after the numbers.
        return ProcedureCall(
            QStringLiteral("spAgentFoneQueueMemberInsert"),
            QuotedTexts(std::array{member.sMemberName, member.sQueueName, member.sInterface, member.sStateInterface})
                << SqlQuote::integer(member.nPenalty) << SqlQuote::integer(member.nPaused)
                << SqlQuote::integer(member.nPausedAct) << SqlQuote::integer(member.nPauseId)
                << SqlQuote::integer(member.nWrapupAct) << SqlQuote::integer(member.nIsTipo)
                << SqlQuote::text(member.sActive));
    });
}

int InsertPhoneQueueMember(const TQueueMember &member)
{
    // Passes false and sets no order key, so nothing here ties a membership row to the agent's
    // state rows.
    return WriteStatement({QStringLiteral("InsertPhoneQueueMember"), [&] { return SetSQLInsertPhoneQueueMember(member); }},
                          SQL_TYPE_INSERT, false, WriteWording::Insert);
}

} // namespace THelperSQL
