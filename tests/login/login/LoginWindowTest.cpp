/*
 * Drives the real login window through its layout, its list of hosts and logins begun by click,
 * key or timer. The window takes its hosts and start parameters from globals, so a test sets these
 * first, then calls Open, fills the fields and judges the boxes, the log and the state of the
 * window. A click on the login button comes back when the login is over, so whatever has to be
 * seen or done during a login hangs on a signal, a timer or a callback prepared beforehand. Two
 * tests do without the window and check the logo and the host list alone.
 */
#include "LoginCheckFixture.h"
#include "support/FramingWindowManager.h"
#include "support/ShownMessageBox.h"
#include "support/ScriptedHttpServer.h"

#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/ThemeColours.h"
#include "login/login/LoginHostList.h"
#include "login/login/LoginWindowArt.h"
#include "login/login/TokenLogins.h"
#include "login/login/frmLogin.h"
#include "login/DemoAgentLogin.h"
#include "platform/ui/notices/WidgetNotifier.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Empties the whole array before filling it. The list ends at its first empty entry, so entries
// left over from a longer list would otherwise be read as further hosts. vConfigs must not have
// more entries than the array.
void SetHosts(const QStringList &vConfigs)
{
    for (TProxiesDataInfo &entry : MyConfigInfo.sDatabaseIPs)
        entry = TProxiesDataInfo{};
    for (int n = 0; n < vConfigs.size(); ++n)
        MyConfigInfo.sDatabaseIPs[n].sConfig = vConfigs.at(n);
}

// Whether any pixel of the columns from nFirst to nLast is drawn.
bool InkInColumns(const QImage &image, int nFirst, int nLast)
{
    // Both end columns belong to the range and must lie inside the image. The search ends at the
    // first pixel that is not fully transparent.
    for (int x = nFirst; x <= nLast; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// The corporate name drawn in the login window's logo: a long one must keep
// its ends (smaller type, then "…") instead of being cut on both sides.
TEST(LoginCorporateLogoTest, ALongCorporateNameIsNotCutAtBothEnds)
{
    const QImage image = LoginWindowArt::CorporateLogo(QStringLiteral("Companhia Nacional de Telecomunica\u00e7\u00f5es"))
                             .toImage();
    // Ink is wanted between the margins, which keeps an empty picture from passing, and none in
    // the six columns at either side. A name that was cut off would run into those margins.
    EXPECT_TRUE(InkInColumns(image, 6, image.width() - 7));
    EXPECT_FALSE(InkInColumns(image, 0, 5));
    EXPECT_FALSE(InkInColumns(image, image.width() - 6, image.width() - 1));
}

// A configured entry and the address, label and kind that must be read from it.
struct HostCase {
    QString sConfig;
    QString sAddress;
    QString sLabel;
    TProxyType_OPT tType;
};

TEST(LoginHostListTest, EntriesGiveAddressLabelAndKind)
{
    // An entry is address, label and kind, parted by commas. Blanks around the address and the
    // label are dropped, a missing or blank label gives way to the address, and a missing kind
    // means local. Both "remoto" and "R" mean remote.
    const QList<HostCase> cases{
        {QStringLiteral(" 10.0.0.5 "), QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.5"), PROXY_TYPE_LOCAL},
        {QStringLiteral("10.0.0.5, Matriz"), QStringLiteral("10.0.0.5"), QStringLiteral("Matriz"), PROXY_TYPE_LOCAL},
        {QStringLiteral("10.0.0.6, ,remoto"), QStringLiteral("10.0.0.6"), QStringLiteral("10.0.0.6"), PROXY_TYPE_REMOTE},
        {QStringLiteral("10.0.0.7,Filial,local"), QStringLiteral("10.0.0.7"), QStringLiteral("Filial"), PROXY_TYPE_LOCAL},
        {QStringLiteral("10.0.0.8,Casa,R"), QStringLiteral("10.0.0.8"), QStringLiteral("Casa"), PROXY_TYPE_REMOTE},
    };
    QStringList vConfigs;
    for (const HostCase &c : cases)
        vConfigs.append(c.sConfig);
    SetHosts(vConfigs);
    EXPECT_EQ(LoginHostList::Read().size(), cases.size());
    // Read stores the parts in the slot the entry came from, so case n is checked against slot n.
    for (int n = 0; n < cases.size(); ++n) {
        EXPECT_EQ(MyConfigInfo.sDatabaseIPs[n].sRealProxy, cases[n].sAddress) << n;
        EXPECT_EQ(MyConfigInfo.sDatabaseIPs[n].sLabel, cases[n].sLabel) << n;
        EXPECT_EQ(MyConfigInfo.sDatabaseIPs[n].tProxyType, cases[n].tType) << n;
    }
    // "Filial" belongs to the fourth entry, which is index 3. A text that is no host's label, such
    // as the prompt, gives -1.
    EXPECT_EQ(LoginHostList::EntryOfLabel(QStringLiteral("Filial")), 3);
    EXPECT_EQ(LoginHostList::EntryOfLabel(QStringLiteral("-- Selecione --")), -1);
    // The next index wraps at the number of hosts: of 5 hosts, 3 is followed by 4, and 4 by 0.
    EXPECT_EQ(LoginHostList::NextIndex(3, 5), 4);
    EXPECT_EQ(LoginHostList::NextIndex(4, 5), 0);

    // An empty entry ends the list, whatever follows it.
    SetHosts({QStringLiteral("10.0.0.1"), QString(), QStringLiteral("10.0.0.3")});
    EXPECT_EQ(LoginHostList::Read(), QStringList{QStringLiteral("10.0.0.1")});
    // The entry behind the gap is not counted, so a single host is left.
    EXPECT_FALSE(LoginHostList::HasSeveral());
}

// Owns the window under test and points the global frmLogin at it, since the program reaches its
// login window through that pointer.
class LoginWindowTest : public LoginCheckFixture
{
protected:
    // Begins with one host and no start parameters, so a window opens without the host row and
    // without an automatic login unless the test sets them before Open.
    void SetUp() override
    {
        LoginCheckFixture::SetUp();
        SetHosts({QStringLiteral("127.0.0.1, Dev")});
        MyAppStartByParams = TAppStartByParams{};
    }
    // The global pointer is cleared first, so that nothing reaches the window while it is being
    // destroyed. The window itself goes before the base fixture takes down its own state.
    void TearDown() override
    {
        frmLogin = nullptr;
        window.reset();
        LoginCheckFixture::TearDown();
    }
    // Builds the window from the globals as they stand at this moment and handles the waiting
    // events, so that it is laid out before a test measures it. A second call destroys the earlier
    // window, and references to it are then no longer valid.
    TfrmLogin &Open()
    {
        window = std::make_unique<TfrmLogin>();
        frmLogin = window.get();
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // The events are sent straight to the control, so its handler has run by the time this
    // returns.
    void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
    // Finds a control by its object name, and gives null if the window has none of that name.
    QWidget *Child(const char *sName) { return window->findChild<QWidget *>(QString::fromLatin1(sName)); }

    std::unique_ptr<TfrmLogin> window;
};

TEST_F(LoginWindowTest, OneHostHidesTheHostRowAndSeveralShowItWithThePrompt)
{
    // The empty second entry ends the list, so the window sees one host although a third entry is
    // filled.
    SetHosts({QStringLiteral("127.0.0.1"), QString(), QStringLiteral("10.0.0.3")});
    TfrmLogin &form = Open();
    EXPECT_EQ(form.size(), QSize(460, 550));
    EXPECT_FALSE(form.cboProxy->isVisible());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The window's corner point lies outside its mask.
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0))) << "rounded corners";
    // Each edit stands at its own depth in its pictures.
    EXPECT_EQ(form.txtUserName->y() - Child("imgUserName1")->y(), 14);
    EXPECT_EQ(form.txtPassword->y() - Child("imgPassword1")->y(), 18);
    window.reset();

    SetHosts({QStringLiteral("127.0.0.1,Casa"), QStringLiteral("127.0.0.2,Escritorio,remoto")});
    TfrmLogin &several = Open();
    // The host row makes the window 100 pixels higher, from 550 to 650, and the login button moves
    // down below it.
    EXPECT_EQ(several.size(), QSize(460, 650));
    EXPECT_TRUE(several.cboProxy->isVisible());
    // With several hosts none is chosen beforehand. The prompt is the box's placeholder text, not
    // an entry of the list, so the index is -1.
    EXPECT_EQ(several.cboProxy->currentIndex(), -1);
    EXPECT_EQ(several.cboProxy->placeholderText(), QStringLiteral("-- Selecione --"));
    EXPECT_GT(several.pnlLogin->y(), Child("imgProxy1")->geometry().bottom());
    // No host chosen: the login reports the empty field.
    several.txtUserName->setText(QStringLiteral("checagem"));
    several.txtPassword->setText(sDemoPassword);
    Click(several.pnlLogin);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1038 - Favor preencher corretamente os campos.")});
}

// A login window of several hosts, at its first showing under a window
// manager that frames it: its host list drops down over its box.
TEST_F(LoginWindowTest, TheHostListDropsDownOverItsBoxFromTheFirstShowing)
{
    // Made before Open, so that the window is framed from its first showing on.
    FramingWindowManager windowManager;
    SetHosts({QStringLiteral("127.0.0.1,Casa"), QStringLiteral("127.0.0.2,Escritorio,remoto")});
    TfrmLogin &form = Open();
    Click(form.cboProxy);
    const QWidget *popup = form.cboProxy->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // The box's place on the screen, worked out from the form's geometry, which in Qt leaves out
    // the frame. The popup's geometry can be compared with it directly.
    const QRect list(form.geometry().topLeft() + form.cboProxy->mapTo(&form, QPoint()), form.cboProxy->size());
    EXPECT_EQ(popup->geometry().left(), list.left());
    // The list may open upwards or downwards but has to touch the box. QRect's bottom is the last
    // row inside, so bottom + 1 is the first row under the box and still counts as touching.
    EXPECT_TRUE(popup->geometry().top() <= list.bottom() + 1 && popup->geometry().bottom() >= list.top())
        << popup->geometry().top() << ".." << popup->geometry().bottom() << " beside " << list.top() << ".."
        << list.bottom();
    // Closes the list, so that no popup is left open when the window goes.
    QTest::keyClick(form.cboProxy->view(), Qt::Key_Escape);
}

TEST_F(LoginWindowTest, DemoAgentLogsInFromTheWindowAndTheWindowComesBackWhenTheLoginEnds)
{
    TfrmLogin &form = Open();
    form.move(300, 40);
    form.txtUserName->setText(QStringLiteral("agente1"));
    form.txtPassword->setText(sDemoPassword);
    QSize runningSize;
    QPoint runningPos;
    bool bInputsDisabled = false;
    // Seen from the progress memo while the login writes into it.
    QObject::connect(form.memLoginProcess, &QPlainTextEdit::textChanged, &form, [&] {
        // A default QSize is invalid, so only the first text written into the memo is recorded.
        // Later changes, among them those made when the login ends, leave the values alone.
        if (runningSize.isValid())
            return;
        runningSize = form.size();
        runningPos = form.pos();
        bInputsDisabled = !form.txtUserName->isEnabled() && !form.pnlLogin->isEnabled();
    });
    Click(form.pnlLogin);
    // While the login runs the window is 708 high instead of 550, and it moves up to make room.
    // From y = 40 it stops at 1.
    EXPECT_EQ(runningSize, QSize(460, 708));
    EXPECT_EQ(runningPos, QPoint(300, 1)) << "never above the screen";
    EXPECT_TRUE(bInputsDisabled);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Trying to Login (0 time(s)) using User Name: agente1")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Before calling GetRotasSaidaConf process.")).isEmpty());
    // The working day has started: the login window steps aside.
    EXPECT_FALSE(form.isVisible());
}

// The login's statements are built in the dialect of the connection the login
// window opened, as of any connection: the mirror here of a SQL Server site,
// whose login was built for MySQL (and failed) when its connection came from
// the window. A MySQL site after SQL Server's dialect must log in.
TEST_F(LoginWindowTest, TheLoginSpeaksTheDialectOfTheConnectionTheWindowOpened)
{
    // Starts from the wrong dialect on purpose: a login that kept it would build statements that
    // the MySQL connection does not understand.
    nDatabaseType = DATABASE_TYPE_MSSQL;
    // The dialect is a global, so it is put back on every way out of the test, before another test
    // builds a statement.
    const auto restore = qScopeGuard([] { nDatabaseType = DATABASE_TYPE_MYSQL; });
    TfrmLogin &form = Open();
    form.txtUserName->setText(QStringLiteral("agente1"));
    form.txtPassword->setText(sDemoPassword);
    Click(form.pnlLogin);
    // Shows that the login used the connection opened by the window. With a connection of its own
    // it would pass without touching the case tested here.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("The connection opened ahead is taken.")).isEmpty());
    EXPECT_EQ(nDatabaseType, DATABASE_TYPE_MYSQL);
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(nProgramEndRequests, 0);
    EXPECT_FALSE(form.isVisible());
}

// The version check's question waits for the agent, for as long as he takes:
// a pause the supervisor renames meanwhile reaches the pause box under its
// new name, as when each list is read in its turn after the answer.
TEST_F(LoginWindowTest, AListChangedWhileTheVersionQuestionWaitsIsLoadedAsChanged)
{
    // Version 9.9.9 with the notice switched on brings up the question; the cleanup sets the row
    // back to values with the notice off.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_software_versao_conf SET versao = '9.9.9', acao = 1, "
                                   "notificar_versao_act = 'Y' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_sist_software_versao_conf SET versao = '1.0.0', acao = 0, "
                                   "notificar_versao_act = 'N' WHERE id = 1"));
    // After this answer the login goes on to its end, as the hidden window shows below.
    notifier->scriptedButtons = {Notifier::ButtonNo};
    // Runs while the question is open, so the new name reaches the database in the middle of the
    // login. The statement that puts the old name back is registered in the same call.
    notifier->whileOpen = [this] {
        ExecWithCleanup(QStringLiteral("UPDATE tovi_call_operacao_pausa_conf SET descricao = 'Cafezinho' WHERE id = 1"),
                        QStringLiteral("UPDATE tovi_call_operacao_pausa_conf SET descricao = 'Café' WHERE id = 1"));
    };
    TfrmLogin &form = Open();
    form.txtUserName->setText(QStringLiteral("agente1"));
    form.txtPassword->setText(sDemoPassword);
    Click(form.pnlLogin);
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("2056 - "))) << Boxes().value(0).toStdString();
    EXPECT_FALSE(form.isVisible());
    QStringList vPauses;
    for (int n = 0; n < cboPause->count(); ++n)
        vPauses << cboPause->itemText(n);
    // A list read before the question would still hold the old name, so the new name has to be
    // there and the old one gone.
    EXPECT_TRUE(vPauses.contains(QStringLiteral("Cafezinho"))) << vPauses.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(vPauses.contains(QStringLiteral("Café")));
}

TEST_F(LoginWindowTest, UnreachableHostsAreTriedInTurnUntilTheChosenOneComesBack)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.bDatabaseAutoProxyRetry = true;
    SetHosts({QStringLiteral("127.0.0.1,Casa"), QStringLiteral("127.0.0.2,Escritorio"),
              QStringLiteral("127.0.0.3,Filial")});
    TfrmLogin &form = Open();
    // Starting from the middle shows the wrap: the hosts are tried in the order 1, 2, 0, and the
    // round ends when 1 comes up again.
    form.cboProxy->setCurrentIndex(1);
    form.txtUserName->setText(QStringLiteral("checagem"));
    form.txtPassword->setText(sDemoPassword);
    // Set to 2 so that the reset shows in the log: the first host is tried with 2 in the counter,
    // the other two with 0.
    nLoginAttempts = 2;
    Click(form.pnlLogin);
    // One box closes the whole round. The hosts do not each add a box of their own.
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1046 - Não foi possível conectar-se a nenhum servidor pré "
                                                  "configurado. Verifique as configurações e tente novamente.")});
    EXPECT_EQ(form.cboProxy->currentIndex(), 1);
    // Both marks of the round are back at -1, so the next click begins a new one.
    EXPECT_EQ(form.nProxyPos, -1);
    EXPECT_EQ(form.nProxySelected, -1);
    // Each next host starts with the attempt counter at zero.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Trying to Login (0 time(s))")).size(), 2);
    // Three lines for three hosts: none is tried twice in a round.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Trying to Login (")).size(), 3);
    EXPECT_TRUE(form.cboProxy->isVisible());

    notifier->messages.clear();
    // With the rotation off the same click tries the chosen host alone, ends with box 1045 instead
    // of 1046 and leaves the choice as it was.
    MyConfigInfo.bDatabaseAutoProxyRetry = false;
    nLoginAttempts = 0;
    Click(form.pnlLogin);
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("1045 - ")));
    EXPECT_EQ(form.cboProxy->currentIndex(), 1);
}

TEST_F(LoginWindowTest, EnterMovesToTheEmptyPasswordOrLogsIn)
{
    TfrmLogin &form = Open();
    // QApplication::focusWidget names a control only while one of the program's windows is active.
    form.activateWindow();
    form.txtUserName->setFocus();
    form.txtUserName->setText(QStringLiteral("checagem"));
    // Blanks count as an empty password, so Return in the name field moves to the password instead
    // of starting a login.
    form.txtPassword->setText(QStringLiteral("   "));
    QTest::keyClick(form.txtUserName, Qt::Key_Return);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Trying to Login")).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form.txtPassword);
    form.txtPassword->setText(QStringLiteral("wrong"));
    // Key_Enter is the key of the number pad and Key_Return the main one; between them the two
    // presses cover both.
    QTest::keyClick(form.txtPassword, Qt::Key_Enter);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1040 - Senha inválida.\rTente novamente.")});
}

TEST_F(LoginWindowTest, StartByParametersLogsInOnceAfterOneSecond)
{
    SetHosts({QStringLiteral("127.0.0.1,Casa"), QStringLiteral("127.0.0.2,Escritorio")});
    MyAppStartByParams.bStartByParams = true;
    MyAppStartByParams.sUsernameParam = QStringLiteral("checagem");
    MyAppStartByParams.sPasswordParam = QStringLiteral("wrong");
    // The list has two hosts, so position 5 chooses none. The automatic login is made all the same
    // and reports the empty field.
    MyAppStartByParams.nProxyParam = 5;
    TfrmLogin &form = Open();
    EXPECT_TRUE(form.tmrAutoLogin->isActive());
    EXPECT_EQ(form.cboProxy->currentIndex(), -1);
    // Long enough for the one-second timer to fire and the short login to end.
    QTest::qWait(1300);
    // The flag is cleared once it has been used, so the parameters start no second login.
    EXPECT_FALSE(MyAppStartByParams.bStartByParams);
    EXPECT_FALSE(form.tmrAutoLogin->isActive());
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1038 - Favor preencher corretamente os campos.")});
}

// Started with parameters, the agent clicks ENTRAR before the automatic
// login's second is up: the agent's login is the only one, the automatic one
// runs neither inside it nor after it.
TEST_F(LoginWindowTest, ALoginClickedBeforeTheAutomaticOneIsTheOnlyLogin)
{
    MyAppStartByParams.bStartByParams = true;
    MyAppStartByParams.sUsernameParam = QStringLiteral("checagem");
    MyAppStartByParams.sPasswordParam = QStringLiteral("wrong");
    TfrmLogin &form = Open();
    // The click below goes to the native window, which can take it only once it is shown on the
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.tmrAutoLogin->isActive());
    form.txtPassword->setText(QStringLiteral("digitada"));
    // Sent to the window at the button's centre, so it passes through Qt's window event handling
    // as a real click does, which the Click helper leaves out.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      form.pnlLogin->mapTo(&form, form.pnlLogin->rect().center()));
    // Waits past the moment at which the automatic login was due, so that one still pending would
    // show in the checks below.
    QTest::qWait(1300);

    EXPECT_FALSE(form.tmrAutoLogin->isActive());
    // Both passwords are wrong and would bring the same box, so the count of tries in the log is
    // what tells one login from two.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Trying to Login")).size(), 1);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1040 - Senha inválida.\rTente novamente.")});
}

// The automatic login's second comes while a box is open on the login
// window: the login waits for the answer and then runs once, not inside it.
TEST_F(LoginWindowTest, TheAutomaticLoginWaitsForABoxOpenWhenItsSecondIsUp)
{
    MyAppStartByParams.bStartByParams = true;
    MyAppStartByParams.sUsernameParam = QStringLiteral("checagem");
    MyAppStartByParams.sPasswordParam = QStringLiteral("wrong");
    TfrmLogin &form = Open();
    ASSERT_TRUE(form.tmrAutoLogin->isActive());
    QSignalSpy ticks(form.tmrAutoLogin, &QTimer::timeout);
    // This text stays if the code in the timer never runs or gives up early, and the check for an
    // empty list then fails instead of passing by accident.
    QStringList vBoxesInTheBox{QStringLiteral("not reached")};
    // ShowMessage does not return until the box is answered, so the code that answers it is queued
    // first and runs inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        QMessageBox *box = ShownMessageBox();
        ASSERT_NE(box, nullptr);
        // Waits for the login timer to fire with the box still open. The boxes are copied after
        // that tick, when a login run inside the box would already have left its own.
        EXPECT_TRUE(ticks.wait(5000));
        vBoxesInTheBox = Boxes();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    // A notifier of its own puts a real box on the screen. Boxes() reads the fixture's notifier,
    // so this question does not show up in it.
    WidgetNotifier boxes;
    EXPECT_EQ(boxes.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                QStringLiteral("Deseja sair?")),
              Notifier::ButtonYes);

    EXPECT_TRUE(vBoxesInTheBox.isEmpty()) << vBoxesInTheBox.join(u' ').toStdString();
    // The login comes by itself after the answer, so the test waits for its box up to five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Boxes().isEmpty(); }, 5000));
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1040 - Senha inválida.\rTente novamente.")});
    EXPECT_FALSE(form.tmrAutoLogin->isActive());
}

TEST_F(LoginWindowTest, WindowIsDraggedFromItsLabelsButNotFromItsButton)
{
    TfrmLogin &form = Open();
    form.move(200, 100);
    // Sends press, move and release straight to the control. Local and global positions shift by
    // the same (30, 20), and the move names the left button as held, not as its cause, as Qt does
    // during a drag.
    const auto drag = [&](QWidget *control) {
        const QPointF local(5, 5);
        const QPointF global = control->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
        QMouseEvent move(QEvent::MouseMove, local + QPointF(30, 20), global + QPointF(30, 20), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local + QPointF(30, 20), global + QPointF(30, 20),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    };
    drag(Child("lblUserName"));
    EXPECT_EQ(form.pos(), QPoint(230, 120));
    // The stored position equals the window's new x and y added: 230 + 120 = 350.
    EXPECT_EQ(MyWindowComponentInfo.MyWindowLoginComponentInfo.nPosForm, 350);
    drag(Child("imgLogoApp"));
    EXPECT_EQ(form.pos(), QPoint(260, 140));
    // The button keeps the mouse for itself, so the same movement leaves the window at (260, 140).
    drag(form.pnlLogin);
    EXPECT_EQ(form.pos(), QPoint(260, 140));
}

// Screenshots for a person to look at: each language idle, and the login
// running on a 1024 x 708 screen.
TEST_F(LoginWindowTest, ScreenshotsInTheThreeLanguages)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(sFolder);
    // The colours are a global, so they are kept here and put back on the last line. The pictures
    // are made with the colours that an empty configuration gives.
    const TThemeColors previous = MyThemeColors;
    MyThemeColors = ComposeThemeColours(TConfiguredColours{});
    const QStringList vLanguages{QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("es")};
    SetHosts({QStringLiteral("127.0.0.1,Matriz"), QStringLiteral("10.0.0.2,Filial Sul,R")});
    for (int n = 0; n < 3; ++n) {
        // Set before Open, so that the window is built in this language.
        nLanguage = n;
        TfrmLogin &form = Open();
        form.txtUserName->setText(QStringLiteral("agente1"));
        EXPECT_TRUE(form.grab().save(sFolder + QStringLiteral("/login_") + vLanguages[n] + QStringLiteral(".png")));
        // Each picture gets a window of its own, and the old one is gone before the next is built.
        window.reset();
    }

    ScriptedHttpServer server;
    server.Script("/v2", {200, R"({"responseCode":200,"access_token":"t","token_type":"Bearer","expires_in":60})", 1500});
    ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = '%1' WHERE id = 900")
                        .arg(server.Url("/v2")),
                    QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET auth_custom_url_01 = "
                                   "'http://127.0.0.1:9/v2/token' WHERE id = 900"));
    nLanguage = 0;
    SetHosts({QStringLiteral("127.0.0.1,Matriz")});
    TfrmLogin &form = Open();
    // Centres the idle window of 460 x 550 on the screen, at (282, 79).
    form.move((1024 - 460) / 2, (708 - 550) / 2);
    form.txtUserName->setText(QStringLiteral("tokenv2"));
    form.txtPassword->setText(sDemoPassword);
    // The click below does not return before the login has ended, so the picture is taken by a
    // timer that fires while the login is still running.
    QTimer::singleShot(700, &form, [&] {
        // Draws a plain screen with the window at its own position, so the picture does not depend
        // on the size of the real one.
        QImage screen(1024, 708, QImage::Format_RGB32);
        screen.fill(QColor(0x2b, 0x3a, 0x4d));
        QPainter painter(&screen);
        painter.drawPixmap(form.pos(), form.grab());
        painter.end();
        EXPECT_TRUE(screen.save(sFolder + QStringLiteral("/login_running_1024x708.png")));
        // The window sits at the top; everything the agent reads lies on the screen.
        EXPECT_EQ(form.y(), 1);
        // At y = 1 and 708 high the window ends on row 708, one beyond the screen's last row, 707.
        // The lowest label is measured for that reason, not the edge of the window.
        EXPECT_LE(form.lblAbout->mapToGlobal(form.lblAbout->rect().bottomLeft()).y(), 707);
    });
    Click(form.pnlLogin);
    MyThemeColors = previous;
}

} // namespace
