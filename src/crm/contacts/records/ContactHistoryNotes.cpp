/*
 * Reads the active notes that agents wrote on a contact into rows of date, text and agent name.
 * The controller's read wraps the executor in CallStatement for the logging, and the executor
 * empties the record, builds the statement and passes the columns to RelatedRows::Read. The
 * agent's name is made from the id while the rows are read, through a converter on the third
 * column.
 */
#include "crm/contacts/records/ContactHistoryNotes.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/ContactsTexts.h"
#include "crm/contacts/records/RelatedRows.h"

namespace THelperSQL {

QString SetSQLGetContactHistoryAgent(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactHistoryAgent"), {{QStringLiteral("sContactID"), sContactID}},
                          [&] {
        // The row limit is asked for at the head and at the tail of the statement, and both calls
        // have to carry the same number. Sorting is by hist.id because the formatted date is
        // day-first text, in which 01/12/2023 would come before 02/01/2023.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) +
               QStringLiteral(" date_format(hist.datahora, ") + SqlQuote::text(QStringLiteral("%d/%m/%Y %H:%i:%s")) +
               QStringLiteral(") as DataHora, hist.anotacao as Evento, hist.tovi_work_colaborador_conf_id as AgenteCod "
                              "from tovi_vcrm_cliente_contato_hist hist where hist.tovi_vcrm_cliente_conf_id = ") +
               SqlQuote::integer(sContactID.trimmed()) + QStringLiteral(" and hist.active = ") + QuotedYes() +
               QStringLiteral(" order by hist.id desc ") + TUtil::SQLRowLimit(1, nMaxRelatedRows) + QLatin1Char(';');
    });
}

int GetContactHistoryAgent(const QString &sContactID, TContactsViewHistoryAgent &notes)
{
    notes = {};
    const StatementRun run{QStringLiteral("GetContactHistoryAgent"),
                           [&] { return SetSQLGetContactHistoryAgent(sContactID); }, TARGET_DATABASE_SLAVE};
    // The database gives the agent's id under AgenteCod; the converter replaces it with the name,
    // so the record has no place for the id and needs no second pass over the rows. The dump name
    // says AgenteDesc because the value is a name by then.
    ListColumn agent;
    agent.sAlias = QStringLiteral("AgenteCod");
    agent.convert = [](const QString &sCode) {
        QString sName;
        TUtil::GetGenericInfoAboutAContainer(0, 0, sCode, QString(), sName);
        return sName;
    };
    agent.sDumpName = QStringLiteral("AgenteDesc");
    const int nCode = RelatedRows::Read(run, QStringLiteral("MyAppControl.MyCRMInfo.MyContacts.MyContactsViewHistoryAgent"),
                                        QStringLiteral("vContactHistoryValue"),
                                        {ListColumn{QStringLiteral("DataHora")}, ListColumn{QStringLiteral("Evento")}, agent},
                                        notes.vContactHistoryValue);
    // Counted from the rows themselves, so the total and the vector agree whatever the code is.
    notes.nTotalContactHistory = static_cast<int>(notes.vContactHistoryValue.size());
    return nCode;
}

} // namespace THelperSQL

namespace ContactHistoryNotes {

bool GetContactHistoryAgent(const QString &sContactID, TContactsViewHistoryAgent &notes)
{
    CallStatement({QStringLiteral("GetContactHistoryAgent"), QStringLiteral("GetContactHistoryAgent"),
                   &ContactsTexts::MSG_3039, FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetContactHistoryAgent(sContactID, notes); });
    return true;
}

} // namespace ContactHistoryNotes
