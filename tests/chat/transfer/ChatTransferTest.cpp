/*
 * Follows a chat transfer from the dashboard's data to the recorded server call. An agent's state
 * and slot texts give an occupancy, the occupancy becomes a status word in the colleagues' list,
 * the word picks the picture shown in the panel, and the chosen text is matched to the target that
 * spChatTransfer_v2 receives. The first suites call these functions directly; the last drives
 * controller and panel on a main window. The lists, nLanguage and frmPrincipal are globals, so
 * tests fill them first, and the dashboard read runs on a background thread that has to be waited
 * for.
 */
#include "AgentDayFixture.h"

#include "chat/messages/ChatSendRing.h"
#include "chat/positions/ValidateChat.h"
#include "chat/transfer/ChatOccupancy.h"
#include "chat/transfer/ChatStatusFromDash.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/transfer/ChatTransferTargets.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/util/BackgroundThreads.h"
#include "core/records/Variables.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/DroppedListClicks.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A [column, row] list of rows given as cells.
TXferConf Xfer(const QList<QStringList> &vRows)
{
    // The result is indexed by column first: the row {"310", "Fila Chat"} ends up as vXfer[0][0] =
    // "310" and vXfer[1][0] = "Fila Chat".
    TXferConf list;
    list.nTotalXfer = static_cast<int>(vRows.size());
    for (const QStringList &vRow : vRows)
        for (int nColumn = 0; nColumn < vRow.size(); ++nColumn) {
            if (list.vXfer.size() <= nColumn)
                list.vXfer.resize(nColumn + 1);
            // Each column gets the full number of rows at once, so the second pass can write by
            // index and a cell that a short row lacks stays empty.
            list.vXfer[nColumn].resize(list.nTotalXfer);
        }
    for (int nRow = 0; nRow < vRows.size(); ++nRow)
        for (int nColumn = 0; nColumn < vRows[nRow].size(); ++nColumn)
            list.vXfer[nColumn][nRow] = vRows[nRow][nColumn];
    return list;
}

// The colleagues: "Ana" listed before "Mariana", a colleague not allowed to
// take chats, and teams Suporte and Vendas; their chat statuses in column 5.
void SetColleagues(const QStringList &vStatuses)
{
    // "N" in the last cell is what keeps Rita from taking chats. The last colleague is left out of
    // the codes below on purpose and so has no status row.
    MyXferGenericExtenConf = Xfer({{"20771", "Ana", "1", "Suporte", "Y", "Y"},
                                   {"20772", "Mariana", "1", "Suporte", "Y", "Y"},
                                   {"20773", "Paulo", "2", "Vendas", "Y", "Y"},
                                   {"20776", "Rita", "2", "Vendas", "Y", "N"},
                                   {"20779", "Sem Estado", "3", "Cobrança", "Y", "Y"}});
    MyUserExtensionsListByTeamWithHas = {};
    const QStringList vCodes{"20771", "20772", "20773", "20776"};
    // Unlike the list above, this one is indexed by row first. A status missing from vStatuses
    // becomes an empty text, so an empty list gives four colleagues with blank statuses.
    for (int n = 0; n < vCodes.size(); ++n)
        MyUserExtensionsListByTeamWithHas.vUsers.append({vCodes[n], "", "", "", "", vStatuses.value(n)});
    MyUserExtensionsListByTeamWithHas.nTotalUsers = static_cast<int>(vCodes.size());
}

TChatSlots Slots(int nAgentCode, const QStringList &vTexts)
{
    TChatSlots vSlots;
    // Text n goes to slot n and the slots after the last text stay empty. The result of the read
    // is ignored, so a broken text does not stop the following ones; the index is not checked, so
    // pass no more texts than there are slots.
    for (int n = 0; n < vTexts.size(); ++n)
        ReadChatSlotText(nAgentCode, vTexts[n], vSlots[static_cast<std::size_t>(n)]);
    return vSlots;
}

TEST(ChatOccupancyTest, TheAgentStateAndTheSlotsEventsGiveTheStatus)
{
    nLanguage = LANGUAGE_BR;
    struct Case {
        const char *sName;
        QString sState;
        QStringList vSlots;
        TChatOccupancy tExpected;
    };
    // In states 1, 4 and 12 the slots decide: events 1, 2 and 3 leave the agent available, while 5
    // or a value that is no number means in service. In the rows for states 0 and 11 the state
    // wins over an event 1 that would otherwise read as available.
    const Case cases[] = {
        {"state 12, empty slots", "12", {"", "", "", "", "", "", "", "", "", ""}, TChatOccupancy::Available},
        {"state 4, event 2 then 3", "4", {R"({"event_id":2})", R"({"event_id":3})"}, TChatOccupancy::Available},
        {"state 1, only event 5", "1", {R"({"event_id":5})", R"({"event_id":5,"room":2})"}, TChatOccupancy::InService},
        {"an event that is no number is busy", "1", {R"({"event_id":"x"})"}, TChatOccupancy::InService},
        {"the later object overwrites the earlier", "1", {R"({"event_id":5},{"event_id":1})"},
         TChatOccupancy::Available},
        {"broken slot, the next still read", "4", {R"({"event_id":2)", R"({"event_id":5})"},
         TChatOccupancy::InService},
        {"state 7", "7", {}, TChatOccupancy::Unknown},
        {"state 0", "0", {R"({"event_id":1})"}, TChatOccupancy::Offline},
        {"state 2", "2", {}, TChatOccupancy::Offline},
        {"state -1", "-1", {}, TChatOccupancy::Offline},
        {"state not a number", "abc", {}, TChatOccupancy::Offline},
        {"state 3", "3", {}, TChatOccupancy::Paused},
        {"state 10", "10", {}, TChatOccupancy::Paused},
        {"state 11", "11", {R"({"event_id":1})"}, TChatOccupancy::Paused},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        EXPECT_EQ(ChatOccupancyOf(test.sState, Slots(20771, test.vSlots)), test.tExpected);
    }
}

TEST(ChatOccupancyTest, SlotTextsAreReadIntoBoundedPairsAndBadOnesRefused)
{
    TChatSlotPairs pairs;
    // Members restart at pair 0 with every object: the second's overwrite the first's where both have one.
    ASSERT_TRUE(ReadChatSlotText(20771, R"({"a":"1","b":"2","c":"3"},{"x":"9"})", pairs));
    // The first object fills pairs 0 to 2 with a, b and c. The second has one member, which
    // replaces a at pair 0, and b and c stay, so the count is still 3.
    ASSERT_EQ(pairs.size(), 3U);
    EXPECT_EQ(pairs[0], (std::pair<QString, QString>{"x", "9"}));
    EXPECT_EQ(pairs[1].first, QStringLiteral("b"));
    // In the order the text writes them, not sorted by name: the event survives the later object.
    ASSERT_TRUE(ReadChatSlotText(20771, R"({"z" : "1", "event_id":5, "a":{"k":[1,"}"]}},{"y":"9"})", pairs));
    ASSERT_EQ(pairs.size(), 3U);
    EXPECT_EQ(pairs[0], (std::pair<QString, QString>{"y", "9"}));
    EXPECT_EQ(pairs[1], (std::pair<QString, QString>{"event_id", "5"}));
    // The value keeps the text of its nested object, and the brace inside the quoted "}" must not
    // be taken for the end of that object.
    EXPECT_EQ(pairs[2], (std::pair<QString, QString>{"a", R"({"k":[1,"}"]})"}));

    // Quotes, backslashes and markup stay as text; numbers keep their text form.
    ASSERT_TRUE(ReadChatSlotText(20771, R"({"event_id":3,"name":"O'Neil \\ \"<b>\""})", pairs));
    EXPECT_EQ(pairs[0], (std::pair<QString, QString>{"event_id", "3"}));
    // Escapes are decoded once: the doubled backslash becomes a single one and the escaped quotes
    // become plain quotes.
    EXPECT_EQ(pairs[1].second, QStringLiteral(R"(O'Neil \ "<b>")"));

    // A hundred pairs at most.
    QStringList vMembers;
    // Builds members m000 to m149, fifty more than are kept. The read still succeeds and drops the
    // surplus.
    for (int n = 0; n < 150; ++n)
        vMembers.append(QStringLiteral("\"m%1\":%2").arg(n, 3, 10, QLatin1Char('0')).arg(n));
    ASSERT_TRUE(ReadChatSlotText(20771, QLatin1Char('{') + vMembers.join(QLatin1Char(',')) + QLatin1Char('}'), pairs));
    EXPECT_EQ(pairs.size(), 100U);

    // Several objects in a row are accepted, yet the text must not be able to break out of a list
    // put around it: the fourth case would close such a list and open another. The last mixes an
    // object with a plain text.
    for (const QString &sBad : {QStringLiteral("not json"), QStringLiteral("{\"a\":1"), QStringLiteral("1,2"),
                                QStringLiteral("{\"a\":1}],[{\"b\":2}"), QStringLiteral("{\"a\":1},\"text\"")})
        EXPECT_FALSE(ReadChatSlotText(20771, sBad, pairs)) << sBad.toStdString();

    // A code outside the agents' range stores nothing.
    pairs = {{"kept", "1"}};
    // Both ends of the range are refused themselves: 20000 and 30000 fail, while 20771 is read
    // above.
    for (const int nCode : {20000, 30000, -20771})
        EXPECT_FALSE(ReadChatSlotText(nCode, R"({"event_id":1})", pairs));
    // The refusal comes before the pairs are emptied, so the old content survives.
    EXPECT_EQ(pairs.size(), 1U);
}

TEST(ChatOccupancyTest, OnlyColleaguesOnTheDashboardGetANewStatus)
{
    nLanguage = LANGUAGE_BR;
    std::vector<TChatDashRow> vRows(3);
    vRows[0].sAgentCode = QStringLiteral("20771");
    vRows[0].sAgentEvent = QStringLiteral("12");
    vRows[1].sAgentCode = QStringLiteral("20772");
    vRows[1].sAgentEvent = QStringLiteral("3");
    // An agent outside the range still gets the state's status, with no slot events.
    vRows[2].sAgentCode = QStringLiteral("30001");
    vRows[2].sAgentEvent = QStringLiteral("1");
    vRows[2].vSlots[0] = QStringLiteral(R"({"event_id":5})");
    // The first code matches despite its blanks and comes back trimmed; 20773 has no dashboard row
    // and 2077x is no number, so neither appears.
    const auto vStatuses = ChatStatusesFromDash(
        vRows, {QStringLiteral(" 20771 "), QStringLiteral("20773"), QStringLiteral("2077x"), QStringLiteral("20772"),
                QStringLiteral("30001")});
    // Agent 30001 shows as available although its slot holds event 5, which means in service
    // elsewhere: the slot is refused for a code out of range and the state 1 decides alone.
    EXPECT_EQ(vStatuses, (std::vector<std::pair<QString, QString>>{
                             {"20771", "Disponível"}, {"20772", "Pausa"}, {"30001", "Disponível"}}));
}

TEST(ChatTransferTargetsTest, ColleaguesAreGroupedByTeamWithTheirOccupancyPicture)
{
    nLanguage = LANGUAGE_BR;
    // Three statuses for four codes, so Rita's stays empty.
    SetColleagues({"Disponível", "Em Atendimento", "Ocupado demais"});
    // Paulo's status holds none of the words: left out, his heading stays; Rita takes
    // no chats; the colleague without a status row shows as offline. The statuses
    // written in Portuguese still read so after a switch to another language.
    for (const int nShownLanguage : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        nLanguage = nShownLanguage;
        QStringList vShown;
        // Writes an item as text, picture and extension. A heading gets a leading "#", has picture
        // 17 and carries no extension.
        for (const TChatColleagueItem &item : ChatTransferColleagues())
            vShown.append((item.bHeading ? QStringLiteral("# ") : QString()) + item.sText + QLatin1Char('/') +
                          QString::number(item.nPicture) + QLatin1Char('/') + item.sExtension);
        // Available gives picture 16, in service 14, and a missing status row 13. "Vendas" and
        // "Cobrança" show that a heading appears whether or not its colleagues are listed as
        // available.
        EXPECT_EQ(vShown, (QStringList{"# Suporte/17/", "Ana/16/20771", "Mariana/14/20772", "# Vendas/17/",
                                       "# Cobrança/17/", "Sem Estado/13/20779"}))
            << nShownLanguage;
    }
    nLanguage = LANGUAGE_BR;

    struct Case {
        QString sStatus;
        int nPicture;
    };
    // A status is recognised by a word it contains, so "Chamando 2" and "Pausa Almoço" still find
    // their picture. An empty text gives -1, unlike a missing row, which the list above shows as
    // offline.
    for (const Case &test : {Case{"Deslogado", 13}, {"Ramal Reconectando", 13}, {"Desconhecido", 13},
                             {"Discando", 14}, {"Chamando 2", 14}, {"Pós Atendimento", 15}, {"Pausa Almoço", 15},
                             {"Disponível", 16}, {"", -1}})
        EXPECT_EQ(ChatStatusPicture(test.sStatus), test.nPicture) << test.sStatus.toStdString();
    nLanguage = LANGUAGE_ES;
    // The Spanish wording is read while Spanish is the current language.
    EXPECT_EQ(ChatStatusPicture(QStringLiteral("No registrado")), 13);
    nLanguage = LANGUAGE_BR;
}

TEST(ChatTransferTargetsTest, TargetsAreMatchedWholeAndTheChatsOwnQueueIsNeverOffered)
{
    // Blank statuses are enough here, because matching a target does not depend on a colleague's
    // occupancy.
    SetColleagues({});
    MyXferChatQueueConf = Xfer({{"310", "Fila Chat"}, {"311", "Fila Chat VIP"}, {"312", "Cobrança"}});
    EXPECT_EQ(ChatTransferQueues(QStringLiteral("310")), (QStringList{"Fila Chat VIP", "Cobrança"}));
    // When the chat's own queue is unknown nothing is offered, since the own queue could not be
    // left out.
    EXPECT_TRUE(ChatTransferQueues(QStringLiteral("  ")).isEmpty());

    struct Case {
        TChatBlindTransferType_OPT tKind;
        QString sDest;
        QString sService;
        QString sTarget;
    };
    // An empty service marks a text that must find no target. "Mariana" must not be taken for the
    // earlier "Ana", whose name is its ending; leading blanks are ignored, and a colleague's code
    // works as well as the name. Team headings, partial names and a colleague who takes no chats
    // match nothing.
    const Case cases[] = {
        {CHAT_BLIND_QUEUE, "Fila Chat VIP", "QUEUE", "311"},
        {CHAT_BLIND_QUEUE, "Fila", "", ""},
        {CHAT_BLIND_EXTENSION, "Mariana", "RMLSIP", "20772"},
        {CHAT_BLIND_EXTENSION, "    Mariana", "RMLSIP", "20772"},
        {CHAT_BLIND_EXTENSION, "20772", "RMLSIP", "20772"},
        {CHAT_BLIND_EXTENSION, "Ana", "RMLSIP", "20771"},
        {CHAT_BLIND_EXTENSION, "Mari", "", ""},
        {CHAT_BLIND_EXTENSION, "Suporte", "", ""},
        {CHAT_BLIND_EXTENSION, "Rita", "", ""},
        {CHAT_BLIND_EXTENSION, "", "", ""},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sDest.toStdString());
        const auto target = FindChatTransferTarget(test.tKind, test.sDest);
        EXPECT_EQ(target.has_value(), !test.sService.isEmpty());
        if (target) {
            EXPECT_EQ(target->sService, test.sService);
            EXPECT_EQ(target->sDest, test.sTarget);
        }
    }
    MyXferChatQueueConf = {};
    MyXferGenericExtenConf = {};
    MyUserExtensionsListByTeamWithHas = {};
}

// The chat controller on a main window with positions 0 and 1 in
// conversation on queue 310, the chat queues and colleagues of the panel.
class ChatTransferTest : public AgentDayFixture
{
protected:
    // Login values and lists come first, then the window, then the global pointer to it, and the
    // controller last, because building the position views relies on what was set before.
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        nLanguage = LANGUAGE_BR;
        MyAppInfo.sUserHomePath.clear();
        MyLoginConf.bChatAct = true;
        MyLoginConf.nChatSalasQde = 2;
        MyLoginConf.bChatPausaPosAtendimentoAct = false;
        MyXferChatQueueConf = Xfer({{"310", "Fila Chat"}, {"311", "Fila Chat VIP"}});
        // A status the dashboard never delivers, so any other word found later must come from its
        // read.
        SetColleagues({"Desconhecido", "Desconhecido", "Desconhecido", "Desconhecido"});
        window = std::make_unique<TfrmPrincipal>();
        window->resize(1024, 708);
        frmPrincipal = window.get();
        chat = std::make_unique<TValidateChat>();
        for (int nChatPos = 0; nChatPos < 2; ++nChatPos) {
            ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(nChatPos));
            TChatControl &position = Position(nChatPos);
            position.tChatState = CHAT_STATE_INCHAT;
            // Each position gets ids of its own, 7700 and 7710 or 7701 and 7711, so a recorded
            // call tells which chat it belongs to.
            position.nCtrlID = 7700 + nChatPos;
            position.nHistID = 7710 + nChatPos;
            position.nRoom = nChatPos + 1;
            position.sQueueCod = QStringLiteral("310");
        }
    }

    void TearDown() override
    {
        // The controller goes first, while its window still exists. The global pointer is cleared
        // before the window is destroyed so that it never points at a dead one.
        chat.reset();
        frmPrincipal = nullptr;
        window.reset();
        MyXferChatQueueConf = {};
        MyXferGenericExtenConf = {};
        MyUserExtensionsListByTeamWithHas = {};
        AgentDayFixture::TearDown();
    }

    static TChatControl &Position(int nChatPos) { return MyAppControl.MyChatInfo.MyChatControl[nChatPos]; }

    // The position's transfer image clicked; the dashboard's read has filled the lists.
    void OpenTransferPanel(int nChatPos)
    {
        // Views exist for positions 0 and 1 alone, as built in SetUp; the pointer is not checked
        // here.
        ChatPositionView &view = *chat->PositionView(nChatPos);
        // A disabled widget ignores mouse clicks, so the image is enabled by hand.
        view.imgChatViewTransfer->setEnabled(true);
        QTest::mouseClick(view.imgChatViewTransfer, Qt::LeftButton);
        // A failed assertion leaves this helper but not the test, which is why callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Panel().Position(), nChatPos);
        ASSERT_TRUE(BackgroundThreads::WaitForAll(10000));
        // Waiting ends the background read; handling the pending events then lets what it posted
        // to this thread take effect before the list is checked.
        QCoreApplication::processEvents();
        ASSERT_GT(Panel().cboChatTransferQueue->count(), 0);
    }

    // The main window shown, active, on its chat tab.
    void ShowChatTab()
    {
        // Keyboard focus and drop-down lists need an active window, so the tests that use them
        // start here.
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (auto *tab = window->pgcMain->findChild<QWidget *>(QStringLiteral("tabChat")))
            window->pgcMain->setCurrentWidget(tab);
    }
    ChatTransferPanel &Panel() { return *chat->TransferPanel(); }

    QStringList Items(const QComboBox *list) const
    {
        // Trims the texts, so that comparisons do not depend on blanks around an item.
        QStringList vItems;
        for (int n = 0; n < list->count(); ++n)
            vItems.append(list->itemText(n).trimmed());
        return vItems;
    }

    QStringList QueuedMessages() const
    {
        QStringList vTexts;
        // Reading empties the queue: a second call returns just the messages added since the
        // first.
        while (const auto entry = chat->MySendMsgFifo->Front()) {
            vTexts.append(entry->sMsg);
            chat->MySendMsgFifo->Pop();
        }
        return vTexts;
    }

    std::unique_ptr<TfrmPrincipal> window;
    std::unique_ptr<TValidateChat> chat;
};

TEST_F(ChatTransferTest, ATransferToAColleagueIsReportedThenTheCustomerToldAndTheChatEndedWithoutDisconnect)
{
    // The kind of transfer decides which list the text is looked up in. The panel normally sets
    // it; calling Transfer directly means setting it by hand.
    Position(0).tBlindTransferType = CHAT_BLIND_EXTENSION;
    ASSERT_TRUE(chat->Transfer(0, QStringLiteral("Mariana")));
    // The arguments are control id, history id, the chat's own queue, the service and the target's
    // code, here 20772 for the colleague chosen by name.
    EXPECT_EQ(CallsOf(QStringLiteral("spChatTransfer_v2")),
              (QList<QStringList>{{"7700", "7710", "310", "RMLSIP", "20772"}}));
    EXPECT_EQ(QueuedMessages(), QStringList{QStringLiteral("Você foi transferido.")});
    // The chat ends for the agent without the disconnect call, as the state below confirms.
    EXPECT_TRUE(CallsOf(QStringLiteral("spChatDisconnect_v4")).isEmpty());
    EXPECT_NE(Position(0).tChatState, CHAT_STATE_INCHAT);

    // To a queue, by its whole description.
    Position(1).tBlindTransferType = CHAT_BLIND_QUEUE;
    ASSERT_TRUE(chat->Transfer(1, QStringLiteral("Fila Chat VIP")));
    // Calls accumulate over the test, so index 1 is this second transfer.
    EXPECT_EQ(CallsOf(QStringLiteral("spChatTransfer_v2")).value(1),
              (QStringList{"7701", "7711", "310", "QUEUE", "311"}));

    // A target code that would break out of its literal reaches the server as written.
    const QString sHostile = Hostile(1) + QStringLiteral(" 50%_off");
    MyXferChatQueueConf = Xfer({QStringList{sHostile, QStringLiteral("Fila Hostil")}});
    // The transfer above has ended this chat, so the fields that Transfer reads are filled again
    // before the third one.
    Position(1).tChatState = CHAT_STATE_INCHAT;
    Position(1).nCtrlID = 7701;
    Position(1).nHistID = 7711;
    Position(1).sQueueCod = QStringLiteral("310");
    Position(1).tBlindTransferType = CHAT_BLIND_QUEUE;
    ASSERT_TRUE(chat->Transfer(1, QStringLiteral("Fila Hostil")));
    // Reads the newest log row as one text instead of splitting it into arguments, so a separator
    // inside the hostile code cannot disturb the comparison.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spChatTransfer_v2' ORDER BY id DESC LIMIT 1")),
              QStringLiteral("7701|7711|310|QUEUE|") + sHostile);
}

TEST_F(ChatTransferTest, ARefusedOrUnmatchedTransferKeepsTheChatAndTellsTheCustomerNothing)
{
    // The server refuses the report: the chat stays with the agent.
    Position(0).tBlindTransferType = CHAT_BLIND_EXTENSION;
    // With this id the server refuses the report. The report goes out before the customer is told,
    // so a refusal leaves both chat and customer as they were.
    Position(0).nCtrlID = -1;
    EXPECT_FALSE(chat->Transfer(0, QStringLiteral("Ana")));
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_INCHAT);
    EXPECT_TRUE(QueuedMessages().isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3099 - Erro ao informar uma transferência de Chat.")).isEmpty());

    // No queue or colleague of that name, or only part of one.
    Position(1).tBlindTransferType = CHAT_BLIND_QUEUE;
    // Both queue names begin with this word, but a beginning is not a match.
    EXPECT_FALSE(chat->Transfer(1, QStringLiteral("Fila")));
    Position(1).tBlindTransferType = CHAT_BLIND_EXTENSION;
    EXPECT_FALSE(chat->Transfer(1, QStringLiteral("Mari")));
    // Nothing is recorded, neither for the refused report nor for the two names that matched no
    // target.
    EXPECT_TRUE(CallsOf(QStringLiteral("spChatTransfer_v2")).isEmpty());
    EXPECT_TRUE(QueuedMessages().isEmpty());

    // An empty destination, or a chat not in conversation: an error box each.
    EXPECT_FALSE(chat->Transfer(1, QString()));
    Position(1).tChatState = CHAT_STATE_ONLINE;
    EXPECT_FALSE(chat->Transfer(1, QStringLiteral("Ana")));
    // Exactly two boxes: the refusals further up raised none. The empty destination came first
    // with 9024, the chat out of conversation second with 9023.
    ASSERT_EQ(notifier->messages.size(), 2);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith(QStringLiteral("9024 - ")));
    EXPECT_TRUE(notifier->messages[1].sText.startsWith(QStringLiteral("9023 - ")));
}

TEST_F(ChatTransferTest, ThePanelOpensForAPositionReadsTheDashboardAndTransfersTheChosenColleague)
{
    // The dashboard query filters by this company code. Rows exist for 771, while the tests that
    // need an empty read use 770.
    MyLoginConf.nEmpresaCod = 771;
    ChatPositionView &view = *chat->PositionView(0);
    ChatTransferPanel &panel = Panel();
    window->show();
    view.imgChatViewTransfer->setEnabled(true);
    QTest::mouseClick(view.imgChatViewTransfer, Qt::LeftButton);
    EXPECT_EQ(panel.Position(), 0);
    // Picture 121 marks the open panel; closing brings back 119.
    EXPECT_EQ(view.imgChatViewTransfer->ImageIndex(), 121);
    // The read ends by rebuilding both lists for the position, colleagues by their occupancy.
    const QStringList colleagues{"Suporte", "Ana", "Mariana", "Vendas", "Paulo", "Cobrança", "Sem Estado"};
    // Waits for the status and the rebuilt list together, because either alone could be seen
    // half-way. The two checks after it repeat the conditions to show the actual values if the
    // wait runs out.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return MyUserExtensionsListByTeamWithHas.vUsers[0][5] == QStringLiteral("Disponível")
                && Items(panel.cboChatTransferExten) == colleagues;
        },
        10000));
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers[0][5], QStringLiteral("Disponível"));
    EXPECT_EQ(Items(panel.cboChatTransferExten), colleagues);
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers[1][5], QStringLiteral("Em Atendimento"));
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers[2][5], QStringLiteral("Pausa"));
    // Not on the dashboard: as before.
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers[3][5], QStringLiteral("Desconhecido"));
    // Queue 310 is the chat's own and is left out, which leaves one.
    EXPECT_EQ(Items(panel.cboChatTransferQueue), QStringList{QStringLiteral("Fila Chat VIP")});
    // Opening the panel preselects a transfer to a colleague, though nothing is chosen yet and the
    // button stays disabled.
    EXPECT_EQ(Position(0).tBlindTransferType, CHAT_BLIND_EXTENSION);
    EXPECT_FALSE(panel.cmdChatTransfer->isEnabled());

    const QString sShots = qEnvironmentVariable("KYT_CHAT_VIEW_SHOTS");
    // Saves one picture of the panel per language, but only if the environment variable names a
    // folder; otherwise the first pass breaks out.
    for (const auto &[nShotLanguage, sName] : {std::pair{LANGUAGE_BR, "BR"}, {LANGUAGE_US, "US"}, {LANGUAGE_ES, "ES"}}) {
        if (sShots.isEmpty())
            break;
        nLanguage = nShotLanguage;
        chat->SetViewsLanguage();
        panel.cboChatTransferExten->setCurrentIndex(2);
        QWidget *tab = panel.parentWidget();
        tab->resize(1024, 708);
        tab->grab().save(QDir(sShots).filePath(QStringLiteral("ChatTransferPanel_%1.png").arg(QString::fromLatin1(sName))));
    }
    // Later checks expect the Portuguese wording, so the language is put back even after the loop
    // has changed it.
    nLanguage = LANGUAGE_BR;

    // A team heading cannot be chosen; a colleague enables the button.
    panel.cboChatTransferExten->activated(0);
    EXPECT_FALSE(panel.cmdChatTransfer->isEnabled());
    // Index 2 is "Mariana", after the heading at 0 and "Ana" at 1. Setting the index does not emit
    // activated, the signal for a user's choice, so it is raised separately.
    panel.cboChatTransferExten->setCurrentIndex(2);
    panel.cboChatTransferExten->activated(2);
    ASSERT_TRUE(panel.cmdChatTransfer->isEnabled());
    QTest::mouseClick(panel.cmdChatTransfer, Qt::LeftButton);
    EXPECT_EQ(CallsOf(QStringLiteral("spChatTransfer_v2")),
              (QList<QStringList>{{"7700", "7710", "310", "RMLSIP", "20772"}}));
    // Position -1 means that the panel is closed.
    EXPECT_EQ(panel.Position(), -1);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(view.imgChatViewTransfer->ImageIndex(), 119);
}

TEST_F(ChatTransferTest, AFailedTransferFromThePanelShowsItsNoticeAndKeepsThePanel)
{
    ChatTransferPanel &panel = Panel();
    window->show();
    // The same refused id as in the direct test, this time reached through the panel.
    Position(1).nCtrlID = -1;
    chat->PositionView(1)->imgChatViewTransfer->setEnabled(true);
    QTest::mouseClick(chat->PositionView(1)->imgChatViewTransfer, Qt::LeftButton);
    ASSERT_EQ(panel.Position(), 1);
    // Opening the queue list makes the transfer one to a queue.
    QTest::mousePress(panel.cboChatTransferQueue, Qt::LeftButton);
    // An open list would take the next mouse click for itself, so it is closed before the test
    // goes on.
    panel.cboChatTransferQueue->hidePopup();
    EXPECT_EQ(Position(1).tBlindTransferType, CHAT_BLIND_QUEUE);
    panel.cboChatTransferQueue->setCurrentIndex(0);
    panel.cboChatTransferQueue->activated(0);
    QTest::mouseClick(panel.cmdChatTransfer, Qt::LeftButton);
    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_INCHAT);
    ASSERT_FALSE(notifier->trayMessages.isEmpty());
    // From the panel the failure shows as a tray notice, and the panel stays open so the agent can
    // try again.
    EXPECT_TRUE(notifier->trayMessages.constLast().sText.trimmed().startsWith(QStringLiteral("9022 - ")));
    EXPECT_EQ(panel.Position(), 1);

    // The button of the position closes it again.
    QTest::mouseClick(chat->PositionView(1)->imgChatViewTransfer, Qt::LeftButton);
    EXPECT_EQ(panel.Position(), -1);
}

// The panel opened for a room shows that room's queues at once, whatever the
// dashboard's read gives: the lists last built for another room never offer
// this chat its own queue.
TEST_F(ChatTransferTest, ThePanelOpenedForARoomOffersItsOwnQueuesBeforeTheDashboardsReadEnds)
{
    // No dashboard row exists for this company, so the read cannot rebuild the lists and what is
    // shown must come from opening the panel.
    MyLoginConf.nEmpresaCod = 770;
    Position(1).sQueueCod = QStringLiteral("311");
    // Each room's first row rebuilds the lists; room 1's came last.
    ASSERT_TRUE(chat->SetWindowChatTransfer(1, nullptr));
    // Building for position 0 last leaves "Fila Chat VIP" in the list. That is queue 311, the one
    // position 1 is on, so a stale list would offer the chat its own queue.
    ASSERT_TRUE(chat->SetWindowChatTransfer(0, nullptr));
    ChatTransferPanel &panel = Panel();
    window->show();
    ChatPositionView &second = *chat->PositionView(1);
    second.imgChatViewTransfer->setEnabled(true);
    QTest::mouseClick(second.imgChatViewTransfer, Qt::LeftButton);
    ASSERT_EQ(panel.Position(), 1);
    QTest::mousePress(panel.cboChatTransferQueue, Qt::LeftButton);
    panel.cboChatTransferQueue->hidePopup();
    EXPECT_EQ(Items(panel.cboChatTransferQueue), QStringList{QStringLiteral("Fila Chat")});
    ASSERT_TRUE(BackgroundThreads::WaitForAll(10000));
    QCoreApplication::processEvents();
    // The finished read must not bring the stale list back either.
    EXPECT_EQ(Items(panel.cboChatTransferQueue), QStringList{QStringLiteral("Fila Chat")});
}

// Esc on an open list of the panel, then another room's tab: the tab takes the
// click, and End ends the chat of the room now shown.
TEST_F(ChatTransferTest, EscOnTheColleagueListLeavesNoListOpenSoTheNextTabClickAndEndActOnTheRoomClicked)
{
    MyLoginConf.nEmpresaCod = 771;
    ASSERT_NO_FATAL_FAILURE(ShowChatTab());
    // Finds the tab image by its object name, which ends in the position number.
    const auto clickTab = [this](int nChatPos) {
        auto *tab = window->findChild<IndexedImage *>(QStringLiteral("imgChatTabControl") + QString::number(nChatPos));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton);
    };
    clickTab(1);
    ASSERT_EQ(chat->VisiblePosition(), 1);
    ASSERT_NO_FATAL_FAILURE(OpenTransferPanel(1));
    ChatTransferPanel &panel = Panel();

    // A queue chosen from its list, then the colleague list opened and left with Esc.
    QTest::mouseClick(panel.cboChatTransferQueue, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.cboChatTransferQueue->view()->isVisible(); }, 2000));
    // Uses the keyboard on the open list as an agent would, so the choice emits the combo box's
    // own signals.
    QTest::keyClick(panel.cboChatTransferQueue->view(), Qt::Key_Down);
    QTest::keyClick(panel.cboChatTransferQueue->view(), Qt::Key_Return);
    ASSERT_TRUE(panel.cmdChatTransfer->isEnabled());
    QTest::mouseClick(panel.cboChatTransferExten, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.cboChatTransferExten->view()->isVisible(); }, 2000));
    // Esc goes to the open list first and closes that alone; a second Esc, on the closed box,
    // closes the panel.
    QTest::keyClick(panel.cboChatTransferExten->view(), Qt::Key_Escape);
    ASSERT_FALSE(panel.cboChatTransferExten->view()->isVisible());
    // The closed list keeps the focus, and Esc there closes the panel.
    panel.cboChatTransferExten->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.cboChatTransferExten->hasFocus(); }, 2000));
    QTest::keyClick(panel.cboChatTransferExten, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.Position(), -1);
    EXPECT_FALSE(panel.isVisible());
    // Any list still open would take the tab click that follows.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    clickTab(0);
    EXPECT_EQ(chat->VisiblePosition(), 0);
    // std::array::at names itself in its exception text, so such a log line would mean that a
    // position out of range, such as the closed panel's -1, was used as an index.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("array::at")).isEmpty());
    ChatPositionView *shown = chat->PositionView(chat->VisiblePosition());
    ASSERT_NE(shown, nullptr);
    shown->imgChatViewDialHangUp->setEnabled(true);
    // Ends the visible chat: position 0 leaves the conversation while position 1, for which the
    // panel was open, stays in it.
    QTest::mouseClick(shown->imgChatViewDialHangUp, Qt::LeftButton);
    EXPECT_NE(Position(0).tChatState, CHAT_STATE_INCHAT);
    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_INCHAT);
    EXPECT_TRUE(CallsOf(QStringLiteral("spChatTransfer_v2")).isEmpty());
}

// A key on a closed list of the panel drops it down: the agent's first click
// on its box next shows it.
TEST_F(ChatTransferTest, AClickOnAListThatAKeyDroppedDownShowsIt)
{
    // The program's own style: its lists drop down below their box.
    ApplicationStyle::Install();
    MyLoginConf.nEmpresaCod = 771;
    // Three queues, so that two remain once the chat's own is left out; the check below needs at
    // least two entries in the list.
    MyXferChatQueueConf = Xfer({{"310", "Fila Chat"}, {"311", "Fila Chat VIP"}, {"312", "Fila Chat Empresas"}});
    ASSERT_NO_FATAL_FAILURE(ShowChatTab());
    ASSERT_NO_FATAL_FAILURE(OpenTransferPanel(0));
    ChatTransferPanel &panel = Panel();
    for (QComboBox *list : {panel.cboChatTransferQueue, panel.cboChatTransferExten}) {
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_GE(list->count(), 2);
        QTest::keyClick(list, Qt::Key_Down);
        DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(list);
        // Closes the list before the next round, which has to start with none open.
        if (QWidget *open = QApplication::activePopupWidget())
            QTest::keyClick(open, Qt::Key_Escape);
    }
}

TEST_F(ChatTransferTest, AReadThatFindsNoRowLeavesTheStatusesAndTheListsAsTheyWere)
{
    MyLoginConf.nEmpresaCod = 770;
    bool bCalled = false;
    std::vector<QString> vEarlier;
    // Takes out the lines logged so far, so that the second TakeAll returns those of this read.
    MyLogFifo[LOG_TYPE_APP].TakeAll(vEarlier);
    // True means that the read was started, not that it found anything. The callback refers to a
    // local variable, which is why the thread is waited for before the test can end.
    ASSERT_TRUE(GetChatStatusFromDash(0, [&](int, const TChatColleagueStatuses &) { bCalled = true; }));
    ASSERT_TRUE(BackgroundThreads::WaitForAll(10000));
    QCoreApplication::processEvents();
    // Without a row the callback does not run, so the statuses are not touched.
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers[0][5], QStringLiteral("Desconhecido"));
    // The read's own lines are on the application's channel, the thread named in full.
    std::vector<QString> vApp;
    MyLogFifo[LOG_TYPE_APP].TakeAll(vApp);
    const QString sApp = QStringList(vApp.begin(), vApp.end()).join(u'\n');
    for (const char *sLine : {"TRunQuerySQL_GetChatStatusFromDash_Thread.Execute: Starting "
                              "TRunQuerySQL_GetChatStatusFromDash_Thread Process.",
                              "TRunQuerySQL_GetChatStatusFromDash_Thread.Execute: Error, Zero Fields Found."})
        EXPECT_TRUE(sApp.contains(QString::fromLatin1(sLine))) << sLine << "\n" << sApp.toStdString();
    // Compares the whole statement: the company code goes into the filter, and the agent's code
    // comes last in the selected columns, after the ten slots.
    EXPECT_EQ(THelperSQL::SetSQLGetChatStatusFromDash(771),
              QStringLiteral("select agent_event_id, chat_1_info, chat_2_info, chat_3_info, chat_4_info, chat_5_info, "
                             "chat_6_info, chat_7_info, chat_8_info, chat_9_info, chat_10_info, "
                             "tovi_work_colaborador_conf_id from tovi_dash_chat_serv_fila_de_atendimento where "
                             "tovi_call_empresa_conf_id = 771 order by tovi_work_colaborador_conf_id;"));
}

} // namespace
