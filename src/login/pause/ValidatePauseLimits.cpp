// The pause list's side of the pause control: the selector's items, a pause
// by its code, and the per-day limits (count and total time) with the time
// used today.
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "login/agentday/AgentDayMessages.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "login/pause/PausePanel.h"
#include "login/pause/PauseRows.h"
#include "login/pause/PauseTexts.h"
#include "login/pause/PauseTime.h"
#include "login/pause/PauseWidgets.h"

namespace {

const QString sPauseLimitsSender = QStringLiteral("TValidate.");

void LogPauseLimit(const QString &sMethod, int nLevel, const QString &sText)
{
    WriteLog(sPauseLimitsSender + sMethod, LOG_TYPE_VALIDATE, nLevel, sText);
}

// A limit reached: logged and shown as the pause control's, then the agent chooses again.
void RefuseLimit(const QString &sText)
{
    WriteLog(QStringLiteral("TValidate.PauseControl"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sText);
    ShowAppMessage(MSG_KIND_ERROR, sText);
    PausePanel::DropDownSelector();
}

// Blanks around the number are accepted, so " 90 " gives 90. Empty or other unreadable text gives
// 0, which VerifyPauseTotalTime takes as no limit when it stands in the maximum.
qint64 IntegerOrZero(const QString &sText)
{
    bool bOk = false;
    const qint64 nValue = sText.trimmed().toLongLong(&bOk);
    return bOk ? nValue : 0;
}

using namespace PauseRows;

} // namespace

bool TValidate::SetWindowPause()
{
    const QString sMethod = QStringLiteral("SetWindowPause");
    return guarded(sPauseLimitsSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        QComboBox *selector = CurrentPauseWidgets().cboPause;
        if (!selector)
            return true;
        // Rebuilds the whole selector, so items added later, such as the login pause, go as well.
        // Only manual rows are added, so positions can differ from list rows: if row 1 is not
        // manual, row 2 becomes item 1.
        selector->clear();
        for (int nRow = 0; nRow < MyPausas.nTotalPausa; ++nRow) {
            if (IsManual(MyPausas, nRow))
                selector->addItem(Cell(MyPausas, PausaDesc, nRow));
        }
        return true;
    });
}

bool TValidate::GetPauseByID(const QString &sPauseID, QString &sPauseName, int &nPauseIndex,
                             bool &bPauseCanReceiveXFer, bool &bPauseCanMakeOutgoingCalls)
{
    const QString sMethod = QStringLiteral("GetPauseByID");
    // The outputs get neutral values first, so a caller never reads leftovers. After a false
    // return the name and the switches can still be filled, when the row was found but the
    // selector has no such item.
    sPauseName.clear();
    nPauseIndex = -1;
    bPauseCanReceiveXFer = false;
    bPauseCanMakeOutgoingCalls = false;
    return guarded(sPauseLimitsSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        bool bFound = false;
        for (int nRow = 0; nRow < MyPausas.nTotalPausa && !bFound; ++nRow) {
            // Rows that are not manual are passed over even if their code matches, in line with
            // what SetWindowPause puts into the selector. The first match ends the loop.
            if (!IsManual(MyPausas, nRow) || Cell(MyPausas, PausaCod, nRow) != sPauseID)
                continue;
            bFound = true;
            sPauseName = Cell(MyPausas, PausaDesc, nRow);
            bPauseCanReceiveXFer = Flag(MyPausas, PausaXferReceptivaAct, nRow);
            bPauseCanMakeOutgoingCalls = Flag(MyPausas, PausaChamadaAtivaAct, nRow);
        }
        if (!bFound) {
            LogPauseLimit(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Pause Error, sPauseName not found for sPauseID:") + sPauseID);
            return false;
        }
        const QComboBox *selector = CurrentPauseWidgets().cboPause;
        // The index handed back is the position in the selector, found by the pause's text, and
        // not the row in MyPausas. A selector that is gone counts as not found.
        nPauseIndex = selector ? selector->findText(sPauseName) : -1;
        if (nPauseIndex < 0) {
            LogPauseLimit(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Pause Error, nPauseIndex not found for sPauseID:") + sPauseID);
            return false;
        }
        const QString sXfer = bPauseCanReceiveXFer ? QStringLiteral("True") : QStringLiteral("False");
        LogPauseLimit(sMethod, LOG_LEVEL_INTENSIVE,
            QStringLiteral("Parameters: In(sPauseID:") + sPauseID + QStringLiteral("), Out(sPauseName:") + sPauseName +
                QStringLiteral(", nPauseIndex:") + QString::number(nPauseIndex) +
                QStringLiteral(", bPauseCanReceiveXFer:") + sXfer + QLatin1Char(')'));
        return true;
    });
}

// Here nPauseIndex is a row of MyPausas, not a selector position. The method passes true to
// guarded where the others in this file pass false.
bool TValidate::VerifyPauseTotalTime(int nPauseIndex)
{
    const QString sMethod = QStringLiteral("VerifyPauseTotalTime");
    return guarded(sPauseLimitsSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), true, [&] {
        const qint64 nMaximum = IntegerOrZero(Cell(MyPausas, PausaDuracaoTotalMax, nPauseIndex));
        const qint64 nUsed = IntegerOrZero(Cell(MyPausas, PausaDuracao, nPauseIndex));
        // Reaching the maximum already refuses: with 1800 allowed, 1799 used passes and 1800 does
        // not. A maximum of 0 or less means no limit.
        if (nMaximum <= 0 || nUsed < nMaximum)
            return true;
        using namespace untTranslatePause;
        // The message is put together from fixed pieces around three values, in this order: the
        // pause name, the limit and the time used.
        RefuseLimit(Tr(MSG_1013) + Cell(MyPausas, PausaDesc, nPauseIndex) + Tr(MSG_1013_AFTER_NAME) +
                    PauseTime::Format(nMaximum) + Tr(MSG_1013_AFTER_LIMIT) + PauseTime::Format(nUsed) +
                    Tr(MSG_1013_TAIL));
        return false;
    });
}

bool TValidate::UpdatePauseTotalTime(const QString &sPauseName, qint64 nDurationSeconds)
{
    const QString sMethod = QStringLiteral("UpdatePauseTotalTime");
    return guarded(sPauseLimitsSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        // The login pause keeps no daily total, so it returns false quietly, without the warning
        // given for a name that is not in the list.
        if (sPauseName.trimmed().isEmpty() || sPauseName == Tr(untTranslatePause::LOGIN_PAUSE))
            return false;
        // Names are compared trimmed and in upper case on both sides, more loosely than the exact
        // comparison with the login pause above.
        const QString sWanted = sPauseName.trimmed().toUpper();
        int nFound = -1;
        for (int nRow = 0; nRow < MyPausas.nTotalPausa && nFound < 0; ++nRow) {
            if (IsManual(MyPausas, nRow) && Cell(MyPausas, PausaDesc, nRow).trimmed().toUpper() == sWanted)
                nFound = nRow;
        }
        if (nFound < 0) {
            LogPauseLimit(sMethod, LOG_LEVEL_WARNING, QStringLiteral("Pause Index not found for PauseName: ") + sPauseName);
            return false;
        }
        const QString sUsed = Cell(MyPausas, PausaDuracao, nFound);
        bool bOk = false;
        const qint64 nUsed = sUsed.trimmed().toLongLong(&bOk);
        // Unlike IntegerOrZero, unreadable text is not taken as 0 here: that would replace the
        // cell with this pause's time alone, so the cell stays as it was.
        if (!bOk) {
            LogPauseLimit(sMethod, LOG_LEVEL_WARNING,
                QStringLiteral("Failed to convert: \"") + sUsed + QStringLiteral("\" to Integer."));
            return false;
        }
        // A negative duration, possible when the clock is set back, counts as 0: with 600 used,
        // 120 gives 720 and -5 leaves 600.
        const QString sNew = QString::number(nUsed + qMax<qint64>(nDurationSeconds, 0));
        // Written to the shared list in memory, in the cell that VerifyPauseTotalTime reads, so
        // the next check includes the pause just ended.
        MyPausas.vPausa[PausaDuracao][nFound] = sNew;
        LogPauseLimit(sMethod, LOG_LEVEL_INTENSIVE, QStringLiteral("Now my Used Pause Duration is ") + sNew);
        return true;
    });
}

bool TValidate::VerificaPausaQuantidade(int nPausaCod, const QString &sPausaNome, int nQtdMaxPausas)
{
    // The count comes back through this shared record, so it is reset first; otherwise a count
    // from an earlier pause could be taken for this one.
    MyPausaQuantidade.nPausaQuantidade = 0;
    const QString sMethod = QStringLiteral("VerificaPausaQuantidade");
    // When the statement fails the answer is false, as for a limit reached, but without the limit
    // message or the dropped-down selector.
    if (!CallStatement({sMethod, QStringLiteral("GetVerificaPausaQuantidade"), &untTranslate::MSG_3007}, [&] {
            return THelperSQL::GetVerificaPausaQuantidade(MyLoginConf.sAgenteCod, nPausaCod);
        }))
        return false;
    const int nTaken = MyPausaQuantidade.nPausaQuantidade;
    // The pauses taken so far must be below the maximum: with 3 allowed, 2 taken passes and 3
    // refuses. A maximum of 0 is not an exemption here, since 0 < 0 fails.
    if (nTaken < nQtdMaxPausas)
        return true;
    using namespace untTranslatePause;
    RefuseLimit(Tr(MSG_1003) + sPausaNome + Tr(MSG_1003_AFTER_NAME) + QString::number(nQtdMaxPausas) +
                Tr(MSG_1003_AFTER_LIMIT) + QString::number(nTaken) + Tr(MSG_1003_TAIL));
    return false;
}
