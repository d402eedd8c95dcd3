/*
 * Checks that a lead's events and notes are stored and read faithfully against the development
 * database. SetUp empties both history tables for lead 920002, each test adds its own rows, and
 * the reads fill a TLeadsViewEvents or TLeadsViewHistory whose count and rows are compared. Notes
 * are inserted on background threads, so a test calls StopBackgroundWork before it looks at the
 * table.
 */
#include "support/DevDatabaseFixture.h"

#include "config/lists/HelperSQLUsers.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadHistory.h"

namespace {

// The histories of a lead of its own: events of the demo agent and of an agent
// the list does not know, notes active and not.
class LeadHistoryTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
        for (const char *sTable : {"tovi_disc_mailing_new_list_step_hist", "tovi_disc_mailing_new_list_hist"}) {
            const QString sRemove = QStringLiteral("DELETE FROM %1 WHERE tovi_disc_mailing_new_list_id = 920002")
                                        .arg(QString::fromLatin1(sTable));
            ExecWithCleanup(sRemove, sRemove);
        }
    }

    // Joins the hex form of the lead's notes with commas; hex digits hold no comma, so the caller
    // can split the result whatever a note contains. The longest note gives 8192 digits, which
    // must fit the server's group_concat_max_len.
    static QString Notes()
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(HEX(anotacao) ORDER BY id) FROM "
                                         "tovi_disc_mailing_new_list_hist WHERE tovi_disc_mailing_new_list_id = 920002"));
    }
};

TEST_F(LeadHistoryTest, TheNewestThousandEventsAreReadNewestFirstWithTheAgentsNames)
{
    // Five rows more than the read returns. NOW() is constant within one statement, so all rows
    // share one time and the time alone cannot give the expected order. Row 1005 has an agent
    // outside the user list, row 1004 a different event.
    ASSERT_TRUE(Exec(QStringLiteral(
        "INSERT INTO tovi_disc_mailing_new_list_step_hist (tovi_disc_mailing_new_list_id, "
        "tovi_work_colaborador_conf_id, datahora, evento, dados) SELECT 920002, IF(seq = 1005, '99999', '4901'), "
        "NOW(), IF(seq = 1004, 'novoEvento', 'clickCall'), CONCAT('n', seq) FROM seq_1_to_1005 ORDER BY seq")));
    TLeadsViewEvents events;
    ASSERT_TRUE(LeadHistory::GetLeadEvents(events, QStringLiteral("0000920002")));
    ASSERT_EQ(events.nTotalLeadEvents, 1000);
    EXPECT_EQ(events.vLeadEventsValue.front()[2], QStringLiteral("n1005"));
    EXPECT_EQ(events.vLeadEventsValue.front()[3], QStringLiteral(" - "));
    EXPECT_EQ(events.vLeadEventsValue[1][1], QStringLiteral("novoEvento"));
    // Row 1003 belongs to agent 4901, so a real name is expected here, not the dash given for an
    // unknown agent.
    EXPECT_FALSE(events.vLeadEventsValue[2][3].trimmed().isEmpty());
    EXPECT_NE(events.vLeadEventsValue[2][3], QStringLiteral(" - "));
    // 1005 down to 6 makes 1000 rows; n1 to n5 are the oldest and fall away.
    EXPECT_EQ(events.vLeadEventsValue.back()[2], QStringLiteral("n6"));
}

// Notes reach the database as typed, whatever they hold.
TEST_F(LeadHistoryTest, NotesAreStoredVerbatimAndOnlyActiveOnesAreRead)
{
    // These cover quotes, semicolons and comment marks, backslashes, line breaks with LIKE
    // wildcards, 2048 two-byte characters and an embedded null character.
    const QString vNotes[] = {QStringLiteral("O'Brien disse \"ok\"; -- fim"), QStringLiteral("C:\\\\pasta\\' or 1=1 #"),
                              QStringLiteral("linha 1\r\nlinha 2 100% _x_"), QString(2048, u'ç'),
                              QStringLiteral("antes") + QChar(0) + QStringLiteral("depois")};
    QStringList vHex;
    for (const QString &sNote : vNotes) {
        ASSERT_TRUE(LeadHistory::InsertLeadHistory(QStringLiteral("920002"), sNote));
        vHex.append(QString::fromLatin1(sNote.toUtf8().toHex().toUpper()));
    }
    StopBackgroundWork();
    // Background threads reach the database in no fixed order.
    QStringList vStored = Notes().split(u',');
    vStored.sort();
    vHex.sort();
    EXPECT_EQ(vStored, vHex);

    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_disc_mailing_new_list_hist SET active = 'N' WHERE "
                                    "tovi_disc_mailing_new_list_id = 920002 AND anotacao LIKE 'linha%'")));
    TLeadsViewHistory history;
    ASSERT_TRUE(LeadHistory::GetLeadHistory(history, QStringLiteral("920002")));
    // One of the five notes begins with "linha" and was just switched off.
    EXPECT_EQ(history.nTotalLeadHistory, 4);
    for (const auto &row : history.vLeadHistoryValue)
        EXPECT_FALSE(row[1].startsWith(QStringLiteral("linha")));

    // A forged lead id writes nothing.
    for (const QString &sId : {QStringLiteral("920002' or '1'='1"), QStringLiteral("920002;"), QString()})
        EXPECT_FALSE(LeadHistory::InsertLeadHistory(sId, QStringLiteral("forjada"))) << sId.toStdString();
    // Without this call a pending write could land after the count and go unseen.
    StopBackgroundWork();
    // Counted by text over the whole table, as a bad id could have put the note under another
    // lead.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_disc_mailing_new_list_hist WHERE anotacao = 'forjada'")),
              QStringLiteral("0"));
}

// A read that fails empties its record instead of keeping another lead's rows.
TEST_F(LeadHistoryTest, AFailedReadLeavesNoRowsOfTheLeadBefore)
{
    ASSERT_TRUE(LeadHistory::InsertLeadHistory(QStringLiteral("920002"), QStringLiteral("nota")));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_step_hist (tovi_disc_mailing_new_list_id, "
                                    "tovi_work_colaborador_conf_id, datahora, evento) VALUES (920002, '4901', NOW(), "
                                    "'viewData')")));
    StopBackgroundWork();
    TLeadsViewEvents events;
    TLeadsViewHistory history;
    ASSERT_TRUE(LeadHistory::GetLeadEvents(events, QStringLiteral("920002")));
    ASSERT_TRUE(LeadHistory::GetLeadHistory(history, QStringLiteral("920002")));
    // Both records must hold a row first, or the emptiness checked below would prove nothing.
    ASSERT_EQ(events.nTotalLeadEvents, 1);
    ASSERT_EQ(history.nTotalLeadHistory, 1);

    // Both refused ids begin with the digits of a lead that has rows, which a numeric comparison
    // in SQL would match.
    EXPECT_FALSE(LeadHistory::GetLeadEvents(events, QStringLiteral("920002abc")));
    EXPECT_FALSE(LeadHistory::GetLeadHistory(history, QStringLiteral("920002 or 1=1")));
    EXPECT_EQ(events.nTotalLeadEvents, 0);
    EXPECT_TRUE(events.vLeadEventsValue.empty());
    EXPECT_EQ(history.nTotalLeadHistory, 0);
    EXPECT_TRUE(history.vLeadHistoryValue.empty());

    // A lead without rows reads as none.
    ASSERT_TRUE(LeadHistory::GetLeadEvents(events, QStringLiteral("920003")));
    EXPECT_EQ(events.nTotalLeadEvents, 0);
}

} // namespace
