#pragma once

#include "core/records/Enumerations.h"

#include <QObject>
#include <QString>

#include <optional>

// What the hover pictures of the telephony buttons depend on.
struct THoverFacts {
    bool bDNDButtonOffered = false;
    bool bHoldButtonOffered = false;
    bool bMuteButtonOffered = false;
    bool bVoiceMailOffered = false;
    bool bInDND = false;
    bool bInManualDND = false;
    bool bInHold = false;
    bool bInRec = false;
    bool bInMicMute = false;
    bool bDialPadBlocked = false;
    TSIPState_OPT tSIPState = STATE_NONE;
    TTransferState_OPT tTransferState = TRANSFER_NONE;
};

// The picture a button takes when the pointer enters (bEnter) or leaves it,
// from the one it shows; none when it keeps its picture. A button held on
// (do-not-disturb, hold, recording, mute) keeps the picture of its state.
std::optional<int> HoverImage(const QString &sButton, bool bEnter, int nShown, bool bEnabled, bool bVisible,
                              const THoverFacts &facts);

// The facts as the process records hold them now.
THoverFacts CurrentHoverFacts();

// Gives the telephony tab's action and ringing buttons their hover pictures.
class TelephonyButtonHover : public QObject
{
public:
    // Watches every button of parent that has a hover picture.
    explicit TelephonyButtonHover(QWidget &parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
