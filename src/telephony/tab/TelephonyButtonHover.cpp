/*
 * Swaps a button's picture when the pointer enters or leaves it. TelephonyButtonHover filters the
 * events of the buttons named in vWatched, collects the current state through CurrentHoverFacts
 * and asks HoverImage for a picture index; no index means the button stays as it is. HoverImage
 * works purely from its arguments, so its rules can be checked without any window. The facts are
 * read anew for each event, which matters because a call may start or end while the pointer rests
 * on a button.
 */
#include "telephony/tab/TelephonyButtonHover.h"

#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"

#include <QEvent>
#include <QWidget>

namespace {

// Each name here needs its own branch in HoverImage; without one the button is watched but keeps
// its picture.
constexpr const char *vWatched[] = {"imgTelephonyDND",        "imgTelephonyHold",    "imgTelephonyRecord",
                                    "imgTelephonyVoiceMail",  "imgTelephonyDialHangup", "imgTelephonyMicMute",
                                    "imgTelephonyConfig",     "imgTelephonyCallRingingAnswer",
                                    "imgTelephonyCallRingingReject"};

// A picture pair taken under a condition: enter shows nHover, leave nNormal.
std::optional<int> Pair(bool bEnter, bool bCondition, int nNormal, int nHover)
{
    if (!bCondition)
        return std::nullopt;
    return bEnter ? nHover : nNormal;
}

// The dial button hangs up during a call or while dialing, and also when the line is back to
// online but the transfer is still in TRANSFER_INCALL_A_ABORT.
bool IsHangUpButton(const THoverFacts &facts)
{
    return facts.tSIPState == STATE_INCALL || facts.tSIPState == STATE_DIALING
           || (facts.tSIPState == STATE_ONLINE && facts.tTransferState == TRANSFER_INCALL_A_ABORT);
}

std::optional<int> RecordImage(bool bEnter, int nShown, bool bEnabled, bool bInRec)
{
    // The pictures come in two pairs, 6 and 7 while off, 145 and 146 while on. The choice starts
    // from the picture shown, so any other index is left alone.
    constexpr int nOff = 6, nOffHover = 7, nOn = 145, nOnHover = 146;
    if (!bEnabled)
        return std::nullopt;
    if (bEnter)
        return nShown == nOff ? std::optional(nOffHover) : nShown == nOn ? std::optional(nOnHover) : std::nullopt;
    // If recording began under the pointer while 7 was showing, bInRec blocks the return to 6 and
    // the picture stays for the state change to set.
    if (nShown == nOffHover && !bInRec)
        return nOff;
    return nShown == nOnHover ? std::optional(nOn) : std::nullopt;
}

std::optional<int> DialHangUpImage(bool bEnter, bool bEnabled, const THoverFacts &facts)
{
    if (facts.bDialPadBlocked)
        return std::nullopt;
    const bool bHangUp = IsHangUpButton(facts);
    if (bEnter && bEnabled)
        return bHangUp ? 34 : 32;
    // Leaving follows the line state of that moment, not the picture shown: entered while idle
    // (32), left after dialing began, the button gets 33. A disabled button gets its normal
    // picture on entering too.
    return bHangUp ? 33 : 31;
}

} // namespace

std::optional<int> HoverImage(const QString &sButton, bool bEnter, int nShown, bool bEnabled, bool bVisible,
                              const THoverFacts &facts)
{
    if (sButton == u"imgTelephonyDND")
        return Pair(bEnter, facts.bDNDButtonOffered && !facts.bInDND && !facts.bInManualDND, 2, 3);
    if (sButton == u"imgTelephonyHold")
        return Pair(bEnter, facts.bHoldButtonOffered && bEnabled && !facts.bInHold, 4, 5);
    if (sButton == u"imgTelephonyRecord")
        return RecordImage(bEnter, nShown, bEnabled, facts.bInRec);
    // The offer counts on entering only, so a button already showing 21 still returns to 20 if the
    // offer is withdrawn meanwhile.
    if (sButton == u"imgTelephonyVoiceMail")
        return Pair(bEnter, bEnabled && (!bEnter || facts.bVoiceMailOffered), 20, 21);
    if (sButton == u"imgTelephonyDialHangup")
        return DialHangUpImage(bEnter, bEnabled, facts);
    // 139 is also the muted picture set by TelephonyAudioControl. While muted the condition fails,
    // so leaving the button does not put 138 back over it.
    if (sButton == u"imgTelephonyMicMute")
        return Pair(bEnter, facts.bMuteButtonOffered && bVisible && !facts.bInMicMute, 138, 139);
    if (sButton == u"imgTelephonyConfig")
        return Pair(bEnter, true, 73, 74);
    if (sButton == u"imgTelephonyCallRingingAnswer")
        return Pair(bEnter, true, 0, 1);
    if (sButton == u"imgTelephonyCallRingingReject")
        return Pair(bEnter, true, 2, 3);
    return std::nullopt;
}

THoverFacts CurrentHoverFacts()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    THoverFacts facts;
    facts.bDNDButtonOffered = MyLoginConf.bFoneExibirBotaoDND;
    facts.bHoldButtonOffered = MyLoginConf.bFoneExibirBotaoHold;
    facts.bMuteButtonOffered = MyLoginConf.bFoneExibirBotaoMute;
    facts.bVoiceMailOffered = MyLoginConf.bFoneVoiceMailAct;
    facts.bInDND = tel.bInDND;
    facts.bInManualDND = tel.bInManualDND;
    facts.bInHold = tel.bInHold;
    facts.bInRec = tel.bInRec;
    facts.bInMicMute = tel.bInMicMute;
    facts.bDialPadBlocked = MyWindowComponentInfo.MyPanelTelephonyInfo.bDialPadBlocked;
    facts.tSIPState = tel.tSIPState;
    facts.tTransferState = tel.MyTransferCallInfo.tTransferState;
    return facts;
}

// The search runs once and skips names it does not find, so the buttons must exist under parent
// before this object is made. Parent owns the filter.
TelephonyButtonHover::TelephonyButtonHover(QWidget &parent) : QObject(&parent)
{
    for (const char *sName : vWatched)
        if (auto *button = parent.findChild<IndexedImage *>(QString::fromLatin1(sName)))
            button->installEventFilter(this);
}

bool TelephonyButtonHover::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return QObject::eventFilter(watched, event);
    if (auto *button = qobject_cast<IndexedImage *>(watched)) {
        const std::optional<int> image =
            HoverImage(button->objectName(), event->type() == QEvent::Enter, button->ImageIndex(),
                       button->isEnabled(), button->isVisible(), CurrentHoverFacts());
        if (image)
            button->SetImageIndex(*image);
    }
    // The event is passed on after the picture change, so the button still handles its own enter
    // and leave.
    return QObject::eventFilter(watched, event);
}
