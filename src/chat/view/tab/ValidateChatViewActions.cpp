// What the controls of a position's view do: sending, attaching, quick replies, links,
// do-not-disturb, hold and the dial or hang-up button.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/messages/ChatAttachment.h"
#include "chat/messages/ChatMessageTexts.h"
#include "chat/positions/ChatPanels.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/tab/ChatEventHook.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/pages/ChatQuickReplyTexts.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "core/records/Translate.h"
#include "core/util/AgentFileDialog.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QStandardPaths>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int nInfoAgentOrCustomer = 1;

// Logs one text with the call's parameters and shows the agent another without them. The result is
// always false, so a handler can report and fail in one return statement.
bool ReplyNotice(const char *sHandler, const TTextTriple &logged, const QString &sParameters, const TTextTriple &shown)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sHandler), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             Tr(logged) + sParameters);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(shown), nTrayNoticeSeconds);
    return false;
}

// The typing box holds at most the channel's longest message.
void KeepWithinLength(QTextEdit &box)
{
    // A box without the property gives 0, which means no limit.
    const int nMax = box.property("MaxLength").toInt();
    const QString sText = box.toPlainText();
    if (nMax <= 0 || sText.size() <= nMax)
        return;
    // Setting the text raises textChanged and so enters this function again; the second run finds
    // the length equal to the limit and stops. With a limit of 5, "abcdefg" becomes "abcde". The
    // cursor would otherwise jump to the start, hence the move to the end.
    box.setPlainText(sText.left(nMax));
    box.moveCursor(QTextCursor::End);
}

} // namespace

// Called once for each new view, after it has been stored in its position. The view is the context
// of the signal connections, so they end when it is deleted. Most handlers capture the position
// number and look the view up again when they run, which lets the key hooks call the same handlers
// without a view at hand.
void TValidateChat::ConnectViewHandlers(ChatPositionView &view)
{
    const int nChatPos = view.Position();
    QObject::connect(view.cmdChatViewSendMsg, &QAbstractButton::clicked, &view,
                     [this, nChatPos] { cmdChatViewSendMsgClick(nChatPos); });
    QObject::connect(view.rtfChatViewConversationText, &QTextBrowser::anchorClicked, &view,
                     [this, nChatPos](const QUrl &link) { OpenConversationLink(nChatPos, link); });
    QObject::connect(view.rtfChatViewTextType, &QTextEdit::textChanged, &view,
                     [box = view.rtfChatViewTextType] { KeepWithinLength(*box); });
    // The quick reply lists listen to activated, which only the agent's own choice raises. The
    // handlers clear, fill and reset these lists in code, and with currentIndexChanged they would
    // set each other off.
    QObject::connect(view.cboChatViewGroupResponseValue, &QComboBox::activated, &view,
                     [this, nChatPos] { cboChatViewGroupResponseValueChange(nChatPos); });
    QObject::connect(view.cboChatViewDefaultResponseValue, &QComboBox::activated, &view,
                     [this, nChatPos] { cboChatViewDefaultResponseValueChange(nChatPos); });
    QObject::connect(view.imgChatViewAttachFile, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewAttachFileClick(nChatPos); });
    // A click on the action bar beside its buttons closes the slide-in panels.
    ClickWatch::On(view.Find<QWidget>("pnlChatViewActions"), [] { CloseChatPanels(); }, ClickWatch::BareArea);
    QObject::connect(view.imgChatViewDND, &IndexedImage::clicked, &view, [this] {
        CloseSlideInPanels();
        SetManualDoNotDisturb();
    });
    QObject::connect(view.imgChatViewHold, &IndexedImage::clicked, &view, [this, nChatPos, hold = view.imgChatViewHold] {
        // The picture's signal is not trusted to mean the action is allowed: hold applies only to
        // a running chat.
        if (!hold->isEnabled() || ChatPosition(nChatPos).tChatState != CHAT_STATE_INCHAT)
            return;
        CloseSlideInPanels();
        SetHold(nChatPos);
        // The picture is taken from the flag after SetHold, not simply flipped, so it shows the
        // state the chat really ended up in.
        hold->SetImageIndex(ChatPosition(nChatPos).bInHold ? 5 : 4);
    });
    QObject::connect(view.imgChatViewRoute, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewRouteClick(nChatPos); });
    QObject::connect(view.imgChatViewDialPad, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewDialPadClick(nChatPos); });
    QObject::connect(view.imgChatViewTransfer, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewTransferClick(nChatPos); });
    QObject::connect(view.imgChatViewDialHangUp, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewDialHangUpClick(nChatPos); });
    // The classification lists are connected twice: currentIndexChanged also follows changes made
    // in code, while activated follows only the agent's choice, even when the same entry is picked
    // again.
    QObject::connect(view.cboChatViewClassClassificationValue, &QComboBox::currentIndexChanged, &view,
                     [this, nChatPos] { cboChatViewClassClassificationValueChange(nChatPos); });
    QObject::connect(view.cboChatViewClassClassificationValue, &QComboBox::activated, &view,
                     [this, nChatPos] { cboChatViewClassClassificationValueCloseUp(nChatPos); });
    QObject::connect(view.cboChatViewClassSubClassificationValue, &QComboBox::currentIndexChanged, &view,
                     [this, nChatPos] { cboChatViewClassSubClassificationValueChange(nChatPos); });
    QObject::connect(view.cboChatViewClassSubClassificationValue, &QComboBox::activated, &view,
                     [this, nChatPos] { cboChatViewClassSubClassificationValueCloseUp(nChatPos); });
    QObject::connect(view.cboChatViewClassScheduleValue, &QComboBox::currentIndexChanged, &view,
                     [this, nChatPos] { cboChatViewClassScheduleValueChange(nChatPos); });
    QObject::connect(view.txtChatViewClassScheduleDateValue, &QLineEdit::editingFinished, &view,
                     [this, nChatPos] { txtChatViewClassScheduleDateValueEdited(nChatPos); });
    // A click picks a date with the mouse, and activated adds the Enter key. A double click raises
    // both, so the handler has to bear being called more than once for one date.
    for (auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        QObject::connect(view.calChatViewClassScheduleDateValue, picked, &view,
                         [this, nChatPos](QDate tDate) { calChatViewClassScheduleDateValuePicked(nChatPos, tDate); });
    QObject::connect(view.cmdChatViewClassSave, &QAbstractButton::clicked, &view,
                     [this, nChatPos] { cmdChatViewClassSaveClick(nChatPos); });
    QObject::connect(view.imgChatViewMain, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewMainClick(nChatPos); });
    QObject::connect(view.imgChatViewHistory, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewHistoryClick(nChatPos); });
    QObject::connect(view.imgChatViewBrowser, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewBrowserClick(nChatPos); });
    // A disabled main or browser image takes no click, yet a click on it still closes the slide-in panels.
    for (IndexedImage *image : {view.imgChatViewMain, view.imgChatViewBrowser})
        new ChatEventHook(image, QEvent::MouseButtonRelease, [image] {
            if (!image->isEnabled())
                CloseChatPanels();
        });
    ConnectNumberBox(view);
    ConnectHoverLooks(view);
    ConnectCustomerInfoHandlers(view);
    ConnectCustomerActions(view);
    ConnectCustomerHistory(view);
}

// The Enter key reaches this without going through the button, so the button's enabled state is
// checked here again. The text is read before the box is cleared.
void TValidateChat::cmdChatViewSendMsgClick(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view || !view->cmdChatViewSendMsg->isEnabled())
        return;
    SendMessage(nChatPos, CHAT_TYPE_AGENT, view->rtfChatViewTextType->toPlainText());
    view->rtfChatViewTextType->clear();
}

void TValidateChat::imgChatViewAttachFileClick(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view || !view->imgChatViewAttachFile->isEnabled() || !frmPrincipal ||
        ChatPosition(nChatPos).tChatState != CHAT_STATE_INCHAT)
        return;
    // A dialog of its own each time, freed once chosen; the next one opens
    // in the folder this one ended in.
    const QPointer<QFileDialog> dialog = AgentFileDialog::Create(frmPrincipal);
    dialog->setObjectName(QStringLiteral("dlgChatSelectFile"));
    dialog->setDirectory(sAttachFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                 : sAttachFolder);
    // Only the kinds of file the chat's channel takes are offered.
    dialog->setNameFilter(ChatAttachment::DialogFilter(
        ChatAttachment::AllowedExtensions(ChatPosition(nChatPos).sAttachmentFilterExts),
        Tr(untChatMessageTexts::ALL_FILES)));
    // The chat's identity is noted before the dialog opens, because events go on while the agent
    // chooses: the chat can end and another can take the same position.
    const qint64 nHistID = ChatPosition(nChatPos).nHistID;
    const AgentFileDialog::TChoice choice = AgentFileDialog::ChooseAndFree(dialog);
    // The folder is remembered even if no file was picked, so browsing and then cancelling still
    // moves the starting point of the next dialog.
    if (!choice.sFolder.isEmpty())
        sAttachFolder = choice.sFolder;
    if (choice.vFiles.isEmpty())
        return;
    // The file goes to the chat it was chosen for, never to the position's next one.
    if (ChatPosition(nChatPos).nHistID != nHistID) {
        WriteLog(QStringLiteral("TfrmPrincipal.imgChatViewAttachFileClick"), LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 QStringLiteral("The chat ended while the file was chosen: nothing sent."));
        return;
    }
    // Only the first chosen file is sent.
    AttachFile(nChatPos, choice.vFiles.constFirst());
}

// One button, three meanings, decided by the chat's state: a ringing chat is rejected, a running
// one is ended, and a free position dials the number in the box. The dial pad's key hook comes
// here too.
void TValidateChat::imgChatViewDialHangUpClick(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    // Done before the checks, so pressing a disabled button still closes the panels.
    CloseSlideInPanels();
    if (!view || !view->imgChatViewDialHangUp->isEnabled())
        return;
    const TChatControl &chat = ChatPosition(nChatPos);
    if (chat.tChatState == CHAT_STATE_RINGING) {
        HangUp(nChatPos, BY_AGENT, nChatEndedRejected);
        return;
    }
    if (chat.tChatState == CHAT_STATE_INCHAT) {
        // The closing message has to go out before HangUp, while the position is still in its
        // chat.
        SendMessage(nChatPos, CHAT_TYPE_AGENT, chat.sChatDefaultHangupMsg);
        HangUp(nChatPos, BY_AGENT, nInfoAgentOrCustomer);
        return;
    }
    const bool bFree = chat.tChatState == CHAT_STATE_ONLINE || chat.tChatState == CHAT_STATE_REQUESTED;
    // A position still being classified counts as busy even though its state would allow dialing,
    // so that the finished chat's data is not mixed with a new one.
    if (!bFree || chat.bInChatClassification) {
        TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(untChatViewTexts::MSG_9005), nTrayNoticeSeconds);
        return;
    }
    const QComboBox *route = ChatRouteList();
    // Without a route list the route is passed empty. The box and the stored digits are reset
    // afterwards whatever Dial did, so a number that failed has to be entered again.
    Dial(view->cboChatViewNumber->currentText(), QString::fromUtf16(untChatViewTexts::OUTGOING_GREETING),
         route ? route->currentText() : QString(), nChatPos, 0, 0);
    // Ready for the next number.
    MyWindowComponentInfo.MyPanelChatInfo.sDigits.clear();
    view->cboChatViewNumber->setEditText(Tr(untChatCallTexts::NUMBER_PROMPT));
}

void TValidateChat::cboChatViewGroupResponseValueChange(int nChatPos)
{
    ValidateChatGuard("cboChatViewGroupResponseValueChange", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->cboChatViewGroupResponseValue->isEnabled())
            return false;
        QComboBox *replies = view->cboChatViewDefaultResponseValue;
        // The replies are disabled and emptied before anything can fail. If the group has no
        // replies, the list stays that way, and the reply handler refuses a disabled list.
        replies->setEnabled(false);
        replies->clear();
        const QString sGroup = view->cboChatViewGroupResponseValue->currentText();
        if (view->cboChatViewGroupResponseValue->currentIndex() < 0)
            return true;
        const QString sQueue = ChatPosition(nChatPos).sQueueDesc;
        QStringList vTitles;
        // Asked without a title, this call yields the titles of the group's replies; the reply
        // handler makes the same call with a title to get the text.
        TUtil::GetOfflineMessageDefaultResponseParams(1, 2, sQueue, sGroup, QString(), vTitles);
        if (vTitles.isEmpty())
            return ReplyNotice("cboChatViewGroupResponseValueChange", untChatQuickReplyTexts::MSG_9010,
                               QStringLiteral("2, 2, ") + sQueue + QStringLiteral(", ") + sGroup + QStringLiteral(", "),
                               untChatQuickReplyTexts::MSG_9011);
        replies->addItems(vTitles);
        TUtil::SetComboDropDownWidth(replies);
        // Filling an empty list selects its first entry by itself. Going back to -1 keeps a reply
        // from looking chosen before the agent has picked one.
        replies->setCurrentIndex(-1);
        replies->setEnabled(true);
        // The list drops open so the agent can go straight on to the reply, but only when it is on
        // the screen.
        if (replies->isVisible())
            DroppedList::Open(replies);
        return true;
    });
}

void TValidateChat::cboChatViewDefaultResponseValueChange(int nChatPos)
{
    ValidateChatGuard("cboChatViewDefaultResponseValueChange", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        QComboBox *replies = view ? view->cboChatViewDefaultResponseValue : nullptr;
        // Covers a missing view, a list with no replies loaded and a list with nothing selected in
        // one test, before any text is requested.
        if (!replies || !replies->isEnabled() || replies->currentIndex() < 0)
            return false;
        const QString sQueue = ChatPosition(nChatPos).sQueueDesc;
        const QString sGroup = view->cboChatViewGroupResponseValue->currentText();
        const QString sTitle = replies->currentText();
        QStringList vText;
        TUtil::GetOfflineMessageDefaultResponseParams(1, 2, sQueue, sGroup, sTitle, vText);
        if (vText.isEmpty())
            return ReplyNotice("cboChatViewDefaultResponseValueChange", untChatQuickReplyTexts::MSG_9012,
                               QStringLiteral("2, 2, ") + sQueue + QStringLiteral(", ") + sGroup +
                                   QStringLiteral(", ") + sTitle,
                               untChatQuickReplyTexts::MSG_9013);
        // The reply goes above what the agent had typed, on a line of its own.
        QTextCursor cursor(view->rtfChatViewTextType->document());
        cursor.movePosition(QTextCursor::Start);
        // The parts are joined with nothing between them: "Good " and "day" above a typed "ok"
        // give "Good day", then "ok" on the next line. The insertion raises textChanged, so the
        // length limit applies at once, and since it cuts from the end, the agent's own text is
        // lost first.
        cursor.insertText(vText.join(QString()) + QLatin1Char('\n'));
        // The list returns to no selection, ready for another reply; as this is a change made in
        // code, it does not run the handler again.
        replies->setCurrentIndex(-1);
        return true;
    });
}
