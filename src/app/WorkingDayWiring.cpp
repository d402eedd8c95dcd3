#include "app/WorkingDayWiring.h"

#include "core/records/Variables.h"
#include "crm/contacts/ContactsStart.h"
#include "crm/contacts/ContactsTab.h"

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

    bool StartExtensionStatusPoll() override
    {
        return ::StartExtensionStatusPoll() != nullptr;
    }

    bool StartCRM() override
    {
        const bool bContacts = StartContacts();
        if (MyLoginConf.bLeadsAct || MyLoginConf.bProposalsAct)
            Skipped(QStringLiteral("The leads and proposals lists"));
        return bContacts;
    }

protected:
    void SetTabsLanguage() override
    {
        if (TelephonyTab *tab = CurrentTelephonyTab())
            tab->SetWindowLanguage();
        if (ContactsTab *tab = CurrentContactsTab())
            tab->SetWindowLanguage();
    }
};

} // namespace

void WireWorkingDay(TfrmPrincipal &window)
{
    SetWorkingDayParts(std::make_unique<ProgramWorkingDayParts>(window));
    // After the parts, which build the toolbar button the tab paints.
    InstallTelephonyTab(window);
    InstallContactsTab(window);
}
