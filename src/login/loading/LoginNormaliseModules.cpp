/*
 * Corrects the chat, messaging, pause, alarm and CRM settings of MyLoginConf in place and copies
 * the notification switches to MyAppControl. A missing time or text is filled with a default only
 * when the switches above it are on, so the times and texts of a feature that is off stay as read.
 * Other unusable settings are replaced or switched off, while a wrong number of chat positions and
 * a failed restrictive pause are collected as messages. DeriveMessagingChannels must run before
 * NormaliseCrm, which reads the messaging switch it computes.
 */
#include "core/records/Variables.h"
#include "login/loading/LoginNormaliseSteps.h"
#include "login/loading/LoginNormaliseTexts.h"

#include <utility>

namespace {

using namespace untTranslateLoginNormalise;
using namespace LoginNormalise;

// Reached only through NormaliseChat, after the number of chat positions has been accepted.
void NormaliseChatTimes()
{
    TLoginConf &c = MyLoginConf;
    const bool bAfterChatPause = c.bChatAct && c.bChatPausaPosAtendimentoAct;
    DefaultWhenNotPositive(bAfterChatPause && c.bChatPausaPosAtendimentoTimerAct, c.nChatPausaPosAtendimentoTimerTmp,
                           "nChatPausaPosAtendimentoTimerTmp", 50);
    // The popup does not depend on the timer switch here, so its time and text are filled even
    // when the timer is off.
    const bool bPopup = bAfterChatPause && c.bChatPausaPosAtendimentoPopupAct;
    DefaultWhenNotPositive(bPopup, c.nChatPausaPosAtendimentoPopupTmp, "nChatPausaPosAtendimentoPopupTmp", 10);
    DefaultWhenEmpty(bPopup, c.sChatPausaPosAtendimentoPopupMsg, "sChatPausaPosAtendimentoPopupMsg",
                     TEXT_AVAILABLE_SOON);
    const bool bHoldAlarm = c.bChatAct && c.bChatAlarmHoldAct;
    DefaultWhenNotPositive(bHoldAlarm, c.nChatAlarmHoldTmp, "nChatAlarmHoldTmp", 30);
    DefaultWhenEmpty(bHoldAlarm, c.sChatAlarmHoldMsg, "sChatAlarmHoldMsg", TEXT_CHAT_HOLD_ALARM);
}

// Channel switches of the offline messages and the numbers the server knows them by.
constexpr std::pair<bool TLoginConf::*, int> vChannels[] = {
    {&TLoginConf::bMensageriaMailAct, 1},     {&TLoginConf::bMensageriaSMSAct, 2},
    {&TLoginConf::bMensageriaFormAct, 3},     {&TLoginConf::bMensageriaWSAct, 4},
    {&TLoginConf::bMensageriaPBXAct, 5},      {&TLoginConf::bMensageriaFacebookAct, 6},
    {&TLoginConf::bMensageriaTwitterAct, 7},  {&TLoginConf::bMensageriaInstagramAct, 8},
};

// Here the popup is nested under the timer: with the timer off, an empty popup time or text is
// left alone.
void NormaliseLoginPause()
{
    TLoginConf &c = MyLoginConf;
    const bool bTimer = c.bPausaLoginAct && c.bPausaLoginTimerAct;
    DefaultWhenNotPositive(bTimer, c.nPausaLoginTimerTmp, "nPausaLoginTimerTmp", 50);
    const bool bPopup = bTimer && c.bPausaLoginPopupAct;
    DefaultWhenNotPositive(bPopup, c.nPausaLoginPopupTmp, "nPausaLoginPopupTmp", 10);
    DefaultWhenEmpty(bPopup, c.sPausaLoginPopupMsg, "sPausaLoginPopupMsg", TEXT_AVAILABLE_SOON);
}

void NormaliseAfterCallPause()
{
    TLoginConf &c = MyLoginConf;
    // The main switch goes off first, so the defaults below are skipped for a pause that covers no
    // kind of call.
    if (c.bPausaPosAtendimentoAct && !c.bPausaPosAtendimentoInternaAct && !c.bPausaPosAtendimentoEntranteAct &&
        !c.bPausaPosAtendimentoSainteAct) {
        c.bPausaPosAtendimentoAct = false;
        LogChange(QStringLiteral("MyLoginConf.bPausaPosAtendimentoAct will be disabled, because Internal, Incoming "
                                 "and Outgoing Pause is disabled..."));
    }
    DefaultWhenNotPositive(c.bPausaPosAtendimentoAct && c.bPausaPosAtendimentoTimerAct,
                           c.nPausaPosAtendimentoTimerTmp, "nPausaPosAtendimentoTimerTmp", 50);
    const bool bPopup = c.bPausaPosAtendimentoAct && c.bPausaPosAtendimentoPopupAct;
    DefaultWhenNotPositive(bPopup, c.nPausaPosAtendimentoPopupTmp, "nPausaPosAtendimentoPopupTmp", 10);
    DefaultWhenEmpty(bPopup, c.sPausaPosAtendimentoPopupMsg, "sPausaPosAtendimentoPopupMsg", TEXT_AVAILABLE_SOON);
}

// Each time and text is filled on its own: with the attendance alarm on, times of 90, 0 and 700
// become 90, 300 and 700.
void NormaliseAlarms()
{
    TLoginConf &c = MyLoginConf;
    DefaultWhenNotPositive(c.bPausaAtivaSLAAct, c.nPausaAtivaSLATmp, "nPausaAtivaSLATmp", 10);
    DefaultWhenEmpty(c.bPausaAtivaSLAAct, c.sPausaAtivaSLAMsg, "sPausaAtivaSLAMsg", TEXT_ACTIVE_PAUSE_EXPIRED);
    const bool bAttendance = c.bAlarmeAtendimentoAct;
    DefaultWhenNotPositive(bAttendance, c.nAlarmeAtendimento1Tmp, "nAlarmeAtendimento1Tmp", 120);
    DefaultWhenEmpty(bAttendance, c.sAlarmeAtendimento1Msg, "sAlarmeAtendimento1Msg", TEXT_ATTENDANCE_ALARM_1);
    DefaultWhenNotPositive(bAttendance, c.nAlarmeAtendimento2Tmp, "nAlarmeAtendimento2Tmp", 300);
    DefaultWhenEmpty(bAttendance, c.sAlarmeAtendimento2Msg, "sAlarmeAtendimento2Msg", TEXT_ATTENDANCE_ALARM_2);
    DefaultWhenNotPositive(bAttendance, c.nAlarmeAtendimento3Tmp, "nAlarmeAtendimento3Tmp", 600);
    DefaultWhenEmpty(bAttendance, c.sAlarmeAtendimento3Msg, "sAlarmeAtendimento3Msg", TEXT_ATTENDANCE_ALARM_3);
    DefaultWhenNotPositive(c.bFoneAlarmHoldAct, c.nFoneAlarmHoldTmp, "nFoneAlarmHoldTmp", 30);
    DefaultWhenEmpty(c.bFoneAlarmHoldAct, c.sFoneAlarmHoldMsg, "sFoneAlarmHoldMsg", TEXT_PHONE_HOLD_ALARM);
    DefaultWhenNotPositive(c.bFoneAlarmMuteAct, c.nFoneAlarmMuteTmp, "nFoneAlarmMuteTmp", 30);
    DefaultWhenEmpty(c.bFoneAlarmMuteAct, c.sFoneAlarmMuteMsg, "sFoneAlarmMuteMsg", TEXT_MUTE_ALARM);
    // The last two alarms have only a text to fill; no time is checked for them.
    DefaultWhenEmpty(c.bScheduleWorktimeAct, c.sScheduleWorktimeMsg, "sScheduleWorktimeMsg", TEXT_AUTOMATIC_LOGOUT);
    DefaultWhenEmpty(c.bAlarmePausaAutoAct, c.sAlarmePausaAutoMsg, "sAlarmePausaAutoMsg", TEXT_AUTOMATIC_PAUSE);
}

// The switch off, with the code message logged, when the switch and its
// condition both hold.
void SwitchOff(bool &bSwitch, bool bCondition, const TTextTriple &message)
{
    // A switch that is already off logs nothing, even when its condition holds.
    if (bSwitch && bCondition) {
        bSwitch = false;
        LogApplied(message);
    }
}

void NormaliseContacts()
{
    TLoginConf &c = MyLoginConf;
    if (!c.bContactsAct)
        return;
    // The comparison minds letter case, so asc is also replaced by ASC.
    if (c.sAgendaOrdenarContato != QLatin1StringView("ASC") && c.sAgendaOrdenarContato != QLatin1StringView("DESC")) {
        c.sAgendaOrdenarContato = QStringLiteral("ASC");
        LogApplied(MSG_2063);
    }
    SwitchOff(c.bAgendaContatoOrigemAct, c.sAgendaContatoOrigemCanais.trimmed().isEmpty(), MSG_2064);
    // Built once and kept for later calls. The search minds letter case, so cpf is not found and
    // the default CPF is set.
    static const QStringList vIndexes{QStringLiteral("NOME"), QStringLiteral("CPF"), QStringLiteral("COD"),
                                      QStringLiteral("MAIL"), QStringLiteral("FONE")};
    if (!vIndexes.contains(c.sAgendaContatoIndexar))
        SetDefault(c.sAgendaContatoIndexar, "sAgendaContatoIndexar", QStringLiteral("CPF"));
}

void NormaliseLeadsAndProposals()
{
    TLoginConf &c = MyLoginConf;
    if (c.bLeadsAct) {
        SwitchOff(c.bAgendaLeadOrigemAct, c.sAgendaLeadOrigemCanais.trimmed().isEmpty(), MSG_2075);
        // Zero counts as unusable here: a stock of 0 becomes 5 and a goal of 0 becomes 10.
        if (c.nAgendaLeadEstoqueMin <= 0) {
            c.nAgendaLeadEstoqueMin = 5;
            LogApplied(MSG_2077);
        }
        if (c.nAgendaLeadMetaMin <= 0) {
            c.nAgendaLeadMetaMin = 10;
            LogApplied(MSG_2105);
        }
        // The two automatic delays are checked only when their own switch is on, and are set to 60
        // without a log line.
        if (c.bAgendaLeadAutoOpenAct && c.nAgendaLeadAutoOpenTmp <= 0)
            c.nAgendaLeadAutoOpenTmp = 60;
        if (c.bAgendaLeadAutoDialAct && c.nAgendaLeadAutoDialTmp <= 0)
            c.nAgendaLeadAutoDialTmp = 60;
    }
    if (c.bProposalsAct && c.nProposalsMinimumStock <= 0) {
        c.nProposalsMinimumStock = 5;
        LogApplied(MSG_2082);
    }
}

} // namespace

namespace LoginNormalise {

void NormaliseChat()
{
    if (!MyLoginConf.bChatAct)
        return;
    // With an impossible number of positions the chat times are left unchecked.
    if (MyLoginConf.nChatSalasQde < 1 || MyLoginConf.nChatSalasQde > 10) {
        // The fault is collected for the box at the end of the loading, and the number itself is
        // not changed.
        Collect(MSG_2070);
        return;
    }
    NormaliseChatTimes();
}

// The module switch read from the row is discarded and worked out again from the channels. With
// bMensageriaMailAct and bMensageriaWSAct on, the list becomes 1,4; with no channel on, the switch
// is off and the list is empty.
void DeriveMessagingChannels()
{
    TLoginConf &c = MyLoginConf;
    c.bMensageriaAct = false;
    QStringList vNumbers;
    for (const auto &[bSwitch, nNumber] : vChannels) {
        if (c.*bSwitch) {
            c.bMensageriaAct = true;
            vNumbers.append(QString::number(nNumber));
        }
    }
    c.sMensageriaCanalIn = vNumbers.join(QLatin1Char(','));
}

void NormalisePausesAndAlarms()
{
    NormaliseLoginPause();
    NormaliseAfterCallPause();
    NormaliseAlarms();
}

void CheckRestrictivePause(const TLockAppCall &lockApp)
{
    if (!MyLoginConf.bPausaRestritiva)
        return;
    // The pause ID is in place before lockApp is called; a false result is collected as MSG_2057.
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("10001");
    if (!lockApp(LOCKAPP_PAUSE_OLDEXPIREDTIME))
        Collect(MSG_2057);
}

void NormaliseCrm()
{
    TLoginConf &c = MyLoginConf;
    // Zero is a valid stock for messages, unlike for leads and proposals, so only a negative
    // number is raised to 0.
    if (c.bMensageriaAct && c.nMensageriaEstoqueMin < 0) {
        c.nMensageriaEstoqueMin = 0;
        LogApplied(MSG_2078);
    }
    NormaliseContacts();
    NormaliseLeadsAndProposals();
}

void CopyNotifications()
{
    const TLoginConf &c = MyLoginConf;
    // The values are copied, not shared, so a switch changed in MyLoginConf after this step does
    // not reach the notifications.
    TNotificationsInfo &n = MyAppControl.MyNotifications;
    n.bFonePopupInfoAct = c.bFonePopupInfoAct;
    n.bFonePopupAudioAct = c.bFonePopupAudioAct;
    n.bFonePlayHangupBeep = c.bFonePlayHangupBeep;
    n.bChatPopupNovasInfoAct = c.bChatPopupNovasInfoAct;
    // A single switch, bChatPopupAudioAct, feeds this field and bChatPopupRespostasAudioAct, while
    // the two info popups have a switch each.
    n.bChatPopupNovasAudioAct = c.bChatPopupAudioAct;
    n.bChatPopupRespostasInfoAct = c.bChatPopupRespostasInfoAct;
    n.bChatPopupRespostasAudioAct = c.bChatPopupAudioAct;
    n.bChatPlayHangupBeep = c.bChatPlayHangupBeep;
    n.bMensageriaPopupInfoAct = c.bMensageriaPopupInfoAct;
    n.bMensageriaPopupAudioAct = c.bMensageriaPopupAudioAct;
    n.bDatebookPopupVencidosInfoAct = c.bDatebookPopupVencidosInfoAct;
    n.bDatebookPopupVencidosAudioAct = c.bDatebookPopupVencidosAudioAct;
    n.bDatebookPopupFuturosInfoAct = c.bDatebookPopupFuturosInfoAct;
    n.bDatebookPopupFuturosAudioAct = c.bDatebookPopupFuturosAudioAct;
}

} // namespace LoginNormalise
