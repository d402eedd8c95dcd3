// Saving, closing, cancelling, completing and reopening the appointment of a view.

#include "crm/datebook/views/DatebookEdit.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/datebook/views/AppointmentForm.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/views/AppointmentViewTexts.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/views/DatebookViews.h"
#include "crm/datebook/ValidateDatebook.h"
#include "platform/ui/look/IndexedImage.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

#include <functional>

namespace DatebookEdit {

namespace {

namespace T = untAppointmentViewTexts;

constexpr int nViewErrorSeconds = 10;

void TrayError(const TTextTriple &message)
{
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(message), nViewErrorSeconds);
}

// Reads the controls into plain values once, so the check and the store work on this copy and not
// on a view that may close meanwhile. Nothing is judged here; DatebookSaveEdit hands the result to
// AppointmentForm::Check.
TAppointmentForm ReadForm(const TDatebookViewSched &s, bool bContact, bool bLead)
{
    TAppointmentForm form;
    // The id "-1" marks an appointment that has not been stored yet. DatebookCancelEdit relies on
    // the same mark.
    form.bInsert = s.sSchedID == QLatin1String("-1");
    form.sSubject = s.txtDatebookDatebookViewSubjectValue->text();
    form.nTypeIndex = s.cboDatebookDatebookViewTypeDescChangeOpt->currentIndex();
    // Day first with leading zeros, whatever format the control displays: 5 March 2024 gives
    // "05/03/2024".
    form.sDate = s.txtDatebookDatebookViewDateValue->date().toString(QStringLiteral("dd/MM/yyyy"));
    form.sStart = s.txtDatebookDatebookViewHourStartValue->text();
    form.sEnd = s.txtDatebookDatebookViewHourEndValue->text();
    form.bAllDay = s.chkDatebookDatebookViewAllDayValue->isChecked();
    form.bPublic = s.optDatebookDatebookViewPublicValue->isChecked();
    form.bNotify = s.chkDatebookDatebookViewNotifyValue->isChecked();
    form.nNotifyIndex = s.cboDatebookDatebookViewNotifyValue->currentIndex();
    form.bAutoExec = s.chkDatebookDatebookViewAutoExecValue->isChecked();
    form.sData = s.txtDatebookDatebookViewTypeValue->text();
    form.sPlace = s.txtDatebookDatebookViewPlaceValue->text();
    // The memo hands lines back with LF; the program's line break is CR LF.
    form.sNotes = s.memDatebookDatebookViewNotesValue->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The agenda by its code: two agents may share a name.
    const QComboBox *agents = s.cboDatebookDatebookViewAgentValue;
    // Index 0 and index -1 (nothing selected) both fall back to the logged-in agent; the entry's
    // own code counts from index 1 on.
    form.sAgentCod = agents->currentIndex() > 0 ? agents->currentData().toString() : MyLoginConf.sAgenteCod;
    // The linked record's id is kept in the label's tooltip. The label may be null, and then the
    // id stays empty.
    const QString sLinked = s.lnkDatebookDatebookViewIndicatedByValue ? s.lnkDatebookDatebookViewIndicatedByValue->toolTip()
                                                                       : QString();
    // The same id goes into both the contact and the lead field; the two flags tell which of them
    // applies.
    form.bContact = bContact;
    form.sContactID = sLinked;
    form.bLead = bLead;
    form.sLeadID = sLinked;
    form.sLeadTelID = s.txtDatebookDatebookViewTypeValue->toolTip();
    return form;
}

// The view a store was started from, taken before its first statement: while a
// statement waits, the automatic execution may close that view or put its own
// appointment in the slot.
struct StoredView {
    int nSlot = -1;
    // A QPointer turns null by itself when the widget is destroyed, so it can be tested after any
    // wait.
    QPointer<QWidget> control;
    QDate tDate;

    static StoredView Of(int nSlot)
    {
        const TDatebookViewSched &s = DatebookViewSlot(nSlot);
        return {nSlot, s.pnlDatebookDatebookViewControl.data(), s.txtDatebookDatebookViewDateValue->date()};
    }
    // The slot number alone proves nothing, because a closed slot can be filled again: it is then
    // in use, but with another control, and the answer is false. The null test comes first so that
    // a destroyed control never matches an empty slot.
    bool StillOpen() const
    {
        return control && SlotUsed(nSlot) && DatebookViewSlot(nSlot).pnlDatebookDatebookViewControl == control;
    }
};

// After a store: the view closes, the calendar goes to the day and the list is
// read again. A view that went while the store waited is not there to close,
// and whatever the slot shows now stays in front.
bool AfterStore(const StoredView &view)
{
    if (view.StillOpen())
        CloseView(view.nSlot);
    // The date comes from the copy, since CloseView has already reset the slot. The result is that
    // of the refresh, so false here does not mean that the store failed.
    return DatebookViews::RefreshAtDate(view.tDate);
}

// Cancels or completes the slot's appointment in the foreground.
bool CloseSched(const char *sName, int nSlot, const TTextTriple &failure,
                const std::function<bool(const QString &sSchedID)> &store)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.") + QString::fromLatin1(sName), LOG_TYPE_VALIDATE,
                         duringProcess(QString::fromLatin1(sName)), false, [&] {
        if (!SlotUsed(nSlot))
            return false;
        const StoredView view = StoredView::Of(nSlot);
        const TDatebookViewSched &s = DatebookViewSlot(nSlot);
        // A copy, not a reference: the slot can be reset while the store runs, and the id must
        // outlast that.
        const QString sSchedID = s.sSchedID;
        // An appointment still being inserted has no stored row to close, so the store is not
        // called and the user gets the same failure message.
        if (s.bInserting || !store(sSchedID)) {
            TrayError(failure);
            return false;
        }
        return AfterStore(view);
    });
}

} // namespace

// Runs in a fixed order: read the form, check it, look for overlapping appointments, ask if
// needed, store, then close the view. Any false before the store succeeds leaves the view open
// with its input intact.
bool DatebookSaveEdit(int nArrayPosToUse, bool bContactIndicatedBy, bool bLeadIndicatedBy)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookSaveEdit"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookSaveEdit")), false, [&] {
        if (!SlotUsed(nArrayPosToUse))
            return false;
        const TDatebookViewSched &s = DatebookViewSlot(nArrayPosToUse);
        const StoredView view = StoredView::Of(nArrayPosToUse);
        const TAppointmentForm form = ReadForm(s, bContactIndicatedBy, bLeadIndicatedBy);
        TDatebookAppointment appointment;
        // A null result means the form was accepted and the appointment is ready for use;
        // otherwise it points to the text to show.
        if (const TTextTriple *refusal = AppointmentForm::Check(form, appointment)) {
            TrayError(*refusal);
            return false;
        }
        // The id and the queue code are copied before the question and the statements, because the
        // slot may hold something else afterwards.
        const QString sSchedID = form.bInsert ? QString() : s.sSchedID;
        const int nQueueCod = s.nSchedQueueCod;
        // The count comes back through this shared field, not as a return value, so a number left
        // from an earlier call must be cleared first.
        MyDatebook.nConcurrentCount = 0;
        // A count that could not be made is no proof of a free period: the agent decides.
        const bool bCounted = TValidateDatebook::GetDatebookConcurrentSched(
            sSchedID, appointment.sAgenteCod, appointment.sData, appointment.sHoraInicio, appointment.sHoraTermino);
        // Counted with 0 overlaps stores without asking; counted with 2, or not counted at all,
        // asks. A No, or a view replaced during the question, ends the save without a message.
        if ((!bCounted || MyDatebook.nConcurrentCount > 0) &&
            !AskAboutView(nArrayPosToUse, Tr(form.bInsert ? T::MSG_3180 : T::MSG_3181)))
            return false;
        if (form.bInsert) {
            appointment.nOrigem = 0;
            appointment.sCriadoPorCod = MyLoginConf.sAgenteCod;
            appointment.nFilaCod = nQueueCod;
            if (!TValidateDatebook::InsertDatebookMain(appointment, false)) {
                TrayError(T::MSG_3063);
                return false;
            }
        } else if (!TValidateDatebook::UpdateDatebookMain(sSchedID, appointment)) {
            TrayError(T::MSG_3064);
            return false;
        }
        return AfterStore(view);
    });
}

// True needs both a Yes and the same view still in the slot, as it may be closed or replaced while
// the question is open. Callers can therefore go on using the slot after true.
bool AskAboutView(int nArrayPosToUse, const QString &sQuestion)
{
    if (!SlotUsed(nArrayPosToUse))
        return false;
    const QPointer<QWidget> control = DatebookViewSlot(nArrayPosToUse).pnlDatebookDatebookViewControl.data();
    const bool bYes = AskAppQuestion(sQuestion) == TAnswer::Yes;
    return bYes && control && SlotUsed(nArrayPosToUse) &&
           DatebookViewSlot(nArrayPosToUse).pnlDatebookDatebookViewControl == control;
}

// Empties the slot whatever happens to the held row; the result only tells whether that row was
// released. An unused slot within the range passes through too.
bool DatebookCancelEdit(int nArrayPosToUse)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookCancelEdit"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookCancelEdit")), false, [&] {
        if (nArrayPosToUse < 0 || nArrayPosToUse >= nDatebookViewSlots)
            return false;
        TDatebookViewSched &s = DatebookViewSlot(nArrayPosToUse);
        // A new appointment holds no row and counts as released. This must come before the reset
        // below, which wipes the id.
        const bool bReleased = s.sSchedID == QLatin1String("-1") || DatebookList::ReleaseHeldRow(s.sSchedID);
        DatebookFree_TabControl();
        QWidget *control = s.pnlDatebookDatebookViewControl;
        s = TDatebookViewSched{};
        // This second record uses the same index and has to be emptied together with the slot.
        MyAppControl.MyCRMInfo.MyDatebookViewSchedDynamic[static_cast<std::size_t>(nArrayPosToUse)] = {};
        // A handler of the view itself may be running: the controls go once it is done.
        if (control) {
            control->hide();
            control->deleteLater();
        }
        return bReleased;
    });
}

// Whether the view is in front and where it came from are read first, because DatebookCancelEdit
// wipes both. A view in the background closes without moving the user elsewhere.
void CloseView(int nArrayPosToUse, bool bToOrigin)
{
    const bool bShown = SlotShown(nArrayPosToUse);
    const std::function<void()> origin = bToOrigin ? DatebookViewSlot(nArrayPosToUse).backTo : nullptr;
    DatebookCancelEdit(nArrayPosToUse);
    if (!bShown)
        return;
    BackToList();
    if (origin)
        origin();
}

bool DatebookCancelSched(int nArrayPosToUse)
{
    return CloseSched("DatebookCancelSched", nArrayPosToUse, T::MSG_3065,
                      [](const QString &sSchedID) { return TValidateDatebook::CancelDatebookSched(sSchedID, 2); });
}

bool DatebookMarkAsCompleted(int nArrayPosToUse)
{
    return CloseSched("DatebookMarkAsCompleted", nArrayPosToUse, T::MSG_3068, [](const QString &sSchedID) {
        return TValidateDatebook::MarkAsCompletedDatebookSched(sSchedID, 1);
    });
}

// Only unlocks the controls for editing; no store is called here.
bool DatebookReopenSched(int nArrayPosToUse)
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookReopenSched"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookReopenSched")), false, [&] {
        if (!SlotUsed(nArrayPosToUse))
            return false;
        TDatebookViewSched &s = DatebookViewSlot(nArrayPosToUse);
        s.imgDatebookDatebookViewSave->setEnabled(true);
        s.imgDatebookDatebookViewCancelAppointment->setEnabled(true);
        s.imgDatebookDatebookViewMarkAsCompleted->setEnabled(true);
        s.imgDatebookDatebookViewReopen->setEnabled(false);
        SetInputsEnabled(s, true);
        // These follow the general unlocking, which would otherwise undo them: with all day
        // checked, both hour fields end up disabled again, and the notice choice stays off unless
        // its box is checked.
        const bool bAllDay = s.chkDatebookDatebookViewAllDayValue->isChecked();
        s.txtDatebookDatebookViewHourStartValue->setEnabled(!bAllDay);
        s.txtDatebookDatebookViewHourEndValue->setEnabled(!bAllDay);
        s.cboDatebookDatebookViewNotifyValue->setEnabled(s.chkDatebookDatebookViewNotifyValue->isChecked());
        return true;
    });
}

} // namespace DatebookEdit
