/*
 * Gives each datebook test a known starting state and takes it away again. SetUp fills the login
 * record, resets the datebook globals and puts a new controller behind the global pointer, while
 * AddAppointment and Stored reach the appointment table with plain SQL, past the code under test.
 * Rows with ids from 100 belong to the tests, so SetUp and TearDown both delete them.
 */
#include "DatebookFixture.h"

#include "core/util/BackgroundThreads.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/DatebookRecord.h"

#include <QTest>

void DatebookFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    MyLoginConf.nEquipeCod = 1;
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.bDatebookAct = true;
    // The login's clock is the database server's, so it agrees with the CURDATE() and NOW() that
    // tests write into their rows.
    MyLoginConf.tSYSDataHora = QDateTime::fromString(QueryValue(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y-%m-%dT%H:%i:%s')")),
                                                     Qt::ISODate);
    MyLoginConf.tSYSData = MyLoginConf.tSYSDataHora.date();
    nLanguage = 0;
    MyAppControl.MyCRMInfo.MyDatebook = TCRMDatebookInfo{};
    MyDatebook = TDatebook{};
    crm = std::make_unique<TValidateCRM>();
    ValidateCRM = crm.get();
    Exec(QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id >= 100"));
    // What the program inserts lands among the test's own ids.
    Exec(QStringLiteral("ALTER TABLE tovi_vcrm_cliente_compromisso_conf AUTO_INCREMENT = 100"));
}

void DatebookFixture::TearDown()
{
    // A read the test started (a store reads the list again) ends on its own
    // connection before the database and the process go.
    EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
    Exec(QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id >= 100"));
    // The global pointer is cleared before its controller is destroyed, so it never points at a
    // dead object.
    ValidateCRM = nullptr;
    crm.reset();
    DevDatabaseFixture::TearDown();
}

QString DatebookFixture::AddAppointment(const QString &sColumns, const QString &sValues)
{
    // A highest id of 42, or an empty table, gives 100; a highest id of 104 gives 105.
    const QString sId = QueryValue(QStringLiteral("SELECT GREATEST(COALESCE(MAX(id), 0) + 1, 100) FROM "
                                                  "tovi_vcrm_cliente_compromisso_conf"));
    EXPECT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, datahora, ") + sColumns +
                     QStringLiteral(") VALUES (") + sId + QStringLiteral(", NOW(), ") + sValues + QLatin1Char(')')));
    return sId;
}

QString DatebookFixture::Stored(const QString &sId, const QString &sColumn)
{
    return QueryValue(QStringLiteral("SELECT ") + sColumn + QStringLiteral(" FROM tovi_vcrm_cliente_compromisso_conf WHERE id = ") +
                      sId);
}

bool DatebookFixture::WaitFor(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 20000);
}
