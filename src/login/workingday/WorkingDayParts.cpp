/*
 * Provides the fallback behaviour of the working day's hooks and holds the set of parts in use.
 * Each hook here logs its operation through Skipped and does nothing else, so the login can run
 * with some or all of them not overridden. CurrentWorkingDayParts chooses between the installed
 * object and a plain WorkingDayParts, so callers get a usable reference and need no null check.
 */
#include "login/workingday/WorkingDayParts.h"

#include "core/log/Logger.h"

namespace {

// Owns the program's parts; null means that the fallback is in use.
std::unique_ptr<WorkingDayParts> installed;

} // namespace

// The constant false lets the bool hooks return this call directly, which reports that nothing was
// done.
bool WorkingDayParts::Skipped(const QString &sOperation)
{
    WriteLog(QStringLiteral("TValidate.Login"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             sOperation + QStringLiteral(" is not part of this build: skipped."));
    return false;
}

void WorkingDayParts::ResizeWindow(bool)
{
    Skipped(QStringLiteral("TfrmPrincipal.ResizeWindow"));
}

void WorkingDayParts::SetWindowLanguage()
{
    Skipped(QStringLiteral("TfrmPrincipal.SetWindowLanguage"));
}

void WorkingDayParts::EnableModuleControls(const TModuleControls &)
{
    Skipped(QStringLiteral("The module buttons of the main window"));
}

void WorkingDayParts::StopMainTimer()
{
    Skipped(QStringLiteral("TfrmPrincipal.tmrMain"));
}

void WorkingDayParts::StartTimers()
{
    Skipped(QStringLiteral("The timers of the main window"));
}

// -1 tells the caller that no selector item stands behind the pause.
int WorkingDayParts::AddPauseItem(const QString &)
{
    Skipped(QStringLiteral("TfrmPrincipal.cboPause"));
    return -1;
}

void WorkingDayParts::ShowMainWindow()
{
    Skipped(QStringLiteral("TfrmPrincipal.Show"));
}

void WorkingDayParts::SetStatusBar(const QStringList &)
{
    Skipped(QStringLiteral("TfrmPrincipal.stbAppInfo"));
}

void WorkingDayParts::OpenModule(TFirstModule)
{
    Skipped(QStringLiteral("The module pages of the main window"));
}

bool WorkingDayParts::BlockDialPadPanel(bool)
{
    return Skipped(QStringLiteral("TValidateTelephony.BlockDialPadPanel"));
}

// Must not answer Failed: StartTelephony ends the program on that, while NotBuilt lets the day go
// on without telephone registration.
TSipHostStart WorkingDayParts::CreateSipHost()
{
    Skipped(QStringLiteral("The SIP host TVax"));
    return TSipHostStart::NotBuilt;
}

bool WorkingDayParts::VerifySIPConf()
{
    return Skipped(QStringLiteral("TValidateTelephony.VerifySIPConf"));
}

bool WorkingDayParts::StartServerCommandReader()
{
    return Skipped(QStringLiteral("TExecGetSIPMsgNOTIFYThread"));
}

bool WorkingDayParts::SetUpTelephonyPage()
{
    return Skipped(QStringLiteral("The telephony page set-up (transfers, conference, spy, routes, automatic answer "
                                  "and recording)"));
}

bool WorkingDayParts::StartExtensionStatusPoll()
{
    return Skipped(QStringLiteral("TExecRedisExtenInfoThread"));
}

bool WorkingDayParts::StartChat()
{
    return Skipped(QStringLiteral("The chat module (TRunQuerySQL_SendChatMessage_Thread, "
                                  "TRunQuerySQL_GetChatMessage_Thread, TValidateChat.SetWindowChatRoutes, EnableChat, "
                                  "UpdateLastCalls)"));
}

bool WorkingDayParts::StartOfflineMessages()
{
    return Skipped(QStringLiteral("The offline-message lists"));
}

bool WorkingDayParts::StartCRM()
{
    return Skipped(QStringLiteral("The contacts, leads and proposals lists"));
}

bool WorkingDayParts::StartDatebook()
{
    return Skipped(QStringLiteral("The datebook (imgDatebookDatebookListRefreshClick, TCRMDatebookAutoExecThread)"));
}

void WorkingDayParts::ReportEmptyHooks()
{
    Skipped(QStringLiteral("The list of empty hooks"));
}

// The previous object is destroyed here, which leaves references from CurrentWorkingDayParts
// dangling. Don't call this while a login runs, since RunSteps holds such a reference through all
// its stages.
void SetWorkingDayParts(std::unique_ptr<WorkingDayParts> parts)
{
    installed = std::move(parts);
}

WorkingDayParts &CurrentWorkingDayParts()
{
    // Created on the first call and kept until the program exits, so the returned reference stays
    // valid after the function ends.
    static WorkingDayParts notBuilt;
    return installed ? *installed : notBuilt;
}
