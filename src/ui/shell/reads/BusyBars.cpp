/*
 * Animates the busy bars of the background reads from one shared timer. Each tick asks every table
 * entry whether its read is running, moves that bar by one step or hides it, and stops the timer
 * once no read is left. The bar widget itself holds the current position and width, and the read's
 * nProgressBarStep holds the phase, so a step needs no other state. StartBusyBar sets the phase
 * back to 0 and starts the timer through progressTimer, which the BusyBars constructor fills.
 */
#include "ui/shell/reads/BusyBars.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

QPointer<QTimer> progressTimer;

bool CustomerHistoryBusy(const TGenericCustomerHistory &history)
{
    return history.MyCallCustomerHistory.bUpdating || history.MyChatCustomerHistory.bUpdating ||
           history.MyOfflineMessageCustomerHistory.bUpdating;
}

bool CallHistoryBusy()
{
    return CustomerHistoryBusy(MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory);
}

bool ChatHistoryBusy()
{
    // One chat position reading its conversation is enough; with bChatAct off the positions are
    // not looked at.
    const auto &positions = MyAppControl.MyChatInfo.MyChatControl;
    return MyLoginConf.bChatAct && std::any_of(positions.begin(), positions.end(), [](const TChatControl &position) {
               return bool(position.MyChatHistoryConversation.bUpdating);
           });
}

bool ContactsBusy()
{
    const TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    return contacts.bUpdatingList || contacts.tGettingMoreStep != CRM_CONTACT_GETTINGMORE_NONE;
}

bool LeadsBusy()
{
    const TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    return leads.bUpdatingList || leads.tGettingMoreStep != CRM_LEAD_GETTINGMORE_NONE;
}

bool ProposalsBusy()
{
    return MyAppControl.MyCRMInfo.MyProposals.bUpdatingList;
}

bool DatebookBusy()
{
    return MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList;
}

bool OfflineMessagesBusy()
{
    const TOfflineMessageInfo &offline = MyAppControl.MyOfflineMessageInfo;
    return offline.bUpdatingListIn || offline.bUpdatingListOut || offline.bUpdatingListSearch ||
           offline.tGettingMoreStep != OFFLINEMESSAGE_GETTINGMORE_NONE ||
           CustomerHistoryBusy(offline.MyGenericCustomerHistory);
}

// One bar: the names of its two widgets, its phase counter and its busy test. Step returns a
// reference, so the tick writes the new phase into the record itself.
struct TBusyBar {
    const char *sBack;
    const char *sBar;
    SharedField<int> &(*Step)();
    bool (*Busy)();
};

// In tick order; the first two sit on pages where other panels may cover them.
const std::array<TBusyBar, 7> busyBars{{
    {"pnlTelephonyCustomerInfoHistoryProgressBack", "pnlTelephonyCustomerInfoHistoryProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory.nProgressBarStep; },
     CallHistoryBusy},
    {"pnlChatHistoryConversationProgressBack", "pnlChatHistoryConversationProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyChatInfo.nProgressBarStep; }, ChatHistoryBusy},
    {"pnlContactsListProgressBack", "pnlContactsListProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyCRMInfo.MyContacts.nProgressBarStep; }, ContactsBusy},
    {"pnlLeadsListProgressBack", "pnlLeadsListProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyCRMInfo.MyLeads.nProgressBarStep; }, LeadsBusy},
    {"pnlProposalsListProgressBack", "pnlProposalsListProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyCRMInfo.MyProposals.nProgressBarStep; }, ProposalsBusy},
    {"pnlDatebookListProgressBack", "pnlDatebookListProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyCRMInfo.MyDatebook.nProgressBarStep; }, DatebookBusy},
    {"pnlOfflineMessageListProgressBack", "pnlOfflineMessageListProgressBar",
     []() -> SharedField<int> & { return MyAppControl.MyOfflineMessageInfo.nProgressBarStep; }, OfflineMessagesBusy},
}};

// Counts from the head of busyBars, so an entry inserted before the first two would change which
// bars are raised.
constexpr int nBarsBroughtToFront = 2;

int DefaultRandom(int nFrom, int nTo)
{
    return QRandomGenerator::global()->bounded(nFrom, nTo);
}

} // namespace

void AdvanceBusyBar(SharedField<int> &nStep, QWidget &back, QWidget &bar, bool bBringToFront,
                    const BusyBarRandom &random)
{
    const int nTrack = back.width();
    int nLeft = bar.x();
    int nWidth = bar.width();
    int nNext = nStep;
    switch (nStep.load()) {
    // The only step that shows the panels. For this tick the bar keeps its old x with width 0;
    // step 1 puts it at the left edge.
    case 0:
        nWidth = 0;
        back.show();
        bar.show();
        if (bBringToFront) {
            back.raise();
            bar.raise();
        }
        nNext = 1;
        break;
    case 1:
        nLeft = 0;
        nWidth += random(3, 15);
        // random(3, 15) adds 3 to 14, so from width 0 the bar needs at least four ticks to pass
        // 50: 14, 28, 42, 56.
        if (nWidth > 50)
            nNext = 2;
        break;
    case 2:
        nLeft += random(15, 30);
        if (nLeft > 50)
            nNext = 3;
        break;
    case 3:
        nLeft += random(3, 9);
        nWidth += random(3, 15);
        // Compares the room left of the track's right end: with a track of 400, a left of 210 and
        // a width of 95 leave 95, so the shrinking step comes next.
        if (nTrack - nLeft - nWidth < 100)
            nNext = 4;
        break;
    case 4:
        // The left edge gains 9 to 14 while the width loses 6 to 8, so the right edge still moves
        // on by 1 to 8 a tick.
        nLeft += random(9, 15);
        nWidth -= random(6, 9);
        if (nTrack - nLeft - nWidth < 50)
            nNext = 5;
        break;
    case 5:
        nLeft += random(15, 30);
        if (nLeft > nTrack)
            nNext = 6;
        break;
    case 6:
        nNext = 0;
        break;
    default:
        return;
    }
    // Step 4 can take the width below zero, so it is held at 0.
    bar.setGeometry(nLeft, bar.y(), std::max(nWidth, 0), bar.height());
    nStep = nNext;
}

BusyBars::BusyBars(QWidget &mainWindow, QTimer &tmrProgressBar, BusyBarRandom randomSource)
    : window(mainWindow), timer(tmrProgressBar), random(randomSource ? std::move(randomSource) : DefaultRandom)
{
    // StartBusyBar has no BusyBars object to ask, so it finds the timer here; the QPointer turns
    // null when the timer is destroyed.
    progressTimer = &timer;
}

void BusyBars::tmrProgressBarTimer()
{
    guarded(QStringLiteral("TfrmPrincipal.tmrProgressBarTimer"), LOG_TYPE_APP,
            QStringLiteral("ProgressBar Timer Process."), false, [this] {
                bool bNoneBusy = true;
                for (std::size_t n = 0; n < busyBars.size(); ++n) {
                    const TBusyBar &busyBar = busyBars[n];
                    TPanels &found = panels[n];
                    if (busyBar.Busy()) {
                        // Set before the panels are looked for, so a read whose page is not built
                        // yet still keeps the timer running.
                        bNoneBusy = false;
                        // If a page is destroyed its QPointers turn null, and the next busy tick
                        // looks the names up again.
                        if (!found.back || !found.bar) {
                            found.back = window.findChild<QWidget *>(QLatin1String(busyBar.sBack));
                            found.bar = window.findChild<QWidget *>(QLatin1String(busyBar.sBar));
                        }
                        if (found.back && found.bar)
                            AdvanceBusyBar(busyBar.Step(), *found.back, *found.bar, n < nBarsBroughtToFront, random);
                    } else if (found.back && found.bar) {
                        // Hiding happens in the same pass that may stop the timer, so a bar found
                        // earlier does not stay on screen after the last read ends.
                        found.back->hide();
                        found.bar->hide();
                    }
                }
                if (bNoneBusy)
                    timer.stop();
                return true;
            });
}

void StartBusyBar(SharedField<int> &nProgressBarStep)
{
    // Needed after an idle tick has hidden the panels: from any other step the bar would move
    // unseen until its cycle came back to 0.
    nProgressBarStep = 0;
    // With the timer as context the call runs in the timer's own thread, where a QTimer has to be
    // started. The caller's busy flag must already be set, or a tick could find no read running
    // and stop the timer again.
    if (QTimer *timer = progressTimer)
        QMetaObject::invokeMethod(timer, [timer] { timer->start(); });
}
