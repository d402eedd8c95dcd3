// The contacts list's two steps, its re-filter and its pages.

#include "crm/ValidateCRM.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/CRMLook.h"
#include "crm/contacts/ContactReads.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"
#include "ui/shell/reads/BusyBars.h"

namespace {

ContactsListPage *Page()
{
    ContactsTab *tab = CurrentContactsTab();
    return tab ? tab->ListPage() : nullptr;
}

bool OpenInView(const QString &sContactID)
{
    const auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
    for (std::size_t n = 0; n < views.size(); ++n)
        if (views[n].bUsed && MyContactsModule.MyContactsViewSlots[n].sContactID == sContactID)
            return true;
    return false;
}

// Frees the entries of page 1 and forgets every row's page.
void ClearEntries(TContactsListDynamic &list)
{
    for (int k = list.nTotal - 1; k >= 0; --k) {
        if (list.nPagePos[static_cast<std::size_t>(k)] == 1)
            if (ContactsListPage *page = Page())
                page->DestroyEntry(k);
        list.sContactID[static_cast<std::size_t>(k)] = sFreeContactID;
        list.nPagePos[static_cast<std::size_t>(k)] = -1;
    }
}

void EndUpdating(TCRMContactsInfo &contacts)
{
    contacts.bUpdatingList = false;
    if (ContactsListPage *page = Page())
        page->EndUpdate(true);
}

} // namespace

bool TValidateCRM::ContactsList(const TContactsListSearch &searchIn, bool bOnlyFilter, const TContactsListFilters &filters,
                                TCRM_Contacts_ReadStep_OPT tReadStep)
{
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    const bool bResult = guarded(QStringLiteral("TValidateCRM.ContactsList"), LOG_TYPE_VALIDATE,
                                 duringProcess(QStringLiteral("ContactsList")), false, [&] {
        if (contacts.tGettingMoreStep != CRM_CONTACT_GETTINGMORE_NONE && !bOnlyFilter) {
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(ContactsTexts::MSG_7070), nInfoSeconds);
            return true;
        }
        if (contacts.bUpdatingList && tReadStep == CRM_CONTACT_READ_FIRSTSTEP)
            return true;
        contacts.bUpdatingList = true;
        if (ContactsListPage *page = Page())
            page->BeginUpdate(true);
        contacts.nProgressBarStep = 0;
        StartBusyBar(contacts.nProgressBarStep);

        TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        if (tReadStep == CRM_CONTACT_READ_FIRSTSTEP && !bOnlyFilter) {
            if (MyContactsModule.MyContactsListPageInfo.nCurrentPage > 1)
                ContactsListChangePage(PAGINATION_PAGE_PREVIOUS, true, filters);
            TContactsListSearch search = searchIn;
            const QString sPlaceholder = Tr(ContactsTexts::SEARCH_PLACEHOLDER);
            if (search.sDescricao01 == sPlaceholder)
                search.sDescricao01.clear();
            if (search.sDescricao02 == sPlaceholder)
                search.sDescricao02.clear();
            list.nTotalPresented = list.nTotalNotViewed = list.nTotalNotContacted = 0;
            TContactsListScope scope;
            QStringList vOpenIDs;
            const auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
            for (std::size_t n = 0; n < views.size(); ++n)
                if (views[n].bUsed && !MyContactsModule.MyContactsViewSlots[n].bInserting)
                    vOpenIDs.append(MyContactsModule.MyContactsViewSlots[n].sContactID);
            scope.nCountTabOpen = static_cast<int>(vOpenIDs.size());
            scope.sNotInContactsID = vOpenIDs.join(QStringLiteral(", "));
            // A read that cannot start leaves nothing to end it: the list ends its updating state now.
            if (!ContactReads::GetContactsList(search, scope, !vOpenIDs.isEmpty()))
                EndUpdating(contacts);
            return true;
        }
        if (tReadStep == CRM_CONTACT_READ_FIRSTSTEP) {
            ClearEntries(list);
        } else {
            ClearEntries(list);
            list.nTotal = 0;
        }
        const bool bPresented = PresentContactsList(filters, bOnlyFilter);
        if (bPresented)
            EndUpdating(contacts);
        return bPresented;
    });
    if (!bResult)
        EndUpdating(contacts);
    return bResult;
}

bool TValidateCRM::PresentContactsList(const TContactsListFilters &filters, bool bOnlyFilter)
{
    TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    ContactsListPage *page = Page();
    int n = 0;
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    if (!SetLocalContactsVariables(n, vTable, vFlags))
        return false;

    int nCurrentPage = 1;
    int nOnPage = 0;
    std::vector<int> vPageOne;
    if (n >= 1 || bOnlyFilter) {
        list.nTotalPresented = list.nTotalNotViewed = list.nTotalNotContacted = 0;
        const std::array<int, 5> vThresholds = ContactRows::AgeThresholds();
        for (int r = n - 1; r >= 0; --r) {
            const auto nRow = static_cast<std::size_t>(r);
            if (!vFlags[nRow].bUsedByDB) {
                list.sContactID[nRow] = sFreeContactID;
                list.nPagePos[nRow] = -1;
            } else {
                const QStringList &vRow = vTable[r];
                const TContactRowAttributes row = ContactRows::Derive(vRow, vThresholds);
                const bool bPresented = ContactRows::Presented(filters, row);
                int nTop = 0;
                if (bPresented) {
                    list.nTotalNotViewed += row.bViewed ? 0 : 1;
                    list.nTotalNotContacted += row.bContacted ? 0 : 1;
                    nTop = list.nTotalPresented * nEntryStep;
                    ++list.nTotalPresented;
                    if (++nOnPage > nCRMListPageSize) {
                        ++nCurrentPage;
                        nOnPage = 1;
                    }
                }
                list.nPagePos[nRow] = bPresented ? nCurrentPage : -1;
                list.sContactID[nRow] = vRow[CONTACTS_LIST_COD];
                if (bPresented && nCurrentPage == 1) {
                    vPageOne.push_back(r);
                    if (page)
                        page->BuildEntry(r, row, vRow[CONTACTS_LIST_DOC01], OpenInView(vRow[CONTACTS_LIST_COD]), nTop);
                }
            }
            if (!bOnlyFilter)
                ++list.nTotal;
        }
    }
    TCRMListPageInfo &pages = MyContactsModule.MyContactsListPageInfo;
    pages.nCurrentPage = 1;
    pages.nMaxPage = nCurrentPage;
    pages.nMaxMsg = list.nTotalPresented;
    if (page) {
        page->PlaceSpacer(vPageOne);
        page->ShowCounters(list.nTotalPresented, list.nTotalNotViewed, list.nTotalNotContacted);
        if (pages.nMaxPage > 1)
            page->ShowPageBar(true, ContactRows::PageLabel(1, nCRMListPageSize, list.nTotalPresented), 0, 1);
        else
            page->ShowPageBar(false, QString(), 0, 0);
    }
    return true;
}

bool TValidateCRM::ContactsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage,
                                          const TContactsListFilters &filters)
{
    ContactsListPage *page = Page();
    const bool bChanged = guarded(QStringLiteral("TValidateCRM.ContactsListChangePage"), LOG_TYPE_VALIDATE,
                                  duringProcess(QStringLiteral("ContactsListChangePage")), false, [&] {
        TCRMListPageInfo &pages = MyContactsModule.MyContactsListPageInfo;
        TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        const std::optional<ContactRows::TPageTurn> turn = ContactRows::TurnPage(pages, tPage, bForceFirstPage);
        if (!turn)
            return false;
        const int nOld = turn->nOld;
        const int nNew = turn->nNew;
        if (page) {
            page->ShowPageBar(true, turn->sLabel, turn->nPreviousIndex, turn->nNextIndex);
            page->BeginUpdate(false);
        }
        int n = 0;
        QList<QStringList> vTable;
        std::vector<TCRMGenericDBInfo> vFlags;
        if (!SetLocalContactsVariables(n, vTable, vFlags)) {
            if (page)
                page->EndUpdate(false);
            return false;
        }
        const std::array<int, 5> vThresholds = ContactRows::AgeThresholds();
        std::vector<int> vOnPage;
        int k = 0;
        for (int r = n - 1; r >= 0; --r) {
            const auto nRow = static_cast<std::size_t>(r);
            if (!vFlags[nRow].bUsedByDB)
                continue;
            if (list.nPagePos[nRow] == nOld && page)
                page->DestroyEntry(r);
            if (list.nPagePos[nRow] != nNew)
                continue;
            const TContactRowAttributes row = ContactRows::Derive(vTable[r], vThresholds);
            if (!ContactRows::Presented(filters, row))
                continue;
            vOnPage.push_back(r);
            if (page)
                page->BuildEntry(r, row, vTable[r][CONTACTS_LIST_DOC01], OpenInView(vTable[r][CONTACTS_LIST_COD]),
                                 k * nEntryStep);
            ++k;
        }
        if (page) {
            page->PlaceSpacer(vOnPage);
            page->EndUpdate(false);
        }
        return true;
    });
    if (!bChanged && page)
        page->EndUpdate(false);
    return bChanged;
}
