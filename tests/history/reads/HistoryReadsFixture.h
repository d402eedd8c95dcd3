#pragma once

#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigInfo.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "history/controllers/ValidateHistory.h"
#include "history/reads/HistoryStatements.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// The history reads of agente1 (id 2, company 1, row limit 50) against the
// development database, with the controller and the agent's name in the users list.
class HistoryReadsFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        MyLoginConf.nFoneAgenteHistoricoQtd = 50;
        MyUsersConf.nTotalUsers = 1;
        MyUsersConf.vUsers = {{QStringLiteral("Y")}, {QStringLiteral("2")}, {QStringLiteral("Agente Um")}};
        MyAppControl.MyHistoryInfo = THistoryInfo{};
        ValidateHistory = new TValidateHistory();
    }
    void TearDown() override
    {
        delete std::exchange(ValidateHistory, nullptr);
        MyUsersConf = TUsersConf{};
        MyAppControl.MyHistoryInfo = THistoryInfo{};
        DevDatabaseFixture::TearDown();
    }

    // Waits, bounded, until nEnded read threads have ended and their rows were handed over.
    bool WaitForThreads(int nEnded)
    {
        QElapsedTimer timer;
        timer.start();
        const auto ended = [this] {
            return LogLinesWith(QStringLiteral("this thread will be destroyed.")).size() +
                   LogLinesWith(QStringLiteral("Error, Zero Fields Found.")).size() +
                   LogLinesWith(QStringLiteral("Error during Query Execution Process.")).size();
        };
        while (ended() < nEnded && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        // A failed read logs its last line before it hands over its empty rows:
        // the threads' end is when every hand-over has been posted.
        const bool bEnded = ended() >= nEnded && BackgroundThreads::WaitForAll(10000);
        QCoreApplication::processEvents();
        return bEnded;
    }

    static THistoryReadScope Scope(const QString &sAgent, const QString &sDay, int nLimit = 50)
    {
        return {1, sAgent, sDay, nLimit};
    }

    // A connection of its own on which grouping is as strict as a strict server's.
    bool OpenStrict(DatabaseConnection &connection) const
    {
        DatabaseSettings settings;
        const TConfigInfo defaults;
        settings.sHost = QStringLiteral("127.0.0.1");
        settings.nPort = DatabasePort();
        settings.sDatabase = DatabaseName();
        settings.sUser = defaults.sDatabaseUser;
        settings.sPassword = defaults.sDatabasePass;
        if (!connection.Open(settings))
            return false;
        DatabaseQuery strict;
        strict.Attach(connection);
        strict.SetSQL(QStringLiteral("SET SESSION sql_mode = 'ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES'"));
        return strict.ExecSQL();
    }
};
