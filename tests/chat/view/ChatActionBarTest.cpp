// The action bar of a position's view as the agent works it: the slide-in
// panels, the dial pad and number box through the window's keyboard, the
// do-not-disturb picture, and what a freed view keeps of its last chat.
#include "../calls/ChatClassificationQueue.h"
#include "../customer/ChatPositionFixture.h"

#include "chat/messages/ChatAttachment.h"
#include "chat/messages/ChatSendRing.h"
#include "chat/positions/ChatIntegrationValues.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/view/panels/ChatDialPad.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/look/QueueWaitImages.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "support/WindowClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

namespace {

class ChatActionBarTest : public ChatPositionFixture
{
protected:
    // A free position 0 that may start chats, its number box in the window's focus.
    QComboBox &FocusedNumberBox()
    {
        MyAppControl.MyChatInfo.bOutgoingEnabled = true;
        Position().tChatState = CHAT_STATE_REQUESTED;
        chat->UpdateWindowInfo(0);
        QComboBox *box = View().cboChatViewNumber;
        QApplication::setActiveWindow(window.get());
        box->setFocus();
        WaitUntil([box] { return box->hasFocus(); }, 2000);
        return *box;
    }

    // A file of the agent's own folder, which the test removes at its end.
    QString AgentFile(const QString &sName, const QByteArray &bytes)
    {
        sAgentFolder = QDir::tempPath() + QStringLiteral("/kyt_chat_attach_") +
                       QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/');
        MyAppInfo.sUserHomePath = sAgentFolder;
        QDir().mkpath(sAgentFolder);
        QFile file(MyAppInfo.sUserHomePath + sName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    void TearDown() override
    {
        if (!sAgentFolder.isEmpty())
            QDir(sAgentFolder).removeRecursively();
        ChatPositionFixture::TearDown();
    }

    QString sAgentFolder;
};

TEST_F(ChatActionBarTest, ATabClickClosesTheTransferPanelSoItCannotHandAwayTheChatShownBefore)
{
    MyLoginConf.nChatSalasQde = 2;
    ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(1));
    ClickTab(0);
    for (int nChatPos : {0, 1}) {
        TChatControl &position = MyAppControl.MyChatInfo.MyChatControl[nChatPos];
        position.tChatState = CHAT_STATE_INCHAT;
        position.nCtrlID = position.nHistID = 91000 + nChatPos;
    }
    IndexedImage *transfer = View().imgChatViewTransfer;
    transfer->setEnabled(true);
    QTest::mouseClick(transfer, Qt::LeftButton);
    ChatTransferPanel *panel = chat->TransferPanel();
    ASSERT_EQ(panel->Position(), 0);
    ASSERT_TRUE(panel->isVisible());

    // The agent turns to the second chat by its tab, then presses the panel's button.
    auto *secondTab = window->findChild<IndexedImage *>(QStringLiteral("imgChatTabControl1"));
    ASSERT_NE(secondTab, nullptr);
    QTest::mouseClick(secondTab, Qt::LeftButton);
    ASSERT_EQ(chat->VisiblePosition(), 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->Position(), -1);
    EXPECT_EQ(transfer->ImageIndex(), 119);
    panel->cmdChatTransfer->setEnabled(true);
    panel->cmdChatTransfer->click();

    EXPECT_TRUE(CallsOf(QStringLiteral("spChatTransfer_v2")).isEmpty());
    EXPECT_EQ(Position().tChatState, CHAT_STATE_INCHAT);
}

// The transfer panel drops down as the window's other panels do: its two rows
// 60 apart from 20, each list 20 under its grey label, the button at 140 under
// the last list, the panel 40 below it.
TEST_F(ChatActionBarTest, TheTransferPanelStacksItsRowsAsTheOtherDropDownPanels)
{
    Position().tChatState = CHAT_STATE_INCHAT;
    Position().nCtrlID = Position().nHistID = 91000;
    IndexedImage *transfer = View().imgChatViewTransfer;
    transfer->setEnabled(true);
    QTest::mouseClick(transfer, Qt::LeftButton);
    ChatTransferPanel *panel = chat->TransferPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(230, 180));
    EXPECT_EQ(panel->lblChatTransferQueue->pos(), QPoint(15, 20));
    EXPECT_EQ(panel->cboChatTransferQueue->pos(), QPoint(15, 40));
    EXPECT_EQ(panel->lblChatTransferExten->pos(), QPoint(15, 80));
    EXPECT_EQ(panel->cboChatTransferExten->pos(), QPoint(15, 100));
    EXPECT_EQ(panel->cmdChatTransfer->pos(), QPoint(140, 140));
    for (QLabel *label : {panel->lblChatTransferQueue, panel->lblChatTransferExten}) {
        // The text's darkest pixel is the label's colour.
        const QImage shot = label->grab().toImage();
        int nDarkest = 255;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                nDarkest = std::min(nDarkest, qGray(shot.pixel(x, y)));
        EXPECT_NEAR(nDarkest, 0x7A, 8) << label->objectName().toStdString();
    }
}

// A message for a position while no view is shown and another position
// holds a chat flags the position's tab instead of bringing it forward.
TEST_F(ChatActionBarTest, AMessageWhileNoViewIsShownAlertsItsTabWhenTheFirstPositionIsInUse)
{
    MyLoginConf.nChatSalasQde = 2;
    ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(1));
    for (int nChatPos : {0, 1}) {
        MyAppControl.MyChatInfo.MyChatViewDynamic[nChatPos].bUsed = true;
        MyAppControl.MyChatInfo.MyChatControl[nChatPos].tChatState = CHAT_STATE_INCHAT;
    }
    View().hide();
    chat->PositionView(1)->hide();
    ASSERT_EQ(chat->VisiblePosition(), -1);

    chat->UpdateConversation(1, QStringLiteral("15/12/2026 10:00:00"), CHAT_TYPE_CUSTOMER, QStringLiteral("oi"), false,
                             QString());

    EXPECT_TRUE(MyAppControl.MyChatInfo.MyChatViewDynamic[1].bAlert);
    EXPECT_EQ(chat->VisiblePosition(), -1);
}

// The wrap-up of a room not shown is about to be classified by its time-out:
// its tab shows it as a message would; the room shown needs no flag, nor a
// room freed meanwhile.
TEST_F(ChatActionBarTest, AWrapUpRunningOutFlagsItsTabWhileAnotherRoomIsShown)
{
    MyLoginConf.nChatSalasQde = 2;
    ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(1));
    ClickTab(0);
    auto *secondTab = window->findChild<IndexedImage *>(QStringLiteral("imgChatTabControl1"));
    ASSERT_NE(secondTab, nullptr);
    const int nAtRest = secondTab->ImageIndex();
    ASSERT_TRUE(chat->FlagWrapUpEnding(0));
    EXPECT_FALSE(MyAppControl.MyChatInfo.MyChatViewDynamic[0].bAlert);
    ASSERT_TRUE(chat->FlagWrapUpEnding(1));
    EXPECT_TRUE(MyAppControl.MyChatInfo.MyChatViewDynamic[1].bAlert);
    EXPECT_NE(secondTab->ImageIndex(), nAtRest);
    ClickTab(1);
    EXPECT_FALSE(MyAppControl.MyChatInfo.MyChatViewDynamic[1].bAlert);

    // A room freed shows the free room's picture, whether or not its wrap-up had flagged it.
    const auto secondTabPicture = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->findChild<IndexedImage *>(QStringLiteral("imgChatTabControl1"))->ImageIndex();
    };
    ClickTab(0);
    TChatControl &second = MyAppControl.MyChatInfo.MyChatControl[1];
    second.tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(1));
    const int nFree = secondTabPicture();
    second.tChatState = CHAT_STATE_INCHAT;
    MyAppControl.MyChatInfo.MyChatViewDynamic[1].bUsed = true;
    ASSERT_TRUE(chat->FlagWrapUpEnding(1));
    ASSERT_NE(secondTabPicture(), nFree);
    second.tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(1));
    EXPECT_FALSE(MyAppControl.MyChatInfo.MyChatViewDynamic[1].bAlert);
    EXPECT_EQ(secondTabPicture(), nFree);
}

// The main page's image lights under the pointer; leaving puts it at rest
// only while it is enabled.
TEST_F(ChatActionBarTest, TheMainPagesImageKeepsItsLookOnLeavingWhileDisabled)
{
    IndexedImage *main = View().imgChatViewMain;
    View().ShowPage(ChatPositionView::nHistoryPage);
    for (const bool bEnabled : {true, false}) {
        main->setEnabled(bEnabled);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(main, &enter);
        ASSERT_EQ(main->ImageIndex(), 41);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(main, &leave);
        EXPECT_EQ(main->ImageIndex(), bEnabled ? 40 : 41) << bEnabled;
    }
}

// The chat's controller ends, its views with it, while the window stays open
// and the pointer rests on the shown view's tab or on one of its pictures:
// the views go from under the pointer.
TEST_F(ChatActionBarTest, TheViewsGoFromUnderThePointerRestingOnTheirTabOrPicture)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    MyLoginConf.nChatSalasQde = 2;
    for (const char *sRestingOn : {"imgChatTabControl1", "imgChatViewHistory1"}) {
        if (!chat) {
            chat = std::make_unique<TValidateChat>();
            ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(0));
        }
        ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(1));
        const QPointer<ChatPositionView> shown = chat->PositionView(1);
        auto *control = shown->findChild<IndexedImage *>(QString::fromLatin1(sRestingOn));
        ASSERT_NE(control, nullptr) << sRestingOn;
        WindowClicks::RestOn(control);
        ASSERT_TRUE(control->underMouse()) << sRestingOn;

        chat.reset();

        EXPECT_TRUE(shown.isNull()) << sRestingOn;
    }
}

TEST_F(ChatActionBarTest, TheSlideInPanelsExcludeEachOtherAndEscClosesThem)
{
    MyAppControl.MyChatInfo.bOutgoingEnabled = true;
    Position().tChatState = CHAT_STATE_REQUESTED;
    chat->UpdateWindowInfo(0);
    QTest::mouseClick(View().imgChatViewRoute, Qt::LeftButton);
    auto *route = window->findChild<QWidget *>(QStringLiteral("pnlChatRoute"));
    ASSERT_TRUE(route && route->isVisible());
    EXPECT_EQ(View().imgChatViewRoute->ImageIndex(), 27);

    QTest::mouseClick(View().imgChatViewDialPad, Qt::LeftButton);
    ChatDialPad *pad = chat->DialPad();
    EXPECT_TRUE(pad->isVisible());
    EXPECT_FALSE(route->isVisible());
    EXPECT_EQ(View().imgChatViewRoute->ImageIndex(), 25);
    EXPECT_EQ(View().imgChatViewDialPad->ImageIndex(), 30);

    // Esc on the chat tab, the focus nowhere near the number box.
    window->setFocus();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(View().imgChatViewDialPad->ImageIndex(), 28);

    // A click on the bar beside its buttons, and one on a button it holds disabled, close them too.
    auto *bar = View().Find<QWidget>("pnlChatViewActions");
    const QWidget *hangUp = View().imgChatViewDialHangUp;
    const QPoint beside(hangUp->geometry().right() + 20, bar->height() / 2);
    ASSERT_EQ(bar->childAt(beside), nullptr);
    for (QWidget *target : {static_cast<QWidget *>(bar), static_cast<QWidget *>(View().imgChatViewCopyInfo)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        QTest::mouseClick(View().imgChatViewDialPad, Qt::LeftButton);
        ASSERT_TRUE(pad->isVisible());
        ASSERT_FALSE(View().imgChatViewCopyInfo->isEnabled());
        WindowClicks::Click(target, target == bar ? beside : QPoint(10, 10));
        EXPECT_FALSE(pad->isVisible());
        EXPECT_EQ(View().imgChatViewDialPad->ImageIndex(), 28);
    }
}

// Without outgoing chats the number box is disabled: a press on it changes
// nothing, so the keys still bring the focus to the box when it is enabled.
TEST_F(ChatActionBarTest, APressOnTheDisabledNumberBoxLeavesItsFocusFlagAndText)
{
    MyAppControl.MyChatInfo.bOutgoingEnabled = false;
    Position().tChatState = CHAT_STATE_REQUESTED;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    QComboBox *box = View().cboChatViewNumber;
    ASSERT_FALSE(box->isEnabled());
    MyWindowComponentInfo.MyPanelChatInfo.bIsFocusedcboNumber = false;
    const QString sShown = box->currentText();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(MyWindowComponentInfo.MyPanelChatInfo.bIsFocusedcboNumber);
    EXPECT_EQ(box->currentText(), sShown);
}

TEST_F(ChatActionBarTest, TheNumberBoxTakesDialCharactersOnlyAndTheClearKeysEraseAroundTheCaret)
{
    QComboBox &box = FocusedNumberBox();
    ASSERT_TRUE(box.hasFocus());
    struct Step {
        const char *sName;
        std::function<void()> type;
        QString sExpected;
    };
    const Step steps[] = {
        {"letters and blanks are dropped", [&] { QTest::keyClicks(&box, QStringLiteral("1a2 *#b3")); },
         QStringLiteral("12*#3")},
        {"Backspace erases before the caret", [&] { QTest::keyClick(&box, Qt::Key_Backspace); },
         QStringLiteral("12*#")},
        {"a dial-pad key writes at the caret",
         [&] {
             box.lineEdit()->setCursorPosition(1);
             QTest::mouseClick(chat->DialPad()->findChild<IndexedImage *>(QStringLiteral("imgChatDPD9")),
                               Qt::LeftButton);
         },
         QStringLiteral("192*#")},
        {"Delete erases after the caret", [&] { QTest::keyClick(&box, Qt::Key_Delete); },
         QStringLiteral("19*#")},
        {"Ctrl+V pastes the dial characters", [&] {
             QApplication::clipboard()->setText(QStringLiteral("+55 (11) x"));
             box.lineEdit()->end(false);
             QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
         },
         QStringLiteral("19*#5511")},
    };
    for (const Step &step : steps) {
        step.type();
        EXPECT_EQ(box.currentText(), step.sExpected) << step.sName;
        EXPECT_EQ(MyWindowComponentInfo.MyPanelChatInfo.sDigits, step.sExpected) << step.sName;
    }

    // Enter dials what the box holds: with no engine chosen the agent is asked for one.
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    EXPECT_TRUE(notifier->trayMessages.constLast().sText.trimmed().startsWith(QStringLiteral("9038 - Selecione o Motor")))
        << notifier->trayMessages.constLast().sText.toStdString();
    // The engine list opens as by the route button, which shows its open picture.
    auto *route = window->findChild<QWidget *>(QStringLiteral("pnlChatRoute"));
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->isVisible());
    EXPECT_EQ(View().imgChatViewRoute->ImageIndex(), 27);
}

TEST_F(ChatActionBarTest, TheNumberTakesItsFiftyFirstDigitAndIgnoresTheFiftySecond)
{
    QComboBox &box = FocusedNumberBox();
    for (int n = 0; n < 51; ++n)
        ASSERT_TRUE(chat->SendDigit(QString::number(n % 10)));
    const QString sFull = box.currentText();
    EXPECT_EQ(sFull.size(), 51);
    EXPECT_TRUE(sFull.endsWith(QStringLiteral("90")));
    EXPECT_TRUE(chat->SendDigit(QStringLiteral("7")));
    EXPECT_EQ(box.currentText(), sFull);
}

TEST_F(ChatActionBarTest, TheDoNotDisturbButtonShowsWhetherTheAgentIsOutOfTheQueues)
{
    MyLoginConf.bChatExibirBotaoDND = true;
    Position().tChatState = CHAT_STATE_REQUESTED;
    chat->UpdateWindowInfo(0);
    IndexedImage *dnd = View().imgChatViewDND;
    struct Case {
        const char *sName;
        std::function<void()> act;
        int nPicture;
    };
    const Case cases[] = {
        {"free and offered", [&] { chat->SetDoNotDisturb(0, true); }, 122},
        {"manual do-not-disturb on", [&] { chat->SetManualDoNotDisturb(); }, 123},
        {"manual do-not-disturb off", [&] { chat->SetManualDoNotDisturb(); }, 122},
        {"paused (agent-wide)", [&] {
             MyAppControl.bInDND = true;
             chat->SetDoNotDisturb(0, true);
         },
         123},
        {"back from the pause", [&] {
             MyAppControl.bInDND = false;
             chat->SetDoNotDisturb(0, true);
         },
         122},
    };
    for (const Case &c : cases) {
        c.act();
        EXPECT_EQ(dnd->ImageIndex(), c.nPicture) << c.sName;
    }
}

// The chat button of the toolbar tells a free agent from one with a chat ringing, running or in wrap-up.
TEST_F(ChatActionBarTest, TheToolbarsChatButtonShowsABusyPictureWhileAnyChatRingsOrIsWrappedUp)
{
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    auto *button = window->findChild<IndexedImage *>(QStringLiteral("imgCmdChat"));
    ASSERT_NE(button, nullptr);
    Position().tChatState = CHAT_STATE_REQUESTED;
    ASSERT_TRUE(chat->SetState(0, true, false));
    const QImage idle = button->pixmap().toImage();
    ASSERT_FALSE(idle.isNull());

    ASSERT_TRUE(chat->Answer(0, 9101, 9102, 1, 101));
    const QImage busy = button->pixmap().toImage();
    EXPECT_FALSE(busy.isNull());
    EXPECT_NE(busy, idle);

    // The agent rejects the ringing chat: the position is free again.
    QTest::mouseClick(View().imgChatViewDialHangUp, Qt::LeftButton);
    ASSERT_EQ(Position().tChatState, CHAT_STATE_REQUESTED);
    EXPECT_EQ(button->pixmap().toImage(), idle);

    // The next chat ends by the customer into wrap-up: still busy.
    ASSERT_TRUE(chat->Answer(0, 9103, 9104, 1, 101));
    ASSERT_TRUE(chat->HangUp(0, BY_REMOTE, 1));
    ASSERT_TRUE(Position().bInChatClassification);
    EXPECT_EQ(button->pixmap().toImage(), busy);

    // Another room offered meanwhile does not make the agent look free.
    MyAppControl.MyChatInfo.MyChatControl[1].tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->SetState(1, false, false));
    ASSERT_EQ(MyAppControl.MyChatInfo.MyChatControl[1].tChatState, CHAT_STATE_REQUESTED);
    EXPECT_EQ(button->pixmap().toImage(), busy);
}

TEST_F(ChatActionBarTest, AChatEndedOnHoldDoesNotKeepTheHeldPictureIntoItsWrapUp)
{
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    View().imgChatViewHold->setEnabled(true);
    QTest::mouseClick(View().imgChatViewHold, Qt::LeftButton);
    ASSERT_TRUE(Position().bInHold);
    ASSERT_EQ(View().imgChatViewHold->ImageIndex(), 5);

    EXPECT_TRUE(chat->HangUp(0, BY_REMOTE, 1));

    EXPECT_TRUE(Position().bInChatClassification);
    EXPECT_FALSE(Position().bInHold);
    EXPECT_EQ(View().imgChatViewHold->ImageIndex(), 4);
}

TEST_F(ChatActionBarTest, TheFinishButtonIsLitForTheWrapUpAndAtRestOnceThePositionIsFreed)
{
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    MyLoginConf.bChatClassificacaoAutoAct = true;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    QPushButton *finish = View().cmdChatViewClassSave;
    // How far the button's face leans to orange: its mean red less its mean blue.
    const auto orangeTone = [finish] {
        QCoreApplication::processEvents();
        const QImage face = finish->grab().toImage();
        qint64 nLean = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                nLean += face.pixelColor(x, y).red() - face.pixelColor(x, y).blue();
        return nLean / (face.width() * face.height());
    };
    EXPECT_LT(orangeTone(), 10);
    // The observation reaches 35 pixels above the panel's bottom, the button 5, their right edges as one.
    for (const int nTabHeight : {708 - 90, 560}) {
        View().setGeometry(0, 0, 1024, nTabHeight);
        QCoreApplication::processEvents();
        const QWidget *panel = View().pnlChatViewClassification;
        const QWidget *memo = View().memChatViewClassObservationValue;
        EXPECT_EQ(memo->geometry().bottom() + 1, panel->height() - 35) << nTabHeight;
        EXPECT_EQ(finish->geometry().bottom() + 1, panel->height() - 5) << nTabHeight;
        EXPECT_EQ(finish->geometry().right(), memo->geometry().right()) << nTabHeight;
    }
    ASSERT_TRUE(chat->HangUp(0, BY_REMOTE, 1));
    ASSERT_TRUE(finish->isEnabled());
    EXPECT_GT(orangeTone(), 60);

    QTest::mouseClick(finish, Qt::LeftButton);

    ASSERT_FALSE(Position().bInChatClassification);
    EXPECT_FALSE(finish->isEnabled());
    EXPECT_LT(orangeTone(), 10);
    EXPECT_EQ(finish->palette().color(QPalette::ButtonText), QColor(0x77, 0x77, 0x77));
    for (const auto &[nShown, sName] : {std::pair{LANGUAGE_BR, "BR"}, {LANGUAGE_US, "US"}, {LANGUAGE_ES, "ES"}}) {
        nLanguage = nShown;
        chat->SetViewsLanguage();
        chat->ShowStateOnView(0);
        Shot(QStringLiteral("ChatAfterWrapUp_%1").arg(QString::fromLatin1(sName)));
    }
}

// The start/hang-up button says what it does from the moment the room is
// built, before any chat, and in the language the agent switches to.
TEST_F(ChatActionBarTest, TheStartButtonsHintIsThereFromTheBuildAndFollowsTheLanguage)
{
    struct Language {
        int nLanguage;
        const char *sStart;
        const char *sEnd;
    };
    const Language vLanguages[] = {{LANGUAGE_US, "Start Chat", "End"},
                                   {LANGUAGE_ES, "Comenzar Chat", "Cerrar"},
                                   {LANGUAGE_BR, "Iniciar Chat", "Encerrar"}};
    for (const bool bOutgoing : {true, false}) {
        chat.reset();
        MyAppControl.MyChatInfo.bOutgoingEnabled = bOutgoing;
        chat = std::make_unique<TValidateChat>();
        ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(0));
        EXPECT_EQ(View().imgChatViewDialHangUp->toolTip(), QString::fromUtf8(bOutgoing ? "Iniciar Chat" : "Encerrar"));
        for (const Language &language : vLanguages) {
            nLanguage = language.nLanguage;
            chat->SetViewsLanguage();
            EXPECT_EQ(View().imgChatViewDialHangUp->toolTip(),
                      QString::fromUtf8(bOutgoing ? language.sStart : language.sEnd))
                << bOutgoing << " " << language.nLanguage;
        }
    }
    // In a chat the button ends it, in whichever language comes next.
    Position().tChatState = CHAT_STATE_INCHAT;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    for (const Language &language : vLanguages) {
        nLanguage = language.nLanguage;
        chat->SetViewsLanguage();
        EXPECT_EQ(View().imgChatViewDialHangUp->toolTip(), QString::fromUtf8(language.sEnd)) << language.nLanguage;
    }
}

TEST_F(ChatActionBarTest, AFreedViewKeepsNoPageAndNoFieldNameOfTheLastChat)
{
    View().txtChatViewBrowser->setText(QStringLiteral("https://example.com/pedido/77"));
    View().lblChatViewAdditionalFieldDesc[0]->setText(QStringLiteral("CPF do cliente"));
    // The last chat narrowed the sub-classification for the lead's phones and left the 360 view and the dial pad open.
    QComboBox *sub = View().cboChatViewClassSubClassificationValue;
    sub->resize(View().cboChatViewClassClassificationValue->width() - 30, sub->height());
    MyAppControl.MyChatInfo.bOutgoingEnabled = true;
    Position().tChatState = CHAT_STATE_REQUESTED;
    chat->UpdateWindowInfo(0);
    QTest::mouseClick(View().imgChatViewHistory, Qt::LeftButton);
    QTest::mouseClick(View().imgChatViewDialPad, Qt::LeftButton);
    ASSERT_TRUE(chat->DialPad()->isVisible());

    chat->UpdateWindowInfo(0);

    EXPECT_EQ(sub->width(), View().cboChatViewClassClassificationValue->width());
    EXPECT_FALSE(chat->DialPad()->isVisible());
    EXPECT_EQ(View().pgcChatViewInfo->currentIndex(), ChatPositionView::nMainPage);
    EXPECT_EQ(View().imgChatViewMain->ImageIndex(), 41);

    EXPECT_EQ(View().txtChatViewBrowser->text(), QStringLiteral("about:blank"));
    EXPECT_EQ(View().lblChatViewAdditionalFieldDesc[0]->text(), QStringLiteral("Campo 1"));
    EXPECT_EQ(View().lblChatViewAdditionalFieldDesc[19]->text(), QStringLiteral("Campo 20"));
}

// The customer's wait in the queue shows as a green, amber or red light by
// the queue's two limits (10 and 30 seconds for a queue the agent does not
// serve), a wait equal to a limit in the lower band, at the status strip's right.
TEST_F(ChatActionBarTest, TheQueueWaitLightFollowsTheQueuesLimits)
{
    ChatClassificationQueue::SetCell(MyFilaChamadasReceptivas.vFila, 0, 0, QStringLiteral("310"));
    ChatClassificationQueue::SetCell(MyFilaChamadasReceptivas.vFila, 2, 0, QStringLiteral("60"));
    ChatClassificationQueue::SetCell(MyFilaChamadasReceptivas.vFila, 3, 0, QStringLiteral("120"));
    MyFilaChamadasReceptivas.nTotalFila = 1;
    struct Case {
        const char *sQueue;
        int nWait;
        int nLight;
        const char *sShown;
    };
    const Case cases[] = {{"310", 60, 0, "00:01:00"}, {"310", 61, 1, "00:01:01"}, {"310", 120, 1, "00:02:00"},
                          {"310", 121, 2, "00:02:01"}, {"999", 10, 0, "00:00:10"}, {"999", 11, 1, "00:00:11"},
                          {"999", 30, 1, "00:00:30"}, {"999", 31, 2, "00:00:31"}};
    auto *light = View().Find<IndexedImage>("imgChatViewInfoAnswerDuration");
    auto *wait = View().Find<QLabel>("lblChatViewInfoAnswerDuration");
    for (const Case &test : cases) {
        SCOPED_TRACE(::testing::Message() << test.sQueue << "/" << test.nWait);
        Position().sQueueCod = QString::fromLatin1(test.sQueue);
        Position().nChatQueueWaitDuration = test.nWait;
        Position().bChatClassificationParametersSet = false;
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
        EXPECT_EQ(light->ImageIndex(), test.nLight);
        EXPECT_EQ(light->size(), QSize(23, 23));
        // Drawn in its colour (a disabled picture is greyed), yet taking no click.
        EXPECT_TRUE(light->isEnabled());
        EXPECT_TRUE(light->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(QueueWaitImages().value(test.nLight).isNull());
        EXPECT_FALSE(light->isHidden());
        EXPECT_EQ(wait->text(), QString::fromLatin1(test.sShown));
        const int nStrip = View().pnlChatViewStatus->width();
        EXPECT_EQ(light->x(), nStrip - light->width() - 14);
        EXPECT_EQ(wait->x(), nStrip - 85);
        // The wait ends five pixels short of the strip's right edge, under the light.
        EXPECT_EQ(wait->x() + wait->width(), nStrip - 5);
        EXPECT_EQ(wait->y(), light->y() + light->height());
    }
    MyFilaChamadasReceptivas = {};
    // Freed, the view hides both.
    Position().tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    EXPECT_TRUE(light->isHidden());
    EXPECT_TRUE(wait->isHidden());
}

// The menu's base line runs as wide as the conversation's separator, less 6, however wide the window.
TEST_F(ChatActionBarTest, TheMenusBaseLineFollowsTheSeparator)
{
    const QWidget *separator = View().Find<QWidget>("imgChatViewSeparatorBottom");
    const QWidget *base = View().Find<QWidget>("pnlChatViewMainActionsMainLine");
    View().ShowMainSubPage(0);
    for (const int nWidth : {1024, 800, 1300}) {
        View().setGeometry(0, 0, nWidth, 618);
        QCoreApplication::processEvents();
        ASSERT_GT(separator->width(), 100) << nWidth;
        EXPECT_EQ(base->width(), separator->width() - 6) << nWidth;
    }
}

// A web chat's icon shows the channel's blue; the other channels' icons stay
// grey. None of them takes the pointer hand, as none acts on a click.
TEST_F(ChatActionBarTest, TheChatsChannelIconShowsItsColourAndTheOthersStayGrey)
{
    Position().tChatState = CHAT_STATE_INCHAT;
    Position().bChatClassificationParametersSet = false;
    Position().tChannelType = 101;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    QCoreApplication::processEvents();
    const auto bluePixels = [](QWidget *icon) {
        const QImage drawn = icon->grab().toImage();
        int nBlue = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                nBlue += pixel.blue() - pixel.red() > 60;
            }
        return nBlue;
    };
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        QWidget *icon = View().vChannelIcons[static_cast<std::size_t>(n)];
        if (n == 0) {
            EXPECT_GT(bluePixels(icon), 10);
        } else {
            EXPECT_EQ(bluePixels(icon), 0);
        }
        EXPECT_EQ(icon->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(ChatActionBarTest, AFileOfAKindTheChannelRefusesIsNeitherQueuedNorShown)
{
    Position().nHistID = 91077;
    Position().tChannelType = 101;
    Position().sAttachmentFilterExts = QStringLiteral("pdf,jpg");
    const QString sFile = AgentFile(QStringLiteral("setup.exe"), "MZ");

    EXPECT_FALSE(chat->AttachFile(0, sFile));

    EXPECT_EQ(chat->MySendMsgFifo->Count(), 0);
    EXPECT_FALSE(View().rtfChatViewConversationText->toPlainText().contains(QStringLiteral("setup")));
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.endsWith(QStringLiteral("pdf, jpg")));
}

// The chat ends and the position's next one begins while the agent picks a
// file: the file is not sent to the new customer.
TEST_F(ChatActionBarTest, AFileChosenWhileItsChatEndedGoesToNoOtherChat)
{
    Position().nHistID = 91078;
    Position().tChannelType = 101;
    const QString sFile = AgentFile(QStringLiteral("proposta.pdf"), "%PDF");
    bool bPicked = false;
    int nTries = 0;
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto *dialog = window->findChild<QFileDialog *>(QStringLiteral("dlgChatSelectFile"));
        if (!dialog || !dialog->isVisible())
            return;
        // Meanwhile the customer left and the next chat of the position began.
        Position().nHistID = 91079;
        // Accepting a name the dialog does not take would open its own "not
        // found" box: accepted only once its choice is a file, and given up
        // after a while.
        // The name typed as the agent types it: the dialog's folder view may
        // still hold an earlier test's copy of the folder.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(sFile);
        const QStringList vChosen = dialog->selectedFiles();
        const bool bTaken = !vChosen.isEmpty() && std::all_of(vChosen.begin(), vChosen.end(), [](const QString &s) {
            return QFileInfo(s).isFile();
        });
        if (bTaken) {
            picker.stop();
            bPicked = true;
            static_cast<QDialog *>(dialog)->accept();
        } else if (++nTries > 3000) {
            picker.stop();
            dialog->reject();
        }
    });
    picker.start(20);
    View().imgChatViewAttachFile->setEnabled(true);
    QTest::mouseClick(View().imgChatViewAttachFile, Qt::LeftButton);

    ASSERT_TRUE(bPicked);
    EXPECT_EQ(chat->MySendMsgFifo->Count(), 0);
    EXPECT_FALSE(View().rtfChatViewConversationText->toPlainText().contains(QStringLiteral("proposta")));
}

// The agent types a file's name and presses Enter before the dialog has
// listed its folder: the name completion, which pops up once the listing
// ends, goes with the dialog instead of floating over the chat.
TEST_F(ChatActionBarTest, NoNameCompletionStaysOverTheChatOnceAFileIsChosenWithEnter)
{
    Position().nHistID = 91081;
    Position().tChannelType = 101;
    AgentFile(QStringLiteral("foto.png"), "PNG");
    bool bTyped = false;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto *dialog = window->findChild<QFileDialog *>(QStringLiteral("dlgChatSelectFile"));
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !dialog->isVisible())
            return;
        typist.stop();
        // A folder the dialog has not listed yet; the keys come before its listing does.
        dialog->setDirectory(sAgentFolder);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("foto.png"));
        QTest::keyClick(name, Qt::Key_Return);
        bTyped = true;
    });
    typist.start(20);
    View().imgChatViewAttachFile->setEnabled(true);
    WindowClicks::Click(View().imgChatViewAttachFile);

    ASSERT_TRUE(bTyped);
    ASSERT_EQ(chat->MySendMsgFifo->Count(), 1) << "the file typed is sent";
    const auto floatingList = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<QAbstractItemView *>(top))
                return true;
        return false;
    };
    EXPECT_FALSE(WaitUntil(floatingList, 1500));
    // The next dialog opens in the folder this one ended in.
    QString sOpenedIn;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = window->findChild<QFileDialog *>(QStringLiteral("dlgChatSelectFile"));
        if (!dialog || !dialog->isVisible())
            return;
        reader.stop();
        sOpenedIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    reader.start(20);
    WindowClicks::Click(View().imgChatViewAttachFile);
    EXPECT_EQ(sOpenedIn, QDir(sAgentFolder).absolutePath());
}

// The attach dialog names a folder in the agent's language, not the machine's
// (Qt has no Portuguese "Folder" of its own).
TEST_F(ChatActionBarTest, TheAttachDialogNamesFoldersInTheAgentsLanguage)
{
    Position().nHistID = 91080;
    AgentFile(QStringLiteral("leia.txt"), "texto");
    ASSERT_TRUE(QDir(sAgentFolder).mkdir(QStringLiteral("pedidos")));
    QString sKind;
    int nTries = 0;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = window->findChild<QFileDialog *>(QStringLiteral("dlgChatSelectFile"));
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog->directory().absolutePath() != QDir(sAgentFolder).absolutePath())
            dialog->setDirectory(sAgentFolder);
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        for (int n = 0; view && n < view->model()->rowCount(view->rootIndex()); ++n)
            if (view->model()->index(n, 0, view->rootIndex()).data().toString() == QStringLiteral("pedidos"))
                sKind = view->model()->index(n, 2, view->rootIndex()).data().toString();
        if (!sKind.isEmpty() || ++nTries > 3000) {
            reader.stop();
            dialog->reject();
        }
    });
    reader.start(20);
    View().imgChatViewAttachFile->setEnabled(true);
    QTest::mouseClick(View().imgChatViewAttachFile, Qt::LeftButton);

    EXPECT_EQ(sKind, QStringLiteral("Pasta"));
    EXPECT_EQ(chat->MySendMsgFifo->Count(), 0) << "a closed dialog sends nothing";
}

TEST(ChatAttachmentKindsTest, TheEnginesListGivesTheKindsTakenAndTheDialogsFilter)
{
    struct Case {
        QString sConfigured;
        QStringList vKinds;
        QString sFile;
        bool bAllowed;
    };
    const Case cases[] = {
        {QStringLiteral("pdf,jpg,png"), {"pdf", "jpg", "png"}, QStringLiteral("/home/a/Nota.PDF"), true},
        {QStringLiteral(" *.PDF; .Jpg | png "), {"pdf", "jpg", "png"}, QStringLiteral("/home/a/foto.exe"), false},
        {QStringLiteral("pdf"), {"pdf"}, QStringLiteral("/home/a/pdf"), false},
        {QString(), {}, QStringLiteral("/home/a/anything.bin"), true},
    };
    for (const Case &c : cases) {
        const QStringList vKinds = ChatAttachment::AllowedExtensions(c.sConfigured);
        EXPECT_EQ(vKinds, c.vKinds) << c.sConfigured.toStdString();
        EXPECT_EQ(ChatAttachment::Allowed(c.sFile, vKinds), c.bAllowed) << c.sFile.toStdString();
    }
    EXPECT_EQ(ChatAttachment::DialogFilter({"pdf", "jpg"}, QStringLiteral("Todos")), QStringLiteral("*.pdf *.jpg (*.pdf *.jpg)"));
    EXPECT_EQ(ChatAttachment::DialogFilter({}, QStringLiteral("Todos")), QStringLiteral("Todos (*)"));
}

TEST(ChatIntegrationValuesTest, AChatIntegrationCarriesThePositionsChatAndItsFields)
{
    TChatControl &position = MyAppControl.MyChatInfo.MyChatControl[4];
    const TChatControl saved = position;
    position.sName = QStringLiteral("Júlia O'Neil");
    position.sQueueCod = QStringLiteral("310");
    position.nHistID = 74000001;
    position.tChannelType = 101;
    position.sIntegratorLastResult = QStringLiteral("ok");
    position.sCustomFieldValue.fill(QStringLiteral("N##"));
    position.sCustomFieldValue[0] = QStringLiteral("Y#Pedido#P-77");
    position.sCustomFieldValue[19] = QStringLiteral("Y#Protocolo# 2026#1 ");

    const QHash<QString, QString> values = ChatIntegrationValues(4);
    const std::pair<const char *, QString> expected[] = {
        {"CLIENTE_NOME", QStringLiteral("Júlia O'Neil")}, {"CALL_FILA_CODIGO", QStringLiteral("310")},
        {"CALL_HIST_ID", QStringLiteral("74000001")},     {"CALL_TIPO_CHAMADA", QStringLiteral("WEBCHAT")},
        {"LAST_RESULT", QStringLiteral("ok")},            {"CAMPO01", QStringLiteral("P-77")},
        {"CAMPO02", QString()},                           {"CAMPO20", QStringLiteral("1")},
    };
    for (const auto &[sName, sValue] : expected)
        EXPECT_EQ(values.value(QLatin1String(sName), QStringLiteral("<missing>")), sValue) << sName;
    EXPECT_FALSE(values.contains(QStringLiteral("CAMPO21")));
    EXPECT_TRUE(ChatIntegrationValues(10).isEmpty());

    SetChatIntegrationLastResult(4, QStringLiteral("ticket 12"));
    EXPECT_EQ(position.sIntegratorLastResult, QStringLiteral("ticket 12"));
    position = saved;
}

} // namespace
