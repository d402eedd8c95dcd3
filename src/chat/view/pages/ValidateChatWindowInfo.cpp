// Bringing a position's view in line with its state: the state strip, the
// reset of a freed view and the preparation of a view entering conversation.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/pages/ChatCustomerInfoLayout.h"
#include "chat/view/pages/ChatViewControls.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "core/records/ConfigLists.h"
#include "core/records/TextTriple.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/ListCell.h"
#include "core/validate/Validate.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>

#include <algorithm>
#include <tuple>

namespace {

// The texts of a triple run Portuguese, English, Spanish; a new one has to keep that order.
constexpr TTextTriple TEXT_RECONNECTING{{u"Ramal Reconectando", u"Reconnecting Extension", u"Extensión Reconectando"}};
constexpr TTextTriple TEXT_CLASSIFYING{{u"Classificando", u"Classifying", u"Clasificando"}};
constexpr TTextTriple TEXT_AVAILABLE{{u"Disponível", u"Available", u"Disponible"}};
constexpr TTextTriple TEXT_IN_SERVICE{{u"Em Atendimento", u"In Service", u"En Atención"}};
constexpr TTextTriple TEXT_RINGING{{u"Chamando", u"Ringing", u"Llamando"}};
// The typing limit of a view at rest, until ShowChannel sets the one of the chat's channel.
constexpr int nDefaultTypingLength = 1096;

// The palette is copied, changed and set back, so the panel's other colours stay as they were.
void Paint(QWidget *panel, const QColor &colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
}

// Button, typing box and auto scroll switch together. The empty style sheet of the off state
// removes the orange, so the button takes its inherited look again.
void SetSend(ChatPositionView &view, bool bOn)
{
    view.cmdChatViewSendMsg->setEnabled(bOn);
    view.cmdChatViewSendMsg->setStyleSheet(
        bOn ? QStringLiteral("QPushButton { background: #E67529; color: #FFFFFF; }") : QString());
    view.rtfChatViewTextType->setEnabled(bOn);
    view.chkChatViewAutoScroll->setEnabled(bOn);
}

// The same image both starts and ends a chat, so its picture and hint are set in one step to keep
// them telling the same action.
void SetDialHangUp(ChatPositionView &view, bool bEnabled, int nImage, const TTextTriple &hint)
{
    view.imgChatViewDialHangUp->setEnabled(bEnabled);
    view.imgChatViewDialHangUp->SetImageIndex(nImage);
    view.SetDialHangUpHint(hint, nLanguage);
}

// The width of the left bar's strips: the bar's own fixed width, laid out yet or not.
int LeftBarWidth(const ChatPositionView &view)
{
    return view.Find<QWidget>("pnlChatViewLeftBar")->minimumWidth();
}

// The queue's wait limits in seconds, from the receptive queue list.
std::pair<int, int> WaitLimits(const QString &sQueueCod)
{
    // These defaults hold for a queue that is not in the list, and each one also for a cell that
    // is no number: cells "15" and "x" give 15 and 30. The loop does not stop at a match, so with
    // a repeated code the later row's valid numbers win.
    std::pair<int, int> limits{10, 30};
    const TBidimensionalStringArray &vQueues = MyFilaChamadasReceptivas.vFila;
    for (int nRow = 0; nRow < MyFilaChamadasReceptivas.nTotalFila; ++nRow) {
        if (ListCell(vQueues, 0, nRow) != sQueueCod)
            continue;
        bool bFirst = false;
        bool bSecond = false;
        const int nFirst = ListCell(vQueues, 2, nRow).toInt(&bFirst);
        const int nSecond = ListCell(vQueues, 3, nRow).toInt(&bSecond);
        if (bFirst)
            limits.first = nFirst;
        if (bSecond)
            limits.second = nSecond;
    }
    return limits;
}

// The light of the customer's wait in the queue, green, amber or red by the queue's limits, and the wait under it.
void ShowQueueWait(ChatPositionView &view, const TChatControl &chat)
{
    guarded(QStringLiteral("TValidateChat.UpdateWindowInfo.UpdateQueueWaitDuration"), LOG_TYPE_VALIDATE,
            duringProcess(QStringLiteral("UpdateQueueWaitDuration")), false, [&] {
        auto *icon = view.Find<IndexedImage>("imgChatViewInfoAnswerDuration");
        auto *label = view.Find<QLabel>("lblChatViewInfoAnswerDuration");
        const auto [nFirst, nSecond] = WaitLimits(chat.sQueueCod);
        const int nWait = chat.nChatQueueWaitDuration;
        // A wait equal to a limit still has the milder light. With limits 10 and 30, a wait of 10
        // gives image 0, 11 and 30 give 1, and 31 gives 2. The second limit is tested first, so it
        // decides when both are passed.
        icon->SetImageIndex(nWait > nSecond ? 2 : nWait > nFirst ? 1 : 0);
        // The light sizes itself to its picture.
        icon->adjustSize();
        label->setText(TUtil::SecondsToHMS(nWait));
        icon->show();
        label->show();
        const int nStripWidth = LeftBarWidth(view);
        // The place depends on the icon's final width, so this has to follow adjustSize. In a
        // strip 200 wide, an icon 24 wide goes to 162 and the label to 115, directly below the
        // icon.
        icon->move(nStripWidth - icon->width() - 14, icon->y());
        label->move(nStripWidth - 85, icon->y() + icon->height());
        return true;
    });
}

// Each value of the data strip runs from its place to the strip's right edge; the e-mail and the phone
// are measured from the name's place.
void ShowInfo(ChatPositionView &view, const TChatControl &chat)
{
    const int nStripWidth = LeftBarWidth(view);
    const int nNameLeft = view.lblChatViewInfoNameValue->x();
    // The entries refer to the chat's own strings and do not copy them, so the table is good only
    // while the chat record lives.
    const std::tuple<QLabel *, const QString &, int> vValues[] = {
        {view.lblChatViewInfoProtocolValue, chat.sProtocol, view.lblChatViewInfoProtocolValue->x()},
        {view.lblChatViewInfoNameValue, chat.sName, nNameLeft},
        {view.lblChatViewInfoEMailValue, chat.sEMail, nNameLeft},
        {view.lblChatViewInfoPhoneValue, chat.sPhone, nNameLeft},
        {view.lblChatViewInfoQueueValue, chat.sQueueDesc, view.lblChatViewInfoQueueValue->x()}};
    for (const auto &[label, sValue, nLeft] : vValues) {
        // A label that starts beyond the strip gets width 0, not a negative one. In a strip 200
        // wide, a left edge of 60 leaves 140 and one of 210 leaves 0.
        const int nWidth = std::max(nStripWidth - nLeft, 0);
        label->resize(nWidth, label->height());
        label->setText(TUtil::FitTextToWidth(sValue, nWidth));
    }
}

// The channel's icon and the longest message it carries.
void ShowChannel(ChatPositionView &view, std::uint8_t tChannelType)
{
    struct TChannelLook {
        int nIcon;
        int nMaxLength;
    };
    // The icon number serves both as the slot in vChannelIcons and as the image put there, so type
    // 1 sets slot 1 to image 1 and the limit to 640. A type outside the table changes nothing and
    // keeps the limit the view already has.
    const std::map<int, TChannelLook> looks{{101, {0, 1096}}, {1, {1, 640}}, {2, {2, 1096}}, {3, {3, 1096}}};
    const auto look = looks.find(tChannelType);
    if (look == looks.end())
        return;
    view.vChannelIcons[static_cast<std::size_t>(look->second.nIcon)]->SetImageIndex(look->second.nIcon);
    view.rtfChatViewTextType->setProperty("MaxLength", look->second.nMaxLength);
}

// An integration of the chat's moment runs when it is on and on for the chat's direction.
bool DirectionAllows(TChatDirection_OPT tDirection, bool bOn, bool bOutgoing, bool bIncoming)
{
    // A direction that is neither outgoing nor incoming gives false even with all the switches on.
    return bOn && ((tDirection == CHAT_OUTGOING && bOutgoing) || (tDirection == CHAT_INCOMING && bIncoming));
}

// Puts a view back to rest for UpdateWindowInfo. The dial controls follow the outgoing setting: on
// with image 156 and the start hint, or off with image 151 and the end hint. The data strip is not
// blanked but filled again from the chat record, so it shows whatever the record holds at this
// moment.
void ResetView(ChatPositionView &view, const TChatControl &chat)
{
    const bool bOutgoing = MyAppControl.MyChatInfo.bOutgoingEnabled;
    for (IndexedImage *image : {view.imgChatViewCopyInfo, view.imgChatViewOpenURL, view.imgChatViewHold,
                                view.imgChatViewTransfer})
        image->setEnabled(false);
    view.imgChatViewHold->SetImageIndex(4);
    view.imgChatViewRoute->setEnabled(bOutgoing);
    view.cboChatViewNumber->setEnabled(bOutgoing);
    view.imgChatViewDialPad->setEnabled(bOutgoing);
    SetDialHangUp(view, bOutgoing, bOutgoing ? 156 : 151,
                  bOutgoing ? untChatViewTexts::START_CHAT : untChatViewTexts::END_CHAT);
    auto *icon = view.Find<IndexedImage>("imgChatViewInfoAnswerDuration");
    icon->SetImageIndex(-1);
    icon->hide();
    auto *wait = view.Find<QLabel>("lblChatViewInfoAnswerDuration");
    wait->setText(QStringLiteral("00:00:00"));
    wait->hide();
    ShowInfo(view, chat);
    view.lblChatViewInfoStartValue->setText(QStringLiteral("00:00:00"));
    view.lblChatViewInfoDurationValue->setText(QStringLiteral("00:00:00"));
    view.Find<QWidget>("imgChatViewInfoPhoneExecute")->hide();
    TUtil::SetGenericMainCustomerInfoFields(view.MyGenericMainCustomerInfoFields, {});
    for (const auto &[image, nIndex] : {std::pair{view.imgChatViewMainIntegrator, 34},
                                        std::pair{view.imgChatViewMainContact, 38},
                                        std::pair{view.imgChatViewMainLead, 36}}) {
        image->setEnabled(false);
        image->SetImageIndex(nIndex);
    }
    view.imgChatViewMainContact->setToolTip(Tr(untChatViewTexts::CONTACT_HINT));
    view.imgChatViewMainLead->setToolTip(Tr(untChatViewTexts::LEAD_HINT));
    // A failed read of the next lead's phones must find no id of this one.
    ChatPosition(view.Position()).MyChatLeadsPhoneList = TGenericLeadsPhoneList{};
    // The images at rest are 9 to 12, one for each slot. Slot 2 shows 11 here, and ShowChannel
    // turns it to 2 when a chat of that channel begins.
    for (int n = 0; n < 4; ++n)
        view.vChannelIcons[static_cast<std::size_t>(n)]->SetImageIndex(9 + n);
    for (QComboBox *box : {view.cboChatViewClassClassificationValue, view.cboChatViewClassSubClassificationValue,
                           view.cboChatViewClassScheduleValue}) {
        box->clear();
        // The hints told the last chat's choices.
        box->setToolTip({});
        box->setEnabled(false);
    }
    // Only the width is matched to the classification box; the height stays its own.
    view.cboChatViewClassSubClassificationValue->resize(view.cboChatViewClassClassificationValue->width(),
                                                        view.cboChatViewClassSubClassificationValue->height());
    view.txtChatViewClassScheduleDateValue->clear();
    view.txtChatViewClassScheduleTimeValue->clear();
    view.memChatViewClassObservationValue->clear();
    view.cmdChatViewClassSave->setEnabled(false);
    ChatViewControls::ButtonAtRest(view.cmdChatViewClassSave);
    view.pnlChatViewClassification->setEnabled(false);
    view.ResetLeadPhones();
    view.rtfChatViewConversationText->clear();
    view.rtfChatViewTextType->clear();
    view.rtfChatViewTextType->setProperty("MaxLength", nDefaultTypingLength);
    view.cboChatViewGroupResponseValue->clear();
    view.cboChatViewDefaultResponseValue->clear();
    view.cboChatViewGroupResponseValue->setEnabled(false);
    view.cboChatViewDefaultResponseValue->setEnabled(false);
    // A slot may hold no widget, hence the test before each one is switched off.
    for (int nSlot : {26, 27, 28})
        if (QWidget *button = view.MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)])
            button->setEnabled(false);
    for (const char *sRole :
         {"cmdChatViewAdditionalFieldEdit", "cmdChatViewAdditionalFieldSave", "cmdChatViewAdditionalFieldCancel"})
        view.Find<QWidget>(sRole)->setEnabled(false);
    view.Find<QWidget>("lblChatViewAdditionalTitle")->hide();
    view.pnlChatViewAdditionalTitle->hide();
    // The index starts at 0 and the visible number at 1, so the first field gets the word for a
    // field followed by 1. Text and value are replaced as well as hidden, so nothing of the last
    // chat comes back when a field is shown again.
    for (std::size_t n = 0; n < view.txtChatViewAdditionalFieldValue.size(); ++n) {
        view.lblChatViewAdditionalFieldDesc[n]->setText(Tr(untChatViewTexts::FIELD) + QLatin1Char(' ') +
                                                        QString::number(n + 1));
        view.lblChatViewAdditionalFieldDesc[n]->hide();
        view.txtChatViewAdditionalFieldValue[n]->clear();
        view.txtChatViewAdditionalFieldValue[n]->hide();
    }
    ResizeChatCustomerInfo(view);
    view.ShowMainSubPage(0);
}

} // namespace

// Sets the strip's text and colour and the controls that go with the chat's state. Only the
// in-chat state goes on to UpdateWindowInfo from here; for the online and requested states the
// reset of the view needs its own call to that method.
void TValidateChat::ShowStateOnView(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view)
        return;
    const TChatControl &chat = ChatPosition(nChatPos);
    auto status = [&](const TTextTriple &text, const QColor &colour) {
        view->lblChatViewInfoStatus->setText(Tr(text));
        Paint(view->pnlChatViewStatus, colour);
    };
    switch (chat.tChatState) {
    case CHAT_STATE_ONLINE:
    case CHAT_STATE_REQUESTED:
        // The chat is over but its classification is still open, so the controls for handling or
        // starting a chat go off. The available branch does not turn them on again; ResetView sets
        // them when the view is freed.
        if (chat.bInChatClassification) {
            status(TEXT_CLASSIFYING, QColor(0x40, 0x67, 0xA3));
            // The element type is spelled out because images and combo box have different pointer
            // types, from which the loop could not deduce a common one.
            for (QWidget *control : std::initializer_list<QWidget *>{
                     view->imgChatViewHold, view->imgChatViewTransfer, view->imgChatViewRoute, view->cboChatViewNumber,
                     view->imgChatViewDialPad, view->imgChatViewDialHangUp})
                control->setEnabled(false);
        } else {
            status(TEXT_AVAILABLE, QColor(0x04, 0xC2, 0x23));
        }
        SetSend(*view, false);
        break;
    case CHAT_STATE_INCHAT:
        status(TEXT_IN_SERVICE, QColor(0x40, 0x67, 0xA3));
        SetSend(*view, true);
        // May run on each pass through this state, since EnableClassification does its work only
        // while its flag is unset.
        UpdateWindowInfo(nChatPos);
        break;
    // Dialing leaves the strip, the typing box and the dial image as they were.
    case CHAT_STATE_DIALING: break;
    case CHAT_STATE_RINGING:
        status(TEXT_RINGING, QColor(0xE6, 0xA1, 0x29));
        // The image offers to end the chat already while it rings, though typing stays off until
        // the chat is in service.
        SetDialHangUp(*view, true, 112, untChatViewTexts::END_CHAT);
        SetSend(*view, false);
        break;
    case CHAT_STATE_OFFLINE:
        status(TEXT_RECONNECTING, QColor(0xF7, 0x63, 0x4B));
        SetSend(*view, false);
        break;
    // A state not listed above reads as reconnecting too, but its black strip tells it from a real
    // offline.
    default:
        status(TEXT_RECONNECTING, Qt::black);
        SetSend(*view, false);
        break;
    }
}

// Online and requested free the view, in-chat prepares it, and other states change nothing. A view
// that was not created also returns true, because having nothing to bring in line is no failure.
bool TValidateChat::UpdateWindowInfo(int nChatPos)
{
    return ValidateChatGuard("UpdateWindowInfo", false, [&] {
        TChatControl &chat = ChatPosition(nChatPos);
        ChatPositionView *view = PositionView(nChatPos);
        if (!ChatView(nChatPos).bCreated || !view)
            return true;
        if (chat.tChatState == CHAT_STATE_ONLINE || chat.tChatState == CHAT_STATE_REQUESTED) {
            // Cleared ahead of SelectNextUsedPosition below, so this position no longer stands as
            // used when another is sought. UpdateConversation counts the same flag to choose
            // between an alert and a click on the tab.
            ChatView(nChatPos).bUsed = false;
            ResetView(*view, chat);
            SetCustomerInfoReadOnly(nChatPos, true);
            ClearCustomerHistory(nChatPos);
            // The last customer's page does not stay into the next chat.
            if (BrowserShowsPage(*view))
                BrowserNavigate(nChatPos, QStringLiteral("about:blank"));
            // Blanking the browser does not change the page on show, so the main page is brought
            // up here. This click also closes the chat tab's panels, even while its image is
            // disabled.
            imgChatViewMainClick(nChatPos);
            // Nothing waits in a freed room: its tab drops the alert of its wrap-up or last message.
            ChatView(nChatPos).bAlert = false;
            ChatUpdateAlert_TabControl(nChatPos);
            SelectNextUsedPosition(nChatPos);
        } else if (chat.tChatState == CHAT_STATE_INCHAT) {
            EnableClassification(nChatPos, *view);
        }
        return true;
    });
}

// Fills the strip first, because the dial image is placed by the width and the fitted text that
// ShowInfo gives the phone label.
void TValidateChat::ShowConversationData(int nChatPos)
{
    ChatPositionView *view = PositionView(nChatPos);
    if (!view)
        return;
    ShowInfo(*view, ChatPosition(nChatPos));
    // The dial image follows the phone, 5 pixels after its text.
    QWidget *dial = view->Find<QWidget>("imgChatViewInfoPhoneExecute");
    const QLabel *phone = view->lblChatViewInfoPhoneValue;
    // The smaller of label and text width counts, so the image never goes more than 5 pixels past
    // the label. With the label at 60 and 140 wide, a text of 90 puts it at 155 and a text of 180
    // at 205.
    dial->move(phone->x() + std::min(phone->width(), phone->fontMetrics().horizontalAdvance(phone->text())) + 5, dial->y());
}

// Prepares the view once at the start of a conversation. Despite the name, the classification
// fields are switched off here; what is switched on are the conversation's own controls. Customer
// data, the start integration, contact and lead, history and the classification lists follow in
// that order.
void TValidateChat::EnableClassification(int nChatPos, ChatPositionView &view)
{
    TChatControl &chat = ChatPosition(nChatPos);
    // The flag keeps later calls in the same chat from running the start integration and
    // requesting the history again. It has to be false again before the position's next chat, or
    // that chat's view is not prepared.
    if (chat.bChatClassificationParametersSet)
        return;
    chat.bChatClassificationParametersSet = true;
    view.imgChatViewCopyInfo->setEnabled(true);
    view.imgChatViewOpenURL->setEnabled(!chat.sURLLink.trimmed().isEmpty());
    view.imgChatViewHold->setEnabled(true);
    view.imgChatViewTransfer->setEnabled(true);
    // Route, number and dial pad go off for the length of the chat; ResetView gives them back if
    // outgoing chats are enabled.
    view.imgChatViewRoute->setEnabled(false);
    view.cboChatViewNumber->setEnabled(false);
    view.imgChatViewDialPad->setEnabled(false);
    SetDialHangUp(view, true, 112, untChatViewTexts::END_CHAT);
    ShowQueueWait(view, chat);
    ShowConversationData(nChatPos);
    view.lblChatViewInfoStartValue->setText(
        DayCountDateTime::toQDateTime(chat.tChatStartTime).toString(QStringLiteral("HH:mm:ss")));
    // ResetView hid this image; it is shown only now that ShowConversationData has placed it
    // beside the new phone.
    view.Find<QWidget>("imgChatViewInfoPhoneExecute")->show();
    ShowChannel(view, chat.tChannelType);
    for (QComboBox *box : {view.cboChatViewClassClassificationValue, view.cboChatViewClassSubClassificationValue,
                           view.cboChatViewClassScheduleValue})
        box->setEnabled(false);
    view.txtChatViewClassScheduleDateValue->setEnabled(false);
    view.txtChatViewClassScheduleTimeValue->setEnabled(false);
    view.cmdChatViewClassSave->setEnabled(false);
    ChatViewControls::ButtonAtRest(view.cmdChatViewClassSave);
    view.pnlChatViewClassification->setEnabled(false);
    PresentCustomerInfo(nChatPos);
    // The manual integration is only offered here, by enabling its image and changing it from the
    // 34 of ResetView to 35. The start integration below runs at once.
    if (DirectionAllows(chat.tChatDirection, MyLoginConf.bIntegradorManualChatAct,
                        MyLoginConf.bIntegradorManualChatOutgoingAct, MyLoginConf.bIntegradorManualChatIncomingAct)) {
        view.imgChatViewMainIntegrator->setEnabled(true);
        view.imgChatViewMainIntegrator->SetImageIndex(35);
    }
    // The order of the condition matters: the integration runs only if the direction allows it,
    // and the warning appears only if it ran and returned false. Contact, lead, history and
    // classifications are handled after a refusal too.
    if (DirectionAllows(chat.tChatDirection, MyLoginConf.bIntegradorStartChatAct,
                        MyLoginConf.bIntegradorStartChatOutgoingAct, MyLoginConf.bIntegradorStartChatIncomingAct) &&
        !RunIntegrationGroup(ChatSender("EnableClassification"), INTEGRATOR_CHAT_MESSAGE, INTEGRATOR_CHAT_START,
                             nChatPos, -1))
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, IntegrationRefusedMessage(INTEGRATOR_CHAT_START),
                                       nTrayNoticeSeconds);
    ShowChatContactAndLead(nChatPos, view);
    RequestCustomerHistory(nChatPos);
    FillChatClassifications(nChatPos, view);
}
