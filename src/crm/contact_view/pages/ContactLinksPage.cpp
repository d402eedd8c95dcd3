/*
 * Reads, shows and changes the links of a stored contact, and searches for contacts to link. Open
 * reads the links and Search fills the result grid, both by way of the slot's records in
 * MyContactsModule. The two are ordered by vLinksReads: a search needs the linked IDs to leave
 * them out, so one asked for too early is noted there and started by the delivery of the links. A
 * confirmed press on either grid changes the link, reads the links again through Open and marks
 * the view as modified.
 */
#include "crm/contact_view/pages/ContactLinksPage.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contacts/records/ContactLinkTexts.h"
#include "crm/contacts/records/ContactLinks.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/ContactsModuleRecord.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <array>
#include <utility>

namespace {

using ContactPageReads::TPageRead;
using ContactViewPointer::Handler;
namespace LinkTexts = ContactLinkTexts;

// Both grids keep their action in the fourth column, so one constant serves the two; Titles puts
// the matching title last.
constexpr int nLinkActionColumn = 3;
constexpr int nLinksPage = 3;
// Shared by both grids, one width for each of the four titles.
const std::vector<int> vWidths{130, 250, -1, 100};

TContactsViewContactsLink &Links(int nSlot)
{
    return MyContactsModule.MyContactsViewContactsLinkLinked.at(static_cast<std::size_t>(nSlot));
}

TContactsViewContactsSearch &Found(int nSlot)
{
    return MyContactsModule.MyContactsViewContactsLinkSearch.at(static_cast<std::size_t>(nSlot));
}

QString ContactID(int nSlot)
{
    return MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
}

// Links belong to a stored contact only.
bool Stored(const QString &sContactID)
{
    // toLongLong sets bNumber before the right side of && is evaluated. "15" passes; a blank,
    // "abc", "0" and "-3" do not.
    bool bNumber = false;
    return sContactID.trimmed().toLongLong(&bNumber) > 0 && bNumber;
}

QString Name(const QString &sName, const QString &sSecond)
{
    // A blank second name leaves no trailing space: "Ana" and "" give "Ana", "Ana" and "Lima" give
    // "Ana Lima".
    return sSecond.trimmed().isEmpty() ? sName : sName + QLatin1Char(' ') + sSecond;
}

// The first three titles are common to both grids; the caller gives the one over its action
// column.
QStringList Titles(const TTextTriple &last)
{
    const auto &columns = ContactViewTexts::SEARCH_COLUMNS;
    return {Tr(columns[0]), Tr(columns[1]), Tr(columns[2]), Tr(last)};
}

// Asks a yes/no question, logged first; true for Yes. A box the close-down
// dismissed (the session's end, the server's logout) answers neither.
bool Confirmed(const QString &sHandler, const QString &sQuestion)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sQuestion);
    return AskAppQuestion(sQuestion) == TAnswer::Yes;
}

bool Shown(int nSlot, QTableWidget *grid)
{
    return ContactViewHandlers::SlotInUse(nSlot) && grid && grid->isVisible();
}

// A search leaves out the contacts already linked, so it runs only once the
// page has read the links of the view's own contact: a search pressed before
// they are in waits for them.
struct TLinksRead {
    bool bRead = false;
    bool bSearchWaits = false;
};
// Lives beside the module record and outlasts a single view, which is why Bind has to reset the
// slot's entry.
std::array<TLinksRead, nContactViewSlots> vLinksReads;

TLinksRead &LinksRead(int nSlot)
{
    // The cast turns a negative slot into a huge index, which at() refuses with an exception.
    return vLinksReads.at(static_cast<std::size_t>(nSlot));
}

} // namespace

namespace ContactLinksPage {

void Bind(int nSlot, TContactsViewDynamic &c)
{
    Links(nSlot) = {};
    Found(nSlot) = {};
    LinksRead(nSlot) = {};
    // Without this, a late result of the former view would be moved into the records just emptied.
    // It also means Bind must run before the new view starts its reads.
    ContactPageReads::DropSlot(nSlot);
    if (c.grdContactsContactsViewContactsLink) {
        // The picture, the hand pointer and the press test depend on the count returned here,
        // which is looked up afresh in the record each time.
        ActionColumnGrid::Install(*c.grdContactsContactsViewContactsLink, nLinkActionColumn,
                                  ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_REMOVE),
                                  [nSlot] { return Links(nSlot).nTotalContactContacts; });
        QObject::connect(c.grdContactsContactsViewContactsLink, &QTableWidget::cellPressed,
                         c.grdContactsContactsViewContactsLink, [nSlot](int nRow, int nColumn) {
                             Handler(QStringLiteral("grdContactsContactsViewContactsLinkMouseDown"),
                                     [&] { LinkGridPressed(nSlot, nRow, nColumn); });
                         });
        // Built from the empty record, so the grid has its titles before the first read.
        ContactViewContactsLink(nSlot, false);
    }
    if (c.grdContactsContactsFindContactsLinkList) {
        ActionColumnGrid::Install(*c.grdContactsContactsFindContactsLinkList, nLinkActionColumn,
                                  ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_ADD),
                                  [nSlot] { return Found(nSlot).nTotalContactsSearch; });
        QObject::connect(c.grdContactsContactsFindContactsLinkList, &QTableWidget::cellPressed,
                         c.grdContactsContactsFindContactsLinkList, [nSlot](int nRow, int nColumn) {
                             Handler(QStringLiteral("grdContactsContactsFindContactsLinkListMouseDown"),
                                     [&] { SearchGridPressed(nSlot, nRow, nColumn); });
                         });
        ContactViewContactsLinkSearch(nSlot, false);
    }
    if (c.cmdContactsContactsFindContactsLinkFind)
        QObject::connect(c.cmdContactsContactsFindContactsLinkFind, &QPushButton::clicked,
                         c.cmdContactsContactsFindContactsLinkFind, [nSlot] {
                             Handler(QStringLiteral("cmdContactsContactsFindContactsLinkFindClick"),
                                     [&] { Search(nSlot); });
                         });
}

void Open(int nSlot, bool bSearchAfter)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    ContactViewHandlers::ShowSidePage(nSlot, nLinksPage);
    const QString sContactID = ContactID(nSlot);
    // Until the delivery the page has no links: presses on rows still on screen do nothing, and
    // bRead holds back searches that would not know what to leave out.
    Links(nSlot) = {};
    // bSearchWaits is left as it is, so a search already waiting survives a second Open and runs
    // when this read is in.
    LinksRead(nSlot).bRead = false;
    ContactPageReads::Start<TContactsViewContactsLink>(
        TPageRead::ContactsLink, nSlot,
        [sContactID] {
            TContactsViewContactsLink links;
            ContactLinks::GetContactContactsLink(sContactID, links);
            return links;
        },
        [nSlot, bSearchAfter](TContactsViewContactsLink &links) {
            // The order matters for the Search below: it takes the linked IDs from this record,
            // and it would go back to waiting if bRead were not yet true.
            Links(nSlot) = std::move(links);
            ContactViewContactsLink(nSlot, false);
            MyOneSecTimer.MyControlOneSecTimer.bBuildgrdContactsContactsViewContactsLink[nSlot] = true;
            TLinksRead &read = LinksRead(nSlot);
            read.bRead = true;
            // The exchange stands first so that the waiting flag is cleared even when bSearchAfter
            // is true. The other way round, || would skip it and a later Open would start a search
            // nobody asked for.
            if (std::exchange(read.bSearchWaits, false) || bSearchAfter)
                Search(nSlot);
        });
}

void Search(int nSlot)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    // A box the view lacks counts as blank.
    const auto field = [&](std::size_t k) {
        return c.txtFindContactsLink[k] ? c.txtFindContactsLink[k]->text().trimmed() : QString();
    };
    TContactsSearchCriteria criteria;
    criteria.sContactID = ContactID(nSlot);
    // The links in the record now are the ones left out. If they have not been read yet, these
    // criteria are dropped below and built again when the waiting search runs.
    criteria.sNotInLinkedID = ContactLinks::LinkedIds(Links(nSlot));
    // The first box fills both name criteria with the same text.
    criteria.sDescricao01 = field(0);
    criteria.sDescricao02 = field(0);
    criteria.sDocumento01 = field(1);
    criteria.sTelefone = field(2);
    criteria.sEMail = field(3);
    // Tested before the old result is cleared, so a blank search warns and leaves that result
    // usable.
    if (criteria.Empty()) {
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(LinkTexts::MSG_7034), 2);
        return;
    }
    // Cleared even if the search has to wait, so that rows of the previous search can no longer be
    // linked.
    Found(nSlot) = {};
    if (TLinksRead &read = LinksRead(nSlot); !read.bRead) {
        // A flag and not a count: several presses while the links are being read lead to one
        // search, with the text the boxes hold when it starts.
        read.bSearchWaits = true;
        return;
    }
    // The criteria are copied into the read, so typing in the boxes afterwards does not change a
    // running search.
    ContactPageReads::Start<TContactsViewContactsSearch>(
        TPageRead::ContactsSearch, nSlot,
        [criteria] {
            TContactsViewContactsSearch search;
            ContactLinks::SearchContactsList(criteria, search);
            return search;
        },
        [nSlot](TContactsViewContactsSearch &search) {
            Found(nSlot) = std::move(search);
            ContactViewContactsLinkSearch(nSlot, false);
            MyOneSecTimer.MyControlOneSecTimer.bBuildgrdContactsContactsViewContactsLinkSearch[nSlot] = true;
        });
}

void LinkGridPressed(int nSlot, int nRow, int nColumn)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TContactsViewContactsLink &links = Links(nSlot);
    if (!ActionColumnGrid::OnAction(nRow, nColumn, nLinkActionColumn, links.nTotalContactContacts))
        return;
    // Copied before the question is asked: the answer takes time, and a read delivered meanwhile
    // could replace the record. The link removed is then still the one named in the question.
    const std::array<QString, 8> row = links.vContactContactsValue.at(static_cast<std::size_t>(nRow - 1));
    const QString sContactID = ContactID(nSlot);
    if (!Stored(sContactID))
        return;
    if (!Confirmed(QStringLiteral("grdContactsContactsViewContactsLinkMouseDown"),
                   Tr(LinkTexts::MSG_7033_BEFORE) + Name(row[5], row[6]) + Tr(LinkTexts::MSG_7033_AFTER)))
        return;
    ContactLinks::DeleteContactsContactsLink(row[0], sContactID);
    // The grid is not edited in place; the removed row disappears when the links have been read
    // again.
    Open(nSlot);
    ContactViewHandlers::MarkModified(nSlot);
}

void SearchGridPressed(int nSlot, int nRow, int nColumn)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TContactsViewContactsSearch &found = Found(nSlot);
    const QString sContactID = ContactID(nSlot);
    // Only a result of this view's own search links: a former view's never does.
    if (!ActionColumnGrid::OnAction(nRow, nColumn, nLinkActionColumn, found.nTotalContactsSearch) ||
        found.sSearchedFor != sContactID.trimmed() || !Stored(sContactID))
        return;
    // Has to be a copy, since the record it comes from is emptied below before row[0] is used for
    // the new link.
    const std::array<QString, 6> row = found.vContactsSearchValue.at(static_cast<std::size_t>(nRow - 1));
    if (!Confirmed(QStringLiteral("grdContactsContactsFindContactsLinkListMouseDown"),
                   Tr(LinkTexts::MSG_7035_BEFORE) + Name(row[1], row[2]) + Tr(LinkTexts::MSG_7035_AFTER)))
        return;
    // The result is searched again once the links are read again; until then it links nothing.
    Found(nSlot) = {};
    ContactLinks::InsertContactsContactsLink(sContactID, row[0]);
    // Reading the links first takes the new one out of the result: with 5 linked and 9 just added,
    // the read is expected to bring both IDs, and the search that follows leaves out 5 and 9.
    Open(nSlot, true);
    ContactViewHandlers::MarkModified(nSlot);
}

bool ContactViewContactsLink(int nSlot, bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    // The date is row[7] here, and row[5] and row[6] are the names, the same two that the removal
    // question shows.
    for (const std::array<QString, 8> &row : Links(nSlot).vContactContactsValue)
        vRows.append({row[7], row[5], row[6]});
    return ContactViewGrids::Build(QStringLiteral("ContactViewContactsLink"),
                                   ContactViewControls(nSlot).grdContactsContactsViewContactsLink, Titles(LinkTexts::REMOVE_COLUMN),
                                   vWidths, vRows, bUpdateImgEditOnly);
}

bool ContactViewContactsLinkSearch(int nSlot, bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    // Same columns as the links grid, but from a shorter record: the date is row[3] and the names
    // are row[1] and row[2].
    for (const std::array<QString, 6> &row : Found(nSlot).vContactsSearchValue)
        vRows.append({row[3], row[1], row[2]});
    return ContactViewGrids::Build(QStringLiteral("ContactViewContactsLinkSearch"),
                                   ContactViewControls(nSlot).grdContactsContactsFindContactsLinkList,
                                   Titles(ContactViewTexts::SEARCH_COLUMNS[3]), vWidths, vRows, bUpdateImgEditOnly);
}

bool LinkGridShown(int nSlot)
{
    return Shown(nSlot, ContactViewControls(nSlot).grdContactsContactsViewContactsLink);
}

bool SearchGridShown(int nSlot)
{
    return Shown(nSlot, ContactViewControls(nSlot).grdContactsContactsFindContactsLinkList);
}

} // namespace ContactLinksPage
