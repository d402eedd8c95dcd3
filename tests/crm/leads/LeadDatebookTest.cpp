/*
 * Checks how a lead's appointments are read from the development database and how the state of one
 * row is worked out. The fixture makes 4901 the current agent in the global MyLoginConf, loads the
 * user list and seeds four rows for lead 920020; the test then reads them into one
 * TLeadsViewDatebook and looks at order, masking and which rows open. The state test needs no
 * database: it fills bare rows and passes them to State.
 */
#include "support/DevDatabaseFixture.h"

#include "config/lists/HelperSQLUsers.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadDatebook.h"

namespace {

// Appointments of a lead of its own: the demo agent's private one, a
// colleague's private and public ones, closed ones on other days.
class LeadDatebookTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
        // The same DELETE runs before the insert and as the cleanup, so rows left by a broken-off
        // run cannot raise the count of four.
        const QString sRemove =
            QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE tovi_agenda_lead_ctrl_id = 920020");
        ExecWithCleanup(sRemove, sRemove);
        // The days are relative to today and inserted as +2, +3, +1 and -1, so the expected order
        // +3, +2, +1, -1 cannot come from insertion order.
        ASSERT_TRUE(Exec(QStringLiteral(
            "INSERT INTO tovi_vcrm_cliente_compromisso_conf (active, data, horainicio, horatermino, tipo, local, "
            "assunto, anotacao, dado, motivo, publico_privado, tovi_work_colaborador_conf_id, criado_por, "
            "tovi_agenda_lead_ctrl_id) VALUES "
            "('Y', CURDATE() + INTERVAL 2 DAY, '09:00', '09:30', 1, 'Sala 1', 'Meu retorno', 'minha nota', '1199', 0, 1, '4901', '4901', 920020), "
            "('Y', CURDATE() + INTERVAL 3 DAY, '10:00', '10:30', 1, 'Sala 2', 'Retorno dela', 'nota dela', '1198', 0, 1, '4902', '4902', 920020), "
            "('Y', CURDATE() + INTERVAL 1 DAY, '11:00', '11:30', 2, 'Sala 3', 'Público', 'nota pública', '', 0, 0, '4902', '4901', 920020), "
            "('N', CURDATE() - INTERVAL 1 DAY, '08:00', '08:15', 0, '', 'Antecipado', '', '', 3, 0, '4901', '4901', 920020)")));
    }
};

TEST_F(LeadDatebookTest, AppointmentsAreReadNewestDayFirstWithOthersPrivateOnesMasked)
{
    TLeadsViewDatebook datebook;
    ASSERT_TRUE(LeadDatebook::GetLeadDatebook(datebook, QStringLiteral("0000920020")));
    // Fatal, because the indexes 0 to 3 below need all four rows.
    ASSERT_EQ(datebook.nTotalLeadDatebook, 4);
    const auto &v = datebook.vLeadDatebookValue;
    // The row three days ahead comes first; its subject is masked, so its start time identifies
    // it.
    EXPECT_EQ(v[0][LEAD_DATEBOOK_HORAINICIO], QStringLiteral("10:00:00"));
    EXPECT_EQ(v[1][LEAD_DATEBOOK_ASSUNTO], QStringLiteral("Meu retorno"));
    EXPECT_EQ(v[2][LEAD_DATEBOOK_ASSUNTO], QStringLiteral("Público"));
    EXPECT_EQ(v[3][LEAD_DATEBOOK_ASSUNTO], QStringLiteral("Antecipado"));
    // No lead row of that id: the lead's own id reads as none.
    EXPECT_EQ(v[1][LEAD_DATEBOOK_LEAD_ID], QStringLiteral("0000000000"));
    EXPECT_EQ(v[1][LEAD_DATEBOOK_CRIADO_POR_DESC], QStringLiteral("Davi Diário"));

    // The colleague's private appointment shows its time, not what it is for, and does not open.
    for (const int n : {LEAD_DATEBOOK_DADO, LEAD_DATEBOOK_LOCAL, LEAD_DATEBOOK_ASSUNTO, LEAD_DATEBOOK_ANOTACAO})
        EXPECT_TRUE(v[0][n].isEmpty()) << n;
    EXPECT_FALSE(LeadDatebook::Opens(v[0], MyLoginConf.sAgenteCod));
    EXPECT_EQ(v[1][LEAD_DATEBOOK_ANOTACAO], QStringLiteral("minha nota"));
    EXPECT_TRUE(LeadDatebook::Opens(v[1], MyLoginConf.sAgenteCod));
    EXPECT_TRUE(LeadDatebook::Opens(v[2], MyLoginConf.sAgenteCod));

    // A read that fails leaves none of these rows.
    EXPECT_FALSE(LeadDatebook::GetLeadDatebook(datebook, QStringLiteral("920020 or 1=1")));
    EXPECT_EQ(datebook.nTotalLeadDatebook, 0);
    EXPECT_TRUE(datebook.vLeadDatebookValue.empty());
}

TEST(LeadDatebookStateTest, ClosedAppointmentsAreCompletedAnticipatedOrCancelled)
{
    // Only "N" closes an appointment: an empty flag with reason 2 is still active. For a closed
    // one, reason 3 gives anticipated, 2 and 403 give cancelled, and 1, an empty or a non-numeric
    // reason gives inactive.
    const std::tuple<const char *, const char *, TCRM_Datebook_SchedState_OPT> vCases[] = {
        {"Y", "3", CRM_DATEBOOK_SCHED_STATE_ACTIVE},      {"N", "1", CRM_DATEBOOK_SCHED_STATE_INACTIVE},
        {"N", "x", CRM_DATEBOOK_SCHED_STATE_INACTIVE},    {"N", "", CRM_DATEBOOK_SCHED_STATE_INACTIVE},
        {"N", "3", CRM_DATEBOOK_SCHED_STATE_ANTICIPATED}, {"N", "2", CRM_DATEBOOK_SCHED_STATE_CANCELED},
        {"N", "403", CRM_DATEBOOK_SCHED_STATE_CANCELED},  {"", "2", CRM_DATEBOOK_SCHED_STATE_ACTIVE},
    };
    for (const auto &[sActive, sReason, tState] : vCases) {
        // Sized to the full column count, as the assignments by column index need existing
        // entries.
        QStringList vRow(nLeadDatebookColumns);
        vRow[LEAD_DATEBOOK_ACTIVE] = QString::fromLatin1(sActive);
        vRow[LEAD_DATEBOOK_MOTIVO] = QString::fromLatin1(sReason);
        EXPECT_EQ(LeadDatebook::State(vRow), tState) << sActive << "/" << sReason;
    }
}

} // namespace
