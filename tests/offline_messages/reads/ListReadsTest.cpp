// The three list reads and the preview's read flag against the development
// database's inbox of the agent caixa (7501).

#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "offline_messages/lists/ListReads.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

#include <QTest>

namespace {

using namespace MessageRow;

// Checks the list reads from request to result. A test starts a read through OfflineMessageReads,
// waits until the list's ready flag is raised, and compares the rows then found in
// MyAppControl.MyOfflineMessageInfo. The reads, the selection and the tests share that record, so
// SetUp replaces it and sets the session of agent 7501 before a test runs. A test that reads the
// same list twice clears the ready flag in between, or the second wait would end at once on the
// first answer.
class ListReads : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // Runs before any read, because the age of a message helps decide whether the In list
        // takes it.
        ASSERT_TRUE(Exec(QStringLiteral("CALL spDevRedateOfflineMessages()")));
        MyLoginConf.sAgenteCod = QStringLiteral("7501");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.sMensageriaCanalIn = QStringLiteral("1");
        MyLoginConf.bMensageriaAct = true;
        MyFilaMensageriaReceptivo.sFilaIn = QStringLiteral("2");
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
    }

    void TearDown() override
    {
        delete std::exchange(ValidateOfflineMessage, nullptr);
        MyLoginConf.bMensageriaAct = false;
        DevDatabaseFixture::TearDown();
    }

    static bool WaitFor(const SharedFlag &bFlag)
    {
        // qWaitFor keeps the event loop running between its checks, so results handed back to this
        // thread can arrive. After 15 seconds without the flag it gives false.
        return QTest::qWaitFor([&] { return bool(bFlag); }, 15000);
    }

    static TOfflineMessageInfo &Info() { return MyAppControl.MyOfflineMessageInfo; }

    // Takes the ids of the first nTotal rows in list order. The total bounds the loop because the
    // list can have more slots than rows in use.
    static QStringList HistIDs(const QList<QStringList> &vRows, int nTotal)
    {
        QStringList vIds;
        for (int i = 0; i < nTotal; ++i)
            vIds.append(vRows.at(i).at(hist_cod));
        return vIds;
    }

    QStringList Search(const TOfflineMessageSearch &search)
    {
        // Cleared first, so that the wait cannot end on the previous search. A refused or
        // unanswered search gives a text that is no id, which keeps it apart from a search that
        // found nothing.
        Info().bReadyToReadListSearch = false;
        if (!OfflineMessageReads::SearchOfflineMessage(search) || !WaitFor(Info().bReadyToReadListSearch))
            return {QStringLiteral("no answer")};
        return HistIDs(Info().vMessagesListSearch, Info().nTotalMessagesListSearch);
    }
};

TEST_F(ListReads, TheInListHoldsTheAgentsReceivedMessagesOldestFirst)
{
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(false, 0, QString()));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListIn));
    EXPECT_TRUE(Info().bArrayChangedIn);
    QStringList vExpected;
    // Thirty ids in rising order, so a message's row is its id minus 7501: message 7526 stands in
    // row 25.
    for (int id = 7501; id <= 7530; ++id)
        vExpected.append(QString::number(id));
    EXPECT_EQ(HistIDs(Info().vMessagesListIn, Info().nTotalMessagesListIn), vExpected)
        << "other agent, company, queue, channel, direction, age and inactive rows stay out";
    const QStringList &vLinked = Info().vMessagesListIn.at(7524 - 7501);
    ASSERT_EQ(vLinked.size(), nColumns);
    EXPECT_EQ(vLinked.at(cliente_cod), QStringLiteral("0000000042"));
    EXPECT_EQ(vLinked.at(lead_cod), QStringLiteral("0000000042"));
    EXPECT_EQ(vLinked.at(mail_divisor_act), QStringLiteral(" - "));
    EXPECT_EQ(Info().vMessagesListIn.at(7526 - 7501).at(anexos), QStringLiteral("3"));
}

TEST_F(ListReads, TheOutListKeepsTheLeadAsRead)
{
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageOut(false, 0, QString()));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListOut));
    EXPECT_EQ(HistIDs(Info().vMessagesListOut, Info().nTotalMessagesListOut), (QStringList{"7531", "7532"}));
    // Unlike the linked row of the In list, this one has no padded lead. A null QString compares
    // equal to an empty one, so either passes.
    EXPECT_EQ(Info().vMessagesListOut.at(0).at(lead_cod), QString());
}

TEST_F(ListReads, AHeldRowStaysInItsSlotAndIsNotReadAgain)
{
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(false, 0, QString()));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListIn));
    ASSERT_TRUE(ValidateOfflineMessage->SetUsedByOpenedTabOfflineMessageInVariable(2, true));
    Info().bReadyToReadListIn = false;
    // The arguments say that rows are held, how many, and which ids. Row 2 is 7503, since row 0 is
    // 7501. Read again it would be counted twice, and with its slot given up it would not be found
    // at row 2. The total of 30 is 29 read rows plus the held one.
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(true, 1, QStringLiteral("7503")));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListIn));
    const QStringList vIds = HistIDs(Info().vMessagesListIn, Info().nTotalMessagesListIn);
    EXPECT_EQ(vIds.count(QStringLiteral("7503")), 1);
    EXPECT_EQ(vIds.value(2), QStringLiteral("7503"));
    EXPECT_EQ(vIds.size(), 30);
}

// A read that finds nothing is logged as an error only when no open tab holds rows of the list.
TEST_F(ListReads, AnEmptyReadIsAnErrorOnlyWithoutHeldRows)
{
    MyLoginConf.sAgenteCod = QStringLiteral("7599");
    const QString sZero = QStringLiteral("NOTICE[002] TRunQuerySQL_ReadOfflineMessageIn_Thread.Execute: Error, Zero Fields Found.");
    // The read without held rows goes first, then the one told of a held row. The log is counted
    // after both, so a single line means that one of them stayed silent.
    for (const bool bHeld : {false, true}) {
        Info().bReadyToReadListIn = false;
        ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(bHeld, bHeld ? 1 : 0, bHeld ? QStringLiteral("7503") : QString()));
        ASSERT_TRUE(WaitFor(Info().bReadyToReadListIn));
    }
    EXPECT_EQ(LogLinesWith(sZero).size(), 1) << "the read without held rows";
}

TEST_F(ListReads, SearchValuesAreTakenLiterally)
{
    struct Case {
        const char *sName;
        TOfflineMessageSearch search;
        QStringList vFound;
    };
    // In the source a doubled backslash is one character, so the second case looks for a
    // backslash, a quote and fim. The third leaves the quote out and must find nothing, which
    // shows that the backslash is matched as text. If percent or underscore acted as wildcards,
    // messages other than 7522 could turn up.
    const Case vCases[] = {
        {"quote", {QStringLiteral("d'Ávila"), {}, {}, {}}, {"7522"}},
        {"quote after a backslash", {QStringLiteral("\\' fim"), {}, {}, {}}, {"7522"}},
        {"backslash not followed by a quote", {QStringLiteral("\\ fim"), {}, {}, {}}, {}},
        {"percent", {QStringLiteral("%"), {}, {}, {}}, {"7522"}},
        {"underscore", {QStringLiteral("0%_o"), {}, {}, {}}, {"7522"}},
        {"sender in both directions", {{}, QStringLiteral("antigo@"), {}, {}}, {"7527", "7528", "7529", "7530", "7531", "7532"}},
    };
    // A value that ended its quotes early could add or remove rows, and the count taken after the
    // searches would then differ.
    const QString sRowsBefore = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl"));
    for (const Case &c : vCases)
        EXPECT_EQ(Search(c.search), c.vFound) << c.sName;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl")), sRowsBefore);
    EXPECT_EQ(LogLinesWith(QStringLiteral("NOTICE[002] TRunQuerySQL_ReadOfflineMessageSearch_Thread.Execute: "
                                          "Error, Zero Fields Found."))
                  .size(),
              1)
        << "the search that found nothing";
}

TEST_F(ListReads, ANewLoginDropsTheReadsOfTheLastOne)
{
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(false, 0, QString()));
    ValidateOfflineMessage->StartOfTheDay();
    Info().bReadyToReadListOut = false;
    // A read started after the new login ends after the first one was handed back.
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageOut(false, 0, QString()));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListOut));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !LogLinesWith(QStringLiteral("Finishing TRunQuerySQL_ReadOfflineMessageIn_Thread")).isEmpty(); },
        15000));
    // Delivers what the finished read may have queued for this thread, so that a late result would
    // show in the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Info().bReadyToReadListIn);
    EXPECT_EQ(Info().nTotalMessagesListIn, 0);
}

TEST_F(ListReads, TheFirstSelectionMarksTheMessageReadAndRecordsItOnce)
{
    const QString sCount = QStringLiteral(
        "SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = '7526' "
        "AND evento = 'readMessage' AND tovi_work_colaborador_conf_id = '7501'");
    // The same delete runs now and serves as the cleanup, so steps left by an earlier run do not
    // raise the count.
    ExecWithCleanup(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = '7526'"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = '7526'"));
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(false, 0, QString()));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListIn));
    const int nRow = 7526 - 7501;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, nRow, false));
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, nRow, true));
    // The next read comes before the server has set the stored flag: the message stays read.
    StopBackgroundWork();
    // Puts the stored flag back to N, so the 1 found in the list after the next read cannot have
    // come from the database.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_read = 'N' WHERE id = 7526")));
    Info().bReadyToReadListIn = false;
    ASSERT_TRUE(OfflineMessageReads::ReadOfflineMessageIn(false, 0, QString()));
    ASSERT_TRUE(WaitFor(Info().bReadyToReadListIn));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_read FROM tovi_core_contatos_msg_hist WHERE id = 7526")), QStringLiteral("N"));
    // Background work is stopped before the count is taken. Two selections of the same row have to
    // leave one recorded step.
    StopBackgroundWork();
    EXPECT_EQ(QueryValue(sCount), QStringLiteral("1"));
    EXPECT_EQ(Info().vMessagesListIn.at(nRow).at(readed), QStringLiteral("1"));
    EXPECT_EQ(Info().sSelectedMessageInHistID, QStringLiteral("7526"));
    const TOfflineMessageListAttachment &files = Info().MyOfflineMessageListAttachment;
    ASSERT_EQ(files.nTotal, 3);
    EXPECT_EQ(files.vAttachments.at(0).at(1), QStringLiteral("orcamento.pdf"));
}

} // namespace
