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
#include "crm/list/ListSteps.h"

namespace {

// Null while there is no contacts tab.
ContactsListPage *Page()
{
    ContactsTab *tab = CurrentContactsTab();
    return tab ? tab->ListPage() : nullptr;
}

// A view and its slot share the index n. The ids are compared as text, so both must be written
// alike; the list keeps its ids as ten digits.
bool OpenInView(const QString &sContactID)
{
    const auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
    for (std::size_t n = 0; n < views.size(); ++n)
        if (views[n].bUsed && MyContactsModule.MyContactsViewSlots[n].sContactID == sContactID)
            return true;
    return false;
}

// The contacts list's parts for the shared list steps; filters choose the rows.
struct TContactsListParts {
    // The functions in parts capture this, so the object must stay where it was built and outlive
    // every use of parts; a copy would still call into the first one.
    explicit TContactsListParts(TValidateCRM &crm, const TContactsListFilters &filters);

    // A reference to the shared record, so counts made through it remain after this object is
    // gone. It must stay declared before parts, whose initializer uses it.
    TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    // Taken once per object, so that all rows of one pass are judged by the same ages.
    const std::array<int, 5> vThresholds = ContactRows::AgeThresholds();
    TListParts parts;
};

TContactsListParts::TContactsListParts(TValidateCRM &crm, const TContactsListFilters &filters)
    : parts{QStringLiteral("Contacts"),
            MyAppControl.MyCRMInfo.MyContacts,
            MyContactsModule.MyContactsListPageInfo,
            list.nTotal,
            list.nTotalPresented,
            list.sContactID,
            list.nPagePos,
            sFreeContactID,
            CONTACTS_LIST_COD,
            Page,
            [&crm](TListTable &t) { return crm.SetLocalContactsVariables(t.nTotal, t.vTable, t.vFlags); },
            [this, filters](const QStringList &vRow) {
                // This test changes nothing, while the next function also counts; running that one
                // twice over the same rows without the reset would double the counters.
                return ContactRows::Presented(filters, ContactRows::Derive(vRow, vThresholds));
            },
            [this, filters](const QStringList &vRow) {
                const TContactRowAttributes row = ContactRows::Derive(vRow, vThresholds);
                const bool bPresented = ContactRows::Presented(filters, row);
                // Only rows that pass the filters are counted, so the two counters refer to the
                // presented rows and not to the whole table.
                if (bPresented) {
                    list.nTotalNotViewed += row.bViewed ? 0 : 1;
                    list.nTotalNotContacted += row.bContacted ? 0 : 1;
                }
                return bPresented;
            },
            [this] { list.nTotalNotViewed = list.nTotalNotContacted = 0; },
            {},
            [this] { return std::vector<int>{list.nTotalPresented, list.nTotalNotViewed, list.nTotalNotContacted}; },
            [this](int nRow, const QStringList &vRow, int nTop) {
                Page()->BuildEntry(nRow, ContactRows::Derive(vRow, vThresholds), vRow[CONTACTS_LIST_DOC01],
                                   OpenInView(vRow[CONTACTS_LIST_COD]), nTop);
            }}
{
}

} // namespace

// The first step starts the read and the second works on the rows it brought; any step other than
// CRM_CONTACT_READ_FIRSTSTEP is taken as the second. The lambdas hold what is particular to
// contacts, and the shared list steps receive them.
bool TValidateCRM::ContactsList(const TContactsListSearch &searchIn, bool bOnlyFilter, const TContactsListFilters &filters,
                                TCRM_Contacts_ReadStep_OPT tReadStep)
{
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    const TContactsListParts list(*this, filters);
    const auto refused = [&] {
        // Re-filtering is let through even while a read is under way. Otherwise a running read
        // makes this tell the user and answer true.
        if (contacts.tGettingMoreStep == CRM_CONTACT_GETTINGMORE_NONE || bOnlyFilter)
            return false;
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(ContactsTexts::MSG_7070), nInfoSeconds);
        return true;
    };
    const auto startRead = [&] {
        // A copy is needed because the placeholder texts are cleared from it below. Left in, a
        // placeholder would be searched for as if typed, and would also make the search count as
        // not empty.
        TContactsListSearch search = searchIn;
        const QString sPlaceholder = Tr(ContactsTexts::SEARCH_PLACEHOLDER);
        if (search.sDescricao01 == sPlaceholder)
            search.sDescricao01.clear();
        if (search.sDescricao02 == sPlaceholder)
            search.sDescricao02.clear();
        TContactsListDynamic &dynamic = MyContactsModule.MyContactsListDynamic;
        // The counters start from zero so that figures of the previous list do not stay during the
        // read.
        dynamic.nTotalPresented = dynamic.nTotalNotViewed = dynamic.nTotalNotContacted = 0;
        TContactsListScope scope;
        QStringList vOpenIDs;
        const auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
        // Views with bInserting set are passed over, so they neither use up room in the row limit
        // nor add an id to leave out.
        for (std::size_t n = 0; n < views.size(); ++n)
            if (views[n].bUsed && !MyContactsModule.MyContactsViewSlots[n].bInserting)
                vOpenIDs.append(MyContactsModule.MyContactsViewSlots[n].sContactID);
        // Count and ids come from the same list and so agree: three ids mean three rows fewer to
        // read and three contacts left out.
        scope.nCountTabOpen = static_cast<int>(vOpenIDs.size());
        scope.sNotInContactsID = vOpenIDs.join(QStringLiteral(", "));
        return ContactReads::GetContactsList(search, scope, !vOpenIDs.isEmpty());
    };
    const bool bFirstStep = tReadStep == CRM_CONTACT_READ_FIRSTSTEP;
    return ListSteps(list.parts).List(bOnlyFilter, bFirstStep, !bFirstStep, refused, {}, startRead);
}

bool TValidateCRM::PresentContactsList(const TContactsListFilters &filters, bool bOnlyFilter)
{
    // The parts are built anew for each call, which brings in the current filters and thresholds.
    const TContactsListParts list(*this, filters);
    return ListSteps(list.parts).Present(bOnlyFilter);
}

bool TValidateCRM::ContactsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage,
                                          const TContactsListFilters &filters)
{
    // Paging needs the same filters as the presentation, because they decide which rows count
    // towards a page.
    const TContactsListParts list(*this, filters);
    return ListSteps(list.parts).ChangePage(tPage, bForceFirstPage);
}
