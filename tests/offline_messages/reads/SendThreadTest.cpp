// The send thread against the development database's procedures: files and
// message stored together under one UID, or nothing at all.

#include "support/DevDatabaseFixture.h"

#include "support/TcpForwarder.h"

#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/views/SendThread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the send below the tab, from a filled order to the stored rows, against the development
// database. SetUp builds a valid reply to message 7526, and a test changes the one thing it is
// about: files, subject or size. RunOfflineMessageSend does the work in the calling thread and
// returns the outcome; StartOfflineMessageSend does it in the background and hands the outcome to
// a callback. The order's UID ties the uploaded files to the message and lets the queries find
// what this one send left.
class SendThread : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        order.tAction = OFFLINEMESSAGE_ACTION_REPLY;
        order.sCtrlID = QStringLiteral("7526");
        order.sHistID = QStringLiteral("7526");
        order.sAgenteCod = QStringLiteral("7501");
        order.nEmpresaCod = 1;
        // The agent code goes first because TearDown deletes uploads by that prefix; the counter
        // makes the rest unique, as in 75011900000000.
        order.sUID = QStringLiteral("7501") + QString::number(nNextUid++);
        order.nEngineCod = 1;
        order.sFrom = QStringLiteral("sac@demo.example");
        order.sDest1 = QStringLiteral("jose@cliente.example");
        order.sDest2 = QStringLiteral("copia@cliente.example");
        order.sSubjectOriginal = QStringLiteral("Re: Solicitação de orçamento");
        // The encoded subject is derived from the plain one, so both must be changed together
        // where the stored text matters.
        order.sSubject = QString::fromLatin1(order.sSubjectOriginal.toUtf8().toBase64());
        order.sMessage = QString::fromLatin1(QStringLiteral("Segue o orçamento.").toUtf8().toBase64());
        order.nQueue = 2;
    }

    void TearDown() override
    {
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'"));
        // Limits the deletion to sent rows above 7546, so message 7526 and the other rows up to
        // that id remain.
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id > 7546 AND tipo = 2"));
        Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_replied = 'N' WHERE id = 7526"));
        DevDatabaseFixture::TearDown();
    }

    QString MakeFile(const QString &sName, const QByteArray &vBytes)
    {
        QFile file(dir.filePath(sName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vBytes);
        return file.fileName();
    }

    // The text follows "FROM " directly, so it starts with the table name and may carry its own
    // WHERE.
    QString Count(const QString &sTableAndCondition) const
    {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM ") + sTableAndCondition);
    }

    // Returned with quotes around it, ready to be joined into a statement.
    QString Uid() const { return QStringLiteral("'") + order.sUID + QLatin1Char('\''); }

    // Static because GoogleTest builds a new fixture for each test; a plain member would start
    // again at the same number and reuse UIDs.
    static inline qint64 nNextUid = 1'900'000'000;
    QTemporaryDir dir;
    TOfflineMessageSendOrder order;
};

TEST_F(SendThread, AReplyIsStoredWithItsFilesUnderOneUid)
{
    QByteArray vBinary("%PDF-1.4\n");
    // A zero byte and bytes that are not valid UTF-8 would show a file cut short or treated as
    // text. The whole is 9 + 1 + 300,000 = 300,010 bytes.
    vBinary.append('\0').append(QByteArray(300'000, '\xFF'));
    // Quotes, ";", blanks and accents in a long name reach the procedure as a bound value.
    const QString sOddName = QStringLiteral("o'r\"ç; a - ") + QString(180, u'é') + QStringLiteral(".pdf");
    // The name on disk is plain; the odd one travels in the order, since name and path are
    // separate there.
    const QString sOddPath = MakeFile(QStringLiteral("odd.pdf"), vBinary);
    const QString sEmptyPath = MakeFile(QStringLiteral("vazio.txt"), QByteArray());
    order.vFiles = {{sOddName, sOddPath, vBinary.size()}, {QStringLiteral("vazio.txt"), sEmptyPath, 0}};

    ASSERT_EQ(RunOfflineMessageSend(order), TSendOutcome::Stored);

    const QString sHist = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_core_contatos_msg_hist WHERE "
                                                    "tovi_core_contatos_ctrl_msg_id = 7526 AND tipo = 2"));
    // Both files must be tied to the sent message, and the empty one must hold an empty value and
    // not a null.
    EXPECT_EQ(Count(QStringLiteral("tovi_core_contatos_msg_files WHERE upload_uid = ") + Uid() +
                    QStringLiteral(" AND arquivo IS NOT NULL AND tovi_core_contatos_msg_hist_id = ") + sHist),
              QStringLiteral("2"));
    // The length condition leaves the empty file out, so one row answers; equal hashes show the
    // bytes arrived unchanged.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT MD5(arquivo) FROM tovi_core_contatos_msg_files WHERE upload_uid = ") +
                         Uid() + QStringLiteral(" AND LENGTH(arquivo) > 0")),
              QString::fromLatin1(QCryptographicHash::hash(vBinary, QCryptographicHash::Md5).toHex()));
    // The name has 11 + 180 + 4 = 195 characters, and more bytes in UTF-8, so a column or
    // parameter measured too short would cut it.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT descricao FROM tovi_core_contatos_msg_files WHERE upload_uid = ") +
                         Uid() + QStringLiteral(" AND LENGTH(arquivo) > 0")),
              sOddName);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT mime FROM tovi_core_contatos_msg_files WHERE upload_uid = ") + Uid() +
                         QStringLiteral(" AND LENGTH(arquivo) > 0")),
              QStringLiteral("application/pdf"))
        << "the type comes from the content";
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT FROM_BASE64(mensagem) FROM tovi_core_contatos_msg_hist WHERE id = ") + sHist),
              QStringLiteral("Segue o orçamento."));
    EXPECT_EQ(Count(QStringLiteral("tovi_kytagent_dev_call_log WHERE proc_name = 'spMensageriaResponse' AND arguments "
                                   "LIKE CONCAT('%', ") + Uid() + QStringLiteral(", '%')")),
              QStringLiteral("1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_replied FROM tovi_core_contatos_msg_hist WHERE id = 7526")),
              QStringLiteral("Y"));
}

TEST_F(SendThread, AFailedSendLeavesNothingBehind)
{
    const QString sPath = MakeFile(QStringLiteral("a.txt"), QByteArray("conteúdo"));
    // The size is in bytes: "conteúdo" has 8 letters, but ú takes two bytes in UTF-8, which makes
    // 9.
    order.vFiles = {{QStringLiteral("a.txt"), sPath, 9}};
    // Taken before both failing sends, so the comparisons at the end cover the two together.
    const QString sCallsBefore = Count(QStringLiteral("tovi_kytagent_dev_call_log"));
    const QString sHistBefore = Count(QStringLiteral("tovi_core_contatos_msg_hist"));

    order.sSubjectOriginal = QStringLiteral("FAIL-PROCEDURE");
    EXPECT_EQ(RunOfflineMessageSend(order), TSendOutcome::Failed);
    EXPECT_EQ(Count(QStringLiteral("tovi_core_contatos_msg_files WHERE upload_uid = ") + Uid()), QStringLiteral("0"))
        << "the file stored before the message went back with it";

    // A file gone between Send and the thread: the message is not stored without it.
    order.sSubjectOriginal = QStringLiteral("Re: x");
    // The missing file comes second, after a readable one, so the zero count below also covers a
    // file handled before the failure.
    order.vFiles.append({QStringLiteral("apagado.txt"), dir.filePath(QStringLiteral("apagado.txt")), 3});
    EXPECT_EQ(RunOfflineMessageSend(order), TSendOutcome::FileUnreadable);
    EXPECT_EQ(Count(QStringLiteral("tovi_core_contatos_msg_files WHERE upload_uid = ") + Uid()), QStringLiteral("0"));
    EXPECT_EQ(Count(QStringLiteral("tovi_core_contatos_msg_hist")), sHistBefore);
    EXPECT_EQ(Count(QStringLiteral("tovi_kytagent_dev_call_log")), sCallsBefore);
}

TEST_F(SendThread, AFileLargerThanTheServerTakesIsRefusedBeforeAnythingIsStored)
{
    // Asked of the server and not assumed, because the limit is a setting that differs between
    // installations.
    const qint64 nPacket = QueryValue(QStringLiteral("SELECT @@max_allowed_packet")).toLongLong();
    // An empty or unreadable answer converts to 0, which would make the test below meaningless.
    ASSERT_GT(nPacket, 0);
    // The size checked at Send is what the thread trusts first; no file of that size needs to exist.
    order.vFiles = {{QStringLiteral("grande.bin"), MakeFile(QStringLiteral("grande.bin"), QByteArray(1, 'x')), nPacket}};
    EXPECT_EQ(RunOfflineMessageSend(order), TSendOutcome::FileTooLarge);
    EXPECT_EQ(Count(QStringLiteral("tovi_core_contatos_msg_files WHERE upload_uid = ") + Uid()), QStringLiteral("0"));
}

TEST_F(SendThread, TheOutcomeReachesTheUserInterfaceThread)
{
    // Empty until the callback runs, so an outcome not yet delivered cannot be mistaken for a
    // result.
    std::optional<TSendOutcome> tOutcome;
    StartOfflineMessageSend(order, [&](TSendOutcome tResult) { tOutcome = tResult; });
    // The wait runs this thread's event loop, through which the outcome is delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tOutcome.has_value(); }, 15000));
    EXPECT_EQ(*tOutcome, TSendOutcome::Stored);
}

// A reply on its way when the program closed used to be cut off with the process.
TEST_F(SendThread, TheCloseDownWaitsForAReplyInFlightAndLogsItsOutcome)
{
    // The forwarder's delay stretches the send, so it is still under way when the close-down
    // begins.
    TcpForwarder slowServer(DatabasePort(), std::chrono::milliseconds(40));
    MyConfigInfo.nDatabasePort = slowServer.Port();
    ASSERT_TRUE(QDir().mkpath(folder->Path() + QStringLiteral("Log")));
    // Needed before the send starts, because deleting it below is what waits for the send.
    ValidateOfflineMessage = new TValidateOfflineMessage();
    // The answer is queued for an event loop that a closing program no longer runs.
    StartOfflineMessageSend(order, [](TSendOutcome) {});
    // An accepted connection proves the send has begun; closing earlier could test a send that
    // never reached the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slowServer.Accepted() > 0; }, 5000));

    // The flag drops before the delete, as on a real close-down, and is raised again afterwards
    // for the rest of the run.
    MyAppInfo.bIsRunning = false;
    delete std::exchange(ValidateOfflineMessage, nullptr);
    MyAppInfo.bIsRunning = true;
    // Counted right after the delete, with no wait in between, so the call must have finished
    // before the destructor returned.
    EXPECT_EQ(Count(QStringLiteral("tovi_kytagent_dev_call_log WHERE proc_name = 'spMensageriaResponse' AND arguments "
                                   "LIKE CONCAT('%', ") + Uid() + QStringLiteral(", '%')")),
              QStringLiteral("1"));
    const QString sDay = Clock::Now().date().toString(QStringLiteral("yyyy-MM-dd"));
    // The callback has no part in this: the log line is the remaining trace of the outcome, and
    // the UID in it ties the line to this send.
    EXPECT_EQ(FileLines(folder->Path() + QStringLiteral("Log/GENERAL_") + sDay + QStringLiteral(".log"))
                  .filter(QStringLiteral("The message being sent as the program closed was stored. (UID: ") + order.sUID)
                  .size(),
              1);
}

} // namespace
