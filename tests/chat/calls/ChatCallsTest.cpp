/*
 * Checks how chats are announced, dialled, hung up and wrapped up by running one TValidateChat
 * against a real database and the program's global records. A test sets the records a rule depends
 * on, calls the controller, then compares the chat position, the procedure calls logged in the
 * database, the notices shown and the log lines. Positions, settings, engines and queues are
 * globals shared with the controller, so the fixture fills them before a test and clears lists and
 * timers after it. Statements written in the background have to be waited for before their calls
 * are read. The last test needs none of this and checks the inactivity times on plain records.
 */
#include "AgentDayFixture.h"

#include "chat/calls/ChatInactivity.h"
#include "chat/positions/ValidateChat.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/agentday/IntegrationHooks.h"
#include "support/TcpForwarder.h"
#include "ui/shell/timers/TimerOperations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

// Too big for 32 bits, with its low 32 bits all zero, so an id cut to an int on its way to the
// position or the server would arrive as 0 and fail the comparison.
constexpr qint64 nBigId = 1099511627776; // 2^40

// Text that must not pass for a phone number: Dial refuses it even with a space in front, and
// UpdateLastCalls leaves it out of the list.
const QString sPrompt = QStringLiteral("Digite o número de destino");

// Sets column nColumn of row nRow of a [column, row] list, growing it as needed.
void SetCell(TBidimensionalStringArray &vTable, int nColumn, int nRow, const QString &sValue)
{
    // The first index is the column. Columns skipped over are created without rows: after
    // AddQueue, columns 2 to 17 exist but hold no cell for the queue's row.
    if (vTable.size() <= nColumn)
        vTable.resize(nColumn + 1);
    // Only this column grows, so columns of one table can differ in length.
    if (vTable[nColumn].size() <= nRow)
        vTable[nColumn].resize(nRow + 1);
    vTable[nColumn][nRow] = sValue;
}

// The chat controller over an agent of the test's own with three rooms
// online, an outgoing engine "Web" on queue 7 and a second, inactive one.
class ChatCallsTest : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        MyAppInfo.sUserHomePath.clear();
        MyLoginConf.bChatAct = true;
        MyLoginConf.nChatSalasQde = 3;
        // Wrap-up is off unless a test switches it on, so a plain hang-up frees the position at
        // once.
        MyLoginConf.bChatPausaPosAtendimentoAct = false;
        // The same code as the queue added below and the queue of both engines; the three have to
        // agree for an outgoing chat to find its queue's name and settings.
        MyFilaChatReceptivo.sFilaIn = QStringLiteral("7");
        MyAppControl.MyChatInfo.bOutgoingEnabled = true;
        MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
        // The list is global, so numbers dialled by an earlier test would otherwise still be in
        // it.
        MyWindowComponentInfo.MyPanelChatInfo.vLastCalls.fill(QString());
        AddEngine(0, QStringLiteral("11"), QStringLiteral("Web"), QStringLiteral("Y"), QStringLiteral("3"),
                  QStringLiteral("7"));
        AddEngine(1, QStringLiteral("12"), QStringLiteral("Old"), QStringLiteral("N"), QStringLiteral("3"),
                  QStringLiteral("7"));
        // The two settings land in columns 18 and 19: inactivity on, ending after 61 seconds. The
        // outgoing chat test relies on the 61 for its second notice at 46.
        AddQueue(QStringLiteral("7"), QStringLiteral("Vendas"), {QStringLiteral("Y"), QStringLiteral("61")});
        // The positions are prepared after the controller is built, so nothing its constructor
        // does can undo their states.
        chat = std::make_unique<TValidateChat>();
        for (int nChatPos = 0; nChatPos < 3; ++nChatPos) {
            MyAppControl.MyChatInfo.MyChatViewDynamic[nChatPos].bCreated = true;
            // The offered state, from which the tests let a position take an announced chat or
            // dial a new one.
            Position(nChatPos).tChatState = CHAT_STATE_REQUESTED;
        }
    }

    void TearDown() override
    {
        // The controller goes first, while the records it works on still hold the test's values
        // and the base fixture is still up.
        chat.reset();
        MyChatMotorSaidaConf = {};
        MyFilaConf = {};
        MyChatsConf = {};
        MyFilaChatReceptivo = {};
        MyMainTimer = {};
        // Also drops the pause name and the permission to dial that single tests set and do not
        // put back themselves.
        MyAppControl.MyPauseControl = {};
        AgentDayFixture::TearDown();
    }

    // The cells go into columns 0 to 4 in the order of the parameters: code, description, active,
    // type, queue.
    static void AddEngine(int nRow, const QString &sCod, const QString &sDesc, const QString &sActive,
                          const QString &sType, const QString &sQueue)
    {
        const QStringList vCells{sCod, sDesc, sActive, sType, sQueue};
        for (int nColumn = 0; nColumn < vCells.size(); ++nColumn)
            SetCell(MyChatMotorSaidaConf.vMotores, nColumn, nRow, vCells[nColumn]);
        // The count is taken from the row and not added up, so rows must be added in rising order;
        // adding row 2 again leaves it at 3.
        MyChatMotorSaidaConf.nTotalMotores = nRow + 1;
    }

    // A queue of the agent's list; vChat are its chat settings from the
    // inactivity switch on (columns 18 on).
    static void AddQueue(const QString &sCod, const QString &sDesc, const QStringList &vChat)
    {
        // Takes the next free row and counts it in one step, which relies on TearDown having set
        // the count back to zero.
        const int nRow = MyFilaConf.nTotalFila++;
        SetCell(MyFilaConf.vFilaConf, 0, nRow, sCod);
        SetCell(MyFilaConf.vFilaConf, 1, nRow, sDesc);
        // Fills columns 18 to 29 whatever the length of vChat: value() gives an empty string past
        // its end, so the controller finds a cell in each of them.
        for (int n = 0; n < 12; ++n)
            SetCell(MyFilaConf.vFilaConf, 18 + n, nRow, vChat.value(n));
    }

    // Hands out the live record and not a copy, so a reference taken before a call shows what the
    // call changed.
    TChatControl &Position(int nChatPos) { return MyAppControl.MyChatInfo.MyChatControl[nChatPos]; }

    // Code and room of each recorded state.
    QStringList RecordedStates() const
    {
        QStringList vStates;
        // Arguments 7 to 9 of the call: state code, room, and the channel type or 0. Answering on
        // position 0 with channel type 101 gives "9/1/101", as rooms count from 1 and positions
        // from 0.
        for (const QStringList &vCall : CallsOf(QStringLiteral("spChatStateMachine")))
            vStates.append(vCall.mid(6, 3).join(QLatin1Char('/')));
        return vStates;
    }

    // The background statements written, then the calls of the procedure.
    QList<QStringList> BackgroundCallsOf(const QString &sProcedure) const
    {
        // Reading the log before the background threads are done could miss their calls. It is an
        // EXPECT because a fatal ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
        return CallsOf(sProcedure);
    }

    QStringList TrayTexts() const
    {
        // Keeps the first line of each notice: the text is trimmed, then cut at its first carriage
        // return, so tests need not repeat the lines below it.
        QStringList vTexts;
        for (const auto &shown : notifier->trayMessages)
            vTexts.append(shown.sText.trimmed().section(QLatin1Char('\r'), 0, 0));
        return vTexts;
    }

    // The development database's own spChatDial, as its file makes it.
    static QString DevelopmentDialProcedure()
    {
        QFile file(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/devdb/71_chat_calls.sql"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString sText = QString::fromUtf8(file.readAll());
        const qsizetype nStart = sText.indexOf(QStringLiteral("CREATE PROCEDURE spChatDial("));
        const qsizetype nEnd = sText.indexOf(QStringLiteral("END //"), nStart);
        EXPECT_TRUE(nStart >= 0 && nEnd > nStart);
        // Skips the six letters of "CREATE" so the text goes on after "CREATE OR REPLACE". It
        // stops before "END //" and adds a bare "END", because the // is a delimiter for the
        // command-line client and not SQL the server accepts.
        return QStringLiteral("CREATE OR REPLACE") + sText.mid(nStart + 6, nEnd - nStart - 6) + QStringLiteral("END");
    }

    std::unique_ptr<TValidateChat> chat;
};

// Each refused announcement breaks one rule: the first names a position already online, the others
// carry a control id of -1, a history id of -1 and room 0. The accepted one then uses the same
// position 0, which shows that the refusals left it on offer.
TEST_F(ChatCallsTest, AnAnnouncedChatIsTakenOnlyOnAnOfferedPositionWithSoundIds)
{
    MyAppControl.MyNotifications.bChatPopupNovasInfoAct = true;
    Position(1).tChatState = CHAT_STATE_ONLINE;
    struct Refused {
        int nChatPos;
        qint64 nCtrlID;
        qint64 nHistID;
        int nRoom;
    };
    for (const Refused &refused :
         {Refused{1, 5, 6, 2}, Refused{0, -1, 6, 1}, Refused{0, 5, -1, 1}, Refused{0, 5, 6, 0}}) {
        EXPECT_FALSE(chat->Answer(refused.nChatPos, refused.nCtrlID, refused.nHistID, refused.nRoom, 101));
    }
    // A position not on offer and unsound ids are logged under different numbers, and the notice
    // for the agent carries the number after the logged one: 9014 goes with 9015, 9016 with 9017.
    EXPECT_EQ(LogLinesWith(QStringLiteral("9014 - ")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("9016 - ")).size(), 3);
    // The last three values are the second case's ids and room, logged as they were received.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Parametros Utilizados: 3, -1, 6, 1")).size(), 1);
    EXPECT_EQ(TrayTexts(), (QStringList{"9015 - Não foi possível receber uma nova janela de Chat.",
                                        "9017 - Não foi possível receber uma nova janela de Chat.",
                                        "9017 - Não foi possível receber uma nova janela de Chat.",
                                        "9017 - Não foi possível receber uma nova janela de Chat."}));
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_REQUESTED);
    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_ONLINE);
    EXPECT_TRUE(RecordedStates().isEmpty());

    // The notices pile up in one list, so the four refusals have to go before the accepted chat's
    // single notice can be compared.
    notifier->trayMessages.clear();
    EXPECT_TRUE(chat->Answer(0, nBigId, 77, 1, 101));
    const TChatControl &position = Position(0);
    EXPECT_EQ(position.tChatState, CHAT_STATE_RINGING);
    EXPECT_EQ(position.tChatDirection, CHAT_INCOMING);
    EXPECT_EQ(position.nCtrlID, nBigId);
    EXPECT_EQ(position.tChannelType, 101);
    EXPECT_EQ(RecordedStates(), QStringList{"9/1/101"});
    // The connection is reported by a background statement, hence the wait; the state record above
    // is read without one.
    EXPECT_EQ(BackgroundCallsOf(QStringLiteral("spChatConnect")),
              (QList<QStringList>{{org.sAgenteCod, QString::number(nBigId), "77", "1"}}));
    EXPECT_EQ(TrayTexts(), QStringList{"Novo chat recebido!"});

    // A second announcement for the same room finds it ringing.
    EXPECT_FALSE(chat->Answer(0, 8, 9, 1, 101));
    // The reference still points at the live position, so the 8 of the second announcement would
    // show here had it been written.
    EXPECT_EQ(position.nCtrlID, nBigId);
}

// Runs Dial once for each obstacle and expects its own notice and an untouched position. The order
// of the checks shows where a case breaks several rules: the first has no number and no engine
// either, yet reports 9037, and the second lacks an engine but reports the placeholder with 9041
// before the missing engine's 9038.
TEST_F(ChatCallsTest, DialRefusesInItsOrderAndLeavesThePositionAsItWas)
{
    struct Case {
        const char *sName;
        std::function<void(ChatCallsTest &)> arrange;
        QString sNumber;
        QString sEngine;
        QString sShown; // the start of the box or notice
        bool bBox;
    };
    const QString sNumber = QStringLiteral("5511988887777");
    // Engine names are compared exactly: "Web " with a trailing space is unknown (9043), while a
    // name of spaces alone counts as no engine (9038).
    const std::vector<Case> vCases{
        {"outgoing not allowed", [](ChatCallsTest &) { MyAppControl.MyChatInfo.bOutgoingEnabled = false; },
         QString(), QString(), QStringLiteral("9037 - "), false},
        {"placeholder before the engine", [](ChatCallsTest &) {}, QStringLiteral(" ") + sPrompt, QString(),
         QStringLiteral("9041 - "), true},
        {"no engine", [](ChatCallsTest &) {}, sNumber, QStringLiteral("  "), QStringLiteral("9038 - "), false},
        {"pause without dialling",
         [](ChatCallsTest &) {
             // The permission to dial in a pause is not given here; the outgoing chat test sets it
             // and dials from the same state. The pause's name has to appear in the message.
             MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
             MyAppControl.MyPauseControl.sPauseName = QStringLiteral("Almoço");
         },
         sNumber, QStringLiteral("Web"), QStringLiteral("9039 - Você esta em Pausa Almoço e esta Pausa não permite"),
         true},
        {"wrap-up", [](ChatCallsTest &) { MyAppControl.MyChatInfo.MyChatControl[0].bInChatClassification = true; },
         sNumber,
         QStringLiteral("Web"), QStringLiteral("9042 - "), false},
        {"in a chat", [](ChatCallsTest &) { MyAppControl.MyChatInfo.MyChatControl[0].tChatState = CHAT_STATE_INCHAT; },
         sNumber,
         QStringLiteral("Web"), QStringLiteral("9042 - "), false},
        {"unknown engine", [](ChatCallsTest &) {}, sNumber, QStringLiteral("Web "), QStringLiteral("9043 - "), false},
        {"engine with a bad queue",
         [](ChatCallsTest &) {
             // Stays in the list until TearDown, which does no harm to the other cases because
             // this one comes last.
             AddEngine(2, QStringLiteral("13"), QStringLiteral("Bad"), QStringLiteral("Y"), QStringLiteral("3"),
                       QStringLiteral("abc"));
         },
         sNumber, QStringLiteral("Bad"), QStringLiteral("9043 - "), false},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        const TChatControl before = Position(0);
        const bool bOutgoing = MyAppControl.MyChatInfo.bOutgoingEnabled;
        c.arrange(*this);
        // Two copies with different uses: Dial must leave the position as arranged, and the next
        // case starts from the one taken before. For "in a chat" that means INCHAT is expected
        // after the call and REQUESTED is restored.
        const TChatControl arranged = Position(0);
        EXPECT_FALSE(chat->Dial(c.sNumber, QStringLiteral("Olá"), c.sEngine, 0, 0, 0));
        const auto &shown = c.bBox ? notifier->messages : notifier->trayMessages;
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].sText.trimmed().startsWith(c.sShown)) << shown[0].sText.toStdString();
        EXPECT_EQ(Position(0).tChatState, arranged.tChatState);
        EXPECT_TRUE(Position(0).sPhone.isEmpty());
        EXPECT_EQ(Position(0).tChatDirection, CHAT_NONE);
        // Both lists are emptied, as the next case expects exactly one entry and may look in the
        // other list.
        notifier->messages.clear();
        notifier->trayMessages.clear();
        Position(0) = before;
        MyAppControl.MyChatInfo.bOutgoingEnabled = bOutgoing;
        MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
    }
    // Checked after the loop, so it covers all the cases: a refusal happens before anything
    // reaches the server.
    EXPECT_TRUE(CallsOf(QStringLiteral("spChatDial")).isEmpty());
    EXPECT_TRUE(RecordedStates().isEmpty());
}

// Follows one accepted dial from the position through the logged calls to the rows on the server.
// Position 1 means room 2, and the arguments 4 and 9 come back as contact and lead.
TEST_F(ChatCallsTest, AnOutgoingChatIsMadeOnTheServerAndWithdrawsOnlyItsRoom)
{
    MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
    MyAppControl.MyPauseControl.bPauseCanDial = true;
    // Quotes, a backslash, markup, SQL marks, accents and an invisible direction mark: number and
    // greeting must reach the server's rows unchanged, whatever they contain.
    const QString sNumber = QStringLiteral("+55 (11) 9'8\\\"");
    const QString sGreeting = QStringLiteral("Olá, tudo bem? <b>') ; DROP TABLE x; --\u200F");

    ASSERT_TRUE(chat->Dial(sNumber, sGreeting, QStringLiteral("Web"), 1, 4, 9))
        << LogLinesWith(QStringLiteral("Dial")).join(QLatin1Char('\n')).toStdString();

    const TChatControl &position = Position(1);
    EXPECT_EQ(position.tChatState, CHAT_STATE_INCHAT);
    EXPECT_EQ(position.tChatDirection, CHAT_OUTGOING);
    EXPECT_EQ(position.tChannelType, 3);
    EXPECT_EQ(position.nRoom, 2);
    // Two states are recorded for one dial, code 5 and then 4, both with the room and the engine's
    // type 3.
    EXPECT_EQ(RecordedStates(), (QStringList{"5/2/3", "4/2/3"}));
    // The withdrawal names the agent and room 2 only, so chats offered for the other rooms stay.
    EXPECT_EQ(CallsOf(QStringLiteral("spChatCancelByRoom")), (QList<QStringList>{{org.sAgenteCod, "2"}}));

    const QList<QStringList> vDials = CallsOf(QStringLiteral("spChatDial"));
    ASSERT_EQ(vDials.size(), 1);
    const QStringList &vDial = vDials[0];
    // Free text travels as Base64, the codes as they are: engine 11, queue 7, room 2, contact 4,
    // lead 9.
    EXPECT_EQ(vDial.mid(6), (QStringList{"3", TUtil::EncodeBase64(sNumber), TUtil::EncodeBase64("Vendas"),
                                          TUtil::EncodeBase64(sGreeting), "11", "7", "2", "4", "9"}));
    // The ids are the rows the server made for the chat.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONVERT(FROM_BASE64(telefone) USING utf8mb4) FROM "
                                        "tovi_core_contatos_chat_ctrl WHERE id = ") +
                         QString::number(position.nCtrlID)),
              sNumber);
    // Compared without decoding: the history row holds the greeting as plain text, unlike the
    // number above and the conversation's message below.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT mensagem FROM tovi_core_contatos_chat_hist WHERE id = ") +
                         QString::number(position.nHistID)),
              sGreeting);
    // The greeting opens the chat's conversation on the server.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(tipo, '|', CONVERT(FROM_BASE64(mensagem) USING utf8mb4)) FROM "
                                        "tovi_core_contatos_chat_msg WHERE tovi_core_contatos_chat_hist_id = ") +
                         QString::number(position.nHistID)),
              QStringLiteral("2|") + sGreeting);
    // The protocol is the control id filled with zeros to ten digits: 42 would give 0000000042. A
    // longer id is not cut.
    EXPECT_EQ(position.sProtocol, QStringLiteral("%1").arg(position.nCtrlID, 10, 10, QLatin1Char('0')));
    EXPECT_EQ(position.sQueueCod, QStringLiteral("7"));
    EXPECT_EQ(position.sQueueDesc, QStringLiteral("Vendas"));
    EXPECT_EQ(position.sPhone, sNumber);
    EXPECT_EQ(position.sContactID, QStringLiteral("4"));
    EXPECT_EQ(position.sLeadID, QStringLiteral("9"));
    EXPECT_TRUE(position.bChatInactivityTimeOut);
    EXPECT_EQ(position.nChatInactivityTimeOutSecondInterval, 46);
    EXPECT_EQ(position.sChatDefaultHangupMsg, QStringLiteral("Desconectado pelo Agente."));
    EXPECT_GT(position.tChatStartTime, 0);
    EXPECT_TRUE(MyAppControl.MyChatInfo.MyChatViewDynamic[1].bUsed);
    EXPECT_EQ(MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[0], sNumber.trimmed());
}

TEST_F(ChatCallsTest, AChatTheServerCouldNotMakeIsForgottenWithANotice)
{
    ExecWithCleanup(QStringLiteral("CREATE OR REPLACE PROCEDURE spChatDial(IN v_agente INT, INOUT p_ctrlId BIGINT) "
                                   "BEGIN SET p_ctrlId = 1; END"),
                    DevelopmentDialProcedure());

    EXPECT_FALSE(chat->Dial(QStringLiteral("5511"), QStringLiteral("Olá"), QStringLiteral("Web"), 0, 0, 0));

    EXPECT_EQ(TrayTexts(), QStringList{"9040 - Falha durante o processo de chat ativo."});
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3187 - Erro ao informar uma nova conexão de Chat Ativo.")).isEmpty());
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_REQUESTED);
    EXPECT_EQ(Position(0).nCtrlID, -1);
    EXPECT_TRUE(Position(0).sPhone.isEmpty());
    EXPECT_TRUE(RecordedStates().isEmpty());
    // A number enters the list of last calls only when its chat was made.
    EXPECT_TRUE(MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[0].isEmpty());
}

// While the outgoing chat waits for the database to come back, the server
// announces a chat for the same room: nothing of it runs inside the wait, and
// once the outgoing chat holds the room the announcement is refused, never
// taken and then overwritten.
TEST_F(ChatCallsTest, AChatAnnouncedForTheRoomWhileItsOutgoingChatWaitsForTheDatabaseIsRefusedAfterIt)
{
    TcpForwarder database(DatabasePort());
    const int nPort = MyConfigInfo.nDatabasePort;
    const int nInterval = MyConfigInfo.nDatabaseRecInterval;
    MyConfigInfo.nDatabasePort = database.Port();
    MyConfigInfo.nDatabaseRecInterval = 500;
    database.StopListening();
    // Empty means the announcement has not run yet, which a plain bool could not tell from a
    // refusal.
    std::optional<bool> bAnswered;
    // The announcement arrives during the wait, and the database then comes back.
    QTimer::singleShot(0, [&] { bAnswered = chat->Answer(1, 881001, 881002, 2, 3); });
    // The main thread is held inside Dial, so another one has to bring the database back. It uses
    // the forwarder by reference and is therefore joined before the test can return.
    std::thread comeBack([&database] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        database.Listen();
    });

    const bool bDialled = chat->Dial(QStringLiteral("5511900008810"), QStringLiteral("Olá"), QStringLiteral("Web"), 1, 0, 0);
    comeBack.join();
    // The settings are global and go back before the first ASSERT, which could end the test early.
    MyConfigInfo.nDatabasePort = nPort;
    MyConfigInfo.nDatabaseRecInterval = nInterval;
    // The timer was due at once, so a value here would mean that Dial ran the event loop while it
    // waited and let the announcement in.
    EXPECT_FALSE(bAnswered.has_value());
    // Now the timer fires. The room already holds the outgoing chat, so Answer finds the position
    // not on offer and returns false.
    QCoreApplication::processEvents();

    ASSERT_TRUE(bAnswered.has_value());
    EXPECT_FALSE(*bAnswered);
    ASSERT_TRUE(bDialled);
    const TChatControl &position = Position(1);
    EXPECT_EQ(position.tChatState, CHAT_STATE_INCHAT);
    EXPECT_EQ(position.tChatDirection, CHAT_OUTGOING);
    EXPECT_NE(position.nCtrlID, 881001);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONVERT(FROM_BASE64(telefone) USING utf8mb4) FROM "
                                        "tovi_core_contatos_chat_ctrl WHERE id = ") +
                         QString::number(position.nCtrlID)),
              QStringLiteral("5511900008810"));
    // Only the outgoing chat's states were recorded for the room.
    EXPECT_EQ(RecordedStates(), (QStringList{"5/2/3", "4/2/3"}));
}

// Hangs up position 0 once for each mix of who ended the chat, the reason number and the wrap-up
// setting. The hang-up by the remote side and reason 3 are not reported to the server. One
// recorded state means the position went into wrap-up, four that it was freed and offered again.
TEST_F(ChatCallsTest, HangUpReportsOnlyWhatTheServerDoesNotKnowAndWrapsUpWhenConfigured)
{
    struct Case {
        TGenericDisconnected_OPT tBy;
        int nInfo;
        bool bWrapUpConfigured;
        bool bReported;
        QStringList vRecorded;
    };
    // A rejected or timed-out chat gets no wrap-up; without wrap-up the
    // position is freed and offered again at once.
    const std::vector<Case> vCases{
        {BY_REMOTE, 1, true, false, {"10/1/101"}},
        {BY_AGENT, 3, false, false, {"1/1/0", "11/1/101", "1/1/0", "3/1/0"}},
        {BY_AGENT, 1, true, true, {"10/1/101"}},
        {BY_AGENT, 5, true, true, {"1/1/0", "11/1/101", "1/1/0", "3/1/0"}},
        {BY_SYSTEM, 6, false, true, {"1/1/0", "11/1/101", "1/1/0", "3/1/0"}},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(::testing::Message() << c.tBy << "/" << c.nInfo);
        // Each case counts only its own calls. The case before it waited for its background
        // statements, so none of them can arrive after this delete.
        ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM tovi_kytagent_dev_call_log WHERE proc_name IN "
                                        "('spChatStateMachine', 'spChatDisconnect_v4', 'spChatRequest')")));
        MyLoginConf.bChatPausaPosAtendimentoAct = c.bWrapUpConfigured;
        TChatControl &position = Position(0);
        // Everything is set anew because the previous case left the position either freed, with
        // its id at -1, or in wrap-up.
        position.tChatState = CHAT_STATE_INCHAT;
        position.bInChatClassification = false;
        position.tChatDirection = CHAT_INCOMING;
        position.tChannelType = 101;
        position.nCtrlID = nBigId;
        position.nHistID = 12;
        position.nRoom = 1;
        // The apostrophe has to come through to the logged call as it is.
        position.bChatSatisfactionSurveyAct = true;
        position.sChatSatisfactionSurveyCod = QStringLiteral("4'2");

        EXPECT_TRUE(chat->HangUp(0, c.tBy, c.nInfo));

        const QList<QStringList> vReported = BackgroundCallsOf(QStringLiteral("spChatDisconnect_v4"));
        if (c.bReported)
            EXPECT_EQ(vReported, (QList<QStringList>{{org.sAgenteCod, QString::number(nBigId), "12", "1",
                                                      "COMPLETEAGENT", QString::number(c.nInfo), "Y", "4'2", ""}}));
        else
            EXPECT_TRUE(vReported.isEmpty());
        EXPECT_EQ(RecordedStates(), c.vRecorded);
        // The number of recorded states serves as the mark for wrap-up: with one the position is
        // ONLINE and in classification, with four it is back to REQUESTED.
        EXPECT_EQ(position.tChatState, c.vRecorded.size() == 1 ? CHAT_STATE_ONLINE : CHAT_STATE_REQUESTED);
        EXPECT_EQ(position.bInChatClassification, c.vRecorded.size() == 1);
        EXPECT_EQ(position.tChatStartTime, 0);
        if (position.bInChatClassification) {
            EXPECT_GT(position.tClassificationStartTime, 0);
            EXPECT_EQ(position.tChatDisconnectedBy, c.tBy);
        } else {
            EXPECT_EQ(position.nCtrlID, -1);
        }
    }
}

TEST_F(ChatCallsTest, TheWrapUpTimerStartsOnlyWhenTimedAndTheEndOfTheWrapUpOffersThePositionAgain)
{
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    MyLoginConf.bChatPausaPosAtendimentoTimerAct = true;
    Position(2).tChatState = CHAT_STATE_INCHAT;
    Position(2).sLeadID = QStringLiteral("9");

    ASSERT_TRUE(chat->HangUp(2, BY_AGENT, 2));
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled[2]);

    // Only the position is filled in, so the request carries no choice by the agent.
    TChatClassificationRequest request;
    request.nChatPos = 2;
    EXPECT_TRUE(chat->ChatClassification(request));
    EXPECT_FALSE(MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled[2]);
    EXPECT_FALSE(Position(2).bInChatClassification);
    EXPECT_EQ(Position(2).tChatState, CHAT_STATE_REQUESTED);
    EXPECT_TRUE(Position(2).sLeadID.isEmpty());
    // The first record belongs to the hang-up and is skipped. The rest are the same codes 11, 1
    // and 3 with which a hang-up without wrap-up ends.
    EXPECT_EQ(RecordedStates().mid(1), (QStringList{"11/3/0", "1/3/0", "3/3/0"}));
    // Nothing was chosen: the automatic classification stores what it has.
    EXPECT_EQ(BackgroundCallsOf(QStringLiteral("spChatClassification_v4")).size(), 1);
}

TEST_F(ChatCallsTest, TheEndIntegrationsRunOnlyForTheDirectionsSwitchedOnAndARefusalIsShown)
{
    TIntegrationHooks &hooks = CurrentIntegrationHooks();
    // The hooks are shared by the whole program and the replacement refers to local variables, so
    // the old one must be back before the test returns.
    const auto saved = hooks.IntegratorGroup;
    QStringList vRuns;
    hooks.IntegratorGroup = [&](TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01, int nPos02) {
        vRuns << QStringLiteral("%1/%2/%3/%4").arg(tChannel).arg(tWhen).arg(nPos01).arg(nPos02);
        // A refusal, which leads to the 3172 notice but does not stop the hang-up: HangUp still
        // returns true below.
        return false;
    };
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    MyLoginConf.bIntegradorEndChatAct = true;
    MyLoginConf.bIntegradorEndChatIncomingAct = true;
    MyLoginConf.bIntegradorEndChatOutgoingAct = false;
    for (int nChatPos : {0, 1, 2}) {
        Position(nChatPos).tChatState = CHAT_STATE_INCHAT;
        // Position 0 is outgoing, which is switched off, position 1 incoming, which is on, and
        // position 2 has no direction. Only position 1 may run the integration.
        Position(nChatPos).tChatDirection = nChatPos == 0 ? CHAT_OUTGOING : nChatPos == 1 ? CHAT_INCOMING : CHAT_NONE;
        EXPECT_TRUE(chat->HangUp(nChatPos, BY_REMOTE, 1));
    }
    hooks.IntegratorGroup = saved;

    EXPECT_EQ(vRuns, QStringList{QStringLiteral("%1/%2/1/-1").arg(INTEGRATOR_CHAT_MESSAGE).arg(INTEGRATOR_CHAT_END)});
    EXPECT_EQ(TrayTexts(), QStringList{"3172 - Não possível executar o Integrador (Fim)."});
    EXPECT_EQ(LogLinesWith(QStringLiteral("3172 - ")).size(), 1);
}

// While the end integration ran (its box open) the position moved on to a
// new chat: the hang-up goes no further, so the new chat is neither wrapped
// up nor freed in the old one's name.
TEST_F(ChatCallsTest, AHangUpStopsWhenThePositionTookAnotherChatDuringItsEndIntegration)
{
    TIntegrationHooks &hooks = CurrentIntegrationHooks();
    const auto saved = hooks.IntegratorGroup;
    // Plays the new chat's arrival by changing the history id from 12 to 13 and the state to
    // ringing. It returns true, so the hang-up can't be stopping because of a refusal.
    hooks.IntegratorGroup = [this](TIntegrator_OPT, TIntegratorWhen_OPT, int nPos01, int) {
        TChatControl &position = Position(nPos01);
        position.nHistID = 13;
        position.tChatState = CHAT_STATE_RINGING;
        return true;
    };
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    MyLoginConf.bIntegradorEndChatAct = true;
    MyLoginConf.bIntegradorEndChatIncomingAct = true;
    TChatControl &position = Position(1);
    position.tChatState = CHAT_STATE_INCHAT;
    position.tChatDirection = CHAT_INCOMING;
    position.nHistID = 12;
    // A recognisable start time: a hang-up that went on would set it to zero.
    position.tChatStartTime = 5;

    EXPECT_FALSE(chat->HangUp(1, BY_REMOTE, 1));
    hooks.IntegratorGroup = saved;

    EXPECT_EQ(position.nHistID, 13);
    EXPECT_EQ(position.tChatState, CHAT_STATE_RINGING);
    EXPECT_FALSE(position.bInChatClassification);
    EXPECT_EQ(position.tChatStartTime, 5);
    EXPECT_FALSE(MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled[1]);
    EXPECT_EQ(LogLinesWith(QStringLiteral("the hang-up goes no further")).size(), 1);
}

TEST_F(ChatCallsTest, HoldTimeIsSummedAndAHangUpReleasesTheHold)
{
    // With wrap-up the hang-up does not free the position, so its hold total can be read
    // afterwards.
    MyLoginConf.bChatPausaPosAtendimentoAct = true;
    TChatControl &position = Position(0);
    position.tChatState = CHAT_STATE_INCHAT;
    ASSERT_TRUE(chat->SetHold(0));
    EXPECT_TRUE(position.bInHold);
    EXPECT_GT(position.tHoldStartStepTime, 0);
    // An hour on hold, across midnight.
    position.tHoldStartTime -= 1.0 / 24;
    ASSERT_TRUE(chat->HangUp(0, BY_REMOTE, 1));
    EXPECT_FALSE(position.bInHold);
    EXPECT_EQ(position.tHoldStartStepTime, 0);
    // Times are fractions of a day: the start was moved back by 1/24, one hour, and the total may
    // differ by 1/86400, one second.
    EXPECT_NEAR(position.tHoldTotalTime, 1.0 / 24, 1.0 / 86400);
}

TEST_F(ChatCallsTest, LastNumbersKeepTenNewestFirstAndEnginesListOnlyActiveOnesOfTheType)
{
    // Adds 550 to 5510, eleven numbers with spaces around them. Ten fit, so 550 drops out, 5510
    // stands first and 551 last, all trimmed.
    for (int n = 0; n < 11; ++n)
        EXPECT_TRUE(chat->UpdateLastCalls(QStringLiteral(" 55%1 ").arg(n), false));
    // The newest number again, the prompt and an empty text all succeed without changing the list.
    for (const QString &sIgnored : {QStringLiteral("5510"), sPrompt, QString()})
        EXPECT_TRUE(chat->UpdateLastCalls(sIgnored, false));
    const auto &vLastCalls = MyWindowComponentInfo.MyPanelChatInfo.vLastCalls;
    EXPECT_EQ(vLastCalls.front(), QStringLiteral("5510"));
    EXPECT_EQ(vLastCalls.back(), QStringLiteral("551"));

    // "Web" is the one active engine of type 3; no engine has type 1, so that call finds nothing
    // to list.
    EXPECT_TRUE(chat->SetWindowChatRoutes(3));
    EXPECT_FALSE(chat->SetWindowChatRoutes(1));
    // The type "x" is no number; the call for type 0 below succeeds with this engine in the list.
    AddEngine(2, QStringLiteral("14"), QStringLiteral("NoType"), QStringLiteral("Y"), QStringLiteral("x"),
              QStringLiteral("7"));
    EXPECT_TRUE(chat->SetWindowChatRoutes(0));
}

TEST(ChatInactivityTest, NoticesComeAtHalfAndAQuarterBeforeTheEndWithTiesToEven)
{
    struct Case {
        QString sEnd;
        int nFirst;
        int nSecond;
        int nEnd;
    };
    // The notices come at 1/2 and 3/4 of the end time. For 61 that is 30.5 and 45.75, giving 30
    // and 46; for 63 it is 31.5 and 47.25, giving 32 and 47, as a tie goes to the even number.
    // Text that is no number, or empty, counts as 60.
    for (const Case &c : {Case{"61", 30, 46, 61}, Case{"63", 32, 47, 63}, Case{"abc", 30, 45, 60},
                          Case{" 60 ", 30, 45, 60}, Case{"", 30, 45, 60}}) {
        TChatControl chat;
        // The texts are kept trimmed.
        ApplyChatInactivity(chat, {QStringLiteral("Y"), c.sEnd, QStringLiteral(" "), QStringLiteral(" Oi?\r\n"), QString()});
        EXPECT_TRUE(chat.bChatInactivityTimeOut);
        EXPECT_EQ(chat.nChatInactivityTimeOutFirstInterval, c.nFirst) << c.sEnd.toStdString();
        EXPECT_EQ(chat.nChatInactivityTimeOutSecondInterval, c.nSecond) << c.sEnd.toStdString();
        EXPECT_EQ(chat.nChatInactivityTimeOutEndInterval, c.nEnd) << c.sEnd.toStdString();
        // The blank text given for the end counts as none, so the default takes its place.
        EXPECT_EQ(chat.sChatInactivityTimeOutEndMsg, QStringLiteral("Chat desconectado por inatividade do Cliente."));
        EXPECT_EQ(chat.sChatInactivityTimeOutFirstMsg, QStringLiteral("Oi?"));
    }
    TChatControl off;
    // With the switch at "N" the other settings are not taken over: the 10 and "Fim" give way to
    // 60 and the default text.
    ApplyChatInactivity(off, {QStringLiteral("N"), QStringLiteral("10"), QStringLiteral("Fim"), QString(), QString()});
    EXPECT_FALSE(off.bChatInactivityTimeOut);
    EXPECT_EQ(off.nChatInactivityTimeOutEndInterval, 60);
    EXPECT_EQ(off.sChatInactivityTimeOutEndMsg, QStringLiteral("Chat desconectado por inatividade do Cliente."));
}

} // namespace
