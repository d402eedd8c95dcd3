#include "ChatPositionFixture.h"
#include "support/CounterRowCheck.h"

#include "chat/view/pages/ChatHistoryPage.h"
#include "core/records/ConfigLists.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/ServiceBarImages.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QDate>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>

#include <algorithm>

namespace {

// The customer of position 0 had two chats by e-mail (880101 with four
// messages, 880102 with none) and one by phone only (880104); another
// customer's chat without an e-mail (880103) and another company's chat
// with the same e-mail (880105) are no part of it.
class ChatCustomerHistoryTest : public ChatPositionFixture
{
protected:
    void SetUp() override
    {
        ChatPositionFixture::SetUp();
        MyLoginConf.nFoneAgenteHistoricoQtd = 50;
        SetServiceListStatementHooks({{THelperSQL::SetSQLGetCustomerHistory, CustomerHistoryRead::CallColumns,
                                       CustomerHistoryRows::CallRow},
                                      {THelperSQL::SetSQLGetChatCustomerHistory, CustomerHistoryRead::ChatColumns,
                                       CustomerHistoryRows::ChatRow},
                                      {THelperSQL::SetSQLGetOfflineMessageCustomerHistory,
                                       CustomerHistoryRead::OfflineMessageColumns, CustomerHistoryRows::OfflineMessageRow}});
        SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices,
                                 TValidate::ClearGeneric360ViewHistoryServices,
                                 TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
        const QString sCompany = QString::number(MyLoginConf.nEmpresaCod);
        ExecWithCleanup(
            QStringLiteral(
                "INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, telefone, nome, email, "
                "tovi_call_empresa_conf_id) VALUES "
                "(880101, NOW() - INTERVAL 2 DAY, CURDATE() - INTERVAL 2 DAY, 101, TO_BASE64('5511900008801'), "
                "TO_BASE64('Helena Histórico'), TO_BASE64('helena@88.example'), %1),"
                "(880102, NOW() - INTERVAL 9 DAY, CURDATE() - INTERVAL 9 DAY, 3, TO_BASE64('5511900008801'), "
                "TO_BASE64('Helena Histórico'), TO_BASE64('helena@88.example'), %1),"
                "(880103, NOW() - INTERVAL 3 DAY, CURDATE() - INTERVAL 3 DAY, 3, TO_BASE64('5511900008899'), "
                "TO_BASE64('Outro Cliente'), '', %1),"
                "(880104, NOW() - INTERVAL 4 DAY, CURDATE() - INTERVAL 4 DAY, 3, TO_BASE64('5511900008801'), "
                "TO_BASE64('Helena Histórico'), NULL, %1),"
                "(880105, NOW() - INTERVAL 5 DAY, CURDATE() - INTERVAL 5 DAY, 3, TO_BASE64('5511900008801'), "
                "TO_BASE64('Outra Empresa'), TO_BASE64('helena@88.example'), %1 + 1)")
                .arg(sCompany),
            QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id BETWEEN 880101 AND 880105"));
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                       "datahora, data) VALUES (880101, 880101, NOW() - INTERVAL 2 DAY, "
                                       "CURDATE() - INTERVAL 2 DAY), (880102, 880102, NOW() - INTERVAL 9 DAY, "
                                       "CURDATE() - INTERVAL 9 DAY)"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id IN (880101, 880102)"));
        // Written in an order of their own; the conversation follows the ids.
        ExecWithCleanup(
            QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (id, tipo, mensagem, file_name, "
                           "tovi_core_contatos_chat_hist_id) VALUES "
                           "(880114, 4, TO_BASE64('Atendimento encerrado.'), NULL, 880101),"
                           "(880111, 1, TO_BASE64('Olá, veja <b>isto</b> javascript:alert(1)'), NULL, 880101),"
                           "(880113, 1, TO_BASE64('segue https://example.com/nota?x=1'), 'nota.pdf', 880101),"
                           "(880112, 2, TO_BASE64('Bom dia! file:///etc/passwd'), NULL, 880101)"),
            QStringLiteral("DELETE FROM tovi_core_contatos_chat_msg WHERE id BETWEEN 880111 AND 880114"));
        Position().nCtrlID = 880199;
    }

    void TearDown() override
    {
        SetServiceListStatementHooks({});
        SetCustomer360ViewHooks({});
        DesktopOpener::SetOpener({});
        ChatPositionFixture::TearDown();
    }

    TGenericCustomerHistory &History() const { return Position().MyGenericCustomerHistory; }
    ChatHistoryPage &Page() const { return *View().pnlChatViewInfoHistory; }

    // The conversation starts, the lists are read and the timer's step builds the page.
    void StartAndBuild()
    {
        ASSERT_TRUE(chat->UpdateWindowInfo(0));
        ASSERT_TRUE(WaitUntil([this] {
            return History().MyCallCustomerHistory.bReadyToRead && History().MyChatCustomerHistory.bReadyToRead &&
                   History().MyOfflineMessageCustomerHistory.bReadyToRead;
        }));
        // As the one-second timer does once the three are in.
        for (TGeneric360ViewHistoryServices *list : {&History().MyCallCustomerHistory, &History().MyChatCustomerHistory,
                                                     &History().MyOfflineMessageCustomerHistory})
            list->bUpdating = false;
        ASSERT_TRUE(chat->CreateCustomerHistory(0));
    }

    // The page of the customer's chat built and shown, and her earlier chat 880101 chosen on its timeline.
    void ChooseEarlierChat()
    {
        Position().sEMail = QStringLiteral("helena@88.example");
        StartAndBuild();
        View().ShowPage(ChatPositionView::nHistoryPage);
        ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
        int nBar = -1;
        for (int n = 0; n < timeline.BarCount() && nBar < 0; ++n)
            if (timeline.BarAt(n).nImage == ServiceBarImages::nChat &&
                History().MyChatCustomerHistory.vServices.value(timeline.BarAt(n).nTag).value(0) == u"0000880101")
                nBar = n;
        ASSERT_GE(nBar, 0);
        QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.BarPosition(nBar));
    }

    QStringList ChatCodes() const
    {
        QStringList vCodes;
        for (const QStringList &vRow : History().MyChatCustomerHistory.vServices)
            vCodes.append(vRow.value(0));
        return vCodes;
    }
};

TEST_F(ChatCustomerHistoryTest, TheHistoryListsTheCustomersOwnChatsByEMailOrElseByPhone)
{
    struct Case {
        const char *sName;
        const char *sEMail;
        const char *sPhone;
        QStringList vCodes;
    };
    const Case cases[] = {
        {"by e-mail", "helena@88.example", "5511900008801", {"0000880101", "0000880102"}},
        {"by phone, never by the empty e-mail", "", "5511900008801", {"0000880101", "0000880102", "0000880104"}},
        {"e-mail of other letters", "Helena@88.example", "", {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        Position().bChatClassificationParametersSet = false;
        Position().sEMail = QString::fromLatin1(test.sEMail);
        Position().sPhone = QString::fromLatin1(test.sPhone);
        StartAndBuild();
        QStringList vCodes = ChatCodes();
        vCodes.sort();
        EXPECT_EQ(vCodes, test.vCodes);
        EXPECT_EQ(Page().Controls().lblIndicatorChatValue->text(), QString::number(test.vCodes.size()));
        EXPECT_EQ(Page().Controls().lblIndicatorCallValue->text(), QStringLiteral("0"));
        EXPECT_FALSE(Page().pnlChatViewInfoHistoryScroll->isHidden());
        if (!test.vCodes.isEmpty()) {
            EXPECT_EQ(Page().Controls().grdChat->rowCount(), test.vCodes.size());
        }
    }

    // Freed, the page is cleared and hidden.
    Position().tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    EXPECT_TRUE(Page().pnlChatViewInfoHistoryScroll->isHidden());
    EXPECT_TRUE(Page().rtfChatViewInfoHistoryText->toPlainText().isEmpty());

    // The statement's builder logs every criterion it received, in its order.
    const QStringList vLogged = LogLinesWith(QStringLiteral(
        "SetSQLGetChatCustomerHistory: Received Parameters(bUsingContactID::0; sContactID::; bUsingFilter::0; sDateBegin::"));
    ASSERT_FALSE(vLogged.isEmpty());
    EXPECT_TRUE(vLogged.last().contains(QStringLiteral("; sCampaignID::; sMailingID::; sCod::; sPhoneNumber::; ")))
        << vLogged.last().toStdString();
    EXPECT_TRUE(vLogged.last().contains(QStringLiteral("; sObservation::; sCustomField01::; ")))
        << vLogged.last().toStdString();
    EXPECT_TRUE(vLogged.last().contains(QStringLiteral("; sCustomField20::; nDefaultLimit::"))) << vLogged.last().toStdString();
    // The read's thread tells its start, its creation and its end.
    for (const char *sLine : {"GetChatCustomerHistory: Run this (Select) Query on a Thread. SQL: \"select c.id as Codigo",
                              "GetChatCustomerHistory: After Query Thread creation.",
                              "TRunQuerySQL_GetChatCustomerHistory_Thread.Execute: Starting "
                              "TRunQuerySQL_GetChatCustomerHistory_Thread Process.",
                              "Finishing TRunQuerySQL_GetChatCustomerHistory_Thread Process, this thread will be destroyed."})
        EXPECT_FALSE(LogLinesWith(QString::fromUtf8(sLine)).isEmpty()) << sLine;
    // It dumps the rows as the list holds them, each cell under its column's
    // name; a customer without chats is a notice of the thread.
    const QString sDumped = QStringLiteral("tChatCustomerHistoryThread.vServices[");
    for (const char *sCell : {"]Codigo::0000880104", "]Nome::Helena Histórico", "]Canal::"})
        EXPECT_FALSE(LogLinesWith(QString::fromUtf8(sCell)).filter(sDumped).isEmpty()) << sCell;
    EXPECT_TRUE(LogLinesWith(QStringLiteral("]Nome::SGVsZW5h")).filter(sDumped).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("NOTICE[002] TRunQuerySQL_GetChatCustomerHistory_Thread.Execute: "
                                             "Error, Zero Fields Found."))
                     .isEmpty());
}

// An earlier chat stored with a name that is not Base64 is left out of the
// customer's history, logged once; her other chats still show.
TEST_F(ChatCustomerHistoryTest, AnEarlierChatWhoseNameIsNotBase64IsLeftOutAndTheRestShows)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, telefone, nome, "
                                   "email, tovi_call_empresa_conf_id) VALUES (880106, NOW() - INTERVAL 6 DAY, "
                                   "CURDATE() - INTERVAL 6 DAY, 3, TO_BASE64('5511900008801'), 'Nome sem codificar!', "
                                   "TO_BASE64('helena@88.example'), %1)")
                        .arg(MyLoginConf.nEmpresaCod),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 880106"));
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    QStringList vCodes = ChatCodes();
    vCodes.sort();
    EXPECT_EQ(vCodes, QStringList({"0000880101", "0000880102"}));
    EXPECT_EQ(History().MyChatCustomerHistory.nTotal, 2);
    EXPECT_EQ(Page().Controls().lblIndicatorChatValue->text(), QStringLiteral("2"));
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.GetChatCustomerHistory")).filter(QStringLiteral("Row Layout")).size(), 1);
}

TEST_F(ChatCustomerHistoryTest, ACustomerWithNeitherEMailNorPhoneIsNotLookedUp)
{
    Position().sEMail.clear();
    Position().sPhone = QStringLiteral("  ");
    Position().bHasContact = true;
    Position().sContactID = QStringLiteral("812");
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    for (const TGeneric360ViewHistoryServices *list : {&History().MyCallCustomerHistory, &History().MyChatCustomerHistory,
                                                       &History().MyOfflineMessageCustomerHistory})
        EXPECT_FALSE(list->bUpdating);
}

TEST_F(ChatCustomerHistoryTest, AnEarlierChatsCustomFieldsAreShownDecoded)
{
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET is_campo_01 = TO_BASE64('Pedido 77'), "
                                    "is_campo_20 = TO_BASE64('Entrega <b>amanhã</b>') WHERE id = 880101")));
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    const QList<QStringList> &vServices = History().MyChatCustomerHistory.vServices;
    const auto row = std::find_if(vServices.begin(), vServices.end(),
                                  [](const QStringList &vRow) { return vRow.value(0) == u"0000880101"; });
    ASSERT_NE(row, vServices.end());
    EXPECT_EQ(row->value(8), QStringLiteral("Pedido 77"));
    EXPECT_EQ(row->value(27), QStringLiteral("Entrega <b>amanhã</b>"));
    const QTableWidget &grid = *Page().Controls().grdChat;
    QStringList vCells;
    for (int nRow = 0; nRow < grid.rowCount(); ++nRow)
        for (int nColumn = 0; nColumn < grid.columnCount(); ++nColumn)
            if (const QTableWidgetItem *item = grid.item(nRow, nColumn))
                vCells.append(item->text());
    EXPECT_TRUE(vCells.contains(QStringLiteral("Pedido 77"))) << vCells.join(u'|').toStdString();
    EXPECT_FALSE(vCells.contains(QStringLiteral("UGVkaWRvIDc3"))) << vCells.join(u'|').toStdString();
}

TEST_F(ChatCustomerHistoryTest, AChatBarShowsItsConversationInOrderWithOnlyWebLinks)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    const ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
    int nBar = -1;
    for (int n = 0; n < timeline.BarCount(); ++n)
        if (History().MyChatCustomerHistory.vServices.value(timeline.BarAt(n).nTag).value(0) == u"0000880101")
            nBar = n;
    ASSERT_GE(nBar, 0);
    View().ShowPage(ChatPositionView::nHistoryPage);
    QTest::mouseClick(Page().Controls().tlnMainGeneral, Qt::LeftButton, {}, timeline.BarPosition(nBar));
    ASSERT_TRUE(WaitUntil([] { return Position().MyChatHistoryConversation.bReadyToRead; }));
    ASSERT_TRUE(chat->DisplayHistoryConversation(0));
    const QString sText = Page().rtfChatViewInfoHistoryText->toPlainText();
    const QStringList vInOrder{"Olá, veja <b>isto</b> javascript:alert(1)", "Bom dia! file:///etc/passwd",
                               "segue nota.pdf", "Atendimento encerrado."};
    qsizetype nAt = 0;
    for (const QString &sPart : vInOrder) {
        const qsizetype nFound = sText.indexOf(sPart, nAt);
        EXPECT_GE(nFound, nAt) << sPart.toStdString() << " in " << sText.toStdString();
        nAt = std::max(nAt, nFound);
    }
    EXPECT_TRUE(sText.contains(QStringLiteral(" - Cliente: "))) << sText.toStdString();
    EXPECT_TRUE(sText.contains(QStringLiteral(" - Sistema: ")));
    // The read dumps the conversation's rows as they are shown: texts decoded, the queue named.
    const QStringList vDumped = LogLinesWith(
        QStringLiteral("MyAppControl.MyChatInfo.MyChatControl[nChatPosThread].MyChatHistoryConversation.vChats["));
    for (const char *sCell : {"]mensagem::Olá, veja <b>isto</b> javascript:alert(1)", "]filaDesc:: - "})
        EXPECT_FALSE(vDumped.filter(QString::fromUtf8(sCell)).isEmpty()) << sCell;
    // The customer's file is named by its link, which leads to its address.
    EXPECT_TRUE(Page().rtfChatViewInfoHistoryText->toHtml().contains(
        QStringLiteral("href=\"https://example.com/nota?x=1\"")));

    // Only the web page opens; what the customer wrote as another kind of address does not.
    QList<QUrl> vOpened;
    DesktopOpener::SetOpener([&vOpened](const QUrl &url) {
        vOpened.append(url);
        return true;
    });
    for (const char *sLink : {"https://example.com/nota?x=1", "javascript:alert(1)", "file:///etc/passwd"})
        emit Page().rtfChatViewInfoHistoryText->anchorClicked(QUrl(QString::fromLatin1(sLink)));
    EXPECT_EQ(vOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/nota?x=1"))});

    // The page in each language, for a look.
    View().ShowPage(ChatPositionView::nHistoryPage);
    for (const auto &[nShown, sName] : {std::pair{LANGUAGE_BR, "BR"}, {LANGUAGE_US, "US"}, {LANGUAGE_ES, "ES"}}) {
        nLanguage = nShown;
        chat->SetViewsLanguage();
        ASSERT_TRUE(chat->DisplayHistoryConversation(0));
        Shot(QStringLiteral("ChatHistoryConversation_") + QString::fromLatin1(sName));
    }
}

// A chat's fields are not a call's: each caption of the chosen service is
// shown whole, however short the caption its row had before.
TEST_F(ChatCustomerHistoryTest, TheChosenServicesFieldCaptionsAreShownWhole)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    const ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
    ASSERT_GT(timeline.BarCount(), 0);
    View().ShowPage(ChatPositionView::nHistoryPage);
    QTest::mouseClick(Page().Controls().tlnMainGeneral, Qt::LeftButton, {}, timeline.BarPosition(0));
    int nShown = 0;
    for (const QLabel *caption : Page().Controls().lblHistoryField) {
        if (caption->isHidden() || caption->text().isEmpty())
            continue;
        ++nShown;
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    }
    EXPECT_GT(nShown, 0);
}

// A change of language while an earlier chat is shown names its fields in
// the new language as a chat's, not with the page's own (a call's) captions.
TEST_F(ChatCustomerHistoryTest, AChangeOfLanguageKeepsTheChosenServicesOwnFieldNames)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
    int nChatBar = -1;
    for (int n = 0; n < timeline.BarCount() && nChatBar < 0; ++n)
        if (timeline.BarAt(n).nImage == ServiceBarImages::nChat)
            nChatBar = n;
    ASSERT_GE(nChatBar, 0);
    View().ShowPage(ChatPositionView::nHistoryPage);
    const auto captions = [this] {
        QStringList vCaptions;
        for (const QLabel *caption : Page().Controls().lblHistoryField)
            vCaptions.append(caption->isHidden() ? QString() : caption->text());
        return vCaptions.join(QLatin1Char('|')).toStdString();
    };
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.BarPosition(nChatBar));
    const std::string sPortuguese = captions();

    nLanguage = LANGUAGE_US;
    chat->SetViewsLanguage();
    const std::string sSwitched = captions();
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.BarPosition(nChatBar));
    EXPECT_NE(sSwitched, sPortuguese);
    EXPECT_EQ(sSwitched, captions());
    for (const QLabel *caption : Page().Controls().lblHistoryField)
        if (!caption->isHidden()) {
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
        }

    // A freed position's page takes the captions of the language again, whatever was chosen before.
    ASSERT_TRUE(chat->ClearCustomerHistory(0));
    nLanguage = LANGUAGE_BR;
    chat->SetViewsLanguage();
    EXPECT_EQ(Page().Controls().lblHistoryField[2]->text(), QStringLiteral("DDR"));
}

// The agent scrolls a timeline wider than its box back to an older service
// and clicks it: the timeline stays where she put it, through a change of
// language too, and the second press of a double click still lands on that bar.
TEST_F(ChatCustomerHistoryTest, ABarClickKeepsTheTimelineWhereTheAgentScrolledIt)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    View().setGeometry(0, 0, 560, 708 - 90);
    View().ShowPage(ChatPositionView::nHistoryPage);
    QCoreApplication::processEvents();
    ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
    QScrollBar *across = Page().Controls().scroll->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    ASSERT_GT(across->value(), 0);
    across->setValue(0);
    int nOldest = 0;
    for (int nBar = 1; nBar < timeline.BarCount(); ++nBar)
        if (timeline.BarAt(nBar).tWhen < timeline.BarAt(nOldest).tWhen)
            nOldest = nBar;
    ASSERT_LT(timeline.BarPosition(nOldest).x(), Page().Controls().scroll->viewport()->width());
    // The pointer stays where the agent put it; the timeline may move under it.
    const QPoint pointer = timeline.mapTo(Page().Controls().scroll->viewport(), timeline.BarPosition(nOldest));
    const auto underPointer = [&] { return timeline.mapFrom(Page().Controls().scroll->viewport(), pointer); };

    QTest::mouseClick(&timeline, Qt::LeftButton, {}, underPointer());
    QCoreApplication::processEvents();
    EXPECT_EQ(Page().nChosenBar, nOldest);
    EXPECT_EQ(across->value(), 0);
    for (const int nShown : {LANGUAGE_US, LANGUAGE_ES, LANGUAGE_BR}) {
        nLanguage = nShown;
        chat->SetViewsLanguage();
        QCoreApplication::processEvents();
        EXPECT_EQ(across->value(), 0) << nShown;
    }
    QTest::mouseDClick(&timeline, Qt::LeftButton, {}, underPointer());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Page().Controls().scroll->isHidden());
}

// The list of chats fits all its rows, also those filled after the page was
// laid out whose long names wrap onto more lines: it never scrolls itself.
TEST_F(ChatCustomerHistoryTest, AListFitsTheLongTextsOfRowsFilledAfterThePageWasLaidOut)
{
    const QString sCompany = QString::number(MyLoginConf.nEmpresaCod);
    QStringList vChats;
    for (int n = 0; n < 8; ++n)
        vChats.append(QStringLiteral("(%1, NOW() - INTERVAL %2 HOUR, CURDATE(), 3, TO_BASE64('%3'), "
                                     "TO_BASE64('helena@88.example'), %4)")
                          .arg(880130 + n)
                          .arg(n + 1)
                          .arg(QStringLiteral("Helena Histórico de Albuquerque e Vasconcelos Pereira da Silva Nº %1").arg(n))
                          .arg(sCompany));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, nome, email, "
                                   "tovi_call_empresa_conf_id) VALUES ") +
                        vChats.join(u','),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id BETWEEN 880130 AND 880137"));
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    View().ShowPage(ChatPositionView::nHistoryPage);
    ChatHistoryPage &page = Page();
    page.pnlChatViewInfoHistoryActions->Select(2);
    QTableWidget *grid = page.Controls().grdChat;
    ASSERT_GE(grid->rowCount(), 10);
    // The rows come in on the event loop.
    ASSERT_TRUE(WaitUntil([grid] { return grid->item(grid->rowCount() - 1, 0) != nullptr; }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    int nRows = 0;
    for (int nRow = 0; nRow < grid->rowCount(); ++nRow)
        nRows += grid->rowHeight(nRow);
    EXPECT_LE(grid->viewport()->height() - nRows, 2);
    // The page scrolls over the whole list.
    QScrollArea *scroll = page.pnlChatViewInfoHistoryScroll;
    EXPECT_GE(scroll->widget()->height(), grid->mapTo(scroll->widget(), QPoint(0, grid->height())).y());
}

// The "Dados" sheet of a chosen service holds its shown fields whole and
// does not scroll on into the empty rows hidden below the last of them.
TEST_F(ChatCustomerHistoryTest, TheChosenServicesFieldsSheetEndsWithItsLastShownField)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    View().ShowPage(ChatPositionView::nHistoryPage);
    ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
    ASSERT_GT(timeline.BarCount(), 0);
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.BarPosition(0));
    QTest::mouseClick(Page().pnlChatViewInfoHistoryDataActions->Entry(1), Qt::LeftButton);
    auto *sheet = qobject_cast<QScrollArea *>(Page().pgcChatViewInfoHistoryDataMain->currentWidget());
    ASSERT_NE(sheet, nullptr);
    int nLast = -1;
    for (int nRow = 0; nRow < ChatHistoryPage::nHistoryFields; ++nRow)
        if (!Page().Controls().txtHistoryField[nRow]->isHidden())
            nLast = nRow;
    ASSERT_GE(nLast, 0);
    ASSERT_LT(nLast, ChatHistoryPage::nHistoryFields - 1);
    const QLineEdit *last = Page().Controls().txtHistoryField[nLast];
    EXPECT_EQ(sheet->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(last->y() + last->height(), sheet->viewport()->height());
}

// A field of the last chat's chosen service that held a web address opens
// nothing once the room is freed and its next chat shows the page emptied.
TEST_F(ChatCustomerHistoryTest, AnEmptiedFieldOfTheLastChatOpensNoAddress)
{
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET is_campo_01 = "
                                    "TO_BASE64('https://example.com/pedido/77') WHERE id = 880101")));
    QList<QUrl> vOpened;
    DesktopOpener::SetOpener([&vOpened](const QUrl &url) {
        vOpened.append(url);
        return true;
    });
    ASSERT_NO_FATAL_FAILURE(ChooseEarlierChat());
    QTest::mouseClick(Page().pnlChatViewInfoHistoryDataActions->Entry(1), Qt::LeftButton);
    QLineEdit *linked = nullptr;
    for (QLineEdit *field : Page().Controls().txtHistoryField)
        if (field->text() == u"https://example.com/pedido/77")
            linked = field;
    ASSERT_NE(linked, nullptr);
    QTest::mouseClick(linked, Qt::LeftButton);
    ASSERT_EQ(vOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/pedido/77"))});

    // The room is freed and its next chat begins: the page is built again, no bar chosen yet.
    vOpened.clear();
    Position().tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    Position().tChatState = CHAT_STATE_INCHAT;
    Position().bChatClassificationParametersSet = false;
    StartAndBuild();
    EXPECT_TRUE(linked->text().isEmpty());
    QTest::mouseClick(linked, Qt::LeftButton);
    EXPECT_TRUE(vOpened.isEmpty());
    EXPECT_FALSE(linked->font().underline());
    EXPECT_FALSE(History().bHasUrlAtTxt[static_cast<std::size_t>(Page().Controls().txtHistoryField.indexOf(linked))]);
}

// A bar of another service clicked while an earlier chat's conversation is
// still being read leaves the box empty: the read ends into nothing.
TEST_F(ChatCustomerHistoryTest, ACallBarClickedWhileAChatIsReadKeepsTheBoxEmpty)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, telefone, nome, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) VALUES (880121, "
                                   "NOW() - INTERVAL 1 DAY, CURDATE() - INTERVAL 1 DAY, 1, 1, '5511900008801', 'Helena', "
                                   "880199, %1)")
                        .arg(MyLoginConf.nEmpresaCod),
                    QStringLiteral("DELETE FROM tovi_core_contatos_ctrl WHERE id = 880121"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_hist (id, tovi_core_contatos_ctrl_id) VALUES "
                                   "(880121, 880121)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_hist WHERE id = 880121"));
    Position().sEMail = QStringLiteral("helena@88.example");
    // The customer is a contact, whose calls the history shows.
    Position().sContactID = QStringLiteral("880199");
    StartAndBuild();
    // The calls are read under the call history's own routine and thread.
    for (const char *sLine : {"THelperSQL.GetCustomerHistory: Run this (Select) Query on a Thread.",
                              "TRunQuerySQL_CustomerHistory_Thread.Execute: Starting TRunQuerySQL_CustomerHistory_Thread "
                              "Process."})
        EXPECT_FALSE(LogLinesWith(QString::fromUtf8(sLine)).isEmpty()) << sLine;
    View().ShowPage(ChatPositionView::nHistoryPage);
    ServiceTimeline &timeline = *Page().Controls().tlnMainGeneral;
    int nChatBar = -1;
    int nCallBar = -1;
    for (int n = 0; n < timeline.BarCount(); ++n) {
        const ServiceTimeline::TBar &bar = timeline.BarAt(n);
        if (History().MyChatCustomerHistory.vServices.value(bar.nTag).value(0) == u"0000880101" &&
            bar.nImage == ServiceBarImages::nChat)
            nChatBar = n;
        else if (bar.nImage != ServiceBarImages::nChat)
            nCallBar = n;
    }
    ASSERT_GE(nChatBar, 0);
    ASSERT_GE(nCallBar, 0);
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.BarPosition(nChatBar));
    ASSERT_TRUE(Position().MyChatHistoryConversation.bUpdating);
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.BarPosition(nCallBar));
    ASSERT_TRUE(WaitUntil([] { return BackgroundThreads::Running() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Position().MyChatHistoryConversation.bReadyToRead);
    ASSERT_TRUE(chat->DisplayHistoryConversation(0));
    EXPECT_TRUE(Page().rtfChatViewInfoHistoryText->toPlainText().isEmpty())
        << Page().rtfChatViewInfoHistoryText->toPlainText().toStdString();
}

// A message of a sender the program does not know is drawn without a header;
// a type that is no number counts as the system's.
TEST_F(ChatCustomerHistoryTest, AnEarlierMessageOfAnUnknownSenderHasNoHeader)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (id, tipo, mensagem, "
                                   "tovi_core_contatos_chat_hist_id) VALUES "
                                   "(880115, 7, TO_BASE64('mensagem de robô'), 880101)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_msg WHERE id = 880115"));
    ASSERT_NO_FATAL_FAILURE(ChooseEarlierChat());
    ASSERT_TRUE(WaitUntil([] { return Position().MyChatHistoryConversation.bReadyToRead; }));
    ASSERT_TRUE(chat->DisplayHistoryConversation(0));
    const QStringList vLines = Page().rtfChatViewInfoHistoryText->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(vLines.isEmpty());
    EXPECT_EQ(vLines.last().trimmed(), QStringLiteral("mensagem de robô"));
    EXPECT_EQ(vLines.filter(QStringLiteral(" - Sistema: ")).size(), 1) << vLines.join(u'|').toStdString();
}

// Each line of an earlier chat carries the time its message was stored, and a
// file the agent sent there is labelled once, whatever language she had then;
// a message stored without a time takes its service record's.
TEST_F(ChatCustomerHistoryTest, AnEarlierChatsLinesCarryTheirOwnTimesAndAFileIsLabelledOnce)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (id, datahora, tipo, mensagem, file_name, "
                                   "tovi_core_contatos_chat_hist_id) VALUES "
                                   "(880116, NOW() - INTERVAL 2 DAY + INTERVAL 129 SECOND, 2, "
                                   "TO_BASE64('Attachment: foto-1.png'), 'foto-1.png', 880101),"
                                   "(880117, NOW() - INTERVAL 2 DAY + INTERVAL 277 SECOND, 2, "
                                   "TO_BASE64('Anexo: foto-2.png'), 'foto-2.png', 880101)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_msg WHERE id IN (880116, 880117)"));
    const auto storedTime = [](const char *sOf) {
        return QueryValue(QStringLiteral("SELECT TIME_FORMAT(datahora, '%H:%i:%s') FROM %1").arg(QLatin1String(sOf)));
    };
    const QString sStarted = storedTime("tovi_core_contatos_chat_hist WHERE id = 880101");
    const QString sFirstFile = storedTime("tovi_core_contatos_chat_msg WHERE id = 880116");
    const QString sSecondFile = storedTime("tovi_core_contatos_chat_msg WHERE id = 880117");
    ASSERT_NE(sFirstFile, sStarted);
    ASSERT_NE(sSecondFile, sFirstFile);
    ASSERT_NO_FATAL_FAILURE(ChooseEarlierChat());
    ASSERT_TRUE(WaitUntil([] { return Position().MyChatHistoryConversation.bReadyToRead; }));
    for (const auto &[nShown, sLabel] : {std::pair{LANGUAGE_US, "Attachment: "}, {LANGUAGE_BR, "Anexo: "},
                                         {LANGUAGE_ES, "Archivo adjunto: "}}) {
        nLanguage = nShown;
        chat->SetViewsLanguage();
        ASSERT_TRUE(chat->DisplayHistoryConversation(0));
        const QStringList vLines =
            Page().rtfChatViewInfoHistoryText->toPlainText().split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral(" - "));
        ASSERT_EQ(vLines.size(), 6) << vLines.join(u'|').toStdString();
        for (qsizetype nLine = 0; nLine < 4; ++nLine)
            EXPECT_TRUE(vLines[nLine].startsWith(sStarted)) << vLines[nLine].toStdString();
        const QString sLabel_ = QString::fromUtf8(sLabel);
        EXPECT_TRUE(vLines[4].trimmed().startsWith(sFirstFile) && vLines[4].trimmed().endsWith(sLabel_ + QStringLiteral("foto-1.png")))
            << vLines[4].toStdString();
        EXPECT_TRUE(vLines[5].trimmed().startsWith(sSecondFile) && vLines[5].trimmed().endsWith(sLabel_ + QStringLiteral("foto-2.png")))
            << vLines[5].toStdString();
    }
}

TEST_F(ChatCustomerHistoryTest, TheHeadingsFoldTheirSectionsOnceAServiceIsChosenAndTheMenuFollowsThePointer)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    ChatHistoryPage &page = Page();
    View().ShowPage(ChatPositionView::nHistoryPage);
    QWidget *timelineBox = page.Controls().scroll;
    IndexedImage *timelineArrow = page.imgChatViewInfoHistoryTimelineCollapsedAction;
    IndexedImage *dataArrow = page.imgChatViewInfoHistoryDataCollapsedAction;

    // Nothing is chosen yet: the headings do not fold.
    QTest::mouseClick(timelineArrow, Qt::LeftButton);
    EXPECT_FALSE(timelineBox->isHidden());
    EXPECT_EQ(timelineArrow->ImageIndex(), 0);

    QTest::mouseClick(page.Controls().tlnMainGeneral, Qt::LeftButton, {}, page.Controls().tlnMainGeneral->BarPosition(0));
    WaitUntil([] { return Position().MyChatHistoryConversation.bReadyToRead; });
    struct Case {
        const char *sName;
        IndexedImage *arrow;
        QWidget *section;
    };
    for (const Case &test : {Case{"timeline", timelineArrow, timelineBox},
                             Case{"service data", dataArrow, page.pnlChatViewInfoHistoryData}}) {
        SCOPED_TRACE(test.sName);
        QTest::mouseClick(test.arrow, Qt::LeftButton);
        EXPECT_TRUE(test.section->isHidden());
        EXPECT_EQ(test.arrow->ImageIndex(), 1);
        QTest::mouseClick(test.arrow->parentWidget(), Qt::LeftButton, {}, QPoint(40, 10));
        EXPECT_FALSE(test.section->isHidden());
        EXPECT_EQ(test.arrow->ImageIndex(), 0);
    }

    // A double click on a bar folds the timeline, a second one unfolds it.
    emit page.Controls().tlnMainGeneral->BarDoubleClicked(0);
    EXPECT_TRUE(timelineBox->isHidden());
    for (const auto &[nShown, sName] : {std::pair{LANGUAGE_BR, "BR"}, {LANGUAGE_US, "US"}, {LANGUAGE_ES, "ES"}}) {
        nLanguage = nShown;
        chat->SetViewsLanguage();
        Shot(QStringLiteral("ChatHistoryTimelineFolded_") + QString::fromLatin1(sName));
    }
    nLanguage = LANGUAGE_BR;
    emit page.Controls().tlnMainGeneral->BarDoubleClicked(0);
    EXPECT_FALSE(timelineBox->isHidden());

    // The menu: the entry under the pointer is marked with the chosen one; a click chooses it.
    QLabel *calls = page.pnlChatViewInfoHistoryActions->Entry(1);
    const auto black = [](const QLabel *label) { return label->palette().color(QPalette::WindowText) == Qt::black; };
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(calls, &enter);
    EXPECT_TRUE(black(calls));
    QCoreApplication::sendEvent(calls, &leave);
    EXPECT_FALSE(black(calls));
    EXPECT_TRUE(black(page.pnlChatViewInfoHistoryActions->Entry(0)));
    QTest::mouseClick(calls, Qt::LeftButton);
    EXPECT_EQ(page.pgcChatViewInfoHistory->currentIndex(), 1);
    EXPECT_FALSE(black(page.pnlChatViewInfoHistoryActions->Entry(0)));

    // Sections folded in one chat are open for the room's next chat, whose headings wait for a bar.
    QTest::mouseClick(timelineArrow, Qt::LeftButton);
    QTest::mouseClick(dataArrow, Qt::LeftButton);
    ASSERT_TRUE(timelineBox->isHidden());
    ASSERT_TRUE(page.pnlChatViewInfoHistoryData->isHidden());
    Position().tChatState = CHAT_STATE_ONLINE;
    ASSERT_TRUE(chat->UpdateWindowInfo(0));
    Position().tChatState = CHAT_STATE_INCHAT;
    Position().bChatClassificationParametersSet = false;
    StartAndBuild();
    EXPECT_FALSE(timelineBox->isHidden());
    EXPECT_FALSE(page.pnlChatViewInfoHistoryData->isHidden());
    EXPECT_EQ(timelineArrow->ImageIndex(), 0);
    EXPECT_EQ(dataArrow->ImageIndex(), 0);
}

// The timeline takes half the page less the counters, at least 300 pixels;
// the data panel reaches down to the chosen service's last field, a list is
// as tall as its rows, and the page scrolls only when its content is taller
// than it, then exactly to the content's end.
TEST_F(ChatCustomerHistoryTest, TheSectionsFollowThePagesHeightAndThePageScrollsToTheContentsEnd)
{
    Position().sEMail = QStringLiteral("helena@88.example");
    StartAndBuild();
    ClickTab(0);
    View().setGeometry(0, 0, 1024, 708 - 90);
    View().ShowPage(ChatPositionView::nHistoryPage);
    QCoreApplication::processEvents();
    ChatHistoryPage &page = Page();
    const QWidget *timelineBox = page.Controls().scroll;
    struct Case {
        int nPageHeight;
        int nTimeline;
    };
    // Halves go to the even pixel: 450.5 to 450, 451.5 to 452.
    // The timeline's margins of half its height less 14 hold its line in the
    // middle: a box taller by some pixels lowers the bars by half as many.
    ASSERT_GT(page.Controls().tlnMainGeneral->BarCount(), 0);
    int nLastTimeline = -1;
    int nLastBarY = -1;
    for (const Case &test : {Case{1000, 429}, Case{901, 379}, Case{903, 381}, Case{700, 300}, Case{400, 300}}) {
        page.resize(page.width(), test.nPageHeight);
        const ServiceTimeline &timeline = *page.Controls().tlnMainGeneral;
        EXPECT_EQ(timelineBox->height(), test.nTimeline) << test.nPageHeight;
        EXPECT_EQ(timeline.height(), test.nTimeline - 42) << test.nPageHeight;
        const int nBarY = timeline.BarPosition(0).y();
        if (nLastTimeline >= 0)
            EXPECT_NEAR(nBarY - nLastBarY, (test.nTimeline - nLastTimeline) / 2.0, 1.0) << test.nPageHeight;
        nLastTimeline = test.nTimeline;
        nLastBarY = nBarY;
    }
    // The menu's base line stops 54 short of the page's width.
    EXPECT_EQ(page.pnlChatViewInfoHistoryActions->BaseLine()->width(), page.width() - 54);
    // The data strip's base line and the conversation keep 17 pixels from each side of the conversation's sheet.
    // The sections and the lists end where the menu's base line ends, the data panel a pixel further.
    const auto expectSectionsUnderTheMenusBaseLine = [&page](int nPageWidth) {
        const QWidget *baseLine = page.pnlChatViewInfoHistoryActions->BaseLine();
        const int nEnd = baseLine->mapTo(&page, QPoint(baseLine->width(), 0)).x();
        for (const char *sSection : {"pnlChatViewInfoHistoryTimelineCollapsed", "pnlChatViewInfoHistoryTimelineLine",
                                     "pnlChatViewInfoHistoryTimeline_", "pnlChatViewInfoHistoryDataCollapsed",
                                     "pnlChatViewInfoHistoryDataLine", "grdChatViewInfoHistoryCall",
                                     "grdChatViewInfoHistoryChat", "grdChatViewInfoHistoryOfflineMessage"}) {
            const auto *section = page.findChild<QWidget *>(QString::fromLatin1(sSection) + QLatin1Char('0'));
            ASSERT_NE(section, nullptr) << sSection;
            EXPECT_EQ(section->width(), nPageWidth - 54) << sSection << ' ' << nPageWidth;
            if (section->isVisible()) {
                EXPECT_EQ(section->mapTo(&page, QPoint(section->width(), 0)).x(), nEnd) << sSection << ' ' << nPageWidth;
            }
        }
        EXPECT_EQ(page.pnlChatViewInfoHistoryData->width(), nPageWidth - 53) << nPageWidth;
    };
    expectSectionsUnderTheMenusBaseLine(page.width());
    const auto expectInsideTheConversationsSheet = [&page](int nPageWidth) {
        const QWidget *sheet = page.tabChatViewInfoHistoryDataConversation;
        EXPECT_EQ(page.pnlChatViewInfoHistoryDataActions->BaseLine()->width(), sheet->width() - 34) << nPageWidth;
        EXPECT_EQ(page.rtfChatViewInfoHistoryText->geometry(), QRect(17, 17, sheet->width() - 34, sheet->height() - 34))
            << nPageWidth;
    };
    expectInsideTheConversationsSheet(page.width());
    // The timeline's box is drawn as the skin draws a text box: white inside a thin grey-violet border.
    const QImage box = page.Controls().scroll->grab().toImage();
    EXPECT_EQ(box.pixelColor(0, box.height() / 2), QColor(0xC0, 0xB0, 0xB4));
    EXPECT_EQ(box.pixelColor(box.width() / 2, 1), QColor(Qt::white));
    // Wider than its bars need, the timeline takes the box's width less 5.
    ASSERT_LT(page.Controls().tlnMainGeneral->minimumWidth(), timelineBox->width());
    EXPECT_EQ(page.Controls().tlnMainGeneral->width(), timelineBox->width() - 5);
    // It stands 17 below its box's top, its grey date axis running from 40 to 40 short of its right edge.
    {
        ServiceTimeline &timeline = *page.Controls().tlnMainGeneral;
        EXPECT_EQ(timeline.mapTo(page.Controls().scroll->viewport(), QPoint(0, 0)), QPoint(0, 17));
        const QImage drawn = timeline.grab().toImage();
        const QColor axis(0xA0, 0xA0, 0xA0);
        const auto axisPixels = [&](int y) {
            int nCount = 0;
            for (int x = 0; x < drawn.width(); ++x)
                nCount += drawn.pixelColor(x, y) == axis;
            return nCount;
        };
        int nAxisY = drawn.height() - 1;
        while (nAxisY > 0 && axisPixels(nAxisY) < drawn.width() / 2)
            --nAxisY;
        ASSERT_GT(nAxisY, 0);
        int nFirst = 0;
        while (nFirst < drawn.width() && drawn.pixelColor(nFirst, nAxisY) != axis)
            ++nFirst;
        int nLast = drawn.width() - 1;
        while (nLast > 0 && drawn.pixelColor(nLast, nAxisY) != axis)
            --nLast;
        EXPECT_EQ(nFirst, 40);
        EXPECT_NEAR(nLast, drawn.width() - 41, 1);
    }
    // Each section's heading is its icon's height and 4, its orange line of 2 right under it.
    for (const char *sSection : {"Timeline", "Data"}) {
        const auto *heading = page.findChild<QWidget *>(QStringLiteral("pnlChatViewInfoHistory%1Collapsed0").arg(sSection));
        const auto *line = page.findChild<QWidget *>(QStringLiteral("pnlChatViewInfoHistory%1Line0").arg(sSection));
        ASSERT_TRUE(heading && line) << sSection;
        EXPECT_EQ(heading->height(), 25) << sSection;
        EXPECT_EQ(line->height(), 2) << sSection;
        EXPECT_EQ(line->y(), heading->y() + heading->height()) << sSection;
    }
    // A page narrower than the timeline needs scrolls it to its latest bar.
    View().setGeometry(0, 0, 560, 708 - 90);
    QCoreApplication::processEvents();
    const ServiceTimeline &timeline = *page.Controls().tlnMainGeneral;
    const QScrollBar *across = page.Controls().scroll->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    int nLatest = 0;
    for (int nBar = 1; nBar < timeline.BarCount(); ++nBar)
        if (timeline.BarAt(nBar).tWhen > timeline.BarAt(nLatest).tWhen)
            nLatest = nBar;
    const int nLatestAt = timeline.BarPosition(nLatest).x();
    EXPECT_GE(nLatestAt, across->value());
    EXPECT_LT(nLatestAt, across->value() + page.Controls().scroll->viewport()->width());
    expectInsideTheConversationsSheet(page.width());
    expectSectionsUnderTheMenusBaseLine(page.width());
    View().setGeometry(0, 0, 1024, 708 - 90);
    QCoreApplication::processEvents();
    // The four counters stand at one pitch, however long each caption.
    QList<int> vLefts;
    for (const char *sKind : {"Total", "Call", "Chat", "OfflineMessage"})
        vLefts.append(page.findChild<QWidget *>(QStringLiteral("imgChatViewInfoHistoryServiceIndicator%1%2")
                                                    .arg(QString::fromLatin1(sKind))
                                                    .arg(0))
                          ->x());
    EXPECT_EQ(vLefts[1] - vLefts[0], vLefts[2] - vLefts[1]);
    EXPECT_EQ(vLefts[2] - vLefts[1], vLefts[3] - vLefts[2]);
    ExpectDescriptionsOverValues(page, QStringLiteral("ChatViewInfoHistoryServiceIndicator"), QStringLiteral("Value"),
                                 QStringLiteral("0"));
    // A count of several digits shows whole, not cut to its first.
    for (const QLabel *count : {page.Controls().lblIndicatorTotalValue, page.Controls().lblIndicatorChatValue})
        EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(QStringLiteral("1234")));

    QTest::mouseClick(page.Controls().tlnMainGeneral, Qt::LeftButton, {}, page.Controls().tlnMainGeneral->BarPosition(0));
    QCoreApplication::processEvents();
    const QLineEdit *last = nullptr;
    for (const QLineEdit *field : page.Controls().txtHistoryField)
        if (!field->isHidden())
            last = field;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(page.pnlChatViewInfoHistoryData->height(), last->y() + last->height() + 39 + 17);

    // The timeline and the data are taller than the page: it scrolls to 16 pixels under the data panel.
    QScrollArea *scroll = page.pnlChatViewInfoHistoryScroll;
    const int nContentEnd =
        page.pnlChatViewInfoHistoryData->mapTo(scroll->widget(), QPoint(0, page.pnlChatViewInfoHistoryData->height())).y() + 16;
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(page.pgcChatViewInfoHistory->geometry().bottom() + 1, nContentEnd);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), scroll->widget()->height());
    EXPECT_LE(scroll->widget()->height(), nContentEnd + 2);

    // The list of chats fits its two rows and the page: no scroll bar, the sections as tall as the page.
    page.pnlChatViewInfoHistoryActions->Select(2);
    QCoreApplication::processEvents();
    const QTableWidget *grid = page.Controls().grdChat;
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scroll->widget()->height(), scroll->viewport()->height());
}

// The history page's search types plain text; the chat tables keep it in
// Base64, so a piece of a value is looked for in the decoded text, taken
// literally whatever it holds.
TEST_F(ChatCustomerHistoryTest, ASearchFindsAPieceOfTheDecodedTextTakenLiterally)
{
    const QString sCompany = QString::number(MyLoginConf.nEmpresaCod);
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, telefone, nome, "
                                   "email, cpf, is_campo_01, tovi_call_empresa_conf_id) VALUES (880106, NOW(), CURDATE(), "
                                   "3, TO_BASE64('5511977776666'), TO_BASE64('50% Desconto_A \\\\ O''Brien'), "
                                   "TO_BASE64('obrien@88.example'), TO_BASE64('123.456.789-00'), "
                                   "TO_BASE64('Cupom 10%'), %1)")
                        .arg(sCompany),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 880106"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                   "datahora, data) VALUES (880106, 880106, NOW(), CURDATE())"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = 880106"));
    enum TField { nName, nPhone, nEMail, nDocument, nCustom1 };
    struct Case {
        TField tField;
        QString sTyped;
        QString sFound;
    };
    const Case cases[] = {
        {nName, QStringLiteral("Histórico"), QStringLiteral("880101,880102")},
        {nName, QStringLiteral("helena hist"), QStringLiteral("880101,880102")},
        {nPhone, QStringLiteral("90000880"), QStringLiteral("880101,880102")},
        {nEMail, QStringLiteral("@88.exa"), QStringLiteral("880101,880102,880106")},
        {nDocument, QStringLiteral(".789-"), QStringLiteral("880106")},
        {nCustom1, QStringLiteral("10%"), QStringLiteral("880106")},
        {nCustom1, QStringLiteral("1_%"), QString()},
        {nName, QStringLiteral("%"), QStringLiteral("880106")},
        {nName, QStringLiteral("_"), QStringLiteral("880106")},
        {nName, QStringLiteral("0% D"), QStringLiteral("880106")},
        {nName, QStringLiteral("\\"), QStringLiteral("880106")},
        {nName, QStringLiteral("O'Brien"), QStringLiteral("880106")},
        {nName, QStringLiteral("' or '1'='1"), QString()},
        {nName, QStringLiteral("%' or 1=1 -- "), QString()},
        {nEMail, QStringLiteral("\\' or 1=1 #"), QString()},
        {nName, QString(QStringLiteral("Helena")) + QChar(0) + QStringLiteral("x"), QString()},
        {nName, QString(2048, QLatin1Char('H')), QString()},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sTyped.left(40).toStdString());
        TCustomerHistoryRequest request;
        request.tModule = MODULE_CHAT;
        request.bUsingFilter = true;
        request.sDateBegin = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyy-MM-dd"));
        request.sDateEnd = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QString *vFields[] = {&request.sName, &request.sPhoneNumber, &request.sEMail, &request.sDocument,
                              &request.vCustomField[0]};
        *vFields[test.tField] = test.sTyped;
        QString sStatement = THelperSQL::SetSQLGetChatCustomerHistory(MyLoginConf.nEmpresaCod, request, 50);
        sStatement.chop(1);
        EXPECT_EQ(QueryValue(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(Codigo ORDER BY Codigo), '') FROM (") +
                             sStatement + QStringLiteral(") found WHERE Codigo BETWEEN 880101 AND 880106")),
                  test.sFound);
    }
}

} // namespace
