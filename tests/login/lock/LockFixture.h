#pragma once

#include "AgentDayFixture.h"

#include <QString>
#include <QStringList>

// An agent of a company of the test's own, logged in with a password, and
// beside it the accounts that try to release its locks: a supervisor of the
// company and the ones that must be refused. The profiles list is read as the
// login reads it; the end of the program and the main window's close are
// recorded instead of done.
class LockFixture : public AgentDayFixture
{
protected:
    // Rows of the test's block (Id(n)).
    enum : int {
        Supervisor = 1,
        OtherCompany = 2,
        Inactive = 3,
        AgentProfile = 4,
        InactiveProfile = 5,
        OtherCompanyProfile = 6,
        AgentAsSupervisor = 7,
        SupervisorProfileRow = 10,
        AgentProfileRow = 11,
        InactiveProfileRow = 12,
        ForeignProfileRow = 13,
        Company = 90,
        ForeignCompany = 91,
    };

    void SetUp() override;
    void TearDown() override;

    // The login of the account of row n.
    QString LoginOf(int n) const;
    // The texts of the boxes shown so far.
    QStringList Boxes() const;
    // Rows of the unlock history written for the agent.
    int ReleasesRecorded() const;
    // The supervisor recorded by the newest release of the agent.
    QString LastReleasingSupervisor() const;

    static const QString sAgentPassword;
    static const QString sSupervisorPassword;
    int nProgramEnds = 0;
    int nMainWindowCloses = 0;

private:
    void AddProfile(int n, const QString &sActive, int nTipo, int nCompany);
    void AddAccount(int n, const QString &sActive, int nProfile, int nCompany, const QString &sPassword);
};
