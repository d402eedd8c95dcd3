/*
 * Handles the clicks on a contact view's cancel and forward images and on the forward panel's
 * button. One forward panel serves all the slots: the image click places and shows it, and the
 * button click turns the chosen name into a destination and saves the view on screen with it. The
 * shared slot states tell whether a slot is in use and modified, and a tag is checked against them
 * before a handler acts on it.
 */
#include "crm/contacts/edit/ContactEditActions.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/ForwardPanel.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/edit/ContactSaveTexts.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using ContactViewPointer::Handler;

// The range is tested first because operator[] does not check it, and the number may come from a
// widget's property.
bool InUse(int nSlot)
{
    return nSlot >= 0 && nSlot < nContactViewSlots &&
           MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
}

void BackToList()
{
    ContactsModuleEntry::imgContactsContactsViewBackControlClick();
}

// The panel is looked up by its object name on each call, so a rename would make it null here, and
// the callers would carry on without it.
QWidget *ForwardPanel()
{
    ContactsTab *tab = CurrentContactsTab();
    return tab ? tab->findChild<QWidget *>(QStringLiteral("pnlContactsContactsViewFWD")) : nullptr;
}

void WarnForward(const TTextTriple &message)
{
    WriteLog(QStringLiteral("TValidateCRM.cmdContactsContactsViewFWDClick"), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nTrayNoticeSeconds);
}

} // namespace

namespace ContactEditActions {

void CloseSlideIns()
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseContactsContactsListDynamicPanels();
}

void imgContactsContactsViewCancelClick(int nTag)
{
    Handler(QStringLiteral("imgContactsContactsViewCancelClick"), [&] {
        CloseSlideIns();
        // With no open view behind the tag there is nothing to cancel, so only the way back to the
        // list remains.
        if (!InUse(nTag)) {
            BackToList();
            return;
        }
        if (MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nTag)].bModified) {
            WriteLog(QStringLiteral("TfrmPrincipal.imgContactsContactsViewCancelClick"), LOG_TYPE_APP, 99,
                     Tr(ContactSaveTexts::MSG_7010));
            // Any answer but Yes, including a closed question, leaves the view and its edits in
            // place.
            if (AskAppQuestion(Tr(ContactSaveTexts::MSG_7010)) != TAnswer::Yes)
                return;
        }
        if (ValidateCRM)
            ValidateCRM->ContactCancelEdit(nTag);
        BackToList();
    });
}

void imgContactsContactsViewFWDClick(IndexedImage &image)
{
    Handler(QStringLiteral("imgContactsContactsViewFWDClick"), [&] {
        QWidget *panel = ForwardPanel();
        const int nSlot = image.property("Tag").toInt();
        if (!panel || !image.isEnabled() || !InUse(nSlot))
            return;
        // The image works as a switch: a click with the panel open closes it.
        if (panel->isVisible()) {
            image.SetImageIndex(141);
            panel->hide();
            return;
        }
        const TContactsViewDynamic &c = MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
        const QWidget *actions = c.pnlContactsContactsViewActions;
        // The point is one pixel right of the image's left edge and one below the bar: an image at
        // x 200 in a bar 30 high gives (201, 31). The panel is placed in its parent's coordinates,
        // hence the mapping, and Qt requires that parent to be an ancestor of the bar.
        const QPoint below = actions ? actions->mapTo(panel->parentWidget(), QPoint(image.x() + 1, actions->height() + 1))
                                     : QPoint(image.x() + 1, 0);
        panel->move(below);
        // Clears the choice made for an earlier contact, so the button's handler refuses to go on
        // until a name is picked again.
        if (auto *list = panel->findChild<QComboBox *>(QStringLiteral("cboContactsContactsViewFWD")))
            list->setCurrentIndex(-1);
        image.SetImageIndex(142);
        if (auto *button = panel->findChild<QPushButton *>(QStringLiteral("cmdContactsContactsViewFWD")))
            FitForwardButton(*panel, *button);
        panel->show();
        panel->raise();
    });
}

// The table is stored by column, then by row: column 6 is the active flag, 1 the name and 0 the
// destination returned. If two active rows share a name the first one wins. An empty result means
// not found.
QString ForwardDestination(const QString &sChosenName)
{
    const TXferExtenConf &list = MyXferGenericExtenConf;
    for (int r = 0; r < list.nTotalXfer; ++r)
        if (TUtil::StrToBoolEx(list.vXfer.value(6).value(r)) && list.vXfer.value(1).value(r) == sChosenName)
            return list.vXfer.value(0).value(r);
    return {};
}

void CloseForwardPanel()
{
    if (QWidget *panel = ForwardPanel())
        panel->hide();
    // The panel does not say which view opened it, so the forward image of every used slot goes
    // back to its picture.
    for (int nSlot = 0; nSlot < nContactViewSlots; ++nSlot)
        if (IndexedImage *forward = MyContactsViewControls.at(static_cast<std::size_t>(nSlot)).imgActions[2];
            forward && InUse(nSlot))
            forward->SetImageIndex(140);
}

void cmdContactsContactsViewFWDClick()
{
    Handler(QStringLiteral("cmdContactsContactsViewFWDClick"), [&] {
        QWidget *panel = ForwardPanel();
        CloseSlideIns();
        if (panel)
            panel->hide();
        QString sDestination;
        // When forwarding is switched off the destination stays empty, and the click ends at the
        // warning below.
        if (MyLoginConf.bFoneXFerContatoAct) {
            const auto *list = panel ? panel->findChild<QComboBox *>(QStringLiteral("cboContactsContactsViewFWD")) : nullptr;
            if (!list || list->currentIndex() < 0) {
                WarnForward(ContactSaveTexts::MSG_7068);
                return;
            }
            sDestination = ForwardDestination(list->currentText());
        }
        if (sDestination.isEmpty()) {
            WarnForward(ContactSaveTexts::MSG_7069);
            return;
        }
        ContactsTab *tab = CurrentContactsTab();
        // The save goes to the first used slot that is on screen, and the return keeps it to one
        // contact. If no view is shown, nothing is saved.
        for (int n = 0; n < nContactViewSlots; ++n)
            if (InUse(n) && tab && tab->SlotShown(n)) {
                ValidateCRM->ContactSaveEdit(n, true, sDestination);
                return;
            }
    });
}

} // namespace ContactEditActions
