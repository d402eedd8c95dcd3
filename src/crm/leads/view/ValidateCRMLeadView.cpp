// The controller's openings of a lead into the lead view and the view's build.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/leads/data/LeadEvents.h"
#include "crm/leads/data/LeadMainInfoRead.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/list/LeadsListEntryPanel.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/OpenLeadID.h"
#include "platform/ui/controls/PageControl.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Does nothing when there is no leads tab, so callers need not check for one first.
void ShowListTab()
{
    if (LeadsTab *tab = CurrentLeadsTab())
        tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsList);
}

// Back on the list, only the contacted filter stays on (LeadListResetFilterFlags).
void ResetListFilters()
{
    guarded(QStringLiteral("TValidateCRM.LeadListResetFilterFlags"), LOG_TYPE_VALIDATE,
            duringProcess(QStringLiteral("LeadListResetFilterFlags")), false, [] {
        if (LeadsTab *tab = CurrentLeadsTab())
            tab->ListPage()->ResetToggles();
        return true;
    });
}

// The same text goes to the log and the tray. With bShowList false the current tab stays, as for
// the retries notice, after which the view is still built.
void RefuseView(const QString &sSender, int nLevel, TTrayMessages_OPT tBalloon, const TTextTriple &message,
            bool bShowList)
{
    const QString sMessage = Tr(message);
    WriteLog(sSender, LOG_TYPE_VALIDATE, nLevel, sMessage);
    TValidate::ShowTrayIconMessage(tBalloon, sMessage, nTrayNoticeSeconds);
    if (bShowList)
        ShowListTab();
}

// Nothing of the lead stays behind: its rows go, no lead counts as open and
// no countdown runs.
void ClearView()
{
    // Only the page's rows and countdown depend on the tab; the records below are reset with or
    // without one.
    if (LeadsTab *tab = CurrentLeadsTab()) {
        tab->ViewPage()->FreeRows();
        tab->ViewPage()->ArmAutoDial(0);
    }
    OpenLeadID::Set(sNoOpenLeadID);
    // ReleaseListRow finds the row by the open lead's ID, so a caller that has a row to free must
    // do that before coming here.
    MyLeadsModule.MyLeadsViewDynamic = TLeadsViewDynamic{};
    TLeadsViewDynamicState &state = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
    state.bModified = false;
    state.bAutoDialTimer = false;
    state.nAutoDialTimeout = 0;
    state.nAutoDialProgressPos = 0;
    MyOneSecTimer.MyControlOneSecTimer.bBuildgrdLeadsLeadsViewDatebook = false;
}

// The list row that holds the lead, -1 when the list has it no longer;
// false when the list could not be copied.
bool ListRowOf(TValidateCRM &crm, const QString &sLeadID, int &nRow)
{
    // Set first, so the caller also holds -1 when the copy fails.
    nRow = -1;
    int nTotal = 0;
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    if (!crm.SetLocalLeadsVariables(nTotal, vTable, vFlags))
        return false;
    // Table and flags are walked together, up to the shorter of the two.
    for (int r = 0; r < vTable.size() && r < static_cast<int>(vFlags.size()); ++r) {
        // Only rows flagged as in use by the read count. The ID is compared as text, so "012" does
        // not match "12" here, whereas ExpiredInList compares numbers.
        if (vFlags[static_cast<std::size_t>(r)].bUsedByDB && !vTable[r].isEmpty() && vTable[r][0] == sLeadID) {
            nRow = r;
            break;
        }
    }
    return true;
}

// The list row the open lead holds is free for the next read again.
bool ReleaseListRow(TValidateCRM &crm)
{
    // False means only that the list could not be copied. A lead that is not in the list has
    // nothing to free and counts as released.
    int nRow = -1;
    if (!ListRowOf(crm, MyLeadsModule.sLeadID, nRow))
        return false;
    if (nRow >= 0)
        crm.SetUsedByOpenedTabLeadsVariable(nRow, false);
    return true;
}

// The lead as read says it is deleted or blocked (a blocked lead is made
// inactive by the server); an empty flag counts as active.
bool ReadInactive(const TLeadsViewValues &values)
{
    // "False" with one row read is inactive; an empty text is active. With no rows the answer is
    // false too, and BuildTab_LeadsViewDynamic then refuses the view for lack of data.
    const QString sActive = values.vLeadPersonalValue[LEAD_VIEW_ACTIVE].trimmed();
    return values.nTotalLeadPersonalValue > 0 && !sActive.isEmpty() && !TUtil::StrToBoolEx(sActive);
}

// The agent's list holds the lead flagged past its service level, before the
// server has blocked it.
bool ExpiredInList(TValidateCRM &crm, const QString &sLeadID)
{
    // IDs are compared as numbers, so padding or leading zeros do not matter; an ID that is not a
    // number is never found expired.
    bool bOk = false;
    const qlonglong nLead = sLeadID.trimmed().toLongLong(&bOk);
    if (!bOk)
        return false;
    std::lock_guard lock(crm.crsLeads);
    // Slots past the last read's count keep older reads' rows: they are not the list.
    const qsizetype nRows = std::min<qsizetype>(MyLeadsModule.nTotalLeadsList, MyLeadsModule.vLeadsList.size());
    // first() needs a count within the list, hence both bounds: a total of 20 over 50 stored rows
    // looks at 20, and a negative total looks at none.
    for (const QStringList &vRow : MyLeadsModule.vLeadsList.first(std::max<qsizetype>(nRows, 0))) {
        bool bRowOk = false;
        // A text that does not parse yields 0, so bRowOk, tested after the parse, keeps such a row
        // from matching lead 0. The first matching row decides.
        if (LEADS_LIST_EXPIRED < vRow.size() && vRow[LEADS_LIST_COD].trimmed().toLongLong(&bRowOk) == nLead && bRowOk)
            return TUtil::StrToBoolEx(vRow[LEADS_LIST_EXPIRED]);
    }
    return false;
}

// Reads the lead, builds the view and, when it shows the lead, records the
// view. A lead the read finds deleted or blocked opens as the inactive view,
// whichever screen opened it.
bool OpenLead(TValidateCRM &crm, const QString &sLeadID, int nListPos, bool bInactive)
{
    // The lead shown before holds its list row no longer.
    if (MyLeadsModule.sLeadID != sNoOpenLeadID)
        ReleaseListRow(crm);
    // Comes after the release above, which looks up the previous lead's row by the ID that was
    // open until now.
    OpenLeadID::Set(sLeadID);
    MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified = false;
    LeadMainInfo::GetLeadMainInfoValues(MyLeadsModule.MyLeadsViewValues, sLeadID);
    // A list read may have laid out new rows meanwhile: the row held is the lead's, wherever it now stands.
    if (nListPos >= 0 && !ListRowOf(crm, sLeadID, nListPos))
        nListPos = -1;
    // Any one source is enough: the caller's word, the lead just read, or the list's expired flag.
    // The read must therefore come before this test.
    const bool bShownInactive =
        bInactive || ReadInactive(MyLeadsModule.MyLeadsViewValues) || ExpiredInList(crm, sLeadID);
    crm.BuildTab_LeadsViewDynamic(nListPos, bShownInactive);
    // A read without rows has already been refused by the build, so no view is recorded for it.
    if (MyLeadsModule.MyLeadsViewValues.nTotalLeadPersonalValue > 0)
        LeadEvents::InsertLeadEvents(sLeadID, QStringLiteral("viewData"), QString());
    return true;
}

// A failed parse returns 0, which could pass for an ID, so callers must test bOk before using the
// number.
int ParsedNumber(const QString &sText, bool &bOk)
{
    return sText.trimmed().toInt(&bOk);
}

} // namespace

// Builds the view from the values already read into MyLeadsModule, so the read must come first.
// nListPos is the list row to hold, -1 for none; bInactive limits the actions offered and feeds
// the countdown's choice.
bool TValidateCRM::BuildTab_LeadsViewDynamic(int nListPos, bool bInactive)
{
    const QString sSender = QStringLiteral("TValidateCRM.BuildTab_LeadsViewDynamic");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("BuildTab_LeadsViewDynamic")), false, [&] {
        const TLeadsViewValues &values = MyLeadsModule.MyLeadsViewValues;
        if (values.nTotalLeadPersonalValue <= 0) {
            // OpenLead has already set the lead as open, and this takes it back. The list row is
            // not yet marked at this point, so there is none to release.
            ClearView();
            RefuseView(sSender, LOG_LEVEL_WARNING, MSG_TRAYWARNING, LeadViewTexts::MSG_7027, true);
            return true;
        }
        // Keeps the next list read from reusing the row while the lead is open; ReleaseListRow
        // undoes it.
        if (nListPos >= 0)
            SetUsedByOpenedTabLeadsVariable(nListPos, true);
        TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
        // Starts from a blank record so that nothing of the previous lead, such as its phone
        // flags, carries over into the actions and phone rows built from it.
        view = TLeadsViewDynamic{};
        const TLeadViewReading reading = LeadViewState::Read(values, view);
        // Only a notice: the build goes on and the lead is still shown.
        if (reading.bRetriesExceeded)
            RefuseView(sSender, LOG_LEVEL_WARNING, MSG_TRAYWARNING, LeadViewTexts::MSG_7030, false);

        TLeadsViewDynamicState &state = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
        LeadsTab *tab = CurrentLeadsTab();
        // Without a tab there is no ring to count down, so the countdown is switched off and the
        // records alone stay filled.
        if (!tab) {
            state.nAutoDialTimeout = 0;
            state.bAutoDialTimer = false;
            return true;
        }
        LeadViewPage &page = *tab->ViewPage();
        const TLeadViewActions actions = LeadViewLook::Actions(bInactive, view);
        // The previous lead's rows must go before the phone and custom rows of this one are built
        // below.
        page.FreeRows();
        page.ShowState(reading);
        page.ShowMainValues(values, reading.bPinned);
        page.BuildPhoneRows(view, reading.bNoPhone, actions);
        page.BuildCustomRows(view);
        {
            // clear() would otherwise emit textChanged, and a listener could take the emptying for
            // typing by the agent.
            const QSignalBlocker blocker(page.Notes());
            page.Notes()->clear();
        }
        page.FillForwardTargets(MyLoginConf.bFoneXFerLeadAct);
        page.ShowMainPage();

        // Needs the phone rows built above, as their count goes into the choice. A result of 0
        // means no countdown, and bAutoDialTimer follows from that.
        const int nTimeout =
            LeadViewLook::AutoDialTimeout(bInactive, page.PhoneRowCount(), reading.bContacted, view.bPhoneActive[0]);
        page.ArmAutoDial(nTimeout);
        state.bAutoDialTimer = nTimeout > 0;
        state.nAutoDialTimeout = nTimeout;
        state.nAutoDialProgressPos = 0;

        page.ApplyActions(actions);
        if (auto *campaign = page.findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfoCampaign")))
            campaign->setFocus();
        return true;
    });
}

// Opens the lead of a list entry. Expired leads are refused, and inactive ones too unless the
// agent's settings allow them; each refusal leads back to the list tab. True means the request was
// dealt with, not that a lead was opened.
bool TValidateCRM::LeadsViewAtLeadsList(int nSlot)
{
    const QString sSender = QStringLiteral("TValidateCRM.LeadsViewAtLeadsList");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("LeadsViewAtLeadsList")), false, [&] {
        const std::vector<QString> &vIDs = MyLeadsModule.MyLeadsListDynamic.sLeadID;
        // An entry no longer in the list opens nothing.
        if (nSlot < 0 || nSlot >= static_cast<int>(vIDs.size()) || vIDs[static_cast<std::size_t>(nSlot)] == sNoOpenLeadID) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("No list entry at position ") + QString::number(nSlot) + QStringLiteral("."));
            ShowListTab();
            return true;
        }
        // A copy, since vIDs refers to the live record, which a list read during the opening could
        // change.
        const QString sLeadID = vIDs[static_cast<std::size_t>(nSlot)];
        QStringList vRow;
        {
            // The lock covers only the copying of the row; the checks below work on the copy, and
            // OpenLead takes crsLeads again later through ExpiredInList.
            std::lock_guard lock(crsLeads);
            if (nSlot < MyLeadsModule.vLeadsList.size())
                vRow = MyLeadsModule.vLeadsList[nSlot];
        }
        // A missing row or a short one reads as empty text instead of going out of range.
        const auto cell = [&vRow](int c) { return c < vRow.size() ? vRow[c] : QString(); };
        if (TUtil::StrToBoolEx(cell(LEADS_LIST_EXPIRED))) {
            RefuseView(sSender, LOG_LEVEL_NOTICE, MSG_TRAYINFO, LeadViewTexts::MSG_7031, true);
            return true;
        }
        // An empty flag counts as active, as in ReadInactive.
        bool bActive = true;
        if (!cell(LEADS_LIST_ACTIVE).trimmed().isEmpty())
            bActive = TUtil::StrToBoolEx(cell(LEADS_LIST_ACTIVE));
        if (!bActive && !MyLoginConf.bAgendaLeadPesquisarInativosAct) {
            RefuseView(sSender, LOG_LEVEL_NOTICE, MSG_TRAYINFO, LeadViewTexts::MSG_7064, true);
            return true;
        }
        if (LeadsTab *tab = CurrentLeadsTab())
            if (LeadsListEntryPanel *panel = tab->ListPage()->Entry(nSlot).pnlLead)
                panel->ShowViewed();
        bool bRowOk = false;
        bool bEntryOk = false;
        const int nRowID = ParsedNumber(cell(LEADS_LIST_COD), bRowOk);
        const int nEntryID = ParsedNumber(sLeadID, bEntryOk);
        // Entries and rows are separate lists, so the row is marked as viewed only if it holds
        // this entry's lead.
        if (bRowOk && bEntryOk && nRowID == nEntryID) {
            std::lock_guard lock(crsLeads);
            // The bounds are tested again because the list may have changed since the first lock
            // was let go.
            if (nSlot < MyLeadsModule.vLeadsList.size() && LEADS_LIST_VISUALIZADO < MyLeadsModule.vLeadsList[nSlot].size())
                MyLeadsModule.vLeadsList[nSlot][LEADS_LIST_VISUALIZADO] = QStringLiteral("True");
        }
        return OpenLead(*this, sLeadID, nSlot, !bActive);
    });
}

bool TValidateCRM::LeadsViewAtIndicationsList(const QString &sLeadID)
{
    const QString sSender = QStringLiteral("TValidateCRM.LeadsViewAtIndicationsList");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("LeadsViewAtIndicationsList")), false, [&] {
        if (sLeadID.trimmed().isEmpty()) {
            RefuseView(sSender, LOG_LEVEL_WARNING, MSG_TRAYWARNING, LeadViewTexts::MSG_7058, false);
            return true;
        }
        // The lead is already open: opening it again would clear the note being typed and restart
        // the countdown.
        if (sLeadID == MyLeadsModule.sLeadID)
            return true;
        // -1 because the lead was not opened from a list row, so the build marks none as held.
        // OpenLead still finds out by itself whether the lead is inactive.
        return OpenLead(*this, sLeadID, -1, false);
    });
}

bool TValidateCRM::LeadEditAtLeadsList(int nSlot)
{
    return guarded(QStringLiteral("TValidateCRM.LeadEditAtLeadsList"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("LeadEditAtLeadsList")), false, [&] {
        if (LeadsTab *tab = CurrentLeadsTab()) {
            // The view tab is brought up before the opening, because a refusal switches back to
            // the list; the other way round, the view would end up covering it.
            tab->tabLeadsLeadsView->setVisible(true);
            tab->pgcLeadsLeads->setCurrentWidget(tab->tabLeadsLeadsView);
        }
        return LeadsViewAtLeadsList(nSlot);
    });
}

bool TValidateCRM::LeadCancelEdit(bool bLeadUpdateList)
{
    bool bReleased = false;
    const bool bDone = guarded(QStringLiteral("TValidateCRM.LeadCancelEdit"), LOG_TYPE_VALIDATE,
                               duringProcess(QStringLiteral("LeadCancelEdit")), false, [&] {
        // Must run before ClearView, which resets the open lead's ID that the row is found by. A
        // failed release does not stop the closing; it only shows in the result.
        bReleased = ReleaseListRow(*this);
        ClearView();
        ShowListTab();
        ResetListFilters();
        if (bLeadUpdateList) {
            LeadsTab *tab = CurrentLeadsTab();
            // Read after ResetListFilters, so the list is read with the toggles already reset.
            const TContactsListFilters filters = tab ? tab->ListPage()->Filters() : TContactsListFilters{};
            if (MyLeadsModule.MyLeadsListPageInfo.nCurrentPage > 1)
                LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, filters);
            LeadsList(false, {}, false, filters, CRM_LEAD_READ_FIRSTSTEP);
        }
        return true;
    });
    return bDone && bReleased;
}
