#pragma once

#include "core/records/Enumerations.h"
#include "crm/datebook/views/AppointmentValues.h"

#include <QString>

struct TDatebookViewSched;
class QObject;
class QWidget;

// The appointment views: up to ten open at once, each in a slot of
// MyDatebookViewSchedDynamic on the datebook's view page, with the tab strip
// over them. Opening, building, saving, closing, cancelling, completing and
// reopening. User-interface thread only.
namespace DatebookEdit {

int FindFree_DatebookViewDynamic();
// Builds the view of a slot its opener has set. nListRow is the list row of
// an appointment opened from the list, -1 otherwise; values are those handed
// over by a contact, a lead or a new appointment's caller. False when the
// list could not be copied (the view is built with the defaults all the same).
bool BuildTab_DatebookViewDynamic(TCRM_Datebook_View_OPT tType, int nSlot, int nListRow,
                                  const QString &sInsertHourStart, const TAppointmentValues &values);
// Marks a list row as held by an open view, under the datebook lock.
bool SetUsedByOpenedTabDatebookVariable(int nRow, bool bValue);

// A new appointment (values carry the contact or lead, agent, creator,
// visibility and automatic execution), or an appointment of the list (Sender
// is the entry that was double-clicked).
bool DatebookViewAtDatebookList(TCRM_Datebook_View_OPT tType, const QString &sInsertHourStart,
                                const TAppointmentValues &values, const QObject *Sender);
// An appointment from a contact's or a lead's list of appointments.
bool DatebookViewAtContactsList(const QString &sSchedID, const TAppointmentValues &values);
bool DatebookViewAtLeadsList(const QString &sSchedID, const TAppointmentValues &values);
// The automatic execution's view, in slot 0 unless slot 0 holds unsaved
// changes (then the first free slot); the slot used is returned.
bool DatebookViewAtAutoExec(const QString &sSchedID, const TAppointmentValues &values, int &nResultArrayPosToUse);
// The double click of an entry of the month, day or report view.
bool DatebookEditAtDatebookList(const QObject *Sender);

bool DatebookBuild_TabControl(QWidget *tOwner, bool bOnlyResize);
bool DatebookFree_TabControl();
bool DatebookUpdate_TabControlAsModified(int nArrayPosToUse);

bool DatebookSaveEdit(int nArrayPosToUse, bool bContactIndicatedBy, bool bLeadIndicatedBy);
bool DatebookCancelEdit(int nArrayPosToUse);
// Closes a slot's view. Only when that view was the one shown does the agent
// leave it for the list, so a view the automatic execution opened meanwhile
// stays in front; bToOrigin then brings back the screen a new appointment was
// asked from.
void CloseView(int nArrayPosToUse, bool bToOrigin = false);
bool DatebookCancelSched(int nArrayPosToUse);
bool DatebookMarkAsCompleted(int nArrayPosToUse);
bool DatebookReopenSched(int nArrayPosToUse);
// A yes/no question about a slot's view: true when answered yes and that very
// view is still open. The box's event loop runs the timers, and the automatic
// execution may close the view or put another appointment in its slot meanwhile.
bool AskAboutView(int nArrayPosToUse, const QString &sQuestion);

// Switches every input of a slot's view; the link to its contact or lead always works.
void SetInputsEnabled(TDatebookViewSched &s, bool bEnabled);

// The slot is open and its view is the one shown.
bool SlotUsed(int nSlot);
bool SlotShown(int nSlot);
// A slot's view in front, with the strip on its action strip; the list in
// front, with the strip on the list's action bar.
void ShowView(int nSlot);
void BackToList();
// The strip follows its bar's new width.
void ResizeTabControl();
// Every view closed, as at a new login.
void CloseAll();

} // namespace DatebookEdit
