// The four ways an appointment view opens, and the tab strip of open views.

#include "crm/datebook/views/DatebookEdit.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/datebook/views/AppointmentViewHandlers.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

// The slot number indexes this array and the used and modified flags in MyCRMInfo alike. A slot is
// described by both together, so code that takes one over has to write both, as Claim does.
std::array<TDatebookViewSched, nDatebookViewSlots> MyDatebookViewSchedDynamic;
TDatebookTabControlDynamic MyDatebookTabControlDynamic;

namespace DatebookEdit {

namespace {

namespace T = untAppointmentViewTexts;

// Gives the used and modified flags of a slot for reading or writing, without a range check.
TViewDynamicState &Flags(int nSlot)
{
    return MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
}

// Answers the first used slot with this id, or -1. The used flag is tested as well because a
// record can still hold values from an earlier view.
int SlotHolding(const QString &sSchedID)
{
    for (int n = 0; n < nDatebookViewSlots; ++n)
        if (Flags(n).bUsed && DatebookViewSlot(n).sSchedID == sSchedID)
            return n;
    return -1;
}

// Hides without closing: slots stay claimed and their inputs keep their contents. Slots whose
// panel is gone or was never built are passed over.
void HideViews()
{
    for (int n = 0; n < nDatebookViewSlots; ++n)
        if (QWidget *control = DatebookViewSlot(n).pnlDatebookDatebookViewControl)
            control->hide();
}

// Brings a slot's view to the front of the view page, with the strip on its action strip.
void ShowSlot(int nSlot)
{
    DatebookTab *tab = CurrentDatebookTab();
    // The views are hidden even when there is no datebook tab to show one in.
    HideViews();
    if (!tab)
        return;
    // The page and the panel must both be showing before the strip is rebuilt, because SlotShown
    // looks at both to choose the lit picture for this slot.
    tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookView);
    if (QWidget *control = DatebookViewSlot(nSlot).pnlDatebookDatebookViewControl)
        control->show();
    DatebookBuild_TabControl(DatebookViewSlot(nSlot).pnlDatebookDatebookViewActions, false);
}

// Returns to the list page and rebuilds the strip on the list's action panel. No view counts as
// shown by then, so no slot gets a lit image.
void ShowList()
{
    HideViews();
    if (DatebookTab *tab = CurrentDatebookTab()) {
        tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookList);
        DatebookBuild_TabControl(tab->pnlDatebookDatebookListActions, false);
    }
}

// Goes to the list after the warning, where the strip still offers every open view, so the user
// can pick one to close.
void NoFreeSlot()
{
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_7013), 10);
    ShowList();
}

// Shows the view that holds the appointment already, or says that every slot
// is used; otherwise answers the free slot to open it in (-1: nothing more to do).
int SlotToOpen(const QString &sSchedID)
{
    // An empty id is never looked up, so it cannot match a used slot whose id is empty. The caller
    // has to reject it after this returns.
    const int nHeld = sSchedID.isEmpty() ? -1 : SlotHolding(sSchedID);
    if (nHeld >= 0) {
        ShowSlot(nHeld);
        return -1;
    }
    const int nSlot = FindFree_DatebookViewDynamic();
    if (nSlot < 0)
        NoFreeSlot();
    return nSlot;
}

// Claims a slot for an appointment opened for editing.
void Claim(int nSlot, const QString &sSchedID, int nQueue)
{
    TDatebookViewSched &s = DatebookViewSlot(nSlot);
    // Resets the record to its defaults, which empties the widget pointers but deletes no widget.
    // Anything the caller sets on the slot must therefore come after Claim.
    s = TDatebookViewSched{};
    s.sSchedID = sSchedID;
    s.nSchedQueueCod = nQueue;
    // The slot becomes used and unmodified in one step. From here on FindFree_DatebookViewDynamic
    // should not be offered it again.
    Flags(nSlot) = TViewDynamicState{true, false};
}

// The list row of the appointment an entry of the month, day or report view
// shows, found by the entry's id: the list may have been read again since the
// entry was drawn, and its row numbers are then another list's. -1 when that
// appointment is no longer listed, or for anything else.
int EntryRow(const QObject *Sender, const DatebookList::TLocalCopy &copy)
{
    if (!Sender)
        return -1;
    const QString sName = Sender->objectName();
    const QString sSchedID = Sender->property("sSchedID").toString();
    // Matches by part of the object name, so names with a number after the prefix qualify. A
    // sender with none of these prefixes gives -1 without searching the list.
    for (const char *sPrefix : {"lblDatebookListSchedDayOpen_", "pnlDatebookListSchedOpen_", "pnlDatebookListFullDayOpen_",
                                "pnlDatebookListReportOpen_"})
        if (sName.contains(QLatin1String(sPrefix)))
            for (int nRow = 0; nRow < copy.nTotal && nRow < copy.vList.size(); ++nRow)
                if (copy.vInfo.value(nRow).bUsedByDB && copy.vList.at(nRow).value(DatebookRows::COL_ID) == sSchedID)
                    return nRow;
    return -1;
}

// The common path for opening from a contact or a lead. bContact decides which of the two the
// appointment belongs to, and the caller supplies the values because no list row is involved. It
// answers true even when only a message or an already open view was shown.
bool OpenByIndication(const char *sName, const QString &sSchedID, TAppointmentValues values, bool bContact)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.") + QString::fromLatin1(sName), LOG_TYPE_VALIDATE,
                         duringProcess(QString::fromLatin1(sName)), false, [&] {
        if (sSchedID.trimmed().isEmpty()) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_7014), 10);
            return true;
        }
        // The id is trimmed for the lookup and again for Claim, so the stored id matches the next
        // time the same appointment is asked for.
        const int nSlot = SlotToOpen(sSchedID.trimmed());
        if (nSlot < 0)
            return true;
        Claim(nSlot, sSchedID.trimmed(), values.nQueue);
        // The flags in the caller's values are overwritten, so that the values handed to the build
        // agree with the slot's own two flags.
        values.bHasContact = bContact;
        values.bHasLead = !bContact;
        DatebookViewSlot(nSlot).bContactIndicatedBy = bContact;
        DatebookViewSlot(nSlot).bLeadIndicatedBy = !bContact;
        DatebookViewSlot(nSlot).tSchedState = values.tState;
        DatebookViewSlot(nSlot).nSchedOrigin = values.nOrigin;
        HideViews();
        // The -1 stands for no list row: everything shown comes from values.
        BuildTab_DatebookViewDynamic(CRM_DATEBOOK_VIEW_UPDATE_BY_INDICATION, nSlot, -1, QString(), values);
        ShowSlot(nSlot);
        return true;
    });
}

// The offset from the owner's right edge of each used slot's image, slots 9 down to 0.
std::array<int, nDatebookViewSlots> Offsets(int nRefreshWidth)
{
    std::array<int, nDatebookViewSlots> vOffsets{};
    // Starts left of the refresh image's width plus a gap of 7, then grows with each used slot, so
    // unused slots leave no hole. With a refresh width of 26 and slots 9 and 0 used, slot 9 gets
    // 33 + 37 = 70 and slot 0 gets 70 + 27 = 97.
    int nOffset = nRefreshWidth + 7;
    for (int n = nDatebookViewSlots - 1; n >= 0; --n) {
        // An unused slot keeps offset 0, which is not a position to place an image at.
        if (!Flags(n).bUsed)
            continue;
        nOffset += n == 9 ? 37 : n == 8 ? 32 : 27;
        vOffsets[static_cast<std::size_t>(n)] = nOffset;
    }
    return vOffsets;
}

} // namespace

// Checks the range before the flags, so any number may be passed in, including -1. The other
// accessors rely on this test having been made.
bool SlotUsed(int nSlot)
{
    return nSlot >= 0 && nSlot < nDatebookViewSlots && Flags(nSlot).bUsed;
}

bool SlotShown(int nSlot)
{
    if (!SlotUsed(nSlot))
        return false;
    const QWidget *control = DatebookViewSlot(nSlot).pnlDatebookDatebookViewControl;
    DatebookTab *tab = CurrentDatebookTab();
    // isHidden tells whether the panel itself was hidden, whatever its parents do, so the page has
    // to be compared separately: a panel may be unhidden while the list page is in front.
    return control && !control->isHidden() && tab &&
           tab->pgcDatebookDatebook->currentWidget() == tab->tabDatebookDatebookView;
}

bool SetUsedByOpenedTabDatebookVariable(int nRow, bool bValue)
{
    return DatebookList::SetUsedByOpenedTab(nRow, bValue);
}

// Opens a new appointment or the one behind a clicked entry. A true answer does not mean that a
// view opened: it is also given when all slots are taken, the appointment is already open or the
// entry is not found.
bool DatebookViewAtDatebookList(TCRM_Datebook_View_OPT tType, const QString &sInsertHourStart,
                                const TAppointmentValues &values, const QObject *Sender)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookViewAtDatebookList"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookViewAtDatebookList")), false, [&] {
        if (tType == CRM_DATEBOOK_VIEW_INSERT) {
            const int nSlot = FindFree_DatebookViewDynamic();
            if (nSlot < 0) {
                NoFreeSlot();
                return true;
            }
            // The id "-1" marks an appointment that has not been stored yet.
            Claim(nSlot, QStringLiteral("-1"), values.nQueue);
            // A new appointment counts as unsaved from the start, so closing it asks first even if
            // nothing was typed. This has to follow Claim, which clears the flag.
            Flags(nSlot).bModified = true;
            TDatebookViewSched &s = DatebookViewSlot(nSlot);
            s.bInserting = true;
            s.bContactIndicatedBy = values.bHasContact;
            // The contact wins when the values name both, so the two flags are never both set
            // here.
            s.bLeadIndicatedBy = !values.bHasContact && values.bHasLead;
            // The link of a new appointment opens its contact or lead, and its call is theirs.
            s.sContactIndicatedByInfo = s.bContactIndicatedBy ? values.sContactInfo : QString();
            s.sLeadIndicatedByInfo = s.bLeadIndicatedBy ? values.sLeadID : QString();
            s.backTo = values.backTo;
            HideViews();
            BuildTab_DatebookViewDynamic(CRM_DATEBOOK_VIEW_INSERT, nSlot, -1, sInsertHourStart, values);
            ShowSlot(nSlot);
            return true;
        }
        DatebookList::TLocalCopy copy;
        if (!DatebookList::SetLocalDatebookVariables(copy))
            return false;
        // May be -1. Reading the id through value() then gives an empty string rather than
        // failing, and the test further down turns that into a message.
        const int nRow = EntryRow(Sender, copy);
        const QString sSchedID = copy.vList.value(nRow).value(DatebookRows::COL_ID);
        const int nSlot = SlotToOpen(sSchedID);
        if (nSlot < 0)
            return true;
        // This comes after the search for a slot, so with all slots taken the user sees that
        // warning instead of this one.
        if (sSchedID.isEmpty()) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_7014), 10);
            return true;
        }
        // The row is known to exist here, since a non-empty id was read from it, so at() is
        // allowed.
        Claim(nSlot, sSchedID, copy.vList.at(nRow).value(DatebookRows::COL_QUEUE).trimmed().toInt());
        HideViews();
        // The view is brought to the front whatever the build answers; the answer is only passed
        // on to the caller.
        const bool bBuilt = BuildTab_DatebookViewDynamic(CRM_DATEBOOK_VIEW_UPDATE_BY_LIST, nSlot, nRow, QString(), {});
        ShowSlot(nSlot);
        return bBuilt;
    });
}

bool DatebookEditAtDatebookList(const QObject *Sender)
{
    if (DatebookTab *tab = CurrentDatebookTab())
        tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookView);
    return DatebookViewAtDatebookList(CRM_DATEBOOK_VIEW_UPDATE_BY_LIST, QString(), {}, Sender);
}

bool DatebookViewAtContactsList(const QString &sSchedID, const TAppointmentValues &values)
{
    return OpenByIndication("DatebookViewAtContactsList", sSchedID, values, true);
}

bool DatebookViewAtLeadsList(const QString &sSchedID, const TAppointmentValues &values)
{
    return OpenByIndication("DatebookViewAtLeadsList", sSchedID, values, false);
}

// Opens the appointment for automatic execution and reports the slot through nResultArrayPosToUse.
// That argument is written only on success, so a caller must not use it after a false answer.
bool DatebookViewAtAutoExec(const QString &sSchedID, const TAppointmentValues &values, int &nResultArrayPosToUse)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookViewAtAutoExec"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookViewAtAutoExec")), false, [&] {
        if (sSchedID.trimmed().isEmpty()) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(T::MSG_7014), 10);
            return false;
        }
        // A view already holding this appointment is cancelled before slot 0 is examined, so the
        // tests below see the state left by that. It may have been slot 0 itself.
        const int nHeld = SlotHolding(sSchedID.trimmed());
        if (nHeld >= 0)
            DatebookCancelEdit(nHeld);
        // Slot 0 is the execution's, but unsaved changes there are the agent's work: they stay, and the
        // execution takes the first free slot.
        int nSlot = 0;
        // Three cases: a modified slot 0 is kept and another is searched for, an unmodified one is
        // cancelled and reused, and an unused one is taken directly.
        if (SlotUsed(0) && Flags(0).bModified)
            nSlot = FindFree_DatebookViewDynamic();
        else if (SlotUsed(0))
            DatebookCancelEdit(0);
        if (nSlot < 0) {
            NoFreeSlot();
            return false;
        }
        Claim(nSlot, sSchedID.trimmed(), values.nQueue);
        TDatebookViewSched &s = DatebookViewSlot(nSlot);
        s.bContactIndicatedBy = values.bHasContact;
        s.bLeadIndicatedBy = !values.bHasContact && values.bHasLead;
        s.tSchedState = values.tState;
        s.nSchedOrigin = values.nOrigin;
        HideViews();
        BuildTab_DatebookViewDynamic(CRM_DATEBOOK_VIEW_UPDATE_BY_INDICATION, nSlot, -1, QString(), values);
        ShowSlot(nSlot);
        nResultArrayPosToUse = nSlot;
        return true;
    });
}

// The strip's images go once the current event is done: the clicked image may be one of them.
bool DatebookFree_TabControl()
{
    const auto free = [](QPointer<IndexedImage> &image) {
        // The strip's pointer is emptied first, so nothing finds the old image through the strip
        // while it waits for deletion. Disconnecting and hiding stop it from reacting or being
        // seen in the meantime.
        if (IndexedImage *old = std::exchange(image, nullptr).data()) {
            old->disconnect();
            old->hide();
            old->deleteLater();
        }
    };
    free(MyDatebookTabControlDynamic.imgDatebookDatebookBackControl);
    for (QPointer<IndexedImage> &image : MyDatebookTabControlDynamic.imgDatebookDatebookTabControl)
        free(image);
    return true;
}

// Rebuilds the strip on tOwner, or with bOnlyResize just moves the images that exist. Resizing
// keeps the images and their pictures, so it does not disturb hovering. Without a tab or an owner
// it does nothing and answers true.
bool DatebookBuild_TabControl(QWidget *tOwner, bool bOnlyResize)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookBuild_TabControl"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookBuild_TabControl")), false, [&] {
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab || !tOwner)
            return true;
        const IndexedImage *refresh = tab->imgDatebookDatebookListRefresh;
        const bool bOnList = tOwner == tab->pnlDatebookDatebookListActions;
        const std::array<int, nDatebookViewSlots> vOffsets = Offsets(refresh->width());
        TDatebookTabControlDynamic &strip = MyDatebookTabControlDynamic;
        // Outside the list the back image sits 7 from the owner's right edge, in the place the
        // refresh image's width reserves in Offsets.
        const int nBackLeft = bOnList ? refresh->x() : tOwner->width() - refresh->width() - 7;
        if (bOnlyResize) {
            if (strip.imgDatebookDatebookBackControl)
                strip.imgDatebookDatebookBackControl->move(nBackLeft, -1);
            for (int n = 0; n < nDatebookViewSlots; ++n)
                if (IndexedImage *image = strip.imgDatebookDatebookTabControl[static_cast<std::size_t>(n)])
                    image->move(tOwner->width() - vOffsets[static_cast<std::size_t>(n)], -1);
            return true;
        }
        // The old images must go first, because the fields are overwritten below and the former
        // images would stay visible with nothing pointing to them.
        DatebookFree_TabControl();
        const QMap<int, QPixmap> pictures = ContactsStripImages();
        if (!bOnList) {
            auto *back = new IndexedImage(tOwner);
            back->setObjectName(QStringLiteral("imgDatebookDatebookBackControl"));
            back->SetImages(pictures);
            back->SetImageIndex(2);
            back->setProperty("Tag", 0);
            // These two properties make the shared hover filter treat this image: without nNormal
            // it would be ignored.
            back->setProperty("nNormal", 2);
            back->setProperty("nHover", 3);
            back->setToolTip(Tr(T::HINT_BACK));
            back->setGeometry(nBackLeft, -1, 26, 47);
            AppointmentViewHandlers::ConnectBack(back);
            back->show();
            strip.imgDatebookDatebookBackControl = back;
        }
        for (int n = nDatebookViewSlots - 1; n >= 0; --n) {
            if (!Flags(n).bUsed)
                continue;
            auto *image = new IndexedImage(tOwner);
            image->setObjectName(QStringLiteral("imgDatebookDatebookTabControl_") + QString::number(n));
            image->SetImages(pictures);
            // Four pictures per slot after the first four: add 1 if modified and 2 if shown. Slot
            // 3 gives 16 when plain and 19 when shown and modified. StripHover and
            // DatebookUpdate_TabControlAsModified count on this layout.
            image->SetImageIndex(4 + 4 * n + (Flags(n).bModified ? 1 : 0) + (SlotShown(n) ? 2 : 0));
            image->setProperty("Tag", n);
            image->setToolTip(Tr(T::HINT_VIEW) + QString::number(n + 1));
            // Offsets are measured from the right edge, so the left position has to be worked out
            // from the owner's current width, here and in the resize branch.
            image->setGeometry(tOwner->width() - vOffsets[static_cast<std::size_t>(n)], -1, 26, 47);
            AppointmentViewHandlers::ConnectTab(image, n);
            image->show();
            strip.imgDatebookDatebookTabControl[static_cast<std::size_t>(n)] = image;
        }
        return true;
    });
}

bool DatebookUpdate_TabControlAsModified(int nArrayPosToUse)
{
    if (!SlotUsed(nArrayPosToUse))
        return true;
    if (IndexedImage *save = DatebookViewSlot(nArrayPosToUse).imgDatebookDatebookViewSave)
        save->setEnabled(true);
    // Picks the shown and modified picture directly, as inputs are changed in the view in front:
    // slot 3 gives 7 + 12 = 19, the same as the build computes. The strip need not be rebuilt on
    // every keystroke.
    if (IndexedImage *image = MyDatebookTabControlDynamic.imgDatebookDatebookTabControl[static_cast<std::size_t>(nArrayPosToUse)])
        image->SetImageIndex(7 + 4 * nArrayPosToUse);
    return true;
}

void ShowView(int nSlot)
{
    // A strip image may be clicked after its slot was closed; such a click has no effect.
    if (SlotUsed(nSlot))
        ShowSlot(nSlot);
}

void BackToList()
{
    ShowList();
}

void ResizeTabControl()
{
    const TDatebookTabControlDynamic &strip = MyDatebookTabControlDynamic;
    // The owner is not stored, so it is found through an existing image. On the list there is no
    // back image, and the first strip image serves instead; with neither there is nothing to move.
    QWidget *owner = strip.imgDatebookDatebookBackControl ? strip.imgDatebookDatebookBackControl->parentWidget() : nullptr;
    for (const QPointer<IndexedImage> &image : strip.imgDatebookDatebookTabControl)
        if (!owner && image)
            owner = image->parentWidget();
    if (owner)
        DatebookBuild_TabControl(owner, true);
}

// Cancels every used slot without asking about unsaved changes here, so any question has to come
// before the call. The strip is freed last, so no image remains whatever cancelling a view did to
// it.
void CloseAll()
{
    for (int n = 0; n < nDatebookViewSlots; ++n)
        if (SlotUsed(n))
            DatebookCancelEdit(n);
    DatebookFree_TabControl();
}

} // namespace DatebookEdit
