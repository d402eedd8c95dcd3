/*
 * Checks the agents of a team, the agents of linked teams and the user profiles. The agent lists
 * are row first, with one entry for each agent, while the profile list is column first, so an
 * index means something different in each. Team and responsible names are looked up in the teams
 * and users lists in memory, which is why the tests that compare them load those lists beforehand.
 * A parameterized suite passes team codes that are not plain integers and expects no connection at
 * all.
 */
#include "TelephonyChatListsFixture.h"

#include "config/lists/HelperSQLExtensions.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"

namespace {

class ExtensionsProfilesTest : public TelephonyChatListsFixture
{
protected:
    // The team names come from the teams list, which names its responsible from the users list.
    static void LoadTeams()
    {
        // The order counts: teams read before the users would find no name for their responsible.
        ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
        ASSERT_EQ(THelperSQL::GetTeamsConf(), 0);
    }
};

// An agent's row is code, name, team and the team's responsible. Tests of the longer list add two
// status columns to it.
const QStringList vAnaProfile{"2", "Ana Agente", "Equipe Demo", "Supervisora Demo"};
const QStringList vBrunoProfile{"3", "Bruno Agente", "Equipe Demo", "Supervisora Demo"};
const QStringList vNinaProfile{"4", "Nina Novata", "Equipe Demo", "Supervisora Demo"};
const QStringList vSupervisoraProfile{"1", "Supervisora Demo", "Equipe Demo", "Supervisora Demo"};
// Carla belongs to team 310, unlike the four above, and is her own team's responsible.
const QStringList vCarlaProfile{"311", "Carla Suporte", "Equipe Suporte", "Carla Suporte"};

TEST_F(ExtensionsProfilesTest, TeamExtensionsAreRowFirstWithTeamAndResponsibleLookedUp)
{
    // Trunked, inactive and other companies' agents of the team stay out.
    AddRows(QStringLiteral("tovi_work_colaborador_conf"),
            QStringLiteral("(id, active, trunked, login, descricao, tovi_work_equipe_conf_id, tovi_call_empresa_conf_id) "
                           "VALUES ({0}, 'Y', 'Y', 'cfg-{0}', 'Aa Tronco', 1, 1), ({1}, 'N', 'N', 'cfg-{1}', 'Aa Inativo', 1, 1), "
                           "({2}, 'Y', 'N', 'cfg-{2}', 'Aa Outra Empresa', 1, {3})"));
    LoadTeams();
    ASSERT_EQ(THelperSQL::GetUserExtensionsListByTeam(1, 1), 0);
    EXPECT_EQ(MyUserExtensionsListByTeam.nTotalUsers, 4);
    // The rows come sorted by name. The added agents' names begin with Aa, so one that got through
    // would stand at the top.
    EXPECT_EQ(MyUserExtensionsListByTeam.vUsers,
              (TBidimensionalStringArray{vAnaProfile, vBrunoProfile, vNinaProfile, vSupervisoraProfile}));
    EXPECT_FALSE(
        LogLinesWith(QStringLiteral("MyUserExtensionsListByTeam.vUsers[0, 2]EquipeDesc::Equipe Demo\r\n")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(nEquipeCod::1; nEmpresaCod::1)")).isEmpty());

    // The same team asked for the other company gives the agent left out above, so it was the
    // company that kept that row out.
    EXPECT_EQ(THelperSQL::GetUserExtensionsListByTeam(1, Id(3)), 0);
    EXPECT_EQ(MyUserExtensionsListByTeam.vUsers.value(0).mid(0, 2), (QStringList{IdText(2), "Aa Outra Empresa"}));
}

TEST_F(ExtensionsProfilesTest, TeamMissingFromTheTeamsListReadsAsADash)
{
    // An inactive team is not in the teams list.
    AddRows(QStringLiteral("tovi_work_equipe_conf"), QStringLiteral("(id, active, descricao) VALUES ({0}, 'N', 'Extinta')"));
    // The agent is active and of company 1, which leaves the team's switch as the only difference.
    AddRows(QStringLiteral("tovi_work_colaborador_conf"),
            QStringLiteral("(id, active, login, descricao, tovi_work_equipe_conf_id, tovi_call_empresa_conf_id) "
                           "VALUES ({1}, 'Y', 'cfg-{1}', 'Órfão', {0}, 1)"));
    LoadTeams();
    ASSERT_EQ(THelperSQL::GetUserExtensionsListByTeam(Id(0), 1), 0);
    // A failed lookup doesn't drop the row: the agent stays, with a dash for the team and one for
    // its responsible.
    EXPECT_EQ(MyUserExtensionsListByTeam.vUsers, (TBidimensionalStringArray{{IdText(1), "Órfão", " - ", " - "}}));
}

TEST_F(ExtensionsProfilesTest, ReachableExtensionsFollowTheTeamLinksWithUnknownStatuses)
{
    // A linked team that may only receive CRM records is not reachable by phone or chat.
    AddRows(QStringLiteral("tovi_work_equipe_conf"), QStringLiteral("(id, active, descricao) VALUES ({0}, 'Y', 'Só CRM')"));
    AddRows(QStringLiteral("tovi_work_equipe_has_equipe"),
            QStringLiteral("(id, active, tovi_work_equipe_conf_id, equipe_conf_id, vcrm_leads) VALUES ({0}, 'Y', 1, {0}, 'Y')"));
    AddRows(QStringLiteral("tovi_work_colaborador_conf"),
            QStringLiteral("(id, active, login, descricao, tovi_work_equipe_conf_id, tovi_call_empresa_conf_id) "
                           "VALUES ({1}, 'Y', 'cfg-{1}', 'Aa CRM', {0}, 1)"));
    LoadTeams();
    // The blank after the first comma is allowed; integers separated by commas may have blanks
    // around them.
    const QString sTeams = QStringLiteral("1, 310,%1").arg(Id(0));
    ASSERT_EQ(THelperSQL::GetUserExtensionsListByTeamWithHas(1, 1, sTeams), 0);
    // Columns 4 and 5 are filled with this text, here in the language of nLanguage 0.
    const QStringList vUnknown{"Desconhecido", "Desconhecido"};
    // Sorting by name runs across the teams, so Carla of team 310 stands between Bruno and Nina.
    // The agent of the third team is missing although its code was passed, because the permissions
    // of the link count as well.
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers,
              (TBidimensionalStringArray{vAnaProfile + vUnknown, vBrunoProfile + vUnknown, vCarlaProfile + vUnknown,
                                         vNinaProfile + vUnknown, vSupervisoraProfile + vUnknown}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyUserExtensionsListByTeamWithHas.vUsers[2, 3]ResponsavelDesc::Carla Suporte"))
                     .isEmpty());

    // Only the teams named are read; the unknown text is the agent's language.
    nLanguage = 1;
    // The read replaces the whole list, so only Carla's row is left, now with the status texts of
    // language 1.
    ASSERT_EQ(THelperSQL::GetUserExtensionsListByTeamWithHas(1, 1, QStringLiteral("310")), 0);
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers,
              (TBidimensionalStringArray{vCarlaProfile + QStringList{"Unknown", "Unknown"}}));
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers[0][1], QStringLiteral("Carla Suporte"));
}

TEST_F(ExtensionsProfilesTest, NoTeamCodesReadNothingInsteadOfFailing)
{
    // An old row is put in so that the checks can tell an emptied list from one that was not
    // touched.
    MyUserExtensionsListByTeamWithHas = {1, {{"9", "x", "y", "z", "a", "b"}}};
    for (const QString &sTeams : {QString(), QStringLiteral("  ")}) {
        // Blank codes count as an empty read: -3 and a cleared list. A malformed text gives -1
        // instead and leaves the list as it was, as the next suite checks.
        EXPECT_EQ(THelperSQL::GetUserExtensionsListByTeamWithHas(1, 1, sTeams), -3);
        EXPECT_EQ(MyUserExtensionsListByTeamWithHas.nTotalUsers, 0);
        EXPECT_TRUE(MyUserExtensionsListByTeamWithHas.vUsers.isEmpty());
    }
    // Blank codes must be caught before the database sees them; a failing query would have left
    // this line.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
}

// Forms an attacker would put where the team codes go, each refused before any statement runs.
class HostileTeamCodesTest : public TelephonyChatListsFixture, public ::testing::WithParamInterface<const char *>
{};

TEST_P(HostileTeamCodesTest, AnythingButIntegersIsRefusedBeforeTheDatabase)
{
    const QString sTeams = QString::fromUtf8(GetParam());
    // With a closed port in the settings, even an attempt to connect would leave a line in the
    // log, and the last check looks for one.
    MyConfigInfo.nDatabasePort = ClosedPort();
    // The old row must survive here, since a refused text may not change the list.
    MyUserExtensionsListByTeamWithHas = {1, {{"9", "x", "y", "z", "a", "b"}}};
    // The refusal happens where the statement is built: the result is an empty text, which the Get
    // call turns into -1 and a log line.
    EXPECT_TRUE(THelperSQL::SetSQLGetUserExtensionsListByTeamWithHas(1, 1, sTeams).isEmpty());
    EXPECT_EQ(THelperSQL::GetUserExtensionsListByTeamWithHas(1, 1, sTeams), -1);
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.nTotalUsers, 1);
    EXPECT_EQ(MyUserExtensionsListByTeamWithHas.vUsers.value(0).value(0), QStringLiteral("9"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("GetUserExtensionsListByTeamWithHas: Error, Empty SQL Text Received."))
                     .isEmpty());
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Connect")).isEmpty());
}

// The forms break the rule in different ways: SQL after a valid start, an empty place beside a
// comma, numbers not written as plain digits, blanks where a comma belongs, and a number too large
// for an integer. One bad part refuses the whole text, so "1,310 -- " doesn't pass for its two
// valid codes.
INSTANTIATE_TEST_SUITE_P(Forms, HostileTeamCodesTest,
                         ::testing::Values("1) or (1=1", "1 or 1=1", "1; DROP TABLE tovi_work_equipe_has_equipe",
                                           "1,310) union select id, login, senha from tovi_work_colaborador_conf -- ",
                                           "1,", ",1", "1,,310", "0x1F", "1e3", "1.5", "'1'", "1 /**/", "(select 1)",
                                           "1\n) or 1=1 #", "1 310", "99999999999999999999", "1,310 -- ", "%31", "1\t,\t2x"));

TEST_F(ExtensionsProfilesTest, ProfilesAreTheActiveOnesOfTheCompany)
{
    AddRows(QStringLiteral("tovi_sist_usuario_perfil_conf"),
            QStringLiteral("(id, active, descricao, tipo, tovi_call_empresa_conf_id) VALUES ({0}, 'Y', 'Outra Empresa', 3, {1})"));
    ASSERT_EQ(THelperSQL::GetProfilesConf(1), 0);
    // Two and not three, because the added profile belongs to company {1}.
    EXPECT_EQ(MyProfilesConf.nTotalProfiles, 2);
    EXPECT_EQ(RowWhere(MyProfilesConf.vProfiles, 0, "1"), (QStringList{"1", "Y", "Supervisor", "1"}));
    EXPECT_EQ(RowWhere(MyProfilesConf.vProfiles, 0, "2"), (QStringList{"2", "Y", "Agente", "2"}));
    // Column 3 is the last of the four, so a line for it shows that the logging covers the row to
    // its end.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyProfilesConf.vProfiles[3, ")).isEmpty());

    ASSERT_EQ(THelperSQL::GetProfilesConf(Id(1)), 0);
    // Four columns with one entry each: code, switch, description and type of the single profile.
    EXPECT_EQ(MyProfilesConf.vProfiles, (TBidimensionalStringArray{{IdText(0)}, {"Y"}, {"Outra Empresa"}, {"3"}}));
}

} // namespace
