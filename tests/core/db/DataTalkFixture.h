#pragma once

#include "support/DevDatabaseFixture.h"

#include <QString>

// The development database fixture with the development database also as
// slave, and a marker of the test's own for the rows it writes.
class DataTalkFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static int CountRows(const QString &sMarkerLike);
    // A marker unique to this test, for the rows it writes.
    QString sMarker;
};
