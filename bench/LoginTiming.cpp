/*
 * Times a login as a list of steps and sets it beside a bare round trip over the same path.
 * TimeLogin points MyConfigInfo at a forwarder when a delay is wanted, so the program's reads and
 * the bare connection both pass through it. Each run drops the kept connection, runs the steps
 * between two readings of the server's statement counter, then times one SELECT 1.
 */
#include "LoginTiming.h"

#include "BareConnection.h"
#include "support/TcpForwarder.h"
#include "config/loginconf/HelperSQLLoginConf.h"
#include "config/loginconf/HelperSQLLogoffVersion.h"
#include "config/lists/HelperSQLRoutesPauses.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/db/StatementConnection.h"
#include "core/records/Variables.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <memory>

namespace {

// Needs at least one value. With an even count it takes the upper of the two middle ones: of four
// values, index 2.
double MedianMs(std::vector<qint64> vNanoseconds)
{
    std::sort(vNanoseconds.begin(), vNanoseconds.end());
    return static_cast<double>(vNanoseconds[vNanoseconds.size() / 2]) / 1e6;
}

// Statements the server has received from every client, this question included.
qint64 ServerQuestions(QSqlQuery &query)
{
    query.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Questions'"));
    return query.next() ? query.value(1).toLongLong() : 0;
}

} // namespace

std::vector<LoginStep> ConfigurationReadsInLoginOrder()
{
    const QString sAgent = QStringLiteral("2");
    const QString sStartOfDay = QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')");
    const auto ok = [](int nCode) { return nCode == 0 || nCode == -3; };
    return {
        {QStringLiteral("GetUsersConf"), [=] { return ok(THelperSQL::GetUsersConf()); }},
        {QStringLiteral("GetLoginConf"), [=] { return ok(THelperSQL::GetLoginConf(QStringLiteral("agente1"))); }},
        {QStringLiteral("GetLogoffPendente"), [=] { return ok(THelperSQL::GetLogoffPendente(sAgent)); }},
        {QStringLiteral("GetVersaoConf"), [=] { return ok(THelperSQL::GetVersaoConf()); }},
        {QStringLiteral("GetRotasSaidaConf"), [=] { return ok(THelperSQL::GetRotasSaidaConf(1)); }},
        {QStringLiteral("GetPausasConf"), [=] { return ok(THelperSQL::GetPausasConf(sAgent, sStartOfDay)); }},
        {QStringLiteral("GetPausasAgendadasConf"), [=] { return ok(THelperSQL::GetPausasAgendadasConf(sAgent, 1)); }},
        {QStringLiteral("GetTeamsConf"), [=] { return ok(THelperSQL::GetTeamsConf()); }},
        {QStringLiteral("GetMensageriaConf"), [=] { return ok(THelperSQL::GetMensageriaConf(1)); }},
        {QStringLiteral("GetGeneralResponseConf"), [=] { return ok(THelperSQL::GetGeneralResponseConf()); }},
    };
}

LoginTiming TimeLogin(const std::vector<LoginStep> &vSteps, std::chrono::milliseconds oneWayDelay, int nRuns)
{
    LoginTiming timing;
    const int nDirectPort = MyConfigInfo.nDatabasePort;
    // Declared outside the block below so that the forwarder outlives the connections that run
    // through it.
    std::unique_ptr<TcpForwarder> forwarder;
    if (oneWayDelay.count() > 0) {
        forwarder = std::make_unique<TcpForwarder>(static_cast<quint16>(nDirectPort), oneWayDelay);
        MyConfigInfo.nDatabasePort = forwarder->Port();
    }

    std::vector<qint64> vLogins;
    std::vector<qint64> vRoundTrips;
    {
        BareConnection bare; // over the same path as the program
        if (!bare.Open())
            return timing;
        // Declared after bare, so the query is destroyed before its connection is removed.
        QSqlQuery query(bare.Database());
        QElapsedTimer timer;
        for (int nRun = 0; nRun < nRuns; ++nRun) {
            StatementConnection::CloseKept();
            // The bare connection stays open across the runs, so its own connecting is not
            // counted. If this reads 100 and the steps send 12 statements, the later reading is
            // 113, and 113 - 100 - 1 gives 12. The counter is server-wide, so other clients'
            // statements would be counted too.
            const qint64 nQuestionsBefore = ServerQuestions(query);
            timer.start();
            // The step stands first in the && so that it runs even after an earlier one failed;
            // otherwise the remaining steps would be skipped and the time would come out too
            // short.
            for (const LoginStep &step : vSteps)
                timing.bAllSucceeded = step.run() && timing.bAllSucceeded;
            vLogins.push_back(timer.nsecsElapsed());
            // The second count includes itself.
            timing.nStatements = static_cast<int>(ServerQuestions(query) - nQuestionsBefore - 1);

            // The connection is already open here, so the figure holds no connection set-up.
            timer.start();
            query.exec(QStringLiteral("SELECT 1"));
            query.next();
            vRoundTrips.push_back(timer.nsecsElapsed());
        }
    }
    // The last run's connection may still lead through the forwarder, so it is closed before the
    // direct port is put back.
    StatementConnection::CloseKept();
    MyConfigInfo.nDatabasePort = nDirectPort;
    timing.dLoginMs = MedianMs(vLogins);
    timing.dRoundTripMs = MedianMs(vRoundTrips);
    return timing;
}
