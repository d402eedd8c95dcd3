// Taking a chat the server routed to one of the agent's offered rooms.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "core/records/Translate.h"
#include "core/util/MainWindowForward.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

// Puts a chat the server routed into one of the agent's positions. Answer first checks the
// position and the ids it was given, and Refuse logs and shows why a chat is turned away; the
// position's record is still untouched then. An accepted chat brings the chat tab up, is written
// into the record as ringing, goes to ConnectChat with the values just stored, and is announced as
// the notification settings ask.
bool Refuse(const TTextTriple &logged, const QString &sDetail, const TTextTriple &shown)
{
    WriteLog(ChatSender("Answer"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, Tr(logged) + sDetail);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(shown), nTrayNoticeSeconds);
    return false;
}

// Does nothing until the main window, its pages and the navigation exist. When the tab is not
// found or is not the current page, the navigation's own click opens it.
void ShowChatTab()
{
    if (!frmPrincipal || !frmPrincipal->pgcMain || !frmPrincipal->navigation)
        return;
    QWidget *tab = frmPrincipal->pgcMain->findChild<QWidget *>(QStringLiteral("tabChat"));
    if (!tab || frmPrincipal->pgcMain->currentWidget() != tab)
        frmPrincipal->navigation->cmdChatClick();
}

} // namespace

bool TValidateChat::Answer(int nChatPos, qint64 nTempCtrlID, qint64 nTempHistID, int nTempRoom, int nChannelType)
{
    return ValidateChatGuard("Answer", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        // Dial leaves the state as requested while it waits for the server, so the state alone
        // would let a routed chat in. vDialing closes that gap: otherwise both chats would write
        // their ids into the same record.
        if (chat.tChatState != CHAT_STATE_REQUESTED || vDialing.at(static_cast<std::size_t>(nChatPos)))
            return Refuse(untChatCallTexts::MSG_9014, QString::number(chat.tChatState), untChatCallTexts::MSG_9015);
        // Zero passes for the two ids but not for the room, as rooms count from 1: position 0 is
        // room 1.
        if (nTempCtrlID < 0 || nTempHistID < 0 || nTempRoom <= 0)
            return Refuse(untChatCallTexts::MSG_9016,
                          QStringList{QString::number(chat.tChatState), QString::number(nTempCtrlID),
                                      QString::number(nTempHistID), QString::number(nTempRoom)}
                              .join(QStringLiteral(", ")),
                          untChatCallTexts::MSG_9017);
        ShowChatTab();
        if (MyLoginConf.bChatBringToFrontAct)
            if (QWidget *window = FindMainWindow())
                BringMainWindowForward(window);
        TValidate::SetWindowFlash(true);

        // The ids go in before the state turns to ringing, so that SetState and ConnectChat below
        // work on this chat's values.
        chat.tChatDirection = CHAT_INCOMING;
        chat.nCtrlID = nTempCtrlID;
        chat.nHistID = nTempHistID;
        chat.nRoom = nTempRoom;
        chat.tChatState = CHAT_STATE_RINGING;
        chat.tChannelType = static_cast<std::uint8_t>(nChannelType);
        SetState(nChatPos, false, false);
        TValidate::ConnectChat(chat.nCtrlID, chat.nHistID, chat.nRoom);

        const QString sNotice = Tr(untChatCallTexts::NEW_CHAT);
        WriteLog(ChatSender("Answer"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, sNotice);
        if (MyAppControl.MyNotifications.bChatPopupNovasInfoAct)
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, nTrayNoticeSeconds);
        if (MyAppControl.MyNotifications.bChatPopupNovasAudioAct && Validate)
            Validate->PlayAudioGeneric(MyAppControl.MyTelephonyInfo.nAudioDeviceOut,
                                       MyAppInfo.sAppFilePath + QStringLiteral("Lib/") + MyConfigInfo.sBeepChatFileName);
        return true;
    });
}
