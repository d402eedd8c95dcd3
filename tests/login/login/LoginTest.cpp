/*
 * Runs whole logins against the demo database and judges each by its traces: the returned result,
 * the message boxes, the log lines, the counters of tries and end requests, and the rows left
 * behind. A test prepares rows and globals, calls the fixture's Login and then reads those traces.
 * Counters and boxes add up over the logins of one test, so a test either counts on that sum or
 * clears them between two logins. Rows are mostly changed through ExecWithCleanup, which takes the
 * change together with the statement that undoes it.
 */
#include "LoginCheckFixture.h"
#include "support/ScriptedHttpServer.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/login/LoginSeams.h"
#include "login/login/TokenLogins.h"
#include "login/DemoAgentLogin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

// Adds to the shared fixture the one starting state that both tests of the initial password need.
class LoginTest : public LoginCheckFixture
{
protected:
    // The demo's novato at its first login: the initial password enciphered
    // with the default key, no date of change. Its demo row comes back at the end.
    void FirstLoginOfNovato()
    {
        // The cleanup writes fixed values instead of ones read beforehand, so it puts the row
        // right whatever the login has stored in between. A column added to the first statement
        // needs its value in the second one too.
        ExecWithCleanup(
            QStringLiteral("UPDATE tovi_work_colaborador_conf SET senha = AES_ENCRYPT('Inicial#2026', "
                           "'3c09d1f4b8e2706a5d94c1b3f08e6a27'), pass_change_act = 'Y', is_last_change = "
                           "'0000-00-00 00:00:00', recuperar_senha_pergunta = NULL, recuperar_senha_resposta = NULL "
                           "WHERE id = 4"),
            QStringLiteral("UPDATE tovi_work_colaborador_conf SET senha = "
                           "'85167228a72940a2dbfcfd54e9b9c7e900c71d0677032e', pass_change_act = 'Y', is_last_change = "
                           "NOW(), recuperar_senha_pergunta = NULL, recuperar_senha_resposta = NULL WHERE id = 4"));
    }
};

// The first read of the configuration loading, which follows the checks.

TEST_F(LoginTest, DemoAgentTypedWithBlanksAndCapitalsPassesEveryCheck)
{
    // The account is found only if the blanks around the name are dropped and its capitals are
    // ignored.
    EXPECT_TRUE(Login(QStringLiteral("  AGENTE1 "), sDemoPassword));
    EXPECT_FALSE(bDatabaseError);
    // The agent's code comes from the account, so this shows that the right row was loaded, not
    // just that some password matched.
    EXPECT_EQ(MyLoginConf.sAgenteCod, QStringLiteral("2"));
    EXPECT_EQ(MyComposedMessage.nMsgPos, 0);
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    EXPECT_FALSE(LogLinesWith(sLoginChecksPassed).isEmpty());
    EXPECT_EQ(nProgramEndRequests, 0);
    // The log quotes the name as it was typed, blanks and capitals included, and puts a fixed word
    // in place of the password.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("using User Name:   AGENTE1  and Password: protected")).isEmpty());
}

// Three wrong passwords use up the limit. The fourth try carries the right one and is refused all
// the same, so a correct password no longer helps once the limit is reached.
TEST_F(LoginTest, WrongPasswordsCountUpToTheEndMessage)
{
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(Login(QStringLiteral("checagem"), QStringLiteral("wrong") + QString::number(n)));
        EXPECT_EQ(nLoginAttempts, n);
        // Boxes add up over the calls, so try n finds its own at index n - 1: the second try reads
        // index 1, behind the box of the first.
        EXPECT_EQ(Boxes().value(n - 1), QStringLiteral("1040 - Senha inválida.\rTente novamente."));
    }
    EXPECT_EQ(nProgramEndRequests, 0);
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_EQ(Boxes().last(), QStringLiteral("0015 - Você ultrapassou o máximo de 3 tentativas de Login."));
    EXPECT_EQ(nProgramEndRequests, 1);
    // The try beyond the limit asks for the program's end but is not counted itself: the counter
    // stays at 3.
    EXPECT_EQ(nLoginAttempts, 3);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("wrong1")).isEmpty());
}

// The two refusals fall at different depths. A password of blanks counts as empty and stops the
// login before the database check, while an unknown name passes the check of the fields and gets a
// box of its own.
TEST_F(LoginTest, EmptyFieldsAndUnknownUsersStopBeforeAnythingIsRead)
{
    EXPECT_FALSE(Login(QStringLiteral("checagem"), QStringLiteral("   ")));
    EXPECT_EQ(Boxes().value(0), QStringLiteral("1038 - Favor preencher corretamente os campos."));
    // An empty field costs one of the tries, just as a wrong password does.
    EXPECT_EQ(nLoginAttempts, 1);
    // Looked up before the second login, whose fields are both filled and which therefore gets
    // further than this one.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Trying to Check Database Connection")).isEmpty());
    EXPECT_FALSE(Login(QStringLiteral("ninguem"), sDemoPassword));
    EXPECT_EQ(Boxes().value(1), QStringLiteral("1039 - Login Inválido.\rTente Novamente."));
}

// The program builds its main window once the login window is up; a login
// that starts before that has it built first, since the day's start fills it.
TEST_F(LoginTest, ALoginHasTheMainWindowBuiltBeforeItReadsAnything)
{
    // The hook runs inside Login and reads the log at that moment. The order of the two steps can
    // be told only from there, as both are over when Login returns.
    int nBuilds = 0;
    bool bReadBeforeBuild = false;
    SetMainWindowBuild([&] {
        ++nBuilds;
        bReadBeforeBuild = !LogLinesWith(QStringLiteral("Trying to Check Database Connection")).isEmpty();
    });
    EXPECT_TRUE(Login(QStringLiteral("agente1"), sDemoPassword));
    // The hook holds references to this test's local variables, so it is taken away before they go
    // out of scope.
    SetMainWindowBuild(nullptr);
    EXPECT_EQ(nBuilds, 1);
    EXPECT_FALSE(bReadBeforeBuild);
    // Without this check the order above would also hold for a login that never got as far as the
    // database.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Trying to Check Database Connection")).isEmpty());
}

// An account that the checks refuse, with the error that must come first in its box, right after
// the common heading.
struct RefusalCase {
    QString sUser;
    QString sCollected;
};

TEST_F(LoginTest, InactiveAccountsAndTimesOutsideTheWindowEndWithTheCollectedBox)
{
    // The server has to run before the UPDATE, because its address goes into the row. It answers
    // with a valid token, so that the third account can be refused for nothing but being switched
    // off.
    ScriptedHttpServer server;
    server.Script("/v2", {200, R"({"responseCode":"200","access_token":"tok-v2-secret","token_type":"Bearer","expires_in":"60"})"});
    ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = '%1' WHERE id = 900")
                        .arg(server.Url("/v2")),
                    QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = "
                                   "'http://127.0.0.1:9/v2/token' WHERE id = 900"));
    vSecrets.append(QStringLiteral("tok-v2-secret"));
    // The window of agent foradehora is the first second of the day.
    if (QueryValue(QStringLiteral("SELECT CURTIME() < '00:00:05'")) == QLatin1StringView("1"))
        GTEST_SKIP() << "too close to midnight";
    const QList<RefusalCase> cases{
        {QStringLiteral("inativo"), QStringLiteral("2001 - Usuário inativo.")},
        {QStringLiteral("foradehora"), QStringLiteral("2004 - Horário de Login inválido.")},
        // A valid token does not let a switched-off account in.
        {QStringLiteral("tokeninativo"), QStringLiteral("2001 - Usuário inativo.")},
    };
    for (const RefusalCase &c : cases) {
        // All cases share one fixture, so the traces of the previous login are cleared first.
        // Otherwise the second case would find two boxes and two end requests where one of each is
        // expected.
        notifier->messages.clear();
        nProgramEndRequests = 0;
        nLoginAttempts = 0;
        // Language 0 is Portuguese, the language of the texts compared below.
        nLanguage = 0;
        EXPECT_FALSE(Login(c.sUser, sDemoPassword)) << c.sUser.toStdString();
        // The errors are gathered under one heading, so a single box is due however many there
        // are. Its text is compared from the start only, which leaves room for more errors after
        // the first.
        ASSERT_EQ(Boxes().size(), 1) << c.sUser.toStdString();
        EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("Os seguintes erros foram encontrados: \r\n\r\n") +
                                                c.sCollected))
            << Boxes().value(0).toStdString();
        EXPECT_EQ(nProgramEndRequests, 1) << c.sUser.toStdString();
        // The loading still ran: the check's message waited for its end.
        EXPECT_FALSE(LogLinesWith(sLoginChecksPassed).isEmpty());
    }
}

// The inserted row is a login of today, still active, for agent 908 on another machine. Between
// the two halves of the test only this machine's board serial number changes, and that alone turns
// the refusal into a pass.
TEST_F(LoginTest, OpenLoginOnAnotherWorkstationEndsTheProgramAndOneFromThisWorkstationPasses)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist "
                                   "(tovi_work_colaborador_conf_id, data, active, ipaddress, macaddress, hardaddress) "
                                   "VALUES (908, CURDATE(), 'Y', '10.1.2.3', 'AA:BB:CC:DD:EE:FF', 'other-board')"),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist "
                                   "WHERE tovi_work_colaborador_conf_id = 908"));
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    ASSERT_EQ(Boxes().size(), 1);
    // The address and the MAC in the box are those of the inserted row, so the agent reads where
    // the other login is open.
    EXPECT_TRUE(Boxes().value(0).endsWith(QStringLiteral("máquina:\r\r10.1.2.3 (AA:BB:CC:DD:EE:FF)")))
        << Boxes().value(0).toStdString();
    EXPECT_EQ(nProgramEndRequests, 1);

    // Blanks around the serial number do not count: " other-board " still matches the
    // "other-board" of the row.
    MyMachineInfo.sMainBoard_SerialNumber = QStringLiteral(" other-board ");
    notifier->messages.clear();
    EXPECT_TRUE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    EXPECT_FALSE(LogLinesWith(sLoginChecksPassed).isEmpty());
}

// Each connection fails because the port is closed, so the log lines count the tries. Three tries
// with two accounts and two lines each give 3 x 2 x 2 = 12 lines.
TEST_F(LoginTest, UnreachableDatabaseIsTriedThreeTimesOrOnceWhenTheWindowRotatesHosts)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    EXPECT_FALSE(Login(QStringLiteral("checagem"), sDemoPassword));
    EXPECT_TRUE(bDatabaseError);
    // Each try: the configured account, then the fallback account, each logged by the controller and the
    // data module.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Trying to Check Database Connection.")).size(), 12);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1045 - Não foi possível conectar-se ao Banco de Dados. Verifique "
                                                  "as configurações e tente novamente.")});

    notifier->messages.clear();
    bool bError = false;
    // Called directly, with true for a window that goes through its hosts itself. Such a caller
    // gets one try and no box, and learns of the failure from bError, so that it can move on to
    // its next host.
    EXPECT_FALSE(TValidate::Login(QStringLiteral("checagem"), sDemoPassword, QStringLiteral("127.0.0.1"), PROXY_TYPE_LOCAL,
                                  true, bError));
    EXPECT_TRUE(bError);
    EXPECT_TRUE(Boxes().isEmpty());
    // The log was not cleared, so the 12 lines of the first login are still in it: one more try
    // with two accounts and two lines each makes 12 + 4 = 16.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Trying to Check Database Connection.")).size(), 16);
}

// Texts an attacker would type: none logs anybody in, changes a row or breaks the login.
TEST_F(LoginTest, HostileUserNamesAndPasswordsLogNobodyInAndChangeNoRow)
{
    // Taken once before all the cases and compared once after them, so a changed row shows up even
    // where the login itself was refused as expected.
    const QString sBefore = RowsChecksum();
    // 4096 control characters followed by six signs that can end a string, a statement or a line
    // in SQL. With 4102 characters the text tries length and quoting at once.
    const QString sJunk = QString(4096, QChar(u'\x7f')) + QStringLiteral("'\"\\;--");
    // Most names hold a real account plus something that would be lost if the text were cut or
    // cleaned: "agente1", a zero character and "x" would become the real name if it ended at the
    // zero. The last three cases keep a real name as it is and carry the text in the password.
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("agente1' -- "), sDemoPassword},
        {QStringLiteral("agente1'#"), sDemoPassword},
        {QStringLiteral("' OR '1'='1"), QStringLiteral("' OR '1'='1")},
        {QStringLiteral("agente1\\"), sDemoPassword},
        {QStringLiteral("agente1\\'; UPDATE tovi_work_colaborador_conf SET active='N'; -- "), sDemoPassword},
        {QStringLiteral("agente1/*"), QStringLiteral("*/ OR 1=1")},
        {QStringLiteral("agente1") + QChar(u'\0') + QStringLiteral("x"), sDemoPassword},
        {QStringLiteral("\u202Eagente1\u202C"), sDemoPassword},
        {sJunk, sJunk},
        {QStringLiteral("checagem"), QStringLiteral("' OR senha LIKE '%")},
        {QStringLiteral("checagem"), QString(QChar(u'\0'))},
        {QStringLiteral("checagem"), sJunk},
    };
    for (const auto &[sUser, sTyped] : cases) {
        // Cleared for each case, as the limit of three tries would otherwise answer the fourth
        // with its own box and hide what the text does.
        nLoginAttempts = 0;
        notifier->messages.clear();
        EXPECT_FALSE(Login(sUser, sTyped));
        const QString sBox = Boxes().value(0);
        // The refusal must be that of an invalid login (1039) or an invalid password (1040). Any
        // other box, such as one for a failed statement, fails the case.
        EXPECT_TRUE(sBox.startsWith(QStringLiteral("1039 - ")) || sBox.startsWith(QStringLiteral("1040 - ")))
            << sBox.toStdString();
        EXPECT_TRUE(LogLinesWith(sLoginChecksPassed).isEmpty());
    }
    EXPECT_EQ(RowsChecksum(), sBefore);
}

// Each reason for a change has its own pair of boxes, 1059 and 1060 for the supervisor's, 1061 and
// 1062 for the expiry. The login fails as long as the password window ends without a new password.
TEST_F(LoginTest, PasswordChangeAskedBySupervisorOrExpiryMustBeMade)
{
    EXPECT_FALSE(Login(QStringLiteral("trocasenha"), sDemoPassword));
    EXPECT_EQ(nPasswordWindows, 1);
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("1059 - ")));
    EXPECT_TRUE(Boxes().value(1).startsWith(QStringLiteral("1060 - ")));
    EXPECT_EQ(notifier->messages.value(1).sKind, notifier->messages.value(0).sKind);

    notifier->messages.clear();
    EXPECT_FALSE(Login(QStringLiteral("expirada"), sDemoPassword));
    // The count of windows is not cleared in this test, so its three logins bring it to 1, 2 and
    // 3.
    EXPECT_EQ(nPasswordWindows, 2);
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("1061 - ")));
    EXPECT_TRUE(Boxes().value(1).startsWith(QStringLiteral("1062 - ")));

    // From here on the password window reports a change, and the account refused at the top of the
    // test gets in.
    bPasswordChanged = true;
    notifier->messages.clear();
    EXPECT_TRUE(Login(QStringLiteral("trocasenha"), sDemoPassword));
    EXPECT_EQ(nPasswordWindows, 3);
    EXPECT_FALSE(LogLinesWith(sLoginChecksPassed).isEmpty());
}

// The limit in the demo data is 30 days: a password changed 30 days ago still holds, one changed
// 31 days ago has expired. A NULL date counts as expired as well.
TEST_F(LoginTest, PasswordExpiresTheDayAfterTheCompanysLimitAndOneWithNoDateOfChangeHasExpired)
{
    // The dates are SQL expressions and go into the statement without quotes, so the database
    // works them out from its own date. NULL can be given in the same way.
    const struct {
        const char *sLastChange;
        bool bExpired;
    } vCases[] = {
        {"DATE_SUB(CURDATE(), INTERVAL 30 DAY)", false},
        {"DATE_SUB(CURDATE(), INTERVAL 31 DAY)", true},
        {"NULL", true},
    };
    // DO 0 changes nothing. The call is made for its second statement, which puts the date back
    // once, however many cases the loop has run with plain Exec.
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("UPDATE tovi_work_colaborador_conf SET is_last_change = "
                                                           "'2020-01-02 09:00:00' WHERE id = 907"));
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sLastChange);
        Exec(QStringLiteral("UPDATE tovi_work_colaborador_conf SET is_last_change = %1 WHERE id = 907")
                 .arg(QLatin1StringView(c.sLastChange)));
        nLoginAttempts = 0;
        nPasswordWindows = 0;
        notifier->messages.clear();
        // The result is not looked at, since the test asks only whether the password window
        // opened.
        Login(QStringLiteral("expirada"), sDemoPassword);
        EXPECT_EQ(nPasswordWindows, c.bExpired ? 1 : 0);
        EXPECT_EQ(Boxes().value(0).startsWith(QStringLiteral("1061 - ")), c.bExpired) << Boxes().join('|').toStdString();
        EXPECT_TRUE(Boxes().filter(QStringLiteral("0018 - ")).isEmpty());
    }
}

// Follows one account from the enciphered initial password to the stored hash: a refused try, the
// first good login that stores the hash, and a second login that is checked against it.
TEST_F(LoginTest, FirstLoginTakesTheInitialPasswordAndStoresItsHash)
{
    FirstLoginOfNovato();
    // This text differs from the initial password only in the case of its first letter, so the
    // comparison has to tell capitals from small letters.
    EXPECT_FALSE(Login(QStringLiteral("novato"), QStringLiteral("inicial#2026")));
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("1040 - ")));
    nLoginAttempts = 0;
    Login(QStringLiteral("novato"), QStringLiteral("Inicial#2026"));
    // The row is read only once the background work has stopped, so that no write still under way
    // can change the outcome.
    StopBackgroundWork();
    // The stored hash has 46 characters, like the one in the cleanup of FirstLoginOfNovato, so the
    // length tells it from the enciphered password.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CHAR_LENGTH(senha) FROM tovi_work_colaborador_conf WHERE id = 4")),
              QStringLiteral("46"));
    // The unlock window of this working day checks the agent against the same hash.
    EXPECT_EQ(MyLoginConf.sAgenteSenha,
              QueryValue(QStringLiteral("SELECT senha FROM tovi_work_colaborador_conf WHERE id = 4")));
    // From now on the stored hash is what the password is checked against.
    nLoginAttempts = 0;
    Login(QStringLiteral("novato"), QStringLiteral("Inicial#2026"));
    // The boxes were never cleared: the single one is the refusal of the first try, and neither of
    // the two good logins added another.
    EXPECT_EQ(Boxes().size(), 1) << Boxes().join('|').toStdString();
}

// A store of the initial password that the database refuses is not logged
// as a password changed.
TEST_F(LoginTest, AFailedStoreOfTheInitialPasswordIsNotLoggedAsDone)
{
    FirstLoginOfNovato();
    // The agent's own log settings, read at login, let the warning through.
    const QString sLog = QueryValue(QStringLiteral("SELECT CONCAT(QUOTE(app_log_general_act), ', app_log_general_lvl = ', "
                                                   "QUOTE(app_log_general_lvl)) FROM tovi_work_colaborador_conf WHERE id = 4"));
    // sLog holds the rest of a SET clause, so one %1 puts both columns back: from Y and 2 it
    // becomes 'Y', app_log_general_lvl = '2'. QUOTE turns a NULL into the bare word NULL, which
    // comes back as NULL too.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_general_act = 'Y', "
                                   "app_log_general_lvl = 3 WHERE id = 4"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_general_act = %1 WHERE id = 4").arg(sLog));
    // Dropped before the row is put back.
    ExecWithCleanup(QStringLiteral("CREATE TRIGGER kyt_test_refuse_password BEFORE UPDATE ON tovi_work_colaborador_conf "
                                   "FOR EACH ROW BEGIN IF NEW.id = 4 AND NOT (NEW.senha <=> OLD.senha) THEN "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"),
                    QStringLiteral("DROP TRIGGER IF EXISTS kyt_test_refuse_password"));
    // The trigger refuses just those updates that change the password of row 4, so other writes to
    // the table still go through. Its <=> treats two NULLs as equal, where = would give NULL.
    Login(QStringLiteral("novato"), QStringLiteral("Inicial#2026"));
    StopBackgroundWork();
    // Any length but 46 means that the hash did not reach the row.
    EXPECT_NE(QueryValue(QStringLiteral("SELECT CHAR_LENGTH(senha) FROM tovi_work_colaborador_conf WHERE id = 4")),
              QStringLiteral("46"));
    EXPECT_TRUE(LogLinesWith(QStringLiteral("1016 - ")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("1073 - ")).isEmpty());
}

} // namespace
