/*
 * Handlers that fetch history or lay it out again. The date searches share one path: close the
 * panels, let pending events run, check the controller and the day, clear the old record, then ask
 * for the new one. The call search instead takes its request from the page's form and clears
 * nothing first. The filter handlers call only the Create methods, so they ask for no new data.
 * Each handler runs inside RunHandler under its own name.
 */
#include "history/pages/HistoryTab.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/CallHistoryPage.h"
#include "history/pages/HistoryTexts.h"
#include "platform/os/NestedLoop.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>

// The search buttons of the history pages and the filters that rebuild a
// page from what its record holds.

namespace {

// The day of a search box, refused before anything is cleared when it holds no real date.
bool SearchDay(const QDateEdit &box, QString &sData)
{
    const QDate day = box.date();
    if (!day.isValid()) {
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(untHistoryTexts::INVALID_DATE), 2);
        return false;
    }
    // Written only on success, so a refused day leaves the caller's string as it was. Month and
    // day are padded to two digits.
    sData = day.toString(QStringLiteral("yyyy-MM-dd"));
    return true;
}

} // namespace

void HistoryTab::cmdHistorySummaryHistorySearchExecClick()
{
    HistoryPageParts::RunHandler("cmdHistorySummaryHistorySearchExecClick", [&] {
        CloseSlideIns();
        // Lets the closing of the panel take effect before the search starts. The controller is
        // tested after this, since the events handled here could change it.
        NestedLoop::ProcessEvents();
        QString sData;
        if (!ValidateHistory || !SearchDay(*summarySearch.date, sData))
            return;
        // Clearing waits until the day has been accepted, so a refused date leaves the old summary
        // on screen.
        ValidateHistory->ClearSummaryHistory();
        ValidateHistory->GetSummaryHistory(sData);
        ValidateHistory->ClearSummaryServicesHistory();
        // The same day goes in as both arguments, which limits the services to the day searched.
        ValidateHistory->GetSummaryServicesHistory(sData, sData);
    });
}

// Besides the day this search takes a phone text, passed on as typed; SetWindowLanguage leaves
// that box empty. With a refused day the marks of new calls stay too.
void HistoryTab::cmdHistoryRNAHistorySearchExecClick()
{
    HistoryPageParts::RunHandler("cmdHistoryRNAHistorySearchExecClick", [&] {
        CloseSlideIns();
        NestedLoop::ProcessEvents();
        QString sData;
        if (!ValidateHistory || !SearchDay(*rnaSearch.date, sData))
            return;
        ValidateHistory->ClearRNAHistory();
        // The agent is looking at the unanswered calls: the marks of new ones go.
        TValidate::NotifySelfManagement(false, false);
        ValidateHistory->GetRNAHistory(sData, rnaSearch.phone->text());
    });
}

void HistoryTab::cmdHistoryNPSHistorySearchExecClick()
{
    HistoryPageParts::RunHandler("cmdHistoryNPSHistorySearchExecClick", [&] {
        CloseSlideIns();
        NestedLoop::ProcessEvents();
        QString sData;
        if (!ValidateHistory || !SearchDay(*npsSearch.date, sData))
            return;
        // Same order as the summary search: nothing is cleared until the day is valid.
        ValidateHistory->ClearNPSHistory();
        ValidateHistory->GetNPSHistory(sData);
    });
}

void HistoryTab::optHistoryRNAHistoryFilterClick()
{
    HistoryPageParts::RunHandler("optHistoryRNAHistoryFilterClick", [&] {
        // The grid is rebuilt before the panel closes; without a controller the click only closes
        // the panel.
        if (ValidateHistory)
            ValidateHistory->CreateRNAHistory();
        CloseSlideIns();
    });
}

// The id of the checked button, or -1 if none is; SetWindowLanguage checks FILTER_ALL so that a
// choice exists from the start.
int HistoryTab::RNAFilter() const
{
    return rnaFilter.items->checkedId();
}

void HistoryTab::cmdHistoryCallHistorySearchExecClick()
{
    HistoryPageParts::RunHandler("cmdHistoryCallHistorySearchExecClick", [&] {
        QString sRefusal;
        // Yields either a request or a refusal text, and the text is shown as a tray warning. The
        // form is checked even without a controller, so a wrong entry is still reported.
        const std::optional<TCustomerHistoryRequest> request = CallHistorySearch(callPage->Form(), sRefusal);
        if (!request) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sRefusal, 2);
            return;
        }
        // The grid keeps what it shows until the new rows are built.
        if (ValidateHistory)
            ValidateHistory->GetCallHistory(*request);
    });
}

void HistoryTab::optHistoryCallHistoryFilterClick()
{
    HistoryPageParts::RunHandler("optHistoryCallHistoryFilterClick", [&] {
        if (ValidateHistory)
            ValidateHistory->CreateCallHistory();
        CloseSlideIns();
    });
}

// Follows the same rule as RNAFilter, for the call page's buttons.
int HistoryTab::CallFilter() const
{
    return callFilter.items->checkedId();
}

void HistoryTab::cmdHistoryLoginHistorySearchExecClick()
{
    HistoryPageParts::RunHandler("cmdHistoryLoginHistorySearchExecClick", [&] {
        CloseSlideIns();
        NestedLoop::ProcessEvents();
        QString sData;
        if (!ValidateHistory || !SearchDay(*loginSearch.date, sData))
            return;
        ValidateHistory->ClearLoginHistory();
        ValidateHistory->GetLoginHistory(sData);
    });
}

void HistoryTab::cmdHistoryPauseHistorySearchExecClick()
{
    HistoryPageParts::RunHandler("cmdHistoryPauseHistorySearchExecClick", [&] {
        CloseSlideIns();
        NestedLoop::ProcessEvents();
        QString sData;
        if (!ValidateHistory || !SearchDay(*pauseSearch.date, sData))
            return;
        // The three views have records of their own, so all three are cleared before the single
        // request that follows.
        ValidateHistory->ClearPauseHistorySummary();
        ValidateHistory->ClearPauseHistorySystemic();
        ValidateHistory->ClearPauseHistoryManual();
        ValidateHistory->GetPauseHistory(sData);
    });
}

void HistoryTab::optHistoryPauseHistoryFilterClick()
{
    HistoryPageParts::RunHandler("optHistoryPauseHistoryFilterClick", [&] {
        if (ValidateHistory) {
            // All three views are rebuilt, not just the visible one, so switching views later does
            // not show rows laid out under the former filter.
            ValidateHistory->CreatePauseHistorySummary();
            ValidateHistory->CreatePauseHistorySystemic();
            ValidateHistory->CreatePauseHistoryManual();
        }
        CloseSlideIns();
    });
}

// Gives -1 if no button is checked, like the other two filters.
int HistoryTab::PauseFilter() const
{
    return pauseFilter.items->checkedId();
}
