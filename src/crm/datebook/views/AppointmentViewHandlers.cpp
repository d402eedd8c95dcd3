/*
 * Connects the controls of the ten appointment view slots, the back image and the strip images to
 * datebook operations. Each connection carries its slot number, and most handlers check that the
 * slot is still used before touching its record, because the record's widget pointers may be empty
 * otherwise. Input changes all end in txtDatebookDatebookViewMainGenericValueChange, which marks
 * the slot as modified; the close handler later reads that mark to decide whether to ask first.
 * Two shared event filters swap pictures under the pointer, one for action images and one for the
 * strip.
 */
#include "crm/datebook/views/AppointmentViewHandlers.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ContactsRecords.h"
#include "core/records/LeadsRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/autoexec/DatebookExecuteAction.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/leads/view/LeadViewHooks.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace AppointmentViewHandlers {

namespace {

namespace T = untAppointmentViewTexts;
using DatebookTabHandlers::Handler;

// Indexes the array without a range check, and a negative slot would turn into a huge index.
// Callers test DatebookEdit::SlotUsed first, or hold a slot number taken when the view was
// connected.
TDatebookViewSched &Slot(int nSlot)
{
    return MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)];
}

// Reads the unsaved mark from the application-wide state, not from the slot record, so it has the
// same need for a valid slot as Slot.
bool Modified(int nSlot)
{
    return MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)].bModified;
}

bool Yes(int nSlot, const TTextTriple &question)
{
    return DatebookEdit::AskAboutView(nSlot, Tr(question));
}

// Images take their hover picture under the pointer; the action images only while enabled.
class HoverImages : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *image = qobject_cast<IndexedImage *>(watched);
        // An image without the nNormal property has no hover pair and is left alone. The
        // properties are read at each event, so they may be set after the filter is installed.
        if (!image || !image->property("nNormal").isValid())
            return false;
        // Only entering depends on the enabled state. Leaving restores the normal picture
        // regardless, so an image disabled while under the pointer does not keep its hover
        // picture.
        if (event->type() == QEvent::Enter && image->isEnabled())
            image->SetImageIndex(image->property("nHover").toInt());
        else if (event->type() == QEvent::Leave)
            image->SetImageIndex(image->property("nNormal").toInt());
        // Answering false lets the image go on to handle the event itself.
        return false;
    }
};

// One filter serves all the images, as it keeps no state of its own; installing it does not hand
// over ownership.
HoverImages &Hover()
{
    static HoverImages hover;
    return hover;
}

// The strip's slot images light up under the pointer, unless theirs is the view shown.
class StripHover : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *image = qobject_cast<IndexedImage *>(watched);
        if (!image || (event->type() != QEvent::Enter && event->type() != QEvent::Leave))
            return false;
        // The slot comes from the Tag property that DatebookBuild_TabControl sets on each strip
        // image.
        const int nSlot = image->property("Tag").toInt();
        if (!DatebookEdit::SlotUsed(nSlot))
            return false;
        // Each slot has four consecutive pictures starting at a multiple of four: plain, modified,
        // lit, lit and modified. For slot 2 these are 12 to 15, so entering turns 12 into 14 or 13
        // into 15, and leaving subtracts 2 again. The remainder test stops a second shift, and the
        // image of the shown view stays lit on leaving.
        const int nIndex = image->ImageIndex();
        if (event->type() == QEvent::Enter && nIndex % 4 <= 1)
            image->SetImageIndex(nIndex + 2);
        else if (event->type() == QEvent::Leave && nIndex % 4 >= 2 && !DatebookEdit::SlotShown(nSlot))
            image->SetImageIndex(nIndex - 2);
        return false;
    }
};

StripHover &TabHover()
{
    static StripHover hover;
    return hover;
}

// Takes a raw widget pointer, which is why the callers write .data(): W cannot be deduced from a
// QPointer. The widget is also the connection's context, so the connection ends with it. Signal
// arguments are dropped, since only the fact of a change matters.
template <typename W, typename Signal>
void OnChange(W *w, Signal signal, int nSlot)
{
    if (w)
        QObject::connect(w, signal, w, [nSlot] { txtDatebookDatebookViewMainGenericValueChange(nSlot); });
}

// Accepts a null image, so a view built without one of the actions can still be connected.
void OnClick(IndexedImage *image, void (*handler)(int), int nSlot)
{
    if (!image)
        return;
    image->installEventFilter(&Hover());
    // The enabled state is tested at the moment of the click, not when connecting. Capturing the
    // image is sound because the connection has it as context and cannot outlive it.
    QObject::connect(image, &IndexedImage::clicked, image, [handler, nSlot, image] {
        if (image->isEnabled())
            handler(nSlot);
    });
}

void NotifyClick(int nSlot)
{
    Handler("chkDatebookDatebookViewNotifyValueClick", [&] {
        if (!DatebookEdit::SlotUsed(nSlot))
            return;
        TDatebookViewSched &s = Slot(nSlot);
        // Ticking the box is itself an unsaved change, and the box has no OnChange connection of
        // its own.
        txtDatebookDatebookViewMainGenericValueChange(nSlot);
        const bool bOn = s.chkDatebookDatebookViewNotifyValue->isChecked();
        s.cboDatebookDatebookViewNotifyValue->setEnabled(bOn);
        // Switching the notification off also puts the choice back to its first entry, so no
        // earlier selection lingers in the disabled box.
        if (!bOn)
            s.cboDatebookDatebookViewNotifyValue->setCurrentIndex(0);
    });
}

void TypeExecuteClick(int nSlot)
{
    DatebookExecuteAction::DatebookViewExecuteAction(nSlot);
}

void NewAppointmentClick(int)
{
    DatebookTabHandlers::NewAppointment(QString());
}

} // namespace

// Expects the slot's widgets to exist already, because it reads the pointers once and skips the
// empty ones. Running it twice on the same widgets would double every connection, so each question
// or save would run twice.
void Connect(int nSlot)
{
    TDatebookViewSched &s = Slot(nSlot);
    OnClick(s.imgDatebookDatebookViewSave, imgDatebookDatebookViewSaveClick, nSlot);
    OnClick(s.imgDatebookDatebookViewCancel, imgDatebookDatebookViewCancelClick, nSlot);
    OnClick(s.imgDatebookDatebookViewNewAppointment, NewAppointmentClick, nSlot);
    OnClick(s.imgDatebookDatebookViewCancelAppointment, imgDatebookDatebookViewCancelAppointmentClick, nSlot);
    OnClick(s.imgDatebookDatebookViewMarkAsCompleted, imgDatebookDatebookViewMarkAsCompletedClick, nSlot);
    OnClick(s.imgDatebookDatebookViewReopen, imgDatebookDatebookViewReopenClick, nSlot);
    OnClick(s.imgDatebookDatebookViewTypeDescChangeEdit, imgDatebookDatebookViewTypeDescChangeEditClick, nSlot);
    OnClick(s.imgDatebookDatebookViewTypeDescChangeConfirm, imgDatebookDatebookViewTypeDescChangeConfirmClick, nSlot);
    OnClick(s.imgDatebookDatebookViewTypeExecute, TypeExecuteClick, nSlot);
    OnClick(s.imgDatebookDatebookViewIndicatedByExecute, lnkDatebookDatebookViewIndicatedByValueClick, nSlot);
    // The link text and the image beside it lead to the same handler.
    if (QLabel *link = s.lnkDatebookDatebookViewIndicatedByValue)
        QObject::connect(link, &QLabel::linkActivated, link, [nSlot] { lnkDatebookDatebookViewIndicatedByValueClick(nSlot); });

    OnChange(s.cboDatebookDatebookViewAgentValue.data(), &QComboBox::currentIndexChanged, nSlot);
    OnChange(s.txtDatebookDatebookViewSubjectValue.data(), &QLineEdit::textChanged, nSlot);
    // Only the public button is connected: toggled fires on unchecking too, so choosing private is
    // noticed when both buttons exclude each other.
    OnChange(s.optDatebookDatebookViewPublicValue.data(), &QRadioButton::toggled, nSlot);
    OnChange(s.txtDatebookDatebookViewPlaceValue.data(), &QLineEdit::textChanged, nSlot);
    OnChange(s.txtDatebookDatebookViewTypeValue.data(), &QLineEdit::textChanged, nSlot);
    OnChange(s.cboDatebookDatebookViewTypeDescChangeOpt.data(), &QComboBox::currentIndexChanged, nSlot);
    OnChange(s.txtDatebookDatebookViewDateValue.data(), &QDateEdit::dateChanged, nSlot);
    OnChange(s.txtDatebookDatebookViewHourStartValue.data(), &QLineEdit::textChanged, nSlot);
    OnChange(s.txtDatebookDatebookViewHourEndValue.data(), &QLineEdit::textChanged, nSlot);
    OnChange(s.memDatebookDatebookViewNotesValue.data(), &QPlainTextEdit::textChanged, nSlot);
    OnChange(s.cboDatebookDatebookViewNotifyValue.data(), &QComboBox::currentIndexChanged, nSlot);
    OnChange(s.chkDatebookDatebookViewAutoExecValue.data(), &QCheckBox::toggled, nSlot);
    // This lambda marks the change itself, in place of an OnChange connection. As toggled also
    // fires when code changes the state, the hour fields follow the box then too.
    if (QCheckBox *allDay = s.chkDatebookDatebookViewAllDayValue)
        QObject::connect(allDay, &QCheckBox::toggled, allDay, [nSlot](bool bOn) {
            txtDatebookDatebookViewMainGenericValueChange(nSlot);
            Slot(nSlot).txtDatebookDatebookViewHourStartValue->setEnabled(!bOn);
            Slot(nSlot).txtDatebookDatebookViewHourEndValue->setEnabled(!bOn);
        });
    // Uses clicked rather than toggled, so setting the box from code neither marks the view as
    // modified nor resets the choice.
    if (QCheckBox *notify = s.chkDatebookDatebookViewNotifyValue)
        QObject::connect(notify, &QCheckBox::clicked, notify, [nSlot] { NotifyClick(nSlot); });
}

// The image must not be null, unlike in OnClick. It needs no slot, since going back concerns the
// whole page.
void ConnectBack(IndexedImage *back)
{
    back->installEventFilter(&Hover());
    QObject::connect(back, &IndexedImage::clicked, back, [] { imgDatebookDatebookViewBackControlClick(); });
}

// The image must not be null. A click rebuilds the strip and so discards the very image that sent
// it, which is why DatebookFree_TabControl defers the deletion.
void ConnectTab(IndexedImage *tab, int nSlot)
{
    tab->installEventFilter(&TabHover());
    QObject::connect(tab, &IndexedImage::clicked, tab, [nSlot] { imgDatebookDatebookListTabControlClick(nSlot); });
}

// Does not compare values: typing a letter and erasing it still leaves the view modified. The mark
// is set before the strip and the save image are updated.
void txtDatebookDatebookViewMainGenericValueChange(int nSlot)
{
    if (!DatebookEdit::SlotUsed(nSlot))
        return;
    MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(nSlot)].bModified = true;
    DatebookEdit::DatebookUpdate_TabControlAsModified(nSlot);
}

void imgDatebookDatebookViewSaveClick(int nSlot)
{
    Handler("imgDatebookDatebookViewSaveClick", [&] {
        if (DatebookEdit::SlotUsed(nSlot))
            DatebookEdit::DatebookSaveEdit(nSlot, Slot(nSlot).bContactIndicatedBy, Slot(nSlot).bLeadIndicatedBy);
    });
}

void imgDatebookDatebookViewCancelClick(int nSlot)
{
    Handler("imgDatebookDatebookViewCancelClick", [&] {
        // The used test must come first, as Modified indexes without a check. An unmodified view
        // closes at once; a modified one needs a yes to the question.
        if (!DatebookEdit::SlotUsed(nSlot) || (Modified(nSlot) && !Yes(nSlot, T::MSG_7015)))
            return;
        DatebookEdit::CloseView(nSlot, true);
    });
}

void imgDatebookDatebookViewCancelAppointmentClick(int nSlot)
{
    Handler("imgDatebookDatebookViewCancelAppointmentClick", [&] {
        // The store itself goes back to the list, unless the view went while it waited.
        if (DatebookEdit::SlotUsed(nSlot) && Yes(nSlot, T::MSG_7016))
            DatebookEdit::DatebookCancelSched(nSlot);
    });
}

void imgDatebookDatebookViewMarkAsCompletedClick(int nSlot)
{
    Handler("imgDatebookDatebookViewMarkAsCompletedClick", [&] {
        if (DatebookEdit::SlotUsed(nSlot) && Yes(nSlot, T::MSG_7017))
            DatebookEdit::DatebookMarkAsCompleted(nSlot);
    });
}

void imgDatebookDatebookViewReopenClick(int nSlot)
{
    Handler("imgDatebookDatebookViewReopenClick", [&] {
        if (DatebookEdit::SlotUsed(nSlot) && Yes(nSlot, T::MSG_7102))
            DatebookEdit::DatebookReopenSched(nSlot);
    });
}

void imgDatebookDatebookViewBackControlClick()
{
    // Going back only hides the views. Their slots stay used and their inputs keep what was typed,
    // so the strip can show them again.
    Handler("imgDatebookDatebookViewBackControlClick", [] { DatebookEdit::BackToList(); });
}

void imgDatebookDatebookListTabControlClick(int nSlot)
{
    // No slot test is needed here, because ShowView ignores an unused slot.
    Handler("imgDatebookDatebookListTabControlClick", [&] { DatebookEdit::ShowView(nSlot); });
}

void imgDatebookDatebookViewTypeDescChangeEditClick(int nSlot)
{
    Handler("imgDatebookDatebookViewTypeDescChangeEditClick", [&] {
        if (!DatebookEdit::SlotUsed(nSlot))
            return;
        TDatebookViewSched &s = Slot(nSlot);
        QLineEdit *data = s.txtDatebookDatebookViewTypeValue;
        // Makes room for the type choice by moving the left edge 120 to the right while the right
        // edge stays: x 150 and width 300 become 270 and 180. The confirm handler undoes exactly
        // this, so both numbers must change together.
        data->setGeometry(data->x() + 120, data->y(), data->width() - 120, data->height());
        // Hiding the edit image while the choice is open keeps a second click from shifting the
        // input again; the confirm image takes over.
        s.imgDatebookDatebookViewTypeDescChangeEdit->hide();
        s.lblDatebookDatebookViewTypeDesc->hide();
        s.imgDatebookDatebookViewTypeDescChangeConfirm->show();
        s.cboDatebookDatebookViewTypeDescChangeOpt->show();
        s.cboDatebookDatebookViewTypeDescChangeOpt->setFocus();
        DroppedList::Open(s.cboDatebookDatebookViewTypeDescChangeOpt);
    });
}

void imgDatebookDatebookViewTypeDescChangeConfirmClick(int nSlot)
{
    Handler("imgDatebookDatebookViewTypeDescChangeConfirmClick", [&] {
        if (!DatebookEdit::SlotUsed(nSlot))
            return;
        TDatebookViewSched &s = Slot(nSlot);
        QLineEdit *data = s.txtDatebookDatebookViewTypeValue;
        // Back to the input column the edit click moved it from.
        data->setGeometry(data->x() - 120, data->y(), data->width() + 120, data->height());
        QLabel *type = s.lblDatebookDatebookViewTypeDesc;
        type->setText(s.cboDatebookDatebookViewTypeDescChangeOpt->currentText());
        // The label must be resized to its new text first, because the edit image is placed from
        // its width: a label at x 20 that is now 60 wide puts the image at 85.
        type->adjustSize();
        type->show();
        s.imgDatebookDatebookViewTypeDescChangeEdit->move(type->x() + type->width() + 5,
                                                          s.imgDatebookDatebookViewTypeDescChangeEdit->y());
        s.imgDatebookDatebookViewTypeDescChangeEdit->show();
        s.imgDatebookDatebookViewTypeDescChangeConfirm->hide();
        s.cboDatebookDatebookViewTypeDescChangeOpt->hide();
        // Confirming marks the view as modified even if the same type was picked again.
        txtDatebookDatebookViewMainGenericValueChange(nSlot);
    });
}

void lnkDatebookDatebookViewIndicatedByValueClick(int nSlot)
{
    Handler("lnkDatebookDatebookViewIndicatedByValueClick", [&] {
        if (!DatebookEdit::SlotUsed(nSlot))
            return;
        const TDatebookViewSched &s = Slot(nSlot);
        // A lead is opened by its id alone and takes precedence; the contact text below is not
        // read then.
        if (s.bLeadIndicatedBy) {
            TOpenGenericLead lead;
            lead.sLeadID = s.sLeadIndicatedByInfo;
            OpenLeadView(lead);
            return;
        }
        // An empty text still splits into one empty item, so a slot without contact details ends
        // in the message below.
        const QStringList vItems = s.sContactIndicatedByInfo.split(QLatin1Char('#'));
        if (vItems.size() < 2) {
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(T::MSG_7019), 10);
            return;
        }
        const QLabel *link = s.lnkDatebookDatebookViewIndicatedByValue;
        // The link's tooltip has to carry the same contact id as the stored text. If the two
        // differ, a message is shown instead of opening a contact other than the one on screen.
        if (!link || link->toolTip().trimmed() != vItems[0].trimmed()) {
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(T::MSG_7018), 10);
            return;
        }
        if (!frmPrincipal)
            return;
        TOpenGenericContact contact;
        // Only the first two items are sure to exist after the size test; value() gives an empty
        // string for the others. With "1042#3#1", the id is 1042, nHotLead 3 and tOrigin 1, and
        // the three flags are converted from empty strings.
        contact.sContactID = vItems[0].trimmed();
        contact.nHotLead = vItems.value(1).toInt();
        contact.tOrigin = vItems.value(2).toInt();
        contact.bVisualized = TUtil::StrToBoolEx(vItems.value(3));
        contact.bContacted = TUtil::StrToBoolEx(vItems.value(4));
        contact.bIndication = TUtil::StrToBoolEx(vItems.value(5));
        ContactsModuleEntry::OpenContactView(*frmPrincipal, contact);
    });
}

} // namespace AppointmentViewHandlers
