// The two steps of the In, Out and Search list operations.

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "offline_messages/lists/ListReads.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "ui/shell/reads/BusyBars.h"

#include <QDate>

#include <algorithm>

namespace {

using namespace untOfflineMessageTexts;

// Gathers the state of one list so that the same code can serve In, Out and Search. The references
// write straight through to MyAppControl. A group's index in groups is its enum value minus
// tFirstGroup, and nGroups bounds that index.
struct TListParts {
    SharedFlag &bUpdating;
    bool &bArrayChanged;
    int &nLastReadedCnt;
    TOfflineMessageListDynamic &dynamic;
    TOfflineMessageGroupPage *groups;
    int nGroups;
    TOfflineMessage_Parent_OPT tFirstGroup;
    int &nSelectedPos;
};

TListParts Parts(TOfflineMessage_List_OPT tList)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Search has no change flag or last count of its own, yet the references must bind to
    // something that outlives this call. These statics fill the places; no Search operation here
    // reads them.
    static bool bNoChange = false;
    static int nNoCount = 0;
    switch (tList) {
    case OFFLINEMESSAGE_LIST_IN:
        // The five groups are today, yesterday, week, month and old, counted from the first one.
        // Search has two instead, In and Out.
        return {info.bUpdatingListIn, info.bArrayChangedIn, info.nLastReadedCntListIn, info.MyOfflineMessageListInDynamic,
                info.MyOfflineMessageListPageInfoIn.data(), 5, OFFLINEMESSAGE_PARENT_TODAY, info.nSelectedMessageInPos};
    case OFFLINEMESSAGE_LIST_OUT:
        return {info.bUpdatingListOut, info.bArrayChangedOut, info.nLastReadedCntListOut,
                info.MyOfflineMessageListOutDynamic, info.MyOfflineMessageListPageInfoOut.data(), 5,
                OFFLINEMESSAGE_PARENT_TODAY, info.nSelectedMessageOutPos};
    default:
        return {info.bUpdatingListSearch, bNoChange, nNoCount, info.MyOfflineMessageListSearchDynamic,
                info.MyOfflineMessageListPageInfoSearch.data(), 2, OFFLINEMESSAGE_PARENT_IN,
                info.nSelectedMessageSearchPos};
    }
}

QString OperationName(TOfflineMessage_List_OPT tList)
{
    return tList == OFFLINEMESSAGE_LIST_IN    ? QStringLiteral("OfflineMessageListIn")
           : tList == OFFLINEMESSAGE_LIST_OUT ? QStringLiteral("OfflineMessageListOut")
                                              : QStringLiteral("OfflineMessageListSearch");
}

// Does nothing when there is no current view, so the operations also run without one.
void SetEnabled(TOfflineMessage_List_OPT tList, bool bEnabled)
{
    if (OfflineMessageListView *view = CurrentOfflineMessageListView())
        view->SetListEnabled(tList, bEnabled);
}

// The e-mail, WS and PBX switches come from the view at the moment of building, replacing whatever
// the caller passed. The other switches stay as requested, and without a view all of them do.
TOfflineMessageFilters WithViewFilters(TOfflineMessageFilters filters)
{
    if (const OfflineMessageListView *view = CurrentOfflineMessageListView()) {
        const TOfflineMessageFilters shown = view->Filters();
        filters.bEMail = shown.bEMail;
        filters.bWS = shown.bWS;
        filters.bPBX = shown.bPBX;
    }
    return filters;
}

// The ids of the rows that open reply and forward tabs hold in a list, joined by ",".
QString HeldHistIDs(TOfflineMessage_List_OPT tList, int &nCount)
{
    // Two reply tabs on messages 10 and 12 of this list give "10,12" and a count of 2. Tabs that
    // compose a new message are left out, as they hold no row.
    QStringList vIds;
    for (const TOfflineMessageViewSlot &slot : MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic)
        if (slot.bUsed && slot.tSelectedMessageList == tList && slot.tAction != OFFLINEMESSAGE_ACTION_NEW)
            vIds.append(slot.sHistID);
    nCount = static_cast<int>(vIds.size());
    return vIds.join(QLatin1Char(','));
}

// Logs the reason and shows the same text to the agent in the tray, in the current language.
void Refuse(const TTextTriple &message)
{
    const QString sText = TextIn(message, nLanguage);
    WriteLog(QStringLiteral("TValidateOfflineMessage.OfflineMessageListSearch"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
}

// The search box's criterion; false (the agent told why) when it is not filled correctly.
bool SearchCriterion(TOfflineMessageSearch &search)
{
    // The kind is compared with texts in the current language, so the search box has to offer
    // exactly those texts. Without a view both strings are empty.
    const OfflineMessageListView *view = CurrentOfflineMessageListView();
    const QString sKind = view ? view->SearchKind() : QString();
    const QString sText = view ? view->SearchText().trimmed() : QString();
    if (sKind == TextIn(SEARCH_DATE, nLanguage)) {
        // The date is checked before the test for empty text, so an empty date gets the message
        // about dates. The agent types 05/03/2024 and the search receives 2024-03-05.
        const QDate tDate = QDate::fromString(sText, QStringLiteral("dd/MM/yyyy"));
        if (!tDate.isValid()) {
            Refuse(MSG_8031);
            return false;
        }
        search.sDate = tDate.toString(QStringLiteral("yyyy-MM-dd"));
        return true;
    }
    // The prompt still standing in the box counts as no text.
    if (sText.isEmpty() || sText == TextIn(SEARCH_PROMPT, nLanguage)) {
        Refuse(MSG_8029);
        return false;
    }
    // Exactly one field of the search is filled; a kind that matches none is refused.
    if (sKind == TextIn(SEARCH_SUBJECT, nLanguage))
        search.sSubject = sText;
    else if (sKind == TextIn(SEARCH_TO, nLanguage))
        search.sTo = sText;
    else if (sKind == TextIn(SEARCH_FROM, nLanguage))
        search.sFrom = sText;
    else {
        Refuse(MSG_8030);
        return false;
    }
    return true;
}

} // namespace

bool TValidateOfflineMessage::OfflineMessageListIn(bool bOnlyFilter, bool bShowAttachment, bool bShowImportant,
                                                   bool bShowNewMessage, bool bShowUnhandled,
                                                   TOfflineMessage_ReadStep_OPT tReadStep)
{
    // The braces fill the first four filter switches in the order they are declared, so reordering
    // the struct would silently mix them up. The others start as false.
    return ListInOut(OFFLINEMESSAGE_LIST_IN, bOnlyFilter,
                     {bShowAttachment, bShowImportant, bShowNewMessage, bShowUnhandled}, tReadStep);
}

bool TValidateOfflineMessage::OfflineMessageListOut(bool bOnlyFilter, bool bShowAttachment, bool bShowImportant,
                                                    bool bShowNewMessage, bool bShowUnhandled,
                                                    TOfflineMessage_ReadStep_OPT tReadStep)
{
    return ListInOut(OFFLINEMESSAGE_LIST_OUT, bOnlyFilter,
                     {bShowAttachment, bShowImportant, bShowNewMessage, bShowUnhandled}, tReadStep);
}

// Runs the In and Out lists in two steps. The first step starts a read and returns with the list
// still marked as updating and disabled; the later step copies the rows, rebuilds the groups and
// frees the list. A filter change skips the read and rebuilds from the rows already held. Every
// path that starts no read has to clear bUpdating itself, or later first steps would be turned
// away.
bool TValidateOfflineMessage::ListInOut(TOfflineMessage_List_OPT tList, bool bOnlyFilter,
                                        const TOfflineMessageFilters &requested, TOfflineMessage_ReadStep_OPT tReadStep)
{
    const QString sName = OperationName(tList);
    TListParts list = Parts(tList);
    const bool bIn = tList == OFFLINEMESSAGE_LIST_IN;
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const bool bDone = guarded<bool>(QStringLiteral("TValidateOfflineMessage.") + sName, LOG_TYPE_VALIDATE,
                                     duringProcess(sName), false, [&] {
        // Only a reading of the In list waits for the request for more messages; a mere filter
        // change goes on, since it reads nothing new.
        if (bIn && !bOnlyFilter && info.tGettingMoreStep != OFFLINEMESSAGE_GETTINGMORE_NONE) {
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, TextIn(MSG_8037, nLanguage), 2);
            return true;
        }
        // Only a first step is turned away. The later step must pass, because it finds the flag
        // still on from the first step and is the one that clears it.
        if (list.bUpdating && tReadStep == OFFLINEMESSAGE_READ_FIRSTSTEP)
            return true;
        list.bUpdating = true;
        SetEnabled(tList, false);
        StartBusyBar(info.nProgressBarStep);
        const TOfflineMessageFilters filters = WithViewFilters(requested);

        if (tReadStep == OFFLINEMESSAGE_READ_FIRSTSTEP && !bOnlyFilter) {
            // Remembers the total as it stood before the read.
            list.nLastReadedCnt = bIn ? info.nTotalMessagesListIn : info.nTotalMessagesListOut;
            int nCountTabOpen = 0;
            const QString sHeld = HeldHistIDs(tList, nCountTabOpen);
            // Cleared before the read starts, as the later step uses this flag to decide whether a
            // rebuild is needed.
            list.bArrayChanged = false;
            if (MyFilaMensageriaReceptivo.sFilaIn.trimmed().isEmpty()) {
                // Without a queue nothing can be read; say so once a login, not at every refresh.
                if (!bNoQueueLogged)
                    WriteLog(QStringLiteral("TValidateOfflineMessage.") + sName, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                             TextIn(NO_QUEUE, nLanguage));
                bNoQueueLogged = true;
                if (OfflineMessageListView *view = CurrentOfflineMessageListView())
                    view->ShowNoQueue();
            } else if (bIn ? OfflineMessageReads::ReadOfflineMessageIn(nCountTabOpen > 0, nCountTabOpen, sHeld)
                           : OfflineMessageReads::ReadOfflineMessageOut(nCountTabOpen > 0, nCountTabOpen, sHeld)) {
                // Leaves bUpdating on and the list disabled on purpose: the read is under way and
                // the later step ends the update.
                return true;
            }
            // No read started, so no ready flag will come: the list goes back to idle now.
            list.bUpdating = false;
            // Starting no read still counts as done, so the result is true although the list was
            // not rebuilt.
            SetEnabled(tList, true);
            return true;
        }

        if (!bOnlyFilter && !list.bArrayChanged) {
            // The read stored nothing new: the last build stays as it is.
            list.bUpdating = false;
            SetEnabled(tList, true);
            ReselectAfterBuild(tList);
            return true;
        }
        // The build works on these local variables, filled in one call, so the rows and their
        // total belong together.
        int nTotal = 0;
        QList<QStringList> vRows;
        TUnidimensionalOfflineMessageDBInfoArray vFlags;
        if (!(bIn ? SetLocalOfflineMessageInVariables(nTotal, vRows, vFlags)
                  : SetLocalOfflineMessageOutVariables(nTotal, vRows, vFlags))) {
            list.bUpdating = false;
            SetEnabled(tList, true);
            return false;
        }
        // Runs only after a read. A filter change shows other rows of the same messages, which are
        // not new.
        if (bIn && !bOnlyFilter)
            AnnounceNewMessages(vRows, nTotal);
        // A filter change starts over: no message stays selected in the
        // preview, nor in a list not shown, to come back when it is shown;
        // the group of the newest message shown opens.
        if (bOnlyFilter) {
            list.nSelectedPos = -1;
            ClearSelection(tList);
        }
        // Must come before ReselectAfterBuild, which looks up the remembered message in the groups
        // and pages written here.
        Build(tList, vRows, nTotal, filters);
        if (bIn)
            OfflineMessageNotifyInfo();
        list.bUpdating = false;
        SetEnabled(tList, true);
        // Skipped after a filter change, which has just dropped the selection.
        if (!bOnlyFilter)
            ReselectAfterBuild(tList);
        return true;
    });
    // Puts the list back to idle after any false result, so that a failure cannot leave it
    // disabled and refusing new reads. Repeating this after a path that already did it does no
    // harm.
    if (!bDone) {
        list.bUpdating = false;
        SetEnabled(tList, true);
    }
    return bDone;
}

// Follows the same two steps as the In and Out lists, but has no queue check, no held rows and no
// change flag: each result is built anew. It returns false when the criterion is refused or the
// search does not start.
bool TValidateOfflineMessage::OfflineMessageListSearch(bool bOnlyFilter, bool bShowAttachment, bool bShowImportant,
                                                       bool bShowNewMessage, bool bShowUnhandled,
                                                       TOfflineMessage_ReadStep_OPT tReadStep)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const bool bDone = guarded<bool>(QStringLiteral("TValidateOfflineMessage.OfflineMessageListSearch"), LOG_TYPE_VALIDATE,
                                     duringProcess(QStringLiteral("OfflineMessageListSearch")), false, [&] {
        // A second search is ignored while one is running, and so is a filter change sent as a
        // first step.
        if (info.bUpdatingListSearch && tReadStep == OFFLINEMESSAGE_READ_FIRSTSTEP)
            return true;
        info.bUpdatingListSearch = true;
        SetEnabled(OFFLINEMESSAGE_LIST_SEARCH, false);
        StartBusyBar(info.nProgressBarStep);
        if (tReadStep == OFFLINEMESSAGE_READ_FIRSTSTEP && !bOnlyFilter) {
            // A new search starts from an empty list with both groups folded,
            // also when its criterion is refused; its result opens one again.
            if (OfflineMessageListView *view = CurrentOfflineMessageListView())
                view->FoldGroups(OFFLINEMESSAGE_LIST_SEARCH);
            // Cleared before the empty build, so that ReselectAfterBuild finds no message to
            // select again.
            sSelectedSearchHistID.clear();
            Build(OFFLINEMESSAGE_LIST_SEARCH, {}, 0, WithViewFilters({}));
            ReselectAfterBuild(OFFLINEMESSAGE_LIST_SEARCH);
            TOfflineMessageSearch search;
            // The criterion is tested first, so a refused one never reaches the search. When the
            // search starts, the list stays disabled until its result is built.
            if (SearchCriterion(search) && OfflineMessageReads::SearchOfflineMessage(search))
                return true;
            info.bUpdatingListSearch = false;
            SetEnabled(OFFLINEMESSAGE_LIST_SEARCH, true);
            return false;
        }
        int nTotal = 0;
        QList<QStringList> vRows;
        // The flag is still on here; the check after the guarded block turns it off and enables
        // the list.
        if (!SetLocalOfflineMessageSearchVariables(nTotal, vRows))
            return false;
        // A search's result, or a filter change, starts with no message selected.
        info.nSelectedMessageSearchPos = -1;
        // Done before the build, so the old selection does not carry over to rows that now hold
        // other messages.
        ClearSelection(OFFLINEMESSAGE_LIST_SEARCH);
        Build(OFFLINEMESSAGE_LIST_SEARCH, vRows, nTotal,
              WithViewFilters({bShowAttachment, bShowImportant, bShowNewMessage, bShowUnhandled}));
        info.bUpdatingListSearch = false;
        SetEnabled(OFFLINEMESSAGE_LIST_SEARCH, true);
        return true;
    });
    if (!bDone) {
        info.bUpdatingListSearch = false;
        SetEnabled(OFFLINEMESSAGE_LIST_SEARCH, true);
    }
    return bDone;
}

// Groups the rows and shows page 1 of every group. The grouping is done even without a view, so
// the list's state is current when other methods use it.
void TValidateOfflineMessage::Build(TOfflineMessage_List_OPT tList, const QList<QStringList> &vRows, int nTotal,
                                    const TOfflineMessageFilters &filters)
{
    TListParts list = Parts(tList);
    // One time serves the whole build, so all rows are grouped against the same day even if
    // midnight passes meanwhile.
    const QDateTime tNow = QDateTime::currentDateTime();
    AssignGroups(vRows, nTotal, filters, tList == OFFLINEMESSAGE_LIST_SEARCH, tNow, list.dynamic, list.groups,
                 list.nGroups);
    OfflineMessageListView *view = CurrentOfflineMessageListView();
    if (!view)
        return;
    int nNewest = -1;
    for (int g = 0; g < list.nGroups; ++g) {
        const auto tGroup = static_cast<TOfflineMessage_Parent_OPT>(list.tFirstGroup + g);
        const QList<TOfflineMessageEntry> vEntries = EntriesOfPage(vRows, list.dynamic, tGroup, 1, tNow);
        // The first entry of a group has its highest row index, and the highest of them all is the
        // newest. If today's first is row 40 and yesterday's is row 31, today's group opens.
        if (!vEntries.isEmpty() && vEntries.first().nRow > nNewest)
            nNewest = vEntries.first().nRow;
        view->ShowGroup(tList, tGroup, list.groups[g], vEntries);
    }
    // The group of the newest message shown opens at every rebuild, though the
    // agent had folded it; a message selected stays so.
    if (nNewest >= 0)
        view->ExpandGroup(tList, list.dynamic.vRows.at(nNewest).tParent);
    // The search switch is enabled only when the result has something to show.
    if (tList == OFFLINEMESSAGE_LIST_SEARCH && nNewest >= 0)
        view->EnableSearchSwitch();
}

// Shows another page from the grouping of the last build; rows are neither read anew nor
// regrouped.
bool TValidateOfflineMessage::OfflineMessageListChangePage(TOfflineMessage_List_OPT tList,
                                                           TOfflineMessage_Parent_OPT tGroup, int nPage)
{
    return guarded<bool>(QStringLiteral("TValidateOfflineMessage.OfflineMessageListChangePage"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("OfflineMessageListChangePage")), false, [&] {
        TListParts list = Parts(tList);
        const int g = tGroup - list.tFirstGroup;
        // Refuses a group that does not belong to this list, which would index outside groups, and
        // any change while the list is updating.
        if (g < 0 || g >= list.nGroups || list.bUpdating)
            return false;
        TOfflineMessageGroupPage &page = list.groups[g];
        // Keeps the page in range: of 3 pages, a request for 5 gives 3 and one for 0 gives 1. An
        // empty group has 0 pages, and the inner max keeps the upper bound at 1.
        page.nCurrentPage = std::clamp(nPage, 1, std::max(1, page.nTotalPages));
        int nTotal = 0;
        QList<QStringList> vRows;
        const bool bCopied = SetLocalOfflineMessageVariables(tList, nTotal, vRows);
        if (!bCopied)
            return false;
        const QList<TOfflineMessageEntry> vEntries =
            EntriesOfPage(vRows, list.dynamic, tGroup, page.nCurrentPage, QDateTime::currentDateTime());
        // Another page forgets the message the list remembered: a later read must not select it again.
        ClearSelection(tList);
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        if (tList == OFFLINEMESSAGE_LIST_IN)
            info.sSelectedMessageInHistID.clear();
        else if (tList == OFFLINEMESSAGE_LIST_OUT)
            info.sSelectedMessageOutHistID.clear();
        else
            sSelectedSearchHistID.clear();
        if (OfflineMessageListView *view = CurrentOfflineMessageListView())
            view->ShowGroup(tList, tGroup, page, vEntries);
        return true;
    });
}

void TValidateOfflineMessage::AnnounceNewMessages(const QList<QStringList> &vRows, int nTotal)
{
    // A set counts a repeated id once, and rows with a blank id are left out.
    QSet<QString> vIds;
    for (int r = 0; r < nTotal && r < vRows.size(); ++r)
        if (!vRows.at(r).value(MessageRow::hist_cod).trimmed().isEmpty())
            vIds.insert(vRows.at(r).value(MessageRow::hist_cod).trimmed());
    // The first read of a login finds the messages that were already there.
    const qsizetype nNew = bInReadOnce ? (vIds - vSeenInHistIDs).size() : 0;
    // Ids are added and none is removed here, so a message that leaves the list and comes back is
    // not announced again. With 1 and 2 seen, a read of 2, 3 and 4 announces two messages.
    vSeenInHistIDs.unite(vIds);
    // Set after the first call even if the list was empty, so whatever arrives next counts as new.
    bInReadOnce = true;
    if (nNew <= 0)
        return;
    const OfflineMessageListView *view = CurrentOfflineMessageListView();
    // The unread mark is for an agent who is not looking at the messages; with the tab shown it is
    // not set.
    if (!view || !view->OfflineTabShown())
        MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn = true;
    const QString sText = QString::number(nNew) + TextIn(nNew == 1 ? NEW_MESSAGE : NEW_MESSAGES, nLanguage);
    WriteLog(QStringLiteral("TValidateOfflineMessage.OfflineMessageListIn"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, sText);
    // Popup and sound have separate switches, so either can come without the other, while the log
    // line is written in both cases.
    if (MyAppControl.MyNotifications.bMensageriaPopupInfoAct)
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sText, 5);
    if (MyAppControl.MyNotifications.bMensageriaPopupAudioAct && Validate)
        Validate->PlayAudioGeneric(MyAppControl.MyTelephonyInfo.nAudioDeviceOut,
                                   MyAppInfo.sAppFilePath + QStringLiteral("Lib/") + MyConfigInfo.sBeepOfflineMessageFileName);
}

// Restores the selection after the rows have moved. A message is recognised by its id, because its
// row index may differ from one build to the next.
void TValidateOfflineMessage::ReselectAfterBuild(TOfflineMessage_List_OPT tList)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const QString sHistID = (tList == OFFLINEMESSAGE_LIST_IN    ? info.sSelectedMessageInHistID
                             : tList == OFFLINEMESSAGE_LIST_OUT ? info.sSelectedMessageOutHistID
                                                                : sSelectedSearchHistID)
                                .trimmed();
    TListParts list = Parts(tList);
    // The rebuilt row of the list's message, when its entry is on its group's page.
    int nLive = -1;
    // Walks from the newest row and stops at the first one with the id, even if that row is not on
    // the page shown. An empty id skips the search and leaves nLive at -1.
    for (int r = static_cast<int>(list.dynamic.vRows.size()) - 1; r >= 0 && !sHistID.isEmpty(); --r) {
        const TOfflineMessageListRow &row = list.dynamic.vRows.at(r);
        if (row.sHistID.trimmed() != sHistID)
            continue;
        const int g = row.tParent - list.tFirstGroup;
        // A row hidden by the filters has page -1 and so fails here, whatever old group it still
        // carries.
        if (g >= 0 && g < list.nGroups && row.nPagePos >= 1 && row.nPagePos == list.groups[g].nCurrentPage)
            nLive = r;
        break;
    }
    // With no list selected, this one counts as shown, so its remembered message can be selected
    // again.
    const bool bShown =
        info.tSelectedMessageList == tList || info.tSelectedMessageList == OFFLINEMESSAGE_LIST_NONE;
    OfflineMessageListView *view = CurrentOfflineMessageListView();
    if (!bShown || (list.nSelectedPos >= 0 && nLive >= 0)) {
        // The preview stays as it is, on its page: another list is shown, or
        // the message it shows is still listed. Only the lit entry follows the rows.
        list.nSelectedPos = nLive;
        if (view)
            view->MarkSelected(tList, nLive);
        return;
    }
    // Here a live row means that the list had no selected position, so the message is selected
    // afresh. Without one, the message is gone from the page and the selection is cleared.
    if (nLive >= 0)
        OfflineMessageSelect(tList, nLive, false);
    else
        ClearSelection(tList);
}
