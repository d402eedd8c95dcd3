#include "ProgramUnderTest.h"
#include "SlowRunFactor.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"
#include "support/TableHold.h"
#include "support/TcpForwarder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// Whether a connection waits, not yet taken, at the running program's hand-off
// socket in its folder: a second start has reached the program. The socket is
// listed under the path it was made at, a private folder beside the name it
// is then given.
bool ConnectionWaits(const QString &sFolder)
{
    QProcess sockets;
    sockets.start(QStringLiteral("ss"), {QStringLiteral("-xlH")});
    if (!sockets.waitForFinished(10000))
        return false;
    for (const QString &sLine : QString::fromUtf8(sockets.readAllStandardOutput()).split(u'\n')) {
        // Kind, state, waiting connections, backlog, path, ...
        const QStringList vColumns = sLine.simplified().split(u' ');
        if (vColumns.size() > 4 && vColumns[4].startsWith(sFolder + QLatin1Char('/')))
            return vColumns[2].toInt() > 0;
    }
    return false;
}

// The real program, logged in as the working-day agent of company 1, edits
// demo contact 7 several times; between the saves the test checks what each
// one wrote. The program reaches the database through a forwarder the test
// can cut.
class ContactEditTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        path = std::make_unique<TcpForwarder>(DatabasePort());
        ASSERT_TRUE(program.Prepare(path->Port(), 3));
        ASSERT_TRUE(gates.isValid());
        sFirst = QueryValue(QStringLiteral("SELECT IFNULL(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
    }

    void TearDown() override
    {
        if (program.driver.state() != QProcess::NotRunning) {
            SignalIfRunning(program.driver, SIGTERM);
            program.driver.waitForFinished(25000);
        }
        path.reset();
        DevDatabaseFixture::TearDown();
    }

    void Open(const char *sGate)
    {
        QFile gate(QDir(gates.path()).filePath(QString::fromLatin1(sGate)));
        ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
    }

    static QString Contact(const char *sColumns)
    {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM tovi_vcrm_cliente_conf WHERE id = 7")
                              .arg(QString::fromLatin1(sColumns)));
    }

    bool Step(const char *sName) { return program.WaitForStep(sName, 60000); }

    // The save-and-close script up to its gate, the save started with the
    // end signal right behind it; then the close-down to its end.
    void SaveAndClose(const std::function<void()> &onceClicked)
    {
        program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_GATES"), gates.path());
        program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_SCRIPT"), QStringLiteral("save-and-close"));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTEDIT_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
        for (const char *step : {"login-window", "registered", "available", "listed", "found", "opened"})
            ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
        EXPECT_NE(Contact("pf_local_nascimento"), QStringLiteral("Curitiba"));
        onceClicked();
        Open("1");
        // Still running as the end signal went.
        EXPECT_EQ(program.WaitForLine(QStringLiteral("FACT save-clicked "), 60000), QStringLiteral("FACT save-clicked running"))
            << program.Story().toStdString();
        ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(60000))) << program.Story().toStdString();
        program.Story();
        EXPECT_EQ(program.driver.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(program.printed.contains(QStringLiteral("ENDED 0"))) << program.Story().toStdString();
    }

    std::unique_ptr<TcpForwarder> path;
    ProgramUnderTest program;
    QTemporaryDir gates;
    QString sFirst;
};

TEST_F(ContactEditTest, AgentEditsContactSevenKeepsWhatOthersWroteAndLosesNothingWithoutTheDatabase)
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
    // No other row was written: the second phone and the e-mails are as stored.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(telefone, '/', prioridade, '/', active) ORDER BY id) "
                                        "FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 7 AND "
                                        "id <> %1")
                             .arg(sPhoneID)),
              QStringLiteral("1140028922/2/Y,11900000000/0/N"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(email, '/', prioridade, '/', active) ORDER BY id) "
                                        "FROM tovi_vcrm_cliente_email_conf WHERE tovi_vcrm_cliente_conf_id = 7")),
              QStringLiteral("mariana.duarte@example.com/1/Y,mari@trabalho.example.com/2/Y,www.example.com/mariana/1/Y,"
                             "antigo@example.com/0/N"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT atualizado IS NOT NULL FROM tovi_vcrm_cliente_conf WHERE id = 7")),
              QStringLiteral("1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(evento ORDER BY id) FROM "
                                        "tovi_vcrm_cliente_contato_step_hist WHERE tovi_vcrm_cliente_conf_id = 7 AND "
                                        "tovi_work_colaborador_conf_id = '4901' AND evento IN ('viewData', 'editData')")),
              QStringLiteral("viewData,editData"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_hist WHERE "
                                        "tovi_vcrm_cliente_conf_id = 7 AND anotacao = 'Atualizado a pedido'")),
              QStringLiteral("1"));
    // The development triggers saw one write of each changed row and none of any other.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(proc_name, ' ', arguments) ORDER BY proc_name, "
                                        "arguments) FROM tovi_kytagent_dev_call_log WHERE id > %1 AND proc_name LIKE "
                                        "'row%'")
                             .arg(sFirst)),
              QStringLiteral("rowUpdate:tovi_vcrm_cliente_conf 7,rowUpdate:tovi_vcrm_cliente_endereco_conf %1,"
                             "rowUpdate:tovi_vcrm_cliente_telefone_conf %2")
                  .arg(sAddressID, sPhoneID));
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
    Open("2");
    ASSERT_TRUE(Step("saved-over")) << program.Story().toStdString();
    EXPECT_EQ(Contact("apelido, pf_local_nascimento"), QStringLiteral("Mari B|Salvador"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT telefone FROM tovi_vcrm_cliente_telefone_conf WHERE id = %1").arg(sOtherPhoneID)),
              QStringLiteral("1130304040"));

    // With the path to the database cut, the save tells so and keeps the form; once the path is back it stores.
    ASSERT_TRUE(Step("opened-again")) << program.Story().toStdString();
    path->StopListening();
    path->DropConnections();
    Open("3");
    ASSERT_TRUE(Step("refused")) << program.Story().toStdString();
    EXPECT_EQ(program.WaitForLine(QStringLiteral("FACT kept "), 10000),
              QStringLiteral("FACT kept Recife|Atualizado a pedido"));
    // The key field's look-up is the save's first talk with the database.
    EXPECT_FALSE(program.LogLinesWith(QStringLiteral("3100 - Erro ao recuperar as informações de um determinado Contato"))
                     .isEmpty())
        << program.Story().toStdString();
    EXPECT_EQ(Contact("pf_local_nascimento"), QStringLiteral("Salvador"));
    path->Listen();
    Open("4");
    ASSERT_TRUE(Step("saved-after-cut")) << program.Story().toStdString();
    EXPECT_EQ(Contact("apelido, pf_local_nascimento"), QStringLiteral("Mari B|Recife"));

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << program.Story().toStdString();
}

// Save clicked while the forward panel is open, a colleague chosen in it:
// the panel closes first, the contact is stored once, not forwarded.
TEST_F(ContactEditTest, SaveWithTheForwardPanelOpenClosesItAndStoresOnce)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_xfer_vcrm_contato_act = 'Y'"),
                    QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_xfer_vcrm_contato_act = 'N'"));
    const QString sOwner = Contact("tovi_work_colaborador_conf_id");
    const QString sFirstEvent =
        QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_vcrm_cliente_contato_step_hist"));
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_SCRIPT"), QStringLiteral("forward-open"));
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTEDIT_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "listed", "found", "opened", "saved"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };
    EXPECT_EQ(fact("side-bar-click"), QStringLiteral("1 0")) << story;
    EXPECT_TRUE(fact("panel-opened").startsWith(QStringLiteral("1 targets "))) << story;
    EXPECT_NE(fact("panel-opened"), QStringLiteral("1 targets 0")) << story;
    EXPECT_EQ(fact("panel-after-save"), QStringLiteral("0")) << story;
    EXPECT_EQ(fact("panel-at-list"), QStringLiteral("0")) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_hist WHERE "
                                        "tovi_vcrm_cliente_conf_id = 7 AND anotacao = 'Salvo com o painel aberto'")),
              QStringLiteral("1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(evento ORDER BY id) FROM tovi_vcrm_cliente_contato_step_hist "
                                        "WHERE tovi_vcrm_cliente_conf_id = 7 AND id > %1")
                             .arg(sFirstEvent)),
              QStringLiteral("viewData,editData"));
    EXPECT_EQ(Contact("tovi_work_colaborador_conf_id"), sOwner);
}

// A save followed at once by the session's end: the close-down waits for
// the save's transaction, which stores the contact.
TEST_F(ContactEditTest, ASaveRightBeforeTheSessionEndsIsStored)
{
    ASSERT_NO_FATAL_FAILURE(SaveAndClose([] {}));
    EXPECT_EQ(Contact("pf_local_nascimento"), QStringLiteral("Curitiba"));
    EXPECT_TRUE(program.JournalLines().filter(QStringLiteral("Curitiba")).isEmpty());
}

// The same with a database that stops answering as the save begins: the
// save cannot be stored, nor can the agent save again, so it waits in the
// journal as one transaction that stores the whole of it when replayed.
TEST_F(ContactEditTest, ASaveRightBeforeTheSessionEndsWithoutTheDatabaseIsJournaled)
{
    ASSERT_NO_FATAL_FAILURE(SaveAndClose([this] { path->Hold(); }));
    EXPECT_NE(Contact("pf_local_nascimento"), QStringLiteral("Curitiba"));
    const QStringList vSave = program.JournalLines().filter(QStringLiteral("Curitiba"));
    ASSERT_EQ(vSave.size(), 1) << program.JournalLines().join(u'\n').toStdString();
    EXPECT_TRUE(vSave[0].startsWith(QStringLiteral("START TRANSACTION; update tovi_vcrm_cliente_conf set ")));
    EXPECT_TRUE(vSave[0].endsWith(QStringLiteral(" COMMIT;")));
}

// A telephone link opened while the save's check waits on the contact's
// table, which another session holds: the second start waits for the busy
// program instead of starting another, the save is stored, and the link is
// dialled once, after the save, reaching the PBX.
TEST_F(ContactEditTest, ALinkOpenedWhileTheSaveWaitsOnItsTableIsDialledOnceAfterIt)
{
    const QString sDialled = QStringLiteral("551135352468");
    QFile pbxLog(QStringLiteral(KYT_BUILD_FOLDER "/devplatform/sip/registrations.log"));
    const qint64 nLogStart = pbxLog.exists() ? pbxLog.size() : 0;
    const auto called = [&] {
        QStringList vLines;
        if (pbxLog.open(QIODevice::ReadOnly)) {
            pbxLog.seek(nLogStart);
            vLines = QString::fromUtf8(pbxLog.readAll()).split(u'\n').filter(QStringLiteral("CALLED "));
            pbxLog.close();
        }
        return vLines.filter(QLatin1Char('*') + sDialled + QLatin1Char('@'));
    };
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_GATES"), gates.path());
    program.SetEnvironment(QStringLiteral("KYT_CONTACTEDIT_SCRIPT"), QStringLiteral("save-held-link"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CONTACTEDIT_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "listed", "found", "opened"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();

    TableHold hold(Settings(), QStringLiteral("tovi_vcrm_cliente_conf"), std::chrono::milliseconds(SlowRunScaled(90000)));
    ASSERT_TRUE(hold.Held());
    Open("1");
    ASSERT_TRUE(Step("save-held")) << program.Story().toStdString();
    QElapsedTimer waited;
    waited.start();
    while (!hold.Waited() && waited.elapsed() < SlowRunScaled(30000))
        QThread::msleep(50);
    ASSERT_TRUE(hold.Waited()) << program.Story().toStdString();

    // The link as the desktop entry hands it to a second start of the program.
    QProcess second;
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    desktop.insert(QStringLiteral("HOME"), program.home.path());
    desktop.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.home.path());
    desktop.insert(QStringLiteral("KYTAGENT_HOME"), program.home.path());
    desktop.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    desktop.remove(QStringLiteral("WAYLAND_DISPLAY"));
    desktop.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    second.setProcessEnvironment(desktop);
    second.start(QStringLiteral(KYT_PROGRAM), {QStringLiteral("tel:+55 11 3535-2468")});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The second start waits at the busy program's door, and goes on waiting while the
    // hold lasts more than ten seconds: it neither gives up nor starts another program.
    waited.restart();
    while (!ConnectionWaits(program.home.path()) && second.state() == QProcess::Running &&
           waited.elapsed() < SlowRunScaled(30000))
        QThread::msleep(50);
    ASSERT_TRUE(ConnectionWaits(program.home.path())) << program.Story().toStdString();
    waited.restart();
    while (second.state() == QProcess::Running && waited.elapsed() < 12000)
        QThread::msleep(100);
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_TRUE(ConnectionWaits(program.home.path()));
    EXPECT_TRUE(called().isEmpty());
    hold.Release();

    ASSERT_TRUE(second.waitForFinished(SlowRunScaled(60000))) << program.Story().toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    for (const char *step : {"saved", "link-in-call", "link-ended"})
        ASSERT_TRUE(Step(step)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(SlowRunScaled(60000))) << program.Story().toStdString();
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(Contact("pf_local_nascimento"), QStringLiteral("Curitiba"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_hist WHERE "
                                        "tovi_vcrm_cliente_conf_id = 7 AND anotacao = 'Atualizado a pedido'")),
              QStringLiteral("1"));
    // Dialled once, with the click-to-call prefix, as the PBX saw it.
    const QStringList vDial = program.Facts(QStringLiteral("dial"));
    ASSERT_EQ(vDial.size(), 1) << story;
    EXPECT_TRUE(vDial[0].endsWith(QLatin1Char('*') + sDialled)) << story;
    EXPECT_EQ(called().size(), 1) << called().join(u'\n').toStdString();
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_TRUE(program.JournalLines().isEmpty()) << program.JournalLines().join(u'\n').toStdString();
}

} // namespace
