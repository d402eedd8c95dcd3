// The contacts tab strip: one numbered image per open view and, on a view's
// action bar, the image back to the list.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/ViewStripGeometry.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"
#include "platform/ui/look/IndexedImage.h"

#include <QEvent>

namespace {

// The strip images' pointer handlers: the slot images light up under the
// pointer and the back image takes its hover picture.
class StripHover : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false on every path, so the images still receive the events themselves.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *image = qobject_cast<IndexedImage *>(watched);
        if (!image || (event->type() != QEvent::Enter && event->type() != QEvent::Leave))
            return false;
        const bool bEnter = event->type() == QEvent::Enter;
        // Tested before the Tag, because the back image carries Tag 0 and would otherwise pass for
        // the image of slot 0. It has two pictures, 2 and 3 under the pointer.
        if (image->property("bBack").toBool()) {
            image->SetImageIndex(bEnter ? 3 : 2);
            return false;
        }
        const int nSlot = image->property("Tag").toInt();
        ContactsTab *tab = CurrentContactsTab();
        // An image whose slot has been freed in the meantime keeps the picture it has.
        if (!tab || nSlot < 0 || nSlot >= nContactViewSlots ||
            !MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed)
            return false;
        const int nIndex = image->ImageIndex();
        // Each slot has a group of four pictures, the upper two being the lit forms of the lower
        // two. Entering on 5 (remainder 1) gives 7, and leaving on 7 (remainder 3) gives 5 again.
        // A picture already lit is not raised, which would run into the next slot's group, and the
        // image of the view on screen stays lit when the pointer leaves.
        if (bEnter && nIndex % 4 <= 1)
            image->SetImageIndex(nIndex + 2);
        else if (!bEnter && nIndex % 4 >= 2 && tab->Slot(nSlot).pnlContactsContactsViewControl && !tab->SlotShown(nSlot))
            image->SetImageIndex(nIndex - 2);
        return false;
    }
};

// One filter serves all the images, since it keeps no state and takes what it needs from the
// properties of the watched image.
StripHover &Hover()
{
    static StripHover hover;
    return hover;
}

// The offset from the owner's right edge of each used slot's image.
std::array<int, nContactViewSlots> Offsets(int nRefreshWidth)
{
    std::array<bool, nViewStripSlots> vUsed{};
    for (int n = 0; n < nContactViewSlots; ++n)
        vUsed[static_cast<std::size_t>(n)] = MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed;
    return ViewStripOffsets(vUsed, nRefreshWidth);
}

} // namespace

// Clears the strip wherever it was built, so ContactBuild_TabControl need not know the former
// owner. The back image and the slot images are freed in separate guarded steps, so a failure in
// one does not stop the other. The result is true in any case.
bool TValidateCRM::ContactFree_TabControl()
{
    ContactsTab *tab = CurrentContactsTab();
    if (!tab)
        return true;
    // Freed once the current event is done: the clicked image may be one of them.
    const auto freeLater = [](QPointer<IndexedImage> &image) {
        // The tab's pointer is emptied at once, while the widget lives on until the event loop
        // deletes it. A new image can therefore take the pointer within the same click, and the
        // old one, disconnected and hidden, can no longer be clicked.
        if (IndexedImage *old = std::exchange(image, nullptr).data()) {
            old->disconnect();
            old->hide();
            old->deleteLater();
        }
    };
    const QString sSender = QStringLiteral("TValidateCRM.ContactFree_TabControl");
    guarded(sSender, LOG_TYPE_VALIDATE, QStringLiteral("MyContactsTabControlDynamic.imgContactsContactsBackControl Process."),
            false, [&] {
        freeLater(tab->imgContactsContactsBackControl);
        return true;
    });
    guarded(sSender, LOG_TYPE_VALIDATE, QStringLiteral("MyContactsTabControlDynamic.imgContactsContactsTabControl[nFor] Process."),
            false, [&] {
        for (QPointer<IndexedImage> &image : tab->imgContactsContactsTabControl)
            freeLater(image);
        return true;
    });
    return true;
}

// With bOnlyResize the existing images are only moved; otherwise the strip is thrown away and
// built anew on tOwner. Without a tab or an owner nothing happens and the result is still true.
bool TValidateCRM::ContactBuild_TabControl(QWidget *tOwner, bool bOnlyResize)
{
    return guarded(QStringLiteral("TValidateCRM.ContactBuild_TabControl"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ContactBuild_TabControl")), false, [&] {
        ContactsTab *tab = CurrentContactsTab();
        if (!tab || !tOwner)
            return true;
        // The list page's refresh image sets the measure on every bar: its width goes into the
        // offsets, and its x is the place of the back image.
        const IndexedImage *refresh = tab->ListPage()->RefreshImage();
        const bool bOnList = tOwner == tab->ListPage()->ActionBar();
        const std::array<int, nContactViewSlots> vOffsets = Offsets(refresh->width());
        const auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
        if (bOnlyResize) {
            if (!bOnList && tab->imgContactsContactsBackControl)
                tab->imgContactsContactsBackControl->move(refresh->x(), -1);
            // Offsets count from the right edge: in an owner 800 wide an offset of 60 puts the
            // image at x 740. That is why a change of width calls for a move.
            for (int n = 0; n < nContactViewSlots; ++n)
                if (IndexedImage *image = tab->imgContactsContactsTabControl[static_cast<std::size_t>(n)])
                    image->move(tOwner->width() - vOffsets[static_cast<std::size_t>(n)], -1);
            return true;
        }
        // Has to run before new images are stored, since it works through the same pointers and
        // would take the new ones away.
        ContactFree_TabControl();
        const QMap<int, QPixmap> pictures = ContactsStripImages();
        if (!bOnList) {
            auto *back = new IndexedImage(tOwner);
            back->setObjectName(QStringLiteral("imgContactsContactsBackControl"));
            back->SetImages(pictures);
            back->SetImageIndex(2);
            back->setProperty("Tag", 0);
            back->setProperty("bBack", true);
            back->setToolTip(Tr(ContactsTexts::HINT_BACK));
            back->adjustSize();
            back->move(refresh->x(), -1);
            back->installEventFilter(&Hover());
            // The image is also the context of its own connection, so the click handler goes when
            // the image does.
            QObject::connect(back, &IndexedImage::clicked, back,
                             [] { ContactsModuleEntry::imgContactsContactsViewBackControlClick(); });
            back->show();
            tab->imgContactsContactsBackControl = back;
        }
        // Built from the last slot down because Qt stacks a later child above its earlier
        // siblings; where images overlap, the lower slot lies on top.
        for (int n = nContactViewSlots - 1; n >= 0; --n) {
            const TViewDynamicState &view = views[static_cast<std::size_t>(n)];
            if (!view.bUsed)
                continue;
            auto *image = new IndexedImage(tOwner);
            image->setObjectName(QStringLiteral("imgContactsContactsTabControl_") + QString::number(n));
            image->SetImages(pictures);
            image->SetImageIndex(ViewStripImageIndex(n, tab->SlotShown(n), view.bModified));
            // The hover filter reads the slot number back from here.
            image->setProperty("Tag", n);
            // Slots count from 0 but the hint counts from 1, so slot 0 is shown as view 1.
            image->setToolTip(Tr(ContactsTexts::HINT_VIEW) + QString::number(n + 1));
            image->adjustSize();
            image->move(tOwner->width() - vOffsets[static_cast<std::size_t>(n)], -1);
            image->installEventFilter(&Hover());
            // The slot number is captured by value, as the loop is long over when the click comes.
            QObject::connect(image, &IndexedImage::clicked, image,
                             [n] { ContactsModuleEntry::imgContactsContactsListTabControlClick(n); });
            image->show();
            tab->imgContactsContactsTabControl[static_cast<std::size_t>(n)] = image;
        }
        return true;
    });
}

// Changes the picture only. A later rebuild chooses it from the slot's bModified, so that flag has
// to be set as well or the mark is lost.
bool TValidateCRM::ContactUpdate_TabControlAsModified(int nArrayPosToUse)
{
    return guarded(QStringLiteral("TValidateCRM.ContactUpdate_TabControlAsModified"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ContactUpdate_TabControlAsModified")), false, [&] {
        // Slot 0 gets picture 7 and slot 2 gets 15, the last of each slot's four and one of the
        // lit pair. A slot without an image is passed over.
        if (ContactsTab *tab = CurrentContactsTab())
            if (IndexedImage *image = tab->imgContactsContactsTabControl.at(static_cast<std::size_t>(nArrayPosToUse)))
                image->SetImageIndex(7 + 4 * nArrayPosToUse);
        return true;
    });
}
