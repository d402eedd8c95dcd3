/*
 * Drives the password recovery from the login window's link to the new password stored in the
 * database. Recover types a user, scripts an answer and clicks the link; the fixture's seams note
 * the prompts in vPrompts and the requests to open the password window in vOpened, while the
 * notifier collects the message boxes. The opener seam merely notes the request, so a test that
 * needs the password window goes on with Show. One test takes the scripted prompt out to meet real
 * boxes, and another checks just the SQL text built for SQL Server.
 */
#include "PasswordWindowFixture.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/util/sql/SqlDialect.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "login/password/PasswordWindowSeams.h"

#include "platform/ui/notices/WidgetNotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// The stored answer of senharecupera.
const QString sStoredAnswer = QStringLiteral("Verde Água");
// The "\r" stands as the program hands the text to the notifier; a box on the screen shows "\n" in
// its place, so the test with real boxes converts it before comparing.
const QString sWrongAnswerBox = QStringLiteral(
    "1072 - Você digitou uma resposta errada para a pergunta solicitada durante a recuperação de senha.\rTente "
    "Novamente.");

// Adds the recovery steps to the fixture. The answers are typed through the link, never handed to
// the check directly, so the whole path from click to box is covered.
class PasswordRecoveryTest : public PasswordWindowFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because it builds the login window and installs the prompt that
        // Recover relies on.
        PasswordWindowFixture::SetUp();
        vSecrets << sStoredAnswer << QStringLiteral("Feijoada") << QStringLiteral("Roxo");
    }

    // The recovery link for sUser with sTyped answered (nothing: the box cancelled).
    void Recover(const QString &sUser, std::optional<QString> sTyped)
    {
        login->txtUserName->setText(sUser);
        // Set before the click, since the prompt seam reads it while the click is being handled. A
        // nullopt makes the seam return false, as a cancelled box does; an empty string is a box
        // confirmed with nothing in it.
        typedAnswer = std::move(sTyped);
        login->show();
        Click(login->findChild<QLabel *>(QStringLiteral("lblForgotPassword")));
    }

    // Call it after Show, as it reads the texts of the password window. It searches for the first
    // word alone, so an answer shown in part or folded to small letters is found too. Wrong
    // answers such as "Verde%" hold the same word, so a log line that repeats what the agent typed
    // would fail here as well.
    void ExpectNoStoredAnswerAnywhere()
    {
        for (const QString &sText : WidgetTexts() + vPrompts + Boxes())
            EXPECT_FALSE(sText.contains(QStringLiteral("verde"), Qt::CaseInsensitive)) << sText.toStdString();
        for (const QString &sField : {MyForgotPassword.sQuestion, MyForgotPassword.sAuthMethod,
                                      MyForgotPassword.sOldPassword})
            EXPECT_FALSE(sField.contains(QStringLiteral("verde"), Qt::CaseInsensitive));
        EXPECT_TRUE(LogLinesWith(QStringLiteral("Verde")).isEmpty());
    }
};

// Wrong answers come first and must leave vOpened empty; then two spellings of the right one must
// open the recovery twice. Case and outer blanks do not count, but accents do: "  vERDE áGUA  "
// passes and "verde agua" does not.
TEST_F(PasswordRecoveryTest, OnlyTheRightAnswerInAnyCaseOpensTheRecoveryAndTheAnswerNeverLeavesTheDatabase)
{
    // Answers that would pass under a looser comparison: quotes that end the SQL text early, "%"
    // and "_" that match under LIKE ("Verde _gua" would fit "Verde Água"), a missing accent that a
    // tolerant collation ignores, and a NUL after the right answer. Blank and very long input must
    // end in the same box.
    const QList<QString> vWrong{
        QStringLiteral("' OR '1'='1"),
        QStringLiteral("x' OR 1=1 -- "),
        QStringLiteral("\\'"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("Verde%"),
        QStringLiteral("Verde _gua"),
        QStringLiteral("verde agua"),
        QString(QChar(u'\0')),
        sStoredAnswer + QChar(u'\0'),
        sStoredAnswer + QStringLiteral("' -- "),
        QStringLiteral("Verde Água Escuro"),
        QString(20000, QLatin1Char('A')),
        QString(),
        QStringLiteral("   "),
    };
    for (const QString &sTyped : vWrong) {
        // Emptied before each answer, so that Boxes() holds the box of this answer alone.
        notifier->messages.clear();
        Recover(QStringLiteral("senharecupera"), sTyped);
        EXPECT_EQ(Boxes(), QStringList{sWrongAnswerBox}) << sTyped.left(40).toStdString();
    }
    // vOpened gathers over the whole loop, so one check afterwards covers every wrong answer.
    EXPECT_TRUE(vOpened.isEmpty());
    EXPECT_EQ(vPrompts.value(0), QStringLiteral("1069 - Para recuperar a senha responda a seguinte pergunta:\r\r"
                                                "Qual a sua cor favorita?"));

    notifier->messages.clear();
    for (const QString &sTyped : {sStoredAnswer, QStringLiteral("  vERDE áGUA  ")})
        Recover(QStringLiteral("senharecupera"), sTyped);
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    // One entry for each right answer, and true in both because a recovery was asked for, not a
    // change.
    EXPECT_EQ(vOpened, (QList<bool>{true, true}));
    EXPECT_EQ(LogLinesWith(QStringLiteral("Resposta correta para a recuperação de senha")).size(), 2);

    // The recovery's question page: the question chosen before, the answer left for the agent to type.
    TfrmChangePass &form = Show(QStringLiteral("senharecupera"), true);
    form.SetWindowLanguage(0, QString(), QString(), QStringLiteral("Kyt Agent"), false);
    EXPECT_EQ(form.cboSelectQuestion->currentText(), QStringLiteral("Qual a sua cor favorita?"));
    EXPECT_TRUE(form.txtAnswerQuestion->text().isEmpty());
    ExpectNoStoredAnswerAnywhere();
}

// Microsoft SQL Server has neither MySQL's character-set conversion nor its
// binary cast: the answer is folded the same way and compared in a binary collation.
// The login window runs modal and stays on top; the box of a wrong answer
// opened without a parent, behind it, unseen, and blocked it. It belongs to
// the login window, over which it opens.
TEST_F(PasswordRecoveryTest, TheWrongAnswerBoxOpensOverTheModalLoginWindow)
{
    // Without the scripted prompt the program opens its own input box, which the timer below
    // answers.
    SetRecoveryAnswerPrompt(nullptr);
    WidgetNotifier shown;
    Notifier::Install(&shown);
    QWidget *owner = nullptr;
    QString sShown;
    // The agent answers the question wrongly, then closes the box.
    QTimer agent;
    // The click on the link does not return while the boxes are open, so a timer that fires inside
    // their event loops plays the agent. It looks for whichever box is visible at each tick: first
    // the question, then the message about the wrong answer.
    QObject::connect(&agent, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto *prompt = qobject_cast<QInputDialog *>(window)) {
                QTest::keyClicks(prompt->findChild<QLineEdit *>(), QStringLiteral("Azul"));
                QTest::keyClick(prompt->findChild<QLineEdit *>(), Qt::Key_Return);
            } else if (auto *box = qobject_cast<QMessageBox *>(window)) {
                // Parent and text are noted before the click closes the box, and are checked once
                // the link's click has returned.
                owner = box->parentWidget();
                sShown = box->text();
                box->buttons().constFirst()->click();
            }
        }
    });
    agent.start(20);
    login->txtUserName->setText(QStringLiteral("senharecupera"));
    // open() shows the window modally but returns at once, where exec() would hold the test before
    // it could click the link.
    login->open();
    Click(login->findChild<QLabel *>(QStringLiteral("lblForgotPassword")));
    agent.stop();
    // The notifier "shown" lives on this test's stack, so the fixture's own is installed again
    // before it goes out of scope.
    Notifier::Install(notifier.get());
    EXPECT_EQ(sShown, QString(sWrongAnswerBox).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_EQ(owner, login.get());
}

// No SQL Server is needed: the test compares the text of the statement alone. The typed answer is
// trimmed and its quote doubled before it goes in, so "  vERDE 'áGUA  " becomes 'vERDE ''áGUA',
// while lower() is left to the server on both sides. The condition <> '' keeps a blank stored
// answer from matching a blank typed one.
TEST_F(PasswordRecoveryTest, OnSqlServerTheAnswerIsFoldedAndComparedInABinaryCollation)
{
    nDatabaseType = DATABASE_TYPE_MSSQL;
    const QString sSQL = THelperSQL::SetSQLCheckRecoveryAnswer(QStringLiteral("senharecupera"),
                                                               QStringLiteral("  vERDE 'áGUA  "));
    // The type is a global and the test database is MySQL, so it is set back right after the one
    // call.
    nDatabaseType = DATABASE_TYPE_MYSQL;

    EXPECT_EQ(sSQL, QStringLiteral("select count(*) as AnswerMatches from tovi_work_colaborador_conf where login = "
                                   "'senharecupera' and LTRIM(RTRIM(recuperar_senha_resposta)) <> '' and "
                                   "lower(LTRIM(RTRIM(recuperar_senha_resposta))) collate Latin1_General_100_BIN2 = "
                                   "lower(LTRIM(RTRIM('vERDE ''áGUA'))) collate Latin1_General_100_BIN2;"));
}

// Follows one recovery to its end: right answer, new password, question page, stored row.
TEST_F(PasswordRecoveryTest, RecoveryStoresANewPasswordWithoutTheOldOne)
{
    // Registered before anything is changed, so that the row is put back even when an ASSERT ends
    // the test early.
    RestoreAtEnd(941, QStringLiteral("Qual a sua cor favorita?"), sStoredAnswer);
    Recover(QStringLiteral("senharecupera"), QStringLiteral("verde água"));
    ASSERT_EQ(vOpened, QList<bool>{true});

    TfrmChangePass &form = Show(QStringLiteral("senharecupera"), true);
    EXPECT_FALSE(form.txtOldPassword->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.txtNewPassword);
    // The same password as before is allowed here: the agent does not know it.
    form.txtNewPassword->setText(QStringLiteral("Agente1#2026"));
    form.txtNewPasswordConfirmation->setText(QStringLiteral("Agente1#2026"));
    Click(form.pnlChangePassword);
    // The first click accepts the passwords and moves on to the question, where the button reads
    // ALTERAR. This is an ASSERT because the next clicks mean something else if the page did not
    // change.
    ASSERT_EQ(form.pnlChangePassword->text(), QStringLiteral("ALTERAR")) << Boxes().join('|').toStdString();
    Click(form.pnlChangePassword);
    // Being box 0, this also shows that the first click raised no message. The refused save leaves
    // the window open, so the answer can be filled in and the same button clicked again.
    EXPECT_EQ(Boxes().value(0), QStringLiteral("1067 - Informe uma resposta para a recuperação de senha."));
    form.txtAnswerQuestion->setText(QStringLiteral("Azul Petróleo"));
    Click(form.pnlChangePassword);
    EXPECT_EQ(Boxes().value(1), QStringLiteral("1016 - Senha alterada com sucesso!"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The password is the same as before, so its hash does not change; the new answer is what
    // shows that the row was written.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', senha, recuperar_senha_pergunta, "
                                        "recuperar_senha_resposta) FROM tovi_work_colaborador_conf WHERE id = 941")),
              QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b|Qual a sua cor favorita?|Azul Petróleo"));
}

// One recovery that ends without opening the password window. A typed value of nullopt means the
// question box was cancelled, and nLanguage picks the language of the expected text: 0 Portuguese,
// 1 English, 2 Spanish.
struct StopCase {
    const char *sWhy;
    int nLanguage;
    QString sUser;
    std::optional<QString> typed;
    QString sBox; // empty: only a log line
};

// Each case stops at another point: no user, user not found, a login method without recovery, no
// question, no stored answer, and a cancelled box. The quote in the unknown user's name must not
// turn it into a user that is found.
TEST_F(PasswordRecoveryTest, RecoveryStopsWithItsMessageBeforeAnyAnswerIsCompared)
{
    const QList<StopCase> cases{
        {"blank user", 0, QStringLiteral("  "), QStringLiteral("x"),
         QStringLiteral("1068 - Favor preencher corretamente o Login.")},
        {"unknown user", 2, QStringLiteral("ninguem' OR '1'='1"), QStringLiteral("x"),
         QStringLiteral("1070 - No se pudo recuperar la pregunta y la respuesta de recuperación de contraseña.\r"
                        "Verifique el inicio de sesión e intente nuevamente.")},
        {"token login", 1, QStringLiteral("senhatoken"), QStringLiteral("Azul"), QStringLiteral("1077 - The password cannot be recovered with the authentication method: KytCoreV2")},
        {"no question", 0, QStringLiteral("senhasempergun"), QStringLiteral("x"),
         QStringLiteral("1075 - Você não possui uma pergunta e resposta configurada para a recuperação de senha.\r"
                        "Altere sua senha para que cadastre a pergunta e a resposta de recuperação de senha.")},
        {"a question without an answer is matched by nothing", 0, QStringLiteral("senhasemresp"), QStringLiteral("  "),
         sWrongAnswerBox},
        {"box cancelled", 0, QStringLiteral("senharecupera"), std::nullopt, QString()},
    };
    for (const StopCase &c : cases) {
        nLanguage = c.nLanguage;
        notifier->messages.clear();
        Recover(c.sUser, c.typed);
        EXPECT_EQ(Boxes(), c.sBox.isEmpty() ? QStringList() : QStringList{c.sBox}) << c.sWhy;
    }
    EXPECT_TRUE(vOpened.isEmpty());
    // Just the last two cases get as far as the question; the four before them stop without a
    // prompt.
    EXPECT_EQ(vPrompts.size(), 2);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("1071 - Você optou por não responder")).isEmpty());
}

} // namespace
