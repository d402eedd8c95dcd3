/*
 * Checks the path of an agent's message or file from the controller through the send ring to the
 * message table. SendMessage, AttachFile or a direct Push fills the ring, the sender thread
 * empties it in order, and the tests read the stored rows back with SQL. The sender also calls
 * back into the test's thread, so waiting goes through WaitUntil, which processes events. Most
 * tests set up positions and files before starting the sender, because it begins storing right
 * away. The tests at the end check attachment limits, stored names and the ring on their own.
 */
#include "AgentDayFixture.h"

#include "chat/messages/ChatAttachment.h"
#include "chat/messages/ChatSendRing.h"
#include "chat/positions/ValidateChat.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/Util.h"
#include "platform/os/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// Written into the trigger that refuses messages. The ids from SetUp start at 1000000 or above, so
// this one never meets them.
constexpr qint64 nRefusedHistID = 424242;

// The chat controller with its sender storing every 20 ms, over an agent of
// the test's own with positions 0 and 1 in conversation.
class ChatSenderTest : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        // Copies of sent files go below the user's home path, so pointing it into the fixture's
        // folder keeps them there.
        MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
        MyLoginConf.bChatAct = true;
        MyLoginConf.nChatSalasQde = 3;
        MyLoginConf.bChatPausaPosAtendimentoAct = true;
        MyLoginConf.tSYSDataHora = Clock::Now();
        // COALESCE covers an empty table. With a highest id of 250 the positions use 1000250 and
        // 1000251; with no rows, 1000000 and 1000001.
        nBaseHistID = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1000000 FROM tovi_core_contatos_chat_msg"))
                          .toLongLong();
        chat = std::make_unique<TValidateChat>();
        for (int nChatPos = 0; nChatPos < 2; ++nChatPos) {
            TChatControl &position = Position(nChatPos);
            position.tChatState = CHAT_STATE_INCHAT;
            position.nHistID = nBaseHistID + nChatPos;
            // Control id 70 and room 1 of position 0 turn up again as parameters of the disconnect
            // call checked below.
            position.nCtrlID = 70 + nChatPos;
            position.nRoom = nChatPos + 1;
        }
    }

    void TearDown() override
    {
        chat.reset();
        MyLoginConf.tSYSDataHora = {};
        MyAppInfo.sUserHomePath.clear();
        AgentDayFixture::TearDown();
    }

    TChatControl &Position(int nChatPos) { return MyAppControl.MyChatInfo.MyChatControl[nChatPos]; }

    // Waits, handling the sender's calls to this thread, until the condition holds or 10 s pass.
    static bool WaitUntil(const std::function<bool()> &condition)
    {
        // The condition is tested before the time, so one that already holds returns without any
        // wait. The short sleep keeps conditions that query the database from running without
        // pause.
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    int StoredRows(qint64 nHistID) const
    {
        // Runs a fresh query on each call, which makes it usable as a condition for WaitUntil.
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_chat_msg WHERE "
                                         "tovi_core_contatos_chat_hist_id = ") +
                          QString::number(nHistID))
            .toInt();
    }

    // Column values of the position's rows in the order they were stored, "|" between columns.
    QStringList Rows(qint64 nHistID, const QString &sColumns) const
    {
        QStringList vRows;
        // QueryValue returns a single value, so each row is fetched by its offset in id order. The
        // count is taken once, and rows stored after it are left out. CONCAT_WS skips NULL
        // columns, so a NULL shortens the text and leaves no empty place between bars.
        const int nCount = StoredRows(nHistID);
        for (int n = 0; n < nCount; ++n)
            vRows << QueryValue(QStringLiteral("SELECT CONCAT_WS('|', ") + sColumns +
                                QStringLiteral(") FROM tovi_core_contatos_chat_msg WHERE "
                                               "tovi_core_contatos_chat_hist_id = ") +
                                QString::number(nHistID) + QStringLiteral(" ORDER BY id LIMIT 1 OFFSET ") +
                                QString::number(n));
        return vRows;
    }

    // A file of the agent's, pushed into the ring as the attach button does.
    TChatSendEntry FileEntry(int nChatPos, const QString &sPath) const
    {
        TChatSendEntry entry;
        entry.nChatPos = nChatPos;
        entry.sMsg = QStringLiteral("Anexo: a_b-1.txt");
        entry.sFileNameAndDirectory = sPath;
        entry.sInternalFileName = QStringLiteral("a_b-1.txt");
        // arg() applies to the literal alone and not to the home path before it, so a percent sign
        // in that path does no harm. The layout is the one AttachFile is expected to produce.
        entry.sDestFile = MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_%1/%2/a_b-1.txt")
                                                        .arg(nChatPos)
                                                        .arg(nBaseHistID + nChatPos);
        entry.nHistID = nBaseHistID + nChatPos;
        return entry;
    }

    std::unique_ptr<TValidateChat> chat;
    qint64 nBaseHistID = 0;
};

TEST_F(ChatSenderTest, MessagesAreStoredInOrderAsWrittenAndOnlyTheFirstAnswerCarriesItsResponseTime)
{
    // The customer's message was shown seven seconds ago by the server's clock.
    Position(0).bNoResponseMsg = true;
    // The start is counted back from tSYSDataHora, not from the machine's present time, so that
    // the first answer's response time comes out as exactly 7.
    Position(0).tNoResponseStart = DayCountDateTime::fromQDateTime(MyLoginConf.tSYSDataHora.addSecs(-7));
    // Together the texts cover outer blanks, quotes, a backslash, markup, a line break, a
    // right-to-left mark, a zero character and a long message. Only the outer blanks may be lost.
    const QStringList vTexts{QStringLiteral("  first ' \\ \" <b>x</b> javascript:alert(1)  "),
                             QStringLiteral("second\r\n\u200Fline") + QChar(0) + QStringLiteral("end"),
                             QString(2048, QLatin1Char('x'))};
    ASSERT_TRUE(chat->StartSendChatMessageThread(20));
    for (const QString &sText : vTexts)
        EXPECT_TRUE(chat->SendMessage(0, CHAT_TYPE_AGENT, sText));
    // A message of blanks is accepted with true but stores nothing, which is why five calls leave
    // four rows.
    EXPECT_TRUE(chat->SendMessage(0, CHAT_TYPE_AGENT, QStringLiteral("   ")));
    EXPECT_TRUE(chat->SendMessage(0, CHAT_TYPE_SYSTEM, QStringLiteral("Chat desconectado")));

    ASSERT_TRUE(WaitUntil([&] { return StoredRows(nBaseHistID) == 4; })) << StoredRows(nBaseHistID);
    QStringList vExpected;
    // Kind 2 is the agent and 4 the system. Only row 0 carries the 7 seconds, because the first
    // answer clears bNoResponseMsg and the later ones store 0.
    for (int n = 0; n < vTexts.size(); ++n)
        vExpected << QStringLiteral("2|text/plain|%1|%2").arg(TUtil::EncodeBase64(vTexts[n].trimmed())).arg(n == 0 ? 7 : 0);
    vExpected << QStringLiteral("4|text/plain|%1|0").arg(TUtil::EncodeBase64(QStringLiteral("Chat desconectado")));
    EXPECT_EQ(Rows(nBaseHistID, QStringLiteral("tipo, mime_type, mensagem, duracao_resposta_tmp")), vExpected);
    EXPECT_FALSE(Position(0).bNoResponseMsg);
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

TEST_F(ChatSenderTest, AFileIsSentAsBase64LinesAndCopiedIntoAFolderOnlyTheUserReads)
{
    const QString sPath = folder->Path() + QStringLiteral("/a - b.txt");
    QByteArray vBytes;
    // 300 bytes run through all 256 values and then 0 to 43 again, so zero bytes and line breaks
    // are among the content.
    for (int n = 0; n < 300; ++n)
        vBytes.append(static_cast<char>(n % 256));
    {
        // The block closes the file before the sender can open it; otherwise some of the bytes
        // could still be in the buffer.
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vBytes);
    }
    int nNext = 0;
    // Pushed directly, so the file goes through the sender without the checks and the naming of
    // AttachFile.
    ASSERT_TRUE(chat->MySendMsgFifo->Push(FileEntry(0, sPath), nNext));
    ASSERT_TRUE(chat->StartSendChatMessageThread(20));

    ASSERT_TRUE(WaitUntil([&] { return StoredRows(nBaseHistID) == 1; }));
    EXPECT_EQ(Rows(nBaseHistID, QStringLiteral("mime_type, file_name, internal_file_name")),
              QStringList{"text/plain|a - b.txt|a_b-1.txt"});
    const QString sBase64 = QueryValue(QStringLiteral("SELECT base64_file FROM tovi_core_contatos_chat_msg WHERE "
                                                      "tovi_core_contatos_chat_hist_id = ") +
                                       QString::number(nBaseHistID));
    const QStringList vLines = sBase64.split(QStringLiteral("\r\n"));
    // 300 bytes give 400 Base64 characters: five lines of 76 make 380, and a sixth holds the other
    // 20. A line break after the last line would make the count 7.
    EXPECT_EQ(vLines.size(), 6);
    EXPECT_EQ(vLines.first().size(), 76);
    EXPECT_EQ(QByteArray::fromBase64(QString(sBase64).remove(QStringLiteral("\r\n")).toLatin1()), vBytes);
    const TChatSendEntry entry = FileEntry(0, sPath);
    QFile copy(entry.sDestFile);
    // There is no separate wait for the copy: it has to be in place by the time the row is stored.
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), vBytes);
    const QFileDevice::Permissions permissions = QFileInfo(QFileInfo(entry.sDestFile).absolutePath()).permissions();
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
}

TEST_F(ChatSenderTest, AnUnreadableFileIsDroppedWithANoticeAndLaterMessagesAreStillStored)
{
    int nNext = 0;
    // The file was never created. It is queued ahead of "depois", so the sender meets the failure
    // first and has to get past it.
    ASSERT_TRUE(chat->MySendMsgFifo->Push(FileEntry(0, folder->Path() + QStringLiteral("/gone.pdf")), nNext));
    ASSERT_TRUE(chat->StartSendChatMessageThread(20));
    EXPECT_TRUE(chat->SendMessage(0, CHAT_TYPE_AGENT, QStringLiteral("depois")));

    ASSERT_TRUE(WaitUntil([&] { return StoredRows(nBaseHistID) == 1; }));
    EXPECT_EQ(Rows(nBaseHistID, QStringLiteral("mensagem")), QStringList{TUtil::EncodeBase64(QStringLiteral("depois"))});
    // The notice gets its own wait, as it need not have arrived by the time the row is stored.
    ASSERT_TRUE(WaitUntil([&] { return !notifier->trayMessages.isEmpty(); }));
    EXPECT_EQ(notifier->trayMessages[0].sText.trimmed(), QStringLiteral("O anexo não pôde ser lido e não foi enviado: gone.pdf"));
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_INCHAT);
}

TEST_F(ChatSenderTest, AMessageTheServerRefusesIsTriedAgainThenEndsOnlyItsOwnChat)
{
    // The trigger makes the server itself refuse the insert, but only for this one history id. It
    // acts on the whole table until the clean-up drops it.
    ExecWithCleanup(QStringLiteral("CREATE TRIGGER trDevChatMsgRefused BEFORE INSERT ON tovi_core_contatos_chat_msg "
                                   "FOR EACH ROW BEGIN IF NEW.tovi_core_contatos_chat_hist_id = %1 THEN SIGNAL "
                                   "SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END")
                        .arg(nRefusedHistID),
                    QStringLiteral("DROP TRIGGER IF EXISTS trDevChatMsgRefused"));
    // Only position 0 moves to the refused id; position 1 keeps its own and shows that other chats
    // go on.
    Position(0).nHistID = nRefusedHistID;
    ASSERT_TRUE(chat->StartSendChatMessageThread(20));
    EXPECT_TRUE(chat->SendMessage(0, CHAT_TYPE_AGENT, QStringLiteral("lost")));
    EXPECT_TRUE(chat->SendMessage(1, CHAT_TYPE_AGENT, QStringLiteral("kept")));

    // "kept" waits behind "lost" in the same ring, so its row also tells that the sender has
    // finished with the refused message.
    ASSERT_TRUE(WaitUntil([&] { return StoredRows(nBaseHistID + 1) == 1; }));
    EXPECT_EQ(Position(0).tChatState, CHAT_STATE_ONLINE);
    EXPECT_TRUE(Position(0).bInChatClassification);
    EXPECT_EQ(Position(1).tChatState, CHAT_STATE_INCHAT);
    // One line for each attempt: the message is tried three times before its chat is ended.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Error during Query Execution Process. refused")).size(), 3);
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
    const QList<QStringList> vEnded = CallsOf(QStringLiteral("spChatDisconnect_v4"));
    ASSERT_EQ(vEnded.size(), 1);
    // The first parameter is skipped. The next three are the control id, the history id and the
    // room of position 0.
    EXPECT_EQ(vEnded[0].mid(1, 6), (QStringList{"70", QString::number(nRefusedHistID), "1", "COMPLETEAGENT", "4", "N"}));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(QStringLiteral("3095 - Erro ao enviar uma mensagem de Chat.")));
}

TEST_F(ChatSenderTest, TheCloseDownStoresWhatWaitsAtOnceInsteadOfAtTheSendersPace)
{
    // At a pace of one message a minute the four would take about three minutes, so whatever is
    // stored quickly after the stop was stored because of it.
    ASSERT_TRUE(chat->StartSendChatMessageThread(60000));
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(chat->SendMessage(1, CHAT_TYPE_AGENT, QStringLiteral("m%1").arg(n)));
    // Makes sure the sender is running and has stored something before it is told to stop.
    ASSERT_TRUE(WaitUntil([&] { return StoredRows(nBaseHistID + 1) >= 1; }));

    QElapsedTimer timer;
    timer.start();
    chat->StopSendChatMessageThread();
    EXPECT_LT(timer.elapsed(), 3000);
    // The hurried close-down must still keep the order and lose or repeat nothing.
    EXPECT_EQ(Rows(nBaseHistID + 1, QStringLiteral("mensagem")),
              (QStringList{TUtil::EncodeBase64("m0"), TUtil::EncodeBase64("m1"), TUtil::EncodeBase64("m2"),
                           TUtil::EncodeBase64("m3")}));
    EXPECT_EQ(chat->MySendMsgFifo->Count(), 0);
}

TEST_F(ChatSenderTest, AnAttachedFileIsRefusedAboveTheChannelsLimitOtherwiseQueuedUnderItsStoredNameAndStored)
{
    Position(0).tChannelType = 101;
    // The setting carries blanks on purpose; it still has to be read as 1 MB, which is 1000000
    // bytes here and not 1048576.
    Position(0).sAttachmentLimitSize = QStringLiteral(" 1 ");
    // The file object is destroyed on return, which closes the file, so its full size is on disk
    // when AttachFile looks at it.
    const auto Write = [&](const QString &sName, qint64 nSize) {
        QFile file(folder->Path() + QLatin1Char('/') + sName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(nSize, 'k'));
        return file.fileName();
    };
    // One byte over the limit, while the next file is exactly at it: the limit itself is still
    // allowed.
    const QString sLarge = Write(QStringLiteral("large.pdf"), 1000001);
    const QString sSmall = Write(QStringLiteral("my  file-v2.txt"), 1000000);

    EXPECT_FALSE(chat->AttachFile(0, sLarge));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_EQ(notifier->trayMessages[0].sText.trimmed(),
              QStringLiteral("9048 - Você excedeu o tamanho máximo de um anexo (1 MB)."));
    EXPECT_EQ(LogLinesWith(QStringLiteral("9048 - Você excedeu o tamanho máximo de um anexo (1 MB).")).size(), 1);
    // Only a chat in conversation takes a file.
    Position(1).tChatState = CHAT_STATE_RINGING;
    EXPECT_FALSE(chat->AttachFile(1, sSmall));
    EXPECT_EQ(chat->MySendMsgFifo->Count(), 0);

    ASSERT_TRUE(chat->AttachFile(0, sSmall));
    ASSERT_EQ(chat->MySendMsgFifo->Count(), 1);
    // A copy, since the entry is compared again after the sender has taken it out of the ring.
    const TChatSendEntry entry = *chat->MySendMsgFifo->Front();
    // In "my  file-v2.txt" the two blanks become one underscore and the dash another, then a dash
    // and a number go before the extension: my_file_v2-1700000000.txt, for example.
    EXPECT_TRUE(entry.sInternalFileName.contains(QRegularExpression(QStringLiteral("^my_file_v2-[0-9]+\\.txt$"))))
        << entry.sInternalFileName.toStdString();
    EXPECT_EQ(entry.sMsg, QStringLiteral("Anexo: ") + entry.sInternalFileName);
    EXPECT_EQ(entry.sFileNameAndDirectory, sSmall);
    EXPECT_EQ(entry.sDestFile, QStringLiteral("%1TempFiles/Chat_0/%2/%3")
                                   .arg(MyAppInfo.sUserHomePath)
                                   .arg(nBaseHistID)
                                   .arg(entry.sInternalFileName));
    // Checked before the sender starts, so both folder levels must already be closed to others
    // when the file is queued.
    for (const QString &sFolder : {MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_0"),
                                   QFileInfo(entry.sDestFile).absolutePath()})
        EXPECT_FALSE(QFileInfo(sFolder).permissions() &
                     (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther))
            << sFolder.toStdString();

    ASSERT_TRUE(chat->StartSendChatMessageThread(20));
    ASSERT_TRUE(WaitUntil([&] { return StoredRows(nBaseHistID) == 1; }));
    EXPECT_EQ(Rows(nBaseHistID, QStringLiteral("tipo, mime_type, file_name, internal_file_name")),
              QStringList{QStringLiteral("2|text/plain|my  file-v2.txt|") + entry.sInternalFileName});
    // The row and the copy belong together: once the row is there, the file must be too.
    EXPECT_TRUE(QFileInfo(entry.sDestFile).isFile());
    // Once copied, the agent opens it from the conversation.
    EXPECT_EQ(chat->SentFilePath(0, entry.sInternalFileName), QFileInfo(entry.sDestFile).canonicalFilePath());
}

TEST(ChatAttachmentTest, TheLimitIsTheEnginesSettingWithinTheChannelsOwnMaximum)
{
    constexpr qint64 MB = 1000000;
    // The smaller of setting and channel maximum wins: "200" on channel 2 gives 100 MB, "40" gives
    // 40 MB. An empty or unreadable setting means the maximum, and a channel without one gives 0.
    // The nineteen-digit setting would overflow if multiplied by a million, so it must be capped
    // first. A negative setting is passed on as it is.
    const struct {
        int nChannel;
        const char *sConfigured;
        qint64 nLimit;
    } vCases[] = {
        {101, "5", 5 * MB},       {101, " 30 ", 25 * MB},   {101, "", 25 * MB},  {101, "abc", 25 * MB},
        {101, "9223372036854775807", 25 * MB},              {1, "", 25 * MB},    {2, "200", 100 * MB},
        {2, "40", 40 * MB},       {3, "", 64 * MB},         {0, "5", 0},         {0, "", 0},
        {7, "5", 0},              {101, "-1", -MB},
    };
    for (const auto &c : vCases)
        EXPECT_EQ(ChatAttachment::LimitBytes(c.nChannel, QString::fromLatin1(c.sConfigured)), c.nLimit)
            << c.nChannel << " '" << c.sConfigured << "'";
}

TEST(ChatAttachmentTest, TheStoredNameKeepsTheExtensionAndNeitherBlanksNorDashesOfTheOriginal)
{
    // Blanks, dashes and underscores in a row shrink to one underscore, so "a - b-c" becomes
    // "a_b_c". Only the last extension is split off, which leaves ".tar" in the name and puts the
    // number before ".gz". A name without an extension ends with the number.
    const struct {
        const char *sPath;
        const char *sStored;
    } vCases[] = {
        {"/home/a/relatório final.pdf", "relatório_final-1700000000.pdf"},
        {"/home/a/a - b-c.tar.gz", "a_b_c.tar-1700000000.gz"},
        {"/home/a/sem extensao", "sem_extensao-1700000000"},
        {"/home/a/__x__.png", "_x_-1700000000.png"},
    };
    for (const auto &c : vCases)
        EXPECT_EQ(ChatAttachment::StoredName(QString::fromUtf8(c.sPath), 1700000000), QString::fromUtf8(c.sStored))
            << c.sPath;
}

TEST(ChatSendRingTest, HoldsAtMost1999AndNamesTheSlotItCouldNotWrite)
{
    ChatSendRing ring;
    int nNext = 0;
    TChatSendEntry entry;
    // Each message is its own number, so the front of the ring shows which entry is the oldest.
    for (int n = 0; n < 1999; ++n) {
        entry.sMsg = QString::number(n);
        ASSERT_TRUE(ring.Push(entry, nNext));
    }
    EXPECT_FALSE(ring.Push(entry, nNext));
    // After 1999 pushes the refused one names slot 0, so the slot numbers have wrapped round to
    // the start.
    EXPECT_EQ(nNext, 0);
    EXPECT_EQ(ring.Count(), 1999);
    EXPECT_EQ(ring.Front()->sMsg, QStringLiteral("0"));
    // Taking out one entry makes room for exactly one more, and the front moves on from "0" to
    // "1".
    ring.Pop();
    EXPECT_TRUE(ring.Push(entry, nNext));
    EXPECT_EQ(ring.Front()->sMsg, QStringLiteral("1"));
    // 1998 entries were left after the Pop and one was added, so 1999 calls empty the ring. Front
    // then returns no value, which callers must check before they use it.
    for (int n = 0; n < 1999; ++n)
        ring.Pop();
    EXPECT_FALSE(ring.Front().has_value());
    EXPECT_EQ(ring.Count(), 0);
}

} // namespace
