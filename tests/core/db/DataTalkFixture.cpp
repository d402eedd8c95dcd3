/*
 * Adds slave settings and a marker for each test to the development database fixture, and checks
 * at the end that the log holds no credentials.
 */
#include "DataTalkFixture.h"

#include "core/records/Variables.h"

#include <QUuid>

void DataTalkFixture::SetUp()
{
    // The base class goes first because the slave settings copy its address and port.
    DevDatabaseFixture::SetUp();
    MyLoginConf.sSlaveDBAddr = MyConfigInfo.sDatabaseIPDefault;
    MyLoginConf.nSlaveDBPort = MyConfigInfo.nDatabasePort;
    sMarker = QStringLiteral("t-") + QUuid::createUuid().toString(QUuid::Id128).left(20);
}

void DataTalkFixture::TearDown()
{
    // Stopping the writers first brings their last log lines into the check.
    StopBackgroundWork();
    // Whatever a test did, the credentials reached no log line.
    const TConfigInfo defaults;
    for (const QString &sLine : LogLines()) {
        EXPECT_FALSE(sLine.contains(defaults.sDatabaseUser)) << sLine.toStdString();
        EXPECT_FALSE(sLine.contains(defaults.sDatabasePass)) << sLine.toStdString();
    }
    DevDatabaseFixture::TearDown();
}

int DataTalkFixture::CountRows(const QString &sMarkerLike)
{
    // The argument is a LIKE pattern: "-_" at its end matches "-1" and "-2".
    return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_datatalk WHERE marker LIKE '") +
                      sMarkerLike + QStringLiteral("'"))
        .toInt();
}
