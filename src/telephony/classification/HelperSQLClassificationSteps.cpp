/*
 * Builds and runs the three statements that keep the steps of a custom form in tovi_form_steps:
 * insert, update of the control value, and read-back by id. Each operation is a pair: a SetSQL
 * function that only returns the statement text, and an executor that hands that builder to
 * WriteStatement or ReadRecord and passes on its int code. No state is held here, so a step's id
 * has to travel through the caller, from the insert's last-insert id to the later update or read.
 */
#include "telephony/classification/HelperSQLClassificationSteps.h"

#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"

#include <QSqlQuery>

namespace {

} // namespace

namespace THelperSQL {

// The parameter order is not the column order: here sTipoCod comes before sTipo, while the table
// takes tipo first and tipo_id second. All but nCanal are QStrings, so the compiler will not
// notice two swapped arguments.
QString SetSQLInsertCustomFormStep(const QString &sControle, const QString &sFormCod, const QString &sAgenteCod,
                                   const QString &sCoreHistID, const QString &sCoreCtrlID, const QString &sTelefone,
                                   int nCanal, const QString &sTipoCod, const QString &sTipo)
{
    // The builder captures the parameters by reference, so it has to run before this function
    // returns.
    return BuildStatement(QStringLiteral("SetSQLInsertCustomFormStep"),
                          {TextParameter("sControle", sControle), TextParameter("sFormCod", sFormCod),
                           TextParameter("sAgenteCod", sAgenteCod), TextParameter("sCoreHistID", sCoreHistID),
                           TextParameter("sCoreCtrlID", sCoreCtrlID), TextParameter("sTelefone", sTelefone),
                           IntegerParameter("nCanal", nCanal), TextParameter("sTipoCod", sTipoCod),
                           TextParameter("sTipo", sTipo)},
                          [&] {
        // Columns and values match by position only, fourteen of each: the first four are the
        // active mark, date-time, date and time, and the last is updated_at. A column added to the
        // text needs its value at the same place in the list.
        return QStringLiteral("insert into tovi_form_steps (active, datahora, data, hora, controle, tovi_form_conf_id,"
                              " tipo, tipo_id, canal, telefone, tovi_core_contatos_ctrl_id,"
                              " tovi_core_contatos_hist_id, tovi_work_colaborador_conf_id, updated_at) values (") +
               QStringList{QuotedYes(), QStringLiteral("now()"), SqlDialect(SqlDialectRow::CurrentDate),
                           QStringLiteral("curtime()"), SqlQuote::text(sControle), SqlQuote::text(sFormCod),
                           SqlQuote::text(sTipo), SqlQuote::text(sTipoCod), SqlQuote::integer(nCanal),
                           SqlQuote::text(sTelefone), SqlQuote::text(sCoreCtrlID), SqlQuote::text(sCoreHistID),
                           SqlQuote::text(sAgenteCod), QStringLiteral("now()")}
                   .join(QStringLiteral(", ")) +
               QStringLiteral(");");
    });
}

int InsertCustomFormStep(const QString &sControle, const QString &sFormCod, QString &sResultLastInsertID,
                         bool bGetLastInsertID, const QString &sAgenteCod, const QString &sCoreHistID,
                         const QString &sCoreCtrlID, const QString &sTelefone, int nCanal, const QString &sTipoCod,
                         const QString &sTipo)
{
    // The address of sResultLastInsertID is passed whatever bGetLastInsertID says; the flag tells
    // WriteStatement whether the id is wanted.
    return WriteStatement({QStringLiteral("InsertCustomFormStep"),
                           [&] {
                               return SetSQLInsertCustomFormStep(sControle, sFormCod, sAgenteCod, sCoreHistID,
                                                                 sCoreCtrlID, sTelefone, nCanal, sTipoCod, sTipo);
                           }},
                          SQL_TYPE_INSERT, false, WriteWording::Insert, bGetLastInsertID, &sResultLastInsertID);
}

QString SetSQLUpdateCustomFormStep(const QString &sFormStepsCod, const QString &sControle)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateCustomFormStep"),
                          {TextParameter("sFormStepsCod", sFormStepsCod), TextParameter("sControle", sControle)}, [&] {
        // Only controle and updated_at change; the form, agent, contact and type written by the
        // insert stay as they were.
        return QStringLiteral("update tovi_form_steps set controle = ") + SqlQuote::text(sControle) +
               QStringLiteral(", updated_at = now() where id = ") + SqlQuote::text(sFormStepsCod) + QLatin1Char(';');
    });
}

int UpdateCustomFormStep(const QString &sFormStepsCod, const QString &sControle)
{
    return WriteStatement({QStringLiteral("UpdateCustomFormStep"),
                           [&] { return SetSQLUpdateCustomFormStep(sFormStepsCod, sControle); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

QString SetSQLGetCustomFormStep(const QString &sFormStepsCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetCustomFormStep"), {TextParameter("sFormStepsCod", sFormStepsCod)},
                          [&] {
        // The alias StepControle is the name GetCustomFormStep reads the row by, so the two must
        // be renamed together.
        return QStringLiteral("select id as StepID, controle as StepControle from tovi_form_steps where id = ") +
               SqlQuote::text(sFormStepsCod) + QLatin1Char(';');
    });
}

int GetCustomFormStep(const QString &sFormStepsCod, QString &sResultControl)
{
    RecordTarget target;
    // The result is assigned only when this callback runs, so what the caller's variable held
    // before the call is not cleared here.
    target.copy = [&](const QSqlQuery &row) { sResultControl = ResultText(row, "StepControle"); };
    target.dump = [&] { return RecordDump("sResultControl", {{"StepControle", sResultControl}}); };
    return ReadRecord({QStringLiteral("GetCustomFormStep"), [&] { return SetSQLGetCustomFormStep(sFormStepsCod); }},
                      target);
}

} // namespace THelperSQL
