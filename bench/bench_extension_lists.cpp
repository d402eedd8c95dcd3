// The system-information user list built from 500 colleagues on an offscreen
// tab, each with its live status looked up in a colleagues' list of 500
// under the extension-status lock (while a stand-in poll writes statuses on
// another thread), then the virtual list of 500 filtered by type. Median of
// the runs on the user-interface thread. Target: the user list under 50 ms.

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "history/systeminfo/SystemInfoTab.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

// Fills the global lists, then rebuilds the two views in turn while a second thread keeps changing
// statuses under the lock. The colleagues' list is the state both threads share, so it is filled
// before the poll thread starts and the thread is joined before the controller goes. Each timing
// includes the events a rebuild leaves behind, and the median of the user list is held against the
// target.
constexpr int nColleagues = 500;
constexpr int nRuns = 7;

void FillLists()
{
    // Picked by remainder: of 500 entries each status gets 125 and each type 100.
    const char *const sStatuses[] = {"Disponível", "Em Chamada", "Em Pausa", "Desconhecido"};
    const char *const sTypes[] = {"QUEUE", "PLAYBACK", "VOICEMAIL", "URABAS", "EXTERNO"};
    TSystemInfoInfo &info = MyAppControl.MySystemInfoInfo;
    for (int n = 0; n < nColleagues; ++n) {
        const QString sExten = QString::number(20001 + n);
        info.MyUserExtensionsList.vList.append({sExten, QStringLiteral("Colega %1").arg(n), QStringLiteral("Equipe Demo"),
                                                QStringLiteral("Supervisora Demo")});
        // The colleagues' list in another order, so each look-up walks it.
        MyUserExtensionsListByTeamWithHas.vUsers.prepend({sExten, QStringLiteral("Colega %1").arg(n),
                                                          QStringLiteral("Equipe Demo"), QStringLiteral("Supervisora Demo"),
                                                          QString::fromUtf8(sStatuses[n % 4]), QString()});
        info.MyVirtualExtensionsList.vList.append(
            {QString::number(5000 + n), QStringLiteral("Serviço %1").arg(n), QString::fromLatin1(sTypes[n % 5])});
    }
    // The totals are kept apart from the lists and have to match their sizes.
    info.MyUserExtensionsList.nTotal = nColleagues;
    info.MyVirtualExtensionsList.nTotal = nColleagues;
    MyUserExtensionsListByTeamWithHas.nTotalUsers = nColleagues;
}

qint64 Median(std::vector<qint64> v)
{
    // Sorts its own copy, leaving the caller's runs in order. With 7 runs it returns index 3, the
    // fourth smallest; an empty vector has no element to return.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FillLists();
    ValidateSystemInfo = new TValidateSystemInfo();
    QWidget tabSystemInfo;
    auto *tab = new SystemInfoTab(tabSystemInfo);
    SetCurrentSystemInfoTab(tab);
    tabSystemInfo.resize(1024, 708);
    // Hidden widgets get no paint events; shown, the tab's painting falls within the timed runs.
    tabSystemInfo.show();

    std::atomic<bool> bPolling = true;
    QThread *poll = QThread::create([&bPolling] {
        for (int n = 0; bPolling; n = (n + 1) % nColleagues) {
            // Taken and released for each single write, so the list builder competes for the lock
            // over and over instead of waiting for a whole pass.
            QMutexLocker locker(&crsRedisExtenInfo());
            MyUserExtensionsListByTeamWithHas.vUsers[n][4] = n % 2 ? QStringLiteral("Em Chamada") : QStringLiteral("Disponível");
        }
    });
    poll->start();
    std::vector<qint64> vUsers;
    std::vector<qint64> vVirtual;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
        QElapsedTimer timer;
        timer.start();
        ValidateSystemInfo->CreateUserExtensionsList();
        // Still inside the timing, so layout and paint events posted by the rebuild are counted.
        QCoreApplication::processEvents();
        vUsers.push_back(timer.elapsed());
        // Run 0 checks button 10, run 1 button 2, and so on, so the filter changes on every run.
        // The switch itself falls between the two timings.
        tab->virtualFilter.items->button(nRun % 2 ? 2 : 10)->setChecked(true);
        timer.restart();
        ValidateSystemInfo->CreateVirtualExtensionsList();
        QCoreApplication::processEvents();
        vVirtual.push_back(timer.elapsed());
    }
    // The flag ends the loop, wait() joins the thread, and only then may the QThread be deleted;
    // Qt aborts when a running one is destroyed.
    bPolling = false;
    poll->wait();
    delete poll;
    const qint64 nUsers = Median(vUsers);
    // elapsed() gives whole milliseconds, so a median of 49 is met and 50 is missed.
    std::printf("user list of %d colleagues with statuses: median %lld ms (max %lld ms), target under 50 ms: %s; "
                "virtual list of %d filtered: median %lld ms\n",
                nColleagues, static_cast<long long>(nUsers), static_cast<long long>(*std::max_element(vUsers.begin(), vUsers.end())),
                nUsers < 50 ? "met" : "missed", nColleagues, static_cast<long long>(Median(vVirtual)));
    // The global is null before the destructor runs, so nothing called from there can reach the
    // dying object through it.
    delete std::exchange(ValidateSystemInfo, nullptr);
    return 0;
}
