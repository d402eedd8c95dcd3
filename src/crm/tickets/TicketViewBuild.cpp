// The run-time build of a ticket view: the slot frame once per run, then the
// view frame with the company search, or the left bar and the form once the
// company is known.

#include "crm/ValidateCRM.h"

#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "crm/CRMLook.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contacts/records/ContactLinks.h"
#include "crm/tickets/TicketViewParts.h"
#include "crm/tickets/TicketsLook.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTexts.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "crm/tickets/TicketsWorkspaceHandlers.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace ContactViewWidgets;
using ContactViewPointer::OnHover;
namespace T = TicketsTexts;

// Makes one image button of the action bar, which must already exist. The picture after nRest in
// the list is the one under the pointer, so save goes from 43 to 44 and cancel from 45 to 46.
IndexedImage *ActionImage(TTicketsViewDynamic &slot, const char *sName, int nRest, const TTextTriple &hint, int nLeft,
                          int nSlot)
{
    IndexedImage *image = Image(slot.pnlTicketsTicketsViewActions, SlotControlName(sName, nSlot), ContactViewImages::Actions(),
                                nRest, Tr(hint), nLeft, -1);
    SetTag(*image, nSlot);
    const QString sHandler = QLatin1String(sName);
    OnHover(
        image, sHandler + QStringLiteral("MouseEnter"),
        [image, nRest] {
            // A disabled button does not light up. The slot is found by the image's tag, and one
            // no longer in use is left alone.
            if (image->isEnabled() && MyTickets.SlotInUse(Tag(image)))
                image->SetImageIndex(nRest + 1);
        },
        sHandler + QStringLiteral("MouseLeave"),
        [image, nRest] {
            // No test for enabled here: a button disabled while the pointer is on it must still be
            // able to return to its resting picture.
            if (MyTickets.SlotInUse(Tag(image)))
                image->SetImageIndex(nRest);
        });
    return image;
}

// The slot's panel with its action bar, save and cancel: built once per run.
void Frame(TTicketsViewDynamic &slot, int nSlot, TicketsWorkspace &workspace)
{
    auto *frame = Panel(workspace.tabTicketsTicketsView, SlotControlName("pnlTicketsTicketsViewControl", nSlot), Qt::white);
    SetTag(*frame, nSlot);
    slot.pnlTicketsTicketsViewControl = frame;
    // The action bar keeps its fixed height at the top, and the body under it takes the rest
    // through its stretch of 1.
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    slot.pnlTicketsTicketsViewActions = Panel(frame, SlotControlName("pnlTicketsTicketsViewActions", nSlot), QColor(0xE9, 0xE9, 0xEA));
    slot.pnlTicketsTicketsViewActions->setFixedHeight(nActionsHeight);
    SetTag(*slot.pnlTicketsTicketsViewActions, nSlot);
    column->addWidget(slot.pnlTicketsTicketsViewActions);
    slot.pnlTicketsTicketsViewBody = new QWidget(frame);
    slot.pnlTicketsTicketsViewBody->setObjectName(SlotControlName("pnlTicketsTicketsViewBody", nSlot));
    // This row starts empty. ViewFrame adds the view and the side bar, and CreateLeftBar inserts
    // the left bar in front; both cast the body's layout to QHBoxLayout, so its type must not
    // change.
    auto *row = new QHBoxLayout(slot.pnlTicketsTicketsViewBody);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addWidget(slot.pnlTicketsTicketsViewBody, 1);

    slot.imgTicketsTicketsViewSave = ActionImage(slot, "imgTicketsTicketsViewSave", 43, T::HINT_SAVE, nGoBackWidth, nSlot);
    slot.imgTicketsTicketsViewCancel =
        ActionImage(slot, "imgTicketsTicketsViewCancel", 45, T::HINT_CANCEL, nGoBackWidth + 44, nSlot);
    QObject::connect(slot.imgTicketsTicketsViewSave, &IndexedImage::clicked, frame,
                     [nSlot] { TicketsWorkspaceHandlers::imgTicketsTicketsViewSaveClick(nSlot); });
    QObject::connect(slot.imgTicketsTicketsViewCancel, &IndexedImage::clicked, frame,
                     [nSlot] { TicketsWorkspaceHandlers::imgTicketsTicketsViewCancelClick(nSlot); });
    workspace.AddSlotFrame(frame);
    // Set last, so that a build broken off midway does not count as done.
    // BuildTab_TicketsViewDynamic tests it to avoid making a second frame for the slot.
    slot.bComponentsCreated = true;
}

// The side bar's one page, at rest (58) and under the pointer (59).
const QMap<int, QPixmap> &SideBarImages()
{
    // Built on the first call and kept. It cannot be a namespace-level constant, because a QPixmap
    // needs the running GUI application. Pictures 4 and 5 of the side bar's list get the keys 58
    // and 59 here.
    static const QMap<int, QPixmap> images{{58, ContactViewImages::SideBar().value(4)},
                                           {59, ContactViewImages::SideBar().value(5)}};
    return images;
}

// Both ways of inserting share the title for adding; only an opening from the list for update gets
// the one for editing.
QString TitleText(TCRM_Ticket_View_OPT tType)
{
    return Tr(tType == CRM_TICKET_VIEW_UPDATE_BY_LIST ? T::TITLE_EDIT : T::TITLE_ADD) + QStringLiteral(" - ") +
           Tr(ContactViewTexts::TITLE_INFORMATION);
}

// The view itself, its info strip and the side bar, which only a ticket
// being edited may use.
void ViewFrame(TTicketsViewDynamic &slot, int nSlot, TCRM_Ticket_View_OPT tType)
{
    // Frame must have run, since it makes the body and this row. The view stretches and the side
    // bar after it has a fixed width.
    auto *row = static_cast<QHBoxLayout *>(slot.pnlTicketsTicketsViewBody->layout());
    slot.pnlTicketsTicketsView = Panel(slot.pnlTicketsTicketsViewBody, SlotControlName("pnlTicketsTicketsView", nSlot), Qt::white);
    SetTag(*slot.pnlTicketsTicketsView, nSlot);
    row->addWidget(slot.pnlTicketsTicketsView, 1);
    // The info strip stays at the top of this column. The company search or the pages are added
    // below it later, by code that casts this layout to QVBoxLayout.
    auto *column = new QVBoxLayout(slot.pnlTicketsTicketsView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    slot.pnlTicketsTicketsViewMainInfo = Panel(slot.pnlTicketsTicketsView, SlotControlName("pnlTicketsTicketsViewMainInfo", nSlot), Qt::white);
    slot.pnlTicketsTicketsViewMainInfo->setFixedHeight(nMainInfoHeight);
    column->addWidget(slot.pnlTicketsTicketsViewMainInfo);
    const QString sTitle = TitleText(tType);
    slot.lblTicketsTicketsViewTitle = Label(slot.pnlTicketsTicketsViewMainInfo, SlotControlName("lblTicketsTicketsViewTitle", nSlot),
                                            sTitle, 17, 17, 16, false, QColor(0x7A, 0x7A, 0x7A));
    slot.lblTicketsTicketsViewTitle->setToolTip(sTitle);
    slot.lblTicketsTicketsViewTitle->setProperty("sFullText", sTitle);

    slot.pnlTicketsTicketsViewSideBar =
        Panel(slot.pnlTicketsTicketsViewBody, SlotControlName("pnlTicketsTicketsViewSideBar", nSlot), QColor(0xF3, 0xF3, 0xF3));
    slot.pnlTicketsTicketsViewSideBar->setFixedWidth(nSideBarWidth);
    slot.pnlTicketsTicketsViewSideBar->setEnabled(tType == CRM_TICKET_VIEW_UPDATE_BY_LIST);
    row->addWidget(slot.pnlTicketsTicketsViewSideBar);
    // Starts with picture 59, so 58 first appears after the pointer has entered and left.
    IndexedImage *main = Image(slot.pnlTicketsTicketsViewSideBar, SlotControlName("imgTicketsTicketsViewMain", nSlot),
                               SideBarImages(), 59, Tr(ContactViewTexts::TITLE_INFORMATION), 0, 5);
    SetTag(*main, nSlot);
    OnHover(
        main, QStringLiteral("imgTicketsTicketsViewMainMouseEnter"),
        [main] {
            if (MyTickets.SlotInUse(Tag(main)))
                main->SetImageIndex(59);
        },
        QStringLiteral("imgTicketsTicketsViewMainMouseLeave"),
        [main] {
            if (MyTickets.SlotInUse(Tag(main)))
                main->SetImageIndex(58);
        });
    slot.imgTicketsTicketsViewMain = main;
}

// A new ticket starts with the company search.
void AddCompanySearch(TTicketsViewDynamic &slot, int nSlot)
{
    // CreateSelect parents the panel to the view, so ViewFrame has to come first. It also leaves
    // the panel hidden, hence the show() after it has joined the layout.
    TicketViewParts::CreateSelect(nSlot);
    static_cast<QVBoxLayout *>(slot.pnlTicketsTicketsView->layout())
        ->addWidget(slot.pnlTicketsTicketsViewTicketSelectCustomer, 1);
    slot.pnlTicketsTicketsViewTicketSelectCustomer->show();
    slot.pnlTicketsTicketsViewTicketSelectCustomer->raise();
}

// The left bar of a new ticket shows its company alone; a ticket being
// edited also shows the contact it was opened with.
std::array<QString, nTicketInfoValues> LeftBarValues(const TTicketViewOpening &opening)
{
    // Starts with every text empty, so the rows not filled here get an empty value label. Ticket
    // data such as dates and status is not set at this point.
    std::array<QString, nTicketInfoValues> vValues{};
    if (opening.tType == CRM_TICKET_VIEW_UPDATE_BY_LIST && opening.bHasContact) {
        vValues[TICKET_INFO_NAME] = opening.sHasContactName;
        vValues[TICKET_INFO_PHONE1] = opening.sHasContactPhone1Value;
        vValues[TICKET_INFO_PHONE2] = opening.sHasContactPhone2Value;
        vValues[TICKET_INFO_MAIL] = opening.sHasContactMail;
    }
    return vValues;
}

// The company known: the left bar and the form take the place of the search.
void CompleteWithCompany(TTicketsViewDynamic &slot, int nSlot, const TTicketViewOpening &opening)
{
    // The search is only hidden, not destroyed. A ticket being edited never had one in this view,
    // hence the test.
    if (slot.pnlTicketsTicketsViewTicketSelectCustomer)
        slot.pnlTicketsTicketsViewTicketSelectCustomer->hide();
    // Both calls leave what they make hidden. The form and the bar are shown together at the end,
    // when all their controls exist.
    TicketViewParts::CreateLeftBar(nSlot, opening.sHasCompanyName, LeftBarValues(opening));
    TicketViewParts::CreateTabs(opening.tType, nSlot);
    slot.pnlTicketsTicketsViewMainInfo->raise();
    slot.pgcTicketsTicketsView->show();
    slot.pnlTicketsViewLeftBar->show();
}

// Fixes a combo on one item and locks it. Signals are not blocked, so for the contact combo the
// change handler connected in CreateTabs runs when the item becomes current.
void SingleChoice(QComboBox *combo, const QString &sItem)
{
    combo->clear();
    combo->addItem(sItem);
    combo->setCurrentIndex(0);
    combo->setEnabled(false);
}

// The contact list offers the company's linked contacts; a read that failed
// leaves it empty, still open to a choice.
void OfferLinkedContacts(TTicketsViewDynamic &slot, const QString &sCompanyID)
{
    QComboBox *contact = slot.cboTicketsTicketsViewMainTicketContactValue;
    ContactLinks::GetContactContactsLink(sCompanyID, slot.MyTicketsViewContactsLinkLinked);
    {
        // Adding the first item to an empty combo makes it current. With signals on, that would
        // reach the contact change handler as if the agent had chosen somebody, so the combo stays
        // silent until the choice is back at -1.
        const QSignalBlocker blocker(contact);
        contact->clear();
        for (const std::array<QString, 8> &link : slot.MyTicketsViewContactsLinkLinked.vContactContactsValue) {
            // One item per link in the same order, so the index in the combo is also the index in
            // the list. A first part "Ann" with a blank second part gives "Ann" without a trailing
            // space; with "Lee" it gives "Ann Lee".
            const QString sSecond = link[6].trimmed();
            contact->addItem(sSecond.isEmpty() ? link[5] : link[5] + QLatin1Char(' ') + sSecond);
        }
        contact->setCurrentIndex(-1);
    }
    contact->setEnabled(true);
    contact->setFocus();
    // The list drops down only when the combo is really on the screen, which is why the builder
    // shows the page before it gets here.
    if (contact->isVisible())
        DroppedList::Open(contact);
}

// Sets the two combos by what the opening knows: a known company or contact is fixed, and the
// focus goes to the first thing still to be chosen, the contact or else the product.
void CompanyAndContact(TTicketsViewDynamic &slot, const TTicketViewOpening &opening)
{
    QComboBox *company = slot.cboTicketsTicketsViewMainTicketCustomerValue;
    QComboBox *contact = slot.cboTicketsTicketsViewMainTicketContactValue;
    // CreateTabs makes these combos, so while a slot has only its company search there is nothing
    // to fill.
    if (!company || !contact)
        return;
    if (!opening.bHasCompany) {
        if (opening.tType != CRM_TICKET_VIEW_INSERT_BY_LIST) {
            company->setEnabled(true);
            contact->setEnabled(true);
        }
        return;
    }
    SingleChoice(company, opening.sHasCompanyName);
    if (!opening.bHasContact) {
        OfferLinkedContacts(slot, opening.sHasCompanyID);
        return;
    }
    SingleChoice(contact, opening.sHasContactName);
    // Needed for a new ticket that comes with a contact: LeftBarValues leaves the name empty in
    // that case, and this line puts it into the left bar.
    if (QLabel *name = slot.lblTicketsTicketsViewInfoNameValue())
        name->setText(opening.sHasContactName);
    if (QComboBox *product = slot.cboTicketsTicketsViewMainTicketProductValue) {
        product->setFocus();
        if (product->isVisible())
            DroppedList::Open(product);
    }
}

} // namespace

// A new ticket normally passes here twice in the same slot: first by list, which shows the company
// search, then by company, when a row of that search is pressed. A ticket being edited passes once
// and gets its form directly. The slot must already be in use, as this method does not claim one.
bool TValidateCRM::BuildTab_TicketsViewDynamic(const TTicketViewOpening &opening)
{
    return guarded(QStringLiteral("TValidateCRM.BuildTab_TicketsViewDynamic"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("BuildTab_TicketsViewDynamic")), false, [&] {
        TicketsWorkspace *workspace = CurrentTicketsWorkspace();
        const int nSlot = opening.nArrayPosToUse;
        if (!workspace || !MyTickets.SlotInUse(nSlot))
            return false;
        TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
        // The frame outlives the single ticket, so a slot used again skips this step and only gets
        // a new view inside it.
        if (!slot.bComponentsCreated)
            Frame(slot, nSlot, *workspace);
        if (opening.tType == CRM_TICKET_VIEW_INSERT_BY_LIST) {
            ViewFrame(slot, nSlot, opening.tType);
            AddCompanySearch(slot, nSlot);
        } else if (opening.tType == CRM_TICKET_VIEW_INSERT_BY_COMPANY && slot.pnlTicketsTicketsView) {
            // Reached from the search grid. It requires the view made by the first pass, whose
            // body, column and search panel it goes on using.
            CompleteWithCompany(slot, nSlot, opening);
        } else if (opening.tType == CRM_TICKET_VIEW_UPDATE_BY_LIST && !slot.pnlTicketsTicketsView) {
            // A ticket being edited knows its company: no search, the form at once.
            ViewFrame(slot, nSlot, opening.tType);
            CompleteWithCompany(slot, nSlot, opening);
        }
        // Catches an opening by company in a slot that has no view: none of the branches above
        // ran, and there is nothing to show.
        if (!slot.pnlTicketsTicketsView)
            return false;
        // The frames share one page, so exactly the one of this slot may be visible. Slots that
        // were never opened have no frame yet.
        for (int n = 0; n < nTicketViewSlots; ++n)
            if (MyTickets.Slot(n).pnlTicketsTicketsViewControl)
                MyTickets.Slot(n).pnlTicketsTicketsViewControl->setVisible(n == nSlot);
        slot.imgTicketsTicketsViewSave->setEnabled(slot.bModified);
        // The page has to be on show before CompanyAndContact runs, because that opens a combo's
        // list only if the combo is visible.
        workspace->ShowViewPage();
        TicketsWorkspaceHandlers::ChangePgcTicketsTicketsView();
        CompanyAndContact(slot, opening);
        return true;
    });
}
