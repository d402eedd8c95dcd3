/*
 * Checks who may release a lock through TValidate::LoginSupervisor, whose first argument chooses
 * between the logged-in agent's own credentials and a supervisor's. Each test prepares the session
 * in globals such as MyLoginConf, MyProfilesConf or MyConfigInfo, makes the call and compares the
 * returned bool. The message boxes shown and the releases recorded then tell why a call was
 * refused and whether a success left a trace.
 */
#include "LockFixture.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/validate/Validate.h"

namespace {

class LoginSupervisorTest : public LockFixture
{
};

// One row of the table below. sAuthMethod goes into MyLoginConf before the call, and a filled
// sBoxCode asks for exactly one box whose text starts with it.
struct ReleaseCase {
    const char *sName;
    bool bSupervisor;
    QString sUser;
    QString sPassword;
    QString sAuthMethod;
    bool bReleased;
    QString sBoxCode; // empty: no box
};

TEST_F(LoginSupervisorTest, OnlyTheAgentItselfOrAnActiveSupervisorOfItsCompanyReleases)
{
    const QString sOwn = LoginOf(0);
    const QString sSup = LoginOf(Supervisor);
    const QString sNone;
    // The codes tell the refusals apart: 1043 for a failed release by the agent, 1039 for a login
    // that is inactive or of another company, 1040 for a wrong password, 1052 for an unsuitable
    // profile, 3200 for a supervisor's release during a token login.
    const QList<ReleaseCase> cases{
        {"agent, other case and blanks", false, QStringLiteral("  ") + sOwn.toUpper() + QStringLiteral(" "),
         sAgentPassword, sNone, true, sNone},
        {"agent, wrong password", false, sOwn, QStringLiteral("agente#lock-1"), sNone, false, QStringLiteral("1043")},
        {"agent, a supervisor's credentials", false, sSup, sSupervisorPassword, sNone, false, QStringLiteral("1043")},
        {"agent, hashed password typed", false, sOwn, MyLoginConf.sAgenteSenha, sNone, false, QStringLiteral("1043")},
        {"supervisor", true, sSup, sSupervisorPassword, sNone, true, sNone},
        {"supervisor, wrong password", true, sSup, sAgentPassword, sNone, false, QStringLiteral("1040")},
        {"supervisor, password in other case", true, sSup, sSupervisorPassword.toLower(), sNone, false,
         QStringLiteral("1040")},
        {"supervisor of another company", true, LoginOf(OtherCompany), sSupervisorPassword, sNone, false,
         QStringLiteral("1039")},
        {"inactive supervisor", true, LoginOf(Inactive), sSupervisorPassword, sNone, false, QStringLiteral("1039")},
        {"agent profile", true, LoginOf(AgentProfile), sSupervisorPassword, sNone, false, QStringLiteral("1052")},
        {"inactive profile", true, LoginOf(InactiveProfile), sSupervisorPassword, sNone, false,
         QStringLiteral("1052")},
        {"profile of another company", true, LoginOf(OtherCompanyProfile), sSupervisorPassword, sNone, false,
         QStringLiteral("1052")},
        {"supervisor, V2 token login", true, sSup, sSupervisorPassword, QStringLiteral("KytCoreV2"), false,
         QStringLiteral("3200")},
        {"supervisor, customer token login", true, sSup, sSupervisorPassword, QStringLiteral("brivaldvd"), false,
         QStringLiteral("3200")},
    };
    for (const ReleaseCase &c : cases) {
        SCOPED_TRACE(c.sName);
        notifier->messages.clear();
        MyLoginConf.sAuthMethod = c.sAuthMethod;
        // The count grows over the rows, so each row checks its own difference: the supervisor row
        // adds 1, the agent's successful release in the first row adds 0.
        const int nBefore = ReleasesRecorded();
        EXPECT_EQ(TValidate::LoginSupervisor(c.bSupervisor, c.sUser, c.sPassword, 10001), c.bReleased);
        EXPECT_EQ(Boxes().size(), c.sBoxCode.isEmpty() ? 0 : 1);
        EXPECT_TRUE(Boxes().value(0).startsWith(c.sBoxCode)) << Boxes().value(0).toStdString();
        // Only a supervisor's release is recorded.
        EXPECT_EQ(ReleasesRecorded() - nBefore, c.bReleased && c.bSupervisor ? 1 : 0);
    }
    // A single row records a release, so the last record must hold that supervisor, the 10001
    // passed in the call and the company.
    EXPECT_EQ(LastReleasingSupervisor(), IdText(Supervisor) + QStringLiteral("|10001|") + IdText(Company));
    EXPECT_EQ(nProgramEnds, 0);
}

// At login the restrictive pause locks during the normalisation, before the
// loading has read the profiles.
TEST_F(LoginSupervisorTest, ASupervisorReleasesAPauseLockedBeforeTheProfilesWereRead)
{
    MyProfilesConf = {};
    EXPECT_TRUE(TValidate::LoginSupervisor(true, LoginOf(Supervisor), sSupervisorPassword, 10001));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join('|').toStdString();
    EXPECT_EQ(ReleasesRecorded(), 1);
    // Emptied again so that the refusal, too, is tested without profiles, whatever the first call
    // left there.
    MyProfilesConf = {};
    EXPECT_FALSE(TValidate::LoginSupervisor(true, LoginOf(AgentProfile), sSupervisorPassword, 10001));
    EXPECT_EQ(ReleasesRecorded(), 1);
}

TEST_F(LoginSupervisorTest, AgentsOwnAccountReleasesNothingAsSupervisor)
{
    MyLoginConf.sAgenteCod = IdText(AgentAsSupervisor);
    MyLoginConf.sAgenteLogin = LoginOf(AgentAsSupervisor);
    EXPECT_FALSE(TValidate::LoginSupervisor(true, LoginOf(AgentAsSupervisor), sAgentPassword, 10001));
    // The exact text shows that the profile refuses the release, not the login (1039) or the
    // password (1040).
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1052 - Perfil inválido.\rTente novamente.")});
    EXPECT_EQ(ReleasesRecorded(), 0);
}

TEST_F(LoginSupervisorTest, TokenLoginComparesTheKeptPasswordExactly)
{
    MyLoginConf.sAuthMethod = QStringLiteral("kytcorev2");
    // Here the kept password is the plain text, whereas the table's hashed row relies on a hash in
    // the same field.
    MyLoginConf.sAgenteSenha = sAgentPassword;
    EXPECT_TRUE(TValidate::LoginSupervisor(false, LoginOf(0), sAgentPassword, 10001));
    EXPECT_FALSE(TValidate::LoginSupervisor(false, LoginOf(0), sAgentPassword.toLower(), 10001));
    EXPECT_FALSE(TValidate::LoginSupervisor(false, LoginOf(0), QString(), 10001));
    // Kept and typed password are now both empty and therefore equal, which must still not
    // release.
    MyLoginConf.sAgenteSenha.clear();
    EXPECT_FALSE(TValidate::LoginSupervisor(false, LoginOf(0), QString(), 10001));
}

TEST_F(LoginSupervisorTest, HostileUserNamesReachTheStatementOnlyQuotedAndReleaseNothing)
{
    const QString sSup = LoginOf(Supervisor);
    // Most names start with a valid login or add a condition that is true, and the password is the
    // right one. If any part after the quote were read as SQL, a row could match; the 1039 box
    // shows that the whole text was looked up as one login.
    const QStringList vHostile{QStringLiteral("' OR '1'='1"),
                               QStringLiteral("x' OR 1=1 -- "),
                               sSup + QStringLiteral("' -- "),
                               sSup + QStringLiteral("' #"),
                               sSup + QStringLiteral("'/*"),
                               sSup + QStringLiteral("\\"),
                               QStringLiteral("\\' OR 1=1 #"),
                               sSup + QStringLiteral("' OR s.active = 'N"),
                               sSup + QChar(u'\0'),
                               Hostile(1)};
    for (const QString &sUser : vHostile) {
        SCOPED_TRACE(sUser.toStdString());
        notifier->messages.clear();
        EXPECT_FALSE(TValidate::LoginSupervisor(true, sUser, sSupervisorPassword, 10001));
        EXPECT_EQ(Boxes(), QStringList{QStringLiteral("1039 - Login Inválido.\rTente Novamente.")});
        // Building the statement directly also proves that nothing but the semicolon follows the
        // quoted name.
        const QString sStatement = THelperSQL::SetSQLLoginSup(sUser, Id(Company));
        EXPECT_TRUE(sStatement.endsWith(QStringLiteral(" and s.login = ") + SqlQuote::text(sUser) +
                                        QLatin1Char(';')));
    }
    EXPECT_EQ(ReleasesRecorded(), 0);
}

TEST_F(LoginSupervisorTest, DatabaseFailureShowsTheCodeAndEndsTheProgram)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    EXPECT_FALSE(TValidate::LoginSupervisor(true, LoginOf(Supervisor), sSupervisorPassword, 10001));
    // ASSERT stops the test here when no box was shown, because the lines below index the first
    // one.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes()[0].startsWith(QStringLiteral("3001 - Erro ao recuperar as informações de Login do Supervisor")));
    EXPECT_TRUE(Boxes()[0].endsWith(QStringLiteral("ErrCod.: -2")));
    // Unlike the refusals in the table, which leave this counter at 0, a failed connection also
    // ends the program.
    EXPECT_EQ(nProgramEnds, 1);
}

} // namespace
