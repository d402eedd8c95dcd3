/*
 * Builds and runs the statements on the phones of one lead. Each SetSQL function only makes the
 * text; its partner hands that function to ReadList or WriteStatement and passes the executor's
 * code on. Inserting a phone and recording a preview dial go through stored procedures, while
 * update and removal are plain updates that share the condition built by PhoneOfLead. A removed
 * phone keeps its row, which is why an update can make it active again.
 */
#include "crm/leads/data/LeadPhoneStatements.h"

#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/agentday/AgentDayStatementText.h"

namespace {

// Used twice: as the limit in the select and as the cap on the rows copied. The record's
// vLeadsPhoneListValue is indexed up to it, so it must hold at least this many rows.
constexpr int nMostPhones = 10;

// A class or sub-class name of the history list; empty when it is unknown.
QString ClassName(quint8 nKind, const QString &sId)
{
    // The lookup hands the name back through its last argument, which counts only when the call
    // returns true.
    QString sName;
    return TUtil::GetGenericInfoAboutAContainer(nKind, 0, sId, QString(), sName) ? sName : QString();
}

// The common end of the update and the removal. With both conditions, the id of another lead's
// phone matches no row and changes nothing. It closes the statement with the semicolon, so nothing
// can be added after it.
QString PhoneOfLead(const QString &sLeadID, const QString &sPhoneID)
{
    return QStringLiteral(" where id = ") + SqlQuote::text(sPhoneID) +
           QStringLiteral(" and tovi_disc_mailing_new_list_id = ") + SqlQuote::text(sLeadID) + QLatin1Char(';');
}

} // namespace

namespace THelperSQL {

QString SetSQLGetLeadPhoneList(const QString &sLeadID)
{
    return BuildStatement(QStringLiteral("SetSQLGetLeadPhoneList"), {TextParameter("sLeadID", sLeadID)}, [&] {
        // The wrapped last dial gets its own name back as an alias, because GetLeadPhoneList asks
        // for the column by that name. There is no condition on active, so removed phones are
        // listed too and count towards the limit.
        return QStringLiteral("select t.active, t.id, t.telefone, ") + SqlDialect(SqlDialectRow::IfNullName) +
               QStringLiteral("(t.is_last_dial_data, ") + SqlQuote::text(QString()) +
               QStringLiteral(") as is_last_dial_data, t.is_retry, "
                              "t.tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                              "t.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id "
                              "from tovi_disc_mailing_new_list_tel t where t.tovi_disc_mailing_new_list_id = ") +
               SqlQuote::text(sLeadID) + QStringLiteral(" order by t.indice limit ") + QString::number(nMostPhones) +
               QLatin1Char(';');
    });
}

int GetLeadPhoneList(TGenericLeadsPhoneList &phones, const QString &sLeadID)
{
    // The row keeps the record's order: id, active, number, last dial, count,
    // class id, class name, sub-class id, sub-class name.
    std::vector<ListColumn> vColumns = ListColumns(
        {QStringLiteral("id"), QStringLiteral("active"), QStringLiteral("telefone"), QStringLiteral("is_last_dial_data"),
         QStringLiteral("is_retry"), QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_conf_id")});
    // Computed from the row rather than read from the result. Index 5 is the class id: id 0,
    // active 1, telefone 2, last dial 3, retry 4, class 5. The name itself becomes 6.
    vColumns.push_back({QStringLiteral("class_desc"),
                        [](const QStringList &vRow) { return ClassName(2, vRow.value(5)); }});
    // Has to come after the class name, so that the sub-class id lands at index 7, where the next
    // column looks for it. Moving or adding a column before it breaks both lookups.
    vColumns.push_back({QStringLiteral("tovi_pabx_serv_fila_universal_classificacao_sub_conf_id")});
    vColumns.push_back({QStringLiteral("sub_desc"),
                        [](const QStringList &vRow) { return ClassName(3, vRow.value(7)); }});
    int nTotal = 0;
    TBidimensionalStringArray vRows;
    // With the RowColumn layout each entry of vRows is one phone's whole row, which the loop below
    // can assign in one go.
    const int nCode = ReadList({QStringLiteral("GetLeadPhoneList"), [&] { return SetSQLGetLeadPhoneList(sLeadID); },
                                TARGET_DATABASE_SLAVE},
                               {QStringLiteral("MyGenericLeadsPhoneList"), QStringLiteral("vLeadsPhoneListValue"),
                                std::move(vColumns), ListLayout::RowColumn, &nTotal, &vRows});
    // A lead without phones is an answer, not a failure, so the list is emptied, though the code
    // still goes back as -3. After other failures the caller keeps the list it had.
    if (nCode == -3)
        phones = TGenericLeadsPhoneList{};
    if (nCode != 0)
        return nCode;
    // Emptied before the copy: if the last lead had five phones and this one has two, rows three
    // to five would otherwise stay behind.
    phones = TGenericLeadsPhoneList{};
    // The count never goes past the cap: a total of 12 gives 10, a total of 3 stays 3.
    phones.nTotalLeadsPhoneList = std::min<int>(nTotal, nMostPhones);
    // Bounded by the rows really received as well as by the count, so a total larger than vRows
    // does not read past its end.
    for (int nRow = 0; nRow < phones.nTotalLeadsPhoneList && nRow < vRows.size(); ++nRow)
        phones.vLeadsPhoneListValue[static_cast<std::size_t>(nRow)] = vRows[nRow];
    return 0;
}

QString SetSQLInsertLeadPhone(const QString &sAgenteCod, const QString &sLeadID, const QString &sMailingID,
                              const QString &sPhoneID, const QString &sPhoneNumber)
{
    return BuildStatement(QStringLiteral("SetSQLInsertLeadPhone"),
                          {TextParameter("sAgenteCod", sAgenteCod), TextParameter("sLeadID", sLeadID),
                           TextParameter("sMailingID", sMailingID), TextParameter("sPhoneID", sPhoneID),
                           TextParameter("sPhoneNumber", sPhoneNumber)},
                          [&] {
        // The procedure takes its arguments by position, so their order here has to match its
        // declaration. Numbers and codes go quoted like the texts.
        return ProcedureCall(QStringLiteral("spLeadPhoneInsert"),
                             {SqlQuote::text(sAgenteCod), SqlQuote::text(sLeadID), SqlQuote::text(sMailingID),
                              SqlQuote::text(sPhoneID), SqlQuote::text(sPhoneNumber)});
    });
}

int InsertLeadPhone(const QString &sAgenteCod, const QString &sLeadID, const QString &sMailingID,
                    const QString &sPhoneID, const QString &sPhoneNumber, bool bGetLastInsertID,
                    QString &sResultLastInsertID)
{
    QString sId;
    // Passes false where the background writes of this document pass true: the new id has to be in
    // sId before the next lines use it.
    const int nCode = WriteStatement({QStringLiteral("InsertLeadPhone"), [&] {
                                          return SetSQLInsertLeadPhone(sAgenteCod, sLeadID, sMailingID, sPhoneID,
                                                                       sPhoneNumber);
                                      }},
                                     SQL_TYPE_INSERT, false, WriteWording::Insert, bGetLastInsertID, &sId);
    // Pads the id with zeros to ten digits, so 42 becomes 0000000042. The caller's text is left as
    // it was when the insert fails or no id was asked for.
    if (nCode == 0 && bGetLastInsertID)
        sResultLastInsertID = QStringLiteral("%1").arg(sId.trimmed().toLongLong(), 10, 10, QLatin1Char('0'));
    return nCode;
}

QString SetSQLUpdateLeadPhone(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                              bool bOnlyActiveAgain)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateLeadPhone"),
                          {TextParameter("sLeadID", sLeadID), TextParameter("sPhoneID", sPhoneID),
                           TextParameter("sPhoneNumber", sPhoneNumber), FlagParameter("bOnlyActiveAgain", bOnlyActiveAgain)},
                          [&] {
        // Sets the phone active in both cases, so giving a removed phone a new number also brings
        // it back.
        QString sSQL = QStringLiteral("update tovi_disc_mailing_new_list_tel set active = ") + QuotedYes();
        // With bOnlyActiveAgain the number stays as the row holds it and sPhoneNumber is not used
        // in the statement.
        if (!bOnlyActiveAgain)
            sSQL += QStringLiteral(", telefone = ") + SqlQuote::text(sPhoneNumber);
        return sSQL + PhoneOfLead(sLeadID, sPhoneID);
    });
}

int UpdateLeadPhone(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                    bool bOnlyActiveAgain)
{
    return WriteStatement({QStringLiteral("UpdateLeadPhone"),
                           [&] { return SetSQLUpdateLeadPhone(sLeadID, sPhoneID, sPhoneNumber, bOnlyActiveAgain); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

QString SetSQLUpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                                const QString &sDialStatus)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateLeadPreview"),
                          {TextParameter("sLeadID", sLeadID), TextParameter("sPhoneID", sPhoneID),
                           TextParameter("sCallDateTime", sCallDateTime), TextParameter("sDialStatus", sDialStatus)},
                          [&] {
        // The lead and the phone are marked by one procedure call, so one statement covers both.
        // The call time and the dial status go in as the caller's texts, without a check here.
        return ProcedureCall(QStringLiteral("spLeadPreviewUpdate"),
                             {SqlQuote::text(sLeadID), SqlQuote::text(sPhoneID), SqlQuote::text(sCallDateTime),
                              SqlQuote::text(sDialStatus)});
    });
}

int UpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                      const QString &sDialStatus)
{
    // Counts as an update for the executor although its text is a procedure call.
    return WriteStatement({QStringLiteral("UpdateLeadPreview"),
                           [&] { return SetSQLUpdateLeadPreview(sLeadID, sPhoneID, sCallDateTime, sDialStatus); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

QString SetSQLDeleteLeadPhone(const QString &sLeadID, const QString &sPhoneID)
{
    return BuildStatement(QStringLiteral("SetSQLDeleteLeadPhone"),
                          {TextParameter("sLeadID", sLeadID), TextParameter("sPhoneID", sPhoneID)}, [&] {
        // The row stays, with its position, last dial and class, so the phone's id remains valid
        // for SetSQLUpdateLeadPhone.
        return QStringLiteral("update tovi_disc_mailing_new_list_tel set active = ") + SqlQuote::text(QStringLiteral("N")) +
               QStringLiteral(", telefone = ") + SqlQuote::text(QString()) + PhoneOfLead(sLeadID, sPhoneID);
    });
}

int DeleteLeadPhone(const QString &sLeadID, const QString &sPhoneID)
{
    // Runs as an update and not as a delete, in line with the statement's text.
    return WriteStatement({QStringLiteral("DeleteLeadPhone"), [&] { return SetSQLDeleteLeadPhone(sLeadID, sPhoneID); }},
                          SQL_TYPE_UPDATE, true, WriteWording::Update);
}

} // namespace THelperSQL
