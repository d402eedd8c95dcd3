/*
 * Turns a proposal into SQL texts with ? marks and the values to bind to them, without running
 * anything on the database. Main makes the proposal's own row; AfterMain needs the id that row
 * received and makes one statement per item, then three status history rows. ItemState changes the
 * status of an item already stored. Each statement carries its step name and failure text, which
 * the transaction uses for its log. Marks and values are matched by position alone, so columns,
 * marks and values must keep the same order.
 */
#include "crm/proposals/save/ProposalWriteStatements.h"

#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"
#include "crm/proposals/save/ProposalSaveTexts.h"

#include "crm/proposals/save/ProposalMoney.h"

#include <QMetaType>
#include <QVariant>

#include <stdexcept>

namespace {

// The card columns: plain, or enciphered with the key the sales configuration holds.
const QString sEnciphered = QStringLiteral(
    "AES_ENCRYPT(?, (select sk.financeiro_car_crypt_key from tovi_vcrm_sales_conf as sk where sk.id = ?))");

// A null QVariant that still has the type QString: Qt binds it as SQL NULL, whereas an empty
// string would be stored as ''.
QVariant NullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// Gives ISO text, so 5 March 2024 is bound as "2024-03-05". An invalid date becomes NULL and
// raises no error.
QVariant DateValue(const QDate &d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : NullText();
}

// A text as typed; one never set is stored empty, not NULL.
QVariant TextValue(const QString &sText)
{
    return sText.isNull() ? QVariant(QStringLiteral("")) : QVariant(sText);
}

// An empty card value is stored as NULL.
QVariant CardValue(const QString &sText)
{
    return sText.isEmpty() ? NullText() : QVariant(sText);
}

// " 42 " gives 42. An empty text or "4a" throws, because toLongLong returns 0 on failure and that
// 0 would otherwise be stored as an id. A negative number passes.
qint64 IdOf(const QString &sText)
{
    bool bOk = false;
    const qint64 n = sText.trimmed().toLongLong(&bOk);
    if (!bOk)
        throw std::invalid_argument("an id that is not an integer");
    return n;
}

// A count of 3 gives "?, ?, ?"; the brackets are left to the caller.
QString Placeholders(qsizetype nCount)
{
    QStringList v;
    v.fill(QStringLiteral("?"), nCount);
    return v.join(QStringLiteral(", "));
}

// The order of these six values must match the agent columns spelled out in History's insert.
void AppendAgent(QVariantList &vValues, const TProposalAgent &agent)
{
    vValues << TextValue(agent.sAgenteCod) << agent.nSupervisorCod << agent.nEquipeCod << agent.nOperacaoCod
            << agent.nDepartamentoCod << agent.nEmpresaCod;
}

// A builder's lines of the log: before it sets its text, and once the text is set.
void SettingText(const QString &sStep)
{
    HelperSQLLog(QStringLiteral("SetSQL") + sStep, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Set SQL Text."));
}

// The argument is complete before the body runs, so the success line is logged only once text and
// values exist. If IdOf throws while they are being built, the line is not written.
TBoundStatement TextSet(TBoundStatement statement)
{
    HelperSQLLog(QStringLiteral("SetSQL") + statement.sStep, LOG_LEVEL_VERBOSE, QStringLiteral("SQL Text Set Successfully."));
    return statement;
}

} // namespace

namespace ProposalWriteStatements {

// Columns, marks and values grow side by side and are joined at the end, so a new column normally
// takes one more bind call.
TBoundStatement Main(const TProposalInsert &v, const TProposalAgent &agent)
{
    SettingText(QStringLiteral("InsertProposalMain"));
    // These four columns take SQL literals and functions in place of a ?, so they have no entry in
    // vValues. Date and time come from the database server's clock, not from the agent's machine.
    QStringList vColumns{QStringLiteral("active"), QStringLiteral("datahora"), QStringLiteral("data"),
                         QStringLiteral("hora")};
    QStringList vMarks{QStringLiteral("'Y'"), QStringLiteral("now()"), QStringLiteral("CURDATE()"),
                       QStringLiteral("curtime()")};
    QVariantList vValues;
    auto bind = [&](const char *sColumn, const QVariant &value, const QString &sMark = QStringLiteral("?")) {
        vColumns << QString::fromLatin1(sColumn);
        vMarks << sMark;
        vValues << value;
    };
    // Counts item lines, not pieces: two lines with quantities 5 and 3 give 2.
    bind("itens", int(v.items.vItems.size()));
    bind("parcelamento", TextValue(v.sPaymentInstallment));
    bind("validade", DateValue(v.dValidity));
    bind("vencimento", DateValue(v.dExpiration));
    bind("valor_total", ProposalMoney::DecimalText(v.items.total));
    // Without an instalment value the column is NULL, which keeps "none" apart from an amount of
    // zero.
    bind("valor_parcela", v.instalment ? QVariant(ProposalMoney::DecimalText(*v.instalment)) : NullText());
    bind("coleta_entrega", DateValue(v.dDeliveryDate));
    bind("tovi_vcrm_sales_conf_id", v.nSalesCod);
    bind("tovi_vcrm_sales_pedido_status_conf_id", v.nProposalStatusCod);
    bind("tovi_vcrm_sales_entrega_conf_id", v.nDeliveryCod);
    bind("tovi_vcrm_sales_entrega_status_conf_id", v.nDeliveryStatusCod);
    bind("tovi_vcrm_sales_financeiro_conf_id", v.nPaymentCod);
    bind("tovi_vcrm_sales_financeiro_status_conf_id", v.nPaymentStatusCod);
    bind("card_name", TextValue(v.sCardName));
    for (const auto &[sColumn, psValue] : {std::pair{"card_number", &v.sCardNumber}, std::pair{"card_cvv", &v.sCardCVV}}) {
        if (v.bCryptoCard) {
            bind(sColumn, CardValue(*psValue), sEnciphered);
            // sEnciphered contains two marks, the card value and the id of the configuration row.
            // The second value has to follow at once, or the later values would all shift by one
            // mark. A NULL card value stays NULL through AES_ENCRYPT.
            vValues << v.nSalesCod;
        } else {
            bind(sColumn, CardValue(*psValue));
        }
    }
    bind("card_date", TextValue(v.sCardDate));
    bind("card_flag", TextValue(v.sCardFlag));
    bind("card_flag_text", TextValue(v.sCardFlagText));
    bind("banco_flag", TextValue(v.sBankFlag));
    bind("banco_agencia", TextValue(v.sBankAgency));
    bind("banco_agencia_digito", TextValue(v.sBankAgencyDigit));
    bind("banco_conta", TextValue(v.sBankAccount));
    bind("banco_conta_digito", TextValue(v.sBankAccountDigit));
    bind("banco_conta_tipo", TextValue(v.sBankAccountType));
    bind("tovi_vcrm_cliente_conf_id", v.nContactCod);
    bind("tovi_vcrm_cliente_endereco_conf_id", v.nContactAddressCod);
    // The e-mail and telephone columns get a fixed -1 on every insert; nothing is taken from v for
    // them.
    bind("tovi_vcrm_cliente_email_conf_id", -1);
    bind("tovi_vcrm_cliente_telefone_conf_id", -1);
    bind("tovi_work_colaborador_conf_id", TextValue(agent.sAgenteCod));
    bind("sup_tovi_work_colaborador_conf_id", agent.nSupervisorCod);
    bind("tovi_work_equipe_conf_id", agent.nEquipeCod);
    bind("tovi_call_operacao_conf_id", agent.nOperacaoCod);
    bind("tovi_call_departamento_conf_id", agent.nDepartamentoCod);
    bind("tovi_call_empresa_conf_id", agent.nEmpresaCod);
    bind("tovi_vcrm_sales_contato_conf_id", v.nContactFormCod);
    bind("tovi_vcrm_sales_contato_situacao_conf_id", v.nContactFormStatusCod);
    bind("codigo_externo", TextValue(v.sExternalCod));
    bind("observacao", TextValue(v.sObservation));
    // Columns are numbered from 1 with two digits: n = 0 gives carrinho_campo_01 and n = 9 gives
    // carrinho_campo_10. The table needs a column for each element.
    for (std::size_t n = 0; n < v.vAdditionalFields.size(); ++n) {
        vColumns << QStringLiteral("carrinho_campo_%1").arg(n + 1, 2, 10, QLatin1Char('0'));
        vMarks << QStringLiteral("?");
        vValues << TextValue(v.vAdditionalFields[n]);
    }
    return TextSet({QStringLiteral("insert into tovi_vcrm_sales_pedido_ctrl (") + vColumns.join(QStringLiteral(", ")) +
                        QStringLiteral(") values (") + vMarks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                    vValues, QStringLiteral("InsertProposalMain"), &ProposalSaveTexts::MSG_3121});
}

// Six marks stand for the six values; active is the literal 'Y' and takes none. A product or
// status code that is not an integer makes IdOf throw, so no statement is returned for that item.
TBoundStatement Item(const TProposalItem &item, qint64 nProposalID)
{
    SettingText(QStringLiteral("InsertProposalProducts"));
    return TextSet({QStringLiteral("insert into tovi_vcrm_sales_pedido_itens (active, quantidade, valor_unitario, valor_total,"
                           " tovi_vcrm_sales_produto_conf_id, tovi_vcrm_sales_produto_situacao_conf_id,"
                           " tovi_vcrm_sales_pedido_ctrl_id) values ('Y', ") +
                Placeholders(6) + QStringLiteral(")"),
            {item.nQuantity, ProposalMoney::DecimalText(item.unitary), ProposalMoney::DecimalText(item.total), IdOf(item.sProductCod),
             IdOf(item.sStateCod), nProposalID},
            QStringLiteral("InsertProposalProducts"), &ProposalSaveTexts::MSG_3122});
}

// One builder serves three history tables. For Delivery, sName is "entrega", which gives the table
// tovi_vcrm_sales_entrega_status_hist, with the last status in the column prefixed a_ and the new
// one in the column prefixed n_. SQL cannot bind table or column names, so they are joined into
// the text from fixed literals.
TBoundStatement History(TProposalWorkflow tWorkflow, const QString &sNotes, int nLastStatusCod, int nNewStatusCod,
                        qint64 nProposalID, const QDate &dExpiration, const TProposalAgent &agent)
{
    const QString sName = tWorkflow == TProposalWorkflow::Proposal   ? QStringLiteral("pedido")
                          : tWorkflow == TProposalWorkflow::Delivery ? QStringLiteral("entrega")
                                                                     : QStringLiteral("financeiro");
    const QString sStatus = QStringLiteral("tovi_vcrm_sales_") + sName + QStringLiteral("_status_conf_id");
    const QString sStep = tWorkflow == TProposalWorkflow::Proposal   ? QStringLiteral("Main")
                          : tWorkflow == TProposalWorkflow::Delivery ? QStringLiteral("Delivery")
                                                                     : QStringLiteral("Payment");
    const TTextTriple *failure = tWorkflow == TProposalWorkflow::Proposal   ? &ProposalSaveTexts::MSG_3126
                                 : tWorkflow == TProposalWorkflow::Delivery ? &ProposalSaveTexts::MSG_3129
                                                                            : &ProposalSaveTexts::MSG_3130;
    SettingText(QStringLiteral("InsertProposalWorkflow") + sStep);
    // Four values here, six from AppendAgent and the date make 11, and Placeholders takes its
    // count from the list. A column added below needs its value at the same position.
    QVariantList vValues{TextValue(sNotes), nLastStatusCod, nNewStatusCod, nProposalID};
    AppendAgent(vValues, agent);
    vValues << DateValue(dExpiration);
    return TextSet({QStringLiteral("insert into tovi_vcrm_sales_") + sName +
                QStringLiteral("_status_hist (active, datahora, data, hora, observacao, a_") + sStatus +
                QStringLiteral(", n_") + sStatus +
                QStringLiteral(", tovi_vcrm_sales_pedido_ctrl_id, tovi_work_colaborador_conf_id,"
                               " sup_tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, tovi_call_operacao_conf_id,"
                               " tovi_call_departamento_conf_id, tovi_call_empresa_conf_id, vencimento)"
                               " values ('Y', now(), CURDATE(), curtime(), ") +
                Placeholders(vValues.size()) + QStringLiteral(")"),
            vValues, QStringLiteral("InsertProposalWorkflow") + sStep, failure});
}

// The proposal id in the condition leaves an item of another proposal untouched. The update then
// matches no row and still counts as stored, since the transaction looks only at whether the
// statement ran.
TBoundStatement ItemState(const QString &sProductStatusCod, const QString &sItemCod, qint64 nProposalID)
{
    SettingText(QStringLiteral("UpdateProposalProductsStatus"));
    return TextSet({QStringLiteral("update tovi_vcrm_sales_pedido_itens set tovi_vcrm_sales_produto_situacao_conf_id = ?"
                           " where id = ? and tovi_vcrm_sales_pedido_ctrl_id = ?"),
            {IdOf(sProductStatusCod), IdOf(sItemCod), nProposalID},
            QStringLiteral("UpdateProposalProductsStatus"), &ProposalSaveTexts::MSG_3156});
}

// The order decides what nFailed means. With two items the list has five entries; when Main ran
// before them as statement 0, the items are 1 and 2 and the proposal history is 3. Without items
// only the three histories remain.
QList<TBoundStatement> AfterMain(const TProposalInsert &v, qint64 nProposalID, const TProposalAgent &agent)
{
    QList<TBoundStatement> vStatements;
    for (const TProposalItem &item : v.items.vItems)
        vStatements.append(Item(item, nProposalID));
    // A new proposal has no earlier status, so the same code is passed as last and new. The null
    // QString is stored as an empty note, not as NULL.
    vStatements.append(History(TProposalWorkflow::Proposal, QString(), v.nProposalStatusCod, v.nProposalStatusCod,
                               nProposalID, v.dValidity, agent));
    vStatements.append(History(TProposalWorkflow::Delivery, QString(), v.nDeliveryStatusCod, v.nDeliveryStatusCod,
                               nProposalID, v.dValidity, agent));
    vStatements.append(History(TProposalWorkflow::Payment, QString(), v.nPaymentStatusCod, v.nPaymentStatusCod,
                               nProposalID, v.dValidity, agent));
    return vStatements;
}

} // namespace ProposalWriteStatements
