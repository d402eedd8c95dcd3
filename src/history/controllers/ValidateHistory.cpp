/*
 * Starts the reads of the agent's histories and draws their pages. A Get method marks its record
 * in MyAppControl.MyHistoryInfo as being read and hands a statement to ReaderStep; the Create
 * methods later draw a page from what the records hold, and the Clear methods put the page in its
 * waiting state. The two sides meet only in those shared records, so a Create has to be called
 * once the read has filled them. Page work looks up the current history tab at each call and
 * answers false when there is none.
 */
#include "history/controllers/ValidateHistory.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "history/controllers/ReaderStep.h"
#include "history/pages/CallHistoryPage.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/HistoryTexts.h"
#include "history/pages/LoginHistoryPage.h"
#include "history/pages/NPSHistoryPage.h"
#include "history/pages/PauseHistoryPage.h"
#include "history/pages/RNAHistoryPage.h"
#include "history/pages/SummaryHistoryPage.h"
#include "history/reads/HistoryStatements.h"
#include "history/reads/CallHistoryCalls.h"
#include "history/reads/SummaryStatements.h"


#include <functional>

// Null until an instance is assigned, so it has to be set before a reader or builder is called
// through it.
TValidateHistory *ValidateHistory = nullptr;

namespace {

const QString sHistorySender = QStringLiteral("TValidateHistory.");

// Runs the body under the shared guard with the method's name in both the log source and the
// process text. The false passed along is the answer for a body that fails, which is the same
// answer a missing tab gives.
bool Guarded(const char *sMethod, const std::function<bool()> &body)
{
    const QString sName = QString::fromLatin1(sMethod);
    return guarded(sHistorySender + sName, LOG_TYPE_VALIDATE, duringProcess(sName), false, body);
}

// A builder or clearer of a page of the history tab; false without the tab.
bool OnTab(const char *sMethod, const std::function<void(HistoryTab &)> &body)
{
    return Guarded(sMethod, [&] {
        // The tab is asked for at every call and not kept, since it may be absent; the body then
        // does not run and its page's record is not drawn.
        HistoryTab *tab = CurrentHistoryTab();
        if (!tab)
            return false;
        body(*tab);
        return true;
    });
}

// Gathers the values that most statements need, as they stand in the login settings at the moment
// of the call. The list is positional: its order is that of the fields of THistoryReadScope.
THistoryReadScope Scope(const QString &sData)
{
    return {MyLoginConf.nEmpresaCod, MyLoginConf.sAgenteCod, sData, MyLoginConf.nFoneAgenteHistoricoQtd};
}

// Called ahead of ReaderStep so that the record already counts as unread when the executor's
// thread begins. Setting the flags after the start would let these two writes fall in the middle
// of the read.
void StartReading(TReadFlags &flags)
{
    flags.bUpdating = true;
    flags.bReadyToRead = false;
}

// A plain cast without a range check: the numbers the tab answers have to stay equal to the
// enumerators of TFilter.
PauseHistoryPage::TFilter PauseFilter(const HistoryTab &tab)
{
    return static_cast<PauseHistoryPage::TFilter>(tab.PauseFilter());
}

// Shared by the three pause builders. The view and the record have to belong together, and what
// Show answers is kept in the record's nARowTotal; without a tab the old total stays.
bool BuildPause(const char *sMethod, PauseHistoryPage::TView tView, TCallHistoryPause &record)
{
    return OnTab(sMethod, [&](HistoryTab &tab) {
        record.nARowTotal = tab.pausePage->Show(tView, record.vCalls, PauseFilter(tab));
    });
}

bool ClearPause(const char *sMethod, PauseHistoryPage::TView tView, TCallHistoryPause &record)
{
    // Reset outside the tab's body, so the total goes back to -1 even when there is no tab to show
    // the waiting state on. The next BuildPause replaces it.
    record.nARowTotal = -1;
    return OnTab(sMethod, [&](HistoryTab &tab) { tab.pausePage->ShowWaiting(tView); });
}

} // namespace

// The object has no state of its own: creating or destroying it only writes a log line, and
// neither reads nor draws.
TValidateHistory::TValidateHistory()
{
    WriteLog(QStringLiteral("TValidateHistory.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateHistory."));
}

TValidateHistory::~TValidateHistory()
{
    WriteLog(QStringLiteral("TValidateHistory.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Destroying TValidateHistory."));
}

// Starts three independent reads for one day. A read that does not start is left to ReaderStep to
// report and does not hold back the next one. The lambdas hold the local scope by reference, so
// they have to be run before ReaderStep returns and must not be stored.
bool TValidateHistory::GetSummaryHistory(const QString &sData)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    const THistoryReadScope scope = Scope(sData);
    StartReading(history.MySummaryCallHistory);
    ReaderStep("GetSummaryHistory", "GetSummaryHistoryCall", untHistoryTexts::MSG_3158,
             [&] { return THelperSQL::GetSummaryHistoryCall(scope); });
    StartReading(history.MySummaryChatHistory);
    ReaderStep("GetSummaryHistory", "GetSummaryHistoryChat", untHistoryTexts::MSG_3189,
             [&] { return THelperSQL::GetSummaryHistoryChat(scope); });
    StartReading(history.MySummaryOfflineMessageHistory);
    return ReaderStep("GetSummaryHistory", "GetSummaryHistoryOfflineMessage", untHistoryTexts::MSG_3190,
                    [&] { return THelperSQL::GetSummaryHistoryOfflineMessage(scope); });
}

bool TValidateHistory::GetSummaryServicesHistory(const QString &sDateBegin, const QString &sDateEnd)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    // The scope carries a single day, here the first of the range; the range itself goes to each
    // statement as two separate arguments.
    const THistoryReadScope scope = Scope(sDateBegin);
    StartReading(history.MySummaryServicesCallHistory);
    ReaderStep("GetSummaryServicesHistory", "GetSummaryServicesHistoryCall", untHistoryTexts::MSG_3191,
             [&] { return THelperSQL::GetSummaryServicesHistoryCall(scope, sDateBegin, sDateEnd); });
    StartReading(history.MySummaryServicesChatHistory);
    ReaderStep("GetSummaryServicesHistory", "GetSummaryServicesHistoryChat", untHistoryTexts::MSG_3192,
             [&] { return THelperSQL::GetSummaryServicesHistoryChat(scope, sDateBegin, sDateEnd); });
    StartReading(history.MySummaryServicesOfflineMessageHistory);
    return ReaderStep("GetSummaryServicesHistory", "GetSummaryServicesHistoryOfflineMessage", untHistoryTexts::MSG_3193,
                    [&] { return THelperSQL::GetSummaryServicesHistoryOfflineMessage(scope, sDateBegin, sDateEnd); });
}

// Draws the three counters together from their records. The reading flags are not looked at here,
// so the caller decides when the records are complete.
bool TValidateHistory::CreateSummaryHistory()
{
    return OnTab("CreateSummaryHistory", [](HistoryTab &tab) {
        const THistoryInfo &history = MyAppControl.MyHistoryInfo;
        tab.summaryPage->Show(history.MySummaryCallHistory, history.MySummaryChatHistory,
                              history.MySummaryOfflineMessageHistory);
    });
}

bool TValidateHistory::ClearSummaryHistory()
{
    return OnTab("ClearSummaryHistory", [](HistoryTab &tab) { tab.summaryPage->ShowWaiting(); });
}

// Finds the tab itself because OnTab turns every finished body into true, while here the answer of
// the shared builder is passed on. The page lends its controls to that builder.
bool TValidateHistory::CreateSummaryServicesHistory()
{
    HistoryTab *tab = CurrentHistoryTab();
    if (!tab)
        return false;
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    return TValidate::CreateGeneric360ViewHistoryServices(
        M360VIEW_TELEPHONY, true, history.MySummaryServicesCallHistory, history.MySummaryServicesChatHistory,
        history.MySummaryServicesOfflineMessageHistory, tab->summaryPage->Controls(), history.nTimelineTotalSize);
}

// The counterpart of the builder: it gets the same three records and the same controls, so the two
// argument lists have to be kept in step.
bool TValidateHistory::ClearSummaryServicesHistory()
{
    HistoryTab *tab = CurrentHistoryTab();
    if (!tab)
        return false;
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    return TValidate::ClearGeneric360ViewHistoryServices(history.MySummaryServicesCallHistory,
                                                         history.MySummaryServicesChatHistory,
                                                         history.MySummaryServicesOfflineMessageHistory,
                                                         tab->summaryPage->Controls());
}

bool TValidateHistory::GetRNAHistory(const QString &sData, const QString &sTelefone)
{
    StartReading(MyAppControl.MyHistoryInfo.MyRNAHistory);
    return ReaderStep("GetRNAHistory", "GetRNAHistory", untHistoryTexts::MSG_3082,
                    [&] { return THelperSQL::GetRNAHistory(Scope(sData), sTelefone); });
}

bool TValidateHistory::GetNPSHistory(const QString &sData)
{
    StartReading(MyAppControl.MyHistoryInfo.MyNPSHistory);
    return ReaderStep("GetNPSHistory", "GetNPSHistory", untHistoryTexts::MSG_3163,
                    [&] { return THelperSQL::GetNPSHistory(Scope(sData)); });
}

bool TValidateHistory::GetCallHistory(const TCustomerHistoryRequest &request)
{
    StartReading(MyAppControl.MyHistoryInfo.MyCallHistory);
    // No scope here: the search criteria travel in the request, and only the company code and the
    // quantity setting are added from the login.
    return ReaderStep("GetCallHistory", "GetCallHistory", untHistoryTexts::MSG_3043, [&] {
        return THelperSQL::GetCallHistory(MyLoginConf.nEmpresaCod, request, MyLoginConf.nFoneAgenteHistoricoQtd);
    });
}

bool TValidateHistory::CreateCallHistory()
{
    return OnTab("CreateCallHistory", [](HistoryTab &tab) {
        // The rows come from MyCallHistoryCalls(), while GetCallHistory sets its flags in
        // MyHistoryInfo.MyCallHistory. The filter is applied to rows already held, so a changed
        // filter needs this call again but no new read.
        tab.callPage->Show(MyCallHistoryCalls().vCalls,
                           static_cast<CallHistoryPage::TFilter>(tab.CallFilter()));
    });
}

bool TValidateHistory::CreateRNAHistory()
{
    return OnTab("CreateRNAHistory", [](HistoryTab &tab) {
        // Passes all the held rows with the filter the tab has now; the cast expects the tab's
        // numbers to match this page's own TFilter, which is a different type from the call
        // page's.
        tab.rnaPage->Show(MyAppControl.MyHistoryInfo.MyRNAHistory.vCalls,
                          static_cast<RNAHistoryPage::TFilter>(tab.RNAFilter()));
    });
}

bool TValidateHistory::CreateNPSHistory()
{
    return OnTab("CreateNPSHistory", [](HistoryTab &tab) {
        tab.npsPage->Show(MyAppControl.MyHistoryInfo.MyNPSHistory.vCalls);
    });
}

bool TValidateHistory::ClearRNAHistory()
{
    return OnTab("ClearRNAHistory", [](HistoryTab &tab) {
        tab.rnaPage->ShowWaiting();
    });
}

bool TValidateHistory::ClearNPSHistory()
{
    return OnTab("ClearNPSHistory", [](HistoryTab &tab) {
        tab.npsPage->ShowWaiting();
    });
}

bool TValidateHistory::GetLoginHistory(const QString &sData)
{
    StartReading(MyAppControl.MyHistoryInfo.MyLoginHistory);
    return ReaderStep("GetLoginHistory", "GetLoginHistory", untHistoryTexts::MSG_3083_LOGIN,
                    [&] { return THelperSQL::GetLoginHistory(Scope(sData)); });
}

bool TValidateHistory::GetPauseHistory(const QString &sData)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    // All three records are marked before the first read starts, so none of them still looks ready
    // with the previous day's rows while the others are being started.
    StartReading(history.MyPauseHistorySummary);
    StartReading(history.MyPauseHistorySystemic);
    StartReading(history.MyPauseHistoryManual);
    const THistoryReadScope scope = Scope(sData);
    ReaderStep("GetPauseHistory", "GetPauseHistorySummary", untHistoryTexts::MSG_3083_PAUSE_SUMMARY,
             [&] { return THelperSQL::GetPauseHistorySummary(scope); });
    ReaderStep("GetPauseHistory", "GetPauseHistorySystemic", untHistoryTexts::MSG_3161,
             [&] { return THelperSQL::GetPauseHistorySystemic(scope); });
    return ReaderStep("GetPauseHistory", "GetPauseHistoryManual", untHistoryTexts::MSG_3162,
                    [&] { return THelperSQL::GetPauseHistoryManual(scope); });
}

bool TValidateHistory::CreateLoginHistory()
{
    return OnTab("CreateLoginHistory", [](HistoryTab &tab) {
        tab.loginPage->Show(MyAppControl.MyHistoryInfo.MyLoginHistory.vCalls);
    });
}

// The three pause builders differ only in the log name, the view and the record. The last two have
// to name the same list, or one view would show another's rows and store its total in the wrong
// record.
bool TValidateHistory::CreatePauseHistorySummary()
{
    return BuildPause("CreatePauseHistorySummary", PauseHistoryPage::VIEW_SUMMARY,
                      MyAppControl.MyHistoryInfo.MyPauseHistorySummary);
}

bool TValidateHistory::CreatePauseHistorySystemic()
{
    return BuildPause("CreatePauseHistorySystemic", PauseHistoryPage::VIEW_SYSTEMIC,
                      MyAppControl.MyHistoryInfo.MyPauseHistorySystemic);
}

bool TValidateHistory::CreatePauseHistoryManual()
{
    return BuildPause("CreatePauseHistoryManual", PauseHistoryPage::VIEW_MANUAL,
                      MyAppControl.MyHistoryInfo.MyPauseHistoryManual);
}

bool TValidateHistory::ClearLoginHistory()
{
    return OnTab("ClearLoginHistory", [](HistoryTab &tab) {
        tab.loginPage->ShowWaiting();
    });
}

// The three pause clearers reset only the total and the view; the rows in vCalls stay until they
// are replaced, so a builder called without a new read draws them again.
bool TValidateHistory::ClearPauseHistorySummary()
{
    return ClearPause("ClearPauseHistorySummary", PauseHistoryPage::VIEW_SUMMARY,
                      MyAppControl.MyHistoryInfo.MyPauseHistorySummary);
}

bool TValidateHistory::ClearPauseHistorySystemic()
{
    return ClearPause("ClearPauseHistorySystemic", PauseHistoryPage::VIEW_SYSTEMIC,
                      MyAppControl.MyHistoryInfo.MyPauseHistorySystemic);
}

bool TValidateHistory::ClearPauseHistoryManual()
{
    return ClearPause("ClearPauseHistoryManual", PauseHistoryPage::VIEW_MANUAL,
                      MyAppControl.MyHistoryInfo.MyPauseHistoryManual);
}
