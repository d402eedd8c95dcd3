/*
 * Checks how the chat poll turns database rows into the state of the agent's chat positions. A
 * test routes a chat with RoutedChat, which writes the control and history rows and sets the
 * position ringing, adds messages with CustomerWrites, then calls Poll, which plans, reads and
 * applies on the test's own thread. Results are read from the global MyAppControl, the send ring,
 * the log and the recorded procedure calls. The last two tests run real poll threads instead and
 * have to process events while they wait for the outcome.
 */
#include "AgentDayFixture.h"

#include "chat/incoming/ChatPollStatement.h"
#include "chat/incoming/GetChatMessageThread.h"
#include "chat/messages/ChatSendRing.h"
#include "chat/positions/ValidateChat.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "platform/db/DatabaseConnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// SetUp lists this id in MyChatsConf and RoutedChat writes it into the control row. The two must
// agree, because a row whose engine is not in that table ends its chat.
constexpr int nEngine = 7;

// Returns a complete SQL literal, quotes included. The Base64 alphabet has no quote, backslash or
// percent sign, so the result needs no escaping and a later arg() finds no marker in it.
QString B64(const QString &sText)
{
    return QStringLiteral("'") + TUtil::EncodeBase64(sText) + QStringLiteral("'");
}

// The chat controller over an agent of the test's own with three rooms, a
// chat queue that greets, one engine, and chats the platform routed to it.
class ChatPollTest : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        MyLoginConf.bChatAct = true;
        MyLoginConf.nChatSalasQde = 3;
        MyLoginConf.bChatPausaPosAtendimentoAct = true;
        // Different values of Id(0) give id ranges 100 apart, and a chat's id is nBase plus its
        // position. With Id(0) = 5 the base is 73000500 and position 1 gets 73000501.
        nBase = 73000000 + static_cast<qint64>(Id(0)) * 100;
        // These tables are indexed by field first and entry second, so column 0 is the one engine
        // or queue the test has. The count beside each table is set by hand and must match.
        MyChatsConf.vChats = TBidimensionalStringArray(103, QStringList{QString()});
        MyChatsConf.vChats[0][0] = QString::number(nEngine);
        MyChatsConf.vChats[98][0] = QStringLiteral("5");
        MyChatsConf.nTotalChats = 1;
        MyFilaConf.vFilaConf = TBidimensionalStringArray(30, QStringList{QString()});
        // The same 31 stands in the history row RoutedChat writes; it ties a polled chat to this
        // queue's name and greeting.
        MyFilaConf.vFilaConf[0][0] = QStringLiteral("31");
        MyFilaConf.vFilaConf[1][0] = QStringLiteral("Suporte");
        MyFilaConf.vFilaConf[18][0] = QStringLiteral("Y");
        MyFilaConf.vFilaConf[19][0] = QStringLiteral("45");
        MyFilaConf.vFilaConf[23][0] = QStringLiteral("Y");
        MyFilaConf.vFilaConf[24][0] = QStringLiteral("Bem-vindo ao suporte!");
        MyFilaConf.nTotalFila = 1;
        chat = std::make_unique<TValidateChat>();
    }

    void TearDown() override
    {
        // The controller goes before the tables are emptied, so it is never alive over cleared
        // configuration.
        chat.reset();
        MyChatsConf = {};
        MyFilaConf = {};
        AgentDayFixture::TearDown();
    }

    // Returns a reference into the global state, so a test that writes through it changes what the
    // controller sees at the next poll.
    TChatControl &Position(int nChatPos) { return MyAppControl.MyChatInfo.MyChatControl[nChatPos]; }

    // A chat routed to the position and answered: ringing with its ids.
    qint64 RoutedChat(int nChatPos, const QString &sCanal = QStringLiteral("101"))
    {
        // One number serves as both the control id and the history id of the chat, which lets a
        // test address either row with the value returned here.
        const qint64 nId = nBase + nChatPos;
        // Each single arg() fills the lowest marker left, so the first three calls take %1 to %3
        // and the call with nine values fills %4 to %12 at once. Adding a column means keeping
        // that order.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, canal, tovi_chat_motor_conf_id, nome, "
                                       "email, telefone, assunto, cpf, pedido, codigo, is_web_url, is_campo_01) VALUES "
                                       "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12)")
                            .arg(nId)
                            .arg(sCanal)
                            .arg(nEngine)
                            .arg(B64(QStringLiteral("Ana Lima")), B64(QStringLiteral("ana@example.com")),
                                 B64(QStringLiteral("5511988887777")), B64(QStringLiteral("Entrega")),
                                 B64(QStringLiteral("12345678900")), B64(QStringLiteral("P-77")),
                                 B64(QStringLiteral("X-1")), B64(QStringLiteral("https://example.com/c")),
                                 B64(QStringLiteral("azul"))),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = %1").arg(nId));
        // Rooms count from 1 and positions from 0, hence nChatPos + 1. The waiting time of 42 is
        // what the first test expects in nChatQueueWaitDuration.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                       "tovi_work_colaborador_conf_id, is_sala_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                       "is_queue_connect_act, is_queue_waiting_time_during) VALUES (%1, %1, %2, %3, 31, 1, 42)")
                            .arg(nId)
                            .arg(org.sAgenteCod)
                            .arg(nChatPos + 1),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = %1").arg(nId));
        // The SELECT does nothing; the call is there to register the clean-up for the messages
        // that CustomerWrites adds later.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_msg WHERE tovi_core_contatos_chat_hist_id = %1")
                            .arg(nId));
        // The position must carry the same ids and room as the rows above, since a row that does
        // not fit its position is passed over.
        TChatControl &position = Position(nChatPos);
        position.tChatState = CHAT_STATE_RINGING;
        position.nCtrlID = nId;
        position.nHistID = nId;
        position.nRoom = nChatPos + 1;
        position.tChannelType = 101;
        return nId;
    }

    // The kind is 1 for the customer, 3 for a supervisor and 4 for the system. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void CustomerWrites(qint64 nHistID, const QString &sText, int nKind = 1)
    {
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mensagem, "
                                        "tovi_core_contatos_chat_hist_id) VALUES (NOW(), %1, %2, %3)")
                             .arg(nKind)
                             .arg(B64(sText))
                             .arg(nHistID)));
    }

    // One poll as the thread runs it, without its thread: the plan, the read, the rows applied.
    std::vector<TChatIncomingRow> Poll()
    {
        // Without a target neither the database nor ApplyChatMessages is reached, so such a poll
        // changes no position and returns no rows.
        const auto plan = chat->PlanChatPoll();
        std::vector<TChatIncomingRow> vRows;
        if (!plan.bPoll || plan.vTargets.empty())
            return vRows;
        DatabaseConnection conDB;
        QString sFailure;
        // EXPECT is used because ASSERT can only return from a void function. After a failed read
        // the rows collected so far, if there are any, still go on to ApplyChatMessages.
        EXPECT_TRUE(THelperSQL::GetChatMessages(
            conDB, THelperSQL::SetSQLGetChatMessage(MyLoginConf.sAgenteCod, plan.vTargets), vRows, sFailure))
            << sFailure.toStdString();
        chat->ApplyChatMessages(vRows);
        return vRows;
    }

    QStringList Texts(const std::vector<TChatIncomingRow> &vRows) const
    {
        QStringList vTexts;
        for (const TChatIncomingRow &row : vRows)
            vTexts.append(row.sMessage);
        return vTexts;
    }

    std::unique_ptr<TValidateChat> chat;
    qint64 nBase = 0;
};

TEST_F(ChatPollTest, TheFirstRowsFillTheRingingChatAndEveryRowIsReadOnceInOrder)
{
    const qint64 nHist = RoutedChat(0);
    // The texts cover quotes and a backslash, a line break, a long message, and a right-to-left
    // override followed by markup. All must come back unchanged, in the order they were written.
    const QStringList vSent{QStringLiteral("um"), QStringLiteral("dois 'aspas' \\ e \"mais\""),
                            QStringLiteral("três\r\nlinhas"), QString(2048, QLatin1Char('x')),
                            QStringLiteral("\u202Eolleh <b>x</b>")};
    for (const QString &sText : vSent)
        CustomerWrites(nHist, sText);

    EXPECT_EQ(Texts(Poll()), vSent);
    const TChatControl &position = Position(0);
    EXPECT_EQ(position.tChatState, CHAT_STATE_INCHAT);
    EXPECT_EQ(position.sName, QStringLiteral("Ana Lima"));
    EXPECT_EQ(position.sPhone, QStringLiteral("5511988887777"));
    EXPECT_EQ(position.sQueueDesc, QStringLiteral("Suporte"));
    // The protocol is the history id padded with zeros to ten digits: 73000500 becomes 0073000500.
    EXPECT_EQ(position.sProtocol, QStringLiteral("%1").arg(nHist, 10, 10, QLatin1Char('0')));
    EXPECT_EQ(position.nChatQueueWaitDuration, 42);
    EXPECT_TRUE(position.bChatInactivityTimeOut);
    // Field 19 of the queue holds 45; 22 and 34 agree with half of it (22.5) and three quarters of
    // it (33.75) as whole numbers.
    EXPECT_EQ(position.nChatInactivityTimeOutFirstInterval, 22);
    EXPECT_EQ(position.nChatInactivityTimeOutSecondInterval, 34);
    EXPECT_EQ(position.sAttachmentLimitSize, QStringLiteral("5"));
    EXPECT_TRUE(position.bNoResponseMsg);
    EXPECT_TRUE(MyAppControl.MyChatInfo.MyChatViewDynamic[0].bUsed);
    // The queue's greeting goes out once, as the agent's.
    ASSERT_EQ(chat->MySendMsgFifo->Count(), 1);
    EXPECT_EQ(chat->MySendMsgFifo->Front()->sMsg, QStringLiteral("Bem-vindo ao suporte!"));

    // At the most detailed level the log shows every column of the rows by its name, the queue's looked up.
    for (const QString &sColumn :
         {QStringLiteral("vGetMsg[0, 11]mensagem::um"), QStringLiteral("vGetMsg[0, 7]nome::Ana Lima"),
          QStringLiteral("vGetMsg[0, 13]filaDesc::Suporte"), QStringLiteral("vGetMsg[0, 46]chat_mensagem_saudacao_msg::Bem-vindo"),
          QStringLiteral("vGetMsg[4, 58]tovi_chat_motor_conf_id::7")})
        EXPECT_EQ(LogLinesWith(sColumn).size(), 1) << sColumn.toStdString();

    // Rows already read must not come back: this poll finds nothing, and the next finds only the
    // message added in between. No sender runs here, so the greeting stays in the ring and a
    // second one would raise the count to 2.
    EXPECT_TRUE(Poll().empty());
    CustomerWrites(nHist, QStringLiteral("seis"));
    EXPECT_EQ(Texts(Poll()), QStringList{QStringLiteral("seis")});
    EXPECT_EQ(chat->MySendMsgFifo->Count(), 1);
}

// The message ids run first chat, second chat, first chat. The first poll therefore reads past the
// second chat's message while that chat is not yet ringing. With a single read mark for all chats
// that message would be lost, so this holds only if progress is kept for each chat.
TEST_F(ChatPollTest, AChatAnsweredAfterOthersAdvancedStillGetsItsEarlierMessages)
{
    const qint64 nFirst = RoutedChat(0);
    CustomerWrites(nFirst, QStringLiteral("primeiro"));
    const qint64 nSecond = nBase + 1;
    // The second chat's message is written before the first chat's next ones.
    RoutedChat(1);
    // ONLINE takes the position out of the poll although its rows are already in the database.
    Position(1).tChatState = CHAT_STATE_ONLINE;
    CustomerWrites(nSecond, QStringLiteral("segundo, escrito cedo"));
    CustomerWrites(nFirst, QStringLiteral("primeiro outra vez"));
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(Texts(Poll()), (QStringList{QStringLiteral("primeiro"), QStringLiteral("primeiro outra vez")}));

    Position(1).tChatState = CHAT_STATE_RINGING;
    EXPECT_EQ(Texts(Poll()), QStringList{QStringLiteral("segundo, escrito cedo")});
    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_INCHAT);
}

TEST_F(ChatPollTest, ARowThatDoesNotFitItsPositionIsPassedOverAndEndsNoOtherChat)
{
    const qint64 nGood = RoutedChat(0);
    const qint64 nBad = RoutedChat(1);
    CustomerWrites(nGood, QStringLiteral("ok"));
    // Puts chat 0 in conversation before anything is spoiled, so that each later check can show it
    // was left alone.
    Poll();
    ASSERT_EQ(Position(0).tChatState, CHAT_STATE_INCHAT);
    // 2^40 is 1099511627776, far above what 32 bits hold. The clean-up is registered here, before
    // the case below inserts the row.
    const qint64 nHuge = qint64(1) << 40;
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = %1").arg(nHuge));
    struct Case {
        const char *sWhat;
        QString sChange;
    };
    // Puts back only the room and the control id. Changed messages and a changed engine stay as
    // they are for the cases that follow.
    const QString sRestore = QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET is_sala_id = 2, "
                                            "tovi_core_contatos_chat_ctrl_id = %1 WHERE id = %1").arg(nBad);
    // The order matters: the unknown engine comes last because it ends chat 1, and the checks
    // after the loop look at that ending. The chat's proper room is 2, so 0, 11 and 1 are all
    // wrong for it.
    for (const Case &bad :
         {Case{"room 0", QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET is_sala_id = 0 WHERE id = %1")},
          Case{"room 11", QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET is_sala_id = 11 WHERE id = %1")},
          Case{"the room of another chat", QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET is_sala_id = 1 WHERE id = %1")},
          Case{"control id 2^40",
               QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, canal, tovi_chat_motor_conf_id) VALUES (%2, 101, 7); "
                              "UPDATE tovi_core_contatos_chat_hist SET tovi_core_contatos_chat_ctrl_id = %2 WHERE id = %1")},
          Case{"a message that is not Base64", QStringLiteral("UPDATE tovi_core_contatos_chat_msg SET mensagem = 'not base64 !!' "
                                                              "WHERE tovi_core_contatos_chat_hist_id = %1")},
          Case{"an engine this agent does not know",
               QStringLiteral("UPDATE tovi_core_contatos_chat_ctrl SET tovi_chat_motor_conf_id = 99 WHERE id = %1")}}) {
        SCOPED_TRACE(bad.sWhat);
        // A position that rings through three polls without being filled is ended. Without this
        // reset the run of cases would end chat 1 by itself and hide what each row does.
        Position(1).nCountRingingState = 0;
        ASSERT_TRUE(Exec(sRestore));
        CustomerWrites(nBad, QStringLiteral("x"));
        // The first arg() fills %1 wherever it stands in the text, the second fills %2. Only the
        // control id case has a %2, so the others get a single value.
        const QString sChange = bad.sChange.contains(QStringLiteral("%2")) ? bad.sChange.arg(nBad).arg(nHuge)
                                                                          : bad.sChange.arg(nBad);
        // Exec is given one statement at a time; a change without a separator yields a list of
        // one.
        for (const QString &sStatement : sChange.split(QStringLiteral("; ")))
            ASSERT_TRUE(Exec(sStatement));
        Poll();
        EXPECT_EQ(Position(0).tChatState, CHAT_STATE_INCHAT);
        // Chat 1 may stop ringing in the last case only; in an earlier one this comparison fails
        // and the trace names the case.
        if (Position(1).tChatState != CHAT_STATE_RINGING) {
            EXPECT_EQ(std::string(bad.sWhat), "an engine this agent does not know");
        }
    }
    // Only the chat whose engine is unknown ended, and only it.
    EXPECT_EQ(Position(1).tChatDisconnectedBy, BY_SYSTEM);
    EXPECT_NE(Position(1).tChatState, CHAT_STATE_RINGING);
    // The disconnect is reported from another thread, so the calls are counted only after it has
    // finished.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    EXPECT_EQ(CallsOf(QStringLiteral("spChatDisconnect_v4")).size(), 1);
}

// A chat whose first row is a system or a supervisor message still takes
// the customer's name, not the sender's.
TEST_F(ChatPollTest, AChatOpenedByASystemOrSupervisorMessageTakesTheCustomersName)
{
    // Pairs of position and message kind. The first is spelled out as std::pair to fix the element
    // type; the second converts to it.
    for (const auto &[nChatPos, nKind] : {std::pair{0, 4}, {1, 3}}) {
        SCOPED_TRACE(nKind);
        CustomerWrites(RoutedChat(nChatPos), QStringLiteral("Chat iniciado"), nKind);
    }
    // The supervisor writes under the chat's agent, known by a chat nickname.
    const TUsersConf users = MyUsersConf;
    MyUsersConf.vUsers = TBidimensionalStringArray(4, QStringList{QString()});
    MyUsersConf.vUsers[1][0] = org.sAgenteCod;
    MyUsersConf.vUsers[3][0] = QStringLiteral("Sup. Bia");
    MyUsersConf.nTotalUsers = 1;
    Poll();
    MyUsersConf = users;
    for (int nChatPos : {0, 1}) {
        EXPECT_EQ(Position(nChatPos).tChatState, CHAT_STATE_INCHAT) << nChatPos;
        EXPECT_EQ(Position(nChatPos).sName, QStringLiteral("Ana Lima")) << nChatPos;
    }
    // The log names each row's sender as the platform does.
    EXPECT_EQ(LogLinesWith(QStringLiteral("vGetMsg[0, 7]nome::Sistema")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("vGetMsg[1, 7]nome::Sup. Bia")).size(), 1);
}

// A message id the poll cannot read leaves it not knowing how far it has
// read: none of its rows is applied and the thread logs why.
TEST_F(ChatPollTest, AMessageIdThatIsNotANumberFailsThePollWithoutApplyingAnyRow)
{
    const qint64 nHist = RoutedChat(0);
    CustomerWrites(nHist, QStringLiteral("primeira"));
    CustomerWrites(nHist, QStringLiteral("segunda"));
    // The message written last has the highest id, so this is the id of "segunda".
    const qint64 nSecond = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_core_contatos_chat_msg "
                                                     "WHERE tovi_core_contatos_chat_hist_id = %1").arg(nHist))
                               .toLongLong();
    const auto plan = chat->PlanChatPoll();
    ASSERT_FALSE(plan.vTargets.empty());
    QString sSQL = THelperSQL::SetSQLGetChatMessage(MyLoginConf.sAgenteCod, plan.vTargets);
    // The second message's id read as text, as a platform with another id column would give it.
    const QString sId = QStringLiteral("m.id as msgs_id");
    // If the query's wording changed, replace() would quietly do nothing and the test would run
    // the ordinary query, so the text is checked first.
    ASSERT_TRUE(sSQL.contains(sId));
    // If the ids were 501 and 502, the query would return 501 and "x502". The first row stays
    // readable, which shows that one bad id holds back the good rows as well.
    sSQL.replace(sId, QStringLiteral("if(m.id = %1, concat('x', m.id), m.id) as msgs_id").arg(nSecond));
    DatabaseConnection conDB;
    std::vector<TChatIncomingRow> vRows;
    QString sFailure;
    EXPECT_FALSE(THelperSQL::GetChatMessages(conDB, sSQL, vRows, sFailure));
    EXPECT_TRUE(vRows.empty());
    EXPECT_EQ(sFailure, QStringLiteral("Error: 'x%1' is not a valid integer value. Invalid Last Message ID.").arg(nSecond));
    // A query the database refuses says so.
    EXPECT_FALSE(THelperSQL::GetChatMessages(conDB, QStringLiteral("select from nowhere"), vRows, sFailure));
    EXPECT_EQ(sFailure, QStringLiteral("Error during Query Execution Process."));
}

TEST_F(ChatPollTest, RingingWithoutMessagesEndsAfterThreePollsAndTheCustomersLeavingEndsTheChat)
{
    RoutedChat(0);
    const qint64 nLeaving = RoutedChat(1);
    CustomerWrites(nLeaving, QStringLiteral("tchau"));
    // Marks the chat as already left on the platform's side while its message is still unread.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_chat_hist SET is_queue_disconnect_act = 'Y' WHERE id = %1")
                         .arg(nLeaving)));
    // Chat 1 ends within this first poll. Chat 0 has no rows and only counts up: still ringing
    // after polls one and two, ended by the third.
    Poll();
    EXPECT_EQ(Position(1).tChatDisconnectedBy, BY_REMOTE);
    EXPECT_NE(Position(1).tChatState, CHAT_STATE_INCHAT);
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_RINGING);
    Poll();
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_RINGING);
    Poll();
    EXPECT_NE(Position(0).tChatState, CHAT_STATE_RINGING);
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    const QList<QStringList> vEnds = CallsOf(QStringLiteral("spChatDisconnect_v4"));
    // The customer's leaving was the platform's own; only the ring time-out is reported.
    ASSERT_EQ(vEnds.size(), 1);
    // value() gives an empty string for a missing index, so a shorter call fails the comparison
    // and does not crash the test.
    EXPECT_EQ(vEnds[0].value(5), QStringLiteral("6"));
}

TEST_F(ChatPollTest, TheThreadDeliversOnThisThreadAndStopsAtOnce)
{
    const qint64 nHist = RoutedChat(0);
    CustomerWrites(nHist, QStringLiteral("olá"));
    ASSERT_TRUE(chat->StartGetChatMessageThread(50));
    QElapsedTimer timer;
    timer.start();
    // The rows are applied through this thread's event loop, so a wait that did not process events
    // would run into its time limit.
    while (Position(0).tChatState != CHAT_STATE_INCHAT && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_INCHAT);

    // With so long an interval the thread is almost surely waiting when it is stopped. The limit
    // of two seconds shows that stopping interrupts the wait.
    ASSERT_TRUE(chat->StartGetChatMessageThread(60000));
    timer.restart();
    chat->StopGetChatMessageThread();
    EXPECT_LT(timer.elapsed(), 2000);
}

// A poll the last login started and that still runs once the next login has
// begun asks nothing of the next login's positions and hands nothing over;
// the next login's own poll does.
TEST_F(ChatPollTest, APollOfTheLastLoginReachesNothingOfTheNext)
{
    int nLastLoginsCalls = 0;
    int nThisLoginsCalls = 0;
    // Every hook raises the same counter, so any contact at all is seen. The lambdas capture the
    // test's own integer through the reference parameter, which keeps them valid after this
    // function returns.
    const auto hooks = [](int &nCalls) {
        return TRunQuerySQL_GetChatMessage_Thread::THooks{
            [&nCalls] {
                ++nCalls;
                return TRunQuerySQL_GetChatMessage_Thread::TPollPlan{};
            },
            [&nCalls](const std::vector<TChatIncomingRow> &) { ++nCalls; }, [&nCalls] { ++nCalls; }};
    };
    // The order is the point of the test: one thread is created before Begin() and the other after
    // it. Both start afterwards, so only the moment of creation tells them apart.
    TRunQuerySQL_GetChatMessage_Thread last(MyLoginConf.sAgenteCod, hooks(nLastLoginsCalls), 20);
    LoginGeneration::Begin();
    TRunQuerySQL_GetChatMessage_Thread current(MyLoginConf.sAgenteCod, hooks(nThisLoginsCalls), 20);
    last.start();
    current.start();
    QElapsedTimer timer;
    timer.start();
    // Both threads have the same interval, so by the time the current one has made five calls the
    // old one has had its chances too.
    while (nThisLoginsCalls < 5 && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    last.Stop();
    current.Stop();
    EXPECT_GE(nThisLoginsCalls, 5);
    EXPECT_EQ(nLastLoginsCalls, 0);
}

} // namespace
