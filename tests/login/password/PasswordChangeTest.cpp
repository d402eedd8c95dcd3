/*
 * Plays an agent at the password change window and checks the boxes, the focus, the log and the
 * database row that result. A change takes two clicks on the same panel: the first has the typed
 * passwords checked and turns to the question page, the second stores the new hash with the
 * question and answer. Where the window runs inside a click or a login, a timer started beforehand
 * plays the agent, since the test's own code waits until the window closes. Language, host and
 * port are program-wide values, set before the step that reads them.
 */
#include "PasswordWindowFixture.h"
#include "support/FramingWindowManager.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "login/lock/frmUnlock.h"
#include "login/password/PasswordWindowSeams.h"
#include "login/DemoAgentLogin.h"
#include "support/TableHold.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <thread>

namespace {

const QString sOldPassword = QStringLiteral("Agente1#2026");
// Meets the rule quoted in box 1019: 11 characters with upper and lower case, the digit 9 and the
// sign #. A weaker value would stop each change on the password page.
const QString sNewPassword = QStringLiteral("Nova#Senha9");

// Gives the hash in lower case, the form in which the tests compare it with the stored one.
QString HashOf(const QString &sPassword)
{
    QString sHash;
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void. A failed hash marks the test as failed and the function still returns.
    EXPECT_TRUE(TUtil::PasswordHash(sPassword, sHash));
    return sHash.toLower();
}

class PasswordChangeTest : public PasswordWindowFixture
{
protected:
    void SetUp() override
    {
        // The override hides the base's SetUp from the test runner, so it has to be called here,
        // before the fixture's members are used.
        PasswordWindowFixture::SetUp();
        // Every password and answer these tests type, and the new hash: none may reach a log line.
        vSecrets << sNewPassword << HashOf(sNewPassword) << QStringLiteral("Forte#2027") << QStringLiteral("Errada#1")
                 << QStringLiteral("fraca1") << QStringLiteral("Rex d'Ávila") << QStringLiteral("Lasanha");
    }

    // Fills the password page and presses its panel once. Whether the entries were taken shows in
    // the panel's caption: it turns from PRÓXIMO to ALTERAR when the question page comes up.
    void TypePasswords(const QString &sOld, const QString &sNew, const QString &sConfirmation)
    {
        window->txtOldPassword->setText(sOld);
        window->txtNewPassword->setText(sNew);
        window->txtNewPasswordConfirmation->setText(sConfirmation);
        Click(window->pnlChangePassword);
    }

    // Needs the question page, so TypePasswords must have succeeded before. The panel pressed is
    // the same one, but here the press stores the change.
    void ChooseQuestion(const QString &sQuestion, const QString &sAnswer)
    {
        // The question must be given in the language on show: findText returns -1 for a text that
        // is not in the list, and index -1 leaves no question chosen.
        window->cboSelectQuestion->setCurrentIndex(window->cboSelectQuestion->findText(sQuestion));
        window->txtAnswerQuestion->setText(sAnswer);
        Click(window->pnlChangePassword);
    }
};

TEST_F(PasswordChangeTest, ChangeStoresTheNewHashAndTheLoginThenTakesOnlyTheNewPassword)
{
    // Account 940 is senhatroca. Its row is altered by this test, so the restore is asked for
    // before anything is typed.
    RestoreAtEnd(940, QStringLiteral("Qual a sua comida favorita?"), QStringLiteral("Feijoada"));
    TfrmChangePass &form = Show(QStringLiteral("senhatroca"), false);
    EXPECT_TRUE(form.txtUserName->isReadOnly());
    EXPECT_EQ(form.focusWidget(), form.txtOldPassword);

    TypePasswords(sOldPassword, sNewPassword, sNewPassword);
    // The caption tells which page is up. A fatal check, as the rest needs the question page; the
    // boxes shown so far explain a failure.
    ASSERT_EQ(form.pnlChangePassword->text(), QStringLiteral("ALTERAR")) << Boxes().join('|').toStdString();
    EXPECT_TRUE(form.cboSelectQuestion->isVisible());
    EXPECT_FALSE(form.txtNewPasswordConfirmation->isVisible());
    // No question is preselected, so the agent has to choose one.
    EXPECT_EQ(form.cboSelectQuestion->currentIndex(), -1);
    EXPECT_EQ(form.cboSelectQuestion->count(), 5);
    EXPECT_EQ(form.cboSelectQuestion->itemText(0), QStringLiteral("Qual a sua comida favorita?")) << "sorted";

    // The answer is stored as typed, quote and all.
    ChooseQuestion(QStringLiteral("Qual a sua cor favorita?"), QStringLiteral(" Rex d'Ávila "));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1016 - Senha alterada com sucesso!")});
    EXPECT_EQ(notifier->messages.value(0).sKind, QStringLiteral("information"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(StoredHash(940), HashOf(sNewPassword));
    // Four columns are read as one text. The spaces around the answer must survive, N says no
    // change is demanded any more, and the closing 1 is the comparison's true value, worked out
    // with the database's own clock. CONCAT_WS leaves out NULL columns, so an unset one would
    // shorten the text and fail the check.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', recuperar_senha_pergunta, recuperar_senha_resposta, "
                                        "pass_change_act, is_last_change > NOW() - INTERVAL 1 MINUTE) "
                                        "FROM tovi_work_colaborador_conf WHERE id = 940")),
              QStringLiteral("Qual a sua cor favorita?| Rex d'Ávila |N|1"));
    EXPECT_TRUE(MyChangePassword.sPassword.isEmpty()) << "the stored hash is not kept after the comparison";

    // Emptied so that value(0) below is the login's first box and not the change's success
    // message.
    notifier->messages.clear();
    EXPECT_FALSE(Login(QStringLiteral("senhatroca"), sOldPassword));
    EXPECT_EQ(Boxes().value(0), QStringLiteral("1040 - Senha inválida.\rTente novamente."));
    EXPECT_TRUE(LogLinesWith(sLoginChecksPassed).isEmpty());
    // The refused try above must not count against the next one.
    nLoginAttempts = 0;
    // Login gives false for the right password as well, so its result does not tell the two tries
    // apart. The log line for the passed checks does: absent after the old password, present after
    // the new one.
    EXPECT_FALSE(Login(QStringLiteral("senhatroca"), sNewPassword));
    EXPECT_FALSE(LogLinesWith(sLoginChecksPassed).isEmpty());
}

// PRÓXIMO reads the agent's row, which another session holds: the window
// waits for it as for any statement. A timer due meanwhile runs once the
// read is done and the window has gone on, never in the read's middle.
TEST_F(PasswordChangeTest, NextWhileTheAgentsRowIsHeldRunsNothingElseAndGoesOnWhenItIsLetGo)
{
    using namespace std::chrono_literals;
    RestoreAtEnd(940, QStringLiteral("Qual a sua comida favorita?"), QStringLiteral("Feijoada"));
    TfrmChangePass &form = Show(QStringLiteral("senhatroca"), false);
    form.txtOldPassword->setText(sOldPassword);
    form.txtNewPassword->setText(sNewPassword);
    form.txtNewPasswordConfirmation->setText(sNewPassword);

    TableHold hold(Settings(), QStringLiteral("tovi_work_colaborador_conf"), 10s);
    // Checked before the thread exists: a fatal assertion returns from the test, and destroying a
    // std::thread that was not joined ends the whole program.
    ASSERT_TRUE(hold.Held());
    // The table has to be let go from another thread, because this one is stuck in the click until
    // the read is answered.
    std::thread letGo([&hold] {
        std::this_thread::sleep_for(600ms);
        hold.Release();
    });
    QStringList vSeenByTheTimer;
    // Due at 50 ms, well before the release at 600 ms. It notes the panel's caption, which shows
    // how far the window had come when the timer ran.
    QTimer::singleShot(50, &form, [&] { vSeenByTheTimer.append(form.pnlChangePassword->text()); });
    QElapsedTimer waited;
    waited.start();
    Click(form.pnlChangePassword);
    // Copied straight after the click, before the event loop gets another turn. An entry here
    // could only come from events handled inside the click.
    const QStringList vSeenDuringTheClick = vSeenByTheTimer;
    letGo.join();
    // Gives the event loop 20 ms, in which the overdue timer fires. By then the page has turned,
    // so it reads ALTERAR.
    QTest::qWait(20);

    EXPECT_GE(waited.elapsed(), 500) << "the read was not held";
    EXPECT_TRUE(vSeenDuringTheClick.isEmpty()) << "a timer ran inside the held read";
    EXPECT_EQ(vSeenByTheTimer, QStringList{QStringLiteral("ALTERAR")});
    ASSERT_EQ(form.pnlChangePassword->text(), QStringLiteral("ALTERAR")) << Boxes().join('|').toStdString();
    ChooseQuestion(QStringLiteral("Qual a sua cor favorita?"), QStringLiteral("Lasanha"));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1016 - Senha alterada com sucesso!")});
    EXPECT_EQ(StoredHash(940), HashOf(sNewPassword));
}

// One refused entry on the password page: what is typed, in which language, and which box and
// focus must follow. In nLanguage 0 is Portuguese, 1 English and 2 Spanish.
struct PasswordRefusalCase {
    const char *sWhy;
    int nLanguage;
    QString sUser;
    QString sOld;
    QString sNew;
    QString sConfirmation;
    QString sBox; // empty: no box, only the focus moves
    // Object name of the widget that must hold the focus after the refusal.
    const char *sFocus;
    // When true, the database port leads to a closed one just while the panel is pressed.
    bool bDatabaseAway = false;
};

TEST_F(PasswordChangeTest, RefusedEntriesKeepTheWindowOnThePasswordPage)
{
    // Strong enough to pass the password rule, so each case is refused for its own reason and not
    // for a weak password.
    const QString sStrong = QStringLiteral("Forte#2027");
    const QList<PasswordRefusalCase> cases{
        {"no user in the login window", 0, QStringLiteral(" "), sOldPassword, sStrong, sStrong, QString(),
         "txtUserName"},
        {"empty old password", 0, QStringLiteral("senhatroca"), QString(), sStrong, sStrong, QString(),
         "txtOldPassword"},
        {"same as old", 0, QStringLiteral("senhatroca"), sStrong, sStrong, sStrong,
         QStringLiteral("1065 - A nova senha não pode ser igual a senha anterior.\rTente Novamente."), "txtNewPassword"},
        {"mismatch", 1, QStringLiteral("senhatroca"), sOldPassword, sStrong, sStrong + QLatin1Char('x'),
         QStringLiteral("1015 - The passwords you typed do not match.\rTry Again."), "txtNewPassword"},
        {"weak", 2, QStringLiteral("senhatroca"), sOldPassword, QStringLiteral("fraca1"), QStringLiteral("fraca1"),
         QStringLiteral("1019 - La contraseña debe contener al menos 6 caracteres, con al menos una mayúscula, una "
                        "minúscula, un número y un carácter especial.\rIntente nuevamente."),
         "txtNewPassword"},
        {"wrong old password", 0, QStringLiteral("senhatroca"), QStringLiteral("Errada#1"), sStrong, sStrong,
         QStringLiteral("1018 - Senha anterior Inválida.\rTente Novamente."), "txtOldPassword"},
        {"attacker's old password", 0, QStringLiteral("senhatroca"), QStringLiteral("' OR '1'='1"), sStrong, sStrong,
         QStringLiteral("1018 - Senha anterior Inválida.\rTente Novamente."), "txtOldPassword"},
        {"unknown user", 1, QStringLiteral("x' OR '1'='1"), sOldPassword, sStrong, sStrong,
         QStringLiteral("1039 - Invalid Login.\rTry Again."), "txtUserName"},
        {"database away", 2, QStringLiteral("senhatroca"), sOldPassword, sStrong, sStrong,
         QStringLiteral("1045 - No se pudo conectar a la base de datos. Compruebe la configuración y vuelva a "
                        "intentarlo."),
         "txtOldPassword", true},
    };
    for (const PasswordRefusalCase &c : cases) {
        nLanguage = c.nLanguage;
        notifier->messages.clear();
        TfrmChangePass &form = Show(c.sUser, false);
        // The user row is the login window's, and editable only when that was blank.
        EXPECT_EQ(form.txtUserName->isReadOnly(), !c.sUser.trimmed().isEmpty()) << c.sWhy;
        // Switched after Show and set back right after the press, so the window opens normally and
        // only the check of the passwords meets the closed port.
        MyConfigInfo.nDatabasePort = c.bDatabaseAway ? ClosedPort() : DatabasePort();
        TypePasswords(c.sOld, c.sNew, c.sConfirmation);
        MyConfigInfo.nDatabasePort = DatabasePort();
        EXPECT_EQ(Boxes(), c.sBox.isEmpty() ? QStringList() : QStringList{c.sBox}) << c.sWhy;
        EXPECT_TRUE(form.isVisible()) << c.sWhy;
        // Spanish shares PRÓXIMO with Portuguese; only English has a caption of its own. Either
        // one proves that the page did not turn.
        EXPECT_EQ(form.pnlChangePassword->text(), c.nLanguage == 1 ? QStringLiteral("NEXT") : QStringLiteral("PRÓXIMO"))
            << c.sWhy;
        ASSERT_NE(form.focusWidget(), nullptr) << c.sWhy;
        EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(c.sFocus)) << c.sWhy;
        // A refused new password is typed again; a refused old password or user keeps the new one.
        const bool bNewRefused = !c.sBox.isEmpty() && form.focusWidget() == form.txtNewPassword;
        // For "mismatch" a box appears and the focus is on the new password, so the confirmation
        // must be empty. For "wrong old password" the focus is on the old one, so the confirmation
        // must still be there. Cases without a box keep it too.
        EXPECT_EQ(form.txtNewPasswordConfirmation->text().isEmpty(), bNewRefused) << c.sWhy;
        form.hide();
    }
    // None of the refusals may have touched the row, so the hash is still the one stored
    // beforehand.
    EXPECT_EQ(StoredHash(940), QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b"));
}

// The refusals above leave the window open for another try. This one depends on how the account
// logs in, which no other entry would change, so the window closes as rejected and the login is
// back.
TEST_F(PasswordChangeTest, TokenLoginAgentIsRefusedAndTheWindowCloses)
{
    TfrmChangePass &form = Show(QStringLiteral("senhatoken"), false);
    TypePasswords(sOldPassword, sNewPassword, sNewPassword);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1076 - Não é possível efetuar a troca de senha quando utilizado o "
                                                  "método de autenticação: KytCoreV2")});
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(login->isVisible());
}

TEST_F(PasswordChangeTest, FailedStoreIsReportedAsAFailureAndNothingChanges)
{
    // Account 945 is senhafalha, the one row the trigger below refuses; updates of other rows
    // still pass. Its cleanup says IF EXISTS because the test drops the trigger itself halfway.
    RestoreAtEnd(945, QStringLiteral("Qual a sua cor favorita?"), QStringLiteral("Roxo"));
    // The database refuses the statement itself.
    ExecWithCleanup(QStringLiteral("CREATE TRIGGER trg_password_store_refused BEFORE UPDATE ON "
                                   "tovi_work_colaborador_conf FOR EACH ROW BEGIN IF OLD.id = 945 THEN SIGNAL "
                                   "SQLSTATE '45000' SET MESSAGE_TEXT = 'store refused'; END IF; END"),
                    QStringLiteral("DROP TRIGGER IF EXISTS trg_password_store_refused"));
    TfrmChangePass &form = Show(QStringLiteral("senhafalha"), false);
    TypePasswords(sOldPassword, sNewPassword, sNewPassword);
    ChooseQuestion(QStringLiteral("Qual a sua comida favorita?"), QStringLiteral("Lasanha"));
    const QString sFailure = QStringLiteral("1017 - Erro ao trocar senha.\rTente Novamente.");
    EXPECT_EQ(Boxes(), QStringList{sFailure});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pnlChangePassword->text(), QStringLiteral("ALTERAR")) << "the agent may try again";
    // The agent's box only asks for another try; the error code, -2 here, goes to the log.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3011 - Erro ao atualizar as informações de Senha do Usuário.\r"
                                             "Contate o administrador do sistema.\rErrCod.: -2"))
                     .isEmpty());

    // The database gone by the time of the store: the same, and nothing waits in the journal.
    Exec(QStringLiteral("DROP TRIGGER trg_password_store_refused"));
    // Set once the trigger is gone, so the closed port is the only cause of the second failure.
    MyConfigInfo.nDatabasePort = ClosedPort();
    // One press is enough: the question and answer of the first try are still in the window.
    Click(form.pnlChangePassword);
    EXPECT_EQ(Boxes(), (QStringList{sFailure, sFailure}));
    MyConfigInfo.nDatabasePort = DatabasePort();
    EXPECT_TRUE(JournalLines().isEmpty());
    EXPECT_EQ(StoredHash(945), QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b"));
}

TEST_F(PasswordChangeTest, LinksAndTheLoginOpenTheWindowOnTheChosenHost)
{
    login->txtUserName->setText(QStringLiteral("checagem"));
    // A host other than the chosen one, so the check below proves that the link's click sets it
    // back to 127.0.0.1.
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("10.9.9.9");
    QTest::mouseClick(login->findChild<QLabel *>(QStringLiteral("lblChangePassword")), Qt::LeftButton);
    // The opener is told whether the password was forgotten; false means a change.
    EXPECT_EQ(vOpened, QList<bool>{false});
    EXPECT_EQ(MyConfigInfo.sDatabaseIPDefault, QStringLiteral("127.0.0.1"));

    // The login's own demand for a new password goes to the same window, in a change.
    InstallPasswordWindow([this] { return window.get(); });
    // Set after InstallPasswordWindow, so this opener is the one the login calls. It only notes
    // the request and answers false, as if no password had been changed, and the login then fails.
    SetPasswordWindowOpener([this](bool bForgot) {
        vOpened.append(bForgot);
        return false;
    });
    EXPECT_FALSE(Login(QStringLiteral("trocasenha"), sOldPassword));
    EXPECT_EQ(vOpened, (QList<bool>{false, false}));
    EXPECT_TRUE(Boxes().value(1).startsWith(QStringLiteral("1060 - ")));
}

// Screenshots for a person to look at: both pages of a change and of a recovery in each language.
// The question list stands over the old-password row, as wide as its edit,
// and shows every question whole inside the window, in every language.
TEST_F(PasswordChangeTest, TheQuestionListShowsEveryQuestionWholeInsideTheWindow)
{
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        TfrmChangePass &form = Show(QStringLiteral("senharecupera"), false);
        const QLabel *caption = form.findChild<QLabel *>(QStringLiteral("lblOldPassword"));
        EXPECT_EQ(form.txtOldPassword->x(), caption->x() + 4);
        // QRect::right() is the last column inside the rectangle, hence the extra 1. In a window
        // 500 wide the edit ends at column 459, which leaves 460 to 499, a margin of 40, free.
        EXPECT_EQ(form.txtOldPassword->geometry().right(), form.width() - 40 - 1);
        // Puts the question page up directly, with no passwords typed or checked.
        form.SetWindowLanguage(n, QString(), QString(), QStringLiteral("Kyt Agent"), false);
        QComboBox *list = form.cboSelectQuestion;
        EXPECT_EQ(list->x(), form.txtOldPassword->x());
        EXPECT_EQ(list->width(), form.txtOldPassword->width());
        ASSERT_EQ(list->count(), 5);
        // Every question fits the list's text field, so neither the list nor its drop-down cuts or outgrows it.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.rect = list->rect();
        // The style is asked for the text field alone. The list's full width also holds the frame
        // and the arrow, so measuring against it would let a cut question pass.
        const int nField =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
        for (int nItem = 0; nItem < list->count(); ++nItem)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(nItem)), nField)
                << list->itemText(nItem).toStdString();
        form.hide();
    }
}

// The password window opened by the login window's link, at its first showing
// under a window manager that frames it: its question list drops down over its
// box and its message box opens centred over it, as the window stands.
TEST_F(PasswordChangeTest, TheQuestionListAndTheBoxesOpenOverTheWindowFromItsFirstShowing)
{
    FramingWindowManager windowManager;
    // The boxes as the program shows them, answered as soon as they are up.
    notifier.reset();
    QList<QRect> vBoxes;
    QTimer answerer;
    // Runs inside the message box's own event loop, while the code that opened the box waits. The
    // place is read before done() hides the box, and a hidden box is skipped on later ticks, so
    // each one is noted once.
    QObject::connect(&answerer, &QTimer::timeout, [&vBoxes] {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(shown); box && box->isVisible()) {
                vBoxes.append(box->geometry());
                box->done(QMessageBox::Ok);
            }
    });
    answerer.start(10);

    // One showing of the drop-down: where the list's box and its popup stood, both in screen
    // coordinates.
    struct TDrop {
        const char *sHow;
        QRect list;
        QRect popup;
    };
    QList<TDrop> vDrops;
    QRect placeOfWindow;
    // Notes the popup only if it is up; a drop that failed to open shows later as a missing entry
    // in vDrops.
    const auto readDrop = [this, &vDrops](const char *sHow) {
        QComboBox *list = window->cboSelectQuestion;
        QWidget *popup = list->view()->window();
        if (!popup->isVisible())
            return;
        // mapTo gives the list's place within the window, and the window's own corner is added.
        // With the window at (100, 50) and the list at (44, 120) in it, the list stands at (144,
        // 170) on the screen.
        vDrops.append({sHow, QRect(window->geometry().topLeft() + list->mapTo(window.get(), QPoint()), list->size()),
                       popup->geometry()});
        // Closes the popup, so that the next reading sees a new drop and not this one left open.
        QTest::keyClick(list->view(), Qt::Key_Escape);
    };
    // The agent, once the window is up: the password page, then the list clicked,
    // then the change asked with no question chosen, which drops the list again.
    QTimer agent;
    QObject::connect(&agent, &QTimer::timeout, [&] {
        if (!window->isVisible())
            return;
        // Stopped before the first step, since the message box further down runs its own event
        // loop, in which a live timer would start these steps again.
        agent.stop();
        // Read while the window is up, to compare with the box's place after it has closed.
        placeOfWindow = window->geometry();
        TypePasswords(sOldPassword, sNewPassword, sNewPassword);
        Click(window->cboSelectQuestion);
        readDrop("clicked");
        Click(window->pnlChangePassword);
        readDrop("after 1066");
        // Cancelling closes the window, and only then does the click on the login's link return.
        Click(window->pnlCancel);
        Click(window->pnlCancel);
    });
    agent.start(20);
    InstallPasswordWindow([this] { return window.get(); });
    login->txtUserName->setText(QStringLiteral("checagem"));
    login->show();
    QTest::mouseClick(login->findChild<QLabel *>(QStringLiteral("lblChangePassword")), Qt::LeftButton);

    ASSERT_FALSE(window->isVisible());
    ASSERT_EQ(vDrops.size(), 2);
    for (const TDrop &drop : vDrops) {
        SCOPED_TRACE(drop.sHow);
        EXPECT_EQ(drop.popup.left(), drop.list.left());
        // The popup may cover the list or touch its lower edge. For a list from 170 to 199, a
        // popup starting at 200 passes and one starting at 201 fails, as does one that ends at
        // 169.
        EXPECT_TRUE(drop.popup.top() <= drop.list.bottom() + 1 && drop.popup.bottom() >= drop.list.top())
            << drop.popup.top() << ".." << drop.popup.bottom() << " beside " << drop.list.top() << ".."
            << drop.list.bottom();
    }
    // Only the change asked without a question brings up a box; the passwords before it are
    // accepted silently.
    ASSERT_EQ(vBoxes.size(), 1);
    // The offsets across and down are added: 3 and 1 pass, 3 and 2 do not. This leaves a little
    // room for rounding and placement.
    EXPECT_LE((vBoxes[0].center() - placeOfWindow.center()).manhattanLength(), 4);
}

TEST_F(PasswordChangeTest, ScreenshotsInTheThreeLanguages)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(sFolder);
    const QStringList vLanguages{QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("es")};
    // Looks up the account's question and answer once, ahead of the pictures; any result but 0
    // ends the test here.
    ASSERT_EQ(THelperSQL::GetUserQuestionAndAnswer(QStringLiteral("senharecupera")), 0);
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        for (const bool bForgot : {false, true}) {
            // Three languages, two modes and two pages make twelve files, such as
            // password_change_pt_1.png and password_recovery_es_2.png.
            const QString sName = sFolder + QStringLiteral("/password_") + (bForgot ? "recovery_" : "change_") +
                                  vLanguages[n];
            TfrmChangePass &form = Show(QStringLiteral("senharecupera"), bForgot);
            form.txtNewPassword->setText(sNewPassword);
            form.txtNewPasswordConfirmation->setText(sNewPassword);
            EXPECT_TRUE(form.grab().save(sName + QStringLiteral("_1.png")));
            if (n == 2 && !bForgot) {
                // The Spanish captions as they are written, not in capitals.
                EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lblOldPassword"))->text(),
                          QStringLiteral("Contraseña Actual"));
                EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lblNewPasswordConfirmation"))->text(),
                          QStringLiteral("Confirmar Nueva Contraseña"));
            }
            form.SetWindowLanguage(n, QString(), QString(), QStringLiteral("Kyt Agent"), false);
            EXPECT_TRUE(form.grab().save(sName + QStringLiteral("_2.png")));
            form.hide();
        }
    }
}

} // namespace

// The password the login made the agent change is the one the working day's
// unlock window takes; the old one no longer opens it.
TEST_F(PasswordChangeTest, APasswordChangedAtTheLoginsDemandIsTheOneThatUnlocksThePause)
{
    // DO 0 changes nothing; the call is made for its cleanup, which gives row 906 its old hash
    // back and sets pass_change_act to Y, so that the next login demands a change again.
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET senha = "
                                   "'ee97241748db6945fa4eb144b46b5e8045f5312225293b', pass_change_act = 'Y', "
                                   "is_last_change = '2026-11-02 09:00:00', recuperar_senha_pergunta = NULL, "
                                   "recuperar_senha_resposta = NULL WHERE id = 906"));
    login->txtUserName->setText(QStringLiteral("trocasenha"));
    InstallPasswordWindow([this] { return window.get(); });
    // The agent answers the login's password window once it is up.
    QTimer agent;
    // Polls from within the login below, which waits for the password window. It stops itself
    // first, so the answers are given once.
    QObject::connect(&agent, &QTimer::timeout, [this, &agent] {
        if (!window->isVisible())
            return;
        agent.stop();
        TypePasswords(sOldPassword, sNewPassword, sNewPassword);
        ChooseQuestion(QStringLiteral("Qual a sua cor favorita?"), QStringLiteral("Azul"));
    });
    agent.start(20);
    // Returns after the timer has answered the window. True means the login went on with the new
    // password in the same call, without asking for a second login.
    ASSERT_TRUE(Login(QStringLiteral("trocasenha"), sOldPassword)) << Boxes().join('|').toStdString();
    StopBackgroundWork();
    ASSERT_EQ(StoredHash(906), HashOf(sNewPassword));

    // Drops the login's boxes, so that the counts below cover the unlock window alone.
    notifier->messages.clear();
    TfrmUnlock unlock;
    unlock.SetWindowLanguage(QString(), LOGIN_BY_AGENT);
    unlock.show();
    // Fills both fields on every try, so nothing depends on what a refusal leaves in them.
    const auto tryUnlock = [&unlock](const QString &sPassword) {
        unlock.txtUserName->setText(QStringLiteral("trocasenha"));
        unlock.txtPassword->setText(sPassword);
        Click(unlock.pnlUnlock);
    };
    tryUnlock(sOldPassword);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1043 - Login inválido durante o desbloqueio de Pausa.\rTente Novamente.")});
    EXPECT_TRUE(unlock.isVisible());
    tryUnlock(sNewPassword);
    // Still the one box of the refused try: the list was not emptied in between, so the new
    // password added none.
    EXPECT_EQ(Boxes().size(), 1) << Boxes().join('|').toStdString();
    EXPECT_EQ(unlock.result(), QDialog::Accepted);
    EXPECT_FALSE(unlock.isVisible());
}
