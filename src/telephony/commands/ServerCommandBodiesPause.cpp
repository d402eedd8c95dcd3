// The commands that move the agent into or out of a pause, and the transfer
// to the secure-payment IVR that needs a pause first.

#include "telephony/commands/ServerCommandBodies.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseEntry.h"
#include "login/pause/PauseTransition.h"
#include "login/pause/PauseWidgets.h"
#include "telephony/commands/ServerCommandParser.h"
#include "telephony/commands/ServerCommandTexts.h"
#include "telephony/calls/ValidateTelephony.h"

using namespace untTranslateServerCommands;

namespace ServerCommandBodies {

namespace {

const QString PauseSender = QStringLiteral("TExecExecutaPausaBySIPMsgNOTIFYThread.ExecutaPausa");
const QString UnpauseSender = QStringLiteral("TExecExecutaDespausaBySIPMsgNOTIFYThread.ExecutaDespausa");
const QString PCISender = QStringLiteral("TExecExecutaURAPCIBySIPMsgNOTIFYThread.ExecutaURAPCI");

// The ids are compared as exact text, without trimming or conversion to a number: "07" is not "7".
bool IsCurrentPause(const QString &sPauseID)
{
    return MyAppControl.MyPauseControl.sPauseID == sPauseID;
}

// One pause id of the transfer's list: empty when it was reached, otherwise
// why not; bStop when no further id may be tried.
QString TryPCIPause(const QString &sPauseID, bool &bStop)
{
    QString sName;
    int nIndex = -1;
    bool bXfer = false;
    bool bOutgoing = false;
    // Fills the name and index that EnterPauseFromUnpaused needs, and bXfer, which decides whether
    // the pause may be used for a transfer. An unknown id leaves bStop alone, so the next one is
    // tried.
    if (!TValidate::GetPauseByID(sPauseID, sName, nIndex, bXfer, bOutgoing))
        return LogOnly(PCISender, Tr(MSG_6032) + sPauseID);
    if (!bXfer)
        return LogOnly(PCISender, Tr(MSG_6040) + sPauseID);
    // An agent already in the wanted pause, or with it scheduled, counts as having reached it. Any
    // other pause only rules out this id: with the list "3*7", both allowed for transfer, and the
    // agent in pause 7, id 3 is logged as refused and id 7 succeeds.
    switch (MyAppControl.MyPauseControl.tState) {
    case PAUSE_UNPAUSED:
        return EnterPauseFromUnpaused(sName, nIndex) ? QString() : LogOnly(PCISender, Tr(MSG_6039) + sPauseID);
    case PAUSE_PAUSED:
        return IsCurrentPause(sPauseID) ? QString() : LogOnly(PCISender, Tr(MSG_6036) + sPauseID);
    case PAUSE_SCHEDULED:
        return IsCurrentPause(sPauseID) ? QString() : LogOnly(PCISender, Tr(MSG_6038) + sPauseID);
    case PAUSE_CHANGING_PAUSE:
        // A change in progress or an unset pause state would refuse every further id in the same
        // way, so both stop the search and show the balloon once.
        bStop = true;
        return Notice(PCISender, Tr(MSG_6037));
    case PAUSE_NONE:
        break;
    }
    bStop = true;
    return Notice(PCISender, Tr(MSG_6035));
}

// A named positional variable of the transfer: the value when the name
// before it matches, else empty.
QString Named(const QStringList &vPieces, int n, const QString &sName)
{
    // The position and the name must both match. A variable sent under its right name but in
    // another place reads as empty, just like a missing one. The name is trimmed and its case
    // ignored; the value is returned as it came.
    if (NameAt(vPieces, n).trimmed().compare(sName, Qt::CaseInsensitive) != 0)
        return {};
    return ValueAt(vPieces, n);
}

// The pause and unpause commands wait for a pause transition under way (its
// statements, a box it shows) and are carried out once it has ended, as they
// would have been had they come a moment later.
QString AfterTheTransition(const TServerCommand &command, const QString &sSender, TServerCommandBody body)
{
    if (!PauseTransitionRunning())
        return body(command);
    WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_NOTICE,
             QStringLiteral("A pause change is under way: the command is carried out once it has ended."));
    // Command, sender and body are captured by value because this runs after the function has
    // returned, when the caller's references may be gone.
    AfterPauseTransition([command, sSender, body] {
        // The fallback text is not empty on purpose: an empty answer would read as success below.
        const QString sFailure = guarded(sSender, LOG_TYPE_SIP, duringProcess(command.sCommand),
                                         QStringLiteral("it failed."), [&] { return body(command); });
        // By now the caller has its answer, so a late failure can only be told in the log, with
        // the request id to match it to the command.
        if (!sFailure.isEmpty())
            WriteLog(sSender, LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                     QStringLiteral("Command ") + command.sCommand + QStringLiteral(" (KytRequestID: ") +
                         command.sRequestID + QStringLiteral(") was not carried out after the pause change: ") +
                         sFailure);
    });
    // Empty here means postponed, not done.
    return {};
}

// The pause id must be the first variable. Without it the command does nothing and still answers
// empty, as if carried out. Unlike the transfer, which only logs most refusals and goes on to the
// next id, each refusal here is shown to the agent, since there is a single id to try.
QString PauseAsCommanded(const TServerCommand &command)
{
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    const bool bNamed = NameAt(vPieces, 1).compare(QStringLiteral("PauseID"), Qt::CaseInsensitive) == 0;
    const QString sPauseID = bNamed ? ValueAt(vPieces, 1) : QString();
    if (sPauseID.isEmpty())
        return {};
    QString sName;
    int nIndex = -1;
    bool bXfer = false;
    bool bOutgoing = false;
    if (!TValidate::GetPauseByID(sPauseID, sName, nIndex, bXfer, bOutgoing))
        return Notice(PauseSender, Tr(MSG_6054) + sPauseID);
    // Only an unpaused agent is moved. Being in the requested pause already, or having it
    // scheduled, is success without any action, so a repeated command does no harm; a different
    // pause is refused and not swapped.
    switch (MyAppControl.MyPauseControl.tState) {
    case PAUSE_UNPAUSED:
        return EnterPauseFromUnpaused(sName, nIndex) ? QString() : Notice(PauseSender, Tr(MSG_6050) + sPauseID);
    case PAUSE_PAUSED:
        return IsCurrentPause(sPauseID) ? QString() : Notice(PauseSender, Tr(MSG_6051) + sPauseID);
    case PAUSE_CHANGING_PAUSE:
        return Notice(PauseSender, Tr(MSG_6052));
    case PAUSE_SCHEDULED:
        return IsCurrentPause(sPauseID) ? QString() : Notice(PauseSender, Tr(MSG_6053) + sPauseID);
    case PAUSE_NONE:
        break;
    }
    return Notice(PauseSender, Tr(MSG_6049));
}

// Goes on only from a pause in force or a scheduled one; the other three states are refused with
// their own text before PauseControl is called.
QString UnpauseAsCommanded(const TServerCommand &)
{
    const TPauseState_OPT tState = MyAppControl.MyPauseControl.tState;
    if (tState == PAUSE_NONE)
        return Notice(UnpauseSender, Tr(MSG_6055));
    if (tState == PAUSE_UNPAUSED)
        return Notice(UnpauseSender, Tr(MSG_6057));
    if (tState == PAUSE_CHANGING_PAUSE)
        return Notice(UnpauseSender, Tr(MSG_6058));
    // The pause to leave is taken from what the pause selector shows, not from the command, whose
    // variables are not read. Without a selector the name is empty and the index -1.
    const QComboBox *selector = CurrentPauseWidgets().cboPause;
    const QString sName = selector ? selector->currentText() : QString();
    const int nIndex = selector ? selector->currentIndex() : -1;
    if (TValidate::PauseControl(sName, nIndex, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false))
        return {};
    // One call serves both states, so the state read at the start picks the text: one for a
    // scheduled pause, another for a pause in force.
    return Notice(UnpauseSender, Tr(tState == PAUSE_SCHEDULED ? MSG_6059 : MSG_6056) + sName);
}

}

QString ExecutaPausa(const TServerCommand &command)
{
    return AfterTheTransition(command, PauseSender, PauseAsCommanded);
}

QString ExecutaDespausa(const TServerCommand &command)
{
    return AfterTheTransition(command, UnpauseSender, UnpauseAsCommanded);
}

namespace {

// A transfer the server's variables cannot carry fails as an error of the body.
QString PCIFailure(const QString &sText)
{
    WriteLog(PCISender, LOG_TYPE_SIP, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sText + QStringLiteral(" during ") + duringProcess(QStringLiteral("ExecutaURAPCI")));
    return sText;
}

// Everything that can be checked without side effects comes first: the call, the destination, the
// variables, the classification. Only then is a pause taken, and only with the pause reached is
// the call transferred, so a malformed command cannot leave the agent paused.
QString TransferToPCI(const TServerCommand &command)
{
    if (MyAppControl.MyTelephonyInfo.tSIPState != STATE_INCALL)
        return Notice(PCISender, Tr(MSG_6033));
    const QString sDest = command.sDest.trimmed();
    if (sDest.isEmpty())
        return Notice(PCISender, Tr(MSG_6034));
    // Four variables give nine pieces, which is below ten, and 9 / 2 reports "4 given". An empty
    // list passes that check and is caught further down, by the missing class ids or the missing
    // pause.
    const QStringList vPieces = ServerCommandParser::VariablePieces(command.sVariables);
    // Five variables, each taken only under its own name.
    if (!vPieces.isEmpty() && vPieces.size() < 10)
        return PCIFailure(QStringLiteral("the secure-payment transfer needs five variables; ") +
                          QString::number(vPieces.size() / 2) + QStringLiteral(" given"));
    TPCICallInfo pci;
    pci.bInPCICall = true;
    pci.sGenericID = Named(vPieces, 1, QStringLiteral("GenericID"));
    const QString sPauseList = Named(vPieces, 2, QStringLiteral("PauseID"));
    // A missing, misplaced or non-numeric id becomes -1, the value the next check takes as not
    // given.
    pci.nClassID = IntOr(Named(vPieces, 3, QStringLiteral("ClassID")), -1);
    pci.nClassSubID = IntOr(Named(vPieces, 4, QStringLiteral("ClassSubID")), -1);
    pci.sClassObs = Named(vPieces, 5, QStringLiteral("ClassObs"));
    // Both class ids are needed unless bFoneClassificacaoAutoAct is on; then -1 may go through
    // into the call's record.
    if (!MyLoginConf.bFoneClassificacaoAutoAct && (pci.nClassID == -1 || pci.nClassSubID == -1))
        return Notice(PCISender, Tr(MSG_6041));
    if (sPauseList.isEmpty())
        return PCIFailure(QStringLiteral("the secure-payment transfer names no pause"));
    bool bReached = false;
    // The ids are tried from left to right and the first one reached wins. Blank entries are
    // skipped, so "3**7" tries 3 and then 7.
    for (const QString &sPauseID : sPauseList.split(QLatin1Char('*'))) {
        if (sPauseID.trimmed().isEmpty())
            continue;
        bool bStop = false;
        // An empty answer means reached, hence isEmpty() as the success test.
        bReached = TryPCIPause(sPauseID, bStop).isEmpty();
        if (bReached)
            break;
        // TryPCIPause has already shown a balloon when it sets bStop, so this only answers the
        // text.
        if (bStop)
            return QStringLiteral("No pause could be reached.");
    }
    // Ids refused one by one were only logged; this is the single balloon for the whole list, also
    // when it held nothing but blanks.
    if (!bReached)
        return Notice(PCISender, Tr(MSG_6046));
    // Stored before BlindTransfer is called, so the transfer's data is already in place while it
    // runs.
    MyAppControl.MyTelephonyInfo.MyTransferCallInfo.tBlindTransferType = BLIND_PCI;
    MyAppControl.MyTelephonyInfo.MyPCICallInfo = pci;
    if (!ValidateTelephony || !ValidateTelephony->BlindTransfer(BLIND_PCI, sDest, QString())) {
        // The call stays the agent's, to be classified as any other.
        MyAppControl.MyTelephonyInfo.MyPCICallInfo = TPCICallInfo{};
        return Notice(PCISender, Tr(MSG_6031));
    }
    return {};
}

}

// Its pause is taken as the pause commands take theirs: after a change under way.
QString ExecutaURAPCI(const TServerCommand &command)
{
    // The whole transfer is postponed, not just its pause, so the call state and the destination
    // are checked when it really runs; a call that ended in the meantime is refused then.
    return AfterTheTransition(command, PCISender, TransferToPCI);
}

}
