/*
 * Shows the contacts indicated by the viewed one and opens one of them, or a new one, through
 * ValidateCRM. The slot's record in MyContactsModule links the steps: Refresh empties it and
 * starts a read, the delivery fills it and rebuilds the grid, and Pressed turns a grid row back
 * into a record row. Grid row 1 is record row 0, so grid and record must stay in the same order.
 */
#include "crm/contact_view/pages/ContactIndicationsPage.h"

#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QTableWidget>

namespace {

using ContactViewPointer::Handler;

// The fourth column, counted from 0. It must stay the place of the "Open Contact" title and of the
// fourth width given to the grid build.
constexpr int nActionColumn = 3;
// The number ShowSidePage knows this page by; the equal values of the other two constants are
// unrelated, one being a grid column and one an index into imgActions.
constexpr int nIndicationsPage = 4;
constexpr int nNewIndicationAction = 3;

const TTextList<4> vIndicationTitles{{{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
                            {{u"Nome / Razão Social", u"Name / Company Name", u"Nombre / Razón Social"}},
                            {{u"Sobrenome / Nome Fantasia", u"Second Name / Trade Name", u"Apellido / Nombre Fantasía"}},
                            {{u"Abrir Contato", u"Open Contact", u"Abrir Contacto"}}}};

TContactsViewIndications &Indications(int nSlot)
{
    return MyContactsModule.MyContactsViewIndications.at(static_cast<std::size_t>(nSlot));
}

// Does nothing while the main window or its panel closers do not exist.
void CloseListPanels()
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseContactsContactsListDynamicPanels();
}

} // namespace

namespace ContactIndicationsPage {

void Bind(int nSlot, TContactsViewDynamic &c)
{
    // Comes before the first grid build below, so a reused slot starts without the former
    // contact's rows.
    Indications(nSlot) = {};
    if (QTableWidget *grid = c.indications.grd) {
        // The row count is given as a function that looks at the record at each call, so the
        // action column follows later reads without a new Install.
        ActionColumnGrid::Install(*grid, nActionColumn, ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN),
                                  [nSlot] { return Indications(nSlot).nTotalContactIndications; });
        QObject::connect(grid, &QTableWidget::cellPressed, grid, [nSlot](int nRow, int nColumn) {
            Handler(QStringLiteral("grdContactsContactsViewIndicationsMouseDown"), [&] { Pressed(nSlot, nRow, nColumn); });
        });
        ContactViewIndications(nSlot, false);
    }
    if (IndexedImage *refresh = c.indications.imgRefresh)
        QObject::connect(refresh, &IndexedImage::clicked, refresh, [refresh, nSlot] {
            Handler(QStringLiteral("imgContactsContactsRefreshIndicationsClick"), [&] {
                if (refresh->isEnabled())
                    Refresh(nSlot);
            });
        });
    if (IndexedImage *add = c.imgActions[nNewIndicationAction])
        QObject::connect(add, &IndexedImage::clicked, add, [add, nSlot] {
            Handler(QStringLiteral("imgContactsContactsViewNewIndicationClick"), [&] {
                // The list panels close even when the image is disabled; just the new contact
                // depends on the enabled state.
                CloseListPanels();
                if (add->isEnabled())
                    NewIndication(nSlot);
            });
        });
}

void Open(int nSlot)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    // The page is shown first and filled when the read is in.
    ContactViewHandlers::ShowSidePage(nSlot, nIndicationsPage);
    Refresh(nSlot);
}

void Refresh(int nSlot)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const QString sContactID = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
    // With the record empty, a press on an old row still on screen fails the OnAction test in
    // Pressed and opens nothing.
    Indications(nSlot) = {};
    ContactPageReads::Start<TContactsViewIndications>(
        ContactPageReads::TPageRead::Indications, nSlot,
        [sContactID] {
            TContactsViewIndications indications;
            ContactIndications::GetContactIndications(sContactID, indications);
            return indications;
        },
        [nSlot](TContactsViewIndications &indications) {
            // The record is filled before the build, which reads it, and the timer flag for this
            // slot goes up last, once the grid has its new rows.
            Indications(nSlot) = std::move(indications);
            ContactViewIndications(nSlot, false);
            MyOneSecTimer.MyControlOneSecTimer.bBuildgrdContactsContactsViewIndications[nSlot] = true;
        });
}

void Pressed(int nSlot, int nRow, int nColumn)
{
    if (!ContactViewHandlers::SlotInUse(nSlot) || !ValidateCRM)
        return;
    const TContactsViewIndications &indications = Indications(nSlot);
    // Also guards the index below: the row must be a data row within the count before nRow - 1 is
    // used.
    if (!ActionColumnGrid::OnAction(nRow, nColumn, nActionColumn, indications.nTotalContactIndications))
        return;
    // A copy and not a reference, so the strings stay valid if the record is replaced while the
    // contact is being opened.
    const std::array<QString, 9> row = indications.vContactIndicationsValue.at(static_cast<std::size_t>(nRow - 1));
    // The last argument is true for a positive number in row[8]: "12" gives true, while "0", a
    // blank or plain text gives false, as toLongLong returns 0 for text it cannot read.
    ValidateCRM->ContactsViewAtIndicationsList(row[0], ContactRows::AgeLevel(row[4], ContactRows::AgeThresholds()),
                                               ContactRows::Origin(row[5]), TUtil::StrToBoolEx(row[6]),
                                               TUtil::StrToBoolEx(row[7]), row[8].trimmed().toLongLong() > 0);
}

void NewIndication(int nSlot)
{
    if (!ContactViewHandlers::SlotInUse(nSlot) || !ValidateCRM)
        return;
    // Brings up the view page before the new contact is asked for; without a contacts tab the
    // insert still goes ahead.
    if (ContactsTab *tab = CurrentContactsTab())
        tab->ShowViewPage();
    // The slot's own contact ID goes along as the one that indicates the new contact.
    ValidateCRM->ContactsViewAtContactsList(
        CRM_CONTACT_VIEW_INSERT, true, MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID,
        -1);
}

bool ContactViewIndications(int nSlot, bool bUpdateImgEditOnly)
{
    QList<QStringList> vRows;
    // Three cells for four titles: the last column holds no text, as the action picture is drawn
    // there. Name and second name follow the date, though the record keeps them before it.
    for (const std::array<QString, 9> &row : Indications(nSlot).vContactIndicationsValue)
        vRows.append({row[3], row[1], row[2]});
    QStringList vTitleTexts;
    for (const TTextTriple &title : vIndicationTitles)
        vTitleTexts << Tr(title);
    return ContactViewGrids::Build(QStringLiteral("ContactViewIndications"), ContactViewControls(nSlot).indications.grd,
                                   vTitleTexts, {130, 250, -1, 80}, vRows, bUpdateImgEditOnly);
}

bool GridShown(int nSlot)
{
    QTableWidget *grid = ContactViewControls(nSlot).indications.grd;
    // Qt reports a widget visible when its parents are shown as well, so a grid on a hidden page
    // counts as not shown.
    return ContactViewHandlers::SlotInUse(nSlot) && grid && grid->isVisible();
}

} // namespace ContactIndicationsPage
