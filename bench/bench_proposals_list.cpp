// The proposals list of an agent with 20,000 proposals of the company among
// 40,000 of other agents, against the development database (KYT_DB_PORT,
// default 53306), through the program's own list on an offscreen proposals
// tab: a read to page 1 (first step, read thread, second step), ten page
// changes and a search that matches 1,000 proposals of all agents, while a
// 1 ms heartbeat on the user-interface thread measures its longest stall.
// Target: no stall of 50 ms or more. The proposals are removed at the end.

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "config/lists/HelperSQLUsers.h"
#include "config/sales/HelperSQLSales.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/list/ProposalsListPage.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Fills one block of ids with generated proposals, puts their agent in the login records and then
// drives the real list through reads, page changes and a search. Each measured phase has a
// Heartbeat of its own, so a stall in one does not show in the next. The lambda read runs both
// steps of a list read and leaves the second step's time in nSecondStepMs; report prints a figure
// and folds it into bMet, which decides the exit code. Populate has to succeed before anything is
// measured.
constexpr qint64 nFirstId = 97000001;
constexpr int nProposals = 60000;
const QString sAgent = QStringLiteral("95101");

// BETWEEN takes in both ends, hence the - 1: the block runs from 97000001 to 97060000. Populate
// and the removal in main share this text, so both cover the same ids.
QString Range()
{
    return QStringLiteral("%1 AND %2").arg(nFirstId).arg(nFirstId + nProposals - 1);
}

// Every third proposal is the agent's; every 60th, of any agent, matches the search.
bool Populate(const QSqlDatabase &db)
{
    const QString sDigits = QStringLiteral("(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                                           "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)");
    // Five copies of the ten digits, cross joined, give each number from 0 to 99999 once, and the
    // WHERE keeps those below nProposals. More than 100,000 proposals would need a sixth copy.
    const QString sNumbers = QStringLiteral("(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d AS n "
                                            "FROM %1 a, %1 b, %1 c, %1 e, %1 f) nums WHERE n < %2")
                                 .arg(sDigits)
                                 .arg(nProposals);
    // Rows left by an interrupted run would collide with the new ids, so the block is emptied
    // first; if that fails, nothing is inserted. In the INSERT, the space in "n % 3" keeps arg()
    // from taking the modulus for a place marker.
    return Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE id BETWEEN ") + Range()) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_sales_pedido_ctrl (id, active, tovi_call_empresa_conf_id, "
                                   "tovi_vcrm_sales_conf_id, tovi_vcrm_sales_pedido_status_conf_id, "
                                   "tovi_vcrm_cliente_conf_id, tovi_work_colaborador_conf_id, data, datahora, validade, "
                                   "vencimento, valor_total, itens, descricao, codigo_externo) SELECT %1 + n, 'Y', 1, 1, "
                                   "1 + n % 3, 80001 + n % 30, IF(n % 3 = 0, '%2', '95102'), CURDATE(), NOW(), "
                                   "CURDATE() + INTERVAL 30 DAY, NULL, n + 0.0150, 1, 'Bench', "
                                   "IF(n % 60 = 0, 'BENCH-MATCH', CONCAT('BENCH-', n)) FROM ")
                                    .arg(nFirstId)
                                    .arg(sAgent) +
                                sNumbers);
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.bProposalsAct = true;
    if (THelperSQL::GetUsersConf() != 0 || THelperSQL::GetProposalsOrderStatusConf(1) != 0)
        return 1;

    bool bMet = true;
    // A single figure at or over its limit leaves bMet false to the end, though the later figures
    // are still printed.
    const auto report = [&](const char *sName, double nMs, int nRows, double nLimit) {
        std::printf("%-34s %9.1f ms %6d rows%s\n", sName, nMs, nRows, nMs < nLimit ? "" : "  (over target)");
        bMet = bMet && nMs < nLimit;
    };

    ValidateCRM = new TValidateCRM();
    QWidget page;
    page.resize(1024, 708);
    auto *tab = new ProposalsTab(page);
    SetCurrentProposalsTab(tab);
    page.show();
    StartProposals();
    ProposalsListPage &list = *tab->ListPage();
    TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
    double nSecondStepMs = 0;
    const auto read = [&](const TProposalsListSearch &search) {
        QElapsedTimer timer;
        timer.start();
        ValidateCRM->ProposalsList(search, false, CRM_PROPOSAL_READ_FIRSTSTEP);
        while (!state.bReadyToGetList && timer.elapsed() < 30000)
            Pump(1);
        // Cleared before the second step, so that the next read waits for its own rows and not for
        // this old signal.
        state.bReadyToGetList = false;
        QElapsedTimer second;
        second.start();
        ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_SECONDSTEP);
        nSecondStepMs = static_cast<double>(second.nsecsElapsed()) / 1e6;
        const double nElapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The second step runs on this thread, so the heartbeat can record its gap only once
        // events are served again. The elapsed time is taken before this, leaving the 20 ms out.
        Pump(20);
        return nElapsed;
    };
    // The first read also pays what the running program has paid before (fonts, pictures).
    read({});
    {
        Heartbeat heartbeat;
        const double nMs = read({});
        // The whole read is printed without a limit; the target concerns what blocks the window's
        // thread.
        std::printf("%-34s %9.1f ms %6d rows\n", "read to page 1 (1000 of 20,000)", nMs,
                    MyProposalsModule.nTotalProposalsList);
        report("  second step (entries of page 1)", nSecondStepMs, 25, 50);
        report("  longest stall during the read", heartbeat.LongestMs(), 0, 50);
    }
    {
        Heartbeat heartbeat;
        std::vector<double> vMs;
        for (int n = 0; n < 10; ++n) {
            QElapsedTimer timer;
            timer.start();
            list.imgProposalsListPageNextClick();
            // Taken before Pump, so the figure is the click handler alone; the Pump after it lets
            // the heartbeat tick between clicks.
            vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            Pump(2);
        }
        std::sort(vMs.begin(), vMs.end());
        report("page change (longest of 10)", vMs.back(), MyProposalsModule.MyProposalsListPageInfo.nCurrentPage, 50);
        report("  longest stall during paging", heartbeat.LongestMs(), 0, 50);
    }
    {
        Heartbeat heartbeat;
        TProposalsListSearch search;
        search.sExternalCod = QStringLiteral("BENCH-MATCH");
        const double nMs = read(search);
        std::printf("%-34s %9.1f ms %6d rows\n", "search matching 1,000 of all agents", nMs,
                    MyProposalsModule.nTotalProposalsList);
        report("  longest stall during the search", heartbeat.LongestMs(), 0, 50);
    }
    SetCurrentProposalsTab(nullptr);
    // exchange sets the global to null before the delete runs, so the destructor already finds it
    // null.
    delete std::exchange(ValidateCRM, nullptr);
    Exec(bare.Database(), QStringLiteral("DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE id BETWEEN ") + Range());
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    // 2 means a limit was missed; 1, returned earlier, means the set-up failed.
    return bMet ? 0 : 2;
}
