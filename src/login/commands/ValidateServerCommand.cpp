// The backends of the server's commands that act on the agent's state and on
// the queue information of the telephony tab.
#include "core/validate/Validate.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/commands/ServerCommandGuard.h"
#include "login/commands/ServerCommandTexts.h"
#include "login/commands/TelephonyPanelWidgets.h"
#include "login/pause/frmPauseExpired.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/look/IndexedImage.h"

#include <QApplication>

namespace ServerCommandGuard {

// Qt keeps override cursors as a stack, so nested waits can leave several behind; Run calls this
// after a failed operation.
void RestoreDefaultCursor()
{
    // Each restore pops one cursor, and overrideCursor() turns null once the stack is empty, which
    // ends the loop.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QString ZeroPadded(qint64 nValue, int nDigits)
{
    // The sign is kept out of the padding, because arg() counts it in the width and may put the
    // zeros before it. With three digits, -7 is padded as 007 and then becomes -007.
    const QString sDigits = QStringLiteral("%1").arg(nValue < 0 ? -nValue : nValue, nDigits, 10, QLatin1Char('0'));
    return nValue < 0 ? QLatin1Char('-') + sDigits : sDigits;
}

} // namespace ServerCommandGuard

namespace {

// Thresholds of the queue's waiting time, in seconds, before a queue row says otherwise.
constexpr int nDefaultYellowSeconds = 10;
constexpr int nDefaultRedSeconds = 30;

// Columns of the receptive call queues.
constexpr int nQueueIdColumn = 0;
constexpr int nYellowColumn = 2;
constexpr int nRedColumn = 3;

// The panel's guarded pointers convert to a plain pointer here, which is null once the label has
// been destroyed.
void SetText(QLabel *label, const QString &sText)
{
    if (label)
        label->setText(sText);
}

} // namespace

// Answers true in both login states and also when the body fails, so the result does not tell
// whether the agent was logged off. The flag is only read here, and the message is shown again on
// each call while it stays set.
bool TValidate::VerificaLoginAtivo()
{
    return ServerCommandGuard::Run("VerificaLoginAtivo", true, [] {
        if (MyLoginAtivo.bDeslogado)
            ShowTrayIconMessage(MSG_TRAYWARNING, TextIn(untTranslateServerCommand::MSG_0048, nLanguage), 5);
        return true;
    });
}

// Ends the expired-pause lock. A call while no such window is flagged changes nothing and still
// answers true.
bool TValidate::VerificaPausaRestritiva()
{
    return ServerCommandGuard::Run("VerificaPausaRestritiva", false, [] {
        TPauseControl &pause = MyAppControl.MyPauseControl;
        if (!pause.bPauseExpiredTimeWindow)
            return true;
        // With the flag cleared first, the waiting lock does not clear the
        // dashboard's flag: the server has released it already.
        pause.bPauseExpiredTimeWindow = false;
        // The result is set at once, but the close is queued, so it runs from the event loop and
        // not inside this command. The lambda holds its own copy of the pointer, and with the
        // window as context Qt drops the call if the window is destroyed first.
        if (frmPauseExpired) {
            frmPauseExpired->setResult(QDialog::Accepted);
            TfrmPauseExpired *window = frmPauseExpired;
            QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
        }
        return true;
    });
}

bool TValidate::VerificaEsperaInfo()
{
    return ServerCommandGuard::Run("VerificaEsperaInfo", false, [] {
        // The counts are written only when the agent's configuration shows waiting customers; 12
        // waiting calls read 012.
        if (MyLoginConf.bFoneExibirClientesEspera) {
            const TTelephonyPanelWidgets &panel = CurrentTelephonyPanelWidgets();
            SetText(panel.lblTelephonyCallInfoQueueWaiting,
                    ServerCommandGuard::ZeroPadded(MyQueueWaitingInfo.nWaitingCalls, 3));
            SetText(panel.lblTelephonyCallInfoQueueInfoAbandoned,
                    ServerCommandGuard::ZeroPadded(MyQueueWaitingInfo.nAbandonedCalls, 3));
        }
        NestedLoop::ProcessEvents();
        return true;
    });
}

// Shows how long the caller waited in the queue, with an image graded by the thresholds of that
// queue.
bool TValidate::GetTempoEsperaFila()
{
    return ServerCommandGuard::Run("GetTempoEsperaFila", false, [] {
        const TTelephonyInfo &telephony = MyAppControl.MyTelephonyInfo;
        // A call that is still being dialled does not count here; the controls then keep what they
        // show.
        if (telephony.tSIPState != STATE_INCALL)
            return true;
        int nYellow = nDefaultYellowSeconds;
        int nRed = nDefaultRedSeconds;
        const QString sQueue = telephony.MyIncomingCallInfo.MyParams.sQueue.trimmed();
        const TBidimensionalStringArray &vFila = MyFilaChamadasReceptivas.vFila;
        for (int nRow = 0; nRow < MyFilaChamadasReceptivas.nTotalFila; ++nRow) {
            // The array is indexed by column first, then by row. value() gives an empty text
            // outside the range, so a missing cell fails the number test below instead of breaking
            // the read.
            const auto cell = [&](int nColumn) { return vFila.value(nColumn).value(nRow).trimmed(); };
            if (cell(nQueueIdColumn) != sQueue)
                continue;
            // Each threshold is replaced on its own and only by a number, so a row with just a red
            // value keeps the yellow one. The search does not stop at a match: with several rows
            // for one queue, the last number found wins.
            bool bNumber = false;
            const int nRowYellow = cell(nYellowColumn).toInt(&bNumber);
            if (bNumber)
                nYellow = nRowYellow;
            const int nRowRed = cell(nRedColumn).toInt(&bNumber);
            if (bNumber)
                nRed = nRowRed;
        }
        const int nWait = MyTempoEsperaFila;
        // Both limits belong to the lower step. With 10 and 30, a wait of 10 gives image 0, 11 and
        // 30 give 1, and 31 gives 2.
        const int nIndex = nWait <= nYellow ? 0 : (nWait <= nRed ? 1 : 2);

        const TTelephonyPanelWidgets &panel = CurrentTelephonyPanelWidgets();
        if (IndexedImage *image = panel.imgTelephonyCallInfoAnswerDuration)
            image->SetImageIndex(nIndex);
        SetText(panel.lblTelephonyCallInfoAnswerDuration, TUtil::SecondsToHMS(nWait));
        // This setting only makes the controls visible. Image and text are updated without it too,
        // and nothing here hides them again.
        if (MyLoginConf.bFoneExibirClientesEspera) {
            if (panel.imgTelephonyCallInfoAnswerDuration)
                panel.imgTelephonyCallInfoAnswerDuration->setVisible(true);
            if (panel.lblTelephonyCallInfoAnswerDuration)
                panel.lblTelephonyCallInfoAnswerDuration->setVisible(true);
        }
        return true;
    });
}
