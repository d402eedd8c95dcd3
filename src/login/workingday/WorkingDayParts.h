#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// How the creation of the SIP host went.
enum class TSipHostStart {
    Created,
    Failed,   // the SIP library could not be loaded: the program ends
    NotBuilt, // this build has no SIP host yet: the day runs without telephone registration
};

// The modules, in the order the first one to open is chosen.
enum class TFirstModule { Telephony, Chat, OfflineMessage, Datebook, Contacts, Leads, Proposals, History, SystemInfo };

// The module controls of the main window the agent may use.
struct TModuleControls {
    bool bTelephony = false;
    bool bChat = false;
    bool bOfflineMessage = false;
    bool bDatebook = false;
    bool bCRM = false;
    bool bContacts = false;
    bool bLeads = false;
    bool bProposals = false;
    bool bTickets = false;
    bool bFaq = false;
    bool bSelfManagement = false;

    bool operator==(const TModuleControls &) const = default;
};

// What the start of the working day needs of the main window and of the
// module controllers, which live above the login. The program installs its
// own; what a build does not have yet keeps the behaviour here: it is logged
// as skipped and reports that nothing was done.
class WorkingDayParts
{
public:
    virtual ~WorkingDayParts() = default;

    // The main window.
    virtual void ResizeWindow(bool bForced);
    virtual void SetWindowLanguage();
    virtual void EnableModuleControls(const TModuleControls &controls);
    virtual void StopMainTimer();
    // tmrMain every 5000 ms, tmrOneSec and tmrHalfSec switched on.
    virtual void StartTimers();
    // Adds an item to the pause selector and selects it; gives its index (-1 when there is no selector).
    virtual int AddPauseItem(const QString &sText);
    virtual void ShowMainWindow();
    virtual void SetStatusBar(const QStringList &vPanels);
    virtual void OpenModule(TFirstModule tModule);

    // Telephony.
    virtual bool BlockDialPadPanel(bool bBlock);
    virtual TSipHostStart CreateSipHost();
    virtual bool VerifySIPConf();
    // The server-command ring is empty and has its lock; starts its reader.
    virtual bool StartServerCommandReader();
    // The transfer, conference, spy and route selectors and automatic answer and recording.
    virtual bool SetUpTelephonyPage();
    virtual bool StartExtensionStatusPoll();

    // The other modules: each sizes its lists, starts its threads and fills its page.
    virtual bool StartChat();
    virtual bool StartOfflineMessages();
    virtual bool StartCRM();
    virtual bool StartDatebook();

    // Once every module has started: says where the support staff look what
    // the program left unfilled.
    virtual void ReportEmptyHooks();

protected:
    static bool Skipped(const QString &sOperation);
};

// Installs the program's parts; none restores the behaviour above.
void SetWorkingDayParts(std::unique_ptr<WorkingDayParts> parts);
WorkingDayParts &CurrentWorkingDayParts();
