// Drawing a message into a position's conversation and opening what its links point at.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/pages/ChatConversationText.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "chat/view/pages/ChatWebPage.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>

#include <algorithm>

namespace {

// The agent's name comes from the login and the customer's from the chat. A blank customer name
// falls back to the phone, and other message types get an empty name.
QString SenderName(TChatType_OPT tChatType, const TChatControl &chat)
{
    if (tChatType == CHAT_TYPE_AGENT)
        return MyLoginConf.sAgenteDesc;
    if (tChatType != CHAT_TYPE_CUSTOMER)
        return {};
    return chat.sName.trimmed().isEmpty() ? chat.sPhone : chat.sName;
}

// Without a main window, a page control or a current page the answer is false, so
// UpdateConversation treats the message as not seen.
bool ChatTabShown()
{
    if (!frmPrincipal || !frmPrincipal->pgcMain || !frmPrincipal->pgcMain->currentWidget())
        return false;
    return frmPrincipal->pgcMain->currentWidget()->objectName() == QLatin1String("tabChat");
}

} // namespace

// Draws the message first and then decides how to announce it. Agent messages and messages in a
// view on screen stop after the drawing; the others may raise a tray notice and a sound, and end
// in an alert on the position's tab or a click on it.
void TValidateChat::UpdateConversation(int nChatPos, const QString &sDate, TChatType_OPT tChatType,
                                       const QString &sMessageText, bool bAttachFile, const QString &sFileName)
{
    ValidateChatGuard("UpdateConversation", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        // Set before the view is looked up, so a position without a view still records the type of
        // its last message.
        chat.tLastMsgType = tChatType;
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        TChatDrawnMessage message;
        message.sDate = sDate;
        message.tChatType = tChatType;
        message.sSenderLabel = Tr(ChatSenderLabel(tChatType));
        message.sSenderName = SenderName(tChatType, chat);
        message.sText = sMessageText;
        message.bAttachFile = bAttachFile;
        message.sFileName = sFileName;
        message.sAttachLabel = Tr(untChatViewTexts::ATTACHMENT);
        message.bSentCopy = bAttachFile && tChatType == CHAT_TYPE_AGENT;
        AppendChatMessage(*view->rtfChatViewConversationText, message);
        if (view->chkChatViewAutoScroll->isChecked()) {
            QScrollBar *bar = view->rtfChatViewConversationText->verticalScrollBar();
            bar->setValue(bar->maximum());
            // Focus goes to the typing box only in a visible view, so a message for a hidden
            // position does not ask for the keyboard.
            if (view->rtfChatViewTextType->isEnabled() && view->isVisible())
                view->rtfChatViewTextType->setFocus();
        }
        const bool bTabShown = ChatTabShown();
        // This flag follows the chat tab alone. A message for a hidden position while the tab is
        // shown does not set it and gets its alert below.
        if (!bTabShown)
            chat.bUnreadedMessage = true;
        if (tChatType == CHAT_TYPE_AGENT || (bTabShown && view->isVisible()))
            return true;
        if (MyAppControl.MyNotifications.bChatPopupRespostasInfoAct)
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(untChatViewTexts::NEW_ANSWER), nTrayNoticeSeconds);
        if (MyAppControl.MyNotifications.bChatPopupRespostasAudioAct && Validate)
            Validate->PlayAudioGeneric(MyAppControl.MyTelephonyInfo.nAudioDeviceOut,
                                       MyAppInfo.sAppFilePath + QStringLiteral("Lib/") + MyConfigInfo.sBeepChatFileName);
        int nUsed = 0;
        for (const TChatViewFlags &flags : MyAppControl.MyChatInfo.MyChatViewDynamic)
            nUsed += flags.bUsed ? 1 : 0;
        // With no view shown, the first position's view stands for the shown one.
        const int nVisible = std::max(VisiblePosition(), 0);
        // With positions 0 and 2 in use and 0 shown, a message for 2 counts two used views and
        // puts the alert on 2. With only 2 in use the count is 1, and the tab of 2 is clicked
        // instead.
        if (nUsed != 1 && ChatView(nVisible).bUsed) {
            ChatView(nChatPos).bAlert = true;
            ChatUpdateAlert_TabControl(nChatPos);
        } else {
            imgChatViewTabControlClick(nChatPos);
        }
        return true;
    });
}

// An empty name from ChatSentFileName marks the link as a web address; any other name is looked up
// by SentFilePath. A refused file is told in the tray, a refused page only in the log.
void TValidateChat::OpenConversationLink(int nChatPos, const QUrl &link)
{
    ValidateChatGuard("OpenConversationLink", false, [&] {
        const QString sFileName = ChatSentFileName(link);
        if (sFileName.isEmpty()) {
            // Only a web page opens from a link of the conversation.
            return OpenChatWebPage(ChatSender("OpenConversationLink"), link.toString());
        }
        const QString sPath = SentFilePath(nChatPos, sFileName);
        if (sPath.isEmpty()) {
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(untChatViewTexts::FILE_REFUSED) + sFileName,
                                           nTrayNoticeSeconds);
            return false;
        }
        return DesktopOpener::Open(QUrl::fromLocalFile(sPath));
    });
}

// Returns an empty string for a refusal. Position 2 with history id 57 gives TempFiles/Chat_2/57
// after the home path, which is joined without a separator and so has to end in one.
QString TValidateChat::SentFilePath(int nChatPos, const QString &sFileName) const
{
    const TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl.at(static_cast<std::size_t>(nChatPos));
    // Only a negative history id is refused; 0 still names a folder.
    if (MyAppInfo.sUserHomePath.isEmpty() || chat.nHistID < 0)
        return {};
    const QDir folder(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_") + QString::number(nChatPos) +
                      QLatin1Char('/') + QString::number(chat.nHistID));
    // Canonical paths have links and parent steps resolved, and are empty when nothing exists
    // there. For the folder 57, the name ../58/a.pdf resolves to a parent ending in 58 and is
    // refused, as is a file in a subfolder of 57.
    const QString sFolder = QFileInfo(folder.absolutePath()).canonicalFilePath();
    const QString sFile = QFileInfo(folder.absoluteFilePath(sFileName)).canonicalFilePath();
    // Only a file of the chat's own folder opens: no name may lead out of it.
    if (sFolder.isEmpty() || sFile.isEmpty() || QFileInfo(sFile).absolutePath() != sFolder ||
        !QFileInfo(sFile).isFile())
        return {};
    return sFile;
}
