// The customer data and additional fields of a chat: shown when the
// conversation starts, edited, saved or put back by the agent, and saved
// by themselves at classification when the login asks for it.
#include "chat/positions/ValidateChat.h"

#include "chat/customer/ChatCustomerFields.h"
#include "chat/customer/ChatCustomerInfoStatement.h"
#include "chat/customer/ChatCustomerTexts.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/pages/ChatCustomerInfoLayout.h"
#include "chat/view/pages/ChatFormHandlers.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "ui/shell/reads/CustomerInfoTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <tuple>

namespace {

// The customer-data slots: read-only values, editable values and the buttons.
constexpr int vFixedSlots[] = {3, 5, 7, 9, 13, 15};
// Name, e-mail, document, order and external code, the slots FieldValues reads back. The phone in
// slot 15 is among the fixed ones: the agent cannot edit it, yet it is stored with the others.
constexpr int vEditableSlots[] = {17, 19, 21, 23, 25};
constexpr int nPhoneSlot = 15;
constexpr int nEditSlot = 26;
constexpr int nSaveSlot = 27;
constexpr int nCancelSlot = 28;
constexpr int nFirstFieldBelowTitle = 40;
constexpr int nFieldPitch = 37;

QLineEdit *SlotEdit(const ChatPositionView &view, int nSlot)
{
    // The cast gives null for an empty slot or another kind of widget, so callers test the result.
    // The slot number itself is not checked and must lie within the array.
    return qobject_cast<QLineEdit *>(view.MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)]);
}

QString SlotText(const ChatPositionView &view, int nSlot)
{
    const QLineEdit *edit = SlotEdit(view, nSlot);
    return edit ? edit->text() : QString();
}

QAbstractButton *SlotButton(const ChatPositionView &view, int nSlot)
{
    return qobject_cast<QAbstractButton *>(view.MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)]);
}

// The buttons of both sub-pages: Edit as asked, Save and Cancel the other way.
void SetEditing(const ChatPositionView &view, bool bEditEnabled, bool bSaveEnabled)
{
    for (const auto &[nSlot, sRole, bEnabled] :
         {std::tuple{nEditSlot, "cmdChatViewAdditionalFieldEdit", bEditEnabled},
          std::tuple{nSaveSlot, "cmdChatViewAdditionalFieldSave", bSaveEnabled},
          std::tuple{nCancelSlot, "cmdChatViewAdditionalFieldCancel", bSaveEnabled}}) {
        // A button missing from one sub-page is passed over, and its counterpart on the other is
        // still set.
        if (QAbstractButton *button = SlotButton(view, nSlot))
            button->setEnabled(bEnabled);
        if (auto *button = view.Find<QAbstractButton>(sRole))
            button->setEnabled(bEnabled);
    }
}

QString DirectionText(TChatDirection_OPT tDirection)
{
    switch (tDirection) {
    case CHAT_OUTGOING: return Tr(untChatCustomerTexts::DIRECTION_OUTGOING);
    case CHAT_INCOMING: return Tr(untChatCustomerTexts::DIRECTION_INCOMING);
    // A direction that is neither outgoing nor incoming leaves the field empty.
    default: return QString();
    }
}

// What the fields hold, phone and document without separators.
TChatCustomerInfoUpdate FieldValues(const ChatPositionView &view)
{
    TChatCustomerInfoUpdate update;
    update.sTelefone = TUtil::StripSeparators(SlotText(view, nPhoneSlot));
    update.sNome = SlotText(view, 17);
    update.sEMail = SlotText(view, 19);
    update.sDocumento = TUtil::StripSeparators(SlotText(view, 21));
    update.sPedido = SlotText(view, 23);
    update.sCodigoExterno = SlotText(view, 25);
    // The edit at index k belongs to the custom field at index k of the chat's record, and the
    // update keeps that pairing.
    for (std::size_t k = 0; k < update.vCampos.size(); ++k)
        update.vCampos[k] = view.txtChatViewAdditionalFieldValue[k]->text();
    return update;
}

} // namespace

// Fills the view from the position's record and sets the buttons to their starting state. It
// serves both a chat that starts and a cancelled edit, so whatever the agent typed into the shown
// fields is replaced by the record's values.
bool TValidateChat::PresentCustomerInfo(int nChatPos)
{
    return ValidateChatGuard("PresentCustomerInfo", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        const TChatControl &chat = ChatPosition(nChatPos);
        // The order of the values matters: FieldValues later reads the phone and the five values
        // after it back from slots 15 to 25.
        TUtil::SetGenericMainCustomerInfoFields(
            view->MyGenericMainCustomerInfoFields,
            {ChatChannelText(chat.tChannelType), DirectionText(chat.tChatDirection), chat.sCampaignID, chat.sMailingID,
             ChatCustomerCode(chat), chat.sPhone, chat.sName, chat.sEMail, chat.sDocument, chat.sOrder,
             chat.sExternalCod});
        // Brings the page back to its top, so the scroll position left by earlier use does not
        // hide the first values.
        view->pnlChatViewCustom->verticalScrollBar()->setValue(0);
        // The shown fields one under the other, the first 40 pixels under the title.
        QWidget *title = view->Find<QWidget>("lblChatViewAdditionalTitle");
        int nCaptionTop = title->y() + nFirstFieldBelowTitle;
        bool bAnyShown = false;
        for (std::size_t k = 0; k < chat.sCustomFieldValue.size(); ++k) {
            const TChatCustomField field = SplitChatCustomField(chat.sCustomFieldValue[k]);
            QLabel *caption = view->lblChatViewAdditionalFieldDesc[k];
            QLineEdit *value = view->txtChatViewAdditionalFieldValue[k];
            // Visibility is set for every field, shown or not, because the same widgets serve one
            // chat after another.
            caption->setVisible(field.bActive);
            value->setVisible(field.bActive);
            if (!field.bActive)
                continue;
            caption->move(caption->x(), nCaptionTop);
            // The edit stands 5 pixels higher than its caption, and only the vertical place
            // changes; each keeps its own x.
            value->move(value->x(), nCaptionTop - 5);
            // Moves on only for active fields, so hidden ones leave no gap. With the title at y =
            // 100 and only the first and third fields active, their captions stand at 140 and 177.
            nCaptionTop += nFieldPitch;
            bAnyShown = true;
            // A field without a name keeps the text its caption already has.
            if (!field.sName.trimmed().isEmpty())
                caption->setText(field.sName);
            // Has to follow setText, since the label's size depends on its text.
            caption->adjustSize();
            value->setText(field.sValue);
        }
        // Comes after the loop, when every shown field has its final place.
        if (bAnyShown)
            ResizeChatCustomerInfo(*view);
        title->setVisible(bAnyShown);
        view->pnlChatViewAdditionalTitle->setVisible(bAnyShown);
        const bool bAutoSave = MyLoginConf.bChatAutoSalvarHistoricoContato;
        // With automatic saving the fields are open for editing from the start, and no press on
        // Edit is needed.
        if (bAutoSave)
            SetCustomerInfoReadOnly(nChatPos, false);
        // With automatic saving all three buttons are disabled; otherwise only Edit is enabled,
        // and Save and Cancel wait until it is pressed.
        SetEditing(*view, !bAutoSave, false);
        return true;
    });
}

bool TValidateChat::SetCustomerInfoReadOnly(int nChatPos, bool bReadOnly)
{
    return ValidateChatGuard("SetCustomerInfoReadOnly", false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return false;
        // The fixed slots are locked on every call, even when bReadOnly is false, so opening the
        // data for editing never opens these.
        for (int nSlot : vFixedSlots)
            if (QLineEdit *edit = SlotEdit(*view, nSlot))
                edit->setReadOnly(true);
        for (int nSlot : vEditableSlots)
            if (QLineEdit *edit = SlotEdit(*view, nSlot))
                edit->setReadOnly(bReadOnly);
        // The custom fields follow the same switch as the editable slots, whether they are visible
        // or not.
        for (QLineEdit *edit : view->txtChatViewAdditionalFieldValue)
            edit->setReadOnly(bReadOnly);
        return true;
    });
}

// Stores the fields without being asked, when the login has automatic saving on. True also covers
// the cases with nothing to do: the setting is off, the position has no view, or the fields are
// empty. It therefore does not prove that a write took place.
bool TValidateChat::AutoSaveCustomerInfo(int nChatPos)
{
    return ValidateChatGuard("AutoSaveCustomerInfo", false, [&] {
        if (!MyLoginConf.bChatAutoSalvarHistoricoContato)
            return true;
        ChatPositionView *view = PositionView(nChatPos);
        if (!view)
            return true;
        const TChatCustomerInfoUpdate update = FieldValues(*view);
        // The phone is left out of the test because the agent cannot edit it: a chat with a phone
        // and nothing else is not written.
        bool bEmpty = update.sNome.isEmpty() && update.sEMail.isEmpty() && update.sDocumento.isEmpty() &&
                      update.sPedido.isEmpty() && update.sCodigoExterno.isEmpty();
        for (const QString &sValue : update.vCampos)
            bEmpty = bEmpty && sValue.isEmpty();
        if (bEmpty)
            return true;
        // On success the position's record has been brought up to date by the same call, so
        // nothing is left to copy here.
        if (UpdateChatCustomerInfo(nChatPos, ChatPosition(nChatPos).nCtrlID, update))
            return true;
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untCustomerInfoTexts::MSG_3060), nTrayNoticeSeconds);
        return false;
    });
}

// Opens the fields and swaps the buttons, so that Save and Cancel become the only ways on. Nothing
// is stored or remembered at this point: Cancel later goes back to the position's record.
void TValidateChat::cmdChatViewMainFieldsEditClick(int nChatPos, const QWidget *sender)
{
    ChatFormHandler("cmdChatViewMainFieldsEditClick", [&] {
        ChatPositionView *view = PositionView(nChatPos);
        // The sender is the button that was clicked. Save and Cancel make the same test, so a
        // click from a disabled button has no effect in any of the three.
        if (!view || !sender || !sender->isEnabled())
            return false;
        SetCustomerInfoReadOnly(nChatPos, false);
        SetEditing(*view, false, true);
        return true;
    });
}

// Locks the fields, stores their values and returns the buttons to Edit. When storing fails, the
// agent is told and then led into the Cancel handler.
void TValidateChat::cmdChatViewMainFieldsSaveClick(int nChatPos, const QWidget *sender)
{
    ChatFormHandler("cmdChatViewMainFieldsSaveClick", [&] {
        ChatPositionView *view = PositionView(nChatPos);
        if (!view || !sender || !sender->isEnabled())
            return false;
        // Locked before the write, because the write waits for the database and the fields should
        // not change under a save in progress. Locking does not alter their text, which is read
        // right after.
        SetCustomerInfoReadOnly(nChatPos, true);
        if (!UpdateChatCustomerInfo(nChatPos, ChatPosition(nChatPos).nCtrlID, FieldValues(*view))) {
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untCustomerInfoTexts::MSG_3048), nTrayNoticeSeconds);
            // Passes the Cancel button as the sender, since the handler refuses a null or disabled
            // one. It is still enabled here because SetEditing has not yet run.
            cmdChatViewMainFieldsCancelClick(nChatPos, SlotButton(*view, nCancelSlot));
            return false;
        }
        // Reached only after a successful save; Edit is then the one enabled button again.
        SetEditing(*view, true, false);
        return true;
    });
}

// Asks first and, on a yes, puts the record's values back into the fields. An answer other than
// yes leaves fields and buttons as they are.
void TValidateChat::cmdChatViewMainFieldsCancelClick(int nChatPos, const QWidget *sender)
{
    const char *sHandler = "cmdChatViewMainFieldsCancelClick";
    ChatFormHandler(sHandler, [&] {
        if (!PositionView(nChatPos) || !sender || !sender->isEnabled())
            return false;
        // Kept from before the question, as the position number alone cannot tell one chat from
        // the next in the same place.
        const qint64 nHistID = ChatPosition(nChatPos).nHistID;
        if (ChatFormAsked(sHandler, untCustomerInfoTexts::MSG_6024) != TAnswer::Yes)
            return false;
        // The chat may have ended while the question was open: the freed position, or its next chat, stays as it is.
        if (ChatPosition(nChatPos).nHistID != nHistID) {
            WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING,
                     QStringLiteral("The chat ended while the question was open: nothing changed."));
            return false;
        }
        // Locking comes before presenting: with automatic saving on, PresentCustomerInfo opens the
        // fields again, and the reverse order would undo that.
        SetCustomerInfoReadOnly(nChatPos, true);
        // Refills the fields from the record, which a failed save has not changed, and sets the
        // buttons back as well.
        return PresentCustomerInfo(nChatPos);
    });
}

// Connects each of the three handlers to two buttons, the one in the customer data slots and the
// one found by name among the additional fields. Either press then acts on the whole set of
// values.
void TValidateChat::ConnectCustomerInfoHandlers(ChatPositionView &view)
{
    const int nChatPos = view.Position();
    using Handler = void (TValidateChat::*)(int, const QWidget *);
    // Each row ties a slot and a name to one handler, so another action needs just another row.
    const std::tuple<int, const char *, Handler> vButtons[] = {
        {nEditSlot, "cmdChatViewAdditionalFieldEdit", &TValidateChat::cmdChatViewMainFieldsEditClick},
        {nSaveSlot, "cmdChatViewAdditionalFieldSave", &TValidateChat::cmdChatViewMainFieldsSaveClick},
        {nCancelSlot, "cmdChatViewAdditionalFieldCancel", &TValidateChat::cmdChatViewMainFieldsCancelClick}};
    // The button is captured along with the position and passed to the handler, which checks
    // whether that very button is enabled. A button that is not there is passed over.
    for (const auto &[nSlot, sRole, handler] : vButtons)
        for (QAbstractButton *button : {SlotButton(view, nSlot), view.Find<QAbstractButton>(sRole)})
            if (button)
                QObject::connect(button, &QAbstractButton::clicked, &view,
                                 [this, nChatPos, button, handler] { (this->*handler)(nChatPos, button); });
}
