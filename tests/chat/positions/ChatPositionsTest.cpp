/*
 * Drives the chat controller TValidateChat through its positions and checks the procedure calls,
 * notices and log lines that result. The controller and the tests share the globals MyAppControl,
 * MyAppInfo, MyLoginConf and MyFilaChatReceptivo, so set-up fills them before the controller is
 * built and tear-down destroys the controller before clearing them. Tests address positions from
 * 0, while the recorded calls carry rooms from 1, so position 2 shows up as room 3. The second
 * suite works without the fixture and checks which fields of a position survive a reset.
 */
#include "AgentDayFixture.h"

#include "chat/positions/ValidateChat.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"

#include <QDir>

#include <memory>

namespace {

// The chat controller over an agent of the test's own with three rooms, chat
// on, and receptive chat queues whose codes would break a raw statement.
class ChatPositionsTest : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        MyAppInfo.bForceAppTerminate = false;
        MyAppInfo.sUserHomePath.clear();
        MyLoginConf.bChatAct = true;
        // Puts positions 0 to 2 inside the agent's rooms and leaves 3 to 9 beyond them.
        MyLoginConf.nChatSalasQde = 3;
        MyLoginConf.bChatExibirBotaoDND = true;
        // The hostile tail makes the list prove, when it is compared in RequestedRooms, that the
        // text reached the procedure unchanged.
        sQueues = QStringLiteral("7,8") + Hostile(1);
        MyFilaChatReceptivo.sFilaIn = sQueues;
        chat = std::make_unique<TValidateChat>();
    }

    void TearDown() override
    {
        // Destroying the controller records states and may withdraw offers, so it has to happen
        // while the fixture and the globals are still in place.
        chat.reset();
        MyFilaChatReceptivo = {};
        MyAppInfo.bForceAppTerminate = false;
        MyAppInfo.sUserHomePath.clear();
        AgentDayFixture::TearDown();
    }

    // Returns a reference into the global, so a test can both prepare a position and read what the
    // controller made of it.
    TChatControl &Position(int nChatPos) { return MyAppControl.MyChatInfo.MyChatControl[nChatPos]; }

    // Positions 0 to 2 with their views, as the login leaves them when the
    // views could be built.
    void ThreePositionsOnline()
    {
        for (int nChatPos = 0; nChatPos < 3; ++nChatPos) {
            // The flag is set by hand and no view is built, which is enough for the controller to
            // treat the position as having one.
            MyAppControl.MyChatInfo.MyChatViewDynamic[nChatPos].bCreated = true;
            Position(nChatPos).tChatState = CHAT_STATE_ONLINE;
        }
    }

    // Code, room and channel of each recorded state.
    QStringList RecordedStates() const
    {
        QStringList vStates;
        // Arguments 6 to 8 of the call are code, room and channel: "10/3/3" is code 10 for room 3
        // on channel 3. The order of the calls is kept, so comparisons also check the sequence.
        for (const QStringList &vCall : CallsOf(QStringLiteral("spChatStateMachine")))
            vStates.append(vCall.mid(6, 3).join(QLatin1Char('/')));
        return vStates;
    }

    // Checks agent and queues of every recorded offer on the way, so a test that compares the
    // rooms covers those arguments too.
    QStringList RequestedRooms() const
    {
        QStringList vRooms;
        for (const QStringList &vCall : CallsOf(QStringLiteral("spChatRequest"))) {
            EXPECT_EQ(vCall.value(0), org.sAgenteCod);
            // The queue text may itself hold the separator that splits the arguments, so
            // everything from argument 2 on is joined again before comparing.
            EXPECT_EQ(vCall.mid(2).join(QLatin1Char('|')), sQueues);
            vRooms.append(vCall.value(1));
        }
        return vRooms;
    }

    // The recording offer procedure, put back by RestoreOffers and at the test's end.
    static QString OfferProcedure()
    {
        // CONCAT_WS skips NULL arguments, which would shift the later ones to the left; COALESCE
        // writes the word NULL instead and keeps the positions fixed.
        return QStringLiteral("CREATE OR REPLACE PROCEDURE spChatRequest(IN p_agente TEXT, IN p_sala INT, "
                              "IN p_filas TEXT) BEGIN CALL spDevRecordCall('spChatRequest', CONCAT_WS('|', "
                              "COALESCE(p_agente, 'NULL'), COALESCE(p_sala, 'NULL'), COALESCE(p_filas, 'NULL'))); END");
    }
    // With the procedure gone the offer's call fails in the database. The second statement is the
    // clean-up, and CREATE OR REPLACE lets it run again even if RestoreOffers has already put the
    // procedure back.
    void OffersFail() { ExecWithCleanup(QStringLiteral("DROP PROCEDURE spChatRequest"), OfferProcedure()); }
    void RestoreOffers() { ASSERT_TRUE(Exec(OfferProcedure())); }

    std::unique_ptr<TValidateChat> chat;
    QString sQueues;
};

TEST_F(ChatPositionsTest, PositionsWithoutAViewOrBeyondTheRoomsAreRecordedOfflineAndNotOffered)
{
    // Covers both reasons for staying offline: positions 9 to 3 lie beyond the three rooms, and 2
    // to 0 have a room but no view.
    for (int nChatPos = 9; nChatPos >= 0; --nChatPos)
        EXPECT_TRUE(chat->EnableChat(nChatPos));

    for (const TChatControl &position : MyAppControl.MyChatInfo.MyChatControl)
        EXPECT_EQ(position.tChatState, CHAT_STATE_OFFLINE);
    // Code 2 is offline. The rooms descend because the loop does: position 9 is recorded first, as
    // room 10.
    EXPECT_EQ(RecordedStates(), (QStringList{"2/10/0", "2/9/0", "2/8/0", "2/7/0", "2/6/0", "2/5/0", "2/4/0",
                                             "2/3/0", "2/2/0", "2/1/0"}));
    EXPECT_TRUE(CallsOf(QStringLiteral("spChatRequest")).isEmpty());
}

TEST_F(ChatPositionsTest, APositionWhoseViewExistsIsRefusedWithANotice)
{
    MyAppControl.MyChatInfo.MyChatViewDynamic[1].bCreated = true;

    // The refusal is not visible in the return value, which is true here as well; the state and
    // the notice below show it.
    EXPECT_TRUE(chat->EnableChat(1));

    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_OFFLINE);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(
        QStringLiteral("9025 - Não existem mais janelas livres")));
}

TEST_F(ChatPositionsTest, FreePositionsAreOfferedWithChannelZeroAndWithdrawnByManualDoNotDisturb)
{
    ThreePositionsOnline();
    // A free position reports channel 0 whatever its last chat's channel.
    Position(1).tChannelType = 3;
    // A free position is recorded online (1), offered, and then recorded as requested (3), which
    // gives two state records and one offer per position.
    for (int nChatPos = 2; nChatPos >= 0; --nChatPos)
        EXPECT_TRUE(chat->SetState(nChatPos, false, false));
    EXPECT_EQ(RequestedRooms(), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(RecordedStates(), (QStringList{"1/3/0", "3/3/0", "1/2/0", "3/2/0", "1/1/0", "3/1/0"}));

    // The same call switches manual do-not-disturb on and off. This first one withdraws the three
    // offers and puts the positions back to online.
    EXPECT_TRUE(chat->SetManualDoNotDisturb());
    EXPECT_EQ(CallsOf(QStringLiteral("spChatCancel")).size(), 3);
    for (int nChatPos = 0; nChatPos < 3; ++nChatPos)
        EXPECT_EQ(Position(nChatPos).tChatState, CHAT_STATE_ONLINE);

    // The second call offers the rooms again, now ascending, so 1, 2, 3 follow the 3, 2, 1 of the
    // loop above.
    EXPECT_TRUE(chat->SetManualDoNotDisturb());
    EXPECT_EQ(RequestedRooms(), (QStringList{"3", "2", "1", "1", "2", "3"}));
    for (int nChatPos = 0; nChatPos < 3; ++nChatPos)
        EXPECT_EQ(Position(nChatPos).tChatState, CHAT_STATE_REQUESTED);
    QStringList vNotices;
    for (const auto &shown : notifier->trayMessages)
        vNotices.append(shown.sText.trimmed());
    EXPECT_EQ(vNotices, (QStringList{QStringLiteral("Você entrou em DND Manual no canal de Chat"),
                                     QStringLiteral("Você saiu de DND Manual no canal de Chat")}));
}

TEST_F(ChatPositionsTest, WrapUpIsRecordedWithTheChannelAndOfferedOnlyAfterItEnds)
{
    ThreePositionsOnline();
    TChatControl &position = Position(2);
    // Wrap-up outranks the online state: the position is recorded with code 10 and keeps its
    // channel, and no offer goes out.
    position.bInChatClassification = true;
    position.tChannelType = 3;
    // 2 to the power of 40, too large for 32 bits, so a narrowed id on the way to the call would
    // show in the comparison below.
    position.nCtrlID = 1099511627776;
    position.nHistID = 77;
    position.sQueueCod = Hostile(2);

    EXPECT_TRUE(chat->SetState(2, false, false));
    EXPECT_EQ(RecordedStates(), QStringList{"10/3/3"});
    EXPECT_TRUE(CallsOf(QStringLiteral("spChatRequest")).isEmpty());
    const QStringList vCall = CallsOf(QStringLiteral("spChatStateMachine")).value(0);
    EXPECT_EQ(vCall.value(0), org.sAgenteCod);
    EXPECT_EQ(vCall.mid(1, 5), (QStringList{"11", "12", "13", "14", "15"}));
    EXPECT_EQ(vCall.mid(9, 2), (QStringList{"1099511627776", "77"}));
    // The queue code starts at argument 11 and two more arguments follow it, hence the size less
    // 13. Joining restores a code that was split at the separator.
    EXPECT_EQ(vCall.mid(11, vCall.size() - 13).join(QLatin1Char('|')), Hostile(2));

    position.bInChatClassification = false;
    position.tChatState = CHAT_STATE_ONLINE;
    // With the last argument true the end of wrap-up is recorded first, as code 11 still on
    // channel 3; then the position goes online and is offered on channel 0.
    EXPECT_TRUE(chat->SetState(2, false, true));
    EXPECT_EQ(RecordedStates(), (QStringList{"10/3/3", "11/3/3", "1/3/0", "3/3/0"}));
    EXPECT_EQ(RequestedRooms(), QStringList{"3"});
}

TEST_F(ChatPositionsTest, AFailedOfferLeavesThePositionOnlineForTheRenewal)
{
    ThreePositionsOnline();
    OffersFail();

    // SetState succeeds although the offer failed. The missing code 3 in the records shows that
    // the position never counted as requested.
    EXPECT_TRUE(chat->SetState(0, false, false));
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_ONLINE);
    EXPECT_EQ(RecordedStates(), QStringList{"1/1/0"});
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3091 - Erro ao solicitar um Chat para uma sala livre.")).isEmpty());
    // The failure goes to the log alone; the agent gets no message box.
    EXPECT_TRUE(notifier->messages.isEmpty());

    RestoreOffers();
    // RenewRequest takes the room number, not the position: room 1 is position 0.
    EXPECT_TRUE(chat->RenewRequest(1, sQueues));
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_REQUESTED);
    EXPECT_EQ(RequestedRooms(), QStringList{"1"});

    // An offered room is offered again; a room in do-not-disturb is left alone.
    EXPECT_TRUE(chat->RenewRequest(1, sQueues));
    MyAppControl.MyChatInfo.bInManualDND = true;
    // Skipping a room in do-not-disturb also returns true, so the unchanged list of offers is what
    // proves the skip.
    EXPECT_TRUE(chat->RenewRequest(2, sQueues));
    EXPECT_EQ(RequestedRooms(), (QStringList{"1", "1"}));
    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_ONLINE);
}

TEST_F(ChatPositionsTest, TheAgentWideDoNotDisturbIsTakenAsItIsAndForcedOnlyAtTheEnd)
{
    ThreePositionsOnline();
    MyAppControl.bInDND = false;
    // Passing true does not set the chat's flag while the agent-wide one is off and the program is
    // not closing.
    EXPECT_TRUE(chat->SetDoNotDisturb(0, true));
    EXPECT_FALSE(MyAppControl.MyChatInfo.bInDND);
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_ONLINE);

    MyAppControl.bInDND = true;
    // The agent-wide flag decides: the chat takes it over even though false is passed.
    EXPECT_TRUE(chat->SetDoNotDisturb(0, false));
    EXPECT_TRUE(MyAppControl.MyChatInfo.bInDND);
    EXPECT_EQ(CallsOf(QStringLiteral("spChatCancel")).size(), 1);

    MyAppControl.bInDND = false;
    MyAppInfo.bForceAppTerminate = true;
    // During termination true does force do-not-disturb, and it sets the agent-wide flag along
    // with the chat's own.
    EXPECT_TRUE(chat->SetDoNotDisturb(1, true));
    EXPECT_TRUE(MyAppControl.bInDND);
    EXPECT_TRUE(MyAppControl.MyChatInfo.bInDND);
}

TEST_F(ChatPositionsTest, CloseDownRecordsEveryPositionWithdrawsOffersAndRemovesAttachmentFolders)
{
    // Points the home path into the test's own folder, so the removal at close-down works there.
    MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
    // Takes the first and the last position, each with a nested folder, so removal has to go below
    // the top level and reach both ends of the range.
    for (int n : {0, 9})
        ASSERT_TRUE(QDir().mkpath(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_%1/55").arg(n)));
    // Three different states before closing: the requested position alone has an offer to
    // withdraw, hence the single cancel below.
    Position(0).tChatState = CHAT_STATE_REQUESTED;
    Position(1).tChatState = CHAT_STATE_ONLINE;
    Position(5).tChatState = CHAT_STATE_OFFLINE;

    // Destroying the controller is the close-down itself. The reset in TearDown then finds an
    // empty pointer and does nothing.
    chat.reset();

    // Code 0 is recorded for all ten rooms, including those beyond the agent's three.
    EXPECT_EQ(RecordedStates(), (QStringList{"0/1/0", "0/2/0", "0/3/0", "0/4/0", "0/5/0", "0/6/0", "0/7/0", "0/8/0",
                                             "0/9/0", "0/10/0"}));
    EXPECT_EQ(CallsOf(QStringLiteral("spChatCancel")).size(), 1);
    EXPECT_FALSE(QDir(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_0")).exists());
    EXPECT_FALSE(QDir(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_9")).exists());
    for (const TChatControl &position : MyAppControl.MyChatInfo.MyChatControl)
        EXPECT_EQ(position.tChatState, CHAT_STATE_NONE);
}

} // namespace

namespace {

TEST(ChatResetTest, AResetClearsTheChatButKeepsStateHoldWrapUpAndStart)
{
    // The state is global and no fixture clears it here, so the test empties it before and after.
    MyAppControl = {};
    TValidateChat chat;
    TChatControl &position = MyAppControl.MyChatInfo.MyChatControl[4];
    position.tChatState = CHAT_STATE_ONLINE;
    position.bInChatClassification = true;
    position.bInHold = true;
    position.tChatStartTime = 46000.5;
    position.tBlindTransferType = CHAT_BLIND_EXTENSION;
    position.nCtrlID = 9;
    position.nHistID = 10;
    position.nRoom = 5;
    position.sName = QStringLiteral("Ana");
    position.nChatInactivityTimeOutEndInterval = 5;
    position.sCustomFieldValue[3] = QStringLiteral("Y#Pedido#42");
    position.nClassificationID = 7;
    position.MyChatLeadsPhoneList.nTotalLeadsPhoneList = 1;
    position.MyChatLeadsPhoneList.vLeadsPhoneListValue[0] = {"91", "True", "11988887770"};

    EXPECT_TRUE(chat.ResetChatVariables(4));

    EXPECT_EQ(position.tChatState, CHAT_STATE_ONLINE);
    EXPECT_TRUE(position.bInChatClassification);
    EXPECT_TRUE(position.bInHold);
    EXPECT_EQ(position.tChatStartTime, 46000.5);
    EXPECT_EQ(position.tBlindTransferType, CHAT_BLIND_EXTENSION);
    // Ids and the room go back to -1, not 0.
    EXPECT_EQ(position.nCtrlID, -1);
    EXPECT_EQ(position.nHistID, -1);
    EXPECT_EQ(position.nRoom, -1);
    EXPECT_TRUE(position.sName.isEmpty());
    // The interval returns to its default of 60 and not to zero.
    EXPECT_EQ(position.nChatInactivityTimeOutEndInterval, 60);
    // A cleared custom field keeps its three parts, so "Y#Pedido#42" becomes "N##" and not an
    // empty text.
    EXPECT_EQ(position.sCustomFieldValue[3], QStringLiteral("N##"));
    EXPECT_EQ(position.nClassificationID, -1);
    // The lead's phones belong to the classification panel, which the view's reset empties.
    EXPECT_EQ(position.MyChatLeadsPhoneList.nTotalLeadsPhoneList, 1);
    EXPECT_EQ(position.MyChatLeadsPhoneList.vLeadsPhoneListValue[0].value(2), QStringLiteral("11988887770"));
    // Positions run from 0 to 9; 10 is refused with false.
    EXPECT_FALSE(chat.ResetChatVariables(10));
    MyAppControl = {};
}

} // namespace
