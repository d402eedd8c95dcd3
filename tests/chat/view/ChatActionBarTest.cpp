// The action bar of a position's view as the agent works it: the slide-in
// panels, the dial pad and number box through the window's keyboard, the
// do-not-disturb picture, and what a freed view keeps of its last chat.
#include "../customer/ChatPositionFixture.h"

#include "chat/messages/ChatAttachment.h"
#include "chat/messages/ChatSendRing.h"
#include "chat/positions/ChatIntegrationValues.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/view/panels/ChatDialPad.h"
#include "platform/ui/IndexedImage.h"
#include "ui/shell/keys/MainWindowKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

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
};

TEST_F(ChatActionBarTest, ATabClickClosesTheTransferPanelSoItCannotHandAwayTheChatShownBefore)
{
    MyLoginConf.nChatSalasQde = 2;
    ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(1));
    chat->imgChatViewTabControlClick(0);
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

TEST_F(ChatActionBarTest, AFreedViewKeepsNoPageAndNoFieldNameOfTheLastChat)
{
    View().txtChatViewBrowser->setText(QStringLiteral("https://example.com/pedido/77"));
    View().lblChatViewAdditionalFieldDesc[0]->setText(QStringLiteral("CPF do cliente"));
    Position().tChatState = CHAT_STATE_REQUESTED;

    chat->UpdateWindowInfo(0);

    EXPECT_EQ(View().txtChatViewBrowser->text(), QStringLiteral("about:blank"));
    EXPECT_EQ(View().lblChatViewAdditionalFieldDesc[0]->text(), QStringLiteral("Campo 1"));
    EXPECT_EQ(View().lblChatViewAdditionalFieldDesc[19]->text(), QStringLiteral("Campo 20"));
}

TEST_F(ChatActionBarTest, AFileOfAKindTheChannelRefusesIsNeitherQueuedNorShown)
{
    Position().nHistID = 91077;
    Position().tChannelType = 101;
    Position().sAttachmentFilterExts = QStringLiteral("pdf,jpg");
    MyAppInfo.sUserHomePath = QDir::tempPath() + QStringLiteral("/kyt_chat_attach_") +
                              QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/');
    const QString sFile = MyAppInfo.sUserHomePath + QStringLiteral("setup.exe");
    QDir().mkpath(MyAppInfo.sUserHomePath);
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MZ");
    file.close();

    EXPECT_FALSE(chat->AttachFile(0, sFile));

    EXPECT_EQ(chat->MySendMsgFifo->Count(), 0);
    EXPECT_FALSE(View().rtfChatViewConversationText->toPlainText().contains(QStringLiteral("setup")));
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.endsWith(QStringLiteral("pdf, jpg")));
    QDir(MyAppInfo.sUserHomePath).removeRecursively();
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
