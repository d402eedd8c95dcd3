#pragma once

#include "crm/ValidateCRM.h"
#include "support/DevDatabaseFixture.h"

#include <QString>

#include <functional>
#include <memory>

// agente1 (id 2) logged in with the server's clock, the CRM controller with
// its locks, and the test's own appointments (ids from 100) removed at the end.
class DatebookFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts an appointment straight into the table; answers its id. The
    // values are SQL expressions for the columns named.
    QString AddAppointment(const QString &sColumns, const QString &sValues);
    // One column of an appointment as stored.
    static QString Stored(const QString &sId, const QString &sColumn);

    // Runs the event loop until the flag is set, for at most 20 seconds.
    static bool WaitFor(const std::function<bool()> &done);

    std::unique_ptr<TValidateCRM> crm;
};
