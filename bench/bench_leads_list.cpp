// The leads list of an agent with 20,000 leads among 100,000 of other agents
// in the same preview campaign, against the development database (KYT_DB_PORT,
// default 53306), through the program's own list on an offscreen leads tab:
// a read to page 1 (first step, read thread, second step), ten page changes,
// four filter toggles and a search that matches 1,000 leads of all agents,
// while a 1 ms heartbeat on the user-interface thread measures its longest
// stall. Target: each read under 300 ms and no stall of 50 ms or more. The
// leads are removed at the end.

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// The rows take the ids 97000001 to 97120000. Populate and Remove delete the whole range, so no
// other data in the database may use these ids.
constexpr qint64 nFirstId = 97000001;
constexpr int nLeads = 120000;
const QString sAgent = QStringLiteral("95101");

// BETWEEN includes both ends, hence the - 1: 97000001 + 120000 - 1 = 97120000 is the last id.
QString Range()
{
    return QStringLiteral("%1 AND %2").arg(nFirstId).arg(nFirstId + nLeads - 1);
}

// Every sixth lead is the agent's; every 120th, of any agent, matches the search.
bool Populate(const QSqlDatabase &db)
{
    QString sDigits = QStringLiteral("(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                                     "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)");
    // Cross-joins the digit table with itself to count without a helper table: digits 5, 4, 3, 2,
    // 1 and 0 in a to g give n = 12345. The six places reach 199,999, and the WHERE cuts them to 0
    // to 119,999.
    const QString sNumbers = QStringLiteral("(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + "
                                            "100000 * g.d AS n FROM %1 a, %1 b, %1 c, %1 e, %1 f, "
                                            "(SELECT 0 d UNION SELECT 1) g) nums WHERE n < %2")
                                 .arg(sDigits)
                                 .arg(nLeads);
    // The deletes come first because a run that ended early leaves its rows under the same ids.
    // The && chain stops at the first statement that fails. Of 120,000 leads, n % 6 = 0 gives the
    // agent 20,000 and n % 120 = 0 names 1,000 BenchMatch. The space after each modulus sign
    // matters: without it QString::arg would take the sign and its number for a place marker. Lead
    // n = 42 gets the phone 11900000042.
    return Exec(db, QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id "
                                   "BETWEEN ") + Range()) &&
           Exec(db, QStringLiteral("DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN ") + Range()) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_disc_mailing_new_list (id, active, nome, cpf, "
                                   "is_importacao_datahora, is_importacao_data, is_origem, visualizado_act, "
                                   "contatado_act, distribuido_data, is_retry, tovi_pabx_serv_fila_universal_ctr_id, "
                                   "tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id, "
                                   "tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id) SELECT %1 + n, 'Y', "
                                   "IF(n % 120 = 0, CONCAT('BenchMatch ', n), CONCAT('Lead Bench ', n)), "
                                   "LPAD(n, 11, '0'), NOW() - INTERVAL (n % 5000) MINUTE, CURDATE(), 1 + n % 8, "
                                   "IF(n % 3 = 0, 'Y', 'N'), IF(n % 4 = 0, 'Y', 'N'), NOW(), n % 3, 1, 96, 96, "
                                   "IF(n % 6 = 0, '%2', '95102'), 1 FROM ")
                                    .arg(nFirstId)
                                    .arg(sAgent) +
                                sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, "
                                   "indice, telefone) SELECT 'Y', %1 + n, 1, CONCAT('119', LPAD(n, 8, '0')) FROM ")
                                    .arg(nFirstId) +
                                sNumbers);
}

// Phones go before the leads whose ids they carry, as in Populate. The results are not looked at,
// so the second delete runs even when the first one fails.
void Remove(const QSqlDatabase &db)
{
    Exec(db, QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id BETWEEN ") +
                 Range());
    Exec(db, QStringLiteral("DELETE FROM tovi_disc_mailing_new_list WHERE id BETWEEN ") + Range());
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    // Exit code 1 means that the preparation failed; a missed target ends with 2 instead.
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    // No login runs here, so its results are set by hand. The agent, company 1 and queue 1 are the
    // same values that Populate wrote into the rows.
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.bLeadsAct = true;
    MyLoginConf.tSYSDataHora = QDateTime::currentDateTime();
    MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1");
    if (THelperSQL::GetCampaignsConf(1) != 0 || THelperSQL::GetMailingsConf(1) != 0)
        return 1;

    bool bMet = true;
    // The limit is strict: exactly 300 ms against 300 is over target. bMet is only ever and-ed, so
    // one miss decides the final result. nRows is printed and not judged.
    const auto report = [&](const char *sName, double nMs, int nRows, double nLimit) {
        std::printf("%-34s %9.1f ms %6d rows%s\n", sName, nMs, nRows, nMs < nLimit ? "" : "  (over target)");
        bMet = bMet && nMs < nLimit;
    };

    ValidateCRM = new TValidateCRM();
    {
        // The block ends the lock before the page is built and the reads start.
        std::lock_guard lock(ValidateCRM->crsLeads);
        LeadsListTable::Size(MyLeadsModule);
    }
    QWidget page;
    page.resize(1024, 708);
    auto *tab = new LeadsTab(page);
    SetCurrentLeadsTab(tab);
    page.show();
    LeadsListPage &list = *tab->ListPage();
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    // Does one whole read as the program does: the first step starts it, the event loop is pumped
    // until the data is flagged ready, and the second step takes it over on this thread. After 30
    // s the wait gives up, and the time returned is then far over the limit.
    const auto read = [&](const TLeadsListSearch &search) {
        QElapsedTimer timer;
        timer.start();
        ValidateCRM->LeadsList(false, search, false, list.Filters(), CRM_LEAD_READ_FIRSTSTEP);
        while (!leads.bReadyToGetList && timer.elapsed() < 30000)
            Pump(1);
        // Left set, the flag would end the next read's wait at once, before its data had arrived.
        leads.bReadyToGetList = false;
        ValidateCRM->LeadsList(false, search, false, list.Filters(), CRM_LEAD_READ_SECONDSTEP);
        // Taken before the last Pump, so the work that follows is not in the read's time. The
        // caller's heartbeat is still running then and counts any stall in it.
        const double nElapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        Pump(20);
        return nElapsed;
    };
    // The first read also pays what the running program has paid before (fonts, pictures).
    read({});
    {
        // Each measurement has a heartbeat of its own in a block, so a stall in one does not show
        // in the next.
        Heartbeat heartbeat;
        report("read to page 1 (1000 of 20,000)", read({}), MyLeadsModule.nTotalLeadsList, 300);
        report("  longest stall during the read", heartbeat.LongestMs(), 0, 50);
    }
    {
        Heartbeat heartbeat;
        std::vector<double> vMs;
        for (int n = 0; n < 10; ++n) {
            QElapsedTimer timer;
            timer.start();
            // Only the click itself is timed. The Pump after it lets the event loop and the
            // heartbeat run between two clicks.
            list.imgLeadsListPageNextClick();
            vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            Pump(2);
        }
        std::sort(vMs.begin(), vMs.end());
        // The slowest click is judged, not the median. The row column shows the page reached here.
        report("page change (longest of 10)", vMs.back(), MyLeadsModule.MyLeadsListPageInfo.nCurrentPage, 50);
        report("  longest stall during paging", heartbeat.LongestMs(), 0, 50);
    }
    {
        Heartbeat heartbeat;
        for (int n = 0; n < 4; ++n) {
            list.ToggleClick(n);
            Pump(2);
        }
        report("  longest stall, four filter toggles", heartbeat.LongestMs(), 0, 50);
        // Clicks the four filters a second time to put them back, since the search passes
        // list.Filters() too. The stall has been reported by now, so these clicks are not in it.
        for (int n = 0; n < 4; ++n)
            list.ToggleClick(n);
    }
    {
        Heartbeat heartbeat;
        TLeadsListSearch search;
        // The prefix must stay the same as the name that Populate gives every 120th lead.
        search.sDescricao01 = QStringLiteral("BenchMatch");
        report("search matching 1,000 of all agents", read(search), MyLeadsModule.nTotalLeadsList, 300);
        report("  longest stall during the search", heartbeat.LongestMs(), 0, 50);
    }
    SetCurrentLeadsTab(nullptr);
    MyLoginConf.bLeadsAct = false;
    // std::exchange clears the global before the destructor runs, so code that looks at it
    // meanwhile finds null and not an object half destroyed.
    delete std::exchange(ValidateCRM, nullptr);
    Remove(bare.Database());
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    return bMet ? 0 : 2;
}
