#pragma once

#include "ConfigFixture.h"

#include "login/agentday/HelperSQLAgentDay.h"

#include <QString>
#include <QStringList>

// The configuration fixture with an agent of the test's own in MyLoginConf
// and access to what the development procedures recorded.
class AgentDayFixture : public ConfigFixture
{
public:
    // A text that would break out of a literal or comment the rest of the
    // statement away if it were written raw; n tells the arguments apart.
    static QString Hostile(int n);

protected:
    void SetUp() override;

    // The arguments of each call of the procedure recorded since the test began, split at "|".
    QList<QStringList> CallsOf(const QString &sProcedure) const;

    // A digest of every user row but one, to see that a statement changed no other.
    static QString UsersStateExcept(const QString &sId);

    TAgentOrganisation org;

private:
    QString sFirstCallId;
};
