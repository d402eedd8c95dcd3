// Reading the whole configuration of the demo agent "agente1" through the
// configuration executors against the development database (KYT_DB_PORT,
// default 53306): each statement's time per read (median of the runs), the
// total, and for comparison the same statement texts run bare on one open
// connection and the bare round trip of "SELECT 1". Logging runs at level 3,
// as in the field.

#include "BareConnection.h"
#include "BenchSession.h"
#include "config/loginconf/HelperSQLLoginConf.h"
#include "config/loginconf/HelperSQLLogoffVersion.h"
#include "config/lists/HelperSQLRoutesPauses.h"
#include "config/lists/HelperSQLUsers.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int nRuns = 50;

// One read in two forms: run goes through the program's executor and returns its code, text gives
// the SQL for the bare connection. Both must be built with the same arguments, or the two columns
// compare different work.
struct Statement {
    const char *sName;
    std::function<int()> run;
    std::function<QString()> text;
};

// Takes a copy because it sorts, and needs at least one value. With 50 runs it picks index 25, the
// upper middle one, and turns nanoseconds into milliseconds.
double Median(std::vector<qint64> vNanoseconds)
{
    std::sort(vNanoseconds.begin(), vNanoseconds.end());
    return static_cast<double>(vNanoseconds[vNanoseconds.size() / 2]) / 1e6;
}

std::vector<Statement> Statements()
{
    const QString sAgent = QStringLiteral("2");
    // An SQL expression, not a date: the server works out the start of its own day when the
    // statement runs.
    const QString sStartOfDay = QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')");
    // The lambdas using sAgent or sStartOfDay capture by value, since they are called long after
    // these locals are gone.
    return {
        {"GetUsersConf", [] { return THelperSQL::GetUsersConf(); }, [] { return THelperSQL::SetSQLGetUsersConf(); }},
        {"GetLoginConf", [] { return THelperSQL::GetLoginConf(QStringLiteral("agente1")); },
         [] { return THelperSQL::SetSQLLoginConf(QStringLiteral("agente1")); }},
        {"GetLogoffPendente", [=] { return THelperSQL::GetLogoffPendente(sAgent); },
         [=] { return THelperSQL::SetSQLLogoffPendente(sAgent); }},
        {"GetVersaoConf", [] { return THelperSQL::GetVersaoConf(); }, [] { return THelperSQL::SetSQLVersaoConf(); }},
        {"GetRotasSaidaConf", [] { return THelperSQL::GetRotasSaidaConf(1); },
         [] { return THelperSQL::SetSQLRotasSaidaConf(1); }},
        {"GetPausasConf", [=] { return THelperSQL::GetPausasConf(sAgent, sStartOfDay); },
         [=] { return THelperSQL::SetSQLPausasConf(sAgent, sStartOfDay); }},
        {"GetPausasAgendadasConf", [=] { return THelperSQL::GetPausasAgendadasConf(sAgent, 1); },
         [=] { return THelperSQL::SetSQLPausasAgendadasConf(sAgent, 1); }},
        {"GetTeamsConf", [] { return THelperSQL::GetTeamsConf(); }, [] { return THelperSQL::SetSQLGetTeamsConf(); }},
        {"GetMensageriaConf", [] { return THelperSQL::GetMensageriaConf(1); },
         [] { return THelperSQL::SetSQLMensageriaConf(1); }},
        {"GetGeneralResponseConf", [] { return THelperSQL::GetGeneralResponseConf(); },
         [] { return THelperSQL::SetSQLGeneralResponseConf(); }},
    };
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);

    const std::vector<Statement> vStatements = Statements();
    std::vector<std::vector<qint64>> vExecutor(vStatements.size());
    std::vector<std::vector<qint64>> vBare(vStatements.size());
    std::vector<qint64> vTotal;
    std::vector<qint64> vRoundTrip;

    {
        // The inner block ends the query before its connection, in reverse order of declaration,
        // and both before the results are printed.
        BareConnection bare;
        if (!bare.Open())
            return 1;
        QSqlQuery query(bare.Database());
        // Built once, ahead of the timing, so the bare column holds only execution and fetching.
        std::vector<QString> vTexts;
        for (const Statement &statement : vStatements)
            vTexts.push_back(statement.text());
        QElapsedTimer timer;
        // Each run does all executor reads, then all bare ones, so a slow spell of the server
        // falls on both columns alike.
        for (int nRun = 0; nRun < nRuns; ++nRun) {
            timer.start();
            for (std::size_t n = 0; n < vStatements.size(); ++n) {
                // The clock runs on through the whole pass: each statement is a difference of two
                // readings, and the final reading is the pass's total.
                const qint64 nStart = timer.nsecsElapsed();
                const int nCode = vStatements[n].run();
                vExecutor[n].push_back(timer.nsecsElapsed() - nStart);
                // Reported in the first run only, to avoid printing the same code 50 times.
                if (nCode != 0 && nRun == 0)
                    std::printf("%s returned %d\n", vStatements[n].sName, nCode);
            }
            vTotal.push_back(timer.nsecsElapsed());

            for (std::size_t n = 0; n < vTexts.size(); ++n) {
                timer.start();
                query.exec(vTexts[n]);
                // Steps through the rows without using them, so that fetching the result is timed
                // along with running the statement.
                while (query.next()) {
                }
                vBare[n].push_back(timer.nsecsElapsed());
            }
            timer.start();
            query.exec(QStringLiteral("SELECT 1"));
            query.next();
            vRoundTrip.push_back(timer.nsecsElapsed());
        }
    }

    std::printf("%d reads of the demo agent's configuration (%zu statements each), medians:\n", nRuns, vStatements.size());
    std::printf("%-26s %12s %12s\n", "statement", "executor ms", "bare ms");
    double dBareSum = 0;
    for (std::size_t n = 0; n < vStatements.size(); ++n) {
        const double dBare = Median(vBare[n]);
        dBareSum += dBare;
        std::printf("%-26s %12.3f %12.3f\n", vStatements[n].sName, Median(vExecutor[n]), dBare);
    }
    // The left figure is the median of whole passes, the right one the sum of the single medians,
    // so they are close to but not strictly the same measure.
    std::printf("%-26s %12.3f %12.3f\n", "whole configuration", Median(vTotal), dBareSum);
    // Width 25 is the two 12-wide columns and the space between them, which puts the figure under
    // "bare ms".
    std::printf("%-26s %25.3f\n", "bare round trip SELECT 1", Median(vRoundTrip));
    return 0;
}
