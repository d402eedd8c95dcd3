// The actions on a chat's customer: the copy panel, opening the contact or
// the lead in the CRM, the manual integration, dialling the customer from
// the telephony and the chat's web address.
#include "chat/positions/ValidateChat.h"

#include "chat/customer/ChatCopyPanel.h"
#include "chat/customer/ChatCustomerTexts.h"
#include "chat/customer/ChatMainInfoText.h"
#include "chat/positions/ChatPanels.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/tab/ChatEventHook.h"
#include "chat/view/pages/ChatFormHandlers.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/pages/ChatWebPage.h"
#include "core/records/ContactsRecords.h"
#include "core/records/LeadsRecords.h"
#include "core/records/TranslateUtil.h"
#include "core/validate/Validate.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/reads/CustomerInfoTexts.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <functional>

using namespace untChatCustomerTexts;

namespace {

constexpr int nWarningSeconds = 5;
// The copy image has a third state, for the time its panel is open; the link and dial images have
// only an idle and a hot one.
constexpr int COPY_IMAGE = 114;
constexpr int COPY_IMAGE_HOT = 115;
constexpr int COPY_IMAGE_OPEN = 116;
constexpr int LINK_IMAGE = 117;
constexpr int LINK_IMAGE_HOT = 118;
constexpr int DIAL_IMAGE = 7;
constexpr int DIAL_IMAGE_HOT = 8;

// The result is false in every case, so a handler can warn and report failure in one return
// statement.
bool Warn(const char *sHandler, const TTextTriple &message)
{
    WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nWarningSeconds);
    return false;
}

// A record id the chat came with: a positive whole number, else empty.
QString RecordID(const QString &sID)
{
    bool bNumber = false;
    const qint64 nID = sID.trimmed().toLongLong(&bNumber);
    // Writing the number back drops blanks and leading zeros: " 00123 " gives "123". "0000000000"
    // gives an empty text because 0 is not positive, and so do letters or a number too large for
    // 64 bits.
    return bNumber && nID > 0 ? QString::number(nID) : QString();
}

void ToClipboard(const QString &sText)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(sText);
}

QString Caption(const ChatPositionView &view, const char *sRole)
{
    const auto *label = view.Find<QLabel>(sRole);
    // A view without the label gives an empty caption, and the copied line then starts with the
    // colon.
    return label ? label->text() : QString();
}

// The image shows nHot under the pointer while enabled (or always), nIdle otherwise.
void Highlight(IndexedImage *image, int nIdle, int nHot, bool bAlsoDisabled, const std::function<bool()> &bLeaveAlone)
{
    // The hooks run long after this call has returned, so they capture everything by value. The
    // condition is asked again at each event, because its answer changes while the program runs.
    new ChatEventHook(image, QEvent::Enter, [=] {
        if (!bLeaveAlone())
            image->SetImageIndex(image->isEnabled() || bAlsoDisabled ? nHot : nIdle);
    });
    // Idle is set without asking whether the image is enabled, so one that was disabled while hot
    // does not keep the hot image.
    new ChatEventHook(image, QEvent::Leave, [=] {
        if (!bLeaveAlone())
            image->SetImageIndex(nIdle);
    });
}

} // namespace

// Hands out the one shared panel and connects its buttons at the moment copyPanel is filled.
// Connecting on each call would make one click run its handler several times. A null result is not
// remembered, so a later call tries again.
ChatCopyPanel *TValidateChat::CopyPanel()
{
    if (!copyPanel) {
        copyPanel = ChatCopyPanel::OfMainWindow();
        if (!copyPanel)
            return nullptr;
        QObject::connect(copyPanel->cmdChatCopyMainInfo, &QPushButton::clicked, copyPanel,
                         [this] { cmdChatCopyMainInfoClick(); });
        QObject::connect(copyPanel->cmdChatCopyConversation, &QPushButton::clicked, copyPanel,
                         [this] { cmdChatCopyConversationClick(); });
    }
    return copyPanel;
}

void TValidateChat::CloseCopyPanel()
{
    if (!copyPanel)
        return;
    // The image goes back to idle before the panel closes, because Close resets the position that
    // tells whose image it is.
    if (ChatPositionView *view = PositionView(copyPanel->Position()))
        view->imgChatViewCopyInfo->SetImageIndex(COPY_IMAGE);
    copyPanel->Close();
}

// Works as a switch: the click opens the panel for this position, or closes it if it is open. A
// disabled image does nothing.
void TValidateChat::imgChatViewCopyInfoClick(int nChatPos)
{
    ChatFormHandler("imgChatViewCopyInfoClick", [&] {
        ChatPositionView *view = PositionView(nChatPos);
        ChatCopyPanel *panel = CopyPanel();
        if (!view || !panel || !view->imgChatViewCopyInfo->isEnabled())
            return false;
        CloseSlideInPanels(TSlideIn::Copy);
        // A position of 0 or more means the panel is open. There is one panel for all positions,
        // so the click closes it whichever position it was opened for.
        if (panel->Position() >= 0) {
            CloseCopyPanel();
            // Comes after CloseCopyPanel, which may just have set this same image to idle; the
            // pointer is still on the image, so it shows the hot one.
            view->imgChatViewCopyInfo->SetImageIndex(COPY_IMAGE_HOT);
            return true;
        }
        view->imgChatViewCopyInfo->SetImageIndex(COPY_IMAGE_OPEN);
        // From here on the panel's position equals nChatPos, which makes the hover hooks leave
        // this image alone, so the open image stays while the pointer comes and goes.
        panel->Open(nChatPos, view->imgChatViewCopyInfo);
        return true;
    });
}

void TValidateChat::cmdChatCopyMainInfoClick()
{
    ChatFormHandler("cmdChatCopyMainInfoClick", [&] {
        // The click belongs to the shared panel and brings no position of its own, so the position
        // is taken from the panel.
        ChatPositionView *view = copyPanel ? PositionView(copyPanel->Position()) : nullptr;
        if (!view)
            return false;
        // The captions are read from the view's labels, so the copied text uses the words the
        // agent sees at that moment.
        ToClipboard(ChatMainInfoText(ChatPosition(view->Position()),
                                     {Caption(*view, "lblChatViewInfoProtocolDesc"), Caption(*view, "lblChatViewInfoNameDesc"),
                                      Caption(*view, "lblChatViewInfoEMailDesc"), Caption(*view, "lblChatViewInfoPhoneDesc"),
                                      Caption(*view, "lblChatViewInfoQueueDesc")}));
        // Closing comes last, when the position the panel was open for has already served to find
        // the chat.
        CloseChatPanels();
        return true;
    });
}

void TValidateChat::cmdChatCopyConversationClick()
{
    ChatFormHandler("cmdChatCopyConversationClick", [&] {
        ChatPositionView *view = copyPanel ? PositionView(copyPanel->Position()) : nullptr;
        if (!view)
            return false;
        // Plain text leaves the formatting of the conversation view behind.
        ToClipboard(view->rtfChatViewConversationText->toPlainText());
        CloseChatPanels();
        return true;
    });
}

// Goes through its checks in a fixed order: the image is enabled, the id is usable, the contacts
// module is there, the contact is found. Each failure ends the handler, and only then is the
// contact opened. The id problem gives message 9020 and the failed lookup gives 9019.
void TValidateChat::imgChatViewMainContactDblClick(int nChatPos)
{
    // One literal names the handler to the guard and in the warnings, so their entries agree.
    const char *sHandler = "imgChatViewMainContactDblClick";
    ChatFormHandler(sHandler, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->imgChatViewMainContact->isEnabled())
            return false;
        // The id the chat came with, never text taken back from the hint.
        const QString sContactID = RecordID(ChatPosition(nChatPos).sContactID);
        if (sContactID.isEmpty())
            return Warn(sHandler, MSG_9020);
        const TModuleHooks &hooks = CurrentModuleHooks();
        // Both hooks are tested before either is called, so no contact is fetched that could not
        // be shown.
        if (!hooks.GetGenericContact || !hooks.OpenContactView) {
            NotPartOfThisBuild(sHandler, QStringLiteral("The contacts module"));
            return false;
        }
        TOpenGenericContact contact;
        if (!hooks.GetGenericContact(contact, sContactID))
            return Warn(sHandler, MSG_9019);
        return hooks.OpenContactView(contact);
    });
}

// Takes the same steps as the contact's handler, with the lead's id, hooks and messages 9026 and
// 9027. The two share only the helpers, so a change to the order of checks has to be made in both.
void TValidateChat::imgChatViewMainLeadDblClick(int nChatPos)
{
    const char *sHandler = "imgChatViewMainLeadDblClick";
    ChatFormHandler(sHandler, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->imgChatViewMainLead->isEnabled())
            return false;
        const QString sLeadID = RecordID(ChatPosition(nChatPos).sLeadID);
        if (sLeadID.isEmpty())
            return Warn(sHandler, MSG_9026);
        const TModuleHooks &hooks = CurrentModuleHooks();
        if (!hooks.GetGenericLead || !hooks.OpenLeadView) {
            NotPartOfThisBuild(sHandler, QStringLiteral("The leads module"));
            return false;
        }
        TOpenGenericLead lead;
        if (!hooks.GetGenericLead(lead, sLeadID))
            return Warn(sHandler, MSG_9027);
        return hooks.OpenLeadView(lead);
    });
}

void TValidateChat::imgChatViewMainIntegratorClick(int nChatPos)
{
    const char *sHandler = "imgChatViewMainIntegratorClick";
    ChatFormHandler(sHandler, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->imgChatViewMainIntegrator->isEnabled())
            return false;
        // A run that succeeds ends here without a notice; the lines below are for a refusal.
        if (RunIntegrationGroup(ChatFormSender(sHandler), INTEGRATOR_CHAT_MESSAGE, INTEGRATOR_CHAT_MANUAL, nChatPos, -1))
            return true;
        // The refusal is shown in the tray only, without the log line that Warn would add.
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, IntegrationRefusedMessage(INTEGRATOR_CHAT_MANUAL),
                                       nWarningSeconds);
        return false;
    });
}

// Prepares the telephony screen first and dials last. The number is handed over, the login's
// telephony is checked, the telephony tab is brought forward, and then the call is asked for with
// the chat's customer data. A step that fails leaves the earlier ones in effect.
void TValidateChat::imgChatViewInfoPhoneExecuteClick(int nChatPos)
{
    const char *sHandler = "imgChatViewInfoPhoneExecuteClick";
    ChatFormHandler(sHandler, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        // The dial image is found by its name, so one null test covers both a missing view and a
        // missing image.
        auto *image = view ? view->Find<QWidget>("imgChatViewInfoPhoneExecute") : nullptr;
        const TChatControl &chat = ChatPosition(nChatPos);
        if (!image || !image->isEnabled() || chat.sPhone.trimmed().isEmpty())
            return false;
        // The same reduced number is shown, dialled and put in the customer's data, so the three
        // agree.
        const QString sNumber = TUtil::KeepDialChars(chat.sPhone);
        const TModuleHooks &hooks = CurrentModuleHooks();
        // Showing the number is optional and comes before the telephony check, so it is handed
        // over even when the agent cannot call.
        if (hooks.ShowTelephonyNumber)
            hooks.ShowTelephonyNumber(sNumber);
        if (!MyLoginConf.bFoneAct)
            return Warn(sHandler, untTranslate::MSG_3185);
        const QWidget *shown = frmPrincipal && frmPrincipal->pgcMain ? frmPrincipal->pgcMain->currentWidget() : nullptr;
        // The tab is changed only when another page, or none, is in front. Without a main window
        // or its navigation this step is passed over and dialling goes on.
        if ((!shown || shown->objectName() != QLatin1String("tabTelephony")) && frmPrincipal && frmPrincipal->navigation)
            frmPrincipal->navigation->cmdTelephonyClick();
        if (!hooks.DialForRecord) {
            NotPartOfThisBuild(sHandler, QStringLiteral("TValidateTelephony.Dial"));
            return false;
        }
        // The data that go with the call come from the position's record, not from the fields on
        // the view, so edits not yet saved are left out.
        TCustomerInfoParams customer;
        customer.tCallDirection = CALL_OUTGOING;
        customer.sCallType = Tr(untCustomerInfoTexts::TYPE_OUTGOING);
        customer.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_GENERIC;
        // The call is tied to the chat through its control id, the same id the customer's values
        // are stored under.
        customer.sCod = QString::number(chat.nCtrlID);
        customer.sPhoneNumber = sNumber;
        customer.sName = chat.sName;
        customer.sEMail = chat.sEMail;
        customer.sDocument = chat.sDocument;
        customer.sOrder = chat.sOrder;
        customer.sExternalCod = chat.sExternalCod;
        return hooks.DialForRecord(sNumber, MODULE_CHAT, QString(), customer);
    });
}

void TValidateChat::imgChatViewOpenURLClick(int nChatPos)
{
    const char *sHandler = "imgChatViewOpenURLClick";
    ChatFormHandler(sHandler, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !view->imgChatViewOpenURL->isEnabled())
            return false;
        // Runs before the address is looked at, so the panels close even when there is none to
        // open.
        CloseChatPanels();
        // The address comes from the customer's side: only a web page opens.
        const QString sAddress = ChatPosition(nChatPos).sURLLink.trimmed();
        // An empty address stops at the first test and never reaches OpenChatWebPage.
        return !sAddress.isEmpty() && OpenChatWebPage(ChatFormSender(sHandler), sAddress);
    });
}

// Wires one view's images to their handlers. It is meant to run once for a view that is already
// built, since a second run would connect every click again.
void TValidateChat::ConnectCustomerActions(ChatPositionView &view)
{
    // The position number is copied into the lambdas, and each handler looks its view up again
    // when it runs. The view is the context of the click connections, so they end with it.
    const int nChatPos = view.Position();
    QObject::connect(view.imgChatViewCopyInfo, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewCopyInfoClick(nChatPos); });
    QObject::connect(view.imgChatViewOpenURL, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewOpenURLClick(nChatPos); });
    QObject::connect(view.imgChatViewMainIntegrator, &IndexedImage::clicked, &view,
                     [this, nChatPos] { imgChatViewMainIntegratorClick(nChatPos); });
    auto *dial = view.Find<IndexedImage>("imgChatViewInfoPhoneExecute");
    QObject::connect(dial, &IndexedImage::clicked, &view, [this, nChatPos] { imgChatViewInfoPhoneExecuteClick(nChatPos); });
    // Contact and lead open on a double click, unlike the other images, which act on a single one.
    ClickWatch::OnDoubleClick(view.imgChatViewMainContact, [this, nChatPos] { imgChatViewMainContactDblClick(nChatPos); });
    ClickWatch::OnDoubleClick(view.imgChatViewMainLead, [this, nChatPos] { imgChatViewMainLeadDblClick(nChatPos); });
    const auto never = [] { return false; };
    // The condition compares positions, so only the image whose panel is open keeps its open look,
    // while the copy images of other views still change under the pointer.
    Highlight(view.imgChatViewCopyInfo, COPY_IMAGE, COPY_IMAGE_HOT, false,
              [this, nChatPos] { return copyPanel && copyPanel->Position() == nChatPos; });
    Highlight(view.imgChatViewOpenURL, LINK_IMAGE, LINK_IMAGE_HOT, false, never);
    // The true lets the dial image turn hot even while disabled; its click handler still refuses a
    // disabled image.
    Highlight(dial, DIAL_IMAGE, DIAL_IMAGE_HOT, true, never);
    // Fetches the panel early and connects its buttons. If it cannot be had yet, the first click
    // on a copy image asks again.
    CopyPanel();
}
