/*
 * Makes the toolbar's module buttons blink from a table that ties each button to its tab, its
 * state counter and the test for whether its module needs the agent. At each tick a table row runs
 * its test, NextBlinkStep advances the counter and decides the paint, and Paint turns that
 * decision into a colour. The counters live in MyHalfSecTimer between ticks, so the step function
 * itself keeps no state.
 */
#include "ui/shell/timers/BlinkTimer.h"

#include "core/records/HalfSecTimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleButton.h"

#include <QApplication>

#include <algorithm>

namespace {

struct TBlinkingButton {
    const char *sPanel;
    const char *sTab;
    // A pointer to member: it picks the counter within MyHalfSecTimer that belongs to this button,
    // so no two buttons may share one.
    std::uint8_t THalfSecTimer::*nState;
    bool (*NeedsAgent)();
    const char *sCondition;
};

bool CallRings()
{
    return MyAppControl.MyTelephonyInfo.tSIPState == STATE_RINGING;
}

bool ChatHasUnreadMessage()
{
    const auto &positions = MyAppControl.MyChatInfo.MyChatControl;
    return std::any_of(positions.begin(), positions.end(), [](const TChatControl &position) {
        return position.tChatState == CHAT_STATE_INCHAT && position.bUnreadedMessage;
    });
}

bool UnreadOfflineMessages()
{
    return MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn;
}

const TBlinkingButton blinkingButtons[] = {
    {"pnlCmdTelephony", "tabTelephony", &THalfSecTimer::nBlinkTelephony, CallRings,
     "MyAppControl.MyTelephonyInfo.tSIPState = STATE_RINGING"},
    {"pnlCmdChat", "tabChat", &THalfSecTimer::nBlinkChat, ChatHasUnreadMessage,
     "MyAppControl.MyChatInfo.MyChatControl[nChatPos].tChatState = CHAT_STATE_INCHAT"},
    {"pnlCmdOfflineMessage", "tabOfflineMessage", &THalfSecTimer::nBlinkOfflineMessage, UnreadOfflineMessages,
     "MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn"},
};

void Paint(ModuleButton &button, TBlinkPaint tPaint)
{
    // The blink colour is the starting value, so None would also paint it; the caller must filter
    // None out first.
    unsigned nColour = nBlinkColour;
    if (tPaint == TBlinkPaint::HoverColour)
        nColour = MyThemeColors.nToolbarHover;
    else if (tPaint == TBlinkPaint::ToolbarColour)
        nColour = MyThemeColors.nToolbarNormal;
    button.SetColour(nColour);
}

} // namespace

TBlinkPaint NextBlinkStep(std::uint8_t &nState, bool bNeedsAgent, bool bTabShown)
{
    if (bNeedsAgent && !bTabShown) {
        // The first step only arms the blink: the colour changes half a second later.
        const std::uint8_t nWas = nState;
        // With the need lasting, the state goes 0, 1, 2, 1, 2 and the paints are None,
        // BlinkColour, HoverColour, BlinkColour. Each colour thus stays for one tick.
        nState = nWas == 1 ? 2 : 1;
        if (nWas == 0)
            return TBlinkPaint::None;
        return nWas == 1 ? TBlinkPaint::BlinkColour : TBlinkPaint::HoverColour;
    }
    if (nState == 0)
        return TBlinkPaint::None;
    // The blink ends with a single repaint, which removes a blink colour left from the last step;
    // from the next tick on the state is 0 and nothing is painted.
    nState = 0;
    return bTabShown ? TBlinkPaint::HoverColour : TBlinkPaint::ToolbarColour;
}

void RunHalfSecondTick(const PageControl &pgcMain, QWidget &toolbar)
{
    const QWidget *shown = pgcMain.currentWidget();
    const QString sShownTab = shown ? shown->objectName() : QString();
    for (const TBlinkingButton &blinking : blinkingButtons) {
        const bool bDone = guarded(
            QStringLiteral("TfrmPrincipal.tmrHalfSecTimer"), LOG_TYPE_APP,
            QStringLiteral("Half One Second Timer (%1) Process.").arg(QLatin1String(blinking.sCondition)), false,
            [&] {
                // With no current page the name is empty and matches no tab, so a button whose
                // module needs the agent blinks.
                const bool bTabShown = sShownTab == QLatin1String(blinking.sTab);
                // The state advances before the button is looked up, so a button not found loses
                // its paint but not its place in the cycle.
                const TBlinkPaint tPaint =
                    NextBlinkStep(MyHalfSecTimer.*blinking.nState, blinking.NeedsAgent(), bTabShown);
                auto *panel = toolbar.findChild<ModuleButton *>(QLatin1String(blinking.sPanel));
                if (panel && tPaint != TBlinkPaint::None)
                    Paint(*panel, tPaint);
                return true;
            });
        // A failed step may have left a wait cursor set. Qt stacks override cursors and a restore
        // removes one, hence the loop until none is left.
        if (!bDone)
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
    }
}
