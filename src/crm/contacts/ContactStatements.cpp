/*
 * Builds and runs the statements for one contact. The SetSQL functions only compose text; the Get
 * functions hand such a builder as a lambda to ReadRecord or ReadList and take the result over by
 * column name. The personal values and the look-up by id are single records, while phones,
 * internet entries and addresses go through ReadRows into fixed tables with a count beside them.
 * The slot's personal record is addressed by bare index, so the two column arrays and their start
 * constants define its layout. The event insert goes through WriteStatement instead.
 */
#include "crm/contacts/ContactStatements.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/list/ContactsListTable.h"

#include <QSqlQuery>

namespace {

// The personal columns by their index in the slot's record; indexes 43 to 49 stay empty.
const char *const personalColumns[] = {
    "id", "tovi_vcrm_param_cliente_tratamento_conf_id", "descricao01", "descricao02", "anotacao", "tipo",
    "documento01", "documento02", "documento03", "codigoext", "apelido", "pf_estadocivil", "pf_data_nascimento",
    "pf_nacionalidade", "pf_rg_org_exp", "pf_filiacao_mae", "pf_filiacao_pai", "pf_dependentes", "pf_profissao",
    "pf_renda", "pj_porte", "pj_funcionarios", "pj_segmento"};
// These names fill the indexes 50 to 65 in the order given: indi_id lands on 52 and
// indi_tovi_vcrm_cliente_conf_id on 57, two positions GetContactPersonalValues treats as ids. A
// new name belongs at the end, since one put in between shifts those behind it.
const char *const laterColumns[] = {"indi_descricao01", "indi_descricao02", "indi_id", "indi_cadastrado",
                                    "indi_origem", "indi_visualizado_act", "indi_contatado_act",
                                    "indi_tovi_vcrm_cliente_conf_id", "receber_emails_act",
                                    "receber_correspondencias_act", "pf_local_nascimento", "pf_rg_data_emissao",
                                    "pj_faturamento_mensal", "pj_beneficiario_final",
                                    "tovi_vcrm_param_cliente_empresa_conf_id", "valor_patrimonio"};
// The 23 names of personalColumns take 0 to 22, so the twenty custom columns start right behind
// them and end at 42. A name added there needs this start moved too, or a custom value overwrites
// it.
constexpr int nFirstCustom = 23;
constexpr int nFirstLater = 50;

QString Id(const QString &sContactID)
{
    return SqlQuote::integer(sContactID.trimmed());
}

// The number is padded to two digits: 3 gives is_campo_03 and 20 gives is_campo_20. The select
// list and the copy both take the name from here, so the two agree.
QString CustomColumn(int k)
{
    return QStringLiteral("is_campo_%1").arg(k, 2, 10, QLatin1Char('0'));
}

// Reads the rows into the slot's fixed table and sets their count; a failed
// read leaves both as they were.
template <std::size_t Rows, std::size_t Columns>
int ReadRows(const StatementRun &run, const QStringList &vNames, int &nCount,
             std::array<std::array<QString, Columns>, Rows> &vTable)
{
    int nRead = 0;
    QList<QStringList> vRows;
    // The read goes into locals first, so the slot is untouched until the code is known. vNames
    // must name at least Columns columns, because the copy below runs through the table's full
    // width.
    const ListTarget target{QStringLiteral("MyContactsViewValues"), run.sRoutine, ListColumns(vNames),
                            ListLayout::RowColumn, &nRead, &vRows};
    const int nCode = ReadList(run, target);
    // -3 counts as an answer too, as in GetGenericContact, where it means that nothing was found:
    // the count is still set from nRead and replaces that of an earlier contact.
    if (nCode == 0 || nCode == -3) {
        // Rows beyond the table's size are dropped: 12 rows read into a table of 10 give a count
        // of 10. Rows past the count are not cleared and may hold text of an earlier read, so
        // users must stop at nCount.
        nCount = std::min(nRead, static_cast<int>(Rows));
        for (int r = 0; r < nCount; ++r)
            for (std::size_t c = 0; c < Columns; ++c)
                vTable[static_cast<std::size_t>(r)][c] = vRows[r][static_cast<qsizetype>(c)];
    }
    return nCode;
}

} // namespace

namespace THelperSQL {

// Only a contact of the agent's company is read: a view opened by id shows no
// other company's contact (the caller tells the agent it was not found).
QString SetSQLGetContactPersonalValues(const QString &sContactID, int nEmpresaCod)
{
    // The contact table is joined to itself: cli is the contact asked for, indi the one its
    // tovi_vcrm_cliente_conf_id points to. The left join keeps a contact that points to none; its
    // indi columns then come back null.
    return BuildStatement(QStringLiteral("SetSQLGetContactPersonalValues"), {{QStringLiteral("nContactID"), sContactID}}, [&] {
        // The order here is not the slot's: pf_local_nascimento stands among the first columns but
        // goes to index 60. That does not matter because the copy finds columns by name, so a
        // renamed column or alias must be changed in the arrays too.
        QString s = QStringLiteral("select cli.id, cli.tovi_vcrm_param_cliente_tratamento_conf_id, cli.descricao01, "
                                   "cli.descricao02, cli.anotacao, cli.tipo, cli.documento01, cli.documento02, "
                                   "cli.documento03, cli.codigoext, cli.apelido, cli.pf_estadocivil, "
                                   "cli.pf_data_nascimento, cli.pf_local_nascimento, cli.pf_nacionalidade, "
                                   "cli.pf_rg_org_exp, cli.pf_rg_data_emissao, cli.pf_filiacao_mae, "
                                   "cli.pf_filiacao_pai, cli.pf_dependentes, cli.pf_profissao, cli.pf_renda, "
                                   "cli.pj_porte, cli.pj_funcionarios, cli.pj_segmento, cli.pj_faturamento_mensal, "
                                   "cli.pj_beneficiario_final, cli.tovi_vcrm_param_cliente_empresa_conf_id, "
                                   "cli.valor_patrimonio");
        for (int k = 1; k <= 20; ++k)
            s += QStringLiteral(", cli.") + CustomColumn(k);
        s += QStringLiteral(", indi.descricao01 as indi_descricao01, indi.descricao02 as indi_descricao02, "
                            "indi.id as indi_id, ") +
             SecondsSince(QStringLiteral("indi.cadastrado")) +
             QStringLiteral(" as indi_cadastrado, indi.origem as indi_origem, indi.visualizado_act as "
                            "indi_visualizado_act, indi.contatado_act as indi_contatado_act, "
                            "indi.tovi_vcrm_cliente_conf_id as indi_tovi_vcrm_cliente_conf_id, "
                            "cli.receber_emails_act, cli.receber_correspondencias_act "
                            "from tovi_vcrm_cliente_conf cli left join tovi_vcrm_cliente_conf indi "
                            "on cli.tovi_vcrm_cliente_conf_id = indi.id where cli.id = ") +
             Id(sContactID) + QStringLiteral(" and cli.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
             QStringLiteral(" and cli.active = ") + QuotedYes() + QLatin1Char(';');
        return s;
    });
}

QString SetSQLGetContactPhoneValues(const QString &sContactID)
{
    // At most ten active phones, lowest prioridade first. The row limit is asked for twice, with 0
    // behind select and with 1 at the end, so a new limit has to go into both calls.
    return BuildStatement(QStringLiteral("SetSQLGetContactPhoneValues"), {{QStringLiteral("nContactID"), sContactID}}, [&] {
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, 10) +
               QStringLiteral(" tel.id, tel.tovi_vcrm_param_telefone_conf_id, tel.telefone, tel.prioridade "
                              "from tovi_vcrm_cliente_telefone_conf tel where tel.tovi_vcrm_cliente_conf_id = ") +
               Id(sContactID) + QStringLiteral(" and tel.active = ") + QuotedYes() +
               QStringLiteral(" order by tel.prioridade ") + TUtil::SQLRowLimit(1, 10) + QStringLiteral(" ;");
    });
}

QString SetSQLGetContactInternetValues(const QString &sContactID, bool bEMailList)
{
    return BuildStatement(QStringLiteral("SetSQLGetContactInternetValues"), {{QStringLiteral("sContactID"), sContactID}}, [&] {
        // The flag splits one table in two: types from 3 up with at most ten rows, or types up to
        // 2 with at most three. GetContactInternetValues picks the table to fill by the same flag,
        // so both choices must stay in step.
        const int nLimit = bEMailList ? 10 : 3;
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, nLimit) +
               QStringLiteral(" web.id, web.tovi_vcrm_param_eletronico_conf_id, web.email, web.prioridade "
                              "from tovi_vcrm_cliente_email_conf web where web.tovi_vcrm_cliente_conf_id = ") +
               Id(sContactID) + QStringLiteral(" and web.active = ") + QuotedYes() +
               (bEMailList ? QStringLiteral(" and web.tovi_vcrm_param_eletronico_conf_id >= 3 ")
                           : QStringLiteral(" and web.tovi_vcrm_param_eletronico_conf_id <= 2 ")) +
               QStringLiteral("order by web.prioridade ") + TUtil::SQLRowLimit(1, nLimit) + QStringLiteral(" ;");
    });
}

QString SetSQLGetContactAddressValues(const QString &sContactID)
{
    // Up to five active addresses by prioridade, with the limit in both places as for the phones.
    // The ten columns before prioridade are the ones GetContactAddressValues asks for by name.
    return BuildStatement(QStringLiteral("SetSQLGetContactAddressValues"), {{QStringLiteral("nContactID"), sContactID}}, [&] {
        return QStringLiteral("select ") + TUtil::SQLRowLimit(0, 5) +
               QStringLiteral(" addr.id, addr.tovi_vcrm_param_endereco_conf_id, addr.logradouro, addr.numero, "
                              "addr.complemento, addr.bairro, addr.cidade, addr.estado, addr.pais, addr.cep, "
                              "addr.prioridade from tovi_vcrm_cliente_endereco_conf addr "
                              "where addr.tovi_vcrm_cliente_conf_id = ") +
               Id(sContactID) + QStringLiteral(" and addr.active = ") + QuotedYes() +
               QStringLiteral(" order by addr.prioridade ") + TUtil::SQLRowLimit(1, 5) + QStringLiteral(" ;");
    });
}

// The copy below writes three index ranges of the slot's record, 0 to 22, 23 to 42 and 50 to 65.
// The places 43 to 49 are not written and keep what they held.
int GetContactPersonalValues(const QString &sContactID, int nEmpresaCod, TContactsViewValues &values)
{
    RecordTarget target;
    target.copy = [&values](const QSqlQuery &row) {
        auto &v = values.vContactPersonalValue;
        int n = 0;
        for (const char *sName : personalColumns)
            v[static_cast<std::size_t>(n++)] = ResultText(row, sName);
        // The first custom column, k = 1, goes to 23 + 1 - 1 = 23 and the last, k = 20, to 42.
        // This loop does not advance n, which is why n is set anew for the later columns.
        for (int k = 1; k <= 20; ++k)
            v[static_cast<std::size_t>(nFirstCustom + k - 1)] =
                DatabaseText(row.value(ResultColumn(row, CustomColumn(k))));
        n = nFirstLater;
        for (const char *sName : laterColumns)
            v[static_cast<std::size_t>(n++)] = ResultText(row, sName);
        // Index 0 is the contact's own id, 52 that of the contact it points to, and 57 the
        // reference held by that one. They pass through TenDigits like the ids in
        // GetGenericContact, so both reads give ids in the same form.
        for (const int nId : {0, 52, 57})
            v[static_cast<std::size_t>(nId)] = ContactsListTable::TenDigits(v[static_cast<std::size_t>(nId)]);
        // Set last and only within the copy, so it goes up to 1 with a filled record. Nothing in
        // this function lowers it again; a caller that reuses a slot must look at the returned
        // code as well.
        values.nTotalContactPersonalValue = 1;
    };
    target.dump = [&values] { return QStringLiteral("vContactPersonalValue[0]id::") + values.vContactPersonalValue[0]; };
    return ReadRecord({QStringLiteral("GetContactPersonalValues"),
                       [&] { return SetSQLGetContactPersonalValues(sContactID, nEmpresaCod); }},
                      target);
}

int GetContactPhoneValues(const QString &sContactID, TContactsViewValues &values)
{
    return ReadRows({QStringLiteral("GetContactPhoneValues"), [&] { return SetSQLGetContactPhoneValues(sContactID); }},
                    {QStringLiteral("id"), QStringLiteral("tovi_vcrm_param_telefone_conf_id"), QStringLiteral("telefone")},
                    values.nTotalContactPhoneValue, values.vContactPhoneValue);
}

int GetContactInternetValues(const QString &sContactID, bool bEMailList, TContactsViewValues &values)
{
    const QStringList vNames{QStringLiteral("id"), QStringLiteral("tovi_vcrm_param_eletronico_conf_id"),
                             QStringLiteral("email")};
    const StatementRun run{QStringLiteral("GetContactInternetValues"),
                           [&] { return SetSQLGetContactInternetValues(sContactID, bEMailList); }};
    // Each list has a count and a table of its own, and ReadRows takes the size from the table's
    // type. The list not asked for stays as it was, so filling both takes one call with each flag.
    if (bEMailList)
        return ReadRows(run, vNames, values.nTotalContactInternetEMailValue, values.vContactInternetEMailValue);
    return ReadRows(run, vNames, values.nTotalContactInternetGeneralValue, values.vContactInternetGeneralValue);
}

int GetContactAddressValues(const QString &sContactID, TContactsViewValues &values)
{
    TContactsViewValuesAddress &address = values.MyContactsViewValuesAddress;
    return ReadRows({QStringLiteral("GetContactAddressValues"), [&] { return SetSQLGetContactAddressValues(sContactID); }},
                    {QStringLiteral("id"), QStringLiteral("tovi_vcrm_param_endereco_conf_id"), QStringLiteral("logradouro"),
                     QStringLiteral("numero"), QStringLiteral("complemento"), QStringLiteral("bairro"),
                     QStringLiteral("cidade"), QStringLiteral("estado"), QStringLiteral("pais"), QStringLiteral("cep")},
                    address.nTotalContactAddressValue, address.vContactAddressValue);
}

// One row per contact: its first active phone and its first active e-mail of
// type 3 or more, by priority, so nTotalContact is 1 when found. Like the
// personal read, it finds only contacts of the agent's company: an id from a
// link, a call or another module never opens another company's contact.
QString SetSQLGetGenericContact(const QString &sContactID, int nEmpresaCod)
{
    // Phone and e-mail come from subselects instead of joins, so a contact with several still
    // gives one row, and a contact with none gives null there instead of dropping out. A subselect
    // used as a column may yield only one value, hence the limit of 1; the id settles equal
    // priorities, so the choice does not vary.
    return BuildStatement(QStringLiteral("SetSQLGetGenericContact"), {{QStringLiteral("sContactID"), sContactID}}, [&] {
        const QString sId = Id(sContactID);
        return QStringLiteral("select cli.id as id, cli.descricao01 as descricao01, cli.descricao02 as descricao02, ") +
               SecondsSince(QStringLiteral("cli.cadastrado")) +
               QStringLiteral(" as cadastrado, cli.origem as origem, cli.visualizado_act as visualizado_act, "
                              "cli.contatado_act as contatado_act, cli.tovi_vcrm_cliente_conf_id as "
                              "tovi_vcrm_cliente_conf_id, cli.documento01 as documento01, cli.codigoext as codigoext, "
                              "(select ") + TUtil::SQLRowLimit(0, 1) +
               QStringLiteral(" tel.telefone from tovi_vcrm_cliente_telefone_conf tel "
                              "where tel.tovi_vcrm_cliente_conf_id = cli.id and tel.active = ") +
               QuotedYes() + QStringLiteral(" order by tel.prioridade, tel.id ") + TUtil::SQLRowLimit(1, 1) +
               QStringLiteral(") as telefone, (select ") + TUtil::SQLRowLimit(0, 1) +
               QStringLiteral(" web.email from tovi_vcrm_cliente_email_conf web "
                              "where web.tovi_vcrm_cliente_conf_id = cli.id and web.active = ") +
               QuotedYes() +
               QStringLiteral(" and web.tovi_vcrm_param_eletronico_conf_id >= 3 order by web.prioridade, web.id ") +
               TUtil::SQLRowLimit(1, 1) + QStringLiteral(") as email from tovi_vcrm_cliente_conf cli where cli.id = ") +
               sId + QStringLiteral(" and cli.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QLatin1Char(';');
    });
}

int GetGenericContact(TOpenGenericContact &contact, const QString &sContactID, int nEmpresaCod)
{
    // The position here is the index in vContactValue: 7 is the reference to another contact, 9
    // the phone, 10 the e-mail and 11 codigoext. There must be as many names as vRead has places,
    // twelve.
    static const char *const columns[] = {"id",           "descricao01",   "descricao02", "cadastrado",
                                          "origem",       "visualizado_act", "contatado_act",
                                          "tovi_vcrm_cliente_conf_id", "documento01", "telefone", "email",
                                          "codigoext"};
    RecordTarget target;
    // The row is copied here and not into the caller's record, which therefore never ends up half
    // filled by a read that fails.
    std::array<QString, 12> vRead{};
    target.copy = [&vRead](const QSqlQuery &row) {
        for (std::size_t n = 0; n < vRead.size(); ++n)
            vRead[n] = ResultText(row, columns[n]);
        vRead[0] = ContactsListTable::TenDigits(vRead[0]);
        vRead[7] = ContactsListTable::TenDigits(vRead[7]);
    };
    target.dump = [&vRead] { return QStringLiteral("vContactValue[0]id::") + vRead[0]; };
    const int nCode = ReadRecord({QStringLiteral("GetGenericContact"),
                                  [&] { return SetSQLGetGenericContact(sContactID, nEmpresaCod); },
                                  TARGET_DATABASE_SLAVE},
                                 target);
    // A found contact replaces the values and sets the count to 1. On -3 only the count changes,
    // to 0, so the old values remain and must not be used; other codes leave the record untouched.
    if (nCode == 0) {
        contact.nTotalContact = 1;
        contact.vContactValue = vRead;
    } else if (nCode == -3) {
        contact.nTotalContact = 0;
    }
    return nCode;
}

QString SetSQLInsertContactEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                                  int nDepartamentoCod, int nEmpresaCod, const QString &sContactID,
                                  const QString &sEvent, const QString &sData)
{
    return BuildStatement(QStringLiteral("SetSQLInsertContactEvents"),
                          {{QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("sContactID"), sContactID},
                           {QStringLiteral("sEvent"), sEvent},
                           {QStringLiteral("sData"), sData}},
                          [&] {
        // Values and columns are matched by position, ten of each, so a new column needs its value
        // at the same place. NOW() takes the time from the database server, so the events do not
        // depend on the clocks of the workstations.
        return QStringLiteral("insert into tovi_vcrm_cliente_contato_step_hist (tovi_vcrm_cliente_conf_id, "
                              "tovi_work_colaborador_conf_id, sup_tovi_work_colaborador_conf_id, "
                              "tovi_work_equipe_conf_id, tovi_call_operacao_conf_id, tovi_call_departamento_conf_id, "
                              "tovi_call_empresa_conf_id, datahora, evento, dados) values (") +
               SqlQuote::text(sContactID) + QLatin1Char(',') + SqlQuote::text(sAgenteCod) + QLatin1Char(',') +
               SqlQuote::integer(nSupervisorCod) + QLatin1Char(',') + SqlQuote::integer(nEquipeCod) + QLatin1Char(',') +
               SqlQuote::integer(nOperacaoCod) + QLatin1Char(',') + SqlQuote::integer(nDepartamentoCod) +
               QLatin1Char(',') + SqlQuote::integer(nEmpresaCod) + QStringLiteral(",NOW(),") + SqlQuote::text(sEvent) +
               QLatin1Char(',') + SqlQuote::text(sData) + QStringLiteral(");");
    });
}

int InsertContactEvents(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                        int nDepartamentoCod, int nEmpresaCod, const QString &sContactID, const QString &sEvent,
                        const QString &sData)
{
    // A 0 only says that the insert was handed over, so a later database error does not show in
    // the result, and a caller cannot count on reading the event back at once.
    return WriteStatement({QStringLiteral("InsertContactEvents"), [&] {
                               return SetSQLInsertContactEvents(sAgenteCod, nSupervisorCod, nEquipeCod, nOperacaoCod,
                                                                nDepartamentoCod, nEmpresaCod, sContactID, sEvent, sData);
                           }},
                          SQL_TYPE_INSERT, true, WriteWording::Insert);
}

} // namespace THelperSQL
