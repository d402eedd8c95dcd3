// The call history page's grid built from 1,000 calls (40 columns, one call
// in ten with a note long enough to wrap) on an offscreen page: the build's
// time on the user-interface thread, median of the runs, and the filter's
// rebuild of the outbound calls. Target: the build under 100 ms.

#include "history/pages/CallHistoryPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nCalls = 1000;
constexpr int nRuns = 7;

QList<QStringList> Calls()
{
    const char *const sDirections[] = {"Receptiva", "Ativa", "Discador"};
    QList<QStringList> vCalls;
    for (int n = 0; n < nCalls; ++n) {
        QStringList v(45);
        v[0] = QStringLiteral("%1").arg(n + 1, 10, 10, QLatin1Char('0'));
        v[1] = QStringLiteral("14/12/2026 09:%1").arg(n % 60, 2, 10, QLatin1Char('0'));
        v[3] = QString::fromLatin1(sDirections[n % 3]);
        v[5] = QStringLiteral("119555%1").arg(n, 5, 10, QLatin1Char('0'));
        v[6] = QStringLiteral("Cliente %1").arg(n);
        for (int k = 10; k < 30; ++k)
            v[k] = QStringLiteral("valor %1").arg(k);
        v[30] = n % 10 == 0 ? QStringLiteral("Cliente pediu retorno na semana que vem depois das dez horas da manhã.")
                            : QStringLiteral("Atendido.");
        v[31] = QStringLiteral("Agente Um");
        vCalls.append(v);
    }
    return vCalls;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget tab;
    auto *page = new CallHistoryPage(tab);
    tab.resize(1024, 708);
    tab.show();
    const QList<QStringList> vCalls = Calls();
    std::vector<qint64> vTimes;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QElapsedTimer timer;
        timer.start();
        page->Show(vCalls, CallHistoryPage::FILTER_ALL);
        QCoreApplication::processEvents();
        vTimes.push_back(timer.elapsed());
    }
    std::sort(vTimes.begin(), vTimes.end());
    QElapsedTimer filter;
    filter.start();
    const int nOutbound = page->Show(vCalls, CallHistoryPage::FILTER_OUTGOING);
    QCoreApplication::processEvents();
    const qint64 nFilter = filter.elapsed();
    std::printf("call history of %d calls: build median %lld ms (max %lld ms); %d outbound rebuilt in %lld ms; "
                "target under 100 ms: %s\n",
                nCalls, static_cast<long long>(vTimes[vTimes.size() / 2]), static_cast<long long>(vTimes.back()), nOutbound,
                static_cast<long long>(nFilter), vTimes[vTimes.size() / 2] < 100 ? "met" : "missed");
    return 0;
}
