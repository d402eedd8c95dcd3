/*
 * Answers the clicks and changes of the ticket workspace by joining three things: the slots in
 * MyTickets, the pages of the current workspace, and ValidateCRM, which opens and closes tickets
 * and builds the strip of numbered images. A handler first checks that what it needs exists, then
 * changes frames and pages, and asks for a new strip last, because the strip's images are drawn
 * from the state the slots have at that moment. Going back hides the frames but leaves their slots
 * in use; only save and cancel free a slot.
 */
#include "crm/tickets/TicketsWorkspaceHandlers.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/tickets/TicketViewParts.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTexts.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>
#include <QLabel>

namespace {

using ContactViewPointer::Handler;

// Looks at the frame's own hidden flag, not at whether it is on screen, so the list page being in
// front does not count as hiding it.
bool FrameShown(int nSlot)
{
    const QWidget *frame = MyTickets.Slot(nSlot).pnlTicketsTicketsViewControl;
    return frame && !frame->isHidden();
}

// Each frame fills the view page, so the one on show has to go before another can be seen. Unused
// slots are skipped: TicketCancelEdit hides the frame of the slot it closes.
void HideUsedFrames()
{
    for (int n = 0; n < nTicketViewSlots; ++n)
        if (MyTickets.SlotInUse(n) && MyTickets.Slot(n).pnlTicketsTicketsViewControl)
            MyTickets.Slot(n).pnlTicketsTicketsViewControl->hide();
}

// The title as wide as half the info strip allows, cut to fit.
void FitTitle(TTicketsViewDynamic &slot)
{
    QLabel *title = slot.lblTicketsTicketsViewTitle;
    if (!title || !slot.pnlTicketsTicketsViewMainInfo)
        return;
    const int nInfoWidth = slot.pnlTicketsTicketsViewMainInfo->width();
    // An 800 wide strip gives 800 - 400 - 21 = 379; a 100 wide one would give 29 and is raised to
    // the minimum of 60.
    const int nWidth = std::max(nInfoWidth - qRound(nInfoWidth / 2.0) - 21, 60);
    // The text is cut from the stored full title, not from the label, so a title shortened once
    // grows back when the page widens.
    const QString sFull = title->property("sFullText").toString();
    title->setText(title->fontMetrics().elidedText(sFull, Qt::ElideRight, nWidth));
    title->setGeometry(17, 17, nWidth, 30);
}

// A slot without input closes at once; with input only after Yes to 7066. A
// box the close-down dismissed (the session's end, the server's logout)
// answers neither: the input stays.
bool CloseConfirmed(int nSlot, const char *sHandler)
{
    // TicketsViewAtTicketsList sets this flag as it opens a slot, before anything is typed.
    if (!MyTickets.Slot(nSlot).bModified)
        return true;
    const QString sQuestion = Tr(TicketsTexts::MSG_7066);
    WriteLog(QStringLiteral("TfrmPrincipal.") + QLatin1String(sHandler), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sQuestion);
    return AskAppQuestion(sQuestion) == TAnswer::Yes;
}

} // namespace

namespace TicketsWorkspaceHandlers {

void imgTicketsTicketsListAddTicketClick()
{
    Handler(QStringLiteral("imgTicketsTicketsListAddTicketClick"), [] {
        TicketsWorkspace *workspace = CurrentTicketsWorkspace();
        if (!workspace || !workspace->imgTicketsTicketsListAddTicket->isEnabled() || !ValidateCRM)
            return;
        // The page changes before a slot is looked for; when none is free,
        // TicketsViewAtTicketsList warns and returns to the list page itself.
        workspace->ShowViewPage();
        ValidateCRM->TicketsViewAtTicketsList(CRM_TICKET_VIEW_INSERT_BY_LIST);
    });
}

void imgTicketsTicketsListRefreshClick()
{
    Handler(QStringLiteral("imgTicketsTicketsListRefreshClick"), [] {
        if (ValidateCRM)
            ValidateCRM->TicketsList(CRM_TICKET_READ_FIRSTSTEP);
    });
}

void imgTicketsTicketsListTabControlClick(int nTag)
{
    Handler(QStringLiteral("imgTicketsTicketsListTabControlClick"), [nTag] {
        // The first used slot whose frame is not hidden. After a return to the list there is none,
        // so -1 remains and a click on a used slot's image goes through. With slot 1 shown, a
        // click on image 1 compares 1 with 1 and stops, while image 3 goes on.
        int nShown = -1;
        for (int n = 0; n < nTicketViewSlots && nShown < 0; ++n)
            if (MyTickets.SlotInUse(n) && FrameShown(n))
                nShown = n;
        const int nClicked = MyTickets.SlotInUse(nTag) ? nTag : -1;
        TicketsWorkspace *workspace = CurrentTicketsWorkspace();
        if (nShown == nClicked || !workspace || !ValidateCRM)
            return;
        HideUsedFrames();
        // The view page shows it even when the list was shown before.
        TTicketsViewDynamic &slot = MyTickets.Slot(nClicked);
        if (slot.pnlTicketsTicketsViewControl)
            slot.pnlTicketsTicketsViewControl->show();
        workspace->ShowViewPage();
        // Comes after the frame is shown, since the new images depend on which slot is shown. The
        // strip moves to this slot's own action bar, and the clicked image is among those
        // released.
        ValidateCRM->TicketBuild_TabControl(slot.pnlTicketsTicketsViewActions, false);
    });
}

void imgTicketsTicketsViewBackControlClick()
{
    Handler(QStringLiteral("imgTicketsTicketsViewBackControlClick"), [] {
        TicketsWorkspace *workspace = CurrentTicketsWorkspace();
        if (!workspace)
            return;
        // Hidden before the strip is built, so that no slot's image is drawn as the shown one on
        // the list's bar.
        HideUsedFrames();
        workspace->ShowListPage();
        if (ValidateCRM)
            ValidateCRM->TicketBuild_TabControl(workspace->pnlTicketsTicketsListActions, false);
    });
}

// Does not return to the list itself, unlike cancel: TicketSaveEdit closes the slot and then calls
// the back handler.
void imgTicketsTicketsViewSaveClick(int nTag)
{
    Handler(QStringLiteral("imgTicketsTicketsViewSaveClick"), [nTag] {
        // Nothing stores a ticket: typed input is never dropped without the
        // question a cancel asks.
        if (MyTickets.SlotInUse(nTag) && ValidateCRM && CloseConfirmed(nTag, "imgTicketsTicketsViewSaveClick"))
            ValidateCRM->TicketSaveEdit(nTag);
    });
}

void imgTicketsTicketsViewCancelClick(int nTag)
{
    Handler(QStringLiteral("imgTicketsTicketsViewCancelClick"), [nTag] {
        if (MyTickets.SlotInUse(nTag) && ValidateCRM) {
            if (!CloseConfirmed(nTag, "imgTicketsTicketsViewCancelClick"))
                return;
            ValidateCRM->TicketCancelEdit(nTag);
        }
        // Also reached for a slot that is not in use, so cancel leads back to the list unless the
        // question was not answered with Yes. After a close this call is what builds the strip
        // again, as TicketCancelEdit only frees it.
        imgTicketsTicketsViewBackControlClick();
    });
}

void cboTicketsTicketsViewMainTicketContactValueChange(QComboBox *sender)
{
    Handler(QStringLiteral("cboTicketsTicketsViewMainTicketContactValueChange"), [sender] {
        if (!sender)
            return;
        const int nSlot = ContactViewWidgets::Tag(sender);
        // An index of -1 means no contact is selected, as when the box is cleared; the name
        // already in the left bar then stays.
        if (!MyTickets.SlotInUse(nSlot) || !sender->isEnabled() || sender->currentIndex() < 0)
            return;
        if (QLabel *name = MyTickets.Slot(nSlot).lblTicketsTicketsViewInfoNameValue())
            name->setText(sender->currentText());
    });
}

void ChangePgcTicketsTicketsView()
{
    Handler(QStringLiteral("ChangePgcTicketsTicketsView"), [] {
        // Hidden frames are laid out too, because the click that shows one later does not place
        // its form.
        for (int n = 0; n < nTicketViewSlots; ++n) {
            if (!MyTickets.SlotInUse(n))
                continue;
            FitTitle(MyTickets.Slot(n));
            TicketViewParts::PlaceForm(n);
        }
    });
}

} // namespace TicketsWorkspaceHandlers
