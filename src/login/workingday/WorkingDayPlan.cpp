/*
 * Derives from the login configuration what the start of the working day needs: the module list,
 * the usable controls, the first page, the status bar and the timer periods. The functions that
 * answer a value leave the records unchanged. SetMainTimerPeriods is the exception: it rewrites
 * the global timer records and raises too short times in the configuration it is given, so it must
 * run after that has loaded and before the timers start.
 */
#include "login/workingday/WorkingDayPlan.h"

#include "core/records/LoginConf.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "login/workingday/WorkingDayTexts.h"

#include <algorithm>

namespace WorkingDayPlan {

namespace {

// Longer than any code the platform gives, short enough for every file system.
constexpr int nMaxAgentFolderName = 18;

} // namespace

// Accepts 1 to 18 digits: "1234" passes, while an empty code, "12a" and "../1" are refused.
bool IsAgentFolderName(const QString &sAgenteCod)
{
    if (sAgenteCod.isEmpty() || sAgenteCod.size() > nMaxAgentFolderName)
        return false;
    // ASCII digits only: other scripts' digits are digits to Unicode, not to every file system.
    return std::all_of(sAgenteCod.cbegin(), sAgenteCod.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString ModuleList(const TLoginConf &conf)
{
    // Module 1 opens the list and the later ones bring their own comma: telephony, chat and
    // datebook give "1,2,4". The history flag adds two numbers, so telephony with history gives
    // "1,10,11".
    QString sList = conf.bFoneAct ? QStringLiteral("1") : QString();
    const std::pair<bool, int> others[] = {
        {conf.bChatAct, 2},     {conf.bMensageriaAct, 3}, {conf.bDatebookAct, 4}, {conf.bContactsAct, 5},
        {conf.bLeadsAct, 6},    {conf.bProposalsAct, 7},  {conf.bTicketsAct, 8},  {conf.bWfaqAct, 9},
        {conf.bFoneExibirHistorico, 10}, {conf.bFoneExibirHistorico, 11},
    };
    for (const auto &[bOn, nModule] : others)
        if (bOn)
            sList += QLatin1Char(',') + QString::number(nModule);
    return sList;
}

TModuleControls ModuleControlsOf(const TLoginConf &conf)
{
    TModuleControls controls;
    controls.bTelephony = conf.bFoneAct;
    controls.bChat = conf.bChatAct;
    controls.bOfflineMessage = conf.bMensageriaAct;
    controls.bDatebook = conf.bDatebookAct;
    controls.bContacts = conf.bContactsAct;
    controls.bLeads = conf.bLeadsAct;
    controls.bProposals = conf.bProposalsAct;
    controls.bTickets = conf.bTicketsAct;
    // There is no CRM flag of its own: one of contacts, leads or proposals is enough.
    controls.bCRM = conf.bContactsAct || conf.bLeadsAct || conf.bProposalsAct;
    controls.bFaq = conf.bWfaqAct;
    controls.bSelfManagement = conf.bFoneExibirHistorico;
    return controls;
}

// The order of the array is the priority, so moving an entry changes the page an agent sees first.
// With only datebook and leads on, the datebook opens. Tickets and the FAQ can't be first, and the
// system information page needs no flag, which makes it the last resort.
TFirstModule FirstModuleOf(const TLoginConf &conf)
{
    const std::pair<bool, TFirstModule> order[] = {
        {conf.bFoneAct, TFirstModule::Telephony},         {conf.bChatAct, TFirstModule::Chat},
        {conf.bMensageriaAct, TFirstModule::OfflineMessage}, {conf.bDatebookAct, TFirstModule::Datebook},
        {conf.bContactsAct, TFirstModule::Contacts},      {conf.bLeadsAct, TFirstModule::Leads},
        {conf.bProposalsAct, TFirstModule::Proposals},    {conf.bFoneExibirHistorico, TFirstModule::History},
    };
    for (const auto &[bOn, tModule] : order)
        if (bOn)
            return tModule;
    return TFirstModule::SystemInfo;
}

QStringList StatusBarPanels(const TLoginConf &conf, const QString &sProductVersion)
{
    using namespace untTranslateWorkingDay;
    // The position in this list is the panel's position. Logging at level 3 shows the log text
    // followed by " (3)".
    return {
        Tr(STATUS_VERSION) + sProductVersion + MyAppInfo.sCustomBuild,
        conf.bLogGeneralAct ? Tr(STATUS_LOG_ON) + QStringLiteral(" (") + QString::number(conf.nLogGeneralLevel) +
                                  QLatin1Char(')')
                            : Tr(STATUS_LOG_OFF),
        QStringLiteral("S2V: ") + Tr(STATUS_S2V_OFF),
        QStringLiteral("SN: ") + QString::number(MyAppInfo.nCountSIPMsgNotify),
    };
}

void SetMainTimerPeriods(TLoginConf &conf)
{
    MyMainTimer = TMainTimer{};
    // A new login starts every count and grid redraw afresh; a balloon on screen keeps its window.
    TControlOneSecTimer &oneSec = MyOneSecTimer.MyControlOneSecTimer;
    // Copied before the reset, because oneSec refers to the live record and the balloon's two
    // values would be lost with it.
    const TControlOneSecTimer kept = oneSec;
    oneSec = TControlOneSecTimer{};
    oneSec.bTrayIconAppEnabled = kept.bTrayIconAppEnabled;
    oneSec.nTrayIconAppTime = kept.nTrayIconAppTime;
    TControlTimer &timer = MyMainTimer.MyControlTimer;
    // The floor of 30 is stored back in the shared configuration: 10 becomes 30, 45 stays. It must
    // come before the interval is copied from it below.
    MyConfigInfo.nGetWSAgentInfoInterval = std::max(MyConfigInfo.nGetWSAgentInfoInterval, 30);
    // These values hold for modules that are off; the blocks below replace them for the modules
    // the agent has.
    timer.nInvalidAudioDeviceInterval = 60;
    timer.nGetWSInfoInterval = MyConfigInfo.nGetWSAgentInfoInterval;
    timer.nDatebookNotificationInterval = 10;
    timer.nDatebookAutoRefreshInterval = 300;
    timer.nOfflineMessageAutoRefreshInterval = 60;
    timer.nContactsAutoRefreshInterval = 180;
    timer.nLeadsAutoRefreshInterval = 120;
    timer.nLeadsAutoSLABlockInterval = 60;

    // The first contacts and leads refreshes come soon after login; the
    // configured times take over from then on.
    if (conf.bContactsAct) {
        // The two times differ on purpose: a configured 60 is raised to 180 and kept in conf for
        // later rounds, while the first interval is 10.
        conf.nCRMContatosAutoRefreshTime = std::max(conf.nCRMContatosAutoRefreshTime, 180);
        timer.nContactsAutoRefreshInterval = 10;
    }
    if (conf.bLeadsAct) {
        conf.nCRMLeadsAutoRefreshTime = std::max(conf.nCRMLeadsAutoRefreshTime, 120);
        timer.nLeadsAutoRefreshInterval = 10;
        // Unlike the refresh, the block check gets no short first interval: a configured 0 gives
        // 60 and 90 stays 90.
        timer.nLeadsAutoSLABlockInterval = std::max(conf.nCRMLeadsAutoSLABlockTime, 60);
    }
    // Offline messages and the datebook use their configured time from the first round, with
    // floors of 60 and 300; conf itself keeps the unraised values.
    if (conf.bMensageriaAct)
        timer.nOfflineMessageAutoRefreshInterval = std::max(conf.nMensageriaAutoRefreshTime, 60);
    if (conf.bDatebookAct)
        timer.nDatebookAutoRefreshInterval = std::max(conf.nAgendaAutoRefreshTime, 300);
}

} // namespace WorkingDayPlan
