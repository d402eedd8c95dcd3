/*
 * Redraws grids on the one-second tick while their flags in MyOneSecTimer.MyControlOneSecTimer are
 * set. Each public function covers one module and hands its grids to Redraw, either once per slot
 * in use through PerSlot or for slot 0 alone. Redraw checks that the grid is on screen, then its
 * flag and count, and calls the matching operation from CurrentTimerOperations(). The flags are
 * only read here, so a shown grid is redrawn tick after tick until other code lowers its flag.
 */
#include "ui/shell/reads/DeferredGridBuilds.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerStep.h"

namespace {

const QString sGridBuildSender = QStringLiteral("TfrmPrincipal.tmrOneSecTimer");

// What a redraw needs besides its flag and count: the grid's id, which picks the operation, the
// flag's name for the step's label, the start of the log text and the operation's name.
struct GridEntry {
    TGridBuild tGrid;
    const char *sFlag;
    const char *sLog;
    const char *sOperation;
};

TControlOneSecTimer &OneSecondControl()
{
    return MyOneSecTimer.MyControlOneSecTimer;
}

// With no GridShown operation set, every grid counts as not shown and nothing is redrawn.
bool Shown(TGridBuild tGrid, int nSlot)
{
    const auto &shown = CurrentTimerOperations().GridShown;
    return shown && shown(tGrid, nSlot);
}

// One entry of one slot: redraw while the flag is set, else hold the count at 0.
void Redraw(const GridEntry &entry, int nSlot, bool bFlag, int &nCount)
{
    // A hidden grid leaves its count untouched and its flag pending, so the redraw comes on the
    // first tick that finds it shown.
    if (!Shown(entry.tGrid, nSlot))
        return;
    if (!bFlag) {
        nCount = 0;
        return;
    }
    // The count is raised before the test, so from 0 it becomes 1 and the redraw happens on the
    // same tick. A larger limit would delay it: with < 3 the grid would be redrawn on the third
    // tick. The log text below names the limit and has to change with it.
    if (++nCount < 1)
        return;
    WriteLog(sGridBuildSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QLatin1StringView(entry.sLog) + QStringLiteral("1 seconds..."));
    // Back to 0 before the build runs, so the next wait starts afresh even if the build throws.
    nCount = 0;
    // The enum value is the index into GridBuild, so the order of TGridBuild and the order of that
    // array must agree.
    CallTimerOperation(CurrentTimerOperations().GridBuild[static_cast<std::size_t>(entry.tGrid)], entry.sOperation,
                       nSlot);
}

// Runs the body as one named timer step, with the flag's full path as the label that tells the
// steps apart.
void Step(const GridEntry &entry, const std::function<void()> &body)
{
    TimerStep::Run(sGridBuildSender, QStringLiteral("One Second Timer"),
                   QStringLiteral("MyOneSecTimer.MyControlOneSecTimer.") + QLatin1StringView(entry.sFlag), body);
}

// A per-slot entry over the slots in use; a failure ends the loop for this tick.
template <typename Used>
void PerSlot(const GridEntry &entry, const std::array<bool, 10> &vFlags, std::array<int, 10> &vCounts, Used used)
{
    Step(entry, [&] {
        // The 10 matches the size of the flag and count arrays; the slot records tested by used
        // must have as many entries. Slots not in use are passed over before their flag is read.
        for (int nSlot = 0; nSlot < 10; ++nSlot)
            if (used(nSlot))
                Redraw(entry, nSlot, vFlags[nSlot], vCounts[nSlot]);
    });
}

} // namespace

void DeferredGridBuilds::ContactViews()
{
    // Tested once for all the grids below, so with contacts off none of their steps is run.
    if (!MyLoginConf.bContactsAct)
        return;
    TControlOneSecTimer &t = OneSecondControl();
    // One test serves all the contact grids, because they sit on the same dynamic contact views
    // and share their slot numbers.
    const auto used = [](int nSlot) { return MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bUsed; };
    PerSlot({TGridBuild::ContactViewContactsLink, "bBuildgrdContactsContactsViewContactsLink",
             "Timer of Grid ContactsLink Contact: ", "TValidateCRM.ContactViewContactsLink"},
            t.bBuildgrdContactsContactsViewContactsLink, t.nCountBuildgrdContactsContactsViewContactsLink, used);
    PerSlot({TGridBuild::ContactViewContactsLinkSearch, "bBuildgrdContactsContactsViewContactsLinkSearch",
             "Timer of Grid ContactsLinkSearch Contact: ", "TValidateCRM.ContactViewContactsLinkSearch"},
            t.bBuildgrdContactsContactsViewContactsLinkSearch, t.nCountBuildgrdContactsContactsViewContactsLinkSearch,
            used);
    PerSlot({TGridBuild::ContactViewIndications, "bBuildgrdContactsContactsViewIndications",
             "Timer of Grid Indications Contact: ", "TValidateCRM.ContactViewIndications"},
            t.bBuildgrdContactsContactsViewIndications, t.nCountBuildgrdContactsContactsViewIndications, used);
    PerSlot({TGridBuild::ContactViewDatebook, "bBuildgrdContactsContactsViewDatebook",
             "Timer of Grid Datebook Contact: ", "TValidateCRM.ContactViewDatebook"},
            t.bBuildgrdContactsContactsViewDatebook, t.nCountBuildgrdContactsContactsViewDatebook, used);
    PerSlot({TGridBuild::ContactViewOrders, "bBuildgrdContactsContactsViewOrders", "Timer of Grid Orders Contact: ",
             "TValidateCRM.ContactViewOrders"},
            t.bBuildgrdContactsContactsViewOrders, t.nCountBuildgrdContactsContactsViewOrders, used);
    // This grid and the next one log the same text; the flag and the operation name tell them
    // apart.
    PerSlot({TGridBuild::ContactViewHistoryTicket, "bBuildgrdContactsContactsViewHistoryTickets",
             "Timer of Grid Tickets Contact: ", "TValidateCRM.ContactViewHistoryTicket"},
            t.bBuildgrdContactsContactsViewHistoryTickets, t.nCountBuildgrdContactsContactsViewHistoryTickets, used);
    PerSlot({TGridBuild::ContactViewTickets, "bBuildgrdContactsContactsViewTickets", "Timer of Grid Tickets Contact: ",
             "TValidateCRM.ContactViewTickets"},
            t.bBuildgrdContactsContactsViewTickets, t.nCountBuildgrdContactsContactsViewTickets, used);
}

void DeferredGridBuilds::LeadView()
{
    TControlOneSecTimer &t = OneSecondControl();
    const GridEntry entry{TGridBuild::LeadViewDatebook, "bBuildgrdLeadsLeadsViewDatebook",
                          "Timer of Grid Datebook Lead: ", "TValidateCRM.LeadViewDatebook"};
    // Unlike in ContactViews, the module test is inside the step, so the step itself runs even
    // with leads off. The grid has a single flag and count, hence slot 0.
    Step(entry, [&] {
        if (MyLoginConf.bLeadsAct)
            Redraw(entry, 0, t.bBuildgrdLeadsLeadsViewDatebook, t.nCountBuildgrdLeadsLeadsViewDatebook);
    });
}

void DeferredGridBuilds::ProposalForm()
{
    TControlOneSecTimer &t = OneSecondControl();
    const GridEntry entry{TGridBuild::ProposalCreateSelectContactSearch,
                          "bBuildgrdProposalsProposalCreateSelectContactSearch",
                          "Timer of Grid ProposalCreateSelectContactSearch Contact: ",
                          "TValidateCRM.ProposalCreateSelectContactSearch"};
    // Same shape as LeadView: one grid, slot 0, and the module test inside the step.
    Step(entry, [&] {
        if (MyLoginConf.bProposalsAct)
            Redraw(entry, 0, t.bBuildgrdProposalsProposalCreateSelectContactSearch,
                   t.nCountBuildgrdProposalsProposalCreateSelectContactSearch);
    });
}

void DeferredGridBuilds::OfflineMessages()
{
    if (!MyLoginConf.bMensageriaAct)
        return;
    TControlOneSecTimer &t = OneSecondControl();
    // Tells whether an offline message view is open in the slot; used for the attachment grids of
    // the views, not for those of the list page.
    const auto used = [](int nSlot) {
        return MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[nSlot].bUsed;
    };
    PerSlot({TGridBuild::EditAttachmentList, "bBuildgrdOfflineMessageViewAttachment",
             "Timer of Grid Message Attachment: ", "TValidateOfflineMessage.EditAttachmentList"},
            t.bBuildgrdOfflineMessageViewAttachment, t.nCountBuildgrdOfflineMessageViewAttachment, used);

    const GridEntry list{TGridBuild::ViewAttachmentListAtMessageInfo, "bBuildgrdOfflineMessageListAttachment",
                         "Timer of Grid Message Attachment: ",
                         "TValidateOfflineMessage.ViewAttachmentListAtMessageInfo"};
    const GridEntry timeline{TGridBuild::ViewAttachmentListAtMessageListTimeline,
                             "bBuildgrdOfflineMessageListAttachment",
                             "Timer of List Grid Message Attachment at Timeline: ",
                             "TValidateOfflineMessage.ViewAttachmentListAtMessageListTimeline"};
    // Two grids share this step, under the list entry's label. They have separate flags and
    // counts, so either can be redrawn without the other.
    Step(list, [&] {
        const TOfflineMessageInfo &messages = MyAppControl.MyOfflineMessageInfo;
        // Takes the selected position from whichever list is active, or -1 when it is none of the
        // three. With the Out list active and nSelectedMessageOutPos at 4 the result is 4,
        // whatever the In and Search positions hold.
        const int nSelected = messages.tSelectedMessageList == OFFLINEMESSAGE_LIST_IN    ? messages.nSelectedMessageInPos
                              : messages.tSelectedMessageList == OFFLINEMESSAGE_LIST_OUT ? messages.nSelectedMessageOutPos
                              : messages.tSelectedMessageList == OFFLINEMESSAGE_LIST_SEARCH
                                  ? messages.nSelectedMessageSearchPos
                                  : -1;
        // Position 0 is a valid selection, so only negative values skip the redraw. The position
        // is just a gate: the grid is still drawn as slot 0.
        if (nSelected >= 0)
            Redraw(list, 0, t.bBuildgrdOfflineMessageListAttachment, t.nCountBuildgrdOfflineMessageListAttachment);
        // Does not depend on a selected message, so it stays outside the test above.
        Redraw(timeline, 0, t.bBuildgrdOfflineMessageListTimelineAttachment,
               t.nCountBuildgrdOfflineMessageListTimelineAttachment);
    });

    // Back to one grid per open view, with the same slot test as the attachment grid at the top.
    PerSlot({TGridBuild::ViewAttachmentListAtMessageViewTimeline, "bBuildgrdOfflineMessageViewTimelineAttachment",
             "Timer of View Grid Message Attachment at Timeline: ",
             "TValidateOfflineMessage.ViewAttachmentListAtMessageViewTimeline"},
            t.bBuildgrdOfflineMessageViewTimelineAttachment, t.nCountBuildgrdOfflineMessageViewTimelineAttachment,
            used);
}
