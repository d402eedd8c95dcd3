// The customer's 360 view built from 300 services (200 calls, 100 chats over
// 90 days) on an offscreen page: the build's time on the user-interface thread
// (counters, 300 bars, three grids), median of the runs, then a bar's click.
// Target: the build under 100 ms.

#include "core/records/Customer360ViewControls.h"
#include "core/records/ModuleRecords.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/ServiceTimeline.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// Together with nChats this gives the 300 bars of the timeline, 200 + 100, since the offline list
// stays empty.
constexpr int nCalls = 200;
constexpr int nChats = 100;
// An odd count, so the median is a measured run: after sorting, index 7 / 2 = 3 has three runs on
// either side.
constexpr int nRuns = 7;

// nColumns must exceed both 6 and nSideColumn, because the rows are filled by index. The side
// column differs per list: 3 of 45 for calls, 35 of 36 for chats.
TGeneric360ViewHistoryServices Services(int nRows, int nColumns, int nSideColumn, const QString &sAgentSide)
{
    TGeneric360ViewHistoryServices list;
    const QDateTime tFirst = QDateTime::currentDateTime().addDays(-90);
    for (int n = 0; n < nRows; ++n) {
        QStringList vRow(nColumns);
        vRow[0] = QStringLiteral("%1").arg(n + 1, 10, 10, QLatin1Char('0'));
        // Rows lie seven hours apart. The last of 200 calls is 199 * 7 = 1393 hours, about 58
        // days, after the first, so no row lies in the future.
        vRow[1] = tFirst.addSecs(n * 7 * 3600).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        vRow[6] = QStringLiteral("Cliente %1").arg(n);
        // Rows 0, 3, 6 and so on take the agent's mark: 67 of 200 calls and 34 of 100 chats.
        vRow[nSideColumn] = n % 3 == 0 ? sAgentSide : QString();
        list.vServices.append(vRow);
    }
    list.nTotal = nRows;
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    TCustomer360ViewControls c;
    // The loop runs over the addresses of the record's pointers, so each new label is stored in c
    // while page owns it.
    for (QLabel **counter : {&c.lblIndicatorTotalValue, &c.lblIndicatorCallValue, &c.lblIndicatorChatValue,
                             &c.lblIndicatorOfflineMessageValue})
        column->addWidget(*counter = new QLabel(&page));
    c.scroll = new QScrollArea(&page);
    c.scroll->setWidgetResizable(true);
    c.tlnMainGeneral = new ServiceTimeline(c.scroll);
    c.scroll->setWidget(c.tlnMainGeneral);
    column->addWidget(c.scroll);
    for (QTableWidget **grid : {&c.grdCall, &c.grdChat, &c.grdOfflineMessage})
        column->addWidget(*grid = new QTableWidget(&page));
    // Forty label and field pairs, the same number as the bHasUrl flags handed to the click below.
    for (int n = 0; n < 40; ++n) {
        c.lblHistoryField.append(new QLabel(&page));
        c.txtHistoryField.append(new QLineEdit(&page));
    }
    page.resize(1024, 708);
    page.show();

    const TGeneric360ViewHistoryServices calls = Services(nCalls, 45, 3, QStringLiteral("Ativa"));
    const TGeneric360ViewHistoryServices chats = Services(nChats, 36, 35, QStringLiteral("2"));
    const TGeneric360ViewHistoryServices offline;
    std::vector<qint64> vTimes;
    int nWidth = 0;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QElapsedTimer timer;
        timer.start();
        if (!TValidate::CreateGeneric360ViewHistoryServices(M360VIEW_TELEPHONY, true, calls, chats, offline, c, nWidth)) {
            std::printf("build failed\n");
            return 1;
        }
        // Inside the timed span, so the layout and paint events the build leaves queued count
        // towards its time.
        QCoreApplication::processEvents();
        vTimes.push_back(timer.elapsed());
    }
    std::sort(vTimes.begin(), vTimes.end());
    std::array<bool, 40> bHasUrl{};
    int nCtrlID = 0;
    QElapsedTimer click;
    click.start();
    // Index 150 is a bar in the middle of the 300. This is timed once, without the event loop's
    // turn.
    TValidate::TimelineIndicatorClickFor360ViewHistoryServices(c, 150, calls, chats, offline, bHasUrl, QString(), nCtrlID);
    const qint64 nClick = click.elapsed();
    std::printf("360 view of %d bars: build median %lld ms (max %lld ms), width %d px, click %lld ms; target under 100 ms: %s\n",
                c.tlnMainGeneral->BarCount(), static_cast<long long>(vTimes[vTimes.size() / 2]),
                static_cast<long long>(vTimes.back()), nWidth, static_cast<long long>(nClick),
                vTimes[vTimes.size() / 2] < 100 ? "met" : "missed");
    return 0;
}
