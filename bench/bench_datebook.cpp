// The datebook of an agent among 50,000 appointments, against the development
// database (KYT_DB_PORT, default 53306), through the program's own reads and
// views on an offscreen datebook tab: 998 of them are the agent's, within the
// months the list reads, 60 of those today; the rest are colleagues'.
// - list read: from the first step to the rows handed over (target 250 ms);
// - second step: the month, day and report views built from the 998 rows,
//   while a 1 ms heartbeat on the user-interface thread measures its longest
//   stall over the read and the build (target 200 ms); the report's rows are
//   built when its page is shown, measured apart;
// - reminder check: one check over a list of 1,000 rows (target 5 ms).
// The appointments are removed at the end.

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "config/lists/HelperSQLUsers.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/autoexec/DatebookReminders.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/views/DatebookViews.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint64 nFirstId = 98000001;
constexpr int nAppointments = 50000;
constexpr int nAgentsOwn = 998;
constexpr int nToday = 60;
const QString sAgent = QStringLiteral("95201");

QString Range()
{
    return QStringLiteral("%1 AND %2").arg(nFirstId).arg(nFirstId + nAppointments - 1);
}

// Appointment n: the agent's for n below 998 (the first 60 today, every ten
// minutes from 08:00; the others on the days from 28 back to 25 ahead), a
// colleague's otherwise, over a year round today. Every third has a reminder.
bool Populate(const QSqlDatabase &db)
{
    const QString sOwn = QStringLiteral("n < %1").arg(nAgentsOwn);
    const QString sDay = QStringLiteral("CURDATE() + INTERVAL IF(n < %1, 0, IF(%2, n % 54 - 28, n % 365 - 182)) DAY")
                             .arg(nToday)
                             .arg(sOwn);
    const QString sStart = QStringLiteral("SEC_TO_TIME(IF(n < %1, 28800 + 600 * n, 28800 + 1800 * (n % 18)))").arg(nToday);
    return Exec(db, QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id BETWEEN ") + Range()) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, "
                                   "horainicio, horatermino, tipo, dado, local, assunto, anotacao, publico_privado, "
                                   "avisar, motivo, criado_por, tovi_work_colaborador_conf_id) SELECT %1 + n, "
                                   "IF(n % 7 = 0, 'N', 'Y'), NOW(), %2, %3, ADDTIME(%3, '00:30:00'), n % 5, "
                                   "'11987654321', 'Sala', CONCAT('Compromisso ', n), 'Anotação', n % 11 = 0, "
                                   "IF(n % 3 = 0, 1 + n % 23, 0), IF(n % 7 = 0, 1 + n % 3, 0), '%4', "
                                   "IF(%5, '%4', CONCAT('953', LPAD(n % 50, 2, '0'))) FROM ")
                                    .arg(nFirstId)
                                    .arg(sDay, sStart, sAgent, sOwn) +
                                NumberRows(nAppointments));
}

double Ms(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.bDatebookAct = true;
    if (THelperSQL::GetUsersConf() != 0)
        return 1;

    bool bMet = true;
    const auto report = [&](const char *sName, double nMs, int nRows, double nLimit) {
        std::printf("%-40s %9.2f ms %6d rows%s\n", sName, nMs, nRows, nMs < nLimit ? "" : "  (over target)");
        bMet = bMet && nMs < nLimit;
    };

    ValidateCRM = new TValidateCRM();
    QWidget page;
    page.resize(1024, 708);
    auto *tab = new DatebookTab(page);
    SetCurrentDatebookTab(tab);
    tab->SetWindowLanguage();
    page.show();
    TCRMDatebookInfo &state = MyAppControl.MyCRMInfo.MyDatebook;
    double nReadMs = 0;
    double nSecondStepMs = 0;
    const auto waitAndBuild = [&](QElapsedTimer &timer) {
        while (!state.bReadyToGetList && timer.elapsed() < 30000)
            Pump(1);
        nReadMs = Ms(timer);
        state.bReadyToGetList = false;
        QElapsedTimer second;
        second.start();
        DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_SECONDSTEP);
        nSecondStepMs = Ms(second);
        Pump(20);
    };
    // The login's read also pays what the running program has paid before (fonts, pictures).
    {
        QElapsedTimer timer;
        timer.start();
        DatebookList::StartAtLogin();
        waitAndBuild(timer);
    }
    std::vector<double> vReads;
    double nLongestStall = 0;
    double nLongestSecondStep = 0;
    for (int n = 0; n < 5; ++n) {
        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_FIRSTSTEP);
        waitAndBuild(timer);
        vReads.push_back(nReadMs);
        nLongestSecondStep = std::max(nLongestSecondStep, nSecondStepMs);
        nLongestStall = std::max(nLongestStall, heartbeat.LongestMs());
    }
    DatebookList::TLocalCopy copy;
    DatebookList::SetLocalDatebookVariables(copy);
    std::sort(vReads.begin(), vReads.end());
    report("list read (median of 5)", vReads[vReads.size() / 2], copy.nTotal, 250);
    std::printf("%-40s %9.2f ms\n", "  second step (longest of 5)", nLongestSecondStep);
    report("  longest stall, read and second step", nLongestStall, copy.nTotal, 200);
    // The report's rows are built when its page is shown, so the click pays for them.
    {
        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        DatebookTabHandlers::ViewClick(CRM_DATEBOOK_LIST_REPORT);
        const double nShowMs = Ms(timer);
        Pump(20);
        std::printf("%-40s %9.2f ms %6d rows\n", "report shown", nShowMs,
                    static_cast<int>(tab->MyDatebookListReportDynamic.sSchedIDDay.size()));
        report("  longest stall, report shown", heartbeat.LongestMs(), copy.nTotal, 200);
    }

    // The reminder check over a list of 1,000 rows: the rows read, repeated.
    const int nRead = copy.nTotal;
    if (nRead == 0)
        return 1;
    copy.vList = copy.vList.mid(0, nRead);
    copy.vInfo = copy.vInfo.mid(0, nRead);
    for (int n = 0; copy.vList.size() < 1000; ++n) {
        copy.vList.append(copy.vList.at(n));
        copy.vInfo.append(copy.vInfo.at(n));
    }
    copy.nTotal = static_cast<int>(copy.vList.size());
    const QDateTime tNow = WorkingDayClock::ServerNow();
    std::vector<double> vChecks;
    int nDue = 0;
    for (int n = 0; n < 50; ++n) {
        QElapsedTimer timer;
        timer.start();
        nDue = static_cast<int>(DatebookReminders::Check(copy, tNow).vDueRows.size());
        vChecks.push_back(Ms(timer));
    }
    std::sort(vChecks.begin(), vChecks.end());
    std::printf("%-40s %9.2f ms %6d due\n", "reminder check (median of 50)", vChecks[vChecks.size() / 2], nDue);
    report("reminder check (longest of 50)", vChecks.back(), copy.nTotal, 5);

    SetCurrentDatebookTab(nullptr);
    delete std::exchange(ValidateCRM, nullptr);
    Exec(bare.Database(), QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id BETWEEN ") + Range());
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    return bMet ? 0 : 2;
}
