#include "ProgramUnderTest.h"
#include "support/DevDatabaseFixture.h"
#include "support/TcpForwarder.h"

#include "core/util/Util.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

// The real program against the development platform, driven through the
// login, password and main windows by a scripted agent in a process of its own.
class LoginWindowsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(program.Prepare(ProgramDatabasePort(), 3));
    }

    // Where the program finds its database.
    virtual quint16 ProgramDatabasePort() { return DatabasePort(); }

    bool Start(const char *sScenario, const QString &sUser, const QString &sOldPassword)
    {
        program.SetEnvironment(QStringLiteral("KYT_LOGIN_SCENARIO"), QString::fromLatin1(sScenario));
        program.SetEnvironment(QStringLiteral("KYT_LOGIN_USER"), sUser);
        program.SetEnvironment(QStringLiteral("KYT_LOGIN_OLD_PASSWORD"), sOldPassword);
        program.SetEnvironment(QStringLiteral("KYT_LOGIN_NEW_PASSWORD"), sNewPassword);
        return program.Start(QStringLiteral(KYT_LOGIN_WINDOWS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET));
    }

    QString Run(const char *sScenario, const QString &sUser, const QString &sOldPassword,
                std::initializer_list<const char *> vSteps)
    {
        if (!Start(sScenario, sUser, sOldPassword))
            return QStringLiteral("the driver did not start");
        return program.RunThrough(vSteps);
    }

    // The stored password, question and answer of the agent, and its supervisor's request.
    static QString StoredRow(const QString &sUser)
    {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', senha, recuperar_senha_pergunta, recuperar_senha_resposta, "
                                         "pass_change_act) FROM tovi_work_colaborador_conf WHERE login = '%1'")
                              .arg(sUser));
    }

    static QString NewRow()
    {
        QString sHash;
        TUtil::PasswordHash(sNewPassword, sHash);
        return sHash.toLower() + QStringLiteral("|Qual a sua cor favorita?|Azul|N");
    }

    inline static const QString sNewPassword = QStringLiteral("Nova#2027x");
    ProgramUnderTest program;
};

// After the recovery the login window takes the new password and the main
// window answers the agent's clicks.
TEST_F(LoginWindowsTest, AfterAPasswordRecoveryTheNewPasswordLogsInToAMainWindowThatAnswers)
{
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_work_colaborador_conf SET recuperar_senha_pergunta = 'Qual a sua cor "
                                    "favorita?', recuperar_senha_resposta = 'Azul' WHERE login = 'diario'")));
    const QString sFailed =
        Run("recovery", QStringLiteral("diario"), QString(),
            {"login-window", "question-asked", "password-page", "question-page", "login-again", "main-window", "working"});
    EXPECT_TRUE(sFailed.isEmpty()) << sFailed.toStdString() << "\n" << program.Story().toStdString();
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")),
              QStringList{QStringLiteral("BOX 1016 - Senha alterada com sucesso!")});
    EXPECT_EQ(StoredRow(QStringLiteral("diario")), NewRow());
}

// The demo's agent whose supervisor asked for a new password is told so, chooses it, and works.
TEST_F(LoginWindowsTest, TheDemosNovatoIsAskedForANewPasswordAtTheLogin)
{
    const QString sFailed = Run("novato", QStringLiteral("novato"), QStringLiteral("Inicial#2026"),
                                {"login-window", "password-page", "question-page", "main-window", "working"});
    EXPECT_TRUE(sFailed.isEmpty()) << sFailed.toStdString() << "\n" << program.Story().toStdString();
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")),
              (QStringList{QStringLiteral("BOX 1059 - Seu Supervisor solicitou a troca da sua senha durante este Login."),
                           QStringLiteral("BOX 1016 - Senha alterada com sucesso!")}));
    EXPECT_EQ(StoredRow(QStringLiteral("novato")), NewRow());
}

// A close asked by the window manager while the login runs is refused, as the
// disabled close image is: the login goes on and the agent works.
TEST_F(LoginWindowsTest, AWindowManagerCloseDuringTheLoginIsRefused)
{
    const QString sFailed = Run("close", QStringLiteral("diario"), QStringLiteral("Agente1#2026"),
                                {"login-window", "closed-while-logging-in", "main-window", "working"});
    EXPECT_TRUE(sFailed.isEmpty()) << sFailed.toStdString() << "\n" << program.Story().toStdString();
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << program.Story().toStdString();
}

// The program's only way to the database is a forwarder the test controls.
class LoginConnectionTest : public LoginWindowsTest
{
protected:
    quint16 ProgramDatabasePort() override { return database.Port(); }

    // Until the program logs the line or the time is up.
    bool WaitForLogLine(const QString &sPart, int nLimitMs)
    {
        const QDeadlineTimer deadline(nLimitMs);
        while (program.LogLinesWith(sPart).isEmpty()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // The agent at the login window, with the connection opened there; he
    // types and clicks once the test calls Click.
    bool AtTheLoginWindowWithItsConnection(const char *sScenario)
    {
        program.SetEnvironment(QStringLiteral("KYT_LOGIN_MARK"), sMark);
        return Start(sScenario, QStringLiteral("diario"), QStringLiteral("Agente1#2026")) &&
               program.WaitForStep("login-window", 40000) &&
               WaitForLogLine(QStringLiteral("The connection is open ahead of the first statement."), 20000);
    }

    bool Click()
    {
        QFile mark(sMark);
        return mark.open(QIODevice::WriteOnly);
    }

    TcpForwarder database{DatabasePort()};
    const QString sMark = program.home.filePath(QStringLiteral("click"));
};

// The login window opens the connection while the agent types; the database
// restarts before the click (the open session dropped): the click opens it
// again and the agent logs in and works, with no box.
TEST_F(LoginConnectionTest, AConnectionOpenedAtTheLoginWindowAndDroppedBeforeTheClickIsOpenedAgain)
{
    ASSERT_TRUE(AtTheLoginWindowWithItsConnection("wait"))
        << "no connection opened at the login window\n" << program.Story().toStdString();
    const int nOpenedAhead = database.Accepted();
    EXPECT_GE(nOpenedAhead, 1);

    database.DropConnections();
    ASSERT_TRUE(Click());

    const QString sFailed = program.RunThrough({"marked", "main-window", "working"});
    EXPECT_TRUE(sFailed.isEmpty()) << sFailed.toStdString() << "\n" << program.Story().toStdString();
    EXPECT_GT(database.Accepted(), nOpenedAhead);
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << program.Story().toStdString();
}

// The database hangs with the connection the login window opened still open
// (a stopped server, or a cut the socket never hears of): the click is told
// 1045 within its tries, each bounded by the connect time-out, instead of the
// first read holding the window for its whole read time-out and the login
// then trying every read in turn.
TEST_F(LoginConnectionTest, ADatabaseThatHangsBeforeTheClickIsToldWithinTheConnectionTries)
{
    ASSERT_TRUE(AtTheLoginWindowWithItsConnection("hang")) << program.Story().toStdString();

    database.Freeze();
    ASSERT_TRUE(Click());

    const QString sFailed = program.RunThrough({"marked", "login-window-again"}, 100000);
    EXPECT_TRUE(sFailed.isEmpty()) << sFailed.toStdString() << "\n" << program.Story().toStdString();
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")),
              QStringList{QStringLiteral("BOX 1045 - Não foi possível conectar-se ao Banco de Dados. Verifique as "
                                         "configurações e tente novamente.")});
    EXPECT_TRUE(program.LogLinesWith(QStringLiteral("Before calling GetUsersConf process.")).isEmpty());
}

} // namespace
