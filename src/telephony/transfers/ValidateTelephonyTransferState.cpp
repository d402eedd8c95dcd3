// What the agent sees of an attended or swapped transfer in each state, the
// spy call, and the name behind a colleague's extension.

#include "telephony/calls/ValidateTelephony.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "telephony/transfers/TelephonyTargetPanels.h"
#include "telephony/transfers/TransferKinds.h"
#include "telephony/transfers/TransferTexts.h"
#include "telephony/calls/ValidateTelephonyGuard.h"

#include "telephony/transfers/TargetCombo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

using namespace untTransferTexts;

namespace {

// Passed to Dial by Spy, whose call belongs to no queue.
constexpr int nNoQueue = 0;

// The controls of the panel a kind belongs to.
struct TTransferPanel {
    // Locked while a consultation dials and unlocked again in TRANSFER_NONE.
    QList<QWidget *> vTargets;
    QPushButton *dial;
    QPushButton *cancel;
    QPushButton *join;
    // Null for the attended kinds, so each use has to test it first.
    QWidget *lines; // swapped panel only
};

// Relies on the enum order: kinds up to ATTENDED_DIAL use the attended panel, later ones the
// swapped panel. SetAttendedOrSwappedTransferState repeats the same comparison to choose the
// window it clears, so a new kind must be placed on the right side of ATTENDED_DIAL. Only the
// attended panel has a consultation target.
TTransferPanel PanelOf(TelephonyTargetPanels &p, TAttendedOrSwappedTransferType_OPT tType)
{
    if (tType <= ATTENDED_DIAL)
        return {QList<QWidget *>{p.cboTelephonyAttendedTransferConsultation, p.cboTelephonyAttendedTransferVirtual,
                 p.cboTelephonyAttendedTransferExten, p.txtTelephonyAttendedTransferDial},
                p.cmdTelephonyAttendedTransferDial,
                p.cmdTelephonyAttendedTransferCancel,
                p.cmdTelephonyAttendedTransferJoin,
                nullptr};
    return {QList<QWidget *>{p.cboTelephonySwappedTransferVirtual, p.cboTelephonySwappedTransferExten,
             p.txtTelephonySwappedTransferDial},
            p.cmdTelephonySwappedTransferDial,
            p.cmdTelephonySwappedTransferCancel,
            p.cmdTelephonySwappedTransferJoin,
            p.optTelephonySwappedTransfer};
}

void Show(QWidget *widget, bool bVisible, bool bEnabled)
{
    widget->setVisible(bVisible);
    widget->setEnabled(bEnabled);
}

// Does nothing for an attended panel. For a swapped one, the group must hold a button under the id
// SWAPPED_LINE_2, because the result of the lookup is used unchecked.
void LinesBackToSecond(TelephonyTargetPanels &p, QWidget *lines)
{
    if (!lines)
        return;
    lines->setEnabled(false);
    p.optTelephonySwappedTransferGroup->button(SWAPPED_LINE_2)->setChecked(true);
}

// The line option goes back to the second line with the consultation: the
// agent's last choice belongs to the consultation that ended, and a choice
// equal to it would otherwise be taken as already made.
void ForgetSwappedLineChoice(TTransferCallInfo &transfer)
{
    transfer.nTransferSwappedIndex = -1;
}

void TransferNotice(TTrayMessages_OPT tType, const QString &sText, int nSeconds)
{
    TValidate::ShowTrayIconMessage(tType, sText, nSeconds);
}

} // namespace

// Carries out what the current transfer state calls for but never changes that state: the caller
// sets tTransferState first, as AttendedOrSwappedTransferJoined does with TRANSFER_NONE.
// nStatusCode matters only for TRANSFER_DIAL_ERROR; other callers can pass 0.
bool TValidateTelephony::SetAttendedOrSwappedTransferState(int nStatusCode)
{
    // Logged under the name the transfer log has always used.
    return ValidateTelephonyGuard("SetAttendedTransferState", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        const TTransferCallInfo &transfer = tel.MyTransferCallInfo;
        const TAttendedOrSwappedTransferType_OPT tType = transfer.tAttendedOrSwappedTransferType;
        // May be null. Notices, history rows and window changes still happen then; only the work
        // on the controls is skipped.
        TelephonyTargetPanels *p = CurrentTargetPanels();
        const TTransferPanel panel = p ? PanelOf(*p, tType) : TTransferPanel{};
        switch (transfer.tTransferState) {
        // The targets open up for a new choice, while the dial button is shown but stays disabled;
        // nothing in this method enables it.
        case TRANSFER_NONE:
            ForgetSwappedLineChoice(tel.MyTransferCallInfo);
            if (p) {
                for (QWidget *target : panel.vTargets)
                    target->setEnabled(true);
                Show(panel.dial, true, false);
                Show(panel.cancel, false, false);
                Show(panel.join, false, false);
                LinesBackToSecond(*p, panel.lines);
            }
            tType <= ATTENDED_DIAL ? SetWindowTelephonyAttendedTransfer(nullptr) : SetWindowTelephonySwappedTransfer(nullptr);
            break;
        // The targets are locked so that the selection keeps matching the number being dialled.
        // From here until the consultation is answered, cancelling is the one action the panel
        // offers.
        case TRANSFER_DIALING:
            TransferNotice(MSG_TRAYINFO, Tr(NOTICE_DIALING), 2);
            if (p) {
                for (QWidget *target : panel.vTargets)
                    target->setEnabled(false);
                Show(panel.dial, true, false);
                Show(panel.cancel, true, true);
                Show(panel.join, false, false);
            }
            break;
        // Busy, no answer and dial error only notify. The buttons stay as the previous state left
        // them, so after TRANSFER_DIALING the cancel button is still available until another state
        // is set.
        case TRANSFER_DIAL_BUSY:
            TransferNotice(MSG_TRAYWARNING, Tr(NOTICE_BUSY), 3);
            break;
        case TRANSFER_DIAL_NOANSWER:
            TransferNotice(MSG_TRAYWARNING, Tr(NOTICE_NO_ANSWER), 3);
            break;
        case TRANSFER_DIAL_ERROR:
            // The code follows the text in brackets: 503 ends the notice with " (503)".
            TransferNotice(MSG_TRAYERROR, Tr(NOTICE_DIAL_ERROR) + QStringLiteral(" (") + QString::number(nStatusCode) +
                                      QLatin1Char(')'), 3);
            break;
        case TRANSFER_INCALL: {
            TransferNotice(MSG_TRAYINFO, Tr(NOTICE_ANSWERED), 2);
            const TTransferKind &kind = AttendedOrSwappedKind(tType);
            const TIncomingCallParametersInfo &params = tel.MyIncomingCallInfo.MyParams;
            // The fields keep the positions WriteRow uses for START, STOP and CANCEL, with the
            // user field empty, so a change to that layout must be made here too. The row goes
            // under the transfer's history id and carries the call's own id as its last field.
            // Each run in this state sends another CONNECT row, so do not call it just to refresh
            // the buttons.
            TValidate::InsertAgentHist(QString::fromLatin1(kind.sEvent),
                                       {QStringLiteral("CONNECT"), QString::fromLatin1(kind.sTypeWord),
                                        QString::fromLatin1(kind.sCode), transfer.sTransferAddCod,
                                        transfer.sTransferDest, {}, {}, {}, {}, params.sCoreHistID},
                                       params.sCoreCtrlID, transfer.sTransferLastHistID);
            if (p) {
                Show(panel.dial, false, false);
                Show(panel.cancel, true, true);
                // A consultation is only ever cancelled.
                Show(panel.join, tType != ATTENDED_CONSULTATION, tType != ATTENDED_CONSULTATION);
                // The line choice opens only once there are two lines to choose between; dialling
                // leaves it disabled.
                if (panel.lines)
                    panel.lines->setEnabled(true);
            }
            break;
        }
        // Joining is no longer offered, but cancel remains and the targets stay locked until
        // TRANSFER_NONE. The line option is reset already here, along with the remembered choice,
        // so that the two agree.
        case TRANSFER_INCALL_A_ABORT:
            TransferNotice(MSG_TRAYINFO, Tr(tel.bInCallClassification ? MSG_6009 : MSG_6023), 3);
            ForgetSwappedLineChoice(tel.MyTransferCallInfo);
            if (p) {
                Show(panel.dial, false, false);
                Show(panel.cancel, true, true);
                Show(panel.join, false, false);
                LinesBackToSecond(*p, panel.lines);
            }
            tType <= ATTENDED_DIAL ? SetWindowTelephonyAttendedTransfer(nullptr) : SetWindowTelephonySwappedTransfer(nullptr);
            break;
        case TRANSFER_INCALL_C_ABORT:
            TransferNotice(MSG_TRAYWARNING, Tr(MSG_6008), 3);
            break;
        }
        // Reached from every case, including those that only notify.
        SetDoNotDisturb();
        // The call buttons follow the transfer: no hang-up, hold or blind
        // transfer of the held caller while the consultation dials or talks.
        BlockDialPadPanel(false);
        return true;
    });
}

// The guard's lambda returns a bool, so the name comes out through the captured string. It stays
// empty when the number is not five characters long or no user has it.
QString TValidateTelephony::GetFullNameByExtension(const QString &sNumber)
{
    QString sFullName;
    ValidateTelephonyGuard("GetFullNameByExtension", [&] {
        if (sNumber.size() != 5)
            return false;
        const TBidimensionalStringArray &vUsers = MyUsersConf.vUsers;
        for (int r = 0; r < MyUsersConf.nTotalUsers; ++r) {
            // The first index is the column, the second the user: column 1 holds the extension and
            // column 2 the name. The first match wins. A missing cell reads as empty and cannot
            // equal a five-character number.
            if (vUsers.value(1).value(r) == sNumber) {
                sFullName = vUsers.value(2).value(r);
                return true;
            }
        }
        return false;
    });
    return sFullName;
}

// An allow list: any profile not named, such as 5, is refused.
bool TValidateTelephony::ProfileMaySpyInteractively()
{
    switch (MyLoginConf.nAgentePerfilTipo) {
    case 2:
    case 3:
    case 4:
    case 6:
        return true;
    default:
        return false;
    }
}

bool TValidateTelephony::Spy(int nIndex, bool bInteractive)
{
    return ValidateTelephonyGuard("Spy", [&] {
        // The profile decides, whatever state the buttons were left in.
        if (!MyLoginConf.bFoneSpyAct || (bInteractive && !ProfileMaySpyInteractively()))
            return false;
        // An index outside the list reads as an empty string, so the lookup can precede the range
        // check. The check against nTotalSpy still matters for entries beyond the current count.
        const QString sExtension = MyTelephonySpy.vSpy.value(0).value(nIndex);
        if (nIndex < 0 || nIndex >= MyTelephonySpy.nTotalSpy || sExtension.isEmpty())
            return false;
        // The prefix selects the mode: extension 20345 is dialled as *10120345 when interactive
        // and as *10020345 otherwise.
        const QString sNumber = (bInteractive ? QStringLiteral("*101") : QStringLiteral("*100")) + sExtension;
        if (!Dial(QString(), 0, 0, QString(), sNumber, QString(), QString(), MODULE_TELEPHONY, QString(), false, true,
                  nNoQueue))
            return false;
        // Reached only when Dial succeeded; a failed attempt leaves the spy window as it was.
        SetWindowSpy(nullptr);
        return true;
    });
}
