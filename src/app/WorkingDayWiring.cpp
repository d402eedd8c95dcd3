#include "app/WorkingDayWiring.h"

#include "chat/positions/ValidateChat.h"
#include "core/log/Logger.h"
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

    // The positions from the highest room down, so that position 0 is the
    // one shown; the message threads, outgoing routes and last chats come
    // with the conversation.
    bool StartChat() override
    {
        if (!ValidateChat)
            return false;
        WriteLog(QStringLiteral("TValidate.Login"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
                 QStringLiteral("TRunQuerySQL_SendChatMessage_Thread, TRunQuerySQL_GetChatMessage_Thread, "
                                "TValidateChat.SetWindowChatRoutes and UpdateLastCalls are not part of this build: "
                                "skipped."));
        bool bEnabled = true;
        for (int nChatPos = 9; nChatPos >= 0; --nChatPos)
            bEnabled = ValidateChat->EnableChat(nChatPos) && bEnabled;
        return bEnabled;
    }

protected:
    void SetTabsLanguage() override
    {
        if (TelephonyTab *tab = CurrentTelephonyTab())
            tab->SetWindowLanguage();
    }
};

} // namespace

void WireWorkingDay(TfrmPrincipal &window)
{
    SetWorkingDayParts(std::make_unique<ProgramWorkingDayParts>(window));
    // After the parts, which build the toolbar button the tab paints.
    InstallTelephonyTab(window);
}
