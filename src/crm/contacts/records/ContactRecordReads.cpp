/*
 * Reads a contact's appointments, orders and tickets into the records of its view. Each read
 * passes through three layers: a ContactRecordReads function names the call and its failure text,
 * a THelperSQL executor empties the record and fetches the rows, and a SetSQL function builds the
 * statement. The column list in the executor ties the layers together: its aliases must match
 * those of the statement, and its order fixes the cell positions in a row. Codes of users, queues
 * and order statuses are turned into names from configuration lists while the rows are read, not
 * by the database.
 */
#include "crm/contacts/records/ContactRecordReads.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/records/TextTriple.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/records/RelatedRows.h"

#include <QTime>

namespace {

inline constexpr TTextTriple MSG_3069{{u"3069 - Erro ao recuperar as informações dos Compromissos do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3069 - Error retrieving the Contact's Appointments information.\rContact the system administrator.\rErrCod.: ",
                                       u"3069 - Error al recuperar las informaciones de los Compromisos del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3107{{u"3107 - Erro ao recuperar as informações das Propostas do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3107 - Error retrieving the Contact's Proposals information.\rContact the system administrator.\rErrCod.: ",
                                       u"3107 - Error al recuperar las informaciones de las Propuestas del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3108{{u"3108 - Erro ao recuperar as informações dos Tickets do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3108 - Error retrieving the Contact's Tickets information.\rContact the system administrator.\rErrCod.: ",
                                       u"3108 - Error al recuperar las informaciones de los Tickets del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// Put before the record's name to form the container path handed to RelatedRows::Read, such as
// MyAppControl.MyCRMInfo.MyContacts.MyContactsViewOrders.
const QString sContainers = QStringLiteral("MyAppControl.MyCRMInfo.MyContacts.");

// The id goes into the statement as a bare number without quotes, so it has to pass through
// SqlQuote::integer; blanks around it are cut first.
QString ContactId(const QString &sContactID)
{
    return SqlQuote::integer(sContactID.trimmed());
}

// The pattern for the database's date_format, already quoted as SQL text: 5 March 2024 at 14:07
// comes back as "05/03/2024 14:07". Here %i is the minute, while %m is the month.
QString DayAndMinute()
{
    return SqlQuote::text(QStringLiteral("%d/%m/%Y %H:%i"));
}

// Cuts a time to whole seconds by parsing the first eight characters: "08:30:00.000000" becomes
// "08:30:00". A value that does not parse, such as an empty one or "8:30", is returned as it came,
// so nothing the database sent is lost.
QString TimeText(const QString &sValue)
{
    const QTime time = QTime::fromString(sValue.trimmed().left(8), QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : sValue;
}

// A name from a configuration list by its code, " - " when it is not there.
QString Named(quint8 nKind, const QString &sCode)
{
    QString sName;
    TUtil::GetGenericInfoAboutAContainer(nKind, 0, sCode, QString(), sName);
    return sName;
}

// List numbers passed on unchanged as the first argument of GetGenericInfoAboutAContainer; they
// must agree with its numbering, or codes would be looked up in the wrong list.
constexpr quint8 nUsersList = 0;
constexpr quint8 nQueuesList = 4;
constexpr quint8 nOrderStatusList = 8;

// A column taken over from the result by its alias. Without a convert function the std::function
// stays empty.
ListColumn Column(const char *sAlias, std::function<QString(const QString &)> convert = {})
{
    return ListColumn{QString::fromLatin1(sAlias), {}, false, std::move(convert)};
}

// A column that reads a code but keeps the matching name in the cell. The separate sDumpName
// labels the cell after what it now holds, for instance Agente instead of AgenteCod. The lambda
// copies nKind because it is called after this function has returned.
ListColumn NameOf(quint8 nKind, const char *sCodeAlias, const char *sDumpName)
{
    ListColumn column;
    column.sAlias = QString::fromLatin1(sCodeAlias);
    column.convert = [nKind](const QString &sCode) { return Named(nKind, sCode); };
    column.sDumpName = QString::fromLatin1(sDumpName);
    return column;
}

} // namespace

namespace THelperSQL {

// The left join keeps an appointment even when its contact row is not found; the indi columns are
// then null. As the join uses the same id as the condition, indi is the contact itself and repeats
// on each row. There is no condition on sched.active, so inactive appointments come too, with the
// flag among the columns.
QString SetSQLGetContactDatebookList(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactDatebookList"), {{QStringLiteral("sContactID"), sContactID}},
                          [&] {
        // SQLRowLimit is called for both places where a limit can stand, after select and at the
        // end, with 0 and 1 telling them apart. Keep both calls and the same maximum. Together
        // with the descending order the limit keeps the latest days, and on the same day the
        // highest ids.
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) +
               QStringLiteral(" sched.id, sched.active, sched.datahora, sched.data, sched.horainicio, sched.horatermino, "
                              "sched.tipo, sched.dado, sched.local, sched.assunto, sched.anotacao, sched.avisar, "
                              "sched.motivo, sched.origem, sched.tovi_agenda_contato_ctrl_id, sched.criado_por, "
                              "sched.criado_por as CriadoPorCod, sched.tovi_work_colaborador_conf_id, "
                              "sched.publico_privado, sched.auto_exec, sched.tovi_pabx_serv_fila_universal_ctr_id, "
                              "indi.descricao01 as indi_descricao01, indi.descricao02 as indi_descricao02, "
                              "indi.id as indi_id, ") +
               SecondsSince(QStringLiteral("indi.cadastrado")) +
               QStringLiteral(" as indi_cadastrado, indi.origem as indi_origem, "
                              "indi.visualizado_act as indi_visualizado_act, indi.contatado_act as indi_contatado_act, "
                              "indi.tovi_vcrm_cliente_conf_id indi_tovi_vcrm_cliente_conf_id "
                              "from tovi_vcrm_cliente_compromisso_conf sched "
                              "left join tovi_vcrm_cliente_conf indi on sched.tovi_agenda_contato_ctrl_id = indi.id "
                              "where sched.tovi_agenda_contato_ctrl_id = ") +
               ContactId(sContactID) + QStringLiteral(" order by sched.data DESC, sched.id DESC ") +
               TUtil::SQLRowLimit(1, nMaxRelatedRows) + QLatin1Char(';');
    });
}

// Takes active orders only, unlike the appointments and tickets. The status and the agent are
// selected as codes, which the executor turns into names. With ids descending, the row limit drops
// the lowest ids first.
QString SetSQLGetContactOrdersList(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactOrdersList"), {{QStringLiteral("sContactID"), sContactID}},
                          [&] {
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) +
               QStringLiteral(" ped.id as Pedido_Cod, date_format(ped.datahora, ") + DayAndMinute() +
               QStringLiteral(") as Pedido_Data, ped.tovi_vcrm_sales_pedido_status_conf_id as Pedido_StatusCod, "
                              "ped.valor_total as Pedido_Valor, ped.tovi_work_colaborador_conf_id as AgenteCod, "
                              "ped.codigo_externo as Pedido_CodExterno from tovi_vcrm_sales_pedido_ctrl ped "
                              "where ped.active = ") +
               QuotedYes() + QStringLiteral(" and ped.tovi_vcrm_cliente_conf_id = ") + ContactId(sContactID) +
               QStringLiteral(" order by ped.id desc ") + TUtil::SQLRowLimit(1, nMaxRelatedRows) + QLatin1Char(';');
    });
}

// The status text comes from a join here, not from a configuration list as for orders. It is a
// left join, so a ticket whose status row is not found stays in the list with a null status.
QString SetSQLGetContactTicketsList(const QString &sContactID)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactTicketsList"), {{QStringLiteral("sContactID"), sContactID}},
                          [&] {
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nMaxRelatedRows) +
               QStringLiteral(" t.id as Ticket_Cod, date_format(t.datahora_abertura, ") + DayAndMinute() +
               QStringLiteral(") as Ticket_Data, s.descricao as Ticket_Status, t.descricao as Ticket_Descricao, "
                              "t.tovi_work_colaborador_conf_id as AgenteCod from tovi_vcrm_ticket_ctrl t "
                              "left join tovi_vcrm_cliente_conf c on t.tovi_vcrm_cliente_conf_id = c.id "
                              "left join tovi_vcrm_ticket_status_conf s on t.tovi_vcrm_ticket_status_conf_id = s.id "
                              "where t.tovi_vcrm_cliente_conf_id = ") +
               ContactId(sContactID) + QStringLiteral(" order by t.id desc ") + TUtil::SQLRowLimit(1, nMaxRelatedRows) +
               QLatin1Char(';');
    });
}

int GetContactDatebookList(const QString &sContactID, TContactsViewDatebook &datebook)
{
    // Emptied before the read, so that a failure cannot leave the rows of a contact read earlier
    // in the record.
    datebook = {};
    // The lambda holds sContactID by reference, so the run must not be kept beyond this call.
    const StatementRun run{QStringLiteral("GetContactDatebookList"),
                           [&] { return SetSQLGetContactDatebookList(sContactID); }, TARGET_DATABASE_SLAVE};
    const auto tenDigits = [](const QString &sId) { return RelatedRows::TenDigits(sId); };
    // The order of this list decides the cell numbers and differs from the order in the select.
    // Add a new column at the end: one put in earlier would shift the later cells, among them cell
    // 28, which the queue name depends on. criado_por is kept twice, as the raw code in cell 24
    // and as a name in cell 27.
    const int nCode = RelatedRows::Read(
        run, sContainers + QStringLiteral("MyContactsViewDatebook"), QStringLiteral("vContactDatebookValue"),
        {Column("id"), Column("active"), Column("datahora"), Column("data"), Column("horainicio", TimeText),
         Column("horatermino", TimeText), Column("tipo"), Column("local"), Column("assunto"), Column("anotacao"),
         Column("avisar"), Column("motivo"), Column("tovi_agenda_contato_ctrl_id"),
         Column("tovi_work_colaborador_conf_id"), Column("indi_descricao01"), Column("indi_descricao02"),
         Column("indi_id", tenDigits), Column("indi_cadastrado"), Column("indi_origem"), Column("indi_visualizado_act"),
         Column("indi_contatado_act"), Column("indi_tovi_vcrm_cliente_conf_id", tenDigits), Column("dado"),
         Column("origem"), Column("criado_por"), Column("publico_privado"), Column("auto_exec"),
         NameOf(nUsersList, "CriadoPorCod", "CriadoPorDesc"), Column("tovi_pabx_serv_fila_universal_ctr_id"),
         [] {
             // FilaDesc is not in the select; it is derived from the finished cells of the row.
             // Cell 28, counted from 0, is tovi_pabx_serv_fila_universal_ctr_id, the column just
             // before. value() gives an empty string when the row is shorter, where an index would
             // be out of range.
             ListColumn queue;
             queue.sAlias = QStringLiteral("FilaDesc");
             queue.derive = [](const QStringList &vCells) { return Named(nQueuesList, vCells.value(28)); };
             return queue;
         }()},
        datebook.vContactDatebookValue);
    // Counted from the rows actually kept and set whatever the code is, so total and rows agree
    // after a failure as well.
    datebook.nTotalContactDatebook = static_cast<int>(datebook.vContactDatebookValue.size());
    return nCode;
}

int GetContactOrdersList(const QString &sContactID, TContactsViewOrders &orders)
{
    orders = {};
    const StatementRun run{QStringLiteral("GetContactOrdersList"), [&] { return SetSQLGetContactOrdersList(sContactID); },
                           TARGET_DATABASE_SLAVE};
    // Cells 2 and 4 hold names, not codes: the status and the agent are converted on the way in,
    // so the codes cannot be had from the record afterwards.
    const int nCode = RelatedRows::Read(
        run, sContainers + QStringLiteral("MyContactsViewOrders"), QStringLiteral("vContactOrdersValue"),
        {Column("Pedido_Cod", [](const QString &sId) { return RelatedRows::TenDigits(sId); }), Column("Pedido_Data"),
         NameOf(nOrderStatusList, "Pedido_StatusCod", "Pedido_Status"), Column("Pedido_Valor"),
         NameOf(nUsersList, "AgenteCod", "Agente"), Column("Pedido_CodExterno")},
        orders.vContactOrdersValue);
    orders.nTotalContactOrders = static_cast<int>(orders.vContactOrdersValue.size());
    return nCode;
}

int GetContactTicketsList(const QString &sContactID, TContactsViewTickets &tickets)
{
    tickets = {};
    const StatementRun run{QStringLiteral("GetContactTicketsList"),
                           [&] { return SetSQLGetContactTicketsList(sContactID); }, TARGET_DATABASE_SLAVE};
    // Only the agent needs a lookup, since Ticket_Status already arrives as text. The ticket
    // number is kept as it comes, while the order number goes through TenDigits.
    const int nCode = RelatedRows::Read(
        run, sContainers + QStringLiteral("MyContactsViewTickets"), QStringLiteral("vContactTicketsValue"),
        {Column("Ticket_Cod"), Column("Ticket_Data"), Column("Ticket_Status"), Column("Ticket_Descricao"),
         NameOf(nUsersList, "AgenteCod", "Agente")},
        tickets.vContactTicketsValue);
    tickets.nTotalContactTickets = static_cast<int>(tickets.vContactTicketsValue.size());
    return nCode;
}

} // namespace THelperSQL

namespace ContactRecordReads {

namespace {

// The shape shared by the three reads below: a failure is logged under the given names and the
// answer is true regardless, so callers must look at the record's rows or total to learn whether
// anything came. The message is passed on by address, which is why it has to be one of the
// constants above and not a temporary.
bool Get(const char *sMethod, const char *sExecutor, const TTextTriple &message, const std::function<int()> &executor)
{
    CallStatement({QString::fromLatin1(sMethod), QString::fromLatin1(sExecutor), &message, FailureNotice::LogOnly, true},
                  executor);
    return true;
}

} // namespace

bool GetContactDatebook(const QString &sContactID, TContactsViewDatebook &datebook)
{
    // The two names are for the log only and do not choose what runs; the lambda does. Keep them
    // in step with it when an executor is renamed.
    return Get("GetContactDatebook", "GetContactDatebookList", MSG_3069,
               [&] { return THelperSQL::GetContactDatebookList(sContactID, datebook); });
}

bool GetContactOrders(const QString &sContactID, TContactsViewOrders &orders)
{
    return Get("GetContactOrders", "GetContactOrdersList", MSG_3107,
               [&] { return THelperSQL::GetContactOrdersList(sContactID, orders); });
}

bool GetContactTickets(const QString &sContactID, TContactsViewTickets &tickets)
{
    return Get("GetContactTickets", "GetContactTicketsList", MSG_3108,
               [&] { return THelperSQL::GetContactTicketsList(sContactID, tickets); });
}

} // namespace ContactRecordReads
