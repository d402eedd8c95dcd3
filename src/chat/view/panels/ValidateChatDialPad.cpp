// The number an outgoing chat goes to: the dial pad's keys, the clear key and
// the number box, which takes no typing of its own.
#include "chat/positions/ValidateChat.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/panels/ChatDialPad.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/NumberEditing.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace {

QString Prompt()
{
    return Tr(untChatCallTexts::NUMBER_PROMPT);
}

// One record serves the whole window, so the number boxes of all positions and the dial pad share
// the same sDigits and focus flag.
TWindowControlComponentInfo &PadInfo()
{
    return MyWindowComponentInfo.MyPanelChatInfo;
}

bool ShowsPrompt(const QComboBox &box)
{
    return box.currentText() == Prompt() || box.currentText().isEmpty();
}

void ClearPrompt(QComboBox &box)
{
    // Only the exact prompt text is removed, so a number already entered survives. Box and sDigits
    // are emptied together because the next digit is inserted into sDigits, not into the box's
    // text.
    if (box.currentText() != Prompt())
        return;
    PadInfo().sDigits.clear();
    box.setEditText(QString());
}

// Runs the handler for each event the watched control receives; true swallows the event.
class EventHandler : public QObject
{
public:
    EventHandler(QObject *watched, std::function<bool(QEvent *)> onEvent) : QObject(watched), handle(std::move(onEvent))
    {
        // The watched object is also the parent, so the handler is deleted with it and callers
        // need keep no pointer.
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return handle(event); }

private:
    const std::function<bool(QEvent *)> handle;
};

// Characters are the window's keyboard's; the arrows still walk the list.
bool IsTyping(QEvent *event)
{
    // A press that carries no text, such as an arrow key, passes; one that carries text is
    // swallowed, digits and letters alike.
    return event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty();
}

} // namespace

QComboBox *TValidateChat::ShownNumberBox() const
{
    const int nShown = VisiblePosition();
    // With no position visible the index is negative and position 0's box is used.
    const ChatPositionView *view = PositionView(nShown >= 0 ? nShown : 0);
    return view ? view->cboChatViewNumber : nullptr;
}

void TValidateChat::ConnectNumberBox(ChatPositionView &view)
{
    QComboBox *box = view.cboChatViewNumber;
    const auto onEvent = [this, box](QEvent *event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A disabled box takes no press, though its event filter still sees one.
            if (!box->isEnabled())
                return false;
            ValidateChatGuard("cboChatViewNumberClick", false, [&] {
                CloseSlideInPanels();
                PadInfo().bIsFocusedcboNumber = true;
                ClearPrompt(*box);
                return true;
            });
            return false;
        case QEvent::FocusIn:
            PadInfo().bIsFocusedcboNumber = true;
            ClearPrompt(*box);
            return false;
        case QEvent::FocusOut:
            PadInfo().bIsFocusedcboNumber = false;
            if (box->currentText().isEmpty()) {
                PadInfo().sDigits.clear();
                box->setEditText(Prompt());
            }
            return false;
        default:
            return IsTyping(event);
        }
    };
    new EventHandler(box, onEvent);
    // An editable combo box and its inner line edit receive events separately, so a press on the
    // text would be missed if only the box were watched.
    if (box->lineEdit())
        new EventHandler(box->lineEdit(), onEvent);
    // Takes a number picked from the list into sDigits, so that further digits and the clear key
    // edit that number.
    QObject::connect(box, &QComboBox::activated, box, [box] { PadInfo().sDigits = box->currentText(); });
    // The route list is shared while this method runs for each view; the property marks it so that
    // the filter is installed only once.
    if (QComboBox *routes = ChatRouteList(); routes && !routes->property("KeysDropped").toBool()) {
        routes->setProperty("KeysDropped", true);
        new EventHandler(routes, IsTyping);
    }
}

bool TValidateChat::SendDigit(const QString &sDigit)
{
    return ValidateChatGuard("SendDigit", false, [&] {
        QString &sDigits = PadInfo().sDigits;
        // At the longest length the digit is dropped and the call still counts as handled.
        if (sDigits.size() >= NumberEditing::nLongestNumber)
            return true;
        QComboBox *box = ShownNumberBox();
        if (!box || !box->lineEdit())
            return false;
        const QLineEdit *edit = box->lineEdit();
        const bool bPrompt = ShowsPrompt(*box);
        // Caret and selection are read before setEditText, which moves the caret to the end; the
        // caret that Insert returns is put back afterwards. While the prompt shows, the digit goes
        // into an empty text instead of into the prompt.
        const NumberEditing::TEdit typed =
            NumberEditing::Insert(bPrompt ? QString() : sDigits, edit->cursorPosition(), edit->selectionStart(),
                                  int(edit->selectedText().size()), bPrompt, sDigit);
        sDigits = typed.sText;
        box->setEditText(sDigits);
        box->lineEdit()->setCursorPosition(typed.nCaret);
        return true;
    });
}

void TValidateChat::imgChatDPClearClick()
{
    ValidateChatGuard("imgChatDPClearClick", false, [&] {
        ChatDialPad *pad = DialPad();
        QComboBox *box = ShownNumberBox();
        if (!pad || !box || !box->lineEdit())
            return false;
        // Tag is good for one click: it is read, then set back to 0. A 1 passes true to Delete as
        // its last argument, 0 or an unset property passes false, and another value, such as 2,
        // leaves the number as it is.
        const int nTag = pad->imgChatDPClear->property("Tag").toInt();
        pad->imgChatDPClear->setProperty("Tag", 0);
        TWindowControlComponentInfo &info = PadInfo();
        QLineEdit *edit = box->lineEdit();
        // A box without focus gets it with the caret at the end, so the deletion starts from the
        // last digit and not from a caret left there earlier.
        if (!info.bDialPadBlocked && !info.bIsFocusedcboNumber && box->isVisible()) {
            box->setFocus();
            edit->end(false);
        }
        if (box->currentText() == Prompt() || (nTag != 0 && nTag != 1))
            return true;
        const int nCaret = edit->cursorPosition();
        const NumberEditing::TEdit erased = NumberEditing::Delete(info.sDigits, nCaret, edit->selectionStart(),
                                                                  int(edit->selectedText().size()), nTag == 1);
        info.sDigits = erased.sText;
        box->setEditText(info.sDigits.isEmpty() ? Prompt() : info.sDigits);
        if (nCaret > 0)
            edit->setCursorPosition(erased.nCaret);
        return true;
    });
}
