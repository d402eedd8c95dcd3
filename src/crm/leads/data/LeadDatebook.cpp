/*
 * Reads the appointments of one lead and shapes each into a row of texts that the lead view can
 * show. GetLeadDatebook runs GetLeadDatebookList, which builds the select, reads the rows by alias
 * and passes each to RowOf; RowOf puts the texts in their places, adds the looked-up names and
 * blanks what the reader may not see. Codes 0 and -3 (nothing found) both count as a good read,
 * and any other code ends in an emptied record. State and Opens work on the finished rows, so they
 * depend on the same column positions as RowOf.
 */
#include "crm/leads/data/LeadDatebook.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

#include <QTime>

#include <algorithm>

#include <stdexcept>

namespace {

// The result columns in the order of the row's texts; the derived texts
// (the creator's and the queue's names) are filled after.
const char *const resultColumns[nLeadDatebookColumns] = {
    "id", "active", "datahora", "data", "horainicio", "horatermino", "tipo", "dado", "local", "assunto",
    "anotacao", "avisar", "motivo", "tovi_agenda_lead_ctrl_id", "tovi_work_colaborador_conf_id", "lead_nome",
    "lead_id", "origem", "criado_por", "publico_privado", "auto_exec", nullptr, "tovi_agenda_lead_tel_id",
    "tovi_pabx_serv_fila_universal_ctr_id", nullptr};

// Keeps the first eight characters when they form a time, so "09:30:00.000" becomes "09:30:00". A
// text that is no valid time, an empty one included, comes back whole and unchanged.
QString AppointmentTime(const QString &sValue)
{
    const QTime time = QTime::fromString(sValue.left(8), QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : sValue;
}

// The look-up's result is not tested: the caller gets whatever text it left in sDesc.
QString DescribedKey(quint8 nKind, const QString &sKey)
{
    QString sDesc;
    TUtil::GetGenericInfoAboutAContainer(nKind, 0, sKey, QString(), sDesc);
    return sDesc;
}

// Both codes are trimmed before they are compared. A row without the flag is not private, and a
// private row with a blank agent counts as another's for a reader who has a code.
bool IsOthersPrivate(const QStringList &vRow, const QString &sReaderAgentCod)
{
    return vRow.value(LEAD_DATEBOOK_PUBLICO_PRIVADO).trimmed() == QStringLiteral("1") &&
           vRow.value(LEAD_DATEBOOK_AGENT).trimmed() != sReaderAgentCod.trimmed();
}

// A read row, its texts in the order of the result columns, as the list keeps it.
QStringList RowOf(const QStringList &vRead, const QString &sReaderAgentCod)
{
    QStringList vRow(nLeadDatebookColumns);
    // nRead moves on only at named columns, because the read row has no entry for the two null
    // ones. So vRead[21] lands in vRow[22] and vRead[22] in vRow[23], while 21 and 24 stay free
    // for the descriptions below.
    int nRead = 0;
    for (int n = 0; n < nLeadDatebookColumns; ++n)
        if (resultColumns[n])
            vRow[n] = vRead.value(nRead++);
    vRow[LEAD_DATEBOOK_HORAINICIO] = AppointmentTime(vRow[LEAD_DATEBOOK_HORAINICIO]);
    vRow[LEAD_DATEBOOK_HORATERMINO] = AppointmentTime(vRow[LEAD_DATEBOOK_HORATERMINO]);
    vRow[LEAD_DATEBOOK_LEAD_ID] = ContactsListTable::TenDigits(vRow[LEAD_DATEBOOK_LEAD_ID]);
    vRow[LEAD_DATEBOOK_CRIADO_POR_DESC] = DescribedKey(0, vRow[LEAD_DATEBOOK_CRIADO_POR]);
    // Position 23 holds the queue's key and has no name in TLeadDatebookColumn.
    vRow[LEAD_DATEBOOK_FILA_DESC] = DescribedKey(4, vRow[23]);
    // The agent may see that the time is taken, not what it is for.
    if (IsOthersPrivate(vRow, sReaderAgentCod))
        for (const int n : {LEAD_DATEBOOK_DADO, LEAD_DATEBOOK_LOCAL, LEAD_DATEBOOK_ASSUNTO, LEAD_DATEBOOK_ANOTACAO})
            vRow[n].clear();
    return vRow;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetLeadDatebookList(const QString &sLeadID)
{
    // The left join keeps an appointment whose lead row is gone, with its name and lead id null.
    // On the same day the higher id comes first. The row limit is asked for twice, with 0 after
    // the select and with 1 at the end, as SQL dialects differ in where it stands.
    return BuildStatement(QStringLiteral("SetSQLGetLeadDatebookList"), {TextParameter("sLeadID", sLeadID)}, [&] {
        if (!LeadGenericLookup::IsLeadId(sLeadID))
            throw std::invalid_argument("the lead id is not a number");
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nLeadDatebookRows) +
               QStringLiteral(" sched.id, sched.active, sched.datahora, sched.data, sched.horainicio, "
                              "sched.horatermino, sched.tipo, sched.dado, sched.local, sched.assunto, sched.anotacao, "
                              "sched.avisar, sched.motivo, sched.origem, sched.tovi_agenda_lead_ctrl_id, "
                              "sched.tovi_agenda_lead_tel_id, sched.criado_por, sched.tovi_work_colaborador_conf_id, "
                              "sched.publico_privado, sched.auto_exec, sched.tovi_pabx_serv_fila_universal_ctr_id, "
                              "lead.nome as lead_nome, lead.id as lead_id from tovi_vcrm_cliente_compromisso_conf sched "
                              "left join tovi_disc_mailing_new_list lead on sched.tovi_agenda_lead_ctrl_id = lead.id "
                              "where sched.tovi_agenda_lead_ctrl_id = ") +
               SqlQuote::text(sLeadID.trimmed()) + QStringLiteral(" order by sched.data DESC, sched.id DESC ") +
               TUtil::SQLRowLimit(1, nLeadDatebookRows) + QLatin1Char(';');
    });
}

int GetLeadDatebookList(TLeadsViewDatebook &datebook, const QString &sLeadID, const QString &sReaderAgentCod)
{
    // The aliases follow resultColumns, not the order of the select, where origem stands earlier.
    // RowOf counts on this order.
    QStringList vAliases;
    for (const char *sColumn : resultColumns)
        if (sColumn)
            vAliases.append(QString::fromLatin1(sColumn));
    int nRead = 0;
    QList<QStringList> vRead;
    const ListTarget target{QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsViewDatebook"),
                            QStringLiteral("vLeadDatebookValue"), ListColumns(vAliases), ListLayout::RowColumn, &nRead,
                            &vRead};
    const int nCode = ReadList({QStringLiteral("GetLeadDatebookList"),
                                [&] { return SetSQLGetLeadDatebookList(sLeadID); }, TARGET_DATABASE_SLAVE},
                               target);
    // A failed read returns before the datebook is touched; the caller decides what becomes of the
    // old rows.
    if (nCode != 0 && nCode != -3)
        return nCode;
    datebook.vLeadDatebookValue.clear();
    // The limit is applied again to what was read: 1200 rows would still give 1000.
    for (int r = 0; r < std::min<int>(nRead, nLeadDatebookRows); ++r)
        datebook.vLeadDatebookValue.push_back(RowOf(vRead.value(r), sReaderAgentCod));
    datebook.nTotalLeadDatebook = static_cast<int>(datebook.vLeadDatebookValue.size());
    return nCode;
}

} // namespace THelperSQL

namespace LeadDatebook {

bool GetLeadDatebook(TLeadsViewDatebook &datebook, const QString &sLeadID)
{
    int nCode = 0;
    // The decision rests on nCode, not on CallStatement's own result, so a lead without
    // appointments gives true and an empty list.
    CallStatement({QStringLiteral("GetLeadDatebook"), QStringLiteral("GetLeadDatebookList"), &LeadsTexts::MSG_3134,
                   FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetLeadDatebookList(datebook, sLeadID, MyLoginConf.sAgenteCod); }, &nCode);
    if (nCode != 0 && nCode != -3) {
        datebook = TLeadsViewDatebook{};
        return false;
    }
    return true;
}

TCRM_Datebook_SchedState_OPT State(const QStringList &vRow)
{
    // As the datebook reads its rows: a flag that cannot be read counts as active.
    const QString sActive = vRow.value(LEAD_DATEBOOK_ACTIVE).trimmed();
    if (sActive.isEmpty() || TUtil::StrToBoolEx(sActive))
        return CRM_DATEBOOK_SCHED_STATE_ACTIVE;
    bool bNumber = false;
    // An empty reason is not a number, so a closed row without one is inactive rather than
    // cancelled. With a flag that reads as false, "3" gives anticipated and "2" cancelled.
    const int nReason = vRow.value(LEAD_DATEBOOK_MOTIVO).trimmed().toInt(&bNumber);
    if (!bNumber || nReason == 1)
        return CRM_DATEBOOK_SCHED_STATE_INACTIVE;
    return nReason == 3 ? CRM_DATEBOOK_SCHED_STATE_ANTICIPATED : CRM_DATEBOOK_SCHED_STATE_CANCELED;
}

// Uses the test that RowOf blanks by, so for the same agent code a blanked row is also one that
// does not open. It still works on a blanked row, since the privacy flag and the agent are kept.
bool Opens(const QStringList &vRow, const QString &sReaderAgentCod)
{
    return !IsOthersPrivate(vRow, sReaderAgentCod);
}

} // namespace LeadDatebook
