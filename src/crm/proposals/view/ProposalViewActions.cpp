/*
 * Opens, saves and cancels the one proposal the view holds at a time, and connects the view's
 * controls to their handlers. An opener puts the proposal's id, campaign and contact into shared
 * records, reads a stored proposal's values, brings the page to the front and then calls the
 * build, which works from those records. Saving goes the other way: the controls are gathered into
 * a form, and a successful save ends in the same cancel that releases the list row and resets the
 * records. An opener must therefore cancel a former proposal before it fills the records, since
 * the cancel wipes them.
 */
#include "crm/proposals/view/ProposalView.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "crm/ProposalsOpeners.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/view/ProposalContactSearch.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/save/ProposalSave.h"
#include "crm/proposals/view/ProposalViewChoices.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/view/ProposalViewTexts.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// State of the open proposal: its id, campaign, contact and list row, and whether it is new or
// modified. The openers fill it and the cancel resets it.
TProposalsViewDynamic MyProposalsViewDynamic;
// The stored proposal as it was read. It must be filled before the build, which checks its counts,
// and it goes to the save together with the agent's new states.
TProposalsViewValues MyProposalViewValues;
// Addresses of a new proposal's contact. Their order is the order of the delivery list, so a list
// position is also a position here.
TContactsViewValuesAddress MyProposalCreateContactsValuesAddress;
// Addresses of a stored proposal's contact, kept apart so that showing one does not overwrite
// those offered for a new proposal.
TContactsViewValuesAddress MyProposalViewContactsValuesAddress;

namespace {

// Empty unless an entry is selected. An editable list can hold typed text while its index is -1,
// and that text is not taken as a choice.
QString Chosen(const QComboBox *combo)
{
    return combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

void ShowView()
{
    ProposalsTab *tab = CurrentProposalsTab();
    tab->pgcProposalsProposals->setCurrentWidget(tab->tabProposalsProposalView);
}

void ShowList()
{
    ProposalsTab *tab = CurrentProposalsTab();
    tab->pgcProposalsProposals->setCurrentWidget(tab->tabProposalsProposalsList);
}

// What the agent entered for a new proposal, as the save reads it.
TProposalSaveForm NewProposalForm()
{
    ProposalViewPage &p = CurrentProposalView();
    const TProposalsViewDynamic &view = MyProposalsViewDynamic;
    TProposalSaveForm form;
    // Campaign, status and contact come from the record the opener filled, not from the page, so
    // they do not depend on what the lists show.
    form.sCampaignID = view.sCampaignID;
    form.nProposalStatusCod = view.nProposalStatusCod;
    form.sContactID = view.sContactID;
    form.sContactPhoneValue = view.sContactPhoneValue;
    form.sContactDoc = p.txtProposalsProposalViewSelectContactDocValue->text();
    form.vProducts = p.productRows->Inputs();
    form.sDeliveryForm = Chosen(p.cboProposalsProposalViewSelectDeliveryFormValue);
    // A position rather than a text, -1 when nothing is chosen; it indexes what ContactAddresses
    // returns.
    form.nDeliveryAddress = p.cboProposalsProposalViewSelectDeliveryAddressValue->currentIndex();
    form.sDeliveryDate = p.txtProposalsProposalViewSelectDeliveryDateValue->text();
    form.sPaymentForm = Chosen(p.cboProposalsProposalViewSelectPaymentFormValue);
    form.sInstallments = Chosen(p.cboProposalsProposalViewSelectPaymentInstallmentsValue);
    // The typed due date and the chosen due entry are both handed over, whichever of the two
    // controls is in use.
    form.sExpirationDate = p.txtProposalsProposalViewSelectPaymentExpirationsValue->text();
    form.sExpirationChoice = Chosen(p.cboProposalsProposalViewSelectPaymentExpirationsValue);
    form.sCardName = p.txtProposalsProposalViewSelectPaymentCardNameValue->text();
    form.sCardNumber = p.txtProposalsProposalViewSelectPaymentCardNumberValue->text();
    form.sCardCVV = p.txtProposalsProposalViewSelectPaymentCardCVVValue->text();
    form.sCardMonth = Chosen(p.cboProposalsProposalViewSelectPaymentCardDateMonthValue);
    form.sCardYear = Chosen(p.cboProposalsProposalViewSelectPaymentCardDateYearValue);
    form.sCardBrand = Chosen(p.cboProposalsProposalViewSelectPaymentCardFlagValue);
    form.sBank = Chosen(p.cboProposalsProposalViewSelectPaymentBankValue);
    form.sAgency = p.txtProposalsProposalViewSelectPaymentAgencyValue->text();
    form.sAgencyDigit = p.txtProposalsProposalViewSelectPaymentAgencyDigitValue->text();
    form.sAccount = p.txtProposalsProposalViewSelectPaymentAccountValue->text();
    form.sAccountDigit = p.txtProposalsProposalViewSelectPaymentAccountDigitValue->text();
    form.nAccountType = p.cboProposalsProposalViewSelectPaymentAccountTypeValue->currentIndex();
    form.sContactForm = Chosen(p.cboProposalsProposalViewSelectContactFormValue);
    form.sContactFormStatus = Chosen(p.cboProposalsProposalViewSelectContactFormStatusValue);
    form.sExternalCod = p.txtProposalsProposalViewExternalCod->text();
    form.sObservation = p.memProposalsProposalViewObservation->toPlainText();
    // CustomFields hides the caption of a field the campaign does not have, so such a field stays
    // empty here. isHidden tells whether the label itself was hidden, so fields on a page that is
    // not in front are still read; isVisible would drop them.
    for (std::size_t k = 0; k < form.vAdditionalFields.size(); ++k)
        if (!p.lblProposalsProposalViewAdditionalFieldDesc[k]->isHidden())
            form.vAdditionalFields[k] = p.txtProposalsProposalViewAdditionalFieldValue[k]->text();
    return form;
}

// A stored proposal sends back only its product rows and the new status and notes of its three
// workflows.
TProposalUpdateForm StoredProposalForm()
{
    ProposalViewPage &p = CurrentProposalView();
    TProposalUpdateForm form;
    form.sProposalID = MyProposalsViewDynamic.sProposalID;
    form.sCampaignID = MyProposalsViewDynamic.sCampaignID;
    form.vProducts = p.productRows->Inputs();
    // Same order as the page's workflow panels: 0 proposal, 1 delivery, 2 payment. Changing one
    // order without the other would store a status under the wrong workflow.
    TProposalStatusChoice *choices[] = {&form.proposal, &form.delivery, &form.payment};
    for (std::size_t n = 0; n < 3; ++n) {
        const TProposalWorkflowPanel &w = p.vWorkflows[n];
        *choices[n] = {Chosen(w.cboNewStatus), w.memNotes->toPlainText()};
    }
    return form;
}

// The contact's addresses in the order the delivery list offers them: the save
// takes the chosen one by its position, since two addresses of one kind share a name.
QList<TProposalContactAddress> ContactAddresses()
{
    const TContactsViewValuesAddress &a = MyProposalCreateContactsValuesAddress;
    QList<TProposalContactAddress> vAddresses;
    // The same limit of five as in the names offered by the delivery list. With seven addresses
    // both stop after the fifth, so position 4 means the same address in both.
    for (int n = 0; n < a.nTotalContactAddressValue && n < 5; ++n) {
        const auto &row = a.vContactAddressValue[static_cast<std::size_t>(n)];
        vAddresses.append({row[0], row[1]});
    }
    return vAddresses;
}

// The view's record and the module's record carry the same id; setting them together keeps them
// from naming different proposals.
void SetModuleProposal(const QString &sProposalID)
{
    MyProposalsViewDynamic.sProposalID = sProposalID;
    MyProposalsModule.sProposalID = sProposalID;
}

} // namespace

namespace ProposalView {

bool ProposalsViewAtProposalsList(const TProposalViewOpening &given)
{
    return guarded(QStringLiteral("TValidateCRM.ProposalsViewAtProposalsList"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ProposalsViewAtProposalsList")), false, [&] {
        // A copy, because the list row is corrected below before the build reads it.
        TProposalViewOpening opening = given;
        TProposalsViewDynamic &view = MyProposalsViewDynamic;
        if (opening.tType == CRM_PROPOSAL_VIEW_UPDATE_BY_LIST) {
            const TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
            // A row outside the list, such as row 10 of 10, becomes -1 with an empty id, so the
            // list is not indexed past its end.
            const bool bRow = opening.nListRow >= 0 && opening.nListRow < list.nTotal;
            // Another proposal's rows and held list row go before this one is shown.
            if (view.sProposalID != sNoOpenProposalID)
                ProposalViewCancelEdit();
            opening.nListRow = bRow ? opening.nListRow : -1;
            SetModuleProposal(bRow ? list.sProposalID[static_cast<std::size_t>(opening.nListRow)] : QString());
            // A stored proposal starts unmodified, so cancelling it asks nothing until a handler
            // sets bModified.
            view.bModified = view.bInserting = false;
            view.nListRow = opening.nListRow;
            // Read before the build, which decides from these counts whether the proposal can be
            // shown.
            ProposalViewReads::GetProposalViewValues(view.sProposalID, MyProposalViewValues);
        } else {
            // Only a stored proposal is cancelled here. A new one already in progress is kept,
            // because choosing its campaign comes through this opener again and must not lose the
            // contact.
            if (!view.bInserting && view.sProposalID != sNoOpenProposalID)
                ProposalViewCancelEdit();
            SetModuleProposal(sNewProposalID);
            // A campaign chosen keeps the contact; a start from the list has none yet.
            if (opening.bHasContact || !opening.bHasCampaign) {
                // The addresses held are the former contact's: a read that fails
                // for another contact leaves none offered.
                if (opening.sContactID != view.sContactID)
                    MyProposalCreateContactsValuesAddress = {};
                view.sContactID = opening.sContactID;
                view.sContactPhoneValue = opening.sContactPhoneValue;
            }
            view.sCampaignID = opening.sCampaignID;
            view.nCampaignPosArray = opening.nCampaignPosArray;
            view.nProposalStatusCod = opening.nProposalStatusCod;
            // A new proposal counts as modified from the start, so its cancel asks first even when
            // nothing has been typed.
            view.bModified = view.bInserting = true;
            opening.nListRow = -1;
        }
        ShowView();
        return BuildTab_ProposalsViewDynamic(opening);
    });
}

bool ProposalsViewAtContactsList(const QString &sProposalID)
{
    return guarded(QStringLiteral("TValidateCRM.ProposalsViewAtContactsList"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ProposalsViewAtContactsList")), false, [&] {
        if (MyProposalsViewDynamic.sProposalID != sNoOpenProposalID)
            ProposalViewCancelEdit();
        // Set after the cancel, which would otherwise put the id back to that of no open proposal.
        SetModuleProposal(sProposalID);
        MyProposalsViewDynamic.bModified = MyProposalsViewDynamic.bInserting = false;
        // This proposal was not opened from a list row, so the cancel has no row to release.
        MyProposalsViewDynamic.nListRow = -1;
        ProposalViewReads::GetProposalViewValues(sProposalID, MyProposalViewValues);
        ShowView();
        TProposalViewOpening opening;
        // This type makes the build take the stored branch, although no list row is involved.
        opening.tType = CRM_PROPOSAL_VIEW_UPDATE_BY_LIST;
        return BuildTab_ProposalsViewDynamic(opening);
    });
}

void ProposalEditAtProposalsList(int nRow)
{
    TProposalViewOpening opening;
    opening.tType = nRow < 0 ? CRM_PROPOSAL_VIEW_INSERT_BY_LIST : CRM_PROPOSAL_VIEW_UPDATE_BY_LIST;
    opening.nListRow = nRow;
    ProposalsViewAtProposalsList(opening);
}

bool ProposalViewSaveEdit()
{
    const bool bInserting = MyProposalsViewDynamic.bInserting;
    // Nothing is open, so there is nothing to store and the call counts as done.
    if (MyProposalsViewDynamic.sProposalID == sNoOpenProposalID)
        return true;
    const ProposalSave::TResult result = bInserting ? ProposalSave::SaveNew(NewProposalForm(), ContactAddresses())
                                                    : ProposalSave::SaveStored(StoredProposalForm(), MyProposalViewValues);
    // Anything but a stored result keeps the view and its entries in place. A refusal still
    // returns true; the remaining outcomes return false.
    if (result.tOutcome != ProposalSave::TOutcome::Saved)
        return result.tOutcome == ProposalSave::TOutcome::Refused;
    // The cancel doubles as the clean-up after saving: it releases the row and empties the records
    // before the list comes to the front.
    ProposalViewCancelEdit();
    ShowList();
    return true;
}

bool ProposalViewCancelEdit()
{
    return guarded(QStringLiteral("TValidateCRM.ProposalViewCancelEdit"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ProposalViewCancelEdit")), false, [] {
        TProposalsViewDynamic &view = MyProposalsViewDynamic;
        // The row must be released before the record is reset, since the reset discards the row
        // number.
        if (view.nListRow >= 0 && ValidateCRM)
            ValidateCRM->SetUsedByOpenedTabProposalsVariable(view.nListRow, false);
        view = TProposalsViewDynamic{};
        MyProposalsModule.sProposalID = sNoOpenProposalID;
        MyProposalViewValues = TProposalsViewValues{};
        MyProposalCreateContactsValuesAddress = {};
        MyProposalViewContactsValuesAddress = {};
        // The page is emptied last, when the records no longer describe a proposal.
        EmptyView();
        return true;
    });
}

void imgProposalsProposalViewCancelClick()
{
    guarded(QStringLiteral("TfrmPrincipal.imgProposalsProposalViewCancelClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("imgProposalsProposalViewCancelClick")), false, [] {
        if (MyProposalsViewDynamic.bModified) {
            const QString sQuestion = Tr(ProposalViewTexts::MSG_7037);
            WriteLog(QStringLiteral("TfrmPrincipal.imgProposalsProposalViewCancelClick"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                     sQuestion);
            // Any answer but Yes leaves the proposal open with all its entries.
            if (AskAppQuestion(sQuestion) != TAnswer::Yes)
                return true;
        }
        ProposalViewCancelEdit();
        ShowList();
        ProposalContactSearch::ProposalClearSelectContactSearch();
        return true;
    });
}

ProposalViewPage *InstallProposalView(ProposalsTab &tab)
{
    auto *page = new ProposalViewPage(tab.tabProposalsProposalView);
    auto *layout = new QVBoxLayout(tab.tabProposalsProposalView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    tab.viewPage = page;
    page->productRows->onModified = [] { MyProposalsViewDynamic.bModified = true; };
    // Side page 0 has no history. Pages 1 to 3 map to workflows 0 to 2, so page 2 reads the
    // delivery history.
    page->onSidePageClick = [](int nPage) {
        if (nPage > 0)
            ShowWorkflowHistory(nPage - 1);
    };
    QObject::connect(page->imgProposalsProposalViewSave, &IndexedImage::clicked, page, [] {
        guarded(QStringLiteral("TfrmPrincipal.imgProposalsProposalViewSaveClick"), LOG_TYPE_APP,
                duringProcess(QStringLiteral("imgProposalsProposalViewSaveClick")), false, ProposalViewSaveEdit);
    });
    QObject::connect(page->imgProposalsProposalViewCancel, &IndexedImage::clicked, page, imgProposalsProposalViewCancelClick);
    // The agent's choice reopens the view for the campaign; a campaign
    // deselected, by the agent or by the program, disables what needs one.
    QObject::connect(page->cboProposalsProposalViewSelectCampaignValue, &QComboBox::activated, page,
                     cboProposalsProposalViewSelectCampaignValueChange);
    QObject::connect(page->cboProposalsProposalViewSelectCampaignValue, &QComboBox::currentIndexChanged, page, [](int nIndex) {
        if (nIndex < 0)
            cboProposalsProposalViewSelectCampaignValueChange();
    });
    QObject::connect(page->cboProposalsProposalViewSelectContactFormValue, &QComboBox::currentIndexChanged, page,
                     cboProposalsProposalViewSelectContactFormValueChange);
    QObject::connect(page->cboProposalsProposalViewSelectDeliveryAddressValue, &QComboBox::currentIndexChanged, page,
                     cboProposalsProposalViewSelectDeliveryAddressValueChange);
    QObject::connect(page->cboProposalsProposalViewSelectPaymentFormValue, &QComboBox::currentIndexChanged, page,
                     cboProposalsProposalViewSelectPaymentFormValueChange);
    QObject::connect(page->txtProposalsProposalViewSelectPaymentCardNumberValue, &QLineEdit::editingFinished, page,
                     txtProposalsProposalViewSelectPaymentCardNumberValueExit);
    // Only the proposal's own workflow reacts to a new status; choices in the delivery and payment
    // workflows are simply read when saving.
    QObject::connect(page->vWorkflows[0].cboNewStatus, &QComboBox::currentIndexChanged, page,
                     cboProposalsProposalViewSelectMainWorkflowNewStatusValueChange);
    ProposalContactSearch::Install(*page);
    return page;
}

void InstallOpeners()
{
    // Starts from the openers already set and replaces two of them, so that the others, such as
    // the one that opens the module, stay in place.
    TProposalsOpeners openers = CurrentProposalsOpeners();
    openers.ProposalsViewAtContactsList = ProposalsViewAtContactsList;
    // Turns the contact handed over by another page into an opening with a contact, so that the
    // build fills in the contact at once.
    openers.ProposalsViewAtProposalsList = [](const TProposalForContact &contact) {
        TProposalViewOpening opening;
        opening.tType = CRM_PROPOSAL_VIEW_INSERT_BY_CONTACTS;
        opening.bHasContact = true;
        opening.sContactID = contact.sContactID;
        opening.sContactNameValue = contact.sContactNameValue.trimmed();
        opening.sContactDocValue = contact.sContactDocValue;
        opening.sContactPhoneValue = contact.sContactPhoneValue;
        opening.sContactMailValue = contact.sContactMailValue;
        return ProposalsViewAtProposalsList(opening);
    };
    SetProposalsOpeners(std::move(openers));
}

} // namespace ProposalView
