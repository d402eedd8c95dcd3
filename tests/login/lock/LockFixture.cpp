/*
 * Builds the database rows and global records for tests of the lock windows: profiles, accounts
 * with hashed passwords, and the logged-in agent. SetUp inserts the rows through ExecWithCleanup,
 * which pairs an insert with its delete, and then loads the profiles list from them. The program's
 * end and the main window's close are replaced by counters. After a test, Boxes, ReleasesRecorded
 * and LastReleasingSupervisor tell what was shown and what was written to the unlock history, and
 * TearDown searches the log for the passwords.
 */
#include "LockFixture.h"

#include "config/lists/HelperSQLExtensions.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/login/LoginSeams.h"
#include "login/lock/SupervisorRelease.h"

const QString LockFixture::sAgentPassword = QStringLiteral("Agente#Lock-1");
const QString LockFixture::sSupervisorPassword = QStringLiteral("Super#Lock-1");

namespace {

// Gives the hash in lower case, the form used for both the account rows and the logged-in agent.
// TearDown looks for the upper-case form as well.
QString StoredHash(const QString &sPassword)
{
    QString sHash;
    TUtil::PasswordHash(sPassword, sHash);
    return sHash.toLower();
}

} // namespace

void LockFixture::SetUp()
{
    AgentDayFixture::SetUp();
    MyProfilesConf = {};
    MyAppInfo.bForceAppTerminate = false;
    MyAppInfo.tLogoutType = 1;
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("10001");
    MyAppControl.MyPauseControl.sPauseName = QStringLiteral("Almoço");
    // Both callbacks hold this, so TearDown takes them out again before the fixture is destroyed.
    SetProgramEndRequest([this] { ++nProgramEnds; });
    SetMainWindowClose([this] { ++nMainWindowCloses; });

    AddProfile(SupervisorProfileRow, QStringLiteral("Y"), 1, Id(Company));
    AddProfile(AgentProfileRow, QStringLiteral("Y"), 7, Id(Company));
    AddProfile(InactiveProfileRow, QStringLiteral("N"), 1, Id(Company));
    AddProfile(ForeignProfileRow, QStringLiteral("Y"), 1, Id(ForeignCompany));
    // Supervisor is the account that fits in every respect. The others depart from it: another
    // company, inactive, a profile of type 7, an inactive profile, or a profile of another
    // company. AgentAsSupervisor departs only in its password, which is the agent's.
    AddAccount(Supervisor, QStringLiteral("Y"), SupervisorProfileRow, Company, sSupervisorPassword);
    AddAccount(OtherCompany, QStringLiteral("Y"), ForeignProfileRow, ForeignCompany, sSupervisorPassword);
    AddAccount(Inactive, QStringLiteral("N"), SupervisorProfileRow, Company, sSupervisorPassword);
    AddAccount(AgentProfile, QStringLiteral("Y"), AgentProfileRow, Company, sSupervisorPassword);
    AddAccount(InactiveProfile, QStringLiteral("Y"), InactiveProfileRow, Company, sSupervisorPassword);
    AddAccount(OtherCompanyProfile, QStringLiteral("Y"), ForeignProfileRow, Company, sSupervisorPassword);
    AddAccount(AgentAsSupervisor, QStringLiteral("Y"), SupervisorProfileRow, Company, sAgentPassword);

    MyLoginConf.nEmpresaCod = Id(Company);
    MyLoginConf.sAgenteLogin = LoginOf(0);
    MyLoginConf.sAgenteSenha = StoredHash(sAgentPassword);
    MyLoginConf.sAgenteDesc = QStringLiteral("Ana Agente");
    MyLoginConf.sAuthMethod.clear();
    // Must follow the AddProfile calls, since the list is read from the rows they insert. A
    // failure here leaves SetUp at once.
    ASSERT_EQ(THelperSQL::GetProfilesConf(Id(Company)), 0);
    // DO 0 changes nothing; the call is there for its cleanup, which deletes the history rows that
    // releases write during the test.
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_rept_call_agente_unlock_hist WHERE tovi_work_colaborador_conf_id "
                                   "IN (%1, %2)")
                        .arg(IdText(0), IdText(AgentAsSupervisor)));
}

void LockFixture::TearDown()
{
    SetProgramEndRequest(nullptr);
    SetMainWindowClose(nullptr);
    // Neither password nor hash ever reaches a log line.
    ExpectNoLogLineHolds({sAgentPassword, sSupervisorPassword, StoredHash(sAgentPassword),
                          StoredHash(sSupervisorPassword), StoredHash(sAgentPassword).toUpper(),
                          StoredHash(sSupervisorPassword).toUpper()});
    AgentDayFixture::TearDown();
}

QString LockFixture::LoginOf(int n) const
{
    // The row's id is part of the login, so two accounts of the block never share one.
    return QStringLiteral("lock-") + IdText(n);
}

QStringList LockFixture::Boxes() const
{
    QStringList vTexts;
    for (const auto &shown : notifier->messages)
        vTexts.append(shown.sText);
    return vTexts;
}

int LockFixture::ReleasesRecorded() const
{
    // The agent is read from MyLoginConf at call time, so the count follows whoever is logged in
    // then.
    return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_rept_call_agente_unlock_hist WHERE "
                                     "tovi_work_colaborador_conf_id = ") +
                      SqlQuote::text(MyLoginConf.sAgenteCod))
        .toInt();
}

QString LockFixture::LastReleasingSupervisor() const
{
    // Gives "supervisor|pause|company" of the row with the highest id, so field 1 is the pause.
    // CONCAT_WS leaves out NULL values, which would move the later fields forward.
    return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', sup_tovi_work_colaborador_conf_id, "
                                     "tovi_call_operacao_pausa_conf_id, tovi_call_empresa_conf_id) FROM "
                                     "tovi_rept_call_agente_unlock_hist WHERE tovi_work_colaborador_conf_id = ") +
                      SqlQuote::text(MyLoginConf.sAgenteCod) + QStringLiteral(" ORDER BY id DESC LIMIT 1"));
}

void LockFixture::AddProfile(int n, const QString &sActive, int nTipo, int nCompany)
{
    // nCompany is a finished id here, whereas AddAccount takes row numbers and turns them into ids
    // itself. The first arg call fills %1 and %2, and the two after it fill the lowest place left,
    // %3 and then %4.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_sist_usuario_perfil_conf (id, active, descricao, tipo, "
                                   "tovi_call_empresa_conf_id) VALUES (%1, %2, 'Perfil', %3, %4)")
                        .arg(IdText(n), SqlQuote::text(sActive))
                        .arg(nTipo)
                        .arg(nCompany),
                    QStringLiteral("DELETE FROM tovi_sist_usuario_perfil_conf WHERE id = ") + IdText(n));
}

void LockFixture::AddAccount(int n, const QString &sActive, int nProfile, int nCompany, const QString &sPassword)
{
    // All six values go in with one arg call, so a percent sign inside a value is not taken for a
    // place to fill.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, senha, "
                                   "tovi_sist_usuario_perfil_conf_id, tovi_call_empresa_conf_id) "
                                   "VALUES (%1, %2, %3, %4, %5, %6)")
                        .arg(IdText(n), SqlQuote::text(sActive), SqlQuote::text(LoginOf(n)),
                             SqlQuote::text(StoredHash(sPassword)), IdText(nProfile), IdText(nCompany)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = ") + IdText(n));
}
