/*
 * Runs the contact picker inside the proposal view: a search fills a list of contacts, the grid
 * draws that list, and a press on a row's select cell opens a new proposal for the contact.
 * MyProposalsModule.vShownContacts is the state they share: the search copies its result there,
 * the grid is built from it and a pressed row is looked up in it, so grid and list have to change
 * together. Install connects the page's controls to these handlers. The repaint flag goes on after
 * a successful search and off when the picker is cleared.
 */
#include "crm/proposals/view/ProposalContactSearch.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contacts/ContactPickerSearch.h"
#include "crm/proposals/view/ProposalView.h"
#include "crm/proposals/view/ProposalViewPage.h"
#include "crm/proposals/view/ProposalViewTexts.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "platform/ui/controls/PageControl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using ContactViewPointer::Handler;

// One width for each grid column: the three texts of a contact, then the select column, whose
// index is nSelectColumn (3).
const std::vector<int> contactColumnWidths{130, 250, -1, 100};

// False also when there is no proposals tab, so a true result proves that CurrentProposalsTab() is
// not null.
bool ViewInFront()
{
    const ProposalsTab *tab = CurrentProposalsTab();
    return tab && tab->pgcProposalsProposals->currentWidget() == tab->tabProposalsProposalView;
}

// Hands out a reference to the timer record's own flag, so assigning to the result switches the
// repaint.
bool &RepaintFlag()
{
    return MyOneSecTimer.MyControlOneSecTimer.bBuildgrdProposalsProposalCreateSelectContactSearch;
}

std::array<QLineEdit *, 4> Fields(ProposalViewPage &p)
{
    return {p.txtProposalsProposalViewSelectContactNameValue, p.txtProposalsProposalViewSelectContactDocValue,
            p.txtProposalsProposalViewSelectContactPhoneValue, p.txtProposalsProposalViewSelectContactMailValue};
}

QStringList ContactSearchTitles()
{
    QStringList vTitles;
    for (const TTextTriple &title : ProposalViewTexts::PICKER_TITLES)
        vTitles << Tr(title);
    return vTitles;
}

// A new proposal for the chosen contact, keeping the campaign the open view already has.
void Choose(const std::array<QString, 6> &row)
{
    const TProposalsViewDynamic &view = MyProposalsViewDynamic;
    TProposalViewOpening opening;
    opening.tType = CRM_PROPOSAL_VIEW_INSERT_BY_LIST;
    opening.bHasContact = true;
    opening.sContactID = row[0];
    // The second name part is joined only when it is more than blanks: "Ana" and "Silva" give "Ana
    // Silva", while "Ana" and "  " give "Ana" with no trailing space.
    opening.sContactNameValue = row[2].trimmed().isEmpty() ? row[1] : row[1] + QLatin1Char(' ') + row[2];
    opening.sContactDocValue = row[3];
    opening.sContactPhoneValue = row[4];
    opening.sContactMailValue = row[5];
    // sNoOpenProposalID stands for no campaign here. Without this test the opening would claim a
    // campaign that the view does not have.
    if (view.sCampaignID != sNoOpenProposalID) {
        opening.bHasCampaign = true;
        opening.sCampaignID = view.sCampaignID;
        opening.nCampaignPosArray = view.nCampaignPosArray;
        opening.nProposalStatusCod = view.nProposalStatusCod;
    }
    ProposalView::ProposalsViewAtProposalsList(opening);
}

} // namespace

namespace ProposalContactSearch {

// Rows go in the order of vShownContacts with none skipped, which lets the mouse handler find a
// contact by its grid row alone. The six-part contact is cut to three cells; its ID, phone and
// e-mail stay in the list for Choose.
bool ProposalCreateSelectContactSearch(bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    for (const std::array<QString, 6> &row : MyProposalsModule.vShownContacts)
        vRows.append({row[3], row[1], row[2]});
    return ContactViewGrids::Build(QStringLiteral("ProposalCreateSelectContactSearch"),
                                   CurrentProposalView().grdProposalsProposalViewSelectContactList, ContactSearchTitles(), contactColumnWidths, vRows,
                                   bUpdateImgEditOnly);
}

bool ProposalClearSelectContactSearch()
{
    return guarded(QStringLiteral("TValidateCRM.ProposalClearSelectContactSearch"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ProposalClearSelectContactSearch")), false, [] {
        ProposalViewPage &p = CurrentProposalView();
        // The flag goes off before the rows are dropped; only the next successful search sets it
        // again.
        RepaintFlag() = false;
        p.cmdProposalsProposalViewSelectContactFind->setEnabled(true);
        p.cmdProposalsProposalViewSelectContactClear->setEnabled(false);
        for (QLineEdit *edit : Fields(p)) {
            edit->setEnabled(true);
            edit->clear();
        }
        // Focus moves only while the proposal view is the current page, so a clear made from
        // elsewhere does not pull the cursor away.
        if (ViewInFront())
            p.txtProposalsProposalViewSelectContactNameValue->setFocus();
        for (QWidget *section : {p.campaign.panel, p.products.panel, p.delivery.panel, p.payment.panel, p.contactForm.panel,
                                 p.external.panel, p.observation.panel})
            section->hide();
        p.pnlProposalsProposalViewMain->verticalScrollBar()->setValue(0);
        p.ShowContactSection(ProposalViewPage::TContactSection::Picker);
        // The list is emptied before the rebuild, because the grid is drawn from it; the other
        // order would leave the old contacts on screen.
        MyProposalsModule.vShownContacts.clear();
        return ProposalCreateSelectContactSearch(false);
    });
}

bool GridShown()
{
    // ViewInFront must stay first in the chain: it rules out a null tab before tab->viewPage is
    // read.
    const ProposalsTab *tab = CurrentProposalsTab();
    return ViewInFront() && tab->viewPage && tab->viewPage->grdProposalsProposalViewSelectContactList->isVisible();
}

void cmdProposalsProposalViewSelectContactFindClick()
{
    Handler(QStringLiteral("cmdProposalsProposalViewSelectContactFindClick"), [] {
        ProposalViewPage &p = CurrentProposalView();
        // When the search reports false, the handler leaves at once, so the rows, the grid and the
        // repaint flag stay as the previous search left them.
        if (!ContactPickerSearch::Run(p.txtProposalsProposalViewSelectContactNameValue->text(),
                                      p.txtProposalsProposalViewSelectContactDocValue->text(),
                                      p.txtProposalsProposalViewSelectContactPhoneValue->text(),
                                      p.txtProposalsProposalViewSelectContactMailValue->text(), QString(),
                                      MyProposalsModule.MyProposalCreateSelectContactSearch))
            return;
        // The shown rows are a copy of the result, so clearing the picker empties them without
        // touching the search record.
        MyProposalsModule.vShownContacts = MyProposalsModule.MyProposalCreateSelectContactSearch.vContactsSearchValue;
        ProposalCreateSelectContactSearch(false);
        RepaintFlag() = true;
    });
}

void cmdProposalsProposalViewSelectContactClearClick()
{
    Handler(QStringLiteral("cmdProposalsProposalViewSelectContactClearClick"), [] {
        // A contact already taken goes with the rows chosen for it: the new proposal starts over.
        if (MyProposalsViewDynamic.bInserting && MyProposalsViewDynamic.sContactID != sNoOpenProposalID)
            ProposalView::ProposalEditAtProposalsList(-1);
        else
            ProposalClearSelectContactSearch();
    });
}

void grdProposalsProposalViewSelectContactListMouseDown(int nRow, int nColumn)
{
    Handler(QStringLiteral("grdProposalsProposalViewSelectContactListMouseDown"), [&] {
        const auto &vShown = MyProposalsModule.vShownContacts;
        // The number of contacts is passed along to bound the row; a press that is not on a select
        // cell does nothing.
        if (!ActionColumnGrid::OnAction(nRow, nColumn, nSelectColumn, static_cast<int>(vShown.size())))
            return;
        // Contacts start at grid row 1, so a press on row 3 takes element 2.
        Choose(vShown.at(static_cast<std::size_t>(nRow - 1)));
    });
}

void Install(ProposalViewPage &page)
{
    QTableWidget *grid = page.grdProposalsProposalViewSelectContactList;
    // The count is a function, not a number, because Install runs once while each search changes
    // how many rows have a contact.
    ActionColumnGrid::Install(*grid, nSelectColumn, ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN),
                              [] { return static_cast<int>(MyProposalsModule.vShownContacts.size()); });
    QObject::connect(page.cmdProposalsProposalViewSelectContactFind, &QPushButton::clicked, &page,
                     cmdProposalsProposalViewSelectContactFindClick);
    QObject::connect(page.cmdProposalsProposalViewSelectContactClear, &QPushButton::clicked, &page,
                     cmdProposalsProposalViewSelectContactClearClick);
    // Enter in a search field searches, as the button does while it is offered.
    for (QLineEdit *field : {page.txtProposalsProposalViewSelectContactNameValue, page.txtProposalsProposalViewSelectContactDocValue,
                             page.txtProposalsProposalViewSelectContactPhoneValue, page.txtProposalsProposalViewSelectContactMailValue})
        QObject::connect(field, &QLineEdit::returnPressed, &page, [&page] {
            // returnPressed does not depend on the button's state, so it is tested here; otherwise
            // Enter could search while the button is disabled or hidden.
            if (page.cmdProposalsProposalViewSelectContactFind->isVisible() &&
                page.cmdProposalsProposalViewSelectContactFind->isEnabled())
                cmdProposalsProposalViewSelectContactFindClick();
        });
    QObject::connect(grid, &QTableWidget::cellPressed, &page, grdProposalsProposalViewSelectContactListMouseDown);
}

} // namespace ProposalContactSearch
