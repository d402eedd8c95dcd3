/*
 * Reads one lead into the slots the lead view shows. LeadMainInfo::GetLeadMainInfoValues wraps the
 * call in its log lines and empties the record on failure. Under it,
 * THelperSQL::GetLeadMainInfoValues has ReadRecord run the select and hand the row to FillValues,
 * which copies columns by name and turns stored codes into descriptions. Select and copy are tied
 * only by result column names, so a renamed alias has to change in both places.
 */
#include "crm/leads/data/LeadMainInfoRead.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/GenericLookups.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

// The slots copied as the row holds them, with their result columns.
struct DirectSlot {
    // The slot is the index into vLeadPersonalValue. The column is the name the result carries, so
    // the alias where the select gives one.
    int nSlot;
    const char *sColumn;
};
// The mailing and campaign codes have to stay in this table, because FillValues reads them back
// from their slots for its lookups.
const DirectSlot directSlots[] = {
    {LEAD_VIEW_COD, "cli_cod"},
    {LEAD_VIEW_ACTIVE, "active"},
    {LEAD_VIEW_NOME, "nome"},
    {LEAD_VIEW_EMAIL, "email"},
    {LEAD_VIEW_CPF, "cpf"},
    {LEAD_VIEW_PEDIDO, "pedido"},
    {LEAD_VIEW_MAILING_COD, "mailing_cod"},
    {LEAD_VIEW_CAMPANHA_COD, "campanha_cod"},
    {LEAD_VIEW_CADASTRADO, "cadastrado"},
    {LEAD_VIEW_ORIGEM, "origem"},
    {LEAD_VIEW_AGENDAMENTO_ACT, "is_agendamento_act"},
    {LEAD_VIEW_AGENDAMENTO_DATA, "is_agendamento_data"},
    {LEAD_VIEW_AGENDAMENTO_HORA, "is_agendamento_hora"},
    {LEAD_VIEW_VISUALIZADO, "visualizado_act"},
    {LEAD_VIEW_CONTATADO, "contatado_act"},
    {LEAD_VIEW_TELEFONES, "telefones"},
    {LEAD_VIEW_PERSISTENCIA, "lead_persistencia"},
    {LEAD_VIEW_LAST_DIAL, "is_last_dial_data"},
    {LEAD_VIEW_CONTACT_ID, "tovi_vcrm_cliente_conf_id"},
    {LEAD_VIEW_CONTACT_NAME, "ContactName"},
    {LEAD_VIEW_CONTACT_SEC_NAME, "ContactSecName"},
    {LEAD_VIEW_CONTACT_DOC01, "ContactDoc01"},
    {LEAD_VIEW_CONTACT_PHONE, "ContactPhone"},
    {LEAD_VIEW_CONTACT_EMAIL, "ContactEMail"},
    {LEAD_VIEW_PINNED, "pinned_list"},
    {LEAD_VIEW_TIPO, "LeadTipo"},
    {LEAD_VIEW_NPS_NOTA, "NPSNota"},
    {LEAD_VIEW_NPS_CLASSIFICACAO, "NPSClassificacao"},
    {LEAD_VIEW_NPS_SUBMOTIVO01, "NPSSubmotivo01"},
    {LEAD_VIEW_NPS_SUBMOTIVO02, "NPSSubmotivo02"},
    {LEAD_VIEW_NPS_JUSTIFICATIVA, "NPSJustificativa"},
    {LEAD_VIEW_CODIGO_EXTERNO, "LeadCodigoExterno"},
    {LEAD_VIEW_FILA, "tovi_pabx_serv_fila_universal_ctr_id"},
};

// Pads the number to two digits: 1 gives is_campo_01 and 12 gives is_campo_12. The select and
// FillValues both take the name from here, so they cannot drift apart.
QString MainInfoFieldColumn(int n)
{
    return QStringLiteral("is_campo_%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString MainInfoText(const QString &sText)
{
    return SqlQuote::text(sText);
}

// Wraps a column in the dialect's own null function, so that a NULL comes back as an empty text.
QString IfNull(const QString &sColumn)
{
    return SqlDialect(SqlDialectRow::IfNullName) + QLatin1Char('(') + sColumn + QStringLiteral(", ") + MainInfoText(QString()) +
           QLatin1Char(')');
}

// Every field of every phone: GROUP_CONCAT leaves out a phone one of whose
// fields is NULL, so a phone never dialled or classified would vanish. In the
// order of the phones' positions.
QString PhonesSubquery()
{
    // Both separators go into the statement as quoted texts. A field that itself held one of them
    // would shift the fields after it, as nothing here escapes them.
    const QString sField = MainInfoText(QString(LeadMainInfo::cPhoneFieldSeparator));
    // This order is the format of the packed text. The active flag and the id go in unwrapped, so
    // they count on never being NULL in the table.
    const QStringList vFields{QStringLiteral("t.active"), QStringLiteral("t.id"), IfNull(QStringLiteral("t.telefone")),
                              IfNull(QStringLiteral("t.is_last_dial_data")), IfNull(QStringLiteral("t.is_retry")),
                              IfNull(QStringLiteral("t.tovi_pabx_serv_fila_universal_classificacao_conf_id")),
                              IfNull(QStringLiteral("t.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id"))};
    // GROUP_CONCAT joins its arguments without a gap, hence the separator between each two fields.
    // An active phone 7 with number 1199, never dialled nor classified, packs as Y#7#1199####,
    // with the last four fields empty. The id settles the order of phones with the same indice.
    return QStringLiteral("(select GROUP_CONCAT(") + vFields.join(QStringLiteral(", ") + sField + QStringLiteral(", ")) +
           QStringLiteral(" order by t.indice, t.id SEPARATOR ") + MainInfoText(QString(LeadMainInfo::cPhoneSeparator)) +
           QStringLiteral(") from tovi_disc_mailing_new_list_tel t where t.tovi_disc_mailing_new_list_id = l.id) "
                          "as telefones");
}

// One value of the linked contact's phones or e-mails: the first by
// priority, then by id, so that a contact with several gives one row.
QString ContactValueSubquery(const QString &sTable, const QString &sColumn, const QString &sAlias)
{
    // The row limit is asked for at both places of the text, after the select word and at its end,
    // with the first argument telling the places apart. For a lead without a contact cli.id is
    // NULL, the condition matches no row and the value is NULL.
    return QStringLiteral("(select ") + TUtil::SQLRowLimit(0, 1) + QStringLiteral(" v.") + sColumn +
           QStringLiteral(" from ") + sTable + QStringLiteral(" v where v.tovi_vcrm_cliente_conf_id = cli.id order by "
                                                             "v.prioridade, v.id ") +
           TUtil::SQLRowLimit(1, 1) + QStringLiteral(") as ") + sAlias;
}

// The status of an order of the lead's contact, as a single value. It starts again from the lead's
// row, and its own cli hides the cli of the outer select, so l.id is the one link to the outside.
// The left joins give NULL when there is no contact or no order.
QString LeadOrderStatusSubquery()
{
    return QStringLiteral("(select ") + TUtil::SQLRowLimit(0, 1) +
           QStringLiteral(" ped.tovi_vcrm_sales_pedido_status_conf_id from tovi_disc_mailing_new_list lead "
                          "left join tovi_vcrm_cliente_conf cli on lead.tovi_vcrm_cliente_conf_id = cli.id "
                          "left join tovi_vcrm_sales_pedido_ctrl ped on ped.tovi_vcrm_cliente_conf_id = cli.id "
                          "where lead.id = l.id ") +
           TUtil::SQLRowLimit(1, 1) + QStringLiteral(") as pedido_status");
}

// Needs the query to stand on the lead's row. The direct slots come first, as the lookups after
// them start from two of those slots.
void FillValues(TLeadsViewValues &values, const QSqlQuery &row)
{
    const QSqlRecord record = row.record();
    // Finds the column by its name in the result, so the order of the select's columns does not
    // matter here.
    const auto text = [&](const QString &sColumn) { return DatabaseText(row.value(ResultColumn(record, sColumn))); };
    auto &v = values.vLeadPersonalValue;
    for (const DirectSlot &slot : directSlots)
        v[static_cast<std::size_t>(slot.nSlot)] = text(QString::fromLatin1(slot.sColumn));
    // The mailing code serves the description, the retry limit and the five status texts; the
    // campaign code serves its description and the custom fields.
    const QString sMailing = v[LEAD_VIEW_MAILING_COD];
    const QString sCampaign = v[LEAD_VIEW_CAMPANHA_COD];
    v[LEAD_VIEW_MAILING_DESC] = LookUp(KIND_MAILING, SELECT_DESCRIPTION, sMailing);
    v[LEAD_VIEW_CAMPANHA_DESC] = LookUp(KIND_CAMPAIGN, SELECT_DESCRIPTION, sCampaign);
    v[LEAD_VIEW_MAILING_PERSISTENCIA] = LookUp(KIND_MAILING, SELECT_RETRY_LIMIT, sMailing);
    // The class and sub-class codes are read straight from the row and get no slot of their own;
    // only their descriptions are kept.
    v[LEAD_VIEW_CLASS_DESC] = LookUp(KIND_CLASS, SELECT_DESCRIPTION, text(QStringLiteral("ClassCod")));
    v[LEAD_VIEW_SUBCLASS_DESC] = LookUp(KIND_SUBCLASS, SELECT_DESCRIPTION, text(QStringLiteral("SubClassCod")));
    // Relies on the five status slots following one another: n = 0 fills LEAD_VIEW_STATUS_1 with
    // status 1, and n = 4 fills the slot four further on with status 5.
    for (int n = 0; n < 5; ++n)
        v[static_cast<std::size_t>(LEAD_VIEW_STATUS_1 + n)] =
            LookUp(KIND_MAILING, SELECT_LEAD_STATUS, sMailing, QString::number(n + 1));
    // The view's automatic dial takes its settings from the login configuration.
    v[LEAD_VIEW_AUTODIAL_ACT].clear();
    v[LEAD_VIEW_AUTODIAL_TMP].clear();
    v[LEAD_VIEW_PEDIDO_STATUS] = LookUp(KIND_ORDER_STATUS, SELECT_ORDER_CATEGORY, text(QStringLiteral("pedido_status")));
    // Custom fields count from 1 but their slots from 0, hence the - 1: field 3 goes to
    // LEAD_VIEW_FIRST_CUSTOM + 2. The bound is the one the select uses, so each column asked for
    // is there.
    for (int n = 1; n <= nLeadViewCustomFields; ++n)
        v[static_cast<std::size_t>(LEAD_VIEW_FIRST_CUSTOM + n - 1)] =
            LeadGenericLookup::StoredField(sCampaign, n, text(MainInfoFieldColumn(n)));
    // One lead was read. The count drops to 0 when the lead does not exist, so it tells a filled
    // record from an empty one.
    values.nTotalLeadPersonalValue = 1;
}

// Writes one line per slot with its index, name and value, empty slots included, so that a logged
// record can be matched slot by slot.
QString Dump(const TLeadsViewValues &values)
{
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    for (int n = 0; n < nLeadViewSlots; ++n)
        sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyLeads.MyLeadsViewValues.vLeadPersonalValue[") +
                 QString::number(n) + QLatin1Char(']') + LeadViewSlotName(n) + QStringLiteral("::") +
                 values.vLeadPersonalValue[static_cast<std::size_t>(n)] + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetLeadMainInfoValues(const QString &sLeadID)
{
    return BuildStatement(QStringLiteral("SetSQLGetLeadMainInfoValues"), {TextParameter("sLeadID", sLeadID)}, [&] {
        // The check sits inside the builder function so that its exception ends in BuildStatement,
        // and the caller gets an empty text instead of a statement.
        if (!LeadGenericLookup::IsLeadId(sLeadID))
            throw std::invalid_argument("the lead id is not a number");
        // A column without an alias is found under its bare name, so l.nome answers to "nome" in
        // directSlots. The import time is turned into elapsed seconds by the database.
        QStringList vColumns{QStringLiteral("l.id as cli_cod"),
                             QStringLiteral("l.active"),
                             QStringLiteral("l.nome"),
                             QStringLiteral("l.email"),
                             QStringLiteral("l.cpf"),
                             QStringLiteral("l.pedido"),
                             QStringLiteral("l.tovi_disc_mailing_conf_id as mailing_cod"),
                             QStringLiteral("l.tovi_disc_campanha_conf_id as campanha_cod"),
                             QStringLiteral("l.tovi_pabx_serv_fila_universal_ctr_id"),
                             SecondsSince(QStringLiteral("l.is_importacao_datahora")) + QStringLiteral(" as cadastrado"),
                             QStringLiteral("l.is_origem as origem"),
                             QStringLiteral("l.is_agendamento_act"),
                             QStringLiteral("l.is_agendamento_data"),
                             QStringLiteral("l.is_agendamento_hora"),
                             QStringLiteral("l.visualizado_act"),
                             QStringLiteral("l.contatado_act")};
        for (int n = 1; n <= nLeadViewCustomFields; ++n)
            vColumns.append(QStringLiteral("l.") + MainInfoFieldColumn(n));
        // The contact's columns get aliases of their own, and ClassCod, SubClassCod and
        // pedido_status are names FillValues asks for outside the table.
        vColumns << PhonesSubquery() << QStringLiteral("l.is_retry as lead_persistencia")
                 << QStringLiteral("l.tovi_pabx_serv_fila_universal_classificacao_conf_id as ClassCod")
                 << QStringLiteral("l.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id as SubClassCod")
                 << QStringLiteral("l.is_last_dial_data") << QStringLiteral("l.tovi_vcrm_cliente_conf_id")
                 << QStringLiteral("cli.descricao01 as ContactName") << QStringLiteral("cli.descricao02 as ContactSecName")
                 << QStringLiteral("cli.documento01 as ContactDoc01")
                 << ContactValueSubquery(QStringLiteral("tovi_vcrm_cliente_telefone_conf"), QStringLiteral("telefone"),
                                         QStringLiteral("ContactPhone"))
                 << ContactValueSubquery(QStringLiteral("tovi_vcrm_cliente_email_conf"), QStringLiteral("email"),
                                         QStringLiteral("ContactEMail"))
                 << QStringLiteral("l.pinned_list") << LeadOrderStatusSubquery() << QStringLiteral("l.tipo as LeadTipo")
                 << QStringLiteral("l.nota as NPSNota") << QStringLiteral("l.classificacao as NPSClassificacao")
                 << QStringLiteral("l.submotivo01 as NPSSubmotivo01") << QStringLiteral("l.submotivo02 as NPSSubmotivo02")
                 << QStringLiteral("l.justificativa as NPSJustificativa") << QStringLiteral("l.codigo as LeadCodigoExterno");
        // The left join keeps a lead that has no linked contact; its contact columns are then
        // NULL. An inner join would make such a lead look missing.
        return QStringLiteral("select ") + vColumns.join(QStringLiteral(", ")) +
               QStringLiteral(" from tovi_disc_mailing_new_list l left join tovi_vcrm_cliente_conf cli on "
                              "l.tovi_vcrm_cliente_conf_id = cli.id where l.id = ") +
               SqlQuote::text(sLeadID.trimmed()) + QLatin1Char(';');
    });
}

int GetLeadMainInfoValues(TLeadsViewValues &values, const QString &sLeadID)
{
    // The row is filled into a local record, so a read that breaks off halfway cannot leave the
    // caller with a mix of two leads.
    TLeadsViewValues read;
    RecordTarget target;
    target.copy = [&read](const QSqlQuery &row) { FillValues(read, row); };
    target.dump = [&read] { return Dump(read); };
    const int nCode = ReadRecord({QStringLiteral("GetLeadMainInfoValues"),
                                  [&] { return SetSQLGetLeadMainInfoValues(sLeadID); }, TARGET_DATABASE_SLAVE},
                                 target);
    // Code 0 replaces the whole record, and -3 only sets the count to 0 and keeps the slots. Other
    // codes leave the caller's record untouched.
    if (nCode == 0)
        values = read;
    else if (nCode == -3)
        values.nTotalLeadPersonalValue = 0;
    return nCode;
}

} // namespace THelperSQL

namespace LeadMainInfo {

bool GetLeadMainInfoValues(TLeadsViewValues &values, const QString &sLeadID)
{
    const QString sSender = QStringLiteral("TValidate.GetLeadMainInfoValues");
    const bool bRead = guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetLeadMainInfoValues")),
                               false, [&] {
        return CallStatement({QStringLiteral("GetLeadMainInfoValues"), QStringLiteral("GetLeadMainInfoValues"),
                              &LeadsTexts::MSG_3102, FailureNotice::LogOnly, true},
                             [&] { return THelperSQL::GetLeadMainInfoValues(values, sLeadID); });
    });
    // Goes further than the inner function: the slots it keeps on a missing lead or a failed read
    // are emptied here as well.
    if (!bRead)
        values = TLeadsViewValues{};
    return bRead;
}

} // namespace LeadMainInfo
