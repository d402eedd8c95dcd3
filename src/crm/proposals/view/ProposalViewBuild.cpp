/*
 * Fills the proposal page from the shared records, either for a new proposal or for a stored one.
 * The build picks the mode from the opening's type, shows the sections the campaign uses, and
 * fills each section by emptying it first and then preselecting or restoring its values. Lists are
 * filled with their signals blocked, and the change handlers run afterwards on purpose, because
 * later steps look up values in lists those handlers supply. A stored proposal that lacks needed
 * data is refused, which frees its list row and brings the list back. Emptying the view resets the
 * page once the cancel has cleared the records.
 */
#include "crm/proposals/view/ProposalView.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/ProposalsOpeners.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactStatements.h"
#include "crm/proposals/view/ProposalContactSearch.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/view/ProposalViewChoices.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/view/ProposalViewTexts.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "crm/proposals/save/ProposalCampaign.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Shared by the build's guard and the log line of a refusal, so both appear under one name.
const QString sBuild = QStringLiteral("TValidateCRM.BuildTab_ProposalsViewDynamic");

// Replaces a list's entries and leaves none selected. Adding entries to an empty combo box selects
// the first one by itself, which would run the change handlers in the middle of a build; the
// blocker holds signals back until the function returns.
void FillQuietly(QComboBox *combo, const QStringList &vItems)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(vItems);
    combo->setCurrentIndex(-1);
}

// Keeps the order of the rows, so an index in the filled list is also an index into them.
// IndexOfID relies on this.
QStringList Descriptions(const QList<TProposalChoice> &vRows)
{
    QStringList v;
    for (const TProposalChoice &row : vRows)
        v.append(row.sDescription);
    return v;
}

// Returns -1 for an id that is no longer offered; passed to a combo box, that leaves nothing
// selected.
int IndexOfID(const QList<TProposalChoice> &vRows, const QString &sID)
{
    for (qsizetype n = 0; n < vRows.size(); ++n)
        if (vRows[n].sID == sID)
            return static_cast<int>(n);
    return -1;
}

// A stored date ("yyyy-mm-dd", with or without a time) as the agent types it.
QString DateShown(const QString &sStored)
{
    // Only the first ten characters are parsed, which drops a time. Text that is not a date, an
    // empty one included, comes back unchanged instead of vanishing.
    const QDate date = QDate::fromString(sStored.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : sStored;
}

// The names of the contact's addresses: each by its kind; an address of a kind
// the configuration does not know takes the name before it (none for the first).
QStringList AddressNames(const TContactsViewValuesAddress &addresses)
{
    QStringList v;
    for (int n = 0; n < addresses.nTotalContactAddressValue && n < 5; ++n) {
        const auto &row = addresses.vContactAddressValue[static_cast<std::size_t>(n)];
        const QString sName = ProposalCampaigns::AddressKindName(row[1]);
        // Kinds A, unknown, B give the names A, A, B. An entry is added even when no name is
        // known, because the list must have as many entries as there are addresses for its
        // positions to match.
        v.append(sName.isEmpty() ? (v.isEmpty() ? QString() : v.back()) : sName);
    }
    return v;
}

void ShowTitles(bool bInserting)
{
    ProposalViewPage &p = CurrentProposalView();
    p.lblProposalsProposalViewTitle->setText(Tr(bInserting ? ProposalViewTexts::TITLE_NEW : ProposalViewTexts::TITLE_VIEW));
    p.contact.title->setText(Tr(bInserting ? ProposalViewTexts::SECTION_NEW_CONTACT : ProposalViewTexts::SECTION_CONTACT));
    p.campaign.title->setText(Tr(bInserting ? ProposalViewTexts::SECTION_NEW_CAMPAIGN : ProposalViewTexts::SECTION_CAMPAIGN));
    p.products.title->setText(Tr(bInserting ? ProposalViewTexts::SECTION_NEW_PRODUCTS : ProposalViewTexts::SECTION_PRODUCTS));
    p.delivery.title->setText(Tr(bInserting ? ProposalViewTexts::SECTION_NEW_DELIVERY : ProposalViewTexts::SECTION_DELIVERY));
    p.payment.title->setText(Tr(bInserting ? ProposalViewTexts::SECTION_NEW_PAYMENT : ProposalViewTexts::SECTION_PAYMENT));
    p.contactForm.title->setText(Tr(bInserting ? ProposalViewTexts::SECTION_NEW_CONTACT_FORM : ProposalViewTexts::SECTION_CONTACT_FORM));
    p.external.title->setText(Tr(ProposalViewTexts::SECTION_EXTERNAL));
    p.observation.title->setText(Tr(ProposalViewTexts::SECTION_OBSERVATION));
    p.vWorkflows[0].section.title->setText(Tr(ProposalViewTexts::SECTION_WORKFLOW_PROPOSAL));
    p.vWorkflows[1].section.title->setText(Tr(ProposalViewTexts::SECTION_WORKFLOW_DELIVERY));
    p.vWorkflows[2].section.title->setText(Tr(ProposalViewTexts::SECTION_WORKFLOW_PAYMENT));
    // The product rows build their title again whenever the total changes, so they need the text
    // without it. The mode is captured by value because the function is called long after this one
    // has returned.
    p.productRows->titleText = [bInserting] { return Tr(bInserting ? ProposalViewTexts::SECTION_NEW_PRODUCTS : ProposalViewTexts::SECTION_PRODUCTS); };
}

// Without a campaign only the campaign, external code and observation sections are shown; the
// contact section is not touched here.
void ShowSections(const std::optional<TProposalViewCampaign> &campaign)
{
    ProposalViewPage &p = CurrentProposalView();
    // The scroll position of the proposal shown before would otherwise remain.
    p.pnlProposalsProposalViewMain->verticalScrollBar()->setValue(0);
    for (QWidget *section : {p.campaign.panel, p.external.panel, p.observation.panel})
        section->show();
    const bool bCampaign = campaign.has_value();
    p.products.panel->setVisible(bCampaign);
    // The test for a campaign comes first, so the empty optional is not read.
    p.delivery.panel->setVisible(bCampaign && campaign->bDelivery);
    p.payment.panel->setVisible(bCampaign && campaign->bPayment);
    p.contactForm.panel->setVisible(bCampaign && campaign->bContactForm);
    p.lblProposalsProposalViewSelectDeliveryDateDesc->setVisible(bCampaign && campaign->bDeliveryDate);
    p.txtProposalsProposalViewSelectDeliveryDateValue->setVisible(bCampaign && campaign->bDeliveryDate);
}

// Fills the four contact fields and locks them: they show a contact that was chosen elsewhere and
// are not typed in here.
void SetContact(const QString &sName, const QString &sDoc, const QString &sPhone, const QString &sMail)
{
    ProposalViewPage &p = CurrentProposalView();
    p.txtProposalsProposalViewSelectContactNameValue->setText(sName);
    p.txtProposalsProposalViewSelectContactDocValue->setText(sDoc);
    p.txtProposalsProposalViewSelectContactPhoneValue->setText(sPhone);
    p.txtProposalsProposalViewSelectContactMailValue->setText(sMail);
    for (QLineEdit *edit : {p.txtProposalsProposalViewSelectContactNameValue, p.txtProposalsProposalViewSelectContactDocValue,
                            p.txtProposalsProposalViewSelectContactPhoneValue, p.txtProposalsProposalViewSelectContactMailValue})
        edit->setEnabled(false);
}

void CustomFields(const TProposalViewCampaign &campaign, bool bInserting)
{
    ProposalViewPage &p = CurrentProposalView();
    p.lblProposalsProposalViewMainAdditional->setEnabled(campaign.bCustomFields);
    p.pnlProposalsProposalViewMainAdditional->verticalScrollBar()->setValue(0);
    // Shown fields are stacked without gaps. The first caption sits at 27 with its edit at 22, the
    // next at 64 and 59; a field without a caption takes no place.
    int nTop = 27;
    for (std::size_t k = 0; k < 20; ++k) {
        QLabel *label = p.lblProposalsProposalViewAdditionalFieldDesc[k];
        QLineEdit *edit = p.txtProposalsProposalViewAdditionalFieldValue[k];
        // Cleared before the test below, so a field hidden for this campaign keeps no text from
        // the former one.
        label->clear();
        edit->clear();
        const QString &sCaption = campaign.vCustomCaptions[k];
        const bool bShown = campaign.bCustomFields && !sCaption.isEmpty();
        // The caption's visibility also tells the save which fields to read.
        label->setVisible(bShown);
        edit->setVisible(bShown);
        if (!bShown)
            continue;
        label->setText(sCaption);
        label->move(17, nTop);
        edit->move(120, nTop - 5);
        nTop += 37;
        edit->setReadOnly(!bInserting);
        // The twenty stored values lie in a row from position 47, so field 0 reads 47 and field 19
        // reads 66.
        if (!bInserting)
            edit->setText(MyProposalViewValues.vProposalViewMainValue[47 + k].trimmed());
    }
    // The panel grows with the fields shown: three of them end at 27 + 3 * 37 = 138, which gives a
    // height of 155.
    p.pnlProposalsProposalViewMainAdditional->widget()->setMinimumHeight(nTop + 17);
}

// Fills the contact form list and its situations. A new proposal leaves the situations to the
// form's change handler; a stored one gathers them here from the campaign's rows.
void ContactFormLists(const TProposalViewCampaign &campaign, bool bInserting)
{
    ProposalViewPage &p = CurrentProposalView();
    FillQuietly(p.cboProposalsProposalViewSelectContactFormValue, ProposalViewChoices::ContactForms(campaign.sID));
    FillQuietly(p.cboProposalsProposalViewSelectContactFormStatusValue, {});
    p.cboProposalsProposalViewSelectContactFormValue->setEnabled(bInserting);
    p.cboProposalsProposalViewSelectContactFormStatusValue->setEnabled(bInserting);
    if (bInserting) {
        // A single form leaves no choice to make, so it is selected for the agent and its handler
        // is run.
        if (p.cboProposalsProposalViewSelectContactFormValue->count() == 1) {
            p.cboProposalsProposalViewSelectContactFormValue->setCurrentIndex(0);
            ProposalView::cboProposalsProposalViewSelectContactFormValueChange();
        }
        return;
    }
    // In the campaign's rows, columns 0 and 1 are a form's id and text, columns 2 and 3 a
    // situation's id and text. The stored ids are at positions 33 and 34.
    const auto &v = MyProposalViewValues.vProposalViewMainValue;
    QStringList vSituations;
    for (const QStringList &row : ProposalViewChoices::ContactFormRows(campaign.sID)) {
        // One situation can occur in several rows but is offered once.
        if (!vSituations.contains(row.value(3)))
            vSituations.append(row.value(3));
        if (row.value(0) == v[33])
            p.cboProposalsProposalViewSelectContactFormValue->setCurrentText(row.value(1));
    }
    // Filled after the loop, because choosing the form above fires its change handler; whatever
    // that puts into this list is replaced here.
    FillQuietly(p.cboProposalsProposalViewSelectContactFormStatusValue, vSituations);
    // A second pass is needed: the situation can be selected only once the list holds it.
    for (const QStringList &row : ProposalViewChoices::ContactFormRows(campaign.sID))
        if (row.value(2) == v[34])
            p.cboProposalsProposalViewSelectContactFormStatusValue->setCurrentText(row.value(3));
}

// Fills the delivery lists from the addresses the caller passes: the new proposal's contact or the
// stored one's. The controls can be edited only for a new proposal.
void DeliverySection(const TProposalViewCampaign &campaign, bool bInserting, const TContactsViewValuesAddress &addresses)
{
    ProposalViewPage &p = CurrentProposalView();
    const QList<TProposalChoice> vForms = ProposalViewChoices::DeliveryForms(campaign.sID);
    FillQuietly(p.cboProposalsProposalViewSelectDeliveryFormValue, Descriptions(vForms));
    FillQuietly(p.cboProposalsProposalViewSelectDeliveryAddressValue, AddressNames(addresses));
    for (QLineEdit *edit : p.vDeliveryAddress)
        edit->clear();
    // The date is emptied for both modes; a stored one is set again at the end.
    p.txtProposalsProposalViewSelectDeliveryDateValue->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{p.cboProposalsProposalViewSelectDeliveryFormValue,
                                                       p.cboProposalsProposalViewSelectDeliveryAddressValue,
                                                       p.txtProposalsProposalViewSelectDeliveryDateValue})
        w->setEnabled(bInserting);
    if (bInserting) {
        // A list with one entry is preselected. With none or several nothing is chosen, and the
        // agent decides.
        if (vForms.size() == 1)
            p.cboProposalsProposalViewSelectDeliveryFormValue->setCurrentIndex(0);
        if (p.cboProposalsProposalViewSelectDeliveryAddressValue->count() == 1) {
            p.cboProposalsProposalViewSelectDeliveryAddressValue->setCurrentIndex(0);
            ProposalView::cboProposalsProposalViewSelectDeliveryAddressValueChange();
        }
        return;
    }
    const auto &v = MyProposalViewValues.vProposalViewMainValue;
    // A form the campaign no longer offers leaves the list without a selection.
    p.cboProposalsProposalViewSelectDeliveryFormValue->setCurrentIndex(IndexOfID(vForms, v[13]));
    // The address is found by its id, not by its name, since two addresses of one kind show the
    // same name. The loop position is also the list position, because the names were added in this
    // order.
    for (int n = 0; n < addresses.nTotalContactAddressValue && n < 5; ++n)
        if (addresses.vContactAddressValue[static_cast<std::size_t>(n)][0] == v[18]) {
            p.cboProposalsProposalViewSelectDeliveryAddressValue->setCurrentIndex(n);
            ProposalView::cboProposalsProposalViewSelectDeliveryAddressValueChange();
        }
    p.txtProposalsProposalViewSelectDeliveryDateValue->setText(DateShown(v[35]));
}

// No payment form chosen: neither card nor bank fields, no due date.
void HidePaymentDetails()
{
    ProposalViewPage &p = CurrentProposalView();
    for (QWidget *w : p.CardControls() + p.BankControls())
        w->hide();
    p.ShowCardBrand(0);
    for (QWidget *w : std::initializer_list<QWidget *>{p.lblProposalsProposalViewSelectPaymentExpirationsDesc,
                                                       p.cboProposalsProposalViewSelectPaymentExpirationsValue,
                                                       p.txtProposalsProposalViewSelectPaymentExpirationsValue})
        w->hide();
}

// A due list offers days from the issue day and the save stores the day they
// lead to: the entry of those days is chosen. A stored day the list no longer
// offers is shown in the date edit, so the agent always sees the due date.
void ShowStoredDueDate(const QString &sIssued, const QString &sDue)
{
    ProposalViewPage &p = CurrentProposalView();
    // The date edit is filled in any case, so it is ready when the list is not used or has no
    // matching entry.
    p.txtProposalsProposalViewSelectPaymentExpirationsValue->setText(DateShown(sDue));
    QComboBox *list = p.cboProposalsProposalViewSelectPaymentExpirationsValue;
    // The payment form's handler has already decided which control is in use. With the list
    // hidden, the date edit alone shows the due date.
    if (list->isHidden())
        return;
    const QDate issued = QDate::fromString(sIssued.left(10), Qt::ISODate);
    const QDate due = QDate::fromString(sDue.left(10), Qt::ISODate);
    // The stored text itself is tried as an entry first, the number of days second.
    int nEntry = list->findText(sDue);
    // An issue day and a due day ten days later look up the entry "10". If either day cannot be
    // read, the entry stays at -1.
    if (nEntry < 0 && issued.isValid() && due.isValid())
        nEntry = list->findText(QString::number(issued.daysTo(due)));
    list->setCurrentIndex(nEntry);
    // A stored day without an entry swaps the list for the date edit. With no due date stored the
    // list stays, with nothing selected.
    if (nEntry < 0 && !sDue.trimmed().isEmpty()) {
        list->hide();
        p.txtProposalsProposalViewSelectPaymentExpirationsValue->show();
    }
}

// Resets the payment controls first, then either preselects a single form or restores the stored
// payment. The reset matters in both modes, since the page is used again for the next proposal.
void PaymentSection(const TProposalViewCampaign &campaign, bool bInserting)
{
    ProposalViewPage &p = CurrentProposalView();
    HidePaymentDetails();
    const QList<TProposalChoice> vForms = ProposalViewChoices::PaymentForms(campaign.sID);
    FillQuietly(p.cboProposalsProposalViewSelectPaymentFormValue, Descriptions(vForms));
    // These lists depend on the payment form, so they stay empty until the form's handler has run.
    for (QComboBox *combo : {p.cboProposalsProposalViewSelectPaymentInstallmentsValue, p.cboProposalsProposalViewSelectPaymentExpirationsValue,
                             p.cboProposalsProposalViewSelectPaymentCardFlagValue, p.cboProposalsProposalViewSelectPaymentBankValue})
        FillQuietly(combo, {});
    for (QLineEdit *edit : {p.txtProposalsProposalViewSelectPaymentExpirationsValue, p.txtProposalsProposalViewSelectPaymentCardNameValue,
                            p.txtProposalsProposalViewSelectPaymentCardNumberValue, p.txtProposalsProposalViewSelectPaymentCardCVVValue,
                            p.txtProposalsProposalViewSelectPaymentAgencyValue, p.txtProposalsProposalViewSelectPaymentAgencyDigitValue,
                            p.txtProposalsProposalViewSelectPaymentAccountValue, p.txtProposalsProposalViewSelectPaymentAccountDigitValue})
        edit->clear();
    // Removes the red left by a card number that was rejected earlier.
    p.txtProposalsProposalViewSelectPaymentCardNumberValue->setStyleSheet(QString());
    // Month, year and account type keep their entries and only lose their selection, because
    // nothing here fills them again.
    for (QComboBox *combo : {p.cboProposalsProposalViewSelectPaymentCardDateMonthValue, p.cboProposalsProposalViewSelectPaymentCardDateYearValue,
                             p.cboProposalsProposalViewSelectPaymentAccountTypeValue})
        combo->setCurrentIndex(-1);
    // Labels are left out, so captions do not turn grey when the fields of a stored proposal are
    // locked.
    for (QWidget *w : p.CardControls() + p.BankControls() +
                          QList<QWidget *>{p.cboProposalsProposalViewSelectPaymentFormValue, p.cboProposalsProposalViewSelectPaymentInstallmentsValue,
                                           p.cboProposalsProposalViewSelectPaymentExpirationsValue,
                                           p.txtProposalsProposalViewSelectPaymentExpirationsValue})
        if (!qobject_cast<QLabel *>(w))
            w->setEnabled(bInserting);
    if (bInserting) {
        // With one payment form the agent has nothing to choose; the handler then brings up what
        // that form needs.
        if (vForms.size() == 1) {
            p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(0);
            ProposalView::cboProposalsProposalViewSelectPaymentFormValueChange();
        }
        return;
    }
    const auto &v = MyProposalViewValues.vProposalViewMainValue;
    p.cboProposalsProposalViewSelectPaymentFormValue->setCurrentIndex(IndexOfID(vForms, v[15]));
    // Called directly because a form that is no longer found leaves the index at -1, and an
    // unchanged index sends no signal. It must come before the lookups below: the lists were
    // emptied above, so a lookup can match only what this handler puts in.
    ProposalView::cboProposalsProposalViewSelectPaymentFormValueChange();
    p.cboProposalsProposalViewSelectPaymentInstallmentsValue->setCurrentIndex(
        p.cboProposalsProposalViewSelectPaymentInstallmentsValue->findText(v[10]));
    // Needs the due list as the handler left it, shown or hidden, and the issue day to count the
    // days from.
    ShowStoredDueDate(v[4], v[11]);
    p.txtProposalsProposalViewSelectPaymentCardNameValue->setText(v[36]);
    // Only the last four digits of a stored card are ever shown; its security code never.
    p.txtProposalsProposalViewSelectPaymentCardNumberValue->setText(ProposalViewChoices::MaskedCardNumber(v[37]));
    // The expiry is split at the slash into month and year. Text that does not give exactly two
    // parts leaves both lists unselected.
    const QStringList vExpiry = v[39].split(u'/');
    p.cboProposalsProposalViewSelectPaymentCardDateMonthValue->setCurrentIndex(
        vExpiry.size() == 2 ? p.cboProposalsProposalViewSelectPaymentCardDateMonthValue->findText(vExpiry[0]) : -1);
    p.cboProposalsProposalViewSelectPaymentCardDateYearValue->setCurrentIndex(
        vExpiry.size() == 2 ? p.cboProposalsProposalViewSelectPaymentCardDateYearValue->findText(vExpiry[1]) : -1);
    // An index of -1 gives an empty row here instead of reading outside the list, so an unknown
    // form simply has no usable id.
    const QString sPaymentID = vForms.value(IndexOfID(vForms, v[15])).sID;
    // The position among the brands is used as the list's index, which holds only while the
    // handler fills the list from the same rows in the same order. The same goes for the banks
    // below.
    p.cboProposalsProposalViewSelectPaymentCardFlagValue->setCurrentIndex(IndexOfID(ProposalViewChoices::CardBrands(sPaymentID), v[40]));
    p.cboProposalsProposalViewSelectPaymentBankValue->setCurrentIndex(IndexOfID(ProposalViewChoices::Banks(sPaymentID), v[41]));
    p.txtProposalsProposalViewSelectPaymentAgencyValue->setText(v[42]);
    p.txtProposalsProposalViewSelectPaymentAgencyDigitValue->setText(v[43]);
    p.txtProposalsProposalViewSelectPaymentAccountValue->setText(v[44]);
    p.txtProposalsProposalViewSelectPaymentAccountDigitValue->setText(v[45]);
    // A stored "1" selects entry 1. Text that is not a number, an empty one included, falls back
    // to the first entry.
    bool bType = false;
    const int nType = v[46].toInt(&bType);
    p.cboProposalsProposalViewSelectPaymentAccountTypeValue->setCurrentIndex(bType ? nType : 0);
}

// Shows each workflow's current status and offers its next ones, from the rows read with the
// stored proposal.
void WorkflowTabs(const TProposalViewCampaign &campaign)
{
    ProposalViewPage &p = CurrentProposalView();
    const TProposalsViewValues &values = MyProposalViewValues;
    const auto &v = values.vProposalViewMainValue;
    const bool bWorkflow = TUtil::StrToBoolEx(v[32]);
    // The second side image can be used only when the proposal has a workflow and its stored agent
    // code is that of the agent logged in.
    p.vSideImages[1]->setEnabled(bWorkflow && v[22] == MyLoginConf.sAgenteCod);
    // A campaign without delivery or payment hides that workflow's panel; its
    // tab and history stay reachable.
    p.vWorkflows[1].section.panel->setVisible(campaign.bDelivery);
    p.vWorkflows[2].section.panel->setVisible(campaign.bPayment);
    // Same order as the workflow panels; the loop pairs them by index.
    const QList<QStringList> *rows[] = {&values.vProposalViewWorkflowMainValue, &values.vProposalViewWorkflowDeliveryValue,
                                        &values.vProposalViewWorkflowPaymentValue};
    for (int n = 0; n < 3; ++n) {
        TProposalWorkflowPanel &w = p.vWorkflows[static_cast<std::size_t>(n)];
        p.WorkflowScrollBox(n)->verticalScrollBar()->setValue(0);
        const QList<QStringList> &vRows = *rows[n];
        // The first row carries the current status, in column 2 for the proposal and column 3 for
        // delivery and payment. With no rows, value() gives an empty text instead of reading past
        // the end.
        w.txtCurrentStatus->setText(vRows.value(0).value(n == 0 ? 2 : 3));
        QStringList vChoices;
        // The proposal's entries join columns 0 and 4, so "3" and "Sold" become "3 - Sold"; the
        // other two use column 5 as it is. The save receives exactly this text, so its form must
        // not change here alone.
        for (const QStringList &row : vRows)
            vChoices.append(n == 0 ? row.value(0) + QStringLiteral(" - ") + row.value(4) : row.value(5));
        FillQuietly(w.cboNewStatus, vChoices);
        // Without rows there is no status to move to, so the list is locked.
        w.cboNewStatus->setEnabled(!vRows.isEmpty());
        w.memNotes->clear();
    }
    TProposalWorkflowPanel &main = p.vWorkflows[0];
    main.txtCurrentDate->setText(DateShown(v[12]));
    main.lblNewDate->hide();
    main.txtNewDate->hide();
    main.txtNewDate->clear();
}

// A stored proposal the view cannot show: the message, and the list in front again; false.
bool RefuseBuild(const TTextTriple &message)
{
    // Logs the reason, tells the agent, closes the proposal in the records and returns to the
    // list. Callers return its result directly, which makes the build skip its final layout.
    const QString sMessage = Tr(message);
    WriteLog(sBuild, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 5);
    // No proposal stays open: the refused one is listed again and its list row is free.
    TProposalsViewDynamic &view = MyProposalsViewDynamic;
    // The row may already be marked as used, because the campaign is checked only after the
    // marking. Releasing it here covers that case too.
    if (view.nListRow >= 0 && ValidateCRM)
        ValidateCRM->SetUsedByOpenedTabProposalsVariable(view.nListRow, false);
    // A later cancel would otherwise release a row that may by then be in use again.
    view.nListRow = -1;
    // With this id the save returns at once and the next opener finds nothing to cancel.
    view.sProposalID = sNoOpenProposalID;
    MyProposalsModule.sProposalID = sNoOpenProposalID;
    // The module opened afresh: the list in front, read when it is empty.
    ProposalsTab *tab = CurrentProposalsTab();
    tab->pgcProposalsProposals->setProperty("Tag", 0);
    // The module's own opener is used when it has been set; otherwise the list page is simply
    // brought to the front.
    if (const auto &open = CurrentProposalsOpeners().mniProposalsClick)
        open();
    else
        tab->pgcProposalsProposals->setCurrentWidget(tab->tabProposalsProposalsList);
    return false;
}

// Shows a stored proposal from the values already read. The counts are checked before the page is
// touched; after that each section is filled and locked, apart from what the campaign still lets
// the agent change.
bool BuildStored(const TProposalViewOpening &opening)
{
    ProposalViewPage &p = CurrentProposalView();
    const TProposalsViewValues &values = MyProposalViewValues;
    const auto &v = values.vProposalViewMainValue;
    if (values.nTotalProposalViewMainValue <= 0)
        return RefuseBuild(ProposalViewTexts::MSG_7045);
    if (values.nTotalProposalViewProductsValue <= 0)
        return RefuseBuild(ProposalViewTexts::MSG_7051);
    // Workflow rows are required only when the proposal is flagged as having a workflow.
    if (TUtil::StrToBoolEx(v[32]) && values.nTotalProposalViewWorkflowMainValue <= 0)
        return RefuseBuild(ProposalViewTexts::MSG_7052);
    // Marks the list row as in use; the cancel or a refusal releases it.
    if (opening.nListRow >= 0 && ValidateCRM)
        ValidateCRM->SetUsedByOpenedTabProposalsVariable(opening.nListRow, true);
    ShowTitles(false);
    p.pnlProposalsProposalViewMainInfo->show();
    p.pnlProposalsProposalViewSideBar->show();
    // The campaign is looked up by its stored id among those offered now; one that is no longer
    // there is refused below.
    const int nPos = ProposalViewChoices::CampaignPosByID(v[1]);
    const std::optional<TProposalViewCampaign> campaign = ProposalViewChoices::CampaignAt(nPos);
    if (!campaign)
        return RefuseBuild(ProposalViewTexts::MSG_7046);
    // The record must name the campaign, because the save takes the campaign id from there and not
    // from the list.
    MyProposalsViewDynamic.nCampaignPosArray = nPos;
    MyProposalsViewDynamic.sCampaignID = campaign->sID;
    p.vHeaderValues[0]->setText(MyProposalsViewDynamic.sProposalID);
    p.vHeaderValues[1]->setText(DateShown(v[4]));
    p.vHeaderValues[1]->setToolTip(v[3]);
    p.vHeaderValues[2]->setText(DateShown(v[12]));
    QString sTotal;
    Currency total;
    // The header shows the formatted text; the amount itself is only a second result of the call.
    TUtil::NormalizeCurrencyText(v[6], 0, sTotal, total);
    p.vHeaderValues[3]->setText(sTotal);
    // The second part of the name is joined with a space only when it is not blank, so a name
    // without it gets no trailing space.
    const QString sName = v[25].trimmed().isEmpty() ? v[24] : v[24] + QLatin1Char(' ') + v[25];
    SetContact(sName, v[26], v[27], v[28]);
    p.ShowContactSection(ProposalViewPage::TContactSection::Stored);
    // Must be read before the delivery section, which names the addresses and looks for the stored
    // one among them.
    ProposalView::ProposalsGetContactAddressesValues(v[17], MyProposalViewContactsValuesAddress);
    ShowSections(campaign);
    p.contact.panel->setEnabled(false);
    p.campaign.panel->setEnabled(false);
    // The product rows stay usable only when the campaign lets states change on a stored proposal.
    p.products.panel->setEnabled(campaign->StatesOnUpdate());
    for (QWidget *section : {p.delivery.panel, p.payment.panel, p.contactForm.panel, p.external.panel, p.observation.panel})
        section->setEnabled(false);
    FillQuietly(p.cboProposalsProposalViewSelectCampaignValue, ProposalViewChoices::CampaignDescriptions());
    // Needs the descriptions in the order of the campaign positions. Selecting it does not reopen
    // the view: the handler is tied to the agent's own choice and to a negative index.
    p.cboProposalsProposalViewSelectCampaignValue->setCurrentIndex(nPos);
    // Runs after the record and the campaign are settled, since the campaign decides whether the
    // rows carry states.
    p.productRows->BuildStored(*campaign, values);
    CustomFields(*campaign, false);
    DeliverySection(*campaign, false, MyProposalViewContactsValuesAddress);
    PaymentSection(*campaign, false);
    ContactFormLists(*campaign, false);
    p.txtProposalsProposalViewExternalCod->setText(v[29]);
    p.memProposalsProposalViewObservation->setPlainText(v[30]);
    WorkflowTabs(*campaign);
    return true;
}

// Handles three openings: nothing chosen yet, a contact alone, or a campaign. Choosing a campaign
// opens the view again, so the first two usually lead to the third.
bool BuildNew(const TProposalViewOpening &opening)
{
    ProposalViewPage &p = CurrentProposalView();
    ShowTitles(true);
    p.pnlProposalsProposalViewMainInfo->hide();
    p.pnlProposalsProposalViewSideBar->hide();
    p.contact.panel->setEnabled(true);
    p.campaign.panel->setEnabled(true);
    // Done with or without a campaign, and before the delivery section needs the addresses.
    if (opening.bHasContact) {
        SetContact(opening.sContactNameValue, opening.sContactDocValue, opening.sContactPhoneValue, opening.sContactMailValue);
        ProposalView::ProposalsGetContactAddressesValues(opening.sContactID, MyProposalCreateContactsValuesAddress);
        // With a contact chosen, searching is switched off and clearing is switched on.
        p.cmdProposalsProposalViewSelectContactFind->setEnabled(false);
        p.cmdProposalsProposalViewSelectContactClear->setEnabled(true);
        p.ShowContactSection(ProposalViewPage::TContactSection::Chosen);
    }
    if (!opening.bHasCampaign) {
        // A start with neither contact nor campaign clears what a former new proposal left: its
        // rows, its contact and its addresses.
        if (!opening.bHasContact) {
            p.productRows->Free();
            SetContact(QString(), QString(), QString(), QString());
            MyProposalCreateContactsValuesAddress = {};
        }
        ShowSections(std::nullopt);
        FillQuietly(p.cboProposalsProposalViewSelectCampaignValue, ProposalViewChoices::CampaignDescriptions());
        // Shown or not, these sections cannot be used before a campaign is chosen.
        for (QWidget *section : {p.products.panel, p.delivery.panel, p.payment.panel, p.contactForm.panel, p.external.panel,
                                 p.observation.panel})
            section->setEnabled(false);
        if (!opening.bHasContact)
            ProposalContactSearch::ProposalClearSelectContactSearch();
        // A contact handed over moves straight on to the first campaign. The handler is called by
        // hand, because an index of 0 set by the program does not run it; it opens the view again
        // for that campaign, and this build then finishes.
        if (opening.bHasContact && p.cboProposalsProposalViewSelectCampaignValue->count() > 0) {
            p.cboProposalsProposalViewSelectCampaignValue->setCurrentIndex(0);
            ProposalView::cboProposalsProposalViewSelectCampaignValueChange();
        }
        return true;
    }
    const std::optional<TProposalViewCampaign> campaign = ProposalViewChoices::CampaignAt(opening.nCampaignPosArray);
    // A position without a campaign ends the build here and leaves the sections as they are.
    if (!campaign)
        return true;
    ShowSections(campaign);
    // Sets the list to the campaign being built. The index is not negative, so the handler does
    // not run and the build does not start over.
    p.cboProposalsProposalViewSelectCampaignValue->setCurrentIndex(opening.nCampaignPosArray);
    for (QWidget *section : {p.products.panel, p.delivery.panel, p.payment.panel, p.contactForm.panel, p.external.panel,
                             p.observation.panel})
        section->setEnabled(true);
    // The rows are emptied and offered this campaign's products, so products picked for another
    // campaign do not stay.
    p.productRows->ResetForCampaign(*campaign);
    CustomFields(*campaign, true);
    // Uses the addresses of the contact chosen earlier; they outlive the choice of a campaign,
    // which arrives without a contact.
    DeliverySection(*campaign, true, MyProposalCreateContactsValuesAddress);
    PaymentSection(*campaign, true);
    ContactFormLists(*campaign, true);
    // Choosing another campaign also drops the code and the observation typed so far.
    p.txtProposalsProposalViewExternalCod->clear();
    p.memProposalsProposalViewObservation->clear();
    return true;
}

} // namespace

namespace ProposalView {

// Puts the page back to a neutral state. The cancel calls it after resetting the records, so
// nothing here may rely on an open proposal.
void EmptyView()
{
    ProposalViewPage &p = CurrentProposalView();
    p.lblProposalsProposalViewTitle->clear();
    for (const TProposalViewSection *section : {&p.contact, &p.campaign, &p.products, &p.delivery, &p.payment, &p.contactForm,
                                                &p.external, &p.observation, &p.vWorkflows[0].section,
                                                &p.vWorkflows[1].section, &p.vWorkflows[2].section})
        section->title->clear();
    p.vHeaderValues[0]->setText(QStringLiteral("0000000000"));
    p.vHeaderValues[1]->clear();
    p.vHeaderValues[1]->setToolTip(QString());
    p.vHeaderValues[2]->clear();
    QString sZero;
    Currency zero;
    // Zero goes through the same formatting as a real total, so the header looks alike with and
    // without a proposal.
    TUtil::NormalizeCurrencyText(QStringLiteral("0"), 0, sZero, zero);
    p.vHeaderValues[3]->setText(sZero);
    p.lblProposalsProposalViewMainAdditional->setEnabled(false);
    for (std::size_t k = 0; k < 20; ++k) {
        p.lblProposalsProposalViewAdditionalFieldDesc[k]->clear();
        p.txtProposalsProposalViewAdditionalFieldValue[k]->clear();
    }
    SetContact(QString(), QString(), QString(), QString());
    p.productRows->Free();

    // Emptied with signals blocked: the handlers would otherwise run against records that are
    // already reset.
    for (QComboBox *combo : {p.cboProposalsProposalViewSelectDeliveryFormValue, p.cboProposalsProposalViewSelectDeliveryAddressValue,
                             p.cboProposalsProposalViewSelectPaymentFormValue, p.cboProposalsProposalViewSelectPaymentInstallmentsValue,
                             p.cboProposalsProposalViewSelectPaymentExpirationsValue, p.cboProposalsProposalViewSelectPaymentCardFlagValue,
                             p.cboProposalsProposalViewSelectPaymentBankValue, p.cboProposalsProposalViewSelectContactFormValue,
                             p.cboProposalsProposalViewSelectContactFormStatusValue, p.vWorkflows[0].cboNewStatus,
                             p.vWorkflows[1].cboNewStatus, p.vWorkflows[2].cboNewStatus})
        FillQuietly(combo, {});
    // Only the selection goes; the entries for month and year are kept for the next proposal.
    for (QComboBox *combo : {p.cboProposalsProposalViewSelectPaymentCardDateMonthValue, p.cboProposalsProposalViewSelectPaymentCardDateYearValue}) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(-1);
    }
    for (QLineEdit *edit : p.vDeliveryAddress)
        edit->clear();
    for (QLineEdit *edit : {p.txtProposalsProposalViewSelectDeliveryDateValue, p.txtProposalsProposalViewSelectPaymentExpirationsValue,
                            p.txtProposalsProposalViewSelectPaymentCardNameValue, p.txtProposalsProposalViewSelectPaymentCardNumberValue,
                            p.txtProposalsProposalViewSelectPaymentCardCVVValue, p.txtProposalsProposalViewSelectPaymentAgencyValue,
                            p.txtProposalsProposalViewSelectPaymentAgencyDigitValue, p.txtProposalsProposalViewSelectPaymentAccountValue,
                            p.txtProposalsProposalViewSelectPaymentAccountDigitValue, p.txtProposalsProposalViewExternalCod})
        edit->clear();
    p.txtProposalsProposalViewSelectPaymentCardNumberValue->setStyleSheet(QString());
    // Comes after the fields are emptied and leaves the payment section as it is when no form is
    // chosen.
    HidePaymentDetails();
    p.memProposalsProposalViewObservation->clear();
    for (TProposalWorkflowPanel &w : p.vWorkflows) {
        w.txtCurrentStatus->clear();
        w.memNotes->clear();
    }
    p.vWorkflows[0].txtCurrentDate->clear();
    p.vWorkflows[0].txtNewDate->clear();
    // The next proposal starts on the first side page and not where the last one was left.
    p.ShowSidePage(0);
    p.ShowMainSubPage(false);
}

void ProposalsGetContactAddressesValues(const QString &sContactID, TContactsViewValuesAddress &addresses)
{
    // The addresses go into a local record first, so the caller's record is replaced only once the
    // code is known. Code 0 takes over what was read, be it empty or not; any other code leaves
    // the caller with an empty record.
    TContactsViewValues values;
    int nCode = 0;
    CallStatement({QStringLiteral("ProposalsGetContactAddressesValues"), QStringLiteral("GetContactAddressValues"),
                   &ProposalViewTexts::MSG_3120, FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetContactAddressValues(sContactID, values); }, &nCode);
    // A read that failed offers no place rather than another contact's.
    addresses = nCode == 0 ? values.MyContactsViewValuesAddress : TContactsViewValuesAddress{};
}

bool BuildTab_ProposalsViewDynamic(const TProposalViewOpening &opening)
{
    // Any type other than the stored one builds a new proposal. The result is true once the build
    // has run through, also when the proposal was refused, so it does not tell whether one is
    // shown.
    return guarded(sBuild, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("BuildTab_ProposalsViewDynamic")), false, [&] {
        ProposalViewPage &p = CurrentProposalView();
        // Repainting is held back while the sections are filled, so the agent does not see the
        // steps between. It is switched on again below for both outcomes.
        p.setUpdatesEnabled(false);
        // A refused proposal leaves the view as it stands, behind the list.
        if (opening.tType == CRM_PROPOSAL_VIEW_UPDATE_BY_LIST ? BuildStored(opening) : BuildNew(opening)) {
            // Laid out after the build, when it is settled which sections are shown and how many
            // product rows there are.
            p.ResizeProposalsProposalViewCustomInfo();
            p.ShowSidePage(0);
            p.ShowMainSubPage(false);
        }
        p.setUpdatesEnabled(true);
        return true;
    });
}

} // namespace ProposalView
