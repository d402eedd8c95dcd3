/*
 * Reacts to choices in the proposal view's boxes by filling, showing or enabling the controls that
 * depend on them, and loads the workflow history grids. Each entry point runs its body through
 * Handler, fetches the page with CurrentProposalView and reads the open proposal's state from
 * MyProposalsViewDynamic. The configured options come from ProposalViewChoices, looked up by the
 * text shown in a box together with the campaign's ID. A campaign therefore has to be chosen
 * before the contact form and payment boxes can offer anything specific to it, and choosing one
 * opens the view again with that campaign.
 */
#include "crm/proposals/view/ProposalView.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/util/time/StoredDateShown.h"
#include "crm/proposals/save/ProposalCampaign.h"
#include "crm/proposals/view/ProposalViewChoices.h"
#include "core/records/Translate.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/view/ProposalViewTexts.h"
#include "crm/proposals/ProposalWorkflowHistory.h"
#include "crm/proposals/ProposalsTab.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QSignalBlocker>

namespace {

// Runs a handler's body inside guarded, labelled with the form's name and the handler's own. The
// body returns nothing, so the lambda supplies true; an early return inside a body leaves only
// that body and still counts as true here.
template <typename F>
void Handler(const char *sName, F &&body)
{
    const QString sHandler = QString::fromLatin1(sName);
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        body();
        return true;
    });
}

// Appends the configured choices to whatever the box already holds, so callers clear it first.
// With bSelectOnly, a box that ends up with exactly one entry has it selected; with three entries,
// or without bSelectOnly, the index is -1.
void FillChoices(QComboBox *combo, const QString &sConfigured, bool bSelectOnly)
{
    // Qt selects the first entry added to an empty box by itself. Blocking signals keeps that
    // passing selection, and the final index, from running change handlers halfway through the
    // fill.
    const QSignalBlocker block(combo);
    for (const QString &sChoice : ProposalViewChoices::SplitChoices(sConfigured))
        combo->addItem(sChoice);
    // A list of several choices starts with none chosen.
    combo->setCurrentIndex(bSelectOnly && combo->count() == 1 ? 0 : -1);
}

} // namespace

namespace ProposalView {

// Enables the dependent sections only while a campaign is chosen, then turns the chosen text into
// a position in the campaign list and reopens the view from it.
void cboProposalsProposalViewSelectCampaignValueChange()
{
    Handler("cboProposalsProposalViewSelectCampaignValueChange", [] {
        ProposalViewPage &p = CurrentProposalView();
        const int nChosen = p.cboProposalsProposalViewSelectCampaignValue->currentIndex();
        const bool bChosen = nChosen >= 0;
        for (QWidget *section : {p.products.panel, p.delivery.panel, p.payment.panel, p.contactForm.panel})
            section->setEnabled(bChosen);
        if (!bChosen)
            return;
        const QString sChosen = p.cboProposalsProposalViewSelectCampaignValue->currentText();
        const QStringList vCampaigns = ProposalViewChoices::CampaignDescriptions();
        // indexOf gives -1 for a text not in the list; the handler goes on only if CampaignAt
        // returns a campaign for the position.
        const int nPos = static_cast<int>(vCampaigns.indexOf(sChosen));
        const std::optional<TProposalViewCampaign> campaign = ProposalViewChoices::CampaignAt(nPos);
        if (!campaign)
            return;
        // The contact's ID and phone are carried over from the current state, so the reopened view
        // keeps the contact already picked. The campaign also supplies the initial status.
        TProposalViewOpening opening;
        opening.tType = CRM_PROPOSAL_VIEW_INSERT_BY_LIST;
        opening.sContactID = MyProposalsViewDynamic.sContactID;
        opening.sContactPhoneValue = MyProposalsViewDynamic.sContactPhoneValue;
        opening.bHasCampaign = true;
        opening.sCampaignID = campaign->sID;
        opening.nCampaignPosArray = nPos;
        opening.nProposalStatusCod = campaign->nInitialStatus;
        ProposalsViewAtProposalsList(opening);
    });
}

void cboProposalsProposalViewSelectContactFormValueChange()
{
    Handler("cboProposalsProposalViewSelectContactFormValueChange", [] {
        ProposalViewPage &p = CurrentProposalView();
        if (p.cboProposalsProposalViewSelectContactFormValue->currentIndex() < 0)
            return;
        QComboBox *situations = p.cboProposalsProposalViewSelectContactFormStatusValue;
        // The situations depend on the contact form, so the old ones go first. The first new one
        // becomes the choice; with no results the box stays empty.
        situations->clear();
        for (const QString &sSituation : ProposalViewChoices::ContactSituations(
                 MyProposalsViewDynamic.sCampaignID, p.cboProposalsProposalViewSelectContactFormValue->currentText())) {
            situations->addItem(sSituation);
            if (situations->count() == 1)
                situations->setCurrentIndex(0);
        }
    });
}

void cboProposalsProposalViewSelectDeliveryAddressValueChange()
{
    Handler("cboProposalsProposalViewSelectDeliveryAddressValueChange", [] {
        ProposalViewPage &p = CurrentProposalView();
        const int nChosen = p.cboProposalsProposalViewSelectDeliveryAddressValue->currentIndex();
        // A proposal being inserted and a stored one keep their contact's addresses in separate
        // globals; the box's index is a row in whichever applies.
        const TContactsViewValuesAddress &addresses =
            MyProposalsViewDynamic.bInserting ? MyProposalCreateContactsValuesAddress : MyProposalViewContactsValuesAddress;
        // The index is -1 when nothing is chosen, and must be ruled out before the cast to an
        // unsigned type. Rows 0 to 4 are the highest accepted, even if the total says more.
        if (nChosen < 0 || nChosen >= addresses.nTotalContactAddressValue || nChosen >= 5)
            return;
        const auto &row = addresses.vContactAddressValue[static_cast<std::size_t>(nChosen)];
        // The eight address boxes take columns 2 to 9 of the row: box 0, the street, reads column
        // 2 and box 7, the ZIP code, reads column 9.
        for (std::size_t n = 0; n < p.vDeliveryAddress.size(); ++n)
            p.vDeliveryAddress[n]->setText(row[n + 2]);
    });
}

void cboProposalsProposalViewSelectMainWorkflowNewStatusValueChange()
{
    Handler("cboProposalsProposalViewSelectMainWorkflowNewStatusValueChange", [] {
        TProposalWorkflowPanel &w = CurrentProposalView().vWorkflows[0];
        const QString sChosen = w.cboNewStatus->currentText();
        for (const QStringList &row : MyProposalViewValues.vProposalViewWorkflowMainValue) {
            // The box holds only text, so the row is found by rebuilding its entry from columns 0
            // and 4. The separator must match the one used when the box was filled. Without a
            // match the date controls stay as they are.
            if (row.value(0) + QStringLiteral(" - ") + row.value(4) != sChosen)
                continue;
            w.lblNewDate->show();
            w.txtNewDate->show();
            const QDate date = QDate::fromString(row.value(5), Qt::ISODate);
            // Column 5 is shown day first when it parses as an ISO date; otherwise its text is
            // shown unchanged.
            w.txtNewDate->setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : row.value(5));
            return;
        }
    });
}

void cboProposalsProposalViewSelectPaymentFormValueChange()
{
    Handler("cboProposalsProposalViewSelectPaymentFormValueChange", [] {
        ProposalViewPage &p = CurrentProposalView();
        if (p.cboProposalsProposalViewSelectPaymentFormValue->currentIndex() < 0)
            return;
        p.cboProposalsProposalViewSelectPaymentInstallmentsValue->clear();
        p.cboProposalsProposalViewSelectPaymentExpirationsValue->clear();
        // Both groups are hidden before the rows are read, so switching from a card form to a bank
        // form leaves no card controls behind.
        for (QWidget *w : p.CardControls() + p.BankControls())
            w->hide();
        p.ShowCardBrand(0);
        for (const TProposalPaymentChoice &row : ProposalViewChoices::PaymentRows(
                 MyProposalsViewDynamic.sCampaignID, p.cboProposalsProposalViewSelectPaymentFormValue->currentText())) {
            FillChoices(p.cboProposalsProposalViewSelectPaymentInstallmentsValue, row.sInstallments, true);
            const bool bCalendar = row.sDueKind == u"CALENDARIO";
            const bool bList = row.sDueKind == u"COMBOBOX";
            // A due kind other than these three leaves the expiration controls' visibility
            // untouched.
            if (bCalendar || bList || row.sDueKind == u"NENHUM") {
                p.lblProposalsProposalViewSelectPaymentExpirationsDesc->setVisible(bCalendar || bList);
                p.txtProposalsProposalViewSelectPaymentExpirationsValue->setVisible(bCalendar);
                p.cboProposalsProposalViewSelectPaymentExpirationsValue->setVisible(bList);
            }
            if (bList)
                FillChoices(p.cboProposalsProposalViewSelectPaymentExpirationsValue, row.sDueDays, false);
            if (row.nKind == PAYMENT_KIND_CARD) {
                for (QWidget *w : p.CardControls())
                    w->show();
                // One switch per card control, in the order of CardControls. The expiry switch
                // appears twice because it also governs the separator.
                const bool vSwitches[] = {row.bCardName, row.bCardNumber, row.bCardCVV, row.bCardDate, row.bCardDate, row.bCardBrand};
                const QList<QWidget *> vCard = p.CardControls();
                // Captions then controls: holder, number, security code, expiry, separator, brand.
                for (int n = 0; n < 6; ++n) {
                    // Captions are entries 0 to 5 and their controls 6 to 11, so n = 1 sets the
                    // number's caption at 1 and its box at 7. Changing the order in CardControls
                    // breaks this pairing.
                    vCard[n]->setEnabled(vSwitches[n]);
                    vCard[n + 6]->setEnabled(vSwitches[n]);
                }
                p.cboProposalsProposalViewSelectPaymentCardFlagValue->clear();
                for (const TProposalChoice &brand : ProposalViewChoices::CardBrands(row.sID))
                    p.cboProposalsProposalViewSelectPaymentCardFlagValue->addItem(brand.sDescription);
                // Undoes Qt's automatic selection of the first entry, so the user has to pick a
                // brand.
                p.cboProposalsProposalViewSelectPaymentCardFlagValue->setCurrentIndex(-1);
            } else if (row.nKind == PAYMENT_KIND_BANK) {
                for (QWidget *w : p.BankControls())
                    w->show();
                p.cboProposalsProposalViewSelectPaymentBankValue->clear();
                for (const TProposalChoice &bank : ProposalViewChoices::Banks(row.sID))
                    p.cboProposalsProposalViewSelectPaymentBankValue->addItem(bank.sDescription);
                p.cboProposalsProposalViewSelectPaymentBankValue->setCurrentIndex(-1);
            }
        }
        // Visibility has changed by now, so the layout is worked out again last.
        p.ResizeProposalsProposalViewCustomInfo();
    });
}

void txtProposalsProposalViewSelectPaymentCardNumberValueExit()
{
    Handler("txtProposalsProposalViewSelectPaymentCardNumberValueExit", [] {
        QLineEdit *number = CurrentProposalView().txtProposalsProposalViewSelectPaymentCardNumberValue;
        // A box the user cannot edit keeps its colour and brand as they are.
        if (number->isReadOnly() || !number->isEnabled())
            return;
        int nBrand = 0;
        // ValidateField also writes the brand code into nBrand, which is used only when the number
        // is valid.
        const bool bValid = TUtil::ValidateField(VALIDATE_FIELD_CREDITCARD, number->text(), nBrand);
        // A number that is not a card's shows in red and no brand.
        number->setStyleSheet(bValid ? QStringLiteral("color: #000000;") : QStringLiteral("color: #FF0000;"));
        CurrentProposalView().ShowCardBrand(bValid ? nBrand : 0);
    });
}

// Loads one workflow's history into its page's grid. nWorkflow must be 0, 1 or 2, as it indexes
// both vKinds and the page's vWorkflows, which share the order proposal, delivery, payment.
void ShowWorkflowHistory(int nWorkflow)
{
    Handler("imgProposalsProposalViewWorkflowClick", [nWorkflow] {
        const TProposalHistoryWorkflow vKinds[] = {TProposalHistoryWorkflow::Proposal, TProposalHistoryWorkflow::Delivery,
                                                   TProposalHistoryWorkflow::Payment};
        TProposalsViewGenericWorkflowHistory history;
        ProposalWorkflowHistory::GetProposalViewWorkflowHistory(vKinds[nWorkflow], MyProposalsViewDynamic.sProposalID, history);
        QTableWidget *grid = CurrentProposalView().vWorkflows[static_cast<std::size_t>(nWorkflow)].grdHistory;
        // Removes the old cells but keeps the headers. With an empty history the grid still has
        // one row, and this is what leaves it blank.
        grid->clearContents();
        grid->setHorizontalHeaderLabels({Tr(ProposalViewTexts::HISTORY_DATE), Tr(ProposalViewTexts::HISTORY_OLD),
                                         Tr(ProposalViewTexts::HISTORY_NEW), Tr(ProposalViewTexts::HISTORY_USER)});
        grid->setRowCount(std::max(1, history.nTotalProposalHistory));
        for (int r = 0; r < history.nTotalProposalHistory; ++r) {
            const QStringList &row = history.vProposalHistoryValue.value(r);
            const int vColumns[] = {1, 3, 5, 7};
            // The date and time read as the program's other dates do.
            grid->setItem(r, 0, new QTableWidgetItem(StoredDateShown(row.value(vColumns[0]))));
            for (int c = 1; c < 4; ++c)
                grid->setItem(r, c, new QTableWidgetItem(row.value(vColumns[c])));
        }
        const int vWidths[] = {130, 230, 230};
        for (int c = 0; c < 3; ++c)
            grid->setColumnWidth(c, vWidths[c]);
        // The last column takes what the first three (130 + 230 + 230 = 590) and a 25 pixel margin
        // leave, but at least 60. A viewport of 1000 gives 385; one of 600 would give -15, so 60
        // is used.
        grid->setColumnWidth(3, std::max(60, grid->viewport()->width() - 590 - 25));
    });
}

} // namespace ProposalView
