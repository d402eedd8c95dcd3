/*
 * Runs the readers of today's login record and of the version row against a test database. Each
 * reader returns 0 and copies the row's columns into a global array, or returns -3 when the
 * statement finds no row. The login tests insert their own rows under an agent code taken from the
 * fixture, paired with a cleanup statement, while the version test reads a row that must already
 * be there.
 */
#include "ConfigFixture.h"

#include "config/loginconf/HelperSQLLogoffVersion.h"
#include "core/records/Variables.h"

namespace {

using LogoffVersionTest = ConfigFixture;

TEST_F(LogoffVersionTest, NewestLoginRecordOfTodayIsRead)
{
    const QString sAgent = IdText(0);
    // Yesterday's row goes in last, so ordering by id alone would pick it; the date condition has
    // to remove it before the newest of today's two rows, the one marked 'Y', is taken.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (tovi_work_colaborador_conf_id, "
                                   "data, active, ipaddress, macaddress, hardaddress) VALUES "
                                   "(%1, CURDATE(), 'N', '10.0.0.1', 'AA:AA', 'board-1'), "
                                   "(%1, CURDATE(), 'Y', '10.0.0.2', 'BB:BB', NULL), "
                                   "(%1, CURDATE() - INTERVAL 1 DAY, 'Y', '10.0.0.9', 'CC:CC', 'old')")
                        .arg(sAgent),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist "
                                   "WHERE tovi_work_colaborador_conf_id = %1")
                        .arg(sAgent));
    ASSERT_EQ(THelperSQL::GetLogoffPendente(sAgent), 0);
    // The NULL hardaddress arrives as an empty string, and the older board-1 must not fill the
    // gap.
    EXPECT_EQ(MyLogoffPendente, (std::array<QString, 4>{QStringLiteral("Y"), QStringLiteral("10.0.0.2"),
                                                        QStringLiteral("BB:BB"), QString()}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("\r\nMyLogoffPendente[0]active::Y\r\nMyLogoffPendente[1]ipaddress::10.0.0.2\r\n"))
                     .isEmpty());
    EXPECT_TRUE(THelperSQL::SetSQLLogoffPendente(sAgent).contains(QStringLiteral("order by id desc LIMIT 1;")));
}

TEST_F(LogoffVersionTest, OnlyYesterdaysRecordGivesMinusThreeAndKeepsTheRecord)
{
    const QString sAgent = IdText(0);
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist (tovi_work_colaborador_conf_id, "
                                   "data, active, ipaddress) VALUES (%1, CURDATE() - INTERVAL 1 DAY, 'Y', '10.0.0.9')")
                        .arg(sAgent),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist "
                                   "WHERE tovi_work_colaborador_conf_id = %1")
                        .arg(sAgent));
    // A marker value shows that a read without rows leaves the array as it was, so a caller must
    // check the return code before using the contents.
    MyLogoffPendente[1] = QStringLiteral("kept");
    EXPECT_EQ(THelperSQL::GetLogoffPendente(sAgent), -3);
    EXPECT_EQ(MyLogoffPendente[1], QStringLiteral("kept"));
    // An agent code holding a quote is a text literal, never a statement.
    EXPECT_EQ(THelperSQL::GetLogoffPendente(sAgent + QStringLiteral("' or '1'='1")), -3);
}

TEST_F(LogoffVersionTest, VersionRowIsReadByColumnName)
{
    ASSERT_EQ(THelperSQL::GetVersaoConf(), 0);
    EXPECT_EQ(MyVersaoConf[1], QStringLiteral("0"));
    EXPECT_EQ(MyVersaoConf[2], QStringLiteral("1.0.0"));
    EXPECT_EQ(MyVersaoConf[4], QStringLiteral("N"));
    EXPECT_EQ(MyVersaoConf[6], QStringLiteral("Setup_QuorvelKytAgent-"));
    EXPECT_EQ(MyVersaoConf[7], QStringLiteral(".exe"));
    EXPECT_EQ(MyVersaoConf[8], QStringLiteral("N"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyVersaoConf[2]versao::1.0.0\r\n")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("THelperSQL.SetSQLVersaoConf: Received Parameters(no parameters)")).isEmpty());
}

} // namespace
