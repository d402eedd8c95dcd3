/*
 * Runs the two timer steps through one helper that hands the step's result on unchanged and, on
 * failure, adds an error line to the log. The caller thus still sees the failure and decides what
 * follows.
 */
#include "crm/datebook/autoexec/DatebookTimerSteps.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "crm/datebook/autoexec/DatebookReminders.h"
#include "crm/datebook/tab/DatebookTexts.h"
#include "crm/datebook/views/DatebookViews.h"

namespace DatebookTimerSteps {

namespace {

// The step has already run when this is called, since its result is the argument; the sender names
// the step in the log line.
bool Logged(bool bDone, const char *sSender, const TTextTriple &message)
{
    if (!bDone)
        WriteLog(QString::fromLatin1(sSender), LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(message));
    return bDone;
}

} // namespace

bool AutoRefresh()
{
    return Logged(DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_FIRSTSTEP),
                  "TCRMDatebookAutoRefreshThread.ExecRefreshClick", untDatebookTexts::MSG_0026);
}

bool NotifyInfoScheds()
{
    return Logged(DatebookReminders::DatebookNotifyInfoScheds(), "TCRMDatebookNotifyInfoSchedsThread.ExecNotifyInfoScheds",
                  untDatebookTexts::MSG_0025);
}

} // namespace DatebookTimerSteps
