/*
 * Builds the MySQL texts that read one call's customer, save the agent's corrections, and list
 * earlier calls, chats and offline messages. Each public function hands BuildStatement a name,
 * parameters and a function that assembles the text; nothing is run here. Request values enter the
 * text through SqlQuote or ContainsPattern, while column names are fixed. The three history reads
 * share one shape: a select list, a where clause made either from the filter or from the
 * customer's identity, then the company, the order and the limit. Result columns are found by
 * their alias, so renaming one affects its readers.
 */
#include "telephony/customer/CustomerInfoStatements.h"

#include "config/statements/StatementBuilder.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

#include <functional>

namespace {

// The custom fields each service table keeps: a call's service row all a
// screen pop can show, a chat's and an offline message's the first twenty.
constexpr int nCallCustomColumns = 100;
constexpr int nChatCustomColumns = 20;
constexpr int nMessageCustomColumns = 20;

// Carries its own single quotes, as it is pasted into date_format as an argument. The result is
// text with the day first and would not sort by time, so the history reads select the raw datahora
// next to it.
const QString sDateFormat = QStringLiteral("'%d/%m/%Y %H:%i'");

QString CallType()
{
    // A null class meets neither test and falls to the else branch. The expression expects the
    // contacts table under the alias c.
    return QStringLiteral("case when c.class = 2 then \"Ativa\" when c.class in (5, 7, 8) then \"Discador\" "
                          "else \"Receptiva\" end");
}

QString CustomColumn(int k)
{
    // Two digits are a minimum: 7 gives c.is_campo_07 and 100 gives c.is_campo_100.
    return QStringLiteral("c.is_campo_") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

QString CustomColumnsAs(int nCount)
{
    QString sColumns;
    // Each column brings its own leading comma, so the result can follow any select list directly:
    // k = 3 adds ", c.is_campo_03 as Campo03".
    for (int k = 1; k <= nCount; ++k)
        sColumns += QStringLiteral(", ") + CustomColumn(k) + QStringLiteral(" as Campo") +
                    QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    return sColumns;
}

// A list of call classes ("0, 1, 3") written back from its integers.
QString ClassList(const QString &sList)
{
    // "5,7" comes back as "5, 7", each piece passing through SqlQuote::integer. An empty list
    // would still yield one empty piece, so the caller tests for blank before calling.
    QStringList vClasses;
    for (const QString &sClass : sList.split(QLatin1Char(',')))
        vClasses.append(SqlQuote::integer(sClass.trimmed()));
    return vClasses.join(QStringLiteral(", "));
}

QString Quoted(const QString &sValue)
{
    return SqlQuote::text(sValue);
}

// Appends " and <column> <op> <value>" when the trimmed value is not empty.
void AndIf(QString &sWhere, const QString &sValue, const QString &sCondition)
{
    // The blank test comes too late to protect the building of sCondition, because C++ evaluates
    // the arguments before the call. Conditions that convert to an integer therefore need a blank
    // test of their own at the caller.
    if (!sValue.trimmed().isEmpty())
        sWhere += QStringLiteral(" and ") + sCondition;
}

// The conditions on the custom fields a table keeps (is_campo_01 up to
// nColumns); a value looked for in a field the table does not keep matches
// none of its rows.
void AndCustomFields(QString &sWhere, const TCustomerHistoryRequest &r, int nColumns,
                     const std::function<QString(const QString &sColumn, const QString &sValue)> &condition)
{
    bool bBeyond = false;
    // Index 0 holds field 01, hence the k + 1 below. With nColumns at 20, a value at index 20,
    // which is field 21, sets bBeyond instead of naming a column.
    for (int k = 0; k < static_cast<int>(r.vCustomField.size()); ++k) {
        const QString &sValue = r.vCustomField[static_cast<std::size_t>(k)];
        if (k < nColumns)
            AndIf(sWhere, sValue, condition(CustomColumn(k + 1), sValue));
        else
            bBeyond = bBeyond || !sValue.trimmed().isEmpty();
    }
    // Added once after the loop however many such fields are filled. Leaving the condition out
    // would list rows as if the field had not been asked for.
    if (bBeyond)
        sWhere += QStringLiteral(" and 1 = 0");
}

QString Base64(const QString &sValue)
{
    // Serves the comparisons with a whole value: there the value can be encoded once and compared
    // with the stored text by equality.
    return TUtil::EncodeBase64(sValue);
}

// "<column> contains the value" for a column kept in Base64: the stored text
// is decoded first, as a piece of a value rarely encodes to a piece of its
// encoding.
QString DecodedContains(const QString &sColumn, const QString &sValue)
{
    // For example "an" encodes to YW4=, which does not occur in YW5h, the encoding of "ana".
    // from_base64 returns binary data, and the conversion makes like compare characters. Stored
    // text that is not valid Base64 decodes to null, and its row does not match.
    return QStringLiteral("convert(from_base64(") + sColumn + QStringLiteral(") using utf8mb4) like ") +
           ContainsPattern(sValue);
}

// Every criterion of a history read as the request carries it, in the
// order its builder logs them. A chat is also read by campaign and mailing;
// a message's subject is asked for as the observation.
QList<SqlParameter> ReceivedCriteria(const TCustomerHistoryRequest &r, bool bChat, int nDefaultLimit)
{
    // Flags are written as -1 for true and 0 for false.
    QList<SqlParameter> vParameters{
        {QStringLiteral("bUsingContactID"), r.bUsingContactID ? QStringLiteral("-1") : QStringLiteral("0")},
        {QStringLiteral("sContactID"), r.sContactID},
        {QStringLiteral("bUsingFilter"), r.bUsingFilter ? QStringLiteral("-1") : QStringLiteral("0")},
        {QStringLiteral("sDateBegin"), r.sDateBegin},
        {QStringLiteral("sDateEnd"), r.sDateEnd},
        {QStringLiteral("sAgenteCod"), r.sAgenteCod},
        {QStringLiteral("sClassID"), r.sClassID},
        {QStringLiteral("sSubClassID"), r.sSubClassID}};
    // Added in the middle rather than at the end, to keep the order of the parameters.
    if (bChat)
        vParameters += {{QStringLiteral("sCampaignID"), r.sCampaignID}, {QStringLiteral("sMailingID"), r.sMailingID}};
    vParameters += {{QStringLiteral("sCod"), r.sCod},
                    {QStringLiteral("sPhoneNumber"), r.sPhoneNumber},
                    {QStringLiteral("sName"), r.sName},
                    {QStringLiteral("sEMail"), r.sEMail},
                    {QStringLiteral("sDocument"), r.sDocument},
                    {QStringLiteral("sOrder"), r.sOrder},
                    {bChat ? QStringLiteral("sObservation") : QStringLiteral("sSubject"), r.sObservation}};
    // Reads indexes 0 to 19 without a size test, so the request has to hold at least twenty custom
    // fields.
    for (int n = 0; n < 20; ++n)
        vParameters.append({QStringLiteral("sCustomField%1").arg(n + 1, 2, 10, QLatin1Char('0')),
                            r.vCustomField[static_cast<std::size_t>(n)]});
    vParameters.append({QStringLiteral("nDefaultLimit"), QString::number(nDefaultLimit)});
    return vParameters;
}

} // namespace

namespace THelperSQL {

QString SetSQLGetCustomerInfo(const QString &sCustomerID)
{
    return BuildStatement(QStringLiteral("SetSQLGetCustomerInfo"), {{QStringLiteral("sCustomerID"), sCustomerID}}, [&] {
        // The id given is that of the control row (c.id), while Codigo returns the id of the
        // history row (h.id). For a call that is not outgoing, SetSQLUpdateCustomerInfo looks for
        // h.id, so the two must not be swapped.
        QString sSelect = QStringLiteral("select h.id as Codigo, date_format(c.datahora, ") + sDateFormat +
                          QStringLiteral(") as Data, ") + CallType() +
                          QStringLiteral(" as Tipo, c.ddr as DDr, c.telefone as Telefone, c.nome as Nome, "
                                         "c.email as EMail, c.cpf as Documento, c.pedido as Pedido");
        // Selected without an alias, as EntriesFromRow reads these columns by their own names; the
        // history reads rename them to Campo01 and so on.
        for (int k = 1; k <= 100; ++k)
            sSelect += QStringLiteral(", ") + CustomColumn(k);
        // Both joins are left joins, so a call without a history row or a lead still returns its
        // row, with nulls in those columns.
        return sSelect +
               QStringLiteral(", h.observacao as Observacao, c.codigo as CodCliente, h.protocolo as Protocolo, "
                              "c.tovi_vcrm_cliente_conf_id as IDCliente, h.tovi_disc_mailing_new_list_id as IDLead, "
                              "l.tovi_disc_campanha_conf_id as IDCampanha, l.tovi_disc_mailing_conf_id as IDMailing, "
                              "l.tipo as LeadTipo, l.nota as NPSNota, l.classificacao as NPSClassificacao, "
                              "l.submotivo01 as NPSSubmotivo01, l.submotivo02 as NPSSubmotivo02, "
                              "l.justificativa as NPSJustificativa, l.codigo as LeadCodigoExterno "
                              "from tovi_core_contatos_ctrl c "
                              "left join tovi_core_contatos_hist h on h.tovi_core_contatos_ctrl_id = c.id "
                              "left join tovi_disc_mailing_new_list l on h.tovi_disc_mailing_new_list_id = l.id "
                              "where c.id = ") +
               SqlQuote::integer(sCustomerID.trimmed()) + QLatin1Char(';');
    });
}

QString SetSQLUpdateCustomerInfo(const TCustomerInfoUpdate &update)
{
    // The parameters name only the id, the direction and the dial code; the agent and the
    // customer's values appear in the statement alone.
    return BuildStatement(QStringLiteral("SetSQLUpdateCustomerInfo"),
                          {{QStringLiteral("sCustomerID"), update.sCustomerID},
                           {QStringLiteral("tCallDirection"), QString::number(update.tCallDirection)},
                           {QStringLiteral("sDialCode"), update.sDialCode}},
                          [&] {
        // Each column is set whether or not its value changed, so the update must carry the
        // complete set: a value left empty is stored as empty. Only columns of c are written; h is
        // joined for the conditions below.
        QString sText = QStringLiteral("update tovi_core_contatos_ctrl c left join tovi_core_contatos_hist h "
                                       "on h.tovi_core_contatos_ctrl_id = c.id set c.ddr = ") +
                        Quoted(update.sDDR) + QStringLiteral(", c.telefone = ") + Quoted(update.sTelefone) +
                        QStringLiteral(", c.nome = ") + Quoted(update.sNome) + QStringLiteral(", c.email = ") +
                        Quoted(update.sEMail) + QStringLiteral(", c.cpf = ") + Quoted(update.sDocumento) +
                        QStringLiteral(", c.pedido = ") + Quoted(update.sPedido);
        // Field k is taken from index k - 1, so the list of custom values needs a hundred entries.
        for (int k = 1; k <= 100; ++k)
            sText += QStringLiteral(", ") + CustomColumn(k) + QStringLiteral(" = ") +
                     Quoted(update.vCamposCustom[static_cast<std::size_t>(k - 1)]);
        // An outgoing call is found without an id, by today's date, channel, class, number, dial
        // code and agent. The agent code must be filled in before this point, which
        // UpdateTelephonyCustomerInfo does.
        if (update.tCallDirection == CALL_OUTGOING)
            sText += QStringLiteral(" where c.data = CURDATE() and c.canal = 1 and c.class in (2, 3) and c.telefone = ") +
                     Quoted(update.sTelefone) + QStringLiteral(" and h.is_dial_code = ") + Quoted(update.sDialCode) +
                     QStringLiteral(" and h.tovi_work_colaborador_conf_id = ") + SqlQuote::integer(update.sAgenteCod.trimmed());
        else
            sText += QStringLiteral(" where h.id = ") + SqlQuote::integer(update.sCustomerID.trimmed());
        return sText + QLatin1Char(';');
    });
}

QString SetSQLGetCustomerHistory(int nEmpresaCod, const TCustomerHistoryRequest &r, int nDefaultLimit)
{
    return BuildStatement(QStringLiteral("SetSQLGetCustomerHistory"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)},
                           {QStringLiteral("bUsingContactID"), r.bUsingContactID ? QStringLiteral("-1") : QStringLiteral("0")},
                           {QStringLiteral("sContactID"), r.sContactID},
                           {QStringLiteral("bUsingFilter"), r.bUsingFilter ? QStringLiteral("-1") : QStringLiteral("0")},
                           {QStringLiteral("sPhoneNumber"), r.sPhoneNumber}},
                          [&] {
        // Codigo is the history row's id here. The agent, classification, campaign and mailing
        // come back as ids, not as names.
        QString sText =
            QStringLiteral("select h.id as Codigo, date_format(c.datahora, ") + sDateFormat +
            QStringLiteral(") as Data, c.datahora, ") + CallType() +
            QStringLiteral(" as Tipo, c.ddr as DDr, c.telefone as Telefone, c.nome as Nome, c.email as EMail, "
                           "c.cpf as Documento, c.pedido as Pedido") +
            CustomColumnsAs(20) +
            QStringLiteral(", h.observacao as Observacao, h.tovi_work_colaborador_conf_id as AgenteCod, "
                           "h.tovi_pabx_serv_fila_universal_classificacao_conf_id as ClassificacaoCod, "
                           "h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id as SubClassificacaoCod, "
                           "if(h.is_classificacao_finalizadora = 'Y', 'Sim', 'Não') as Finalizadora, "
                           "if(h.is_pesq_aval > 0, 'Sim', 'Não') as pesquisa_pos_atendimento, "
                           "h.is_pesq_aval_1 as nota_perg_1, h.is_pesq_aval_2 as nota_perg_2, "
                           "h.is_pesq_aval_3 as nota_perg_3, l.tovi_disc_campanha_conf_id as CampanhaCod, "
                           "l.tovi_disc_mailing_conf_id as MailingCod "
                           "from tovi_core_contatos_ctrl c "
                           "left join tovi_core_contatos_hist h on h.tovi_core_contatos_ctrl_id = c.id "
                           "left join tovi_disc_mailing_new_list l on h.tovi_disc_mailing_new_list_id = l.id where ");
        // The date range opens the where clause and is added without a blank test, so both dates
        // have to be filled in. As it is always present, the conditions after it can each start
        // with " and ".
        if (r.bUsingFilter) {
            sText += QStringLiteral("((c.data >= ") + Quoted(r.sDateBegin) + QStringLiteral(") and (c.data <= ") +
                     Quoted(r.sDateEnd) + QStringLiteral("))");
            // The inner blank test keeps SqlQuote::integer from being given an empty text: the
            // condition is built even when AndIf then drops it. The other integer criteria below
            // follow the same pattern.
            AndIf(sText, r.sAgenteCod, QStringLiteral("h.tovi_work_colaborador_conf_id = ") +
                                           (r.sAgenteCod.trimmed().isEmpty() ? QString() : SqlQuote::integer(r.sAgenteCod.trimmed())));
            AndIf(sText, r.sClassID, QStringLiteral("h.tovi_pabx_serv_fila_universal_classificacao_conf_id = ") +
                                         (r.sClassID.trimmed().isEmpty() ? QString() : SqlQuote::integer(r.sClassID.trimmed())));
            AndIf(sText, r.sSubClassID,
                  QStringLiteral("h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = ") +
                      (r.sSubClassID.trimmed().isEmpty() ? QString() : SqlQuote::integer(r.sSubClassID.trimmed())));
            AndIf(sText, r.sDID, QStringLiteral("c.ddr like ") + ContainsPattern(r.sDID));
            // A call type of "5, 7" becomes c.class in (5, 7), so one choice can cover several
            // classes.
            AndIf(sText, r.sCallType,
                  QStringLiteral("c.class in (") +
                      (r.sCallType.trimmed().isEmpty() ? QString() : ClassList(r.sCallType)) + QLatin1Char(')'));
            // The lead is left joined, so a call without one has null here and drops out as soon
            // as a campaign or mailing is asked for.
            AndIf(sText, r.sCampaignID, QStringLiteral("l.tovi_disc_campanha_conf_id = ") +
                                            (r.sCampaignID.trimmed().isEmpty() ? QString() : SqlQuote::integer(r.sCampaignID.trimmed())));
            AndIf(sText, r.sMailingID, QStringLiteral("l.tovi_disc_mailing_conf_id = ") +
                                           (r.sMailingID.trimmed().isEmpty() ? QString() : SqlQuote::integer(r.sMailingID.trimmed())));
            // Matches a part of the id, not the whole: "12" also finds 112 and 1234.
            AndIf(sText, r.sCod, QStringLiteral("h.id like ") + ContainsPattern(r.sCod));
            AndIf(sText, r.sPhoneNumber, QStringLiteral("c.telefone like ") + ContainsPattern(r.sPhoneNumber));
            AndIf(sText, r.sName, QStringLiteral("c.nome like ") + ContainsPattern(r.sName));
            AndIf(sText, r.sEMail, QStringLiteral("c.email like ") + ContainsPattern(r.sEMail));
            AndIf(sText, r.sDocument, QStringLiteral("c.cpf like ") + ContainsPattern(r.sDocument));
            AndIf(sText, r.sOrder, QStringLiteral("c.pedido like ") + ContainsPattern(r.sOrder));
            AndIf(sText, r.sObservation, QStringLiteral("h.observacao like ") + ContainsPattern(r.sObservation));
            AndCustomFields(sText, r, nCallCustomColumns, [](const QString &sColumn, const QString &sValue) {
                return sColumn + QStringLiteral(" like ") + ContainsPattern(sValue);
            });
            // Under a filter the contact narrows the result further; without a filter it is what
            // the customer is found by.
            if (r.bUsingContactID)
                sText += QStringLiteral(" and c.tovi_vcrm_cliente_conf_id = ") + SqlQuote::integer(r.sContactID.trimmed());
        } else {
            // A caller without a number is nobody to look up: an empty phone
            // would match every call of the company that has none.
            if (r.bUsingContactID)
                sText += QStringLiteral("c.tovi_vcrm_cliente_conf_id = ") + SqlQuote::integer(r.sContactID.trimmed());
            else if (!r.sPhoneNumber.trimmed().isEmpty())
                sText += QStringLiteral("c.telefone = ") + Quoted(r.sPhoneNumber);
            else
                sText += QStringLiteral("1 = 0");
            // Without a filter there is no date range, so the read reaches back three months. DATE
            // drops the time of day, so the first day counts in full.
            sText += QStringLiteral(" and c.data >= DATE( DATE_SUB( NOW() , INTERVAL 3 MONTH ) )");
        }
        // Relies on both branches having left at least one condition, since it starts with " and
        // ". The descending order makes the limit keep the newest calls.
        return sText + QStringLiteral(" and c.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by c.id desc limit ") + SqlQuote::integer(nDefaultLimit) + QLatin1Char(';');
    });
}

QString SetSQLGetChatCustomerHistory(int nEmpresaCod, const TCustomerHistoryRequest &r, int nDefaultLimit)
{
    // Built from the whole request, unlike the short parameter list of the call history.
    const QList<SqlParameter> vParameters = ReceivedCriteria(r, true, nDefaultLimit);
    return BuildStatement(QStringLiteral("SetSQLGetChatCustomerHistory"), vParameters, [&] {
        // Codigo is the control row's id here, where the call history returns the history row's.
        // The lead is joined through c instead of h. The phone, name, e-mail, document and order
        // columns come back as stored, still in Base64.
        QString sText =
            QStringLiteral("select c.id as Codigo, date_format(c.datahora, ") + sDateFormat +
            QStringLiteral(") as Data, c.datahora, c.telefone as Telefone, c.canal as Canal, c.nome as Nome, "
                           "c.email as EMail, c.cpf as Documento, c.pedido as Pedido") +
            CustomColumnsAs(20) +
            QStringLiteral(", h.tipo as Tipo, h.observacao as Observacao, h.tovi_work_colaborador_conf_id as AgenteCod, "
                           "h.tovi_pabx_serv_fila_universal_classificacao_conf_id as ClassificacaoCod, "
                           "h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id as SubClassificacaoCod, "
                           "l.tovi_disc_campanha_conf_id as CampanhaCod, l.tovi_disc_mailing_conf_id as MailingCod "
                           "from tovi_core_contatos_chat_ctrl c "
                           "left join tovi_core_contatos_chat_hist h on h.tovi_core_contatos_chat_ctrl_id = c.id "
                           "left join tovi_disc_mailing_new_list l on c.tovi_disc_mailing_new_list_id = l.id where ");
        // Returns an empty text for a blank value, because the conditions below are built before
        // AndIf decides whether to use them.
        const auto integerOf = [](const QString &sValue) {
            return sValue.trimmed().isEmpty() ? QString() : SqlQuote::integer(sValue.trimmed());
        };
        if (r.bUsingFilter) {
            // The range tests the history row's date, so a chat without a history row does not
            // pass the filter. The read without a filter tests the control row's date.
            sText += QStringLiteral("((h.data >= ") + Quoted(r.sDateBegin) + QStringLiteral(") and (h.data <= ") +
                     Quoted(r.sDateEnd) + QStringLiteral("))");
            AndIf(sText, r.sAgenteCod, QStringLiteral("h.tovi_work_colaborador_conf_id = ") +
                                           (r.sAgenteCod.trimmed().isEmpty() ? QString() : SqlQuote::integer(r.sAgenteCod.trimmed())));
            AndIf(sText, r.sClassID,
                  QStringLiteral("h.tovi_pabx_serv_fila_universal_classificacao_conf_id = ") + integerOf(r.sClassID));
            AndIf(sText, r.sSubClassID, QStringLiteral("h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = ") +
                                            integerOf(r.sSubClassID));
            AndIf(sText, r.sCampaignID, QStringLiteral("l.tovi_disc_campanha_conf_id = ") + integerOf(r.sCampaignID));
            AndIf(sText, r.sMailingID, QStringLiteral("l.tovi_disc_mailing_conf_id = ") + integerOf(r.sMailingID));
            AndIf(sText, r.sCod, QStringLiteral("h.id like ") + ContainsPattern(r.sCod));
            // The chat tables keep these fields in Base64.
            AndIf(sText, r.sPhoneNumber, DecodedContains(QStringLiteral("c.telefone"), r.sPhoneNumber));
            AndIf(sText, r.sName, DecodedContains(QStringLiteral("c.nome"), r.sName));
            AndIf(sText, r.sEMail, DecodedContains(QStringLiteral("c.email"), r.sEMail));
            AndIf(sText, r.sDocument, DecodedContains(QStringLiteral("c.cpf"), r.sDocument));
            AndIf(sText, r.sOrder, DecodedContains(QStringLiteral("c.pedido"), r.sOrder));
            // Compared directly, as the observation is not among the fields decoded above.
            AndIf(sText, r.sObservation, QStringLiteral("h.observacao like ") + ContainsPattern(r.sObservation));
            // DecodedContains already has the signature AndCustomFields expects, so it is passed
            // as it is; the custom fields of a chat are decoded too.
            AndCustomFields(sText, r, nChatCustomColumns, DecodedContains);
            if (r.bUsingContactID)
                sText += QStringLiteral(" and c.tovi_vcrm_cliente_conf_id = ") + SqlQuote::integer(r.sContactID.trimmed());
        } else {
            // A customer known by a phone only is matched by it: an empty
            // e-mail would match every chat that has none.
            if (r.bUsingContactID)
                sText += QStringLiteral("c.tovi_vcrm_cliente_conf_id = ") + SqlQuote::integer(r.sContactID.trimmed());
            else if (!r.sEMail.trimmed().isEmpty())
                sText += QStringLiteral("c.email = ") + Quoted(Base64(r.sEMail));
            else if (!r.sPhoneNumber.trimmed().isEmpty())
                sText += QStringLiteral("c.telefone = ") + Quoted(Base64(r.sPhoneNumber));
            else
                sText += QStringLiteral("1 = 0");
            // Applies to each way of finding the customer above, while a filter brings its own
            // dates.
            sText += QStringLiteral(" and c.data >= DATE( DATE_SUB( NOW() , INTERVAL 3 MONTH ) )");
        }
        // Another company's chats with the same contact id, phone or e-mail are not this agent's to see.
        return sText + QStringLiteral(" and c.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by c.id desc limit ") + SqlQuote::integer(nDefaultLimit) + QLatin1Char(';');
    });
}

QString SetSQLGetOfflineMessageCustomerHistory(int nEmpresaCod, const TCustomerHistoryRequest &r, int nDefaultLimit)
{
    // Passing false leaves the campaign and mailing out of the parameters, in keeping with the
    // filter below, which has no condition on them.
    const QList<SqlParameter> vParameters = ReceivedCriteria(r, false, nDefaultLimit);
    return BuildStatement(QStringLiteral("SetSQLGetOfflineMessageCustomerHistory"), vParameters, [&] {
        // The date, name and e-mail come from the history row, while the phone, document, order,
        // copies and subject come from the control row. Codigo is the control row's id.
        QString sText =
            QStringLiteral("select c.id as Codigo, date_format(h.datahora, ") + sDateFormat +
            QStringLiteral(") as Data, h.datahora, c.telefone as Telefone, h.nome as Nome, h.email as EMail, "
                           "c.cpf as Documento, c.pedido as Pedido") +
            CustomColumnsAs(20) +
            QStringLiteral(", c.canal as Canal, h.tipo as Tipo, c.email_cc as EMailCc, c.email_bcc as EMailBcc, "
                           "h.email_to as EMailTo, c.assunto_original as Assunto, h.mensagem as Mensagem, "
                           "h.tovi_work_colaborador_conf_id as AgenteCod, "
                           "h.tovi_pabx_serv_fila_universal_classificacao_conf_id as ClassificacaoCod, "
                           "h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id as SubClassificacaoCod, "
                           "l.tovi_disc_campanha_conf_id as CampanhaCod, l.tovi_disc_mailing_conf_id as MailingCod "
                           "from tovi_core_contatos_msg_ctrl c "
                           "left join tovi_core_contatos_msg_hist h on h.tovi_core_contatos_ctrl_msg_id = c.id "
                           "left join tovi_disc_mailing_new_list l on c.tovi_disc_mailing_new_list_id = l.id where ");
        // Has no blank test, unlike its namesake in the chat read, so the classification
        // conditions below call it inside an if instead of going through AndIf.
        const auto integerOf = [](const QString &sValue) { return SqlQuote::integer(sValue.trimmed()); };
        if (r.bUsingFilter) {
            sText += QStringLiteral("((c.data >= ") + Quoted(r.sDateBegin) + QStringLiteral(") and (c.data <= ") +
                     Quoted(r.sDateEnd) + QStringLiteral("))");
            // Written as quoted text, so a blank value needs no test of its own before AndIf drops
            // the condition.
            AndIf(sText, r.sAgenteCod, QStringLiteral("h.tovi_work_colaborador_conf_id = ") + Quoted(r.sAgenteCod));
            if (!r.sClassID.trimmed().isEmpty())
                sText += QStringLiteral(" and h.tovi_pabx_serv_fila_universal_classificacao_conf_id = ") + integerOf(r.sClassID);
            if (!r.sSubClassID.trimmed().isEmpty())
                sText += QStringLiteral(" and h.tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = ") +
                         integerOf(r.sSubClassID);
            AndIf(sText, r.sCod, QStringLiteral("h.id like ") + ContainsPattern(r.sCod));
            AndIf(sText, r.sPhoneNumber, QStringLiteral("c.telefone like ") + ContainsPattern(r.sPhoneNumber));
            AndIf(sText, r.sName, QStringLiteral("c.nome like ") + ContainsPattern(r.sName));
            if (!r.sEMail.trimmed().isEmpty()) {
                // One pattern serves four columns, so an address is found whether it stands as the
                // e-mail, a copy, a blind copy or the recipient. The outer brackets matter: "and"
                // binds tighter than "or", and without them a match in a later column would bypass
                // the date range and the company.
                const QString sPattern = ContainsPattern(r.sEMail);
                sText += QStringLiteral(" and ((c.email like ") + sPattern + QStringLiteral(") or (c.email_cc like ") +
                         sPattern + QStringLiteral(") or (c.email_bcc like ") + sPattern +
                         QStringLiteral(") or (c.email_to like ") + sPattern + QStringLiteral("))");
            }
            AndIf(sText, r.sDocument, QStringLiteral("c.cpf like ") + ContainsPattern(r.sDocument));
            AndIf(sText, r.sOrder, QStringLiteral("c.pedido like ") + ContainsPattern(r.sOrder));
            AndIf(sText, r.sObservation, QStringLiteral("c.assunto_original like ") + ContainsPattern(r.sObservation));
            // These columns are compared as stored, without the decoding a chat needs. A value in
            // a field past the twentieth leaves the read without rows.
            AndCustomFields(sText, r, nMessageCustomColumns, [](const QString &sColumn, const QString &sValue) {
                return sColumn + QStringLiteral(" like ") + ContainsPattern(sValue);
            });
            if (r.bUsingContactID)
                sText += QStringLiteral(" and c.tovi_vcrm_cliente_conf_id = ") + integerOf(r.sContactID);
        } else {
            // The e-mail is compared for equality and in one column only, where the filter looks
            // for a part of it in four.
            sText += r.bUsingContactID ? QStringLiteral("c.tovi_vcrm_cliente_conf_id = ") + integerOf(r.sContactID)
                                       : QStringLiteral("h.email = ") + Quoted(r.sEMail);
            // Follows the identity condition, which is always written, so the leading " and " has
            // something to join.
            sText += QStringLiteral(" and c.data >= DATE( DATE_SUB( NOW() , INTERVAL 3 MONTH ) )");
        }
        // Another company's messages from the same contact or address are not this agent's to see.
        return sText + QStringLiteral(" and c.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QStringLiteral(" order by c.id desc limit ") + SqlQuote::integer(nDefaultLimit) + QLatin1Char(';');
    });
}

} // namespace THelperSQL
