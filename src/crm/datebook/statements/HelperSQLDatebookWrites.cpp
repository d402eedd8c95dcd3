/*
 * Writes and runs the statements that change appointments and agenda shares. The functions named
 * SetSQL only give the text; the executor of the same name without that prefix runs it. Writes by
 * id go through WriteById, which turns "no row changed" into -3, while the insert and the bulk
 * cancel use WriteStatement and do not report a row count. The right to change a row is part of
 * the where clause, so the test and the change happen in one statement. The columns executado and
 * notificado work as claims, which MarkOnce takes from 'N' to yes.
 */
#include "crm/datebook/statements/HelperSQLDatebook.h"

#include "config/statements/RowCountWrite.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/datebook/statements/DatebookSqlPieces.h"
#include "login/agentday/AgentDayStatementText.h"

#include <QStringList>

using namespace DatebookSqlPieces;

namespace {

constexpr const char *sTable = "tovi_vcrm_cliente_compromisso_conf";
// A row here grants one agent access to another's agenda and also holds that agent's own display
// choices: shown or hidden, and the colour.
constexpr const char *sShareTable = "tovi_work_colaborador_compromisso_has_colaborador";

// Uses the same literal for yes as the conditions in this code compare with, so that what is
// written here is found again there.
QString YesNo(bool bFlag)
{
    return bFlag ? QuotedYes() : QStringLiteral("'N'");
}

// The appointment's fields as named parameters for BuildStatement, shared by insert and update.
// The SQL text does not draw on this list but reads the record directly, so a new field has to be
// added here and in the statements.
QList<SqlParameter> AppointmentParameters(const TDatebookAppointment &a)
{
    return {TextParameter("sData", a.sData),
            TextParameter("sHoraInicio", a.sHoraInicio),
            TextParameter("sHoraTermino", a.sHoraTermino),
            IntegerParameter("nTipo", a.nTipo),
            TextParameter("sDado", a.sDado),
            TextParameter("sLocal", a.sLocal),
            TextParameter("sAssunto", a.sAssunto),
            TextParameter("sAnotacao", a.sAnotacao),
            IntegerParameter("nPublicoPrivado", a.nPublicoPrivado),
            IntegerParameter("nAvisar", a.nAvisar),
            IntegerParameter("nOrigem", a.nOrigem),
            FlagParameter("bAutoExec", a.bAutoExec),
            TextParameter("sMailingID", a.sMailingID),
            TextParameter("sCriadoPorCod", a.sCriadoPorCod),
            TextParameter("sAgenteCod", a.sAgenteCod),
            FlagParameter("bUseContact", a.bUseContact),
            TextParameter("sUseContactContactID", a.sUseContactContactID),
            FlagParameter("bUseLead", a.bUseLead),
            TextParameter("sUseLeadLeadID", a.sUseLeadLeadID),
            TextParameter("sUseLeadTelID", a.sUseLeadTelID),
            TextParameter("sUniqueID", a.sUniqueID),
            IntegerParameter("nFilaCod", a.nFilaCod)};
}

// A write by id: 0 only when a row was changed; no row means the appointment
// (or share) is not one the agent may change, or is already in that state.
int WriteById(const QString &sRoutine, const std::function<QString()> &build)
{
    // Starts at -1 so that a count that was not filled in is not taken for zero rows.
    int nRows = -1;
    const int nCode = WriteStatementCountingRows({sRoutine, build}, WriteWording::Update, nRows);
    // Only a write that succeeded without changing a row becomes -3. Other codes, such as the -1
    // of a refused statement, pass through unchanged.
    if (nCode == 0 && nRows == 0) {
        HelperSQLLog(sRoutine, LOG_LEVEL_WARNING, QStringLiteral("Error, Zero Rows Changed."));
        return -3;
    }
    return nCode;
}

// Shared by cancel and complete: the row is kept, set inactive and given a reason. The old state
// is not tested, so closing an appointment that is already closed replaces its reason.
QString Close(const QString &sRoutine, const QString &sSchedID, int nMotivo, const QString &sActingAgentCod)
{
    return BuildStatement(sRoutine,
                          {TextParameter("sSchedID", sSchedID), IntegerParameter("nMotivo", nMotivo),
                           TextParameter("sActingAgentCod", sActingAgentCod)},
                          [&] {
        return QStringLiteral("update ") + QLatin1String(sTable) + QStringLiteral(" set active = 'N', motivo = ") +
               SqlQuote::integer(nMotivo) + QStringLiteral(" where id = ") + QuotedId(sSchedID) +
               QStringLiteral(" and ") + AgendaWritableBy(sActingAgentCod) + QLatin1Char(';');
    });
}

// Sets a flag only while it is still 'N', with the test and the change in one update. If two runs
// try at the same moment, the first changes one row and the second none, so WriteById gives 0 to
// one and -3 to the other. The column name goes into the SQL as it stands, so pass only a fixed
// name from the code.
QString MarkOnce(const QString &sRoutine, const char *sColumn, const QString &sSchedID, const QString &sActingAgentCod)
{
    return BuildStatement(sRoutine, {TextParameter("sSchedID", sSchedID), TextParameter("sActingAgentCod", sActingAgentCod)},
                          [&] {
        const QString sField = QLatin1String(sColumn);
        return QStringLiteral("update ") + QLatin1String(sTable) + QStringLiteral(" set ") + sField +
               QStringLiteral(" = ") + QuotedYes() + QStringLiteral(" where id = ") + QuotedId(sSchedID) +
               QStringLiteral(" and ") + sField + QStringLiteral(" = 'N' and ") + AgendaWritableBy(sActingAgentCod) +
               QLatin1Char(';');
    });
}

// Ends the statement, semicolon included, so it has to be the last piece. The second condition
// ties the share to the agent who received it; the id of someone else's share matches no row.
QString ShareOf(const QString &sShareCod, const QString &sActingAgentCod)
{
    return QStringLiteral(" where id = ") + QuotedId(sShareCod) + QStringLiteral(" and tovi_work_colaborador_conf_id = ") +
           QuotedId(sActingAgentCod) + QLatin1Char(';');
}

} // namespace

namespace THelperSQL {

QString SetSQLInsertDatebookMain(const TDatebookOrganisation &org, const TDatebookAppointment &a)
{
    QList<SqlParameter> vParameters{IntegerParameter("nSupervisorCod", org.nSupervisorCod),
                                    IntegerParameter("nEquipeCod", org.nEquipeCod),
                                    IntegerParameter("nOperacaoCod", org.nOperacaoCod),
                                    IntegerParameter("nDepartamentoCod", org.nDepartamentoCod),
                                    IntegerParameter("nEmpresaCod", org.nEmpresaCod)};
    // The organisation's codes come first, then the appointment's fields; this order affects the
    // parameter list only, not the SQL.
    vParameters += AppointmentParameters(a);
    return BuildStatement(QStringLiteral("SetSQLInsertDatebookMain"), vParameters, [&] {
        // Columns and values are matched by position, 22 in each list at this point. Add to both
        // at the same place, or the later values move into the wrong columns.
        QStringList vColumns{QStringLiteral("datahora"), QStringLiteral("data"), QStringLiteral("horainicio"),
                             QStringLiteral("horatermino"), QStringLiteral("tipo"), QStringLiteral("dado"),
                             QStringLiteral("local"), QStringLiteral("assunto"), QStringLiteral("anotacao"),
                             QStringLiteral("publico_privado"), QStringLiteral("avisar"), QStringLiteral("notificado"),
                             QStringLiteral("origem"), QStringLiteral("auto_exec"),
                             QStringLiteral("tovi_disc_mailing_conf_id"), QStringLiteral("criado_por"),
                             QStringLiteral("tovi_work_colaborador_conf_id"),
                             QStringLiteral("sup_tovi_work_colaborador_conf_id"),
                             QStringLiteral("tovi_work_equipe_conf_id"), QStringLiteral("tovi_call_operacao_conf_id"),
                             QStringLiteral("tovi_call_departamento_conf_id"),
                             QStringLiteral("tovi_call_empresa_conf_id")};
        // The creation moment is the database's time, not the workstation's. The reminder flag
        // starts as 'N', without which MarkOnce could not claim it later. The column executado is
        // not listed, so it takes the table's default. The creator must be an integer, while the
        // mailing and the agent may be blank and are then stored as ''.
        QStringList vValues{SqlDialect(SqlDialectRow::Now), SqlQuote::text(a.sData), SqlQuote::text(a.sHoraInicio),
                            SqlQuote::text(a.sHoraTermino), SqlQuote::integer(a.nTipo), SqlQuote::text(a.sDado),
                            SqlQuote::text(a.sLocal), SqlQuote::text(a.sAssunto), SqlQuote::text(a.sAnotacao),
                            SqlQuote::integer(a.nPublicoPrivado), SqlQuote::integer(a.nAvisar),
                            QStringLiteral("'N'"), SqlQuote::integer(a.nOrigem), YesNo(a.bAutoExec),
                            QuotedOptionalId(a.sMailingID), QuotedId(a.sCriadoPorCod), QuotedOptionalId(a.sAgenteCod),
                            SqlQuote::integer(org.nSupervisorCod), SqlQuote::integer(org.nEquipeCod),
                            SqlQuote::integer(org.nOperacaoCod), SqlQuote::integer(org.nDepartamentoCod),
                            SqlQuote::integer(org.nEmpresaCod)};
        // Without a contact the column is left out of the statement, and the id is not looked at,
        // so a blank one does no harm.
        if (a.bUseContact) {
            vColumns << QStringLiteral("tovi_agenda_contato_ctrl_id");
            vValues << QuotedId(a.sUseContactContactID);
        }
        // Independent of the contact: an appointment may carry both, either or neither. With the
        // flag set, a blank lead id refuses the whole insert.
        if (a.bUseLead) {
            vColumns << QStringLiteral("tovi_agenda_lead_ctrl_id") << QStringLiteral("tovi_agenda_lead_tel_id");
            // A call-back may name the lead without a phone to dial: the number column then holds null.
            vValues << QuotedId(a.sUseLeadLeadID)
                    << (a.sUseLeadTelID.trimmed().isEmpty() ? QStringLiteral("NULL") : QuotedId(a.sUseLeadTelID));
        }
        // Appended to both lists after the optional columns, so the positions agree whichever of
        // those were added. The unique id is quoted as free text and need not be a number, unlike
        // the ids above.
        vColumns << QStringLiteral("tovi_core_contatos_hist_id") << QStringLiteral("tovi_pabx_serv_fila_universal_ctr_id");
        vValues << SqlQuote::text(a.sUniqueID) << SqlQuote::integer(a.nFilaCod);
        return QStringLiteral("insert into ") + QLatin1String(sTable) + QStringLiteral(" (") +
               vColumns.join(QStringLiteral(", ")) + QStringLiteral(") values (") + vValues.join(QStringLiteral(", ")) +
               QStringLiteral(");");
    });
}

// Rewrites the editable fields of an appointment. The creator, origin, contact, lead and queue
// stay as they were inserted, although they are among the parameters.
QString SetSQLUpdateDatebookMain(const QString &sSchedID, const TDatebookAppointment &a, const QString &sActingAgentCod)
{
    QList<SqlParameter> vParameters{TextParameter("sSchedID", sSchedID)};
    vParameters += AppointmentParameters(a);
    vParameters += TextParameter("sActingAgentCod", sActingAgentCod);
    return BuildStatement(QStringLiteral("SetSQLUpdateDatebookMain"), vParameters, [&] {
        // Saving also reopens: a cancelled or completed appointment becomes active again with
        // reason 0, and notificado returns to 'N' so that a reminder can be claimed for the new
        // time. The flag executado is left alone. The agent code may move the appointment to
        // another agenda, but the where clause looks at the row before the change, so the right is
        // tested against the present owner. Unlike in the insert, a blank agent code is refused
        // here.
        return QStringLiteral("update ") + QLatin1String(sTable) + QStringLiteral(" set active = ") + QuotedYes() +
               QStringLiteral(", motivo = 0, tovi_work_colaborador_conf_id = ") + QuotedId(a.sAgenteCod) +
               QStringLiteral(", data = ") + SqlQuote::text(a.sData) + QStringLiteral(", horainicio = ") +
               SqlQuote::text(a.sHoraInicio) + QStringLiteral(", horatermino = ") + SqlQuote::text(a.sHoraTermino) +
               QStringLiteral(", tipo = ") + SqlQuote::integer(a.nTipo) + QStringLiteral(", dado = ") +
               SqlQuote::text(a.sDado) + QStringLiteral(", local = ") + SqlQuote::text(a.sLocal) +
               QStringLiteral(", assunto = ") + SqlQuote::text(a.sAssunto) + QStringLiteral(", anotacao = ") +
               SqlQuote::text(a.sAnotacao) + QStringLiteral(", publico_privado = ") +
               SqlQuote::integer(a.nPublicoPrivado) + QStringLiteral(", auto_exec = ") + YesNo(a.bAutoExec) +
               QStringLiteral(", avisar = ") + SqlQuote::integer(a.nAvisar) +
               QStringLiteral(", notificado = 'N' where id = ") + QuotedId(sSchedID) + QStringLiteral(" and ") +
               AgendaWritableBy(sActingAgentCod) + QLatin1Char(';');
    });
}

// Closes what is past in one agent's agenda, in a single statement. The agent code itself limits
// the reach, so there is no acting agent and no AgendaWritableBy.
QString SetSQLCancelAllOldDatebookSched(const QString &sAgenteCod, int nMotivo, const QString &sNotInSchedID)
{
    return BuildStatement(QStringLiteral("SetSQLCancelAllOldDatebookSched"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nMotivo", nMotivo),
                           TextParameter("sNotInSchedID", sNotInSchedID)},
                          [&] {
        const QString sToday = SqlDialect(SqlDialectRow::CurrentDate);
        QString sSQL = QStringLiteral("update ") + QLatin1String(sTable) + QStringLiteral(" set active = 'N', motivo = ") +
                       SqlQuote::integer(nMotivo) + QStringLiteral(" where active = ") + QuotedYes() +
                       QStringLiteral(" and tovi_work_colaborador_conf_id = ") + QuotedId(sAgenteCod);
        // Spares the listed appointments. A blank list leaves the condition out, and then none is
        // spared.
        if (!sNotInSchedID.trimmed().isEmpty())
            sSQL += QStringLiteral(" and not ") + SqlIdInCondition(QStringLiteral("id"), sNotInSchedID);
        // The start time decides, not the end. At 14:30, today's appointment from 14:00 to 15:00
        // is closed although it is still running, one that starts at exactly 14:30 stays, and
        // those of earlier days go whatever their hour.
        return sSQL + QStringLiteral(" and ((data < ") + sToday + QStringLiteral(") or (data = ") + sToday +
               QStringLiteral(" and horainicio < ") + SqlDialect(SqlDialectRow::CurrentTime) + QStringLiteral("));");
    });
}

QString SetSQLCancelDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod)
{
    return Close(QStringLiteral("SetSQLCancelDatebookSched"), sSchedID, nMotivo, sActingAgentCod);
}

// Stored exactly like a cancel: in the row only nMotivo can tell the two apart, so the caller must
// pass a different reason for each.
QString SetSQLMarkAsCompletedDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod)
{
    return Close(QStringLiteral("SetSQLMarkAsCompletedDatebookSched"), sSchedID, nMotivo, sActingAgentCod);
}

// Completes the automatic-execution select, which offers rows with executado 'N'. Two workstations
// may both have read the same row; this update lets only one of them go on.
QString SetSQLUpdateDatebookAsExecuted(const QString &sSchedID, const QString &sActingAgentCod)
{
    return MarkOnce(QStringLiteral("SetSQLUpdateDatebookAsExecuted"), "executado", sSchedID, sActingAgentCod);
}

// The reverse of the claim: once it is back at 'N', the next automatic-execution select can offer
// the appointment again.
QString SetSQLReleaseDatebookExecuted(const QString &sSchedID, const QString &sActingAgentCod)
{
    return BuildStatement(QStringLiteral("SetSQLReleaseDatebookExecuted"),
                          {TextParameter("sSchedID", sSchedID), TextParameter("sActingAgentCod", sActingAgentCod)},
                          [&] {
        // Tests that the flag is set, so releasing an appointment that was not claimed changes no
        // row and is reported as -3.
        return QStringLiteral("update ") + QLatin1String(sTable) + QStringLiteral(" set executado = 'N' where id = ") +
               QuotedId(sSchedID) + QStringLiteral(" and executado = ") + QuotedYes() + QStringLiteral(" and ") +
               AgendaWritableBy(sActingAgentCod) + QLatin1Char(';');
    });
}

// The same claim on the reminder's flag. SetSQLUpdateDatebookMain sets it back to 'N', so an
// edited appointment can remind again.
QString SetSQLUpdateDatebookAsNotified(const QString &sSchedID, const QString &sActingAgentCod)
{
    return MarkOnce(QStringLiteral("SetSQLUpdateDatebookAsNotified"), "notificado", sSchedID, sActingAgentCod);
}

// Changes only the agent's own display choice; neither the right to view nor the right to edit is
// touched.
QString SetSQLUpdateDatebookShareUser(const QString &sShareCod, bool bChecked, const QString &sActingAgentCod)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateDatebookShareUser"),
                          {TextParameter("sShareCod", sShareCod), FlagParameter("bChecked", bChecked),
                           TextParameter("sActingAgentCod", sActingAgentCod)},
                          [&] {
        return QStringLiteral("update ") + QLatin1String(sShareTable) + QStringLiteral(" set habilitado = ") +
               YesNo(bChecked) + ShareOf(sShareCod, sActingAgentCod);
    });
}

QString SetSQLUpdateDatebookShareColor(const QString &sShareCod, int nRed, int nGreen, int nBlue,
                                       const QString &sActingAgentCod)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateDatebookShareColor"),
                          {TextParameter("sShareCod", sShareCod), IntegerParameter("nRed", nRed),
                           IntegerParameter("nGreen", nGreen), IntegerParameter("nBlue", nBlue),
                           TextParameter("sActingAgentCod", sActingAgentCod)},
                          [&] {
        // The low byte keeps what is stored between 0 and 255: 300 becomes 44 and -1 becomes 255.
        // The parameter list above still carries the values as they were passed.
        return QStringLiteral("update ") + QLatin1String(sShareTable) + QStringLiteral(" set colorR = ") +
               SqlQuote::integer(nRed & 0xFF) + QStringLiteral(", colorG = ") + SqlQuote::integer(nGreen & 0xFF) +
               QStringLiteral(", colorB = ") + SqlQuote::integer(nBlue & 0xFF) + ShareOf(sShareCod, sActingAgentCod);
    });
}

// The code tells whether the insert went through; neither the new id nor a row count comes back.
// This is the one executor here that lets the caller choose bThreaded.
int InsertDatebookMain(const TDatebookOrganisation &org, const TDatebookAppointment &appointment, bool bThreaded)
{
    return WriteStatement({QStringLiteral("InsertDatebookMain"),
                           [&] { return SetSQLInsertDatebookMain(org, appointment); }},
                          SQL_TYPE_INSERT, bThreaded, WriteWording::Insert);
}

// On -3 nothing was saved: the id does not exist or the acting agent may not change that
// appointment.
int UpdateDatebookMain(const QString &sSchedID, const TDatebookAppointment &appointment,
                       const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("UpdateDatebookMain"),
                     [&] { return SetSQLUpdateDatebookMain(sSchedID, appointment, sActingAgentCod); });
}

// No old appointment to cancel is a normal outcome, so this goes through WriteStatement, where
// zero rows do not become -3.
int CancelAllOldDatebookSched(const QString &sAgenteCod, int nMotivo, const QString &sNotInSchedID)
{
    return WriteStatement({QStringLiteral("CancelAllOldDatebookSched"),
                           [&] { return SetSQLCancelAllOldDatebookSched(sAgenteCod, nMotivo, sNotInSchedID); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

int CancelDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("CancelDatebookSched"),
                     [&] { return SetSQLCancelDatebookSched(sSchedID, nMotivo, sActingAgentCod); });
}

int MarkAsCompletedDatebookSched(const QString &sSchedID, int nMotivo, const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("MarkAsCompletedDatebookSched"),
                     [&] { return SetSQLMarkAsCompletedDatebookSched(sSchedID, nMotivo, sActingAgentCod); });
}

// Go on with the action only on 0. The code -3 covers both an appointment already claimed
// elsewhere and one the agent may not change; the two are not told apart.
int UpdateDatebookAsExecuted(const QString &sSchedID, const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("UpdateDatebookAsExecuted"),
                     [&] { return SetSQLUpdateDatebookAsExecuted(sSchedID, sActingAgentCod); });
}

// Meant for a claim taken by UpdateDatebookAsExecuted. If it fails, the flag stays set and the
// automatic-execution select keeps leaving the appointment out.
int ReleaseDatebookExecuted(const QString &sSchedID, const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("ReleaseDatebookExecuted"),
                     [&] { return SetSQLReleaseDatebookExecuted(sSchedID, sActingAgentCod); });
}

// As with the execution claim, only the run that gets 0 should show the reminder.
int UpdateDatebookAsNotified(const QString &sSchedID, const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("UpdateDatebookAsNotified"),
                     [&] { return SetSQLUpdateDatebookAsNotified(sSchedID, sActingAgentCod); });
}

// Takes the id of the share row, not an agent code. A share granted to another agent gives -3.
int UpdateDatebookShareUser(const QString &sShareCod, bool bChecked, const QString &sActingAgentCod)
{
    return WriteById(QStringLiteral("UpdateDatebookShareUser"),
                     [&] { return SetSQLUpdateDatebookShareUser(sShareCod, bChecked, sActingAgentCod); });
}

int UpdateDatebookShareColor(const QString &sShareCod, int nRed, int nGreen, int nBlue,
                             const QString &sActingAgentCod)
{
    // Red, green and blue are separate numbers here; a packed colour has to be split first, as
    // clrDatebookShareChange does.
    return WriteById(QStringLiteral("UpdateDatebookShareColor"), [&] {
        return SetSQLUpdateDatebookShareColor(sShareCod, nRed, nGreen, nBlue, sActingAgentCod);
    });
}

} // namespace THelperSQL
