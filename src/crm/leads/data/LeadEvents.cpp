/*
 * Writes one row to a lead's event history, stamped with the logged-in agent and the agent's
 * organisation. LeadEvents::InsertLeadEvents refuses a blank lead id, sets up the agent's write
 * order and calls the THelperSQL function of the same name, which builds the insert and passes it
 * to WriteStatement. The order key is made from the agent's code, so the events of one agent share
 * it whichever lead they belong to. The caller chooses between a background write and one done
 * before the call returns.
 */
#include "crm/leads/data/LeadEvents.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/BackgroundWrite.h"
#include "core/db/KeyedWritesDrain.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

namespace THelperSQL {

QString SetSQLInsertLeadEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                               int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sEvent,
                               const QString &sData)
{
    return BuildStatement(QStringLiteral("SetSQLInsertLeadEvents"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nSupervisorCod", nSupervisorCod),
                           IntegerParameter("nEquipeCod", nEquipeCod), IntegerParameter("nOperacaoCod", nOperacaoCod),
                           IntegerParameter("nDepartamentoCod", nDepartamentoCod),
                           IntegerParameter("nEmpresaCod", nEmpresaCod), TextParameter("sLeadID", sLeadID),
                           TextParameter("sEvent", sEvent), TextParameter("sData", sData)},
                          [&] {
        // The ten values must stand in the order of the column list below, which starts with the
        // lead although the parameters start with the agent. NOW() is the database's time when the
        // insert runs, so a background write carries that time and not the moment of the call.
        const QStringList vValues{SqlQuote::text(sLeadID),          SqlQuote::text(sAgenteCod),
                                  SqlQuote::integer(nSupervisorCod), SqlQuote::integer(nEquipeCod),
                                  SqlQuote::integer(nOperacaoCod),   SqlQuote::integer(nDepartamentoCod),
                                  SqlQuote::integer(nEmpresaCod),    QStringLiteral("NOW()"),
                                  SqlQuote::text(sEvent),           SqlQuote::text(sData)};
        return QStringLiteral("insert into tovi_disc_mailing_new_list_step_hist (tovi_disc_mailing_new_list_id, "
                              "tovi_work_colaborador_conf_id, sup_tovi_work_colaborador_conf_id, "
                              "tovi_work_equipe_conf_id, tovi_call_operacao_conf_id, tovi_call_departamento_conf_id, "
                              "tovi_call_empresa_conf_id, datahora, evento, dados) values (") +
               vValues.join(QStringLiteral(", ")) + QStringLiteral(");");
    });
}

int InsertLeadEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                     int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sEvent,
                     const QString &sData, bool bThreaded)
{
    // With bThreaded false the statement runs within this call.
    return WriteStatement({QStringLiteral("InsertLeadEvents"), [&] {
                               return SetSQLInsertLeadEvents(sAgenteCod, nSupervisorCod, nEquipeCod, nOperacaoCod,
                                                             nDepartamentoCod, nEmpresaCod, sLeadID, sEvent, sData);
                           }},
                          SQL_TYPE_INSERT, bThreaded, WriteWording::Insert);
}

} // namespace THelperSQL

namespace LeadEvents {

bool InsertLeadEvents(const QString &sLeadID, const QString &sEvent, const QString &sData, bool bWait)
{
    // A call placed without a lead has no history to write to.
    if (sLeadID.trimmed().isEmpty()) {
        // This case is only logged: the caller gets false, but no error box appears as it does for
        // a failed write.
        WriteLog(QStringLiteral("TValidate.InsertLeadEvents"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
                 QStringLiteral("No lead: the event \"") + sEvent + QStringLiteral("\" is not recorded."));
        return false;
    }
    // The agent's events land in the order they happened: one written at once
    // goes after those still on their way.
    const QString sOrderKey = QStringLiteral("lead events ") + MyLoginConf.sAgenteCod;
    // Held in a named local so that it lives until the write below has been handed over; a
    // temporary would be gone before CallStatement runs.
    const BackgroundWriteOrder order(sOrderKey);
    // Only a write done at once has to wait here, as it would otherwise overtake the queued ones.
    // If the drain does not finish, the event is written all the same after the warning, and its
    // place in the order is then not assured.
    if (bWait && !DrainKeyedWrites(sOrderKey))
        WriteLog(QStringLiteral("TValidate.InsertLeadEvents"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("The agent's earlier lead events are still being written."));
    const ControllerStatement call{QStringLiteral("InsertLeadEvents"), QStringLiteral("InsertLeadEvents"),
                                   &LeadsTexts::MSG_3103, FailureNotice::MessageBox, false};
    return CallStatement(call, [&] {
        // The supervisor's parameter is filled from nEquipeRespCod. Five integers follow one
        // another here, so a swapped pair would still compile and file the event under the wrong
        // unit. The last argument is the reverse of bWait because the callee asks whether to use a
        // thread.
        return THelperSQL::InsertLeadEvents(MyLoginConf.sAgenteCod, MyLoginConf.nEquipeRespCod, MyLoginConf.nEquipeCod,
                                            MyLoginConf.nOperacaoCod, MyLoginConf.nDepartamentoCod,
                                            MyLoginConf.nEmpresaCod, sLeadID, sEvent, sData, !bWait);
    });
}

} // namespace LeadEvents
