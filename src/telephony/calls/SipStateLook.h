#pragma once

// What a line state looks like on the telephony tab and what it records on
// the server: decisions kept apart from the tab so they can be read, and
// tested, as tables.

#include "core/records/Enumerations.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <array>

struct TTelephonyInfo;

// How SetState refreshes the call-information panel for a state.
enum class TCallPanelRefresh { None, CallInProgress, RejectedCallOnly };

struct TSipStateLook {
    QString sStatus;
    QColor clPanel;
    // The status label turns white; otherwise it keeps its colour.
    bool bWhiteFont = false;
    // The toolbar's telephony image, -1 when left as it is.
    int nToolbarImage = -1;
    TSIPStateMachine_OPT tRecorded = SIP_STATE_NONE;
    TCallPanelRefresh tRefresh = TCallPanelRefresh::None;
    // The main window comes forward for a ringing call.
    bool bBringForward = false;
};

// The eight values a SIP state record carries, gathered from the call.
struct TSipStateParams {
    QString sParam1;
    QString sParam2;
    QString sParam3;
    QString sParam4;
    int nParam5 = 0;
    QString sParam6;
    QString sParam7;
    QString sParam8;
};

TSipStateLook SipStateLook(const TTelephonyInfo &tel, bool bFoneAct, const QString &sDialStatus);
TSipStateParams SipStateParams(const TTelephonyInfo &tel);
// The texts of the server record: who ended the call travels only with the
// start of a wrap-up.
std::array<QString, 8> SipStateRecordTexts(TSIPStateMachine_OPT tType, const TSipStateParams &params);

// The agent's switches that decide which call buttons may ever work.
struct TCallButtonSwitches {
    bool bFoneExibirBotaoMute = false;
    bool bFoneExibirBotaoHold = false;
    bool bFoneMeetMeAct = false;
    bool bFoneSpyAct = false;
    bool bFoneVoiceMailAct = false;
    bool bFoneDialpadAct = false;
    int nAgentePerfilTipo = 0;
};

// The state of the call buttons, dial pad and audio controls: enabled flags by
// control name (the later entry of a name wins), and the few other properties.
struct TCallControlsState {
    QMap<QString, bool> vEnabled;
    bool bRouteReadOnly = true;
    bool bNumberReadOnly = true;
    int nDialHangupImage = 31;
    bool bMicMuteVisible = false;
};

TCallControlsState CallControlsState(const TTelephonyInfo &tel, const TCallButtonSwitches &switches, bool bBlock);
