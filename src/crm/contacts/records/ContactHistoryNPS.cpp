/*
 * Reads the form answers of a contact and lays each one out as a row of 52 texts. The controller's
 * read takes the row limit from the login settings and runs the executor through CallStatement;
 * the executor empties the record, has RelatedRows::Read run the statement and fill 51 columns,
 * then completes the rows itself. The select list, the column list and the fixed indexes used
 * after the read describe one layout, so a column added to one has to be added to the others and
 * to the array size.
 */
#include "crm/contacts/records/ContactHistoryNPS.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/ContactsTexts.h"
#include "crm/contacts/records/RelatedRows.h"

#include <QStringList>

namespace {

// The result columns in record order, before the agent's name.
QStringList Columns()
{
    // These take indexes 0 to 3. The question and answer pairs follow at 4 to 43 and the seven
    // form and agent columns at 44 to 50, which leaves index 51 of the record without a column.
    QStringList vColumns{QStringLiteral("Codigo"), QStringLiteral("datahora"), QStringLiteral("data"),
                         QStringLiteral("hora")};
    // The number is padded to two digits to match the table's column names. Question k lands at
    // index 2 + 2 * k: k = 3 gives perg03 and resp03 at 8 and 9.
    for (int k = 1; k <= 20; ++k)
        vColumns << QStringLiteral("perg%1").arg(k, 2, 10, QLatin1Char('0'))
                 << QStringLiteral("resp%1").arg(k, 2, 10, QLatin1Char('0'));
    vColumns << QStringLiteral("Tipo") << QStringLiteral("TipoCod") << QStringLiteral("tovi_form_steps_id")
             << QStringLiteral("FormCod") << QStringLiteral("FormDesc") << QStringLiteral("FormURL")
             << QStringLiteral("AgenteCod");
    return vColumns;
}

// The lookup hands the name back through its last argument; sName starts empty, so a lookup that
// writes nothing gives an empty name.
QString NpsAgentName(const QString &sAgentCod)
{
    QString sName;
    TUtil::GetGenericInfoAboutAContainer(0, 0, sAgentCod, QString(), sName);
    return sName;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetNPSCustomerHistory(bool bUsingContactID, const QString &sContactID, bool bUsingFilter,
                                    const QString &sDateBegin, const QString &sDateEnd, int nDefaultLimit)
{
    return BuildStatement(QStringLiteral("SetSQLGetNPSCustomerHistory"),
                          {{QStringLiteral("bUsingContactID"), bUsingContactID ? QStringLiteral("True") : QStringLiteral("False")},
                           {QStringLiteral("sContactID"), sContactID},
                           {QStringLiteral("bUsingFilter"), bUsingFilter ? QStringLiteral("True") : QStringLiteral("False")},
                           {QStringLiteral("sDateBegin"), sDateBegin},
                           {QStringLiteral("sDateEnd"), sDateEnd},
                           {QStringLiteral("nDefaultLimit"), QString::number(nDefaultLimit)}},
                          [&] {
        QString s = QStringLiteral("select h.id as Codigo, h.datahora, h.data, h.hora");
        for (int k = 1; k <= 20; ++k)
            s += QStringLiteral(", h.perg%1, h.resp%1").arg(k, 2, 10, QLatin1Char('0'));
        // The left join keeps an answer whose form row is missing; its FormDesc and FormURL are
        // then null.
        s += QStringLiteral(", h.tipo as Tipo, h.tipo_id as TipoCod, h.tovi_form_steps_id, h.tovi_form_conf_id as FormCod, "
                            "f.descricao as FormDesc, f.url as FormURL, h.tovi_work_colaborador_conf_id as AgenteCod "
                            "from tovi_form_hist h left join tovi_form_conf f on h.tovi_form_conf_id = f.id "
                            "where h.tipo = ") +
             SqlQuote::text(QStringLiteral("CONTACT"));
        // Both ends of the range are included. Without the filter the two dates play no part in
        // the condition, and the three months are counted back from the database's clock, not this
        // machine's.
        if (bUsingFilter)
            s += QStringLiteral(" and ((h.data >= ") + SqlQuote::text(sDateBegin) + QStringLiteral(") and (h.data <= ") +
                 SqlQuote::text(sDateEnd) + QStringLiteral("))");
        else
            s += QStringLiteral(" and h.data >= DATE( DATE_SUB( NOW() , INTERVAL 3 MONTH ) )");
        if (bUsingContactID)
            s += QStringLiteral(" and h.tipo_id = ") + SqlQuote::integer(sContactID.trimmed());
        // The limit is held between 0 and 1000: 5000 becomes 1000, and -1 becomes 0, which returns
        // no rows instead of breaking the statement.
        return s + QStringLiteral(" order by h.id desc limit ") +
               SqlQuote::integer(std::clamp(nDefaultLimit, 0, nMaxRelatedRows)) + QLatin1Char(';');
    });
}

int GetContactHistoryNPS(const QString &sContactID, bool bUsingFilter, const QString &sDateBegin,
                         const QString &sDateEnd, int nDefaultLimit, TContactsViewHistoryNPS &history)
{
    // Emptied before the read, so a failure cannot leave another contact's answers on show.
    history = {};
    const StatementRun run{QStringLiteral("GetContactHistoryNPS"),
                           [&] {
                               return SetSQLGetNPSCustomerHistory(true, sContactID, bUsingFilter, sDateBegin, sDateEnd,
                                                                  nDefaultLimit);
                           },
                           TARGET_DATABASE_SLAVE};
    // The agent's name, the last column, is made here from the agent's id.
    const int nCode = RelatedRows::Read(run, QStringLiteral("MyContactsViewHistoryNPS"),
                                        QStringLiteral("vContactHistoryValue"), Columns(),
                                        history.vContactHistoryValue);
    // Index 50 is AgenteCod, the last column read, and 51 is the free place after it. The name is
    // looked up once per row, so the cost grows with the history limit.
    for (std::array<QString, 52> &row : history.vContactHistoryValue) {
        row[0] = RelatedRows::TenDigits(row[0]);
        row[51] = NpsAgentName(row[50]);
    }
    history.nTotalContactHistory = static_cast<int>(history.vContactHistoryValue.size());
    return nCode;
}

} // namespace THelperSQL

namespace ContactHistoryNPS {

// The result code stays inside CallStatement and the return value is fixed, so a caller cannot
// tell a failed read from a contact without answers.
bool GetContactHistoryNPS(const QString &sContactID, TContactsViewHistoryNPS &history)
{
    const int nLimit = MyLoginConf.nFoneAgenteHistoricoQtd;
    CallStatement({QStringLiteral("GetContactHistoryNPS"), QStringLiteral("GetContactHistoryNPS"), &ContactsTexts::MSG_3039,
                   FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetContactHistoryNPS(sContactID, false, {}, {}, nLimit, history); });
    return true;
}

} // namespace ContactHistoryNPS
