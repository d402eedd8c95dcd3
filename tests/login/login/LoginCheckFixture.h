#pragma once

#include "support/DevDatabaseFixture.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <memory>

// The development database with the login's seams recorded: the end of the
// program, the password window; the main window's pause box, which the login
// fills and in which it looks up the team's operation pause. Rows changed through ExecWithCleanup are put
// back at the end, and no secret of the login may appear in any log line.
class LoginCheckFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // TValidate::Login on the development database as the single host.
    bool Login(const QString &sUser, const QString &sPassword);
    // A digest of every agent's account columns, to see that nothing changed them.
    static QString RowsChecksum();
    // The texts of the boxes shown so far.
    QStringList Boxes() const;

    std::unique_ptr<QComboBox> cboPause;
    int nProgramEndRequests = 0;
    int nPasswordWindows = 0;
    bool bPasswordChanged = false;
    bool bDatabaseError = false;
    // Texts that must never reach a log line.
    QStringList vSecrets{QStringLiteral("Agente1#2026"), QStringLiteral("Inicial#2026"),
                         QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b")};
};
