#include "app/WorkingDayWiring.h"

#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include "telephony/status/ExecRedisExtenInfoThread.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/MainWindowWorkingDayParts.h"

namespace {

class ProgramWorkingDayParts : public MainWindowWorkingDayParts
{
public:
    using MainWindowWorkingDayParts::MainWindowWorkingDayParts;

    TSipHostStart CreateSipHost() override
    {
        return ValidateTelephony ? ValidateTelephony->CreateSipHost() : TSipHostStart::Failed;
    }

    bool VerifySIPConf() override
    {
        return ValidateTelephony && ValidateTelephony->VerifySIPConf();
    }

    bool StartServerCommandReader() override
    {
        return ValidateTelephony && ValidateTelephony->StartServerCommandReader();
    }

    // The transfer, conference and spy panels' lists.
    bool SetUpTelephonyPage() override
    {
        return ValidateTelephony && ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr)
               && ValidateTelephony->SetWindowTelephonyAttendedTransfer(nullptr)
               && ValidateTelephony->SetWindowTelephonySwappedTransfer(nullptr)
               && ValidateTelephony->SetWindowConference() && ValidateTelephony->SetWindowSpy(nullptr);
    }

    // The selections, the view slots and the lists' 1000 slots of a new login.
    bool StartOfflineMessages() override
    {
        if (!ValidateOfflineMessage)
            return false;
        ValidateOfflineMessage->StartOfTheDay();
        ValidateOfflineMessage->PruneAttachmentCache();
        return true;
    }

    bool StartExtensionStatusPoll() override
    {
        return ::StartExtensionStatusPoll() != nullptr;
    }

protected:
    void SetTabsLanguage() override
    {
        if (TelephonyTab *tab = CurrentTelephonyTab())
            tab->SetWindowLanguage();
        if (OfflineMessageTab *tab = CurrentOfflineMessageTab())
            tab->SetWindowLanguage();
    }
};

} // namespace

void WireWorkingDay(TfrmPrincipal &window)
{
    SetWorkingDayParts(std::make_unique<ProgramWorkingDayParts>(window));
    // After the parts, which build the toolbar button the tab paints.
    InstallTelephonyTab(window);
    InstallOfflineMessageTab(window);
    if (window.navigation)
        window.navigation->OfflineMessageFirstVisit = [] {
            if (OfflineMessageTab *tab = CurrentOfflineMessageTab())
                tab->FirstVisit();
        };
}
