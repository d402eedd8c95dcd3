// The summary page of a busy day built on the offscreen history tab: 300
// services (180 calls, 80 chats, 40 offline messages) through the summary's
// own second step (counters, timeline of 300 bars, three service grids),
// median of the runs on the user-interface thread, then the counters' grids.
// Target: the timeline's build under 100 ms.

#include "core/records/Variables.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/HistoryTab.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nRuns = 7;

// One day's services, every two minutes from 08:00; every third on the agent's side.
TGeneric360ViewHistoryServices Services(int nRows, int nColumns, int nSideColumn, const QString &sAgentSide, int nFirst)
{
    TGeneric360ViewHistoryServices list;
    const QDateTime tStart(QDate::currentDate(), QTime(8, 0));
    for (int n = 0; n < nRows; ++n) {
        QStringList vRow(nColumns);
        vRow[0] = QStringLiteral("%1").arg(nFirst + n, 10, 10, QLatin1Char('0'));
        vRow[1] = tStart.addSecs((nFirst + n) * 120).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        vRow[6] = QStringLiteral("Cliente %1").arg(n);
        vRow[nSideColumn] = n % 3 == 0 ? sAgentSide : QString();
        list.vServices.append(vRow);
    }
    list.nTotal = nRows;
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ValidateHistory = new TValidateHistory();
    QWidget tabHistory;
    tabHistory.resize(1024, 708);
    auto *tab = new HistoryTab(tabHistory);
    SetCurrentHistoryTab(tab);
    tab->SetWindowLanguage();
    tabHistory.show();

    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    history.MySummaryServicesCallHistory = Services(180, 45, 3, QStringLiteral("Ativa"), 0);
    history.MySummaryServicesChatHistory = Services(80, 36, 35, QStringLiteral("2"), 180);
    history.MySummaryServicesOfflineMessageHistory = Services(40, 40, 29, QStringLiteral("2"), 260);
    std::vector<qint64> vTimes;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QElapsedTimer timer;
        timer.start();
        if (!ValidateHistory->CreateSummaryServicesHistory()) {
            std::printf("build failed\n");
            return 1;
        }
        QCoreApplication::processEvents();
        vTimes.push_back(timer.elapsed());
    }
    std::sort(vTimes.begin(), vTimes.end());
    history.MySummaryCallHistory.nTotalTotalCalls = 180;
    QElapsedTimer counters;
    counters.start();
    ValidateHistory->CreateSummaryHistory();
    QCoreApplication::processEvents();
    const qint64 nCounters = counters.elapsed();
    std::printf("summary of 300 services: timeline and grids median %lld ms (max %lld ms), width %d px; counters %lld ms; "
                "target under 100 ms: %s\n",
                static_cast<long long>(vTimes[vTimes.size() / 2]), static_cast<long long>(vTimes.back()),
                history.nTimelineTotalSize, static_cast<long long>(nCounters), vTimes[vTimes.size() / 2] < 100 ? "met" : "missed");
    delete std::exchange(ValidateHistory, nullptr);
    return 0;
}
