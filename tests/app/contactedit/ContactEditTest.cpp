#include "ProgramUnderTest.h"
#include "TcpForwarder.h"

#include "support/DevDatabaseFixture.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

// The real program, logged in as the working-day agent of company 1 and
// reaching its database through a forwarder the test holds, edits demo
// contact 7 three times; between the saves the test checks what each one wrote.
class ContactEditTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        forwarder = std::make_unique<TcpForwarder>(DatabasePort());
        ASSERT_TRUE(program.Prepare(forwarder->Port(), 3));
        ASSERT_TRUE(gates.isValid());
        sFirst = QueryValue(QStringLiteral("SELECT IFNULL(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
    }

    void TearDown() override
    {
        if (program.driver.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(program.driver.processId()), SIGTERM);
            program.driver.waitForFinished(25000);
        }
        DevDatabaseFixture::TearDown();
    }

    void Open(const char *sGate)
    {
        QFile gate(QDir(gates.path()).filePath(QString::fromLatin1(sGate)));
        ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
    }

    // The rows the contact tables' triggers saw written since the mark, "table:id" in order.
    static QString RowsWritten(const QString &sMark)
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(proc_name, ':', arguments) ORDER BY id) FROM "
                                         "tovi_kytagent_dev_call_log WHERE id > %1 AND proc_name LIKE 'row%'")
                              .arg(sMark));
    }

    static QString Mark() { return QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_kytagent_dev_call_log")); }

    static QString Contact(const char *sColumns)
    {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM tovi_vcrm_cliente_conf WHERE id = 7")
                              .arg(QString::fromLatin1(sColumns)));
    }

    bool Step(const char *sName) { return program.WaitForStep(sName, 60000); }

    std::unique_ptr<TcpForwarder> forwarder;
    ProgramUnderTest program;
    QTemporaryDir gates;
    QString sFirst;
};

TEST_F(ContactEditTest, AgentEditsContactSevenKeepsOthersChangesAndKeepsTheFormWithoutTheDatabase)
{
    const QString sPhoneID = QueryValue(QStringLiteral(
        "SELECT id FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 7 AND telefone = '11987654321'"));
    const QString sOtherPhoneID = QueryValue(QStringLiteral(
        "SELECT id FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 7 AND telefone = '1140028922'"));
    const QString sAddressID =
        QueryValue(QStringLiteral("SELECT id FROM tovi_vcrm_cliente_endereco_conf WHERE tovi_vcrm_cliente_conf_id = 7"));
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_GATES"), gates.path());
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTEDIT_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "listed", "found", "opened"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
    const QString sOpened = Mark();

    // The first save: the first phone and the address the ZIP code filled, and nothing else.
    ASSERT_TRUE(Step("saved")) << program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };
    EXPECT_EQ(fact("street"), QStringLiteral("Avenida Paulista"));
    EXPECT_EQ(fact("phone"), QStringLiteral("(11)95555-6666"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(telefone, '/', prioridade, '/', active) FROM "
                                        "tovi_vcrm_cliente_telefone_conf WHERE id = %1")
                             .arg(sPhoneID)),
              QStringLiteral("11955556666/1/Y"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', cep, logradouro, numero, complemento, bairro, cidade, "
                                        "estado, pais) FROM tovi_vcrm_cliente_endereco_conf WHERE id = %1")
                             .arg(sAddressID)),
              QStringLiteral("01310100|Avenida Paulista|120|de 1 a 610 - lado par|Bela Vista|São Paulo|São Paulo|Brasil"));
    EXPECT_EQ(RowsWritten(sOpened), QStringLiteral("rowUpdate:tovi_vcrm_cliente_conf:7,rowUpdate:"
                                                   "tovi_vcrm_cliente_telefone_conf:%1,rowUpdate:"
                                                   "tovi_vcrm_cliente_endereco_conf:%2")
                                        .arg(sPhoneID, sAddressID));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT atualizado IS NOT NULL FROM tovi_vcrm_cliente_conf WHERE id = 7")),
              QStringLiteral("1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(evento ORDER BY id) FROM "
                                        "tovi_vcrm_cliente_contato_step_hist WHERE tovi_vcrm_cliente_conf_id = 7 AND "
                                        "tovi_work_colaborador_conf_id = '4901' AND evento IN ('viewData', 'editData')")),
              QStringLiteral("viewData,editData"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_hist WHERE "
                                        "tovi_vcrm_cliente_conf_id = 7 AND observacao = 'Atualizado a pedido'")),
              QStringLiteral("1"));
    // The working day itself was recorded as ever.
    EXPECT_NE(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE id > %1 AND proc_name = "
                                        "'spAgentStateMachine' AND arguments LIKE '4901|%'")
                             .arg(sFirst)),
              QStringLiteral("0"));

    // Another agent's phone and nickname, written while the view is open, survive its save.
    Open("1");
    ASSERT_TRUE(Step("reopened")) << program.Story().toStdString();
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_telefone_conf SET telefone = '1130304040' WHERE id = %1")
                         .arg(sOtherPhoneID)));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET apelido = 'Mari B' WHERE id = 7")));
    const QString sBehind = Mark();
    Open("2");
    ASSERT_TRUE(Step("saved-over")) << program.Story().toStdString();
    EXPECT_EQ(Contact("apelido, pf_local_nascimento"), QStringLiteral("Mari B|Salvador"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT telefone FROM tovi_vcrm_cliente_telefone_conf WHERE id = %1").arg(sOtherPhoneID)),
              QStringLiteral("1130304040"));
    EXPECT_EQ(RowsWritten(sBehind), QStringLiteral("rowUpdate:tovi_vcrm_cliente_conf:7"));

    // Without the database the form stays with what was typed; back, the same save stores it.
    Open("3");
    ASSERT_TRUE(Step("reopened-for-cut")) << program.Story().toStdString();
    forwarder->StopListening();
    forwarder->DropConnections();
    Open("4");
    ASSERT_TRUE(Step("kept")) << program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("kept")).value(0), QStringLiteral("Chilena"));
    EXPECT_FALSE(program.LogLinesWith(QStringLiteral("Sem conexão com o Banco de Dados")).isEmpty())
        << program.Story().toStdString();
    EXPECT_NE(Contact("IFNULL(pf_nacionalidade, '')"), QStringLiteral("Chilena"));
    forwarder->Listen();
    Open("5");
    ASSERT_TRUE(Step("saved-back")) << program.Story().toStdString();
    EXPECT_EQ(Contact("pf_nacionalidade, apelido, pf_local_nascimento"), QStringLiteral("Chilena|Mari B|Salvador"));
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << program.Story().toStdString();
}

} // namespace
