#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/Enumerations.h"
#include "core/records/ModuleRecords.h"
#include "crm/contact_view/build/ContactViewDisplay.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/edit/ContactSaveTransaction.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/leads/list/LeadsListStatement.h"
#include "crm/list/ListTableCopy.h"
#include "crm/proposals/list/ProposalsListStatement.h"
#include "crm/tickets/TicketsModuleRecord.h"

#include <QList>
#include <QStringList>

#include <mutex>
#include <vector>

class QWidget;
struct TContactLeadData;

// The CRM controller: contacts, leads, proposals, tickets and the datebook.
// Its methods act on MyAppControl.MyCRMInfo; the contacts tab's controls are
// reached through CurrentContactsTab(), so that every method also runs
// without the window.
class TValidateCRM
{
public:
    TValidateCRM();
    ~TValidateCRM();
    TValidateCRM(const TValidateCRM &) = delete;
    TValidateCRM &operator=(const TValidateCRM &) = delete;

    // Asks the pool for more leads, and cancels a pending request; true when
    // the pool's procedure ran.
    bool RequestMoreLeads(int nCountRequest);
    bool CancelRequestMoreLeads(int nMotivo);

    // The contacts list table, copied or flagged under crsContacts: the only
    // ways the user-interface thread reaches it.
    bool SetLocalContactsVariables(int &nTotal, QList<QStringList> &vTable, std::vector<TCRMGenericDBInfo> &vFlags);
    bool SetUsedByOpenedTabContactsVariable(int nRow, bool bValue);

    // The list in two steps: the first starts the read (or, with bOnlyFilter,
    // filters and pages the rows already read), the second shows what the
    // read brought.
    bool ContactsList(const TContactsListSearch &search, bool bOnlyFilter, const TContactsListFilters &filters,
                      TCRM_Contacts_ReadStep_OPT tReadStep);
    bool ContactsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage, const TContactsListFilters &filters);

    // The view slots: the first free one (or -1), opening from a list row,
    // for a new contact, and by id.
    int FindFree_ContactsViewDynamic();
    // A new contact made from a lead (pLead) starts with the lead's data.
    bool ContactsViewAtContactsList(TCRM_Contact_View_OPT tType, bool bIndication, const QString &sIndicationContactID,
                                    int nListRow, const TContactLeadData *pLead = nullptr);
    bool ContactsViewAtIndicationsList(const QString &sContactID, int nHotLead, int tOrigin, bool bVisualized,
                                       bool bContacted, bool bIndication);
    bool ContactEditAtContactsList(int nListRow);
    // Builds the whole view of the slot the opening reserved and shows it.
    // False when nothing could be shown (no personal row, message 7003, or a
    // failed build): every control made is freed and the opener frees the slot.
    bool BuildTab_ContactsViewDynamic(const TContactViewOpening &opening);

    // Stores what the agent changed in the slot's view and, once stored,
    // closes it and shows the list; a refused or failed save keeps the view
    // with everything typed. True unless something unforeseen failed.
    // With bExecXFer a stored contact is also handed to the agent sDestAgentCod.
    bool ContactSaveEdit(int nArrayPosToUse, bool bExecXFer = false, const QString &sDestAgentCod = QString());
    // Closes the slot's view: its list row released and painted as not open,
    // its strip, state, values and controls freed (once the current event is
    // done, so a view's own image may call it). False when the list could not
    // be reached; the view closes all the same.
    bool ContactCancelEdit(int nArrayPosToUse);
    // The company's rules for the 26 optional contact fields.
    bool GetContactsFieldIsVisible(TCRM_Contacts_Fields_OPT tContactField);
    bool GetContactsFieldIsReadOnly(TCRM_Contacts_Fields_OPT tContactField);

    // The tab strip on the list's action bar or on a view's.
    bool ContactBuild_TabControl(QWidget *tOwner, bool bOnlyResize);
    bool ContactFree_TabControl();
    bool ContactUpdate_TabControlAsModified(int nArrayPosToUse);

    // The leads list table, copied or flagged under crsLeads: the only ways
    // the user-interface thread reaches it.
    bool SetLocalLeadsVariables(int &nTotal, QList<QStringList> &vTable, std::vector<TCRMGenericDBInfo> &vFlags);
    bool SetUsedByOpenedTabLeadsVariable(int nSlot, bool bValue);

    // The leads list in two steps, as the contacts list; bPesquisarInativos
    // lets a search reach inactive leads, and the campaign and mailing of the
    // search are (parts of) names.
    bool LeadsList(bool bPesquisarInativos, const TLeadsListSearch &search, bool bOnlyFilter,
                   const TContactsListFilters &filters, TCRM_Leads_ReadStep_OPT tReadStep);
    bool LeadsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage, const TContactsListFilters &filters);
    // Shows the lead view and opens the lead of a list slot in it.
    bool LeadEditAtLeadsList(int nSlot);
    // Opens the lead of a list slot: a blocked lead, or an inactive one the
    // agent may not search, is refused; a slot with no entry opens nothing.
    bool LeadsViewAtLeadsList(int nSlot);
    // Opens a lead by id; the lead already open stays as it is.
    bool LeadsViewAtIndicationsList(const QString &sLeadID);
    // Builds the view of the lead read last (nListPos: the list slot it
    // holds, -1 when opened by id). A lead without data shows the list and
    // leaves no earlier lead in the view. False only when the build failed.
    bool BuildTab_LeadsViewDynamic(int nListPos, bool bInactive);
    // Closes the lead view: the lead's list row released, the view's rows,
    // record and countdown cleared, the list shown and, with bLeadUpdateList,
    // read again. False when the list could not be reached; the view closes
    // all the same.
    bool LeadCancelEdit(bool bLeadUpdateList);
    // Stores the agent's note (asking for one first), the event "editData" and
    // the phones added in the view, then the pin flag or, with bExecXFer, hands
    // the lead to the agent sDestAgentCod; ends with the cancel unless the
    // agent chose to write a note first. False only when something failed unforeseen.
    bool LeadSaveEdit(bool bExecXFer, const QString &sDestAgentCod);
    // Makes the lead inactive with reason 403 and closes the view; true when
    // it was deactivated (a failure keeps the view open).
    bool LeadDeleteLead(const QString &sLeadID);

    // The proposals list table, copied or flagged under crsProposals.
    bool SetLocalProposalsVariables(int &nTotal, QList<QStringList> &vTable, std::vector<TCRMGenericDBInfo> &vFlags);
    bool SetUsedByOpenedTabProposalsVariable(int nRow, bool bValue);
    // The proposals list in two steps: the first starts the read with the
    // search's criteria, the second shows what the read brought.
    bool ProposalsList(const TProposalsListSearch &search, bool bOnlyFilter, TCRM_Proposals_ReadStep_OPT tReadStep);
    bool ProposalsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage);
    // Opens the proposal of a list row (any row out of range: none) in the proposal view.
    void ProposalEditAtProposalsList(int nRow);

    // The ticket workspace: ten view slots for new tickets. Nothing of a
    // ticket is read or stored, so the list operations answer false.
    int FindFree_TicketsViewDynamic();
    bool TicketsViewAtTicketsList(TCRM_Ticket_View_OPT tType);
    bool TicketBuild_TabControl(QWidget *tOwner, bool bOnlyResize);
    bool TicketFree_TabControl();
    bool BuildTab_TicketsViewDynamic(const TTicketViewOpening &opening);
    bool TicketsList(TCRM_Tickets_ReadStep_OPT tReadStep);
    bool TicketsListChangePage(TPagination_Page_OPT tPage, bool bForceFirstPage);
    // Closes the slot as an unconfirmed cancel does and shows the list.
    bool TicketSaveEdit(int nArrayPosToUse);
    // Frees the strip and the slot's view (the frame stays for the run) and
    // returns the slot to free.
    bool TicketCancelEdit(int nArrayPosToUse);
    // The slot's company grid from the search's results, or with
    // bUpdateImgEditOnly its select pictures drawn again.
    bool TicketCreateSelectContactSearch(int nArrayPosToUse, bool bUpdateImgEditOnly);

    // Guard the contacts, leads, proposals and datebook lists; never two at once.
    std::mutex crsContacts;
    std::mutex crsLeads;
    std::mutex crsProposals;
    std::mutex crsDatebook;

private:
    // Each list's shared table, with its lock.
    TListTableSource ContactsTable();
    TListTableSource LeadsTable();
    TListTableSource ProposalsTable();
    // The list's second step, and the re-filter: pages and entries from a copy of the table.
    bool PresentContactsList(const TContactsListFilters &filters, bool bOnlyFilter);
    // Claims a slot and reads its contact into it, for a contact that exists.
    void ClaimAndRead(int nSlot, const QString &sContactID);
    // Shows the contact's open view, or opens it in a free slot, then the
    // strip and the "viewData" event; false when no slot was free.
    bool OpenExisting(const QString &sSender, const QString &sContactID, const TContactViewOpening &opening);
    // Gives a slot whose view could not be built back: free, and its list row released.
    void FreeUnbuiltSlot(int nSlot, int nListRow);
    void HideOpenViews();
    // The answer of the database to a save, back on the user-interface thread.
    void ContactSaved(int nSlot, const QString &sContactID, bool bForward, const QList<TContactWrite> &vWrites,
                      const ContactSaveTransaction::TResult &result);
    // The list read again after a new contact or a forward.
    void RefreshContactsList();
    // The list entry of a saved contact shows its new name and document.
    void UpdateListEntry(int nSlot);
    void ShowListWithNoFreeSlot();
    // The leads list's layout from a copy of the table.
    bool PresentLeadsList(const TContactsListFilters &filters, bool bOnlyFilter);
    bool PresentProposalsList(bool bOnlyFilter);
};

extern TValidateCRM *ValidateCRM;
