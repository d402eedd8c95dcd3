#pragma once

#include "support/DevDatabaseFixture.h"

#include <QString>
#include <QStringList>

// The development database fixture with the configuration records emptied and
// a block of row ids of the test's own. Rows a test adds through
// ExecWithCleanup are removed at its end.
class ConfigFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An id no other test uses: the test's base plus n (0 to 99).
    int Id(int n) const;
    QString IdText(int n) const;

private:
    int nIdBase = 0;
};
