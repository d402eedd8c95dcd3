/*
 * Clicks through the customer actions of a chat window and checks the traces they leave: clipboard
 * text, panel visibility, image indexes, the shown page, tray messages and outgoing calls. The
 * fixture fills position 0 and installs module hooks and a URL opener that append one text line
 * per call to a shared list, so a test can compare both the order and the arguments of the calls.
 * That list is emptied once the window has been filled, and tests with several phases clear it
 * between them. The hooks and the opener are taken out again before the base fixture is torn down.
 */
#include "ChatPositionFixture.h"

#include "chat/customer/ChatCopyPanel.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/look/SkinManager.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

// Position 0 in conversation with contact 812 and lead 57, custom fields 1
// and 4 in use, the contacts, leads and telephony modules recording what
// they are asked.
class ChatCustomerActionsTest : public ChatPositionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the position and the chat window used below belong
        // to it.
        ChatPositionFixture::SetUp();
        TChatControl &position = Position();
        position.nCtrlID = 880201;
        position.sProtocol = QStringLiteral("20261215-0002");
        position.sName = QStringLiteral("Júlia O'Neil");
        position.sEMail = QStringLiteral("julia@example.com");
        position.sPhone = QStringLiteral("+55 (11) 98888-7777");
        position.sDocument = QStringLiteral("12345678900");
        position.sQueueDesc = QStringLiteral("Fila Chat");
        position.sContactID = QStringLiteral("812");
        position.sLeadID = QStringLiteral("57");
        // Array index 0 is shown as "Campo 1" and index 3 as "Campo 4". The part after the second
        // # is the value that the copy test expects, here "São Paulo".
        position.sCustomFieldValue[0] = QStringLiteral("Y#Cidade#São Paulo");
        // The value itself contains a #, so the expected copy "A#B" fails if the text is split at
        // every # instead of just the first two.
        position.sCustomFieldValue[3] = QStringLiteral("Y#Cupom#A#B");
        TModuleHooks hooks;
        hooks.GetGenericContact = [this](TOpenGenericContact &contact, const QString &sID) {
            asked.append(QStringLiteral("contact ") + sID);
            contact.sContactID = sID;
            // Contact 812 is the one ID that is found, which lets the contact test go on to the
            // open call.
            return sID == u"812";
        };
        hooks.OpenContactView = [this](const TOpenGenericContact &contact) {
            asked.append(QStringLiteral("open contact ") + contact.sContactID);
            return true;
        };
        hooks.GetGenericLead = [this](TOpenGenericLead &lead, const QString &sID) {
            asked.append(QStringLiteral("lead ") + sID);
            lead.sLeadID = sID;
            // The lead lookup fails for every ID, so "open lead" in the list would mean that the
            // result was ignored.
            return false;
        };
        hooks.OpenLeadView = [this](const TOpenGenericLead &) {
            asked.append(QStringLiteral("open lead"));
            return true;
        };
        hooks.ShowTelephonyNumber = [this](const QString &sNumber) { asked.append(QStringLiteral("number ") + sNumber); };
        hooks.DialForRecord = [this](const QString &sNumber, TMainModuleType_OPT tModule, const QString &,
                                     const TCustomerInfoParams &customer) {
            // The second value is 1 when the call comes with MODULE_CHAT and 0 otherwise, so a
            // dial under the wrong module shows up in the recorded text.
            asked.append(QStringLiteral("dial %1 %2 %3 %4").arg(sNumber).arg(tModule == MODULE_CHAT ? 1 : 0).arg(customer.sCod, customer.sName));
            return true;
        };
        SetModuleHooks(std::move(hooks));
        // The opener records the address and reports success, so no real browser starts during the
        // tests.
        DesktopOpener::SetOpener([this](const QUrl &url) {
            asked.append(QStringLiteral("open ") + url.toString());
            return true;
        });
        // The window is filled after the hooks are in place. Whatever they record meanwhile is
        // dropped by the clear that follows, so each test starts with an empty list.
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
        asked.clear();
    }

    void TearDown() override
    {
        // The installed lambdas capture this fixture object, so leaving them set would let later
        // calls reach a destroyed object.
        SetModuleHooks({});
        DesktopOpener::SetOpener({});
        ChatPositionFixture::TearDown();
    }

    // Reduces each tray message to its first four characters after trimming, in the order shown.
    // Messages that start with 9002 are left out, so a test lists just the codes its own clicks
    // cause.
    QStringList TrayCodes() const
    {
        QStringList vCodes;
        for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
            if (const QString sText = shown.sText.trimmed(); !sText.startsWith(QStringLiteral("9002")))
                vCodes.append(sText.left(4));
        return vCodes;
    }

    QStringList asked;
};

TEST_F(ChatCustomerActionsTest, TheCopyPanelCopiesTheMainInformationWithEveryFieldInUseWhole)
{
    ChatCopyPanel &panel = *chat->CopyPanel();
    QTest::mouseClick(View().imgChatViewCopyInfo, Qt::LeftButton);
    ASSERT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.cmdChatCopyMainInfo->property("Tag").toInt(), 0);
    EXPECT_EQ(View().imgChatViewCopyInfo->ImageIndex(), 116);
    QTest::mouseClick(panel.cmdChatCopyMainInfo, Qt::LeftButton);
    // Each line ends with \r\n, the last one included. The empty order and external code keep
    // their labels, while custom fields that are not in use, such as 2 and 3, give no line at all.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Protocolo: 20261215-0002\r\nNome: Júlia O'Neil\r\nE-mail: julia@example.com\r\n"
                             "Telefone: +55 (11) 98888-7777\r\nDocumento: 12345678900\r\nPedido: \r\nCódigo Externo: \r\n"
                             "Assunto: Fila Chat\r\nCampo 1: São Paulo\r\nCampo 4: A#B\r\n"));
    // Copying closes the panel.
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.cmdChatCopyConversation->property("Tag").toInt(), -1);

    // The transfer panel and the copy panel close each other.
    QTest::mouseClick(View().imgChatViewCopyInfo, Qt::LeftButton);
    // The copy panel was opened again just above, so its being hidden afterwards is the work of
    // this click. The image index falls back from 116, open, to 114, closed.
    QTest::mouseClick(View().imgChatViewTransfer, Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(View().imgChatViewCopyInfo->ImageIndex(), 114);
}

// Under the program's skin the panel keeps the shell's 230 pixels in each
// language, the longest captions shown whole, its buttons 15 pixels from each side.
TEST_F(ChatCustomerActionsTest, TheCopyPanelKeepsItsWidthInEachLanguage)
{
    // The skin changes the style sheet and palette of the whole application, so both are kept here
    // and put back at the end for the tests that follow.
    const QString sAppSheet = qApp->styleSheet();
    const QPalette appPalette = QApplication::palette();
    ASSERT_TRUE(SkinManager::Activate(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/assets/Lib/"),
                                      QStringLiteral("SkinKyt")));
    ChatCopyPanel &panel = *chat->CopyPanel();
    // The first element names std::pair so that the list's type can be deduced; the braces after
    // it convert to that type.
    for (const auto &[nShown, sName] : {std::pair{LANGUAGE_BR, "BR"}, {LANGUAGE_US, "US"}, {LANGUAGE_ES, "ES"}}) {
        // The language has to be set before SetViewsLanguage, which brings the captions into line
        // with it.
        nLanguage = nShown;
        chat->SetViewsLanguage();
        QTest::mouseClick(View().imgChatViewCopyInfo, Qt::LeftButton);
        ASSERT_FALSE(panel.isHidden()) << sName;
        // As the window shows it: its right edge 230 pixels right of its left edge.
        EXPECT_EQ(panel.mapTo(window.get(), QPoint(panel.width(), 0)).x() - panel.mapTo(window.get(), QPoint(0, 0)).x(), 230)
            << sName;
        for (const QPushButton *button : {panel.cmdChatCopyMainInfo, panel.cmdChatCopyConversation}) {
            // 15 + 200 + 15 gives the panel's 230 pixels. The y value is compared with itself, so
            // the row a button sits in is left open.
            EXPECT_EQ(button->geometry(), QRect(15, button->y(), 200, 30)) << sName << ' ' << button->text().toStdString();
            EXPECT_FALSE(button->visibleRegion().isEmpty()) << sName;
            // The size hint is the width the caption needs under the current style; a hint above
            // 200 would mean a cut caption.
            EXPECT_LE(button->sizeHint().width(), button->width()) << sName << ' ' << button->text().toStdString();
        }
        EXPECT_EQ(panel.cmdChatCopyConversation->text(),
                  nShown == LANGUAGE_ES ? QStringLiteral("Copiar Historial de Conversación")
                  : nShown == LANGUAGE_US ? QStringLiteral("Copy Conversation History")
                                          : QStringLiteral("Copiar Histórico de Conversação"));
        // Pictures are written just when the variable names a folder; the result of saving does
        // not affect the test.
        if (const QString sShots = qEnvironmentVariable("KYT_CHAT_VIEW_SHOTS"); !sShots.isEmpty())
            window->grab().save(QDir(sShots).filePath(QStringLiteral("ChatCopyPanel_%1.png").arg(QString::fromLatin1(sName))));
        // A second click on the same image closes the panel, so the next language starts with it
        // closed.
        QTest::mouseClick(View().imgChatViewCopyInfo, Qt::LeftButton);
        EXPECT_TRUE(panel.isHidden()) << sName;
    }
    nLanguage = LANGUAGE_BR;
    qApp->setStyleSheet(sAppSheet);
    QApplication::setPalette(appPalette);
}

TEST_F(ChatCustomerActionsTest, TheContactAndTheLeadOpenByTheChatsOwnIdsOrTellWhy)
{
    WindowClicks::DoubleClick(View().imgChatViewMainContact);
    WindowClicks::DoubleClick(View().imgChatViewMainLead);
    // The contact is found and then opened. The lead is asked for but not found, so it ends with
    // tray code 9027 and no open call.
    EXPECT_EQ(asked, (QStringList{"contact 812", "open contact 812", "lead 57"}));
    EXPECT_EQ(TrayCodes(), QStringList{QStringLiteral("9027")});

    // Ids that are no number never reach the modules, whatever the hint says.
    asked.clear();
    // The 9027 from the first half would otherwise still be among the codes compared below.
    notifier->trayMessages.clear();
    Position().sContactID = QStringLiteral("812 or 1=1");
    Position().sLeadID = QStringLiteral("-5");
    // The hint carries a valid number, 813, that differs from the position's ID. A handler that
    // read the hint would record "contact 813" and break the empty list expected below.
    View().imgChatViewMainContact->setToolTip(QStringLiteral("Mensagem com Contato (813)"));
    WindowClicks::DoubleClick(View().imgChatViewMainContact);
    WindowClicks::DoubleClick(View().imgChatViewMainLead);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u',').toStdString();
    EXPECT_EQ(TrayCodes(), (QStringList{"9020", "9026"}));
}

TEST_F(ChatCustomerActionsTest, TheCustomerIsDialledWithTheDigitsOfThePhoneOnlyWithTheTelephony)
{
    MyLoginConf.bFoneAct = false;
    auto *dial = View().Find<IndexedImage>("imgChatViewInfoPhoneExecute");
    ASSERT_TRUE(dial->isVisible());
    QTest::mouseClick(dial, Qt::LeftButton);
    // "+55 (11) 98888-7777" is reduced to 5511988887777. The number is still shown with the
    // telephony off, but code 3185 takes the place of the dial.
    EXPECT_EQ(asked, QStringList{QStringLiteral("number 5511988887777")});
    EXPECT_EQ(TrayCodes(), QStringList{QStringLiteral("3185")});

    asked.clear();
    MyLoginConf.bFoneAct = true;
    QTest::mouseClick(dial, Qt::LeftButton);
    // The 1 stands for the chat module, and the customer code 880201 is the position's nCtrlID.
    EXPECT_EQ(asked, (QStringList{"number 5511988887777", "dial 5511988887777 1 880201 Júlia O'Neil"}));
}

TEST_F(ChatCustomerActionsTest, TheChatsAddressOpensOnlyAsAWebPage)
{
    struct Case {
        const char *sAddress;
        // The calls expected after the click; an empty list means the address must not be opened.
        QStringList vAsked;
    };
    const Case cases[] = {
        {"https://loja.example/pedido?id=7&x=%27", {"open https://loja.example/pedido?id=7&x=%27"}},
        {"www.loja.example", {"open http://www.loja.example"}},
        {"javascript:alert(1)", {}},
        {"file:///etc/passwd", {}},
        {"  ", {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sAddress);
        asked.clear();
        Position().sURLLink = QString::fromLatin1(test.sAddress);
        // The image is enabled for each case so that the click gets through, and a refusal comes
        // from the address rather than from a disabled image.
        View().imgChatViewOpenURL->setEnabled(true);
        QTest::mouseClick(View().imgChatViewOpenURL, Qt::LeftButton);
        EXPECT_EQ(asked, test.vAsked);
    }
}

} // namespace

namespace {

TEST_F(ChatCustomerActionsTest, TheRightBarShowsItsPagesLitAndEveryClickClosesTheSlideInPanels)
{
    ChatPositionView &view = View();
    ChatCopyPanel &panel = *chat->CopyPanel();
    struct Case {
        const char *sName;
        IndexedImage *image;
        int nPage;
        // Expected image indexes in the order main, 360 view, browser. The lit ones are 41, 43 and
        // 67, the unlit ones 40, 42 and 66.
        std::array<int, 3> vIndexes;
    };
    // The main page comes last, so the disabled images further down are tried with page 0 showing.
    const Case cases[] = {
        {"360 view", view.imgChatViewHistory, 1, {40, 43, 66}},
        {"browser", view.imgChatViewBrowser, 2, {40, 42, 67}},
        {"main", view.imgChatViewMain, 0, {41, 42, 66}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        // The panel is opened anew for each case, since the click under test closes it.
        QTest::mouseClick(view.imgChatViewCopyInfo, Qt::LeftButton);
        ASSERT_FALSE(panel.isHidden());
        QTest::mouseClick(test.image, Qt::LeftButton);
        EXPECT_TRUE(panel.isHidden());
        EXPECT_EQ(view.pgcChatViewInfo->currentIndex(), test.nPage);
        EXPECT_EQ((std::array{view.imgChatViewMain->ImageIndex(), view.imgChatViewHistory->ImageIndex(),
                              view.imgChatViewBrowser->ImageIndex()}),
                  test.vIndexes);
        // Under the pointer an image is lit; leaving it, only the shown page's stays lit.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // sendEvent delivers the event before it returns, so the index can be read at once and the
        // real pointer plays no part.
        QCoreApplication::sendEvent(view.imgChatViewHistory, &enter);
        EXPECT_EQ(view.imgChatViewHistory->ImageIndex(), 43);
        QCoreApplication::sendEvent(view.imgChatViewHistory, &leave);
        EXPECT_EQ(view.imgChatViewHistory->ImageIndex(), test.vIndexes[1]);
    }

    // A disabled main or browser image still closes the panels but shows no page; a disabled 360 view image does nothing.
    for (const auto &[image, bCloses] :
         {std::pair{view.imgChatViewBrowser, true}, {view.imgChatViewMain, true}, {view.imgChatViewHistory, false}}) {
        SCOPED_TRACE(image->objectName().toStdString());
        image->setEnabled(false);
        QTest::mouseClick(view.imgChatViewCopyInfo, Qt::LeftButton);
        ASSERT_FALSE(panel.isHidden());
        QTest::mouseClick(image, Qt::LeftButton);
        EXPECT_EQ(panel.isHidden(), bCloses);
        EXPECT_EQ(view.pgcChatViewInfo->currentIndex(), 0);
        image->setEnabled(true);
        // The disabled 360 view image leaves the panel open; clicking the copy image again closes
        // it, so the next step does not start with an open panel.
        if (!panel.isHidden())
            QTest::mouseClick(view.imgChatViewCopyInfo, Qt::LeftButton);
    }

    // The integrations' address brings the browser page into view; the reset shows the main page again.
    chat->BrowserNavigate(0, QStringLiteral("http://127.0.0.1:9/ficha?id=7"));
    EXPECT_EQ(view.pgcChatViewInfo->currentIndex(), 2);
    EXPECT_EQ(view.imgChatViewBrowser->ImageIndex(), 67);
    Position().tChatState = CHAT_STATE_ONLINE;
    // The browser page is showing at this point, so finding page 0 afterwards proves that the
    // update itself switched it back.
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    EXPECT_EQ(view.pgcChatViewInfo->currentIndex(), 0);
    EXPECT_EQ(view.imgChatViewMain->ImageIndex(), 41);
    EXPECT_EQ(view.imgChatViewBrowser->ImageIndex(), 66);
}

} // namespace
