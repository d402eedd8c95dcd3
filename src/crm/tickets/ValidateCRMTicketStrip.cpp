// The ticket workspace's strip: one numbered image per open ticket and, on a
// view's action bar, the image back to the list.

#include "crm/ValidateCRM.h"

#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "crm/ViewStripGeometry.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/contacts/ContactsTexts.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTexts.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "crm/tickets/TicketsWorkspaceHandlers.h"
#include "platform/ui/look/IndexedImage.h"

namespace {

using ContactViewPointer::OnHover;

// Entries from nTicketViewSlots on, if the strip has more places than there are ticket slots, stay
// false.
std::array<bool, nViewStripSlots> UsedSlots()
{
    std::array<bool, nViewStripSlots> vUsed{};
    for (int n = 0; n < nTicketViewSlots; ++n)
        vUsed[static_cast<std::size_t>(n)] = MyTickets.SlotInUse(n);
    return vUsed;
}

// Asks whether the frame would be visible if its parent were, so the answer holds while the list
// page is in front.
bool SlotShown(int nSlot)
{
    const QWidget *frame = MyTickets.Slot(nSlot).pnlTicketsTicketsViewControl;
    return frame && frame->isVisibleTo(frame->parentWidget());
}

// Freed once the current event is done: the clicked image may be one of them.
void Free(QPointer<IndexedImage> &image, const QString &sStep)
{
    guarded(QStringLiteral("TValidateCRM.TicketFree_TabControl"), LOG_TYPE_VALIDATE, sStep, false, [&] {
        // The strip's pointer is emptied first, so nothing reaches the old image through it while
        // the deletion is pending; an empty pointer leaves nothing to do.
        if (IndexedImage *old = std::exchange(image, nullptr).data()) {
            // Cuts the image's signals, so that it starts no further click handler before it is
            // deleted.
            old->disconnect();
            old->hide();
            old->deleteLater();
        }
        return true;
    });
}

// The owner bar becomes the image's parent; placing it is left to the caller.
IndexedImage *StripImage(QWidget *tOwner, const QString &sName, int nIndex, int nTag, const QString &sHint)
{
    auto *image = new IndexedImage(tOwner);
    image->setObjectName(sName);
    image->SetImages(ContactsStripImages());
    image->SetImageIndex(nIndex);
    image->setProperty("Tag", nTag);
    image->setToolTip(sHint);
    image->adjustSize();
    // A child added to a bar that is already visible stays hidden until it is shown explicitly.
    image->show();
    return image;
}

// The images come in groups of four, where the upper two are the highlighted forms of the lower
// two. Entering turns index 5 (5 % 4 = 1) into 7, and leaving turns 7 back into 5.
void HoverSlotImage(IndexedImage *image, int nSlot)
{
    OnHover(
        image, QStringLiteral("imgTicketsTicketsListTabControlMouseEnter"),
        [image, nSlot] {
            if (MyTickets.SlotInUse(nSlot) && image->ImageIndex() % 4 <= 1)
                image->SetImageIndex(image->ImageIndex() + 2);
        },
        QStringLiteral("imgTicketsTicketsListTabControlMouseLeave"),
        [image, nSlot] {
            // The shown slot keeps its highlight when the mouse leaves.
            if (MyTickets.SlotInUse(nSlot) && image->ImageIndex() % 4 >= 2 && !SlotShown(nSlot))
                image->SetImageIndex(image->ImageIndex() - 2);
        });
}

} // namespace

// Runs before each full build, and in TicketCancelEdit before the slot is marked unused. Emptied
// pointers make a second call harmless.
bool TValidateCRM::TicketFree_TabControl()
{
    TTicketsTabControlDynamic &strip = MyTickets.MyTicketsTabControlDynamic;
    Free(strip.imgTicketsTicketsBackControl,
         QStringLiteral("MyTicketsTabControlDynamic.imgTicketsTicketsBackControl Process."));
    for (QPointer<IndexedImage> &image : strip.imgTicketsTicketsTabControl)
        Free(image, QStringLiteral("MyTicketsTabControlDynamic.imgTicketsTicketsTabControl[nFor] Process."));
    return true;
}

// There is one strip for the whole workspace, so a full build takes it off the bar it was on and
// puts it on tOwner. With bOnlyResize the existing images are only moved, which suits a change of
// width but not a change in which slots are used, shown or modified.
bool TValidateCRM::TicketBuild_TabControl(QWidget *tOwner, bool bOnlyResize)
{
    return guarded(QStringLiteral("TValidateCRM.TicketBuild_TabControl"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("TicketBuild_TabControl")), false, [&] {
        TicketsWorkspace *workspace = CurrentTicketsWorkspace();
        if (!workspace || !tOwner)
            return true;
        const IndexedImage *refresh = workspace->imgTicketsTicketsListRefresh;
        const bool bOnList = tOwner == workspace->pnlTicketsTicketsListActions;
        // Distances from the bar's right edge, worked out from the used slots and the width of the
        // refresh image.
        const std::array<int, nViewStripSlots> vOffsets = ViewStripOffsets(UsedSlots(), refresh->width());
        TTicketsTabControlDynamic &strip = MyTickets.MyTicketsTabControlDynamic;
        if (bOnlyResize) {
            if (!bOnList && strip.imgTicketsTicketsBackControl)
                strip.imgTicketsTicketsBackControl->move(refresh->x(), -1);
            // Slots without an image have an empty pointer and are passed over.
            for (int n = 0; n < nTicketViewSlots; ++n)
                if (IndexedImage *image = strip.imgTicketsTicketsTabControl[static_cast<std::size_t>(n)])
                    image->move(tOwner->width() - vOffsets[static_cast<std::size_t>(n)], -1);
            return true;
        }
        // The pointers are overwritten below; images not freed first would stay on their old bar
        // with nothing left to remove them.
        TicketFree_TabControl();
        if (!bOnList) {
            IndexedImage *back = StripImage(tOwner, QStringLiteral("imgTicketsTicketsBackControl"), 2, 0,
                                            Tr(ContactsTexts::HINT_BACK));
            // Takes the x of the refresh image on the list's bar, so back appears at the same
            // place on a view's bar.
            back->move(refresh->x(), -1);
            OnHover(
                back, QStringLiteral("imgTicketsTicketsViewBackControlMouseEnter"), [back] { back->SetImageIndex(3); },
                QStringLiteral("imgTicketsTicketsViewBackControlMouseLeave"), [back] { back->SetImageIndex(2); });
            QObject::connect(back, &IndexedImage::clicked, back,
                             [] { TicketsWorkspaceHandlers::imgTicketsTicketsViewBackControlClick(); });
            strip.imgTicketsTicketsBackControl = back;
        }
        // Built from the last slot to the first, which leaves the lower slots on top where images
        // overlap, as Qt stacks newer children above older ones.
        for (int n = nTicketViewSlots - 1; n >= 0; --n) {
            if (!MyTickets.SlotInUse(n))
                continue;
            // The picture is fixed here from the slot's shown and modified state, so a change of
            // either needs a new build. Slots count from 0 but the hint from 1: slot 0 reads 1.
            IndexedImage *image = StripImage(tOwner, QStringLiteral("imgTicketsTicketsTabControl_") + QString::number(n),
                                             ViewStripImageIndex(n, SlotShown(n), MyTickets.Slot(n).bModified), n,
                                             Tr(TicketsTexts::HINT_VIEW) + QString::number(n + 1));
            // On a bar 600 wide, an offset of 120 puts the image at x = 480.
            image->move(tOwner->width() - vOffsets[static_cast<std::size_t>(n)], -1);
            HoverSlotImage(image, n);
            // The image is also the connection's context, so the connection ends with it.
            QObject::connect(image, &IndexedImage::clicked, image,
                             [n] { TicketsWorkspaceHandlers::imgTicketsTicketsListTabControlClick(n); });
            strip.imgTicketsTicketsTabControl[static_cast<std::size_t>(n)] = image;
        }
        return true;
    });
}
