#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <functional>

class DatebookTab;
class QWidget;
class TfrmPrincipal;

// The handlers of the datebook tab's list page: each reads its controls and
// calls the datebook's views and reads.
namespace DatebookTabHandlers {

// Runs a handler of the main window; a failure is logged under
// "TfrmPrincipal." + the handler's name and the page stays as it was.
void Handler(const char *sName, const std::function<void()> &body);

void imgCmdDatebookClick(TfrmPrincipal &window);
void LayOutTab(DatebookTab &tab);
// The month, day and report buttons.
void ViewClick(TCRM_Datebook_List_OPT tListType);
// Filter toggle n: 0 active, 1 completed, 2 cancelled and anticipated.
void FilterClick(int n);
void imgDatebookDatebookListRefreshClick();
void cmdDatebookDatebookListSearchExecClick();
void cmdDatebookDatebookListClearExecClick();
// After the search box folded or unfolded: the list page is laid out again.
void SearchFolded();
void cldDatebookDatebookCalendarClick();
void imgDatebookDatebookListCancelAllAppointmentsClick();
// Old appointments of the agent closed as cancelled, those open in views spared.
bool DatebookCancelAllOldScheds();
// A new appointment from the bar (empty start), the full-day band
// ("FULLDAY"), an hour row ("0" to "23") or a month cell (empty).
void NewAppointment(const QString &sStart);

// The double click of a day cell, an hour row, the full-day band or an entry.
void OpenOnDoubleClick(QWidget *control);

} // namespace DatebookTabHandlers
