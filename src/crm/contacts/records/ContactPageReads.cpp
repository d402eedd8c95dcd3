#include "crm/contacts/records/ContactPageReads.h"

#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/sql/LatestRead.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "platform/os/EventDoor.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

#include <array>

namespace {

constexpr int nReads = static_cast<int>(ContactPageReads::TPageRead::Count);

struct TSlotReads {
    std::array<LatestRead, nReads> latest;
    // A new view in the slot starts a new generation; reads of an older one
    // neither deliver nor count for the busy bar.
    int nGeneration = 0;
    int nRunning = 0;
};

std::array<TSlotReads, nContactViewSlots> vSlotReads;

bool ValidSlot(int nSlot)
{
    return nSlot >= 0 && nSlot < nContactViewSlots;
}

void ShowBusy(int nSlot)
{
    TContactsViewDynamic &c = MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
    QProgressBar *bar = c.barContactsContactsViewBusy;
    if (!bar)
        return;
    const bool bBusy = vSlotReads[static_cast<std::size_t>(nSlot)].nRunning > 0;
    if (bBusy && bar->parentWidget())
        bar->setGeometry(0, 0, bar->parentWidget()->width(), 4);
    bar->setVisible(bBusy);
    if (bBusy)
        bar->raise();
}

} // namespace

namespace ContactPageReads {

void DropSlot(int nSlot)
{
    if (!ValidSlot(nSlot))
        return;
    TSlotReads &reads = vSlotReads[static_cast<std::size_t>(nSlot)];
    for (LatestRead &latest : reads.latest)
        latest.Begin();
    ++reads.nGeneration;
    reads.nRunning = 0;
    ShowBusy(nSlot);
}

void Run(TPageRead tRead, int nSlot, std::function<void()> read, std::function<void()> done)
{
    RunInSteps(tRead, nSlot, std::move(read), [done = std::move(done)] {
        done();
        return true;
    });
}

void RunInSteps(TPageRead tRead, int nSlot, std::function<void()> read, std::function<bool()> step)
{
    if (!ValidSlot(nSlot))
        return;
    TSlotReads &reads = vSlotReads[static_cast<std::size_t>(nSlot)];
    LatestRead &latest = reads.latest[static_cast<std::size_t>(tRead)];
    const quint64 nRead = latest.Begin();
    const int nGeneration = reads.nGeneration;
    ++reads.nRunning;
    ShowBusy(nSlot);
    RunInBackground([=, &latest, &reads] {
        read();
        EventDoor::Post([=, &latest, &reads] {
                auto *turns = new QTimer(qApp);
                turns->setInterval(0);
                QObject::connect(turns, &QTimer::timeout, turns, [=, &latest, &reads] {
                    // step may start the next read of the same page, so it runs outside the hand-over.
                    const bool bFinished =
                        reads.nGeneration != nGeneration ||
                        !MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed ||
                        !latest.Deliver(nRead, [] {}) || step();
                    if (!bFinished)
                        return;
                    turns->stop();
                    turns->deleteLater();
                    // A new view in the slot has already taken this read off the busy count.
                    if (reads.nGeneration == nGeneration) {
                        reads.nRunning = std::max(reads.nRunning - 1, 0);
                        ShowBusy(nSlot);
                    }
                });
                turns->start();
            });
    });
}

bool Busy(int nSlot)
{
    return ValidSlot(nSlot) && vSlotReads[static_cast<std::size_t>(nSlot)].nRunning > 0;
}

} // namespace ContactPageReads
