#include "crm/contacts/records/ContactPageReads.h"

#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/sql/LatestRead.h"
#include "crm/contact_view/ContactViewRecord.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

#include <array>
#include <memory>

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

// A read's hand-over, a turn of the event loop at a time.
struct TStepping {
    quint64 nLogin;
    int nSlot;
    int nGeneration;
    quint64 nRead;
    LatestRead *latest;
    std::function<bool()> step;
};

// One turn, through the one owned delivery: a read of another login hands
// nothing over; a newer read of the page, or a new view in the slot, ends the
// hand-over. The next turn waits for the event loop to go round once more.
void Turn(const std::shared_ptr<const TStepping> &stepping)
{
    LoginGeneration::Deliver(stepping->nLogin, [stepping] {
        const std::size_t nSlot = static_cast<std::size_t>(stepping->nSlot);
        TSlotReads &reads = vSlotReads[nSlot];
        // step may start the next read of the same page, so it runs outside the hand-over.
        const bool bFinished = reads.nGeneration != stepping->nGeneration ||
                               !MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bUsed ||
                               !stepping->latest->Deliver(stepping->nRead, [] {}) || stepping->step();
        if (!bFinished) {
            QTimer::singleShot(0, qApp, [stepping] { Turn(stepping); });
            return;
        }
        // A new view in the slot has already taken this read off the busy count.
        if (reads.nGeneration == stepping->nGeneration) {
            reads.nRunning = std::max(reads.nRunning - 1, 0);
            ShowBusy(stepping->nSlot);
        }
    });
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
    auto stepping = std::make_shared<const TStepping>(
        TStepping{LoginGeneration::Current(), nSlot, reads.nGeneration, latest.Begin(), &latest, std::move(step)});
    ++reads.nRunning;
    ShowBusy(nSlot);
    RunInBackground([stepping, read = std::move(read)] {
        read();
        Turn(stepping);
    });
}

bool Busy(int nSlot)
{
    return ValidSlot(nSlot) && vSlotReads[static_cast<std::size_t>(nSlot)].nRunning > 0;
}

} // namespace ContactPageReads
