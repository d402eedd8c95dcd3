// The call and idle bookkeeping of the working day: classification, the
// histories of transferred calls, scheduled pauses taken, idle time and
// do-not-disturb.
#include "login/agentday/HelperSQLAgentDay.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/db/BackgroundWrite.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/agentday/AgentDayStatementText.h"
#include "login/agentday/AgentStateWrites.h"

namespace {

// One argument of a statement: how the builder logs it and how the text holds it.
struct Argument {
    // The logged form and the SQL literal are made from one value and kept side by side, so a list
    // of these gives the log and the statement the same arguments in the same order.
    SqlParameter logged;
    QString sLiteral;
};

Argument Text(const char *sName, const QString &sValue)
{
    // The log gets the plain value, the statement the quoted one.
    return {TextParameter(sName, sValue), SqlQuote::text(sValue)};
}

Argument Integer(const char *sName, qint64 nValue)
{
    return {IntegerParameter(sName, nValue), SqlQuote::integer(nValue)};
}

// Logged and Literals split one argument list into its two halves and keep its order, which
// matters because a procedure call matches its arguments by position.
QList<SqlParameter> Logged(const QList<Argument> &vArguments)
{
    QList<SqlParameter> vParameters;
    for (const Argument &argument : vArguments)
        vParameters.append(argument.logged);
    return vParameters;
}

QStringList Literals(const QList<Argument> &vArguments)
{
    QStringList vLiterals;
    for (const Argument &argument : vArguments)
        vLiterals.append(argument.sLiteral);
    return vLiterals;
}

QList<Argument> OrganisationArguments(const TAgentOrganisation &org)
{
    // Same codes and order as OrganisationLiterals, but paired with their logged form for the
    // procedure calls.
    return {Text("sAgenteCod", org.sAgenteCod),           Integer("nSupervisorCod", org.nSupervisorCod),
            Integer("nEquipeCod", org.nEquipeCod),         Integer("nOperacaoCod", org.nOperacaoCod),
            Integer("nDepartamentoCod", org.nDepartamentoCod), Integer("nEmpresaCod", org.nEmpresaCod)};
}

// The procedure's arguments in its order.
QList<Argument> ClassificationArguments(const TAgentOrganisation &org, int nCanal, const TCallClassification &c)
{
    // The call passes 41 arguments by position: the six organisation codes, then nCanal as the
    // 7th, sObs as the 24th and sEvent as the last. Adding, dropping or moving one here shifts all
    // that follow, so the procedure's signature has to change with it.
    QList<Argument> vArguments = OrganisationArguments(org);
    vArguments << Integer("nCanal", nCanal) << Integer("nClasse", c.nClasse) << Text("sCodigo", c.sCodigo)
               << Integer("nSIPCode", c.nSIPCode) << Text("sTelefone", c.sTelefone) << Integer("nFila", c.nFila)
               << Text("sClassAutoAct", c.sClassAutoAct) << Integer("nClassAutoTipo", c.nClassAutoTipo)
               << Text("sClassiFinalizadora", c.sClassiFinalizadora)
               << Text("sClassiFinalizadoraFone", c.sClassiFinalizadoraFone)
               << Integer("nClassiSucesso", c.nClassiSucesso) << Integer("nClassiAbordado", c.nClassiAbordado)
               << Integer("nClassiContatado", c.nClassiContatado) << Text("sClassAddLeadAct", c.sClassAddLeadAct)
               << Text("sClassAddMailingCod", c.sClassAddMailingCod) << Integer("nClassif", c.nClassif)
               << Integer("nSubClassif", c.nSubClassif)
               // The observation is typed by the agent: free-text escaping.
               << Argument{TextParameter("sObs", c.sObs), TUtil::EscapeSQLText(c.sObs)} << Text("sTso", c.sTso)
               << Integer("nGrav", c.nGrav) << Text("sMailingCod", c.sMailingCod) << Text("sLeadCod", c.sLeadCod)
               << Text("sAgenda_tipo", c.sAgenda_tipo) << Text("sAgenda_data", c.sAgenda_data)
               << Text("sAgenda_hora", c.sAgenda_hora) << Text("sAgenda_dst", c.sAgenda_dst)
               << Text("sAgenda_LeadPhoneCod", c.sAgenda_LeadPhoneCod) << Text("sTransf_serv", c.sTransf_serv)
               << Text("sTransf_dest", c.sTransf_dest) << Text("sTmpPos", c.sTmpPos) << Text("sTmpHold", c.sTmpHold)
               << Text("sDialPause", c.sDialPause) << Text("sCoaching", c.sCoaching)
               << Integer("nDialQuality", c.nDialQuality) << Text("sEvent", c.sEvent);
    return vArguments;
}

QString Today()
{
    // This text goes into the statements unquoted, as an expression of the dialect and not as a
    // date literal.
    return SqlDialect(SqlDialectRow::CurrentDate);
}

} // namespace

namespace THelperSQL {

QString SetSQLGravaClassificacao(const TAgentOrganisation &org, int nCanal, const TCallClassification &call)
{
    // Built once, outside the lambda, so that the logged parameters and the call's literals come
    // from the same list.
    const QList<Argument> vArguments = ClassificationArguments(org, nCanal, call);
    return BuildStatement(QStringLiteral("SetSQLGravaClassificacao"), Logged(vArguments), [&] {
        return ProcedureCall(QStringLiteral("spCoreFoneClassificacao_v9"), Literals(vArguments));
    });
}

int GravaClassificacao(const TAgentOrganisation &org, int nCanal, const TCallClassification &call)
{
    // A named local, so that it still exists while WriteStatement hands the row over; a temporary
    // would be gone before that line. Its key lines this row up behind the agent's state rows
    // asked for earlier, the events of InsertAgentHist among them.
    const BackgroundWriteOrder order(AgentStateWrites::OrderKey());
    // The true makes this a background write: 0 means handed over, not yet stored. The statement
    // is a procedure call, but it is typed and worded as an update.
    return WriteStatement({QStringLiteral("GravaClassificacao"),
                           [&] { return SetSQLGravaClassificacao(org, nCanal, call); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

QString SetSQLUpdateScheduledPause(int nPauseSchedCod)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateScheduledPause"),
                          {IntegerParameter("nPauseSchedCod", nPauseSchedCod)}, [&] {
        // The deviation runs from the scheduled date and time; "agendada" is only the scheduled flag.
        return QStringLiteral("update tovi_work_colaborador_schedule_pausa_hist set active = ") +
               SqlQuote::text(QStringLiteral("N")) +
               QStringLiteral(", executada = NOW(), desvio = TIMEDIFF(NOW(), TIMESTAMP(agendada_data, agendada_hora))"
                              " where id = ") +
               SqlQuote::integer(nPauseSchedCod) + QLatin1Char(';');
    });
}

int UpdateScheduledPause(int nPauseSchedCod)
{
    // Runs in the foreground. The row is found by its id alone, so an id that does not exist
    // changes nothing.
    return WriteStatement({QStringLiteral("UpdateScheduledPause"), [&] { return SetSQLUpdateScheduledPause(nPauseSchedCod); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

QString SetSQLInsertCoreHist(const TAgentOrganisation &org, const QString &sTelefone, const QString &sCoreCtrlID,
                             const QString &sLastCoreHistID)
{
    // The log lists the organisation first and then the call's three texts, as the signature does.
    QList<SqlParameter> vParameters = OrganisationParameters(org);
    vParameters << TextParameter("sTelefone", sTelefone) << TextParameter("sCoreCtrlID", sCoreCtrlID)
                << TextParameter("sLastCoreHistID", sLastCoreHistID);
    return BuildStatement(QStringLiteral("SetSQLInsertCoreHist"), vParameters, [&] {
        // One literal serves two columns, active and is_transferred: each row inserted here is
        // marked as a transfer.
        const QString sYes = QuotedYes();
        // The values are matched to the columns by position. The six organisation literals sit in
        // the middle, from tovi_work_colaborador_conf_id to tovi_call_empresa_conf_id, and
        // sLastCoreHistID comes last, for tovi_core_contatos_hist_id. A column added inside the
        // organisation's run would break the match with OrganisationLiterals.
        return QStringLiteral("insert into tovi_core_contatos_hist (active, datahora, data, hora, ddr,"
                              " tovi_work_colaborador_conf_id, sup_tovi_work_colaborador_conf_id,"
                              " tovi_work_equipe_conf_id, tovi_call_operacao_conf_id, tovi_call_departamento_conf_id,"
                              " tovi_call_empresa_conf_id, telefone, is_transferred, tovi_core_contatos_ctrl_id,"
                              " tovi_core_contatos_hist_id) values (") +
               QStringList{sYes, QStringLiteral("now()"), Today(), QStringLiteral("curtime()"),
                           SqlQuote::text(org.sAgenteCod)}
                   .join(QStringLiteral(", ")) +
               QStringLiteral(", ") + OrganisationLiterals(org).join(QStringLiteral(", ")) + QStringLiteral(", ") +
               QStringList{SqlQuote::text(sTelefone), sYes, SqlQuote::text(sCoreCtrlID), SqlQuote::text(sLastCoreHistID)}
                   .join(QStringLiteral(", ")) +
               QStringLiteral(");");
    });
}

int InsertCoreHist(const TAgentOrganisation &org, const QString &sTelefone, const QString &sCoreCtrlID,
                   const QString &sLastCoreHistID, bool bGetLastInsertID, QString &sResultLastInsertID)
{
    // This write has to be waited for: the new row's id must be in sResultLastInsertID when the
    // function returns, which a background write could not give. The pointer is passed in either
    // case; bGetLastInsertID decides whether the id is asked for.
    return WriteStatement({QStringLiteral("InsertCoreHist"),
                           [&] { return SetSQLInsertCoreHist(org, sTelefone, sCoreCtrlID, sLastCoreHistID); }},
                          SQL_TYPE_INSERT, false, WriteWording::Insert, bGetLastInsertID, &sResultLastInsertID);
}

QString SetSQLInsertAgentHist(const QString &sAgenteCod, const QString &sEvent, const TAgentHistData &vData,
                              const QString &sCoreCtrlID, const QString &sCoreHistID)
{
    // The procedure's arguments in order: agent, event, ten data texts, control id, history id.
    // That makes 14, and the call below puts three more in front of them, 17 in all.
    QList<Argument> vArguments{Text("sAgenteCod", sAgenteCod), Text("sEvent", sEvent)};
    // The logged names count from 1: vData[0] is sData1 and vData[9] is sData10. Unused texts are
    // sent too, so that the two ids after them keep their positions.
    for (std::size_t n = 0; n < vData.size(); ++n)
        vArguments.append({{QStringLiteral("sData") + QString::number(n + 1), vData[n]}, SqlQuote::text(vData[n])});
    vArguments << Text("sCoreCtrlID", sCoreCtrlID) << Text("sCoreHistID", sCoreHistID);
    return BuildStatement(QStringLiteral("SetSQLInsertAgentHist"), Logged(vArguments), [&] {
        // The three leading arguments, now() and two empty texts, are the same for every event.
        // They are added only to the call and do not appear among the logged parameters.
        const QString sEmpty = SqlQuote::text(QString());
        return ProcedureCall(QStringLiteral("spLogAgentHistInsert"),
                             QStringList{QStringLiteral("now()"), sEmpty, sEmpty} << Literals(vArguments));
    });
}

int InsertAgentHist(const QString &sAgenteCod, const QString &sEvent, const TAgentHistData &vData,
                    const QString &sCoreCtrlID, const QString &sCoreHistID)
{
    // The same key as in GravaClassificacao, again held in a named local across the hand-over, so
    // an agent's events and classifications are written in the order they were asked for.
    const BackgroundWriteOrder order(AgentStateWrites::OrderKey());
    return WriteStatement({QStringLiteral("InsertAgentHist"),
                           [&] { return SetSQLInsertAgentHist(sAgenteCod, sEvent, vData, sCoreCtrlID, sCoreHistID); }},
                          SQL_TYPE_INSERT, true, WriteWording::Insert);
}

QString SetSQLGetAgentCtrlAndHist(const QString &sAgenteCod, const QString &sSIPDialExten)
{
    return BuildStatement(QStringLiteral("SetSQLGetAgentCtrlAndHist"),
                          {TextParameter("sAgenteCod", sAgenteCod), TextParameter("sSIPDialExten", sSIPDialExten)}, [&] {
        // The row limit is asked for twice, as its place depends on the database: SQLRowLimit
        // gives the text after "select" for 0 and the text at the end for 1. With the descending
        // order the one row left is the newest: of the history ids 41 and 57 for the same dial, 57
        // is returned.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, 1) +
               QStringLiteral(" h.tovi_core_contatos_ctrl_id ctrl_id, h.id hist_id from tovi_core_contatos_hist h"
                              " where h.tovi_work_colaborador_conf_id = ") +
               SqlQuote::text(sAgenteCod) + QStringLiteral(" and h.is_dial_exten = ") + SqlQuote::text(sSIPDialExten) +
               QStringLiteral(" order by h.id desc ") + TUtil::SQLRowLimit(1, 1) + QLatin1Char(';');
    });
}

int GetAgentCtrlAndHist(const QString &sAgenteCod, const QString &sSIPDialExten, QString &sResultCtrlID,
                        QString &sResultHistID)
{
    RecordTarget target;
    // The results go to the caller's strings and not to a global record, hence the capture by
    // reference. Nothing else in this function assigns them.
    target.copy = [&](const QSqlQuery &row) {
        sResultCtrlID = ColumnText(row, "ctrl_id");
        sResultHistID = ColumnText(row, "hist_id");
    };
    target.dump = [&] {
        // There is no global record to name, so the dump is put together here instead of by
        // RecordDump. It begins with a line break and has no "name." in front of the fields.
        return QString::fromLatin1(sDumpLineBreak) + QStringLiteral("sResultCtrlID::") + sResultCtrlID +
               QString::fromLatin1(sDumpLineBreak) + QStringLiteral("sResultHistID::") + sResultHistID +
               QString::fromLatin1(sDumpLineBreak);
    };
    return ReadRecord({QStringLiteral("GetAgentCtrlAndHist"),
                       [&] { return SetSQLGetAgentCtrlAndHist(sAgenteCod, sSIPDialExten); }},
                      target);
}

QString SetSQLInsertIdleHist(const QString &sAgenteCod, int nIdleTime, const QString &sIdleType)
{
    return BuildStatement(QStringLiteral("SetSQLInsertIdleHist"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nIdleTime", nIdleTime),
                           TextParameter("sIdleType", sIdleType)},
                          [&] {
        // Date and time are the database's at the moment the row is written, which is when the
        // idle period has already ended; its length is in nIdleTime. The seven values follow the
        // seven columns by position.
        return QStringLiteral("insert into tovi_work_colaborador_idle_hist (active, datahora, data, hora, idle, tipo,"
                              " tovi_work_colaborador_conf_id) values (") +
               QStringList{QuotedYes(), QStringLiteral("now()"), Today(), QStringLiteral("curtime()"),
                           SqlQuote::integer(nIdleTime), SqlQuote::text(sIdleType), SqlQuote::text(sAgenteCod)}
                   .join(QStringLiteral(", ")) +
               QStringLiteral(");");
    });
}

int InsertIdleHist(const QString &sAgenteCod, int nIdleTime, const QString &sIdleType)
{
    // A background write without a BackgroundWriteOrder, unlike the agent's state rows: it is not
    // held behind them, and AgentStateWrites::Drain does not wait for it under their key.
    return WriteStatement({QStringLiteral("InsertIdleHist"),
                           [&] { return SetSQLInsertIdleHist(sAgenteCod, nIdleTime, sIdleType); }},
                          SQL_TYPE_INSERT, true, WriteWording::Insert);
}

QString SetSQLInsertDNDHist(const QString &sAgenteCod, const QString &sDateTime, const QString &sDate,
                            const QString &sTime, bool bDNDStart, const QString &sModule)
{
    // The flag has two forms: the log shows it as -1 or 0, while the event column gets START or
    // END.
    return BuildStatement(QStringLiteral("SetSQLInsertDNDHist"),
                          {TextParameter("sAgenteCod", sAgenteCod), TextParameter("sDateTime", sDateTime),
                           TextParameter("sDate", sDate), TextParameter("sTime", sTime),
                           FlagParameter("bDNDStart", bDNDStart), TextParameter("sModule", sModule)},
                          [&] {
        // The date and time are the caller's, not now() as in the idle history, so the row keeps
        // the moment it was given however late a statement thread writes it. datahora, data and
        // hora come from three separate texts, and the caller must make them agree.
        return QStringLiteral("insert into kytcore_log_dnd_hist (active, datahora, data, hora, agent, event, data1)"
                              " values (") +
               QStringList{QuotedYes(), SqlQuote::text(sDateTime), SqlQuote::text(sDate), SqlQuote::text(sTime),
                           SqlQuote::text(sAgenteCod),
                           SqlQuote::text(bDNDStart ? QStringLiteral("START") : QStringLiteral("END")),
                           SqlQuote::text(sModule)}
                   .join(QStringLiteral(", ")) +
               QStringLiteral(");");
    });
}

int InsertDNDHist(const QString &sAgenteCod, const QString &sDateTime, const QString &sDate, const QString &sTime,
                  bool bDNDStart, const QString &sModule)
{
    // Handed to the background without the agent's order key, as the idle rows are.
    return WriteStatement({QStringLiteral("InsertDNDHist"),
                           [&] { return SetSQLInsertDNDHist(sAgenteCod, sDateTime, sDate, sTime, bDNDStart, sModule); }},
                          SQL_TYPE_INSERT, true, WriteWording::Insert);
}

} // namespace THelperSQL
