#pragma once

#include "ConfigFixture.h"

#include <QString>

// The configuration fixture with the CRM, datebook and sales lists emptied;
// at the end no log line holds the demo card key.
class CRMSalesFixture : public ConfigFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The database's date plus the days, as year-month-day.
    static QString DatabaseDatePlusDays(int nDays);
};
