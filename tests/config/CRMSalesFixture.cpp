/*
 * Empties the CRM, datebook and sales records before each test and searches the log before the
 * base fixture is taken down.
 */
#include "CRMSalesFixture.h"

#include "core/records/Variables.h"

void CRMSalesFixture::SetUp()
{
    ConfigFixture::SetUp();
    MyGenericInfo = {};
    MyDatebookConf = {};
    MyContactsConf = {};
    MyCRMParamConf = {};
    MyProposalsConf = {};
}

void CRMSalesFixture::TearDown()
{
    // A failing line is cut to its first 400 characters in the test output.
    for (const QString &sLine : LogLines())
        EXPECT_FALSE(sLine.contains(QStringLiteral("demo-card-key-7f3a91"))) << sLine.left(400).toStdString();
    ConfigFixture::TearDown();
}

QString CRMSalesFixture::DatabaseDatePlusDays(int nDays)
{
    return QueryValue(QStringLiteral("SELECT DATE_FORMAT(CURDATE() + INTERVAL %1 DAY, '%Y-%m-%d')").arg(nDays));
}
