/*
 * Drives the real main window through its start-up wiring, using key presses, clicks and menu
 * actions, and reads the outcome from its widgets and from the global records. The fixture builds
 * a fresh window for each test and empties the hooks afterwards. Tests that need a further module
 * controller create and delete it themselves. Background reads are mostly played by hand: a test
 * fills a record, sets its bUpdating and bReadyToRead flags and calls the timer's function, which
 * builds the page and clears bUpdating. The datebook test instead waits for its reading thread to
 * answer.
 */
#include "NoDatabaseSettings.h"
#include "app/HookList.h"
#include "app/Startup.h"
#include "chat/positions/ValidateChat.h"
#include "login/agentday/IntegrationHooks.h"
#include "core/records/Variables.h"
#include "core/util/ClickToCall.h"
#include "core/util/ListDial.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/views/AppointmentValues.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "history/controllers/ValidateHistory.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "history/pages/HistoryTab.h"
#include "history/systeminfo/SystemInfoTab.h"
#include "crm/proposals/ProposalsTab.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/reads/BackgroundReads.h"
#include "login/agentday/ModuleHooks.h"
#include "login/webservices/ExecGetGenericInfoWSThread.h"
#include "login/workingday/WorkingDayParts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/classification/ClassificationServices.h"
#include "telephony/tab/TelephonyTab.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window as the program's start-up wires it and the first working
// day dresses it, with the telephony tab shown and no database or SIP host
// behind it.
class ProgramWiringTest : public ::testing::Test
{
protected:
    // The order matters: the global records are reset first, then the controllers and the window
    // are made, then the hooks are wired. The number box can be looked up only after
    // SetWindowLanguage(), because that call builds the telephony tab holding it.
    void SetUp() override
    {
        UseNoDatabase();
        nLanguage = LANGUAGE_BR;
        MyAppControl = TAppControl{};
        MyWindowComponentInfo.MyPanelTelephonyInfo = TWindowControlComponentInfo{};
        MyLoginConf = TLoginConf{};
        MyLoginConf.bFoneAct = true;
        MyLoginConf.bFoneSpyAct = true;
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        ValidateTelephony = new TValidateTelephony();
        ValidateChat = new TValidateChat();
        window = new TfrmPrincipal();
        Startup::WireMainWindow(*window);
        // The start-up builds no module's tab; the first working day's
        // dressing of the window builds the telephony tab.
        ASSERT_EQ(CurrentTelephonyTab(), nullptr);
        CurrentWorkingDayParts().SetWindowLanguage();
        window->pgcMain->setCurrentWidget(window->pgcMain->findChild<QWidget *>(QStringLiteral("tabTelephony")));
        window->show();
        window->activateWindow();
        // Key presses are sent to the application's focused widget, and there is none until the
        // window is active, so the set-up waits for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        numberBox = window->findChild<QComboBox *>(QStringLiteral("cboTelephonyNumber"));
        ASSERT_NE(numberBox, nullptr);
    }

    // The hooks are emptied while the window and controllers still exist, so none is left pointing
    // at a deleted object for the next test. std::exchange sets each pointer to null before the
    // delete runs, so a destructor that looks at the global finds null.
    void TearDown() override
    {
        ClickToCall::SetDial({});
        ListDial::SetDial({});
        SetModuleHooks({});
        SetTimerOperations({});
        SetWorkingDayParts(nullptr);
        SetIntegrationHooks({});
        delete std::exchange(window, nullptr);
        delete std::exchange(ValidateTelephony, nullptr);
        delete std::exchange(ValidateChat, nullptr);
    }

    // Typed where the agent types: the focused control of the window.
    void Type(const QString &sKeys)
    {
        // The focused widget is looked up at each call, so a test first gives the focus to a
        // control; without one there is nothing to receive the keys.
        QTest::keyClicks(QApplication::focusWidget(), sKeys);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QString Number() const { return numberBox->currentText(); }

    // Searches the whole window by object name and gives null when no IndexedImage has that name.
    IndexedImage *Image(const char *sName) const
    {
        return window->findChild<IndexedImage *>(QString::fromLatin1(sName));
    }

    // The panel must exist, as the result is used unchecked. isVisible() is also false when a
    // parent is hidden, so a telephony panel counts as open only while its tab is the one shown.
    bool Open(const char *sPanel) const
    {
        return window->findChild<QWidget *>(QString::fromLatin1(sPanel))->isVisible();
    }

    // As members, the scratch folder and the notifier exist before SetUp() and outlive TearDown(),
    // so messages raised while the window is being built or deleted are still caught.
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    TfrmPrincipal *window = nullptr;
    QComboBox *numberBox = nullptr;
};

TEST_F(ProgramWiringTest, TheStartUpFillsEveryHook)
{
    // The empty hooks are gathered before the check, so one failing run lists them all with their
    // kind, name and owner.
    QStringList vEmpty;
    for (const THook &hook : ProgramHooks(*window))
        if (!hook.bFilled)
            vEmpty << hook.sKind + u' ' + hook.sName + QStringLiteral(" (") + hook.sOwner + u')';
    EXPECT_TRUE(vEmpty.isEmpty()) << vEmpty.join(u'\n').toStdString();
}

// The other modules' tabs wait for their module's first opening.
TEST_F(ProgramWiringTest, TheOtherModulesTabsAreBuiltOnlyByTheirFirstOpening)
{
    EXPECT_EQ(CurrentHistoryTab(), nullptr);
    EXPECT_EQ(CurrentSystemInfoTab(), nullptr);
    EXPECT_EQ(CurrentProposalsTab(), nullptr);
    // The fixture makes only the telephony and chat controllers, so the history one is made here
    // and deleted at the end of the test.
    ValidateHistory = new TValidateHistory();
    window->moduleButtons->MenuItem("mniHistory")->setEnabled(true);
    window->moduleButtons->MenuItem("mniHistory")->trigger();
    // The second opening must reuse the tab: a rebuilt one would leave two pnlHistoryMain panels
    // in the window.
    window->moduleButtons->MenuItem("mniHistory")->trigger();
    ASSERT_NE(CurrentHistoryTab(), nullptr);
    EXPECT_EQ(window->findChildren<QWidget *>(QStringLiteral("pnlHistoryMain")).size(), 1);
    EXPECT_TRUE(CurrentHistoryTab()->isVisible());
    // The page starts right under the toolbar, with no gap above its action bar.
    const auto top = [this](const QWidget *w) { return w->mapTo(window, QPoint(0, 0)).y(); };
    const int nToolbarBottom = top(window->tbrMain) + window->tbrMain->height();
    EXPECT_LE(std::abs(top(CurrentHistoryTab()) - nToolbarBottom), 2);
    EXPECT_EQ(CurrentSystemInfoTab(), nullptr);
    delete std::exchange(ValidateHistory, nullptr);
}

TEST_F(ProgramWiringTest, DigitsTypedOnTheWindowFillTheNumberBoxAndItsEraseKeysEditIt)
{
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    numberBox->setFocus();
    // The letter and the space are dropped and the rest is kept in order, so "11a 2*#" leaves
    // 112*#.
    Type(QStringLiteral("11a 2*#"));
    EXPECT_EQ(Number(), QStringLiteral("112*#"));
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Number(), QStringLiteral("112*"));
    // Pasted text goes through the same kind of filter and is added at the end: "(11) 3-4x" gives
    // 1134, which turns 112* into 112*1134.
    QGuiApplication::clipboard()->setText(QStringLiteral("(11) 3-4x"));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Number(), QStringLiteral("112*1134"));

    // A key held down looks pressed on the dial pad until it is let go.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(Image("imgTelephonyDPD5")->ImageIndex(), 1);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(Image("imgTelephonyDPD5")->ImageIndex(), 0);
    EXPECT_EQ(Number(), QStringLiteral("112*11345"));

    // With the cursor at the start, Delete removes the digit after it: 112*11345 becomes 12*11345.
    numberBox->lineEdit()->setCursorPosition(0);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Number(), QStringLiteral("12*11345"));

    // The extension not registered: the dial pad is locked and the keys do nothing.
    ValidateTelephony->BlockDialPadPanel(true);
    Type(QStringLiteral("9"));
    EXPECT_EQ(Number(), QStringLiteral("12*11345"));
}

TEST_F(ProgramWiringTest, OneSlideInPanelOfTheTelephonyTabIsOpenAtATimeAndEscClosesIt)
{
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    // Emitting the signal runs the connected handlers directly, so the picture needs no mouse
    // position and need not be uncovered by an open panel.
    emit Image("imgTelephonyDialPad")->clicked();
    ASSERT_TRUE(Open("pnlTelephonyDialPad"));
    emit Image("imgTelephonySpy")->clicked();
    EXPECT_TRUE(Open("pnlTelephonySpy"));
    EXPECT_FALSE(Open("pnlTelephonyDialPad"));
    emit Image("imgTelephonyAudioControl")->clicked();
    EXPECT_TRUE(Open("pnlTelephonyAudioControl"));
    EXPECT_FALSE(Open("pnlTelephonySpy"));
    // Spy is opened a second time, after another panel replaced it, which shows that being closed
    // that way leaves it ready to open again. It also leaves one panel open for Esc to close.
    emit Image("imgTelephonySpy")->clicked();
    ASSERT_TRUE(Open("pnlTelephonySpy"));

    numberBox->setFocus();
    Press(Qt::Key_Escape);
    for (const char *sPanel : {"pnlTelephonySpy", "pnlTelephonyAudioControl", "pnlTelephonyDialPad"})
        EXPECT_FALSE(Open(sPanel)) << sPanel;
}

TEST_F(ProgramWiringTest, AClickToCallOpensTheTelephonyTabWithTheNumberAndTriesToDialIt)
{
    MyLoginConf.bFoneClickToCallAct = true;
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    // As the start of the day leaves it for an agent with telephony.
    window->findChild<QWidget *>(QStringLiteral("pnlCmdTelephony"))->setEnabled(true);
    // Starting from another tab makes the change to the telephony tab visible; the set-up had
    // already left that tab shown.
    window->pgcMain->setCurrentWidget(window->pgcMain->findChild<QWidget *>(QStringLiteral("tabFaq")));
    // The scheme, plus sign, blanks, brackets and dash are removed, so "tel:+55 (11) 3333-4444"
    // arrives as 551133334444, both in the number box and in the click-to-call record.
    EXPECT_TRUE(TUtil::ProcessParam(QStringLiteral("dial_string=tel:+55 (11) 3333-4444")));
    EXPECT_EQ(window->pgcMain->currentWidget()->objectName(), QStringLiteral("tabTelephony"));
    EXPECT_EQ(Number(), QStringLiteral("551133334444"));
    EXPECT_EQ(MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.sNumber2Dial, QStringLiteral("551133334444"));
    // 3185 is the warning the tray shows when a number is sent over with the telephony off, as the
    // system info test provokes. Its absence here means the call was not turned away for that
    // reason.
    for (const RecordingNotifier::Shown &shown : notifier.trayMessages)
        EXPECT_FALSE(shown.sText.startsWith(QStringLiteral("3185"))) << shown.sText.toStdString();
}

} // namespace

namespace {

TEST_F(ProgramWiringTest, TheHistoryMenuOpensTheSummaryAndTheTimerBuildsEachPageOnceItsReadEnds)
{
    ValidateHistory = new TValidateHistory();
    MyLoginConf.bFoneExibirHistorico = true;
    window->moduleButtons->MenuItem("mniHistory")->setEnabled(true);
    window->moduleButtons->MenuItem("mniHistory")->trigger();
    EXPECT_EQ(window->pgcMain->currentWidget()->objectName(), QStringLiteral("tabHistory"));
    auto *pages = window->findChild<PageControl *>(QStringLiteral("pgcHistory"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tabHistorySummary"));

    // The summary's counters are built once all three of their reads have ended.
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    history.MySummaryCallHistory.nIncomingTotalCalls = 3;
    history.MySummaryCallHistory.nTotalTotalCalls = 3;
    // All three reads are marked as running, but only the calls and chats are marked as ended. The
    // first timer pass must therefore build nothing and leave bUpdating set; the second, after the
    // last flag is raised, builds the counters.
    for (TReadFlags *counters : std::initializer_list<TReadFlags *>{
             &history.MySummaryCallHistory, &history.MySummaryChatHistory, &history.MySummaryOfflineMessageHistory}) {
        counters->bUpdating = true;
        counters->bReadyToRead = counters != &history.MySummaryOfflineMessageHistory;
    }
    BackgroundReads::HistoriesCallsChatsDatebook();
    EXPECT_TRUE(history.MySummaryCallHistory.bUpdating);
    history.MySummaryOfflineMessageHistory.bReadyToRead = true;
    BackgroundReads::HistoriesCallsChatsDatebook();
    EXPECT_FALSE(history.MySummaryCallHistory.bUpdating);
    auto *callCounters = window->findChild<QTableWidget *>(QStringLiteral("grdHistorySummaryHistoryCall"));
    ASSERT_NE(callCounters, nullptr);
    // Row 2, column 1 shows one of the two totals set to 3 above, which proves that the grid was
    // filled from the record.
    EXPECT_EQ(callCounters->item(2, 1)->text(), QStringLiteral("3"));

    emit Image("imgHistorySideBarHistoryLogin")->clicked();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tabHistoryLogin"));

    TCallHistoryGeneric &logins = MyAppControl.MyHistoryInfo.MyLoginHistory;
    logins.vCalls = {{QStringLiteral("2"), QStringLiteral("Agente Um"), QStringLiteral("14/12/2026"), QStringLiteral("07:58"),
                      QStringLiteral("14/12/2026"), QStringLiteral("12:02"), QStringLiteral("14640"), QStringLiteral("14640"),
                      QStringLiteral("14640"), QStringLiteral("14640")}};
    // A page is built when both flags are set: bUpdating says a read was asked for, bReadyToRead
    // that its rows are in place. The rows are stored first, as the timer's function uses them at
    // once.
    logins.bUpdating = true;
    logins.bReadyToRead = true;
    BackgroundReads::HistoriesCallsChatsDatebook();
    EXPECT_FALSE(logins.bUpdating);
    auto *grid = window->findChild<QTableWidget *>(QStringLiteral("grdHistoryLoginHistory"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->item(0, 1), nullptr);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Agente Um"));
    delete std::exchange(ValidateHistory, nullptr);
}

TEST_F(ProgramWiringTest, TheSystemInfoMenuOpensTheUsersAndTheTimerBuildsTheListOnceItsReadEnds)
{
    ValidateSystemInfo = new TValidateSystemInfo();
    window->moduleButtons->MenuItem("mniSystemInfo")->setEnabled(true);
    window->moduleButtons->MenuItem("mniSystemInfo")->trigger();
    EXPECT_EQ(window->pgcMain->currentWidget()->objectName(), QStringLiteral("tabSystemInfo"));
    auto *pages = window->findChild<PageControl *>(QStringLiteral("pgcSystemInfo"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tabSystemInfoUserExtensionsList"));

    TSystemInfoGeneric &users = MyAppControl.MySystemInfoInfo.MyUserExtensionsList;
    users.vList = {{QStringLiteral("311"), QStringLiteral("Carla Suporte"), QStringLiteral("Equipe Suporte"),
                    QStringLiteral("Carla Suporte")}};
    users.nTotal = 1;
    users.bUpdating = true;
    // With bReadyToRead not yet raised, this pass must leave the read pending, even though the
    // rows are already in the record.
    BackgroundReads::HistoriesCallsChatsDatebook();
    EXPECT_TRUE(users.bUpdating);
    users.bReadyToRead = true;
    BackgroundReads::HistoriesCallsChatsDatebook();
    EXPECT_FALSE(users.bUpdating);
    auto *grid = window->findChild<QTableWidget *>(QStringLiteral("grdSystemInfoUserExtensionsList"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->item(0, 2), nullptr);
    // The grid does not follow the record's field order: column 2 shows the person's name, while
    // the record's field 2 holds the team, "Equipe Suporte".
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Carla Suporte"));

    // With the telephony off a clicked extension still reaches the number box, with a warning.
    MyLoginConf.bFoneAct = false;
    // Column 0 of the row holds extension 311, the value expected in the number box.
    emit grid->cellPressed(0, 0);
    EXPECT_EQ(Number(), QStringLiteral("311"));
    ASSERT_FALSE(notifier.trayMessages.isEmpty());
    EXPECT_TRUE(notifier.trayMessages.constLast().sText.contains(QStringLiteral("3185 - ")));
    delete std::exchange(ValidateSystemInfo, nullptr);
}

TEST_F(ProgramWiringTest, TheRingNoAnswerSearchClearsTheMarkAndAClickedNumberGoesToTheTelephony)
{
    ValidateHistory = new TValidateHistory();
    // The global window pointer is set for the code that reaches the window through it. It must be
    // null again before TearDown() deletes the window.
    frmPrincipal = window;
    MyLoginConf.bFoneExibirHistorico = true;
    window->moduleButtons->MenuItem("mniHistory")->setEnabled(true);
    window->moduleButtons->MenuItem("mniHistory")->trigger();
    auto *pages = window->findChild<PageControl *>(QStringLiteral("pgcHistory"));
    ASSERT_NE(pages, nullptr);

    // The queue counters report a new unanswered call: the side bar's entry is marked.
    MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter = 0;
    ASSERT_TRUE(TExecGetGenericInfoWSThread::ApplyGenericInfo(0, 0, 1));
    IndexedImage *entry = Image("imgHistorySideBarHistoryRNA");
    EXPECT_EQ(entry->property("Tag").toInt(), 1);
    emit entry->clicked();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tabHistoryRNA"));
    EXPECT_EQ(entry->ImageIndex(), 35);
    // Opening the page leaves the entry on picture 35. Running the search is what is checked to
    // bring Tag back to 0 and the picture to 33.
    window->findChild<QPushButton *>(QStringLiteral("cmdHistoryRNAHistorySearchExec"))->click();
    EXPECT_EQ(entry->property("Tag").toInt(), 0);
    EXPECT_EQ(entry->ImageIndex(), 33);

    // The one-second timer builds the page once the read ends; the caller's number dials.
    TCallHistoryRNA &rna = MyAppControl.MyHistoryInfo.MyRNAHistory;
    rna.vCalls = {{QStringLiteral("5701"), QStringLiteral("14/12/2026 09:12"), QStringLiteral("(11) 3333-4444"),
                   QStringLiteral("Sistema"), QStringLiteral("Não Atendida"), QStringLiteral(" - ")}};
    rna.bUpdating = true;
    rna.bReadyToRead = true;
    BackgroundReads::HistoriesCallsChatsDatebook();
    auto *grid = window->findChild<QTableWidget *>(QStringLiteral("grdHistoryRNAHistory"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->item(0, 2), nullptr);
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    window->findChild<QWidget *>(QStringLiteral("pnlCmdTelephony"))->setEnabled(true);
    // Column 2 is the caller's number. Its brackets, blank and dash are dropped on the way, so
    // "(11) 3333-4444" becomes 1133334444 in the number box.
    emit grid->cellPressed(0, 2);
    EXPECT_EQ(window->pgcMain->currentWidget()->objectName(), QStringLiteral("tabTelephony"));
    EXPECT_EQ(Number(), QStringLiteral("1133334444"));
    for (const RecordingNotifier::Shown &shown : notifier.trayMessages)
        EXPECT_FALSE(shown.sText.startsWith(QStringLiteral("3185"))) << shown.sText.toStdString();
    frmPrincipal = nullptr;
    delete std::exchange(ValidateHistory, nullptr);
}

// An e-mail appointment's action goes through the hook the start-up installs:
// the offline tab opens on a new message to the appointment's address.
TEST_F(ProgramWiringTest, AnEMailAppointmentsActionOpensANewMessageToItsAddress)
{
    // This controller is not made by the fixture, and its start of the day has to run before the
    // offline tab is opened by the appointment's action.
    ValidateOfflineMessage = new TValidateOfflineMessage();
    ValidateOfflineMessage->StartOfTheDay();
    frmPrincipal = window;
    MyLoginConf.bMensageriaAct = true;
    window->findChild<QWidget *>(QStringLiteral("pnlCmdOfflineMessage"))->setEnabled(true);
    TAppointmentValues mail;
    mail.nType = 2;
    mail.sData = QStringLiteral(" ana@example.com ");
    mail.tDate = QDate::currentDate();
    mail.tStart = QTime(10, 0);
    mail.tEnd = QTime(10, 30);
    // The call fills in the slot given to the appointment's view. The slot is then the index of
    // that view's controls in the global array, so it is used only after the call has succeeded.
    int nSlot = -1;
    ASSERT_TRUE(DatebookEdit::DatebookViewAtAutoExec(QStringLiteral("130"), mail, nSlot));
    QTest::mouseClick(MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)].imgDatebookDatebookViewTypeExecute,
                      Qt::LeftButton);

    EXPECT_EQ(window->pgcMain->currentWidget()->objectName(), QStringLiteral("tabOfflineMessage"));
    ASSERT_NE(CurrentOfflineMessageTab(), nullptr);
    MessageViewTab *shown = CurrentOfflineMessageTab()->ShownViewTab();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value"))->text(),
              QStringLiteral("ana@example.com"));
    // The appointment's view is closed by its slot while the window and the global pointer to it
    // are still in place.
    DatebookEdit::DatebookCancelEdit(nSlot);
    frmPrincipal = nullptr;
    delete std::exchange(ValidateOfflineMessage, nullptr);
}

// A call-back stored by a call's classification after the login's list read
// is read in when the agent next opens the datebook from the toolbar; an
// opening with nothing stored since reads nothing.
TEST_F(ProgramWiringTest, TheDatebookOpenedAfterAClassificationsCallBackReadsItsListAgain)
{
    ValidateCRM = new TValidateCRM();
    frmPrincipal = window;
    MyLoginConf.bDatebookAct = true;
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    // The agent's code and the system time are set before the list is first read, standing for
    // what a login would have left.
    MyLoginConf.tSYSDataHora = QDateTime::currentDateTime();
    TCRMDatebookInfo &flags = MyAppControl.MyCRMInfo.MyDatebook;
    // The login's read, over once its thread answered.
    ASSERT_TRUE(DatebookList::StartAtLogin());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(flags.bReadyToGetList); }, 10000));
    ASSERT_TRUE(DatebookList::ListSecondStep());
    auto *button = window->findChild<QWidget *>(QStringLiteral("pnlCmdDatebook"));
    ASSERT_NE(button, nullptr);
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(flags.bUpdatingList) << "the first opening shows what the login read";

    ClassificationServices::TDatebookMainParams callBack;
    // The call-back is for tomorrow and under the logged-in agent's own code.
    callBack.sData = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    callBack.sHoraInicio = QStringLiteral("10:00");
    callBack.sHoraTermino = QStringLiteral("10:10");
    callBack.sAssunto = QStringLiteral("Retornar contato");
    callBack.sAgenteCod = MyLoginConf.sAgenteCod;
    callBack.bThreaded = true;
    // No database answers in this test, so what is checked is that storing a call-back leaves the
    // list due for a new read, not that the new row appears in it.
    ClassificationServices::InsertDatebookMain(callBack);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(flags.bUpdatingList) << "the opening reads the list again";

    // The second read is carried to its end as well. The last click then finds nothing pending and
    // nothing newly stored, so bUpdatingList must stay false; this shows that one call-back causes
    // one new read, not one at each opening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(flags.bReadyToGetList); }, 10000));
    ASSERT_TRUE(DatebookList::ListSecondStep());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(flags.bUpdatingList);
    frmPrincipal = nullptr;
    delete std::exchange(ValidateCRM, nullptr);
}

} // namespace
