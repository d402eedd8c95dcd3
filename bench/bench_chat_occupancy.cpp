// The colleagues' chat occupancy computed from a dashboard of 500 agents with
// ten busy slots each, as the read thread does it off the user-interface
// thread: timed over 50 runs (median and worst), with the growth of the
// process's peak memory over the runs. Wanted: under 50 ms and 5 MB.

#include "chat/transfer/ChatOccupancy.h"
#include "core/records/Variables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int nAgents = 500;
constexpr int nRuns = 50;

// The process's peak resident memory in kilobytes.
long PeakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

std::vector<TChatDashRow> Dashboard()
{
    std::vector<TChatDashRow> vRows(nAgents);
    for (int n = 0; n < nAgents; ++n) {
        TChatDashRow &row = vRows[static_cast<std::size_t>(n)];
        row.sAgentCode = QString::number(20001 + n);
        row.sAgentEvent = QStringLiteral("1");
        for (int nSlot = 0; nSlot < 10; ++nSlot)
            row.vSlots[static_cast<std::size_t>(nSlot)] =
                QStringLiteral(R"({"event_id":5,"room":%1,"customer":"Cliente %2","queue":310,"since":"2026-12-15 10:00:00"})")
                    .arg(nSlot + 1)
                    .arg(n);
    }
    return vRows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    nLanguage = LANGUAGE_BR;
    const std::vector<TChatDashRow> vRows = Dashboard();
    QStringList vCodes;
    for (int n = 0; n < nAgents; ++n)
        vCodes.append(QString::number(20001 + n));
    const long nPeakBefore = PeakKb();
    std::vector<double> vMs;
    std::size_t nStatuses = 0;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QElapsedTimer timer;
        timer.start();
        nStatuses = ChatStatusesFromDash(vRows, vCodes).size();
        vMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(vMs.begin(), vMs.end());
    std::printf("colleagues %zu, slots %d: median %.2f ms, worst %.2f ms, peak memory growth %.2f MB\n", nStatuses,
                nAgents * 10, vMs[vMs.size() / 2], vMs.back(),
                static_cast<double>(PeakKb() - nPeakBefore) / 1024.0);
    return 0;
}
