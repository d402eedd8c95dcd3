#include "core/records/InstanceIdentity.h"
#include "core/records/Variables.h"
#include "login/workingday/WorkingDayBegun.h"
#include "platform/os/HandOffMessage.h"
#include "support/HostileMarkupTexts.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "platform/os/NestedLoop.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        MyAppInfo.bForceAppTerminate = false;
        MyAppInfo.tLogoutType = 1;
        SetWorkingDayBegun(true);
        nLanguage = LANGUAGE_BR;
        window = std::make_unique<TfrmPrincipal>();
        window->CloseDownHooks.UpdateAgentStateMachine = [this](TAgentStateMachine_OPT tAction, const QString &sId1,
                                                               const QString &, const QString &sParam) {
            recorded.append(QString::number(tAction) + QLatin1Char(':') + sId1 + QLatin1Char(':') + sParam);
        };
        // The close-down waits for four ticks of the one-second timer; here they come fast.
        window->tmrOneSec->setInterval(5);
        window->tmrOneSec->start();
    }

    bool AskToClose()
    {
        bool bCanClose = false;
        window->FormCloseQuery(bCanClose);
        return bCanClose;
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    QStringList recorded;
    std::unique_ptr<TfrmPrincipal> window;
};

// The modules put names and texts from the database and the callers in their
// controls' hints as they are; the window shows every hint as written.
TEST_F(MainWindowTest, HintsShowTheirTextAsWrittenAndReadNoFile)
{
    QTemporaryDir folder;
    const QString sImage = folder.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(SaveProbePicture(sImage));
    const FileOpenWatch watch(sImage);
    auto *control = new QLabel(QStringLiteral("Ana"), window.get());
    for (const QString &sText : HostileMarkupTexts(sImage)) {
        control->setToolTip(sText);
        const QPoint at(2, 2);
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QCoreApplication::sendEvent(control, &help);
        EXPECT_EQ(ShownAsToolTip(QToolTip::text()).simplified(),
                  QString(sText).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified())
            << sText.left(40).toStdString();
        QToolTip::hideText();
        ASSERT_FALSE(watch.Opened()) << sText.left(40).toStdString();
    }
}

TEST_F(MainWindowTest, RefusesSizesBelowTheMinimum)
{
    const std::vector<std::tuple<int, int, bool>> cases{
        {1024, 708, true}, {1023, 708, false}, {1024, 707, false}, {1920, 1080, true}};
    for (const auto &[nWidth, nHeight, bAllowed] : cases)
        EXPECT_EQ(TfrmPrincipal::FormCanResize(nWidth, nHeight), bAllowed) << nWidth << "x" << nHeight;
    EXPECT_EQ(window->minimumSize(), QSize(1024, 708)) << "no frame around the window here";
    // Inside a frame of 8 pixels at the sides and below and a caption of 31,
    // the client area may shrink to 1008 x 669.
    EXPECT_EQ(TfrmPrincipal::MinimumClientSize(QMargins(8, 31, 8, 8)), QSize(1008, 669));
}

// A hand-off with our marker gives its parameters in order, without a window
// (one may come before any is built); another marker is refused.
TEST_F(MainWindowTest, HandOffWithOurMarkerGivesEachParameterInOrder)
{
    QStringList vParams;
    EXPECT_EQ(TfrmPrincipal::WMCopyData(InstanceIdentity::nHandOffMarker,
                                        EncodeParameterBlock({"--startapp", "username=ana", "dial_string=tel:123"}),
                                        vParams),
              1);
    EXPECT_EQ(vParams, QStringList({"--startapp", "username=ana", "dial_string=tel:123"}));
    EXPECT_EQ(TfrmPrincipal::WMCopyData(InstanceIdentity::nHandOffMarker, EncodeParameterBlock({}), vParams), 1);
    EXPECT_TRUE(vParams.isEmpty());
    vParams.clear();
    EXPECT_EQ(TfrmPrincipal::WMCopyData(InstanceIdentity::nHandOffMarker + 1, EncodeParameterBlock({"a"}), vParams), 0);
    EXPECT_TRUE(vParams.isEmpty());
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(MainWindowTest, ParameterBlockLayout)
{
    const QByteArray block = EncodeParameterBlock({"a", "bc"});
    EXPECT_EQ(block.size(), 12);
    EXPECT_EQ(block, QByteArray("a\0\0\0b\0c\0\0\0\0\0", 12));
    // A block without its closing empty string still ends at its last byte.
    EXPECT_EQ(DecodeParameterBlock(QByteArray("a\0\0\0b\0", 6)), QStringList({"a", "b"}));
}

TEST_F(MainWindowTest, FirstUnsavedWorkRefusesTheClose)
{
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[3] = {true, true};
    MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified = true;
    EXPECT_FALSE(AskToClose());
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].sKind, QStringLiteral("error"));
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("1008 - ")));

    struct Case {
        std::function<void()> arrange;
        QString sCode;
    };
    const std::vector<Case> cases{
        {[] { MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified = true; }, "1012 - "},
        {[] { MyAppControl.MyCRMInfo.MyProposalsViewDynamic.bModified = true; }, "1014 - "},
        {[] { MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[9] = {true, true}; }, "1009 - "},
        {[] { MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[0] = {true, true}; }, "1010 - "},
    };
    for (const Case &c : cases) {
        MyAppControl = TAppControl{};
        c.arrange();
        EXPECT_FALSE(AskToClose());
        EXPECT_TRUE(notifier.messages.last().sText.startsWith(c.sCode)) << c.sCode.toStdString();
    }
    EXPECT_TRUE(recorded.isEmpty());
}

TEST_F(MainWindowTest, ServicesInProgressRefuseBeforeAnyQuestion)
{
    window->CloseDownHooks.CheckServicesRunning = [](bool bOnlyVerifyTelephony) { return !bOnlyVerifyTelephony; };
    EXPECT_FALSE(AskToClose());
    EXPECT_TRUE(notifier.messages.last().sText.startsWith(QStringLiteral("1006 - ")));
}

// The close question runs the event loop: a call or chat taken while it is open
// keeps the program open, refused as any close during a service is.
TEST_F(MainWindowTest, AServiceTakenWhileTheCloseQuestionIsOpenRefusesTheClose)
{
    bool bInService = false;
    window->CloseDownHooks.CheckServicesRunning = [&bInService](bool) { return bInService; };
    notifier.whileOpen = [&bInService] { bInService = true; };
    notifier.scriptedButtons = {Notifier::ButtonYes};
    EXPECT_FALSE(AskToClose());
    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_EQ(notifier.messages[0].sText, QStringLiteral("Deseja realmente fechar a aplicação?"));
    EXPECT_TRUE(notifier.messages[1].sText.startsWith(QStringLiteral("1006 - ")));
    EXPECT_TRUE(MyAppInfo.bIsRunning);
    EXPECT_TRUE(recorded.isEmpty()) << "no logout recorded";
}

// The server logs the agent out while the agent's own close question is open:
// the main timer closes the program, and the agent's "Sim" afterwards closes
// nothing a second time.
TEST_F(MainWindowTest, AForcedCloseWhileTheCloseQuestionIsOpenRecordsOneLogout)
{
    MyLoginAtivo.bDeslogado = false;
    notifier.whileOpen = [this] {
        MyLoginAtivo.bDeslogado = true;
        window->tmrMain->start(1);
        QElapsedTimer waited;
        waited.start();
        while (MyAppInfo.bIsRunning && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    notifier.scriptedButtons = {Notifier::ButtonYes};
    AskToClose();
    EXPECT_FALSE(MyAppInfo.bIsRunning);
    EXPECT_EQ(recorded, QStringList{QStringLiteral("2::3")});
    MyLoginAtivo.bDeslogado = false;
}

TEST_F(MainWindowTest, AnOpenButUnmodifiedViewAsksTheQuestion)
{
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[0] = {true, false};
    notifier.scriptedButtons = {Notifier::ButtonNo};
    EXPECT_FALSE(AskToClose());
    EXPECT_EQ(notifier.messages.last().sKind, QStringLiteral("yes-no"));
    EXPECT_EQ(notifier.messages.last().sText, QStringLiteral("Deseja realmente fechar a aplicação?"));
    EXPECT_TRUE(MyAppInfo.bIsRunning);
}

TEST_F(MainWindowTest, ClosingWhilePausedNamesThePauseAndUnpausesBeforeTheLogout)
{
    MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
    MyAppControl.MyPauseControl.sPauseName = QStringLiteral("Almoço");
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("12");
    notifier.scriptedButtons = {Notifier::ButtonYes};

    EXPECT_TRUE(AskToClose());
    EXPECT_EQ(notifier.messages.last().sText,
              QStringLiteral("1005 - Você esta em Pausa Almoço. Deseja mesmo assim fechar a aplicação?"));
    EXPECT_FALSE(MyAppInfo.bIsRunning);
    EXPECT_EQ(recorded, QStringList({"4:12:1", "2::1"}));
    EXPECT_EQ(notifier.trayMessages.last().sText, QStringLiteral("Finalizando processos de Logoff..."));
    EXPECT_GE(MyAppInfo.nTimesToClose, 4);
}

TEST_F(MainWindowTest, SessionEndClosesWithoutQuestionOrChecks)
{
    window->CloseDownHooks.CheckServicesRunning = [](bool) { return true; };
    MyAppControl.MyPauseControl.tState = PAUSE_CHANGING_PAUSE;
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("7");
    MyAppControl.MyPauseControl.bPauseExpiredTimeWindow = true;

    EXPECT_TRUE(window->ExecQueryEndSession());
    EXPECT_TRUE(notifier.messages.isEmpty());
    // The expired-pause lock window is up at session end: no unpause.
    EXPECT_EQ(recorded, QStringList({"2::5"}));
}

// The session's end or the server's logout comes while a handler waits in a
// box for the agent's answer: the box is dismissed, the handler runs to its
// end with the module controllers still there, and only then the close-down
// frees them and records the logout.
class ForcedEndWhileABoxIsUpTest : public MainWindowTest
{
protected:
    void EndWhileABoxIsUp(const std::function<void()> &end, const QString &sLogout)
    {
        // A session's end in an earlier test told the application to leave
        // every loop from then on, a box's too; a run of its own loop clears that.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        MyAppInfo.bIsRunning = true;
        bool bHandlerEnded = false;
        bool bFreedUnderTheHandler = false;
        int nAnswer = -1;
        QStringList vRecordedWhenAnswered{QStringLiteral("not answered")};
        window->CloseDownHooks.FreeModuleControllers = [&] { bFreedUnderTheHandler = !bHandlerEnded; };
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                const QWidgetList vWindows = QApplication::topLevelWidgets();
                const auto box = std::find_if(vWindows.cbegin(), vWindows.cend(), [](const QWidget *shown) {
                    return qobject_cast<const QMessageBox *>(shown) && shown->isVisible();
                });
                ASSERT_NE(box, vWindows.cend());
                ASSERT_EQ(NestedLoop::Open(), 1);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(*box));
                end();
            });
            WidgetNotifier boxes;
            nAnswer = boxes.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                        QStringLiteral("Salvar o contato?"));
            vRecordedWhenAnswered = recorded;
            bHandlerEnded = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([] { return !MyAppInfo.bIsRunning; }, 10000));
        EXPECT_EQ(nAnswer, Notifier::ButtonNone);
        EXPECT_TRUE(vRecordedWhenAnswered.isEmpty()) << vRecordedWhenAnswered.join(u' ').toStdString();
        EXPECT_FALSE(bFreedUnderTheHandler);
        EXPECT_EQ(recorded, QStringList{sLogout});
    }
};

TEST_F(ForcedEndWhileABoxIsUpTest, TheSessionsEnd)
{
    EndWhileABoxIsUp([this] { window->ExecQueryEndSession(); }, QStringLiteral("2::5"));
}

TEST_F(ForcedEndWhileABoxIsUpTest, TheServersLogout)
{
    EndWhileABoxIsUp(
        [this] {
            MyAppInfo.bForceAppTerminate = true;
            MyAppInfo.tLogoutType = 3;
            window->close();
        },
        QStringLiteral("2::3"));
}

TEST_F(MainWindowTest, AFailureDuringTheCloseDownStillRecordsTheLogoutAndLetsTheWindowClose)
{
    window->CloseDownHooks.SaveGeneralIniCloseApp = []() -> bool { throw std::runtime_error("disk full"); };
    window->CloseDownHooks.FreeModuleControllers = [] { throw std::runtime_error("controller gone"); };
    notifier.scriptedButtons = {Notifier::ButtonYes};
    EXPECT_TRUE(AskToClose());
    EXPECT_EQ(recorded, QStringList({"2::1"}));
}

TEST_F(MainWindowTest, CloseDownBeforeLoginDoesNotWaitForeverAndRecordsNothing)
{
    window->tmrOneSec->stop();
    SetWorkingDayBegun(false);
    MyAppInfo.bForceAppTerminate = true;
    // What a refused login leaves behind: the name typed, a state read.
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(AskToClose());
    EXPECT_LT(elapsed.elapsed(), 10000);
    EXPECT_TRUE(recorded.isEmpty()) << recorded.join(u' ').toStdString();
}

} // namespace
