// The test process's own copy of the development database: whatever a test
// changed in it, rows, tables or procedures, is undone before the next
// process gets the copy, and no other process gets it meanwhile.

#include "support/DatabaseCopy.h"
#include "support/DevDatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using DatabaseCopyTest = DevDatabaseFixture;

TEST_F(DatabaseCopyTest, WhatATestChangedInItsCopyIsBroughtBackToTheTemplate)
{
    const QString sCopy = DatabaseName();
    ASSERT_TRUE(sCopy.startsWith(QStringLiteral("kytcopy_"))) << sCopy.toStdString();
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM %1");
    const QString sRoutines = QStringLiteral("SELECT COUNT(*) FROM information_schema.routines WHERE routine_schema = '%1'");
    const QString sLogin = QStringLiteral("SELECT login FROM tovi_work_colaborador_conf WHERE id = 4901");
    const QString sAgents = QueryValue(sCount.arg(QStringLiteral("tovi_work_colaborador_conf")));
    ASSERT_EQ(QueryValue(sLogin), QStringLiteral("diario"));

    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_work_colaborador_conf SET login = 'mudado' WHERE id = 4901")));
    ASSERT_TRUE(Exec(QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id <> 4901")));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker) VALUES ('left-by-a-test')")));
    ASSERT_TRUE(Exec(QStringLiteral("DROP TABLE tovi_kytagent_dev_call_log")));
    ASSERT_TRUE(Exec(QStringLiteral("DROP PROCEDURE spAgentStateMachine")));

    QString sError;
    ASSERT_TRUE(DatabaseCopy::BringBack(sError)) << sError.toStdString();
    EXPECT_EQ(QueryValue(sLogin), QStringLiteral("diario"));
    EXPECT_EQ(QueryValue(sCount.arg(QStringLiteral("tovi_work_colaborador_conf"))), sAgents);
    EXPECT_EQ(QueryValue(sCount.arg(QStringLiteral("tovi_kytagent_dev_datatalk WHERE marker = 'left-by-a-test'"))),
              QStringLiteral("0"));
    EXPECT_EQ(QueryValue(sCount.arg(QStringLiteral("tovi_kytagent_dev_call_log"))),
              QueryValue(sCount.arg(QStringLiteral("kyt_template.tovi_kytagent_dev_call_log"))));
    EXPECT_EQ(QueryValue(sRoutines.arg(sCopy)), QueryValue(sRoutines.arg(QStringLiteral("kyt_template"))));
    // The lease holds while this process lives: another connection cannot take the copy.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GET_LOCK('%1', 0)").arg(sCopy)), QStringLiteral("0"));
}

// The platform dates its demo history from the day it loaded it; a copy had
// on a later day (a platform started before midnight) dates it from that day
// instead, its hours kept and a login still open left open.
TEST_F(DatabaseCopyTest, TheDemoHistoryIsDatedFromTheDayTheCopyIsHad)
{
    const QString sDemoDays = QStringLiteral(
        "SELECT CONCAT_WS('|', "
        "(SELECT DATEDIFF(CURDATE(), data) FROM tovi_core_contatos_hist WHERE id = 5301), "
        "(SELECT CONCAT(DATEDIFF(CURDATE(), pause), ' ', TIME(pause)) FROM tovi_rept_work_colaborador_pausa_consolidado_hist "
        "WHERE id = 1), "
        "(SELECT CONCAT(DATEDIFF(CURDATE(), login), ' ', logout = '0000-00-00 00:00:00') "
        "FROM tovi_rept_work_colaborador_login_consolidado_hist WHERE id = 6501))");
    const QString sAsLoaded = QStringLiteral("1|0 08:30:00|1 1");
    EXPECT_EQ(QueryValue(sDemoDays), sAsLoaded);

    QString sError;
    ASSERT_TRUE(DatabaseCopy::BringBack(sError, 2)) << sError.toStdString();
    EXPECT_EQ(QueryValue(sDemoDays), QStringLiteral("-1|-2 08:30:00|-1 1"));
    ASSERT_TRUE(DatabaseCopy::BringBack(sError)) << sError.toStdString();
    EXPECT_EQ(QueryValue(sDemoDays), sAsLoaded);
}

// The demo data clears the id ranges it writes rows in ("DELETE ... WHERE id
// BETWEEN"); the tests insert their own rows there too. Every such table counts
// on above its ranges, in the template and in a copy a run counted on.
TEST_F(DatabaseCopyTest, ARowInsertedWithoutAnIdNeverTakesOneOfTheRangesKeptForFixedIds)
{
    static const QRegularExpression range(QStringLiteral("DELETE FROM (\\w+) WHERE id BETWEEN (\\d+) AND (\\d+)"));
    const QDir devdb(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/devdb"));
    int nRanges = 0;
    for (const QString &sFile : devdb.entryList({QStringLiteral("*.sql")})) {
        QFile file(devdb.filePath(sFile));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (auto it = range.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext(); ++nRanges) {
            const auto match = it.next();
            const QString sCounter = QueryValue(QStringLiteral("SELECT auto_increment FROM information_schema.tables WHERE "
                                                               "table_schema = 'kyt_template' AND table_name = '%1'")
                                                    .arg(match.captured(1)));
            EXPECT_TRUE(sCounter.isEmpty() || sCounter.toLongLong() > match.captured(3).toLongLong())
                << sFile.toStdString() << ": " << match.captured(0).toStdString() << " counts from " << sCounter.toStdString();
        }
    }
    EXPECT_GT(nRanges, 20);

    const QString sInsert = QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (datahora, data, class, canal, telefone, nome, "
                                           "tovi_call_empresa_conf_id) VALUES (NOW(), CURDATE(), 1, 1, '', 'Sem Número', 1)");
    const QString sLastId = QStringLiteral("SELECT MAX(id) FROM tovi_core_contatos_ctrl");
    ASSERT_TRUE(Exec(sInsert));
    const QString sFirst = QueryValue(sLastId);
    EXPECT_GT(sFirst.toLongLong(), 520099);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Exec(sInsert));
    QString sError;
    ASSERT_TRUE(DatabaseCopy::BringBack(sError)) << sError.toStdString();
    ASSERT_TRUE(Exec(sInsert));
    EXPECT_EQ(QueryValue(sLastId).toStdString(), sFirst.toStdString());
    ASSERT_TRUE(DatabaseCopy::BringBack(sError)) << sError.toStdString();
}

} // namespace
