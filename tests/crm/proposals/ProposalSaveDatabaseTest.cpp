/*
 * Saves proposals through the real save path into a database copy, then checks what was stored,
 * what the view reads back, and what the log, the tray and the journal show. SetUp loads the
 * login, the language and the campaign configuration into globals, which the save relies on, so it
 * has to finish before a test calls Save. Form() gives a complete proposal, Save() stores it, and
 * Stored() and Counts() look at the tables directly. Failures are provoked inside the database, by
 * triggers that refuse an insert or by tables renamed for a moment. TearDown waits for background
 * work before the controller goes away.
 */
#include "support/DevDatabaseFixture.h"

#include "config/sales/HelperSQLCRMParams.h"
#include "config/sales/HelperSQLSales.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/ProposalWorkflowHistory.h"
#include "crm/proposals/save/ProposalSave.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/view/ProposalViewValues.h"

#include <QCryptographicHash>
#include <QLocale>

namespace {

// Used as the login's agent, and expected again in the proposal, in its three history rows and in
// the follow-up appointment.
const QString sAgent = QStringLiteral("4961");
// Goes both into the contact's row and into the form. The blacklist test needs the two to agree,
// otherwise the customer would not be recognised.
const QString sDocument = QStringLiteral("529.982.247-25");
const QString sCardNumber = QStringLiteral("4111 1111 1111 1111");
const QString sCardCVV = QStringLiteral("8642");
// Searched for in the log after a save. The search proves something only while this is the key
// stored for campaign 1.
const QString sCardKey = QStringLiteral("demo-card-key-7f3a91");

// Quotes, backslash, NUL, CR LF and 2 KB: what a value must survive verbatim.
QString Hostile(const QString &sStart)
{
    // The quote followed by a closing bracket would end an SQL text that was not escaped, and the
    // long tail would reveal a cut value. The blank after the start makes a card holder built from
    // it count as two words.
    return sStart + QStringLiteral(" O'Brien \"x\" \\ ") + QChar(u'\0') + QStringLiteral("\r\n'); drop table x; -- ") +
           QString(2048, u'z');
}

// New proposals of campaign 1 saved as agent 4961 into the test's own copy of
// the development database, for contact 610001 with one home address.
class ProposalSaveDatabaseTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        // Comes first: the statements below already need the test's database and its cleanup list.
        DevDatabaseFixture::SetUp();
        // As in the program, the CRM controller runs while proposals are saved:
        // the datebook's look at today's appointments finds its list.
        crm = std::make_unique<TValidateCRM>();
        // A plain global pointer that owns nothing; crm keeps the object alive. Both are set
        // before the assertions below, so TearDown finds them ready even if the configuration
        // fails to load.
        ValidateCRM = crm.get();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Set for each test, because the follow-up test changes this global and does not put it
        // back.
        nLanguage = LANGUAGE_BR;
        // The stored proposal shows these again: agent 4961, the team's responsible 2, team 1 and
        // company 1.
        MyLoginConf.sAgenteCod = sAgent;
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.nEquipeCod = 1;
        MyLoginConf.nEquipeRespCod = 2;
        MyLoginConf.nOperacaoCod = 3;
        MyLoginConf.nDepartamentoCod = 4;
        // Taken from the database server, not from this machine, so that the login's time and the
        // CURDATE() in the expected values come from one clock.
        MyLoginConf.tSYSDataHora = QDateTime::fromString(
            QueryValue(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y-%m-%dT%H:%i:%s')")), Qt::ISODate);
        // The loaders return 0 on success. An assertion that fails here ends SetUp and the test
        // body is not run, which points at the configuration instead of at a save that lacks it.
        ASSERT_EQ(THelperSQL::GetProposalsOrderStatusConf(1), 0);
        ASSERT_EQ(THelperSQL::GetProposalsGeneralConf(1), 0);
        ASSERT_EQ(THelperSQL::GetProposalsDeliveryFormConf(QStringLiteral("1")), 0);
        ASSERT_EQ(THelperSQL::GetProposalsPaymentFormConf(QStringLiteral("1"), 1), 0);
        ASSERT_EQ(THelperSQL::GetProposalsPaymentCardsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetProposalsStatusWorkflowConf(QStringLiteral("1"), QStringLiteral("1,2,3")), 0);
        ASSERT_EQ(THelperSQL::GetProposalsStatusBlacklistConf(QStringLiteral("1"), QStringLiteral("1,2,3")), 0);
        ASSERT_EQ(THelperSQL::GetProposalsContactFormConf(QStringLiteral("1")), 0);
        ASSERT_EQ(THelperSQL::GetCRMParamEnderecoConf(1), 0);
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_conf (id, active, tovi_call_empresa_conf_id,"
                                       " descricao01, documento01) VALUES (610001, 'Y', 1, 'Ana', '") +
                            sDocument + QStringLiteral("')"),
                        QStringLiteral("DELETE FROM tovi_vcrm_cliente_conf WHERE id = 610001"));
        // The one delivery address of the contact, with the same id and kind that Save() passes
        // on. It is registered after the contact, so it is removed before it.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_endereco_conf (id, active, tovi_vcrm_cliente_conf_id,"
                                       " tovi_vcrm_param_endereco_conf_id) VALUES (610101, 'Y', 610001, 1)"),
                        QStringLiteral("DELETE FROM tovi_vcrm_cliente_endereco_conf WHERE id = 610101"));
        // Cleanups run last first: items and histories go before their proposals.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE tovi_vcrm_cliente_conf_id = 610001"));
        // SELECT 1 does nothing; just the cleanup is wanted, as the rows appear later when a test
        // saves. If no proposal was saved the DELETE matches no row.
        for (const char *sTable : {"pedido", "entrega", "financeiro"})
            ExecWithCleanup(QStringLiteral("SELECT 1"),
                            QStringLiteral("DELETE h FROM tovi_vcrm_sales_%1_status_hist AS h JOIN tovi_vcrm_sales_pedido_ctrl"
                                           " AS c ON c.id = h.tovi_vcrm_sales_pedido_ctrl_id"
                                           " WHERE c.tovi_vcrm_cliente_conf_id = 610001")
                                .arg(QString::fromLatin1(sTable)));
        ExecWithCleanup(QStringLiteral("SELECT 1"), QStringLiteral(
            "DELETE i FROM tovi_vcrm_sales_pedido_itens AS i JOIN tovi_vcrm_sales_pedido_ctrl AS c"
            " ON c.id = i.tovi_vcrm_sales_pedido_ctrl_id WHERE c.tovi_vcrm_cliente_conf_id = 610001"));
    }
    void TearDown() override
    {
        // A save may still be writing its appointment on another thread. Up to 30 seconds are
        // allowed for it to end, since it must not outlive the controller or the database used
        // below.
        EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
        // Cleared before the object is destroyed, so the global never points at a dead controller.
        ValidateCRM = nullptr;
        crm.reset();
        QLocale::setDefault(QLocale::c());
        DevDatabaseFixture::TearDown();
    }

    // Owns the controller that the global ValidateCRM points to between SetUp and TearDown.
    std::unique_ptr<TValidateCRM> crm;

    // The name and the state are the same in each row, so the stored items are told apart by
    // product code, quantity and amounts.
    static TProposalProductInput Row(const char *sProductCod, const char *sQuantity, const char *sUnitary,
                                     const char *sTotal)
    {
        return {QStringLiteral("Produto"), QString::fromLatin1(sProductCod), QString::fromLatin1(sQuantity),
                QString::fromUtf8(sUnitary), QString::fromUtf8(sTotal), QStringLiteral("Novo"), QStringLiteral("1")};
    }

    // Three products whose sum, 256.8098, splits in four instalments of 64.20245: a tie.
    static TProposalSaveForm Form()
    {
        TProposalSaveForm form;
        form.sCampaignID = QStringLiteral("1");
        form.nProposalStatusCod = 1;
        form.sContactID = QStringLiteral("610001");
        form.sContactDoc = sDocument;
        // 99.9999 + 49.4999 + 107.31 = 256.8098. The amounts come with and without a currency sign
        // and with two or four decimals, and are all stored with four.
        form.vProducts = {Row("1", "3", "R$ 33,3333", "R$ 99,9999"), Row("2", "1", "49,4999", "49,4999"),
                          Row("4", "7", "R$ 15,33", "R$ 107,31")};
        form.sDeliveryForm = QStringLiteral("Transportadora");
        // The place in the address list given to SaveNew. Save() passes a list of one, so 0 is the
        // sole valid choice there.
        form.nDeliveryAddress = 0;
        form.sPaymentForm = QStringLiteral("Cartão de crédito");
        form.sInstallments = QStringLiteral("4");
        form.sExpirationDate = QStringLiteral("15/01/2027");
        form.sCardName = Hostile(QStringLiteral("Ana"));
        form.sCardNumber = sCardNumber;
        form.sCardCVV = sCardCVV;
        form.sCardMonth = QStringLiteral("12");
        // Well ahead on purpose: these saves are not handed a fixed date, and a card that has
        // expired would be refused.
        form.sCardYear = QStringLiteral("30");
        form.sCardBrand = QStringLiteral("Visa");
        form.sContactForm = QStringLiteral("Telefone");
        form.sContactFormStatus = QStringLiteral("Atendeu");
        form.sExternalCod = Hostile(QStringLiteral("EXT"));
        form.sObservation = Hostile(QStringLiteral("Obs"));
        // The first and the last of the additional fields, stored as carrinho_campo_01 and
        // carrinho_campo_20. An index off by one would show at either end.
        form.vAdditionalFields[0] = Hostile(QStringLiteral("Campo"));
        form.vAdditionalFields[19] = QStringLiteral("vinte");
        return form;
    }

    static ProposalSave::TResult Save(const TProposalSaveForm &form)
    {
        // The list pairs an address id with its kind. The form's nDeliveryAddress picks from it,
        // and the id of the picked pair is what gets stored.
        return ProposalSave::SaveNew(form, {{QStringLiteral("610101"), QStringLiteral("1")}});
    }

    static QString Stored(const QString &sColumns, qint64 nID)
    {
        // The columns are pasted in as SQL, so a caller can pass expressions too. CONCAT_WS leaves
        // out a NULL together with its separator, which is why a column that may be NULL is asked
        // for as "x IS NULL".
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', ") + sColumns +
                          QStringLiteral(") FROM tovi_vcrm_sales_pedido_ctrl WHERE id = ") + QString::number(nID));
    }

    // Rows of the contact's proposals, items and histories, together.
    static QString Counts()
    {
        // The first number covers this contact alone; the other four count whole tables, including
        // rows the database already had. The text is therefore meant for comparing before with
        // after, not for reading as totals.
        return QueryValue(QStringLiteral(
            "SELECT CONCAT_WS(' ', (SELECT COUNT(*) FROM tovi_vcrm_sales_pedido_ctrl WHERE tovi_vcrm_cliente_conf_id = 610001),"
            " (SELECT COUNT(*) FROM tovi_vcrm_sales_pedido_itens),"
            " (SELECT COUNT(*) FROM tovi_vcrm_sales_pedido_status_hist),"
            " (SELECT COUNT(*) FROM tovi_vcrm_sales_entrega_status_hist),"
            " (SELECT COUNT(*) FROM tovi_vcrm_sales_financeiro_status_hist))"));
    }

    static QString Sha(const QString &sText)
    {
        // Lower-case hex over the UTF-8 bytes, the form in which the database's SHA2(x, 256)
        // returns it. Long texts with a NUL or line breaks can then be compared as short digests.
        return QString::fromLatin1(QCryptographicHash::hash(sText.toUtf8(), QCryptographicHash::Sha256).toHex());
    }

    QStringList Trays() const
    {
        // Keeps the four-digit code that opens each tray message, in the order shown, so a test
        // can check which messages appeared and that there were no others.
        QStringList v;
        for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
            v.append(shown.sText.trimmed().left(4));
        return v;
    }
};

TEST_F(ProposalSaveDatabaseTest, AProposalWithThreeProductsIsStoredWholeAndExactly)
{
    const ProposalSave::TResult result = Save(Form());
    // Asserted, not expected: without a stored proposal there is no id for the queries below.
    ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
    ASSERT_GT(result.nNewID, 0);
    const qint64 nID = result.nNewID;

    // One instalment is 256.8098 / 4 = 64.20245, a tie that goes to the even 64.2024. The validity
    // is 30 days from the server's date. The form has no delivery date, and that is stored as
    // NULL.
    EXPECT_EQ(Stored(QStringLiteral("itens, valor_total, valor_parcela, parcelamento, vencimento,"
                                    " validade = DATE_ADD(CURDATE(), INTERVAL 30 DAY), coleta_entrega IS NULL"),
                     nID),
              QStringLiteral("3|256.8098|64.2024|4|2027-01-15|1|1"));
    // The form names the delivery, payment and contact forms in words; the row must hold their ids
    // from the configuration. Month 12 and year 30 become 12/30, and the flag's text comes out as
    // VISA.
    EXPECT_EQ(Stored(QStringLiteral("tovi_vcrm_sales_conf_id, tovi_vcrm_sales_pedido_status_conf_id,"
                                    " tovi_vcrm_sales_entrega_conf_id, tovi_vcrm_sales_entrega_status_conf_id,"
                                    " tovi_vcrm_sales_financeiro_conf_id, tovi_vcrm_sales_financeiro_status_conf_id,"
                                    " tovi_vcrm_cliente_endereco_conf_id, tovi_vcrm_sales_contato_conf_id,"
                                    " tovi_vcrm_sales_contato_situacao_conf_id, tovi_work_colaborador_conf_id,"
                                    " sup_tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, tovi_call_empresa_conf_id,"
                                    " card_date, card_flag, card_flag_text"),
                     nID),
              QStringLiteral("1|1|1|1|1|1|610101|1|1|4961|2|1|1|12/30|1|VISA"));
    // Ordered by id, so the items must have been inserted in the order of the form. 15,33 comes
    // back as 15.3300, and the last number is the product's state.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', tovi_vcrm_sales_produto_conf_id, quantidade,"
                                        " valor_unitario, valor_total, tovi_vcrm_sales_produto_situacao_conf_id) ORDER BY id)"
                                        " FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id = ") +
                         QString::number(nID)),
              QStringLiteral("1:3:33.3333:99.9999:1,2:1:49.4999:49.4999:1,4:7:15.3300:107.3100:1"));
    // Each workflow gets one opening row in which the old and the new status are both 1. A second
    // row would add a comma and more text to the GROUP_CONCAT, and so fail the comparison.
    for (const char *sTable : {"pedido", "entrega", "financeiro"})
        EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', a_tovi_vcrm_sales_%1_status_conf_id,"
                                            " n_tovi_vcrm_sales_%1_status_conf_id, tovi_work_colaborador_conf_id,"
                                            " vencimento = DATE_ADD(CURDATE(), INTERVAL 30 DAY)))"
                                            " FROM tovi_vcrm_sales_%1_status_hist WHERE tovi_vcrm_sales_pedido_ctrl_id = %2")
                                 .arg(QString::fromLatin1(sTable))
                                 .arg(nID)),
                  QStringLiteral("1:1:4961:1"))
            << sTable;

    // The card is stored enciphered with the campaign's key, and the key opens it.
    const QString sKey = QStringLiteral("(SELECT financeiro_car_crypt_key FROM tovi_vcrm_sales_conf WHERE id = 1)");
    // The key is fetched by a subquery, so it does not appear in the statement's text. A wrong key
    // would normally make AES_DECRYPT return NULL, which CONCAT_WS leaves out, and the comparison
    // fails.
    EXPECT_EQ(Stored(QStringLiteral("CAST(AES_DECRYPT(card_number, ") + sKey + QStringLiteral(") AS CHAR),"
                                    " CAST(AES_DECRYPT(card_cvv, ") + sKey + QStringLiteral(") AS CHAR)"),
                     nID),
              sCardNumber + u'|' + sCardCVV);
    // Looks at the raw columns: neither the start of the number nor the security code may be found
    // in what is stored.
    EXPECT_EQ(Stored(QStringLiteral("LOCATE('4111', card_number) = 0 AND LOCATE('8642', card_cvv) = 0"), nID),
              QStringLiteral("1"));

    // Typed texts arrive as typed.
    const TProposalSaveForm form = Form();
    // The empty entry before "vinte" shows that an additional field left unset is stored as an
    // empty text: a NULL would have vanished together with its separator.
    EXPECT_EQ(Stored(QStringLiteral("SHA2(card_name, 256), SHA2(codigo_externo, 256), SHA2(observacao, 256),"
                                    " SHA2(carrinho_campo_01, 256), carrinho_campo_02, carrinho_campo_20"),
                     nID),
              QStringList({Sha(form.sCardName), Sha(form.sExternalCod), Sha(form.sObservation),
                           Sha(*form.vAdditionalFields[0]), QString(), QStringLiteral("vinte")})
                  .join(u'|'));

    // The card's secrets and the key never reach the log.
    ExpectNoLogLineHolds({sCardNumber, QStringLiteral("4111111111111111"), sCardCVV, sCardKey});
    // A save that succeeds shows the agent no tray message.
    EXPECT_TRUE(Trays().isEmpty()) << Trays().join(u',').toStdString();
}

TEST_F(ProposalSaveDatabaseTest, AStoredProposalReadsBackWithOnlyTheLastFourCardDigits)
{
    // Tests that go through GetProposalViewValues fill this global list of statuses first; SetUp
    // does not do it for them.
    MyProposalsConf.MyProposalsOrderStatusConf.sInProposalsOrderStatusID = QStringLiteral("1,2,3");
    const ProposalSave::TResult result = Save(Form());
    ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
    const QString sID = QString::number(result.nNewID);

    TProposalsViewValues values;
    ProposalViewReads::GetProposalViewValues(sID, values);
    // One row must have been read before its fields mean anything.
    ASSERT_EQ(values.nTotalProposalViewMainValue, 1);
    const auto &v = values.vProposalViewMainValue;
    // Of the number just 1111 comes back, and the security code is empty. Position 26 holds the
    // contact's document and 66 the last additional field.
    EXPECT_EQ(QStringList({v[PROPOSAL_VIEW_PEDIDO], v[PROPOSAL_VIEW_STATUS_COD], v[PROPOSAL_VIEW_VALOR_TOTAL],
                           v[PROPOSAL_VIEW_VALOR_PARCELA], v[PROPOSAL_VIEW_STATUS_DESC], v[PROPOSAL_VIEW_CARD_NUMBER],
                           v[PROPOSAL_VIEW_CARD_CVV], v[26], v[66]}),
              QStringList({sID, QStringLiteral("1"), QStringLiteral("256.8098"), QStringLiteral("64.2024"),
                           QStringLiteral("Em negociação - aberta"), QStringLiteral("1111"), QString(), sDocument,
                           QStringLiteral("vinte")}));
    // The observation holds quotes, a NUL and line breaks, and must come back through the view
    // unchanged, not just be stored so.
    EXPECT_EQ(v[30], Form().sObservation);
    ASSERT_EQ(values.nTotalProposalViewProductsValue, 3);
    QStringList vItems;
    // The chosen columns are quantity, unit value, total, proposal id, product code and state
    // name. Column 0, the item's own id, is left out because it differs from run to run.
    for (const QStringList &vRow : values.vProposalViewProductsValue)
        vItems.append(QStringList({vRow[2], vRow[3], vRow[4], vRow[5], vRow[6], vRow[9]}).join(u':'));
    EXPECT_EQ(vItems, (QStringList{QStringLiteral("3:33.3333:99.9999:") + sID + QStringLiteral(":1:Novo"),
                                   QStringLiteral("1:49.4999:49.4999:") + sID + QStringLiteral(":2:Novo"),
                                   QStringLiteral("7:15.3300:107.3100:") + sID + QStringLiteral(":4:Novo")}));
    ASSERT_EQ(values.nTotalProposalViewWorkflowMainValue, 2);
    EXPECT_EQ(values.vProposalViewWorkflowMainValue[1].mid(0, 5),
              (QStringList{QStringLiteral("Fechamento"), QStringLiteral("1"), QStringLiteral("Em negociação - aberta"),
                           QStringLiteral("3"), QStringLiteral("Perdida")}));
    ASSERT_EQ(values.nTotalProposalViewWorkflowDeliveryValue, 1);
    EXPECT_EQ(values.vProposalViewWorkflowDeliveryValue[0],
              (QStringList{QStringLiteral("1"), QStringLiteral("Transportadora"), QStringLiteral("1"),
                           QStringLiteral("Aguardando envio"), QStringLiteral("3"), QStringLiteral("Entregue")}));
    ASSERT_EQ(values.nTotalProposalViewWorkflowPaymentValue, 1);
    EXPECT_EQ(values.vProposalViewWorkflowPaymentValue[0].mid(3),
              (QStringList{QStringLiteral("Aguardando pagamento"), QStringLiteral("2"), QStringLiteral("Pago")}));
    // The view's statements and results are logged as well, so the check is repeated after
    // reading.
    ExpectNoLogLineHolds({sCardNumber, QStringLiteral("4111111111111111"), sCardCVV, sCardKey});

    // A read that cannot run leaves nothing of the proposal before.
    ProposalViewReads::GetProposalViewValues(sID + QStringLiteral(" or 1=1"), values);
    // The same values object was full a moment ago. Both the totals and the texts are checked,
    // since a total of 0 over old texts would still let another proposal's data be shown.
    EXPECT_EQ(values.nTotalProposalViewMainValue, 0);
    EXPECT_TRUE(values.vProposalViewMainValue[PROPOSAL_VIEW_PEDIDO].isEmpty());
    EXPECT_EQ(values.nTotalProposalViewProductsValue, 0);
    EXPECT_EQ(values.nTotalProposalViewWorkflowMainValue, 0);
}

// The proposal's view shows the phone and the e-mail the new proposal showed,
// the contact's first active ones by priority: not an inactive one, nor
// whichever sorts first. The proposal itself keeps no id for either.
TEST_F(ProposalSaveDatabaseTest, AStoredProposalShowsTheContactsPhoneAndEMailItWasMadeWith)
{
    // The inactive phone has the best priority, 0, and must be skipped. Of the active ones
    // priority 1 wins over 2, although 2 was inserted first.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_telefone_conf (tovi_vcrm_cliente_conf_id,"
                                   " tovi_vcrm_param_telefone_conf_id, telefone, prioridade, active) VALUES"
                                   " (610001, 1, '11900000000', 0, 'N'), (610001, 2, '1140028922', 2, 'Y'),"
                                   " (610001, 1, '11987654321', 1, 'Y')"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 610001"));
    // The active entry with priority 0 is a web address of kind 0 and must be passed over as well.
    // Of the two e-mails left, the one with priority 1 wins, although the other sorts first by
    // name.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_email_conf (tovi_vcrm_cliente_conf_id,"
                                   " tovi_vcrm_param_eletronico_conf_id, email, prioridade, active) VALUES"
                                   " (610001, 3, 'antigo@example.com', 0, 'N'), (610001, 0, 'www.example.com/ana', 0, 'Y'),"
                                   " (610001, 3, 'zeca@example.com', 1, 'Y'), (610001, 4, 'ana@trabalho.example.com', 2, 'Y')"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id = 610001"));
    MyProposalsConf.MyProposalsOrderStatusConf.sInProposalsOrderStatusID = QStringLiteral("1,2,3");
    const ProposalSave::TResult result = Save(Form());
    ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
    // -1 in both columns means the proposal points at neither, so the view has to find them
    // through the contact.
    EXPECT_EQ(Stored(QStringLiteral("tovi_vcrm_cliente_telefone_conf_id, tovi_vcrm_cliente_email_conf_id"), result.nNewID),
              QStringLiteral("-1|-1"));

    TProposalsViewValues values;
    ProposalViewReads::GetProposalViewValues(QString::number(result.nNewID), values);
    ASSERT_EQ(values.nTotalProposalViewMainValue, 1);
    EXPECT_EQ(values.vProposalViewMainValue[27], QStringLiteral("11987654321"));
    EXPECT_EQ(values.vProposalViewMainValue[28], QStringLiteral("zeca@example.com"));
}

// A read of a stored proposal that fails says which part it could not read,
// with the database's code: 3123 the proposal, 3124 its products, 3125 each
// workflow; the other parts are still read.
TEST_F(ProposalSaveDatabaseTest, AFailedReadOfAStoredProposalLogsWhatItCouldNotReadWithTheCode)
{
    MyProposalsConf.MyProposalsOrderStatusConf.sInProposalsOrderStatusID = QStringLiteral("1,2,3");
    const ProposalSave::TResult result = Save(Form());
    ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
    const QString sID = QString::number(result.nNewID);
    // For each table made unavailable: how often each message must be logged, and how many
    // products must still be read.
    const struct {
        const char *sTable;
        int n3123;
        int n3124;
        int n3125;
        int nProducts;
    } vCases[] = {
        {"tovi_vcrm_sales_pedido_itens", 0, 1, 0, 0},
        // The workflows read the proposal's row too.
        {"tovi_vcrm_sales_pedido_ctrl", 1, 0, 3, 3},
    };
    for (const auto &c : vCases) {
        const QString sTable = QString::fromLatin1(c.sTable);
        // With the table gone, a statement that uses it fails for real, and the error passes
        // through the normal handling.
        ASSERT_TRUE(Exec(QStringLiteral("RENAME TABLE %1 TO %1_away").arg(sTable)));
        // Taken right before the read, so that just the lines written from here on are counted.
        const qsizetype nBefore = LogLines().size();
        TProposalsViewValues values;
        ProposalViewReads::GetProposalViewValues(sID, values);
        // Renamed back before the checks, so that a failed expectation cannot leave the database
        // without the table.
        ASSERT_TRUE(Exec(QStringLiteral("RENAME TABLE %1_away TO %1").arg(sTable)));
        const QStringList vLines = LogLines().mid(nBefore);
        // A line with the message counts 1 if it also has the method, the level and the code, and
        // 100 if one of them is missing. A message logged in the wrong way therefore cannot pass
        // for a right one.
        const auto count = [&vLines](const char *sMessage) {
            qsizetype n = 0;
            for (const QString &sLine : vLines)
                if (sLine.contains(QString::fromUtf8(sMessage)))
                    n += sLine.contains(QStringLiteral("TValidate.GetProposalViewValues")) &&
                                 sLine.contains(QStringLiteral("WARNING")) && sLine.contains(QStringLiteral("ErrCod.: -2"))
                             ? 1
                             : 100;
            return n;
        };
        EXPECT_EQ(count("3123 - Erro ao recuperar as informações da Proposta."), c.n3123) << c.sTable;
        EXPECT_EQ(count("3124 - Erro ao recuperar a lista de produtos da Proposta."), c.n3124) << c.sTable;
        EXPECT_EQ(count("3125 - Erro ao recuperar as opções de workflow da Proposta."), c.n3125) << c.sTable;
        // With the proposal's own table away the three products are still read, so the item read
        // does not depend on the main one.
        EXPECT_EQ(values.nTotalProposalViewProductsValue, c.nProducts) << c.sTable;
        // One read for the proposal, one for its products and three for the workflows. All five
        // start in both cases, so a failure does not stop the ones after it.
        EXPECT_EQ(vLines.filter(QStringLiteral("Before calling GetProposalView")).size(), 5) << c.sTable;
    }
}

// The delivery place is the address chosen by its place in the list: a second
// address whose kind the configuration does not know (listed under the name
// before it) is stored as itself, not as the first of that name.
TEST_F(ProposalSaveDatabaseTest, TheChosenDeliveryPlaceIsStoredEvenWhenItsKindIsUnknown)
{
    // Chooses the second pair of the list. Kind 999 cannot be matched to a name, so a lookup by
    // name could end at the first address instead.
    TProposalSaveForm form = Form();
    form.nDeliveryAddress = 1;
    // Calls SaveNew directly, because Save() offers a single address.
    const ProposalSave::TResult result =
        ProposalSave::SaveNew(form, {{QStringLiteral("610101"), QStringLiteral("1")}, {QStringLiteral("610102"), QStringLiteral("999")}});
    ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
    EXPECT_EQ(Stored(QStringLiteral("tovi_vcrm_cliente_endereco_conf_id"), result.nNewID), QStringLiteral("610102"));
}

// Each workflow history read is logged around its statement under its own
// controller method, as every other read of the view is.
TEST_F(ProposalSaveDatabaseTest, AWorkflowHistoryReadIsLoggedAroundItsStatement)
{
    const ProposalSave::TResult result = Save(Form());
    ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
    const struct {
        TProposalHistoryWorkflow tWorkflow;
        const char *sMethod;
    } vCases[] = {{TProposalHistoryWorkflow::Proposal, "GetProposalViewWorkflowMainHistory"},
                  {TProposalHistoryWorkflow::Delivery, "GetProposalViewWorkflowDeliveryHistory"},
                  {TProposalHistoryWorkflow::Payment, "GetProposalViewWorkflowPaymentHistory"}};
    for (const auto &c : vCases) {
        const QString sMethod = QString::fromLatin1(c.sMethod);
        // Leaves out the lines of the save and of the cases before, so exactly three lines can be
        // required.
        const qsizetype nBefore = LogLines().size();
        TProposalsViewGenericWorkflowHistory history;
        EXPECT_TRUE(ProposalWorkflowHistory::GetProposalViewWorkflowHistory(c.tWorkflow, QString::number(result.nNewID), history))
            << c.sMethod;
        const QStringList vLines = LogLines().mid(nBefore).filter(QStringLiteral("TValidate.") + sMethod);
        // Asserted because the three lines are then read by position: before the call, after it
        // with the code it returned, and the success message.
        ASSERT_EQ(vLines.size(), 3) << c.sMethod;
        EXPECT_TRUE(vLines[0].contains(QStringLiteral("Before calling ") + sMethod + QStringLiteral(" process."))) << c.sMethod;
        EXPECT_TRUE(vLines[1].contains(QStringLiteral("After calling ") + sMethod + QStringLiteral(" process. (Returned: 0)")))
            << c.sMethod;
        EXPECT_TRUE(vLines[2].contains(QStringLiteral("Success returned."))) << c.sMethod;
    }
}

// The addresses offered for delivery: a contact's own, none for a contact
// without any, and none when the read fails, which says so: never the
// addresses of the contact read before.
TEST_F(ProposalSaveDatabaseTest, AContactsAddressesReadThatFailsOffersNoAddress)
{
    // One object is used for all three reads, so an address left over from an earlier contact
    // would show up in a later one.
    TContactsViewValuesAddress addresses;
    ProposalView::ProposalsGetContactAddressesValues(QStringLiteral("7"), addresses);
    // The first read has to deliver something; otherwise the empty result after the failed read
    // would prove nothing.
    ASSERT_EQ(addresses.nTotalContactAddressValue, 1);
    EXPECT_EQ(addresses.vContactAddressValue[0][2], QStringLiteral("Rua das Flores"));

    ASSERT_TRUE(Exec(QStringLiteral("RENAME TABLE tovi_vcrm_cliente_endereco_conf TO tovi_vcrm_cliente_endereco_conf_away")));
    ProposalView::ProposalsGetContactAddressesValues(QStringLiteral("81001"), addresses);
    // Put back before the expectations, and needed by the last read, which must run normally.
    ASSERT_TRUE(Exec(QStringLiteral("RENAME TABLE tovi_vcrm_cliente_endereco_conf_away TO tovi_vcrm_cliente_endereco_conf")));
    EXPECT_EQ(addresses.nTotalContactAddressValue, 0);
    // The first row held a street from contact 7. It must be emptied as well, not just hidden
    // behind a total of 0.
    EXPECT_TRUE(addresses.vContactAddressValue[0][2].isEmpty());
    const QStringList vFailed = LogLinesWith(QStringLiteral("3120 - Erro ao recuperar os endereços de um Contato."));
    ASSERT_EQ(vFailed.size(), 1);
    EXPECT_TRUE(vFailed[0].contains(QStringLiteral("TValidate.ProposalsGetContactAddressesValues")));
    EXPECT_TRUE(vFailed[0].contains(QStringLiteral("ErrCod.: -2")));

    // Here the table is available and the contact has no address: again none, but this time
    // without a failure.
    ProposalView::ProposalsGetContactAddressesValues(QStringLiteral("81002"), addresses);
    EXPECT_EQ(addresses.nTotalContactAddressValue, 0);
}

TEST_F(ProposalSaveDatabaseTest, AStoredProposalTakesNewStatesAndStatusesAllOrNothing)
{
    MyProposalsConf.MyProposalsOrderStatusConf.sInProposalsOrderStatusID = QStringLiteral("1,2,3");
    const ProposalSave::TResult created = Save(Form());
    ASSERT_EQ(created.tOutcome, ProposalSave::TOutcome::Saved);
    const QString sID = QString::number(created.nNewID);
    TProposalsViewValues values;
    ProposalViewReads::GetProposalViewValues(sID, values);
    // The updates below work on the items as the view read them, so all three must be there.
    ASSERT_EQ(values.nTotalProposalViewProductsValue, 3);

    TProposalUpdateForm form;
    form.sProposalID = sID;
    form.sCampaignID = QStringLiteral("1");
    form.vProducts = Form().vProducts;
    // The second of the three items goes from state 1 to 2, while the other two stay as they are.
    // Name and code are changed together.
    form.vProducts[1].sState = QStringLiteral("Usado");
    form.vProducts[1].sStateCod = QStringLiteral("2");
    // The text names the workflow and then the status, and is stored as status 2. The note has
    // quotes, a semicolon and a backslash, which must arrive as typed.
    form.proposal = {QStringLiteral("Fechamento - Ganha"), QStringLiteral("cliente fechou; 'sim' \\ ok")};
    // Sets the delivery to status 3 with an empty note. The payment is not filled in, so its
    // status must remain 1.
    form.delivery = {QStringLiteral("Entregue"), QString()};
    // Puts all that the update may touch into one text: the items' states, the three statuses, the
    // proposal's history with its notes, and the number of delivery history rows. A single
    // comparison then shows whether anything moved.
    const auto state = [&] {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(tovi_vcrm_sales_produto_situacao_conf_id"
                                         " ORDER BY id) FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id = %1),"
                                         " (SELECT CONCAT_WS(',', tovi_vcrm_sales_pedido_status_conf_id,"
                                         " tovi_vcrm_sales_entrega_status_conf_id, tovi_vcrm_sales_financeiro_status_conf_id)"
                                         " FROM tovi_vcrm_sales_pedido_ctrl WHERE id = %1),"
                                         " (SELECT GROUP_CONCAT(CONCAT(a_tovi_vcrm_sales_pedido_status_conf_id, '>',"
                                         " n_tovi_vcrm_sales_pedido_status_conf_id, ' ', observacao) ORDER BY id)"
                                         " FROM tovi_vcrm_sales_pedido_status_hist WHERE tovi_vcrm_sales_pedido_ctrl_id = %1),"
                                         " (SELECT COUNT(*) FROM tovi_vcrm_sales_entrega_status_hist WHERE tovi_vcrm_sales_pedido_ctrl_id = %1))")
                              .arg(sID));
    };

    // A failing delivery row takes the product state and the proposal status back with it.
    const QString sBefore = state();
    // Before the update: three items in state 1, the three statuses at 1, one opening history row
    // with an empty note, and one delivery row.
    EXPECT_EQ(sBefore, QStringLiteral("1,1,1|1,1,1|1>1 |1"));
    // Created after the first save, which itself has to insert a delivery row. From here on, that
    // insert is refused.
    ExecWithCleanup(QStringLiteral("CREATE TRIGGER trg_test_delivery_hist_refused BEFORE INSERT ON"
                                   " tovi_vcrm_sales_entrega_status_hist FOR EACH ROW"
                                   " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by test'"),
                    QStringLiteral("DROP TRIGGER IF EXISTS trg_test_delivery_hist_refused"));
    EXPECT_EQ(ProposalSave::SaveStored(form, values).tOutcome, ProposalSave::TOutcome::Failed);
    EXPECT_EQ(state(), sBefore);
    EXPECT_EQ(Trays(), QStringList{QStringLiteral("7053")});
    // Has to go before the second attempt, which uses the same form. The cleanup says IF EXISTS
    // because the trigger is normally gone by then.
    ASSERT_TRUE(Exec(QStringLiteral("DROP TRIGGER trg_test_delivery_hist_refused")));

    EXPECT_EQ(ProposalSave::SaveStored(form, values).tOutcome, ProposalSave::TOutcome::Saved);
    // The second item has state 2, the statuses are 2, 3 and 1, the history gained the step from 1
    // to 2 with its note, and the delivery has a second row.
    EXPECT_EQ(state(), QStringLiteral("1,2,1|2,3,1|1>1 ,1>2 cliente fechou; 'sim' \\ ok|2"));

    // An item of another proposal is never touched, whatever id the view holds.
    const QString sOther = QueryValue(QStringLiteral(
        "SELECT MIN(id) FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id = 600030"));
    // The prefix and the COALESCE turn a missing state into the text "snull", so it can be told
    // apart from a real one.
    const QString sOtherState = QStringLiteral("SELECT CONCAT('s', COALESCE(tovi_vcrm_sales_produto_situacao_conf_id, 'null'))"
                                               " FROM tovi_vcrm_sales_pedido_itens WHERE id = ") + sOther;
    const QString sOthers = QueryValue(sOtherState);
    ASSERT_EQ(sOthers, QStringLiteral("s1"));
    // Column 0 is the item's id. The view now claims that an item of proposal 600030 belongs to
    // this proposal.
    values.vProposalViewProductsValue[0][0] = sOther;
    form.proposal = form.delivery = {};
    // Asks for state 2 on that row. An update that went by the item's id alone would turn the
    // other proposal's s1 into s2.
    form.vProducts[0].sStateCod = QStringLiteral("2");
    // The statuses were emptied above, so just the products are in play. An update that matches no
    // row still counts as saved.
    EXPECT_EQ(ProposalSave::SaveStored(form, values).tOutcome, ProposalSave::TOutcome::Saved);
    EXPECT_EQ(QueryValue(sOtherState), sOthers);
}

TEST_F(ProposalSaveDatabaseTest, AWriteThatFailsLeavesNothingStoredAndNothingJournaled)
{
    const QString sBefore = Counts();
    // The trigger refuses the payment's history row, by which time the proposal itself has already
    // been inserted, so there is something to take back.
    ExecWithCleanup(QStringLiteral("CREATE TRIGGER trg_test_payment_hist_refused BEFORE INSERT ON"
                                   " tovi_vcrm_sales_financeiro_status_hist FOR EACH ROW"
                                   " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by test'"),
                    QStringLiteral("DROP TRIGGER IF EXISTS trg_test_payment_hist_refused"));

    EXPECT_EQ(Save(Form()).tOutcome, ProposalSave::TOutcome::Failed);
    // The proposal, its items and the histories written before the refusal must all be gone again.
    EXPECT_EQ(Counts(), sBefore);
    EXPECT_EQ(Trays(), QStringList{QStringLiteral("7047")});
    EXPECT_FALSE(LogLinesWith(QStringLiteral("refused by test")).isEmpty());
    // The failed step is logged with its own message and code; the steps before it succeeded.
    // Each step is logged before and after its call, with the code it returned.
    const QStringList vPayment = LogLinesWith(QStringLiteral("TValidate.InsertProposalWorkflowPayment"));
    EXPECT_EQ(vPayment.filter(QStringLiteral("Before calling InsertProposalWorkflowPayment process.")).size(), 1);
    EXPECT_EQ(vPayment.filter(QStringLiteral("After calling InsertProposalWorkflowPayment process. (Returned: -2)")).size(), 1);
    // Proves that the main insert did run and succeed, so the unchanged counts come from taking it
    // back, not from stopping early.
    EXPECT_EQ(LogLinesWith(QStringLiteral("After calling InsertProposalMain process. (Returned: 0)")).size(), 1);
    // The builders log around the texts they set.
    const QStringList vBuilt = LogLinesWith(QStringLiteral("THelperSQL.SetSQLInsertProposalWorkflowPayment"));
    EXPECT_EQ(vBuilt.filter(QStringLiteral("Trying to Set SQL Text.")).size(), 1);
    EXPECT_EQ(vBuilt.filter(QStringLiteral("SQL Text Set Successfully.")).size(), 1);
    const QStringList vFailed = vPayment.filter(QStringLiteral("3130 - "));
    ASSERT_EQ(vFailed.size(), 1);
    EXPECT_TRUE(vFailed[0].contains(QStringLiteral("3130 - Erro ao atualizar o Status do Pagamento."))) << vFailed[0].toStdString();
    EXPECT_TRUE(vFailed[0].contains(QStringLiteral("ErrCod.: -2"))) << vFailed[0].toStdString();
    EXPECT_EQ(LogLinesWith(QStringLiteral("TValidate.InsertProposalMain")).filter(QStringLiteral("Success returned.")).size(), 1);
    // No line of the journal may mention the sales tables, since the statements that ran were
    // undone.
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("tovi_vcrm_sales")).isEmpty());
    // A failed save logs more than a good one, so the card and the key are looked for here as
    // well.
    ExpectNoLogLineHolds({sCardNumber, sCardCVV, sCardKey});
}

TEST_F(ProposalSaveDatabaseTest, TheBlacklistBlocksTheSameCustomerAndRefusesWhenItCannotTell)
{
    // An open proposal of the customer in a blacklisted status, valid until tomorrow.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_sales_pedido_ctrl (id, active, tovi_call_empresa_conf_id,"
                                   " tovi_vcrm_sales_conf_id, tovi_vcrm_sales_pedido_status_conf_id,"
                                   " tovi_vcrm_cliente_conf_id, tovi_work_colaborador_conf_id, validade)"
                                   " VALUES (610901, 'Y', 1, 1, 3, 610001, '2', CURDATE() + INTERVAL 1 DAY)"),
                    QStringLiteral("DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE id = 610901"));
    // Already counts the blocking proposal. That one belongs to agent 2, not to the agent who
    // saves: the block follows the customer.
    const QString sBefore = Counts();
    EXPECT_EQ(Save(Form()).tOutcome, ProposalSave::TOutcome::Refused);

    // A document crafted to widen the read matches nobody.
    TProposalSaveForm crafted = Form();
    // Compared as a plain text, this document equals none that is stored, so the save goes
    // through. If its quotes took effect in the statement, the blocking proposal would be found
    // and the save refused.
    crafted.sContactDoc = QStringLiteral("x' or '1'='1");
    EXPECT_EQ(Save(crafted).tOutcome, ProposalSave::TOutcome::Saved);

    // The read cannot run: the save is refused rather than let through.
    const QString sAfter = Counts();
    // Renamed with a cleanup because the table stays away until the end of the test. Cleanups run
    // last first, so it is back before the contact's row is deleted from it.
    ExecWithCleanup(QStringLiteral("RENAME TABLE tovi_vcrm_cliente_conf TO tovi_vcrm_cliente_conf_away"),
                    QStringLiteral("RENAME TABLE tovi_vcrm_cliente_conf_away TO tovi_vcrm_cliente_conf"));
    TProposalSaveForm other = Form();
    other.sContactDoc = QStringLiteral("111.444.777-35");
    // A read that could not run counts as a refusal, not as a failed save, and no row is written.
    EXPECT_EQ(Save(other).tOutcome, ProposalSave::TOutcome::Refused);
    EXPECT_EQ(Counts(), sAfter);
    // 7055 belongs to the blocked save and 3131 to the read that could not run. The save between
    // them shows no message.
    EXPECT_EQ(Trays(), (QStringList{QStringLiteral("7055"), QStringLiteral("3131")}));
    // Shows that the middle save did add rows, and so that these counts react to a save at all.
    EXPECT_NE(sBefore, sAfter);
    // Each read is logged around its call; the one that could not run with its message and code.
    const QStringList vReads = LogLinesWith(QStringLiteral("TValidate.GetProposalBlacklistBlock"));
    // One read for each of the three saves, of which just the last returns -2.
    EXPECT_EQ(vReads.filter(QStringLiteral("Before calling GetProposalBlacklistBlock process.")).size(), 3);
    EXPECT_EQ(vReads.filter(QStringLiteral("After calling GetProposalBlacklistBlock process. (Returned: -2)")).size(), 1);
    EXPECT_EQ(vReads.filter(QStringLiteral("3131 - ")).filter(QStringLiteral("ErrCod.: -2")).size(), 1);
}

// The note opens with a whole heading in the agent's language, never a dangling "for".
TEST_F(ProposalSaveDatabaseTest, TheCampaignBooksAFollowUpForThePaymentAfterTheProposalIsStored)
{
    // The expected text starts with the phone entry, which says that none is registered because
    // SetUp stores no phone. Then come the subject, 1 for the external code found in the note, the
    // agent, and the note's first line.
    const struct {
        int nLanguage;
        const char *sExpected;
    } vCases[] = {{LANGUAGE_BR, "Nenhum telefone cadastrado|Vencimento do pagamento da proposta|1|4961|"
                                "Retornar contato agendado p/ "},
                  {LANGUAGE_US, "No phone registered|Proposal payment due date|1|4961|Call back scheduled:"}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.nLanguage);
        // Set before the save, as the appointment's texts are made in the language in force.
        nLanguage = c.nLanguage;
        const ProposalSave::TResult result = Save(Form());
        ASSERT_EQ(result.tOutcome, ProposalSave::TOutcome::Saved);
        // The appointment is written in the background: it is waited for.
        const QString sQuery =
            QStringLiteral("SELECT CONCAT_WS('|', data >= '2027-01-15', tipo, dado, assunto, LOCATE('EXT', anotacao) > 0,"
                           " tovi_work_colaborador_conf_id, SUBSTRING_INDEX(anotacao, '\\r\\n', 1))"
                           " FROM tovi_vcrm_cliente_compromisso_conf WHERE local = 'Proposta: %1'")
                .arg(result.nNewID, 10, 10, QLatin1Char('0'));
        QString sBooked;
        QElapsedTimer timer;
        timer.start();
        // Asks again every 50 ms for up to 15 seconds while there is no row yet. qWait keeps the
        // event loop running in between, so queued work is not held up by the waiting.
        while ((sBooked = QueryValue(sQuery)).startsWith(u"<no row") && timer.elapsed() < 15000)
            QTest::qWait(50);
        // The leading 1|1 says that the date is not before the due date 15/01/2027 and that the
        // type is 1. If the time ran out, the comparison fails with the "no row" text.
        EXPECT_EQ(sBooked, QStringLiteral("1|1|") + QString::fromUtf8(c.sExpected));
    }
}

} // namespace
