#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

// The real program, logged in as the working-day agent of company 1, enters
// a proposal for demo contact 7 and saves it; the test reads every row the
// save wrote, then lets the agent open the proposal again from the list.
class ProposalSaveTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        ASSERT_TRUE(gates.isValid());
    }

    void TearDown() override
    {
        if (program.driver.state() != QProcess::NotRunning) {
            SignalIfRunning(program.driver, SIGTERM);
            program.driver.waitForFinished(25000);
        }
        DevDatabaseFixture::TearDown();
    }

    void Open(const char *sGate)
    {
        QFile gate(QDir(gates.path()).filePath(QString::fromLatin1(sGate)));
        ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
    }

    QString Fact(const char *sName) const { return program.Facts(QString::fromLatin1(sName)).value(0); }
    bool Step(const char *sName) { return program.WaitForStep(sName, 60000); }

    ProgramUnderTest program;
    QTemporaryDir gates;
};

TEST_F(ProposalSaveTest, AProposalWithThreeProductsIsSavedAndReadBackExactly)
{
    // A second address, of another kind, after her own: the agent delivers there.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_endereco_conf (id, active, tovi_vcrm_cliente_conf_id,"
                                   " tovi_vcrm_param_endereco_conf_id, logradouro, numero, cidade, prioridade)"
                                   " VALUES (940701, 'Y', 7, 1, 'Rua Secundária', '5', 'São Paulo', 2)"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_endereco_conf WHERE id = 940701"));
    program.SetEnvironment(QStringLiteral("KYT_PROPOSALSAVE_GATES"), gates.path());
    program.SetEnvironment(QStringLiteral("KYT_PROPOSALSAVE_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_PROPOSALSAVE_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "listed", "found", "contact", "new", "saved"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();

    // The security code took the digits only.
    EXPECT_EQ(Fact("cvv"), QStringLiteral("1234"));
    // The facts of a step come after its line.
    const qint64 nID = program.WaitForLine(QStringLiteral("FACT saved"), 10000).section(u' ', 2).trimmed().toLongLong();
    ASSERT_GT(nID, 0) << program.Story().toStdString();
    const auto stored = [nID](const QString &sColumns) {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM tovi_vcrm_sales_pedido_ctrl WHERE id = %2")
                              .arg(sColumns)
                              .arg(nID));
    };
    // 2 x 99.90 + 1 x 49.50 + 3 x 15.33 = 295.29, in twelve instalments of 24.6075.
    EXPECT_EQ(stored(QStringLiteral("tovi_vcrm_cliente_conf_id, tovi_vcrm_sales_conf_id, itens, valor_total, valor_parcela,"
                                    " parcelamento, card_date, card_flag")),
              QStringLiteral("7|1|3|295.2900|24.6075|12|07/29|1"));
    // The delivery address is the one the agent picked: the contact's second.
    EXPECT_EQ(Fact("addresses"), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("tovi_vcrm_cliente_endereco_conf_id")), QStringLiteral("940701"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', tovi_vcrm_sales_produto_conf_id, quantidade,"
                                        " valor_unitario, valor_total, tovi_vcrm_sales_produto_situacao_conf_id) ORDER BY id)"
                                        " FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id = %1")
                             .arg(nID)),
              QStringLiteral("1:2:99.9000:199.8000:1,2:1:49.5000:49.5000:1,4:3:15.3300:45.9900:1"));
    for (const char *sTable : {"pedido", "entrega", "financeiro"})
        EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', a_tovi_vcrm_sales_%1_status_conf_id,"
                                            " n_tovi_vcrm_sales_%1_status_conf_id))"
                                            " FROM tovi_vcrm_sales_%1_status_hist WHERE tovi_vcrm_sales_pedido_ctrl_id = %2")
                                 .arg(QString::fromLatin1(sTable))
                                 .arg(nID)),
                  QStringLiteral("1:1"))
            << sTable;
    // The card as typed, enciphered with the campaign's key; the texts as typed.
    const QString sKey = QStringLiteral("(SELECT financeiro_car_crypt_key FROM tovi_vcrm_sales_conf WHERE id = 1)");
    EXPECT_EQ(stored(QStringLiteral("CAST(AES_DECRYPT(card_number, %1) AS CHAR), CAST(AES_DECRYPT(card_cvv, %1) AS CHAR)")
                         .arg(sKey)),
              QStringLiteral("4111111111111111|1234"));
    EXPECT_EQ(stored(QStringLiteral("card_name, codigo_externo, observacao")),
              QStringLiteral("Mariana D'Ávila \"MD\"|EXT-'7\"\\x|Entregar após as 18h; portão 'B'"));

    // Opened again from the list: the same three rows, the card masked, its security code not shown.
    Open("1");
    for (const char *step : {"reopen", "reopened"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
    ASSERT_FALSE(program.WaitForLine(QStringLiteral("FACT code"), 10000).isEmpty()) << program.Story().toStdString();
    EXPECT_EQ(Fact("rows"), QStringLiteral("3"));
    EXPECT_EQ(program.Facts(QStringLiteral("row")),
              QStringList({QStringLiteral("Plano 100 & mais|2|Novo"), QStringLiteral("Fone de ouvido|1|Novo"),
                           QStringLiteral("Chip pré-pago|3|Novo")}));
    EXPECT_EQ(Fact("address"), QStringLiteral("Residencial"));
    EXPECT_EQ(Fact("card"), QStringLiteral("************1111"));
    EXPECT_EQ(Fact("cvvshown"), QString());
    EXPECT_EQ(Fact("external"), QStringLiteral("EXT-'7\"\\x"));
    EXPECT_EQ(Fact("code").toLongLong(), nID);

    // A new status chosen in the stored proposal's workflow is stored with its note and becomes current.
    for (const char *step : {"status", "status-saved"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
    // The workflow page showed the first history row: the initial status on both sides, and its agent by name.
    EXPECT_EQ(Fact("history"), QStringLiteral("1"));
    const QStringList vCells = program.Facts(QStringLiteral("historycell"));
    ASSERT_EQ(vCells.size(), 4);
    EXPECT_FALSE(vCells[1].trimmed().isEmpty());
    EXPECT_EQ(vCells[1], vCells[2]);
    EXPECT_NE(vCells[3].trimmed(), QStringLiteral("-"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', a_tovi_vcrm_sales_pedido_status_conf_id,"
                                        " n_tovi_vcrm_sales_pedido_status_conf_id, IFNULL(observacao, '')) ORDER BY id SEPARATOR '|')"
                                        " FROM tovi_vcrm_sales_pedido_status_hist WHERE tovi_vcrm_sales_pedido_ctrl_id = %1")
                             .arg(nID)),
              QStringLiteral("1:1:|1:2:Cliente aceitou; \"fechado\""));
    EXPECT_EQ(stored(QStringLiteral("tovi_vcrm_sales_pedido_status_conf_id")), QStringLiteral("2"));
}

// A contact the agent has just created, her address typed into the new
// contact's view, gets a proposal delivered there: the proposal view offers that
// address, shows it, and the save stores it with the new contact's id.
TEST_F(ProposalSaveTest, AProposalForAContactJustCreatedIsDeliveredToTheAddressTypedForHer)
{
    program.SetEnvironment(QStringLiteral("KYT_PROPOSALSAVE_CONTACT"), QStringLiteral("new"));
    program.SetEnvironment(QStringLiteral("KYT_PROPOSALSAVE_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_PROPOSALSAVE_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "listed", "new-contact", "contact-saved",
                             "contact", "new", "saved"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
    const qint64 nID = program.WaitForLine(QStringLiteral("FACT saved"), 10000).section(u' ', 2).trimmed().toLongLong();
    ASSERT_GT(nID, 0) << program.Story().toStdString();

    const QString sContact = QueryValue(QStringLiteral("SELECT id FROM tovi_vcrm_cliente_conf WHERE documento01 = '60421789387'"));
    ASSERT_FALSE(sContact.isEmpty());
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', logradouro, numero, bairro, cidade, estado) FROM"
                                        " tovi_vcrm_cliente_endereco_conf WHERE tovi_vcrm_cliente_conf_id = %1").arg(sContact)),
              QStringLiteral("Rua das Acácias|120|Centro|Campinas|SP"));
    const QString sAddress =
        QueryValue(QStringLiteral("SELECT id FROM tovi_vcrm_cliente_endereco_conf WHERE tovi_vcrm_cliente_conf_id = %1").arg(sContact));
    EXPECT_EQ(Fact("addresses"), QStringLiteral("1"));
    EXPECT_EQ(Fact("street"), QStringLiteral("Rua das Acácias"));
    // The contact's phone and e-mail ids are stored as -1, as for every proposal.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', tovi_vcrm_cliente_conf_id, tovi_vcrm_cliente_endereco_conf_id,"
                                        " tovi_vcrm_cliente_email_conf_id, tovi_vcrm_cliente_telefone_conf_id, itens)"
                                        " FROM tovi_vcrm_sales_pedido_ctrl WHERE id = %1").arg(nID)),
              QStringLiteral("%1|%2|-1|-1|1").arg(sContact, sAddress));
}

} // namespace
