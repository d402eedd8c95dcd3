/*
 * Turns a character typed while a dial pad is open into calls on that pad's hooks: sending digits,
 * clearing, dialling or hanging up, closing panels, and copying or pasting. State shared through
 * MyAppControl decides whether Enter may act, and a hook that is not set is passed over.
 * Characters that were acted on stay in cKey; the rest are set to null.
 */
#include "ui/shell/keys/MainWindowKeys.h"

#include "core/records/Variables.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

namespace {

// Plain ASCII digits only: QChar::isDigit would also let in the decimal digits of other scripts.
bool IsDialCharacter(QChar cKey)
{
    return (cKey >= QLatin1Char('0') && cKey <= QLatin1Char('9')) || cKey == QLatin1Char('*') ||
           cKey == QLatin1Char('#');
}

} // namespace

// The characters typed on a dial pad that lets keys through: the controls'
// own handlers do the work; any character that is none of theirs is swallowed.
void MainWindowKeys::TypeDialPadCharacter(const TOpenDialPad &pad, QChar &cKey)
{
    const TDialPadKeyHooks &hooks = pad.hooks;
    const auto sendDigit = [&](QChar cDigit) {
        if (hooks.SendDigit)
            hooks.SendDigit(pad.nPosition, cDigit);
    };
    const auto clear = [&](int nTag) {
        if (hooks.ClearClick)
            hooks.ClearClick(nTag);
    };
    const auto dialHangup = [&] {
        if (hooks.DialHangupClick)
            hooks.DialHangupClick(pad.nPosition);
    };
    const TTelephonyInfo &telephony = MyAppControl.MyTelephonyInfo;
    // pad.nPosition must be an index of MyChatControl even for a telephone pad, because the
    // reference is taken before bChat is looked at.
    const TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[static_cast<std::size_t>(pad.nPosition)];

    switch (cKey.unicode()) {
    case KeyChar::cCopy: {
        QComboBox *box = hooks.NumberBox ? hooks.NumberBox(pad.nPosition) : nullptr;
        if (box && box->lineEdit())
            QGuiApplication::clipboard()->setText(box->lineEdit()->selectedText());
        return;
    }
    case KeyChar::cPaste: {
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        if (!clipboard || !clipboard->hasText()) {
            cKey = QChar();
            return;
        }
        const QString sText = clipboard->text();
        // Formatting is dropped on the way: "(11) 55-01#" sends 1, 1, 5, 5, 0, 1 and #.
        for (QChar cPasted : sText)
            if (IsDialCharacter(cPasted))
                sendDigit(cPasted);
        return;
    }
    case KeyChar::cEnter:
        if (!pad.bChat) {
            // A ringing call passes whatever else is going on; an online line must have no
            // transfer and no classification open.
            const bool bMayDial = telephony.tSIPState == STATE_ONLINE &&
                                  telephony.MyTransferCallInfo.tTransferState == TRANSFER_NONE &&
                                  !telephony.bInCallClassification && !telephony.bInCallAutoClassification;
            if (telephony.tSIPState == STATE_RINGING || bMayDial)
                dialHangup();
        } else if ((chat.tChatState == CHAT_STATE_ONLINE || chat.tChatState == CHAT_STATE_REQUESTED) &&
                   !chat.bInChatClassification) {
            dialHangup();
        }
        return;
    case KeyChar::cEscape:
        // The ringing call is rejected before the panels close; the panels close on a chat pad
        // too.
        if (!pad.bChat && telephony.tSIPState == STATE_RINGING && Hooks.imgTelephonyCallRingingRejectClick)
            Hooks.imgTelephonyCallRingingRejectClick();
        if (hooks.CloseDynamicPanels)
            hooks.CloseDynamicPanels();
        return;
    case '.':
        clear(1);
        return;
    case KeyChar::cBackspace:
        clear(0);
        return;
    default:
        if (IsDialCharacter(cKey))
            sendDigit(cKey);
        else
            cKey = QChar();
    }
}
