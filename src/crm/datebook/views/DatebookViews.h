#pragma once

#include "core/records/Enumerations.h"
#include "crm/datebook/list/DatebookDayPlan.h"
#include "crm/datebook/list/DatebookList.h"

#include <QDate>

class DatebookTab;
class QWidget;

// The month, day and report views of the datebook tab: the two-step
// refreshes, the decision whether a view is rebuilt, its layout and its
// entries. User-interface thread only; every build works on the list's copy.
namespace DatebookViews {

using TFilter = DatebookDayPlan::TFilter;

// First step: starts the list read, disables the tab and starts the busy
// bar; nothing while a read runs. Second step: rebuilds all three views.
bool DatebookListMainRefresh(const DatebookList::TSearch &search, TCRM_Datebook_ReadStep_OPT tReadStep);
// Moves the calendar to the day and reads the list again, as the refresh image
// does; false when the read could not start or failed to.
bool RefreshAtDate(const QDate &tDate);
// First step: starts the read of one month. Second step: rebuilds the view shown.
bool DatebookListMonthRefresh(int nYear, int nMonth, TCRM_Datebook_ReadStep_OPT tReadStep);

// Lays out, and when needed rebuilds, one view at the date.
bool DatebookList(TCRM_Datebook_List_OPT tListType, const QDate &tSelectedDate, bool bOnlyResize, bool bForceRecreate,
                  const TFilter &filter);
// Replaces every entry of one view.
bool DatebookBuildScheds(TCRM_Datebook_List_OPT tListType, const QDate &tSelectedDate, const TFilter &filter);

// The counters of the day, the week and the month.
bool DatebookBuild_MainInfo();

// Colours an entry by its state, its agenda's colour and the bold flag.
void SetAttr_DatebookSchedPanel(QWidget *control, TCRM_Datebook_SchedState_OPT tState, bool bBold,
                                const QString &sAgentId);

TFilter Filter(const DatebookTab &tab);
void SetLanguage(DatebookTab &tab);
void FreeEntries(DatebookTab &tab);

} // namespace DatebookViews
