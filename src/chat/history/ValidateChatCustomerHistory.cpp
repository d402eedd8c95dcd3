// The history page of a position: the customer's earlier services asked for
// when the conversation starts, the page built once the three lists are in
// and cleared when the position is freed, and the conversation of an earlier
// chat shown when its bar of the timeline is clicked.
#include "chat/positions/ValidateChat.h"

#include "chat/history/ChatCustomerHistoryRead.h"
#include "chat/history/ChatHistoryConversationRead.h"
#include "chat/history/ChatHistoryTexts.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/pages/ChatConversationText.h"
#include "chat/view/pages/ChatFormHandlers.h"
#include "chat/view/pages/ChatHistoryPage.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "chat/view/pages/ChatWebPage.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/HistoryDetailField.h"
#include "ui/shell/reads/ServiceBarImages.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

// The timeline's and the service data's headings answer clicks only while a service is chosen.
void EnableHeadings(const ChatPositionView &view, bool bEnabled)
{
    for (const char *sRole : {"pnlChatViewInfoHistoryTimelineCollapsed", "pnlChatViewInfoHistoryDataCollapsed"})
        if (auto *heading = view.pnlChatViewInfoHistory->findChild<QWidget *>(QString::fromLatin1(sRole) +
                                                                             QString::number(view.Position())))
            heading->setEnabled(bEnabled);
}

// The service of a bar on the data panel, its fields named in the current
// language; the chosen bar is noted so that a change of language names them again.
bool ShowService(ChatHistoryPage &page, TGenericCustomerHistory &history, int nBar, int &nCtrlID)
{
    if (!CallCustomer360View(CurrentCustomer360ViewHooks().TimelineIndicatorClick,
                             "TimelineIndicatorClickFor360ViewHistoryServices", page.Controls(), nBar,
                             history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                             history.MyOfflineMessageCustomerHistory, history.bHasUrlAtTxt,
                             Tr(untChatHistoryTexts::MSG_9044), nCtrlID))
        return false;
    page.nChosenBar = nBar;
    // The chosen service names its own fields: each caption takes the width of its name.
    for (QLabel *caption : page.Controls().lblHistoryField)
        if (caption)
            caption->adjustSize();
    // The data panel fits the chosen service's fields; the page and the timeline
    // stay where the agent had scrolled them.
    QScrollBar *bar = page.pnlChatViewInfoHistoryScroll->verticalScrollBar();
    const int nScrolled = bar->value();
    bar->setValue(0);
    page.FitDataPanel();
    page.ApplyPageHeight();
    bar->setValue(nScrolled);
    return true;
}

bool ChatTabShown()
{
    const QWidget *shown = frmPrincipal && frmPrincipal->pgcMain ? frmPrincipal->pgcMain->currentWidget() : nullptr;
    return shown && shown->objectName() == QLatin1String("tabChat");
}

} // namespace

bool TValidateChat::RequestCustomerHistory(int nChatPos)
{
    return ValidateChatGuard("RequestCustomerHistory", false, [&] {
        const TChatControl &chat = ChatPosition(nChatPos);
        TCustomerHistoryRequest request;
        request.tModule = MODULE_CHAT;
        request.bUsingContactID = chat.bHasContact;
        request.sContactID = chat.sContactID;
        if (!chat.sEMail.trimmed().isEmpty())
            request.sEMail = chat.sEMail;
        else if (!chat.sPhone.trimmed().isEmpty())
            request.sPhoneNumber = chat.sPhone;
        else
            return false;
        return GetChatCustomerHistory(nChatPos, request);
    });
}

bool TValidateChat::CreateCustomerHistory(int nChatPos)
{
    return ValidateChatGuard("CreateCustomerHistory", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        TGenericCustomerHistory &history = ChatPosition(nChatPos).MyGenericCustomerHistory;
        const bool bBuilt = CallCustomer360View(
            CurrentCustomer360ViewHooks().Create, "CreateGeneric360ViewHistoryServices", M360VIEW_CHAT,
            history.bSearchByContactID, history.MyCallCustomerHistory, history.MyChatCustomerHistory,
            history.MyOfflineMessageCustomerHistory, view->pnlChatViewInfoHistory->Controls(), history.nTimelineTotalSize);
        view->pnlChatViewInfoHistory->nChosenBar = -1;
        view->pnlChatViewInfoHistory->pnlChatViewInfoHistoryScroll->show();
        view->pnlChatViewInfoHistory->ResizeChatHistory();
        return bBuilt;
    });
}

bool TValidateChat::ClearCustomerHistory(int nChatPos)
{
    return ValidateChatGuard("ClearCustomerHistory", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        ChatHistoryPage &page = *view->pnlChatViewInfoHistory;
        TGenericCustomerHistory &history = ChatPosition(nChatPos).MyGenericCustomerHistory;
        ForgetChatCustomerHistory(nChatPos);
        ForgetChatHistoryConversation(nChatPos);
        CallCustomer360View(CurrentCustomer360ViewHooks().Clear, "ClearGeneric360ViewHistoryServices",
                            history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                            history.MyOfflineMessageCustomerHistory, page.Controls());
        // A section folded in the last chat would stay folded: its heading is disabled until a bar is clicked.
        page.Unfold();
        page.pnlChatViewInfoHistoryScroll->hide();
        page.nChosenBar = -1;
        // An emptied field keeps no address of the last chat's customer to open on a click.
        history.bHasUrlAtTxt.fill(false);
        for (QLineEdit *field : page.Controls().txtHistoryField)
            if (field)
                EmptyHistoryDetailField(*field);
        EnableHeadings(*view, false);
        page.rtfChatViewInfoHistoryText->clear();
        return true;
    });
}

void TValidateChat::tlnChatViewInfoHistoryTimelineIndicatorClick(int nChatPos, int nBar)
{
    const char *sHandler = "tlnChatViewInfoHistoryTimelineIndicatorClick";
    ChatFormHandler(sHandler, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        ChatHistoryPage &page = *view->pnlChatViewInfoHistory;
        int nCtrlID = 0;
        if (!ShowService(page, ChatPosition(nChatPos).MyGenericCustomerHistory, nBar, nCtrlID))
            return false;
        EnableHeadings(*view, true);
        page.rtfChatViewInfoHistoryText->clear();
        // Only an earlier chat has a conversation; a later click supersedes an earlier read.
        const ServiceTimeline *timeline = page.Controls().tlnMainGeneral;
        if (!timeline || nBar < 0 || nBar >= timeline->BarCount() || timeline->BarAt(nBar).nImage != ServiceBarImages::nChat) {
            ForgetChatHistoryConversation(nChatPos);
            return true;
        }
        if (GetChatHistoryConversation(nChatPos, nCtrlID))
            return true;
        WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(untChatHistoryTexts::MSG_9021));
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(untChatHistoryTexts::MSG_9021), nTrayNoticeSeconds);
        return false;
    });
}

bool TValidateChat::RenameChosenService(int nChatPos)
{
    return ValidateChatGuard("RenameChosenService", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || view->pnlChatViewInfoHistory->nChosenBar < 0)
            return false;
        ChatHistoryPage &page = *view->pnlChatViewInfoHistory;
        int nCtrlID = 0;
        return ShowService(page, ChatPosition(nChatPos).MyGenericCustomerHistory, page.nChosenBar, nCtrlID);
    });
}

bool TValidateChat::DisplayHistoryConversation(int nChatPos)
{
    return ValidateChatGuard("DisplayHistoryConversation", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        namespace C = ChatHistoryConversationColumn;
        QTextBrowser &box = *view->pnlChatViewInfoHistory->rtfChatViewInfoHistoryText;
        box.clear();
        for (const QStringList &vRow : ChatHistoryConversationRows(nChatPos)) {
            bool bNumber = false;
            const int nType = vRow.value(C::nType).toInt(&bNumber);
            TChatDrawnMessage message;
            message.sDate = vRow.value(C::nTime);
            // A type that is no number counts as the system's; a number of no known sender has no header.
            message.tChatType = !bNumber                                                 ? CHAT_TYPE_SYSTEM
                                : nType >= CHAT_TYPE_CUSTOMER && nType <= CHAT_TYPE_SYSTEM ? static_cast<TChatType_OPT>(nType)
                                                                                         : CHAT_TYPE_NONE;
            message.sSenderLabel = Tr(ChatSenderLabel(message.tChatType));
            message.sText = vRow.value(C::nText);
            // A file of the earlier chat has no copy here: only its web address links.
            message.sFileName = vRow.value(C::nFileName).trimmed();
            message.bAttachFile = !message.sFileName.isEmpty();
            message.sAttachLabel = Tr(untChatViewTexts::ATTACHMENT);
            AppendChatMessage(box, message);
        }
        if (!ChatTabShown())
            ChatPosition(nChatPos).bUnreadedMessage = true;
        return true;
    });
}

void TValidateChat::ConnectCustomerHistory(ChatPositionView &view)
{
    const int nChatPos = view.Position();
    ChatHistoryPage &page = *view.pnlChatViewInfoHistory;
    QObject::connect(page.Controls().tlnMainGeneral, &ServiceTimeline::BarClicked, &view,
                     [this, nChatPos](int nBar) { tlnChatViewInfoHistoryTimelineIndicatorClick(nChatPos, nBar); });
    // A double click on a bar folds the timeline away, as its heading does.
    QObject::connect(page.Controls().tlnMainGeneral, &ServiceTimeline::BarDoubleClicked, &view,
                     [&page, timeline = page.Controls().tlnMainGeneral] {
                         if (timeline->isEnabled())
                             page.imgChatViewInfoHistoryTimelineCollapsedActionClick();
                     });
    // The customer's messages are theirs: only a web page opens from them.
    QObject::connect(page.rtfChatViewInfoHistoryText, &QTextBrowser::anchorClicked, &view,
                     [box = page.rtfChatViewInfoHistoryText](const QUrl &link) {
                         if (box->isEnabled())
                             OpenChatWebPage(ChatFormSender("rtfChatViewInfoHistoryTextClickHyperlink"), link.toString());
                     });
}
