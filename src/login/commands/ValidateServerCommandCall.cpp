// The backends of the server's commands that attach values to the call in
// progress, and the recording indicator.
#include "core/validate/Validate.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/commands/ServerCommandGuard.h"
#include "login/commands/TelephonyPanelWidgets.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/look/IndexedImage.h"

#include <QCoreApplication>

namespace {

// Width of the protocol label, in pixels.
constexpr int nProtocolWidth = 85;
// The customer value that holds the external code.
constexpr int nExternalCodeEntry = 24;

// Images of the recording indicator.
constexpr int nImageRecording = 145;
constexpr int nImageRecordOn = 7;
constexpr int nImageRecordOff = 6;

// A call counts from dialling on, so values that arrive before the other side answers are
// accepted.
bool InCall()
{
    const TSIPState_OPT tState = MyAppControl.MyTelephonyInfo.tSIPState;
    return tState == STATE_INCALL || tState == STATE_DIALING;
}

// The protocol and the control IDs are taken only in this state; the external code needs just
// InCall.
bool InOutgoingCall()
{
    return InCall() && MyAppControl.MyTelephonyInfo.tCallDirection == CALL_OUTGOING;
}

// Values sent by the server are shown as they are, never as markup.
void SetPlainText(QLabel *label, const QString &sText)
{
    if (!label)
        return;
    // By default a label guesses from its text whether it is markup, so the format is fixed before
    // the text is set.
    label->setTextFormat(Qt::PlainText);
    label->setText(sText);
}

} // namespace

// Outside an outgoing call the protocol is dropped, yet the answer is true: false is left for a
// failure caught by Run.
bool TValidate::AtualizaProtocolo(const QString &sProtocol)
{
    return ServerCommandGuard::Run("AtualizaProtocolo", false, [&] {
        if (!InOutgoingCall())
            return true;
        // The number is padded to eleven digits, so 4521 becomes 00000004521. Text that is not a
        // number converts to 0 and gives eleven zeros.
        const QString sFormatted = ServerCommandGuard::ZeroPadded(sProtocol.trimmed().toInt(), 11);
        MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.MyParams.sProtocol = sFormatted;
        const TTelephonyPanelWidgets &panel = CurrentTelephonyPanelWidgets();
        // The label gets the text fitted to its width, while the stored value and the hint below
        // carry the whole protocol.
        SetPlainText(panel.lblTelephonyCallInfoProtocol, TUtil::FitTextToWidth(sFormatted, nProtocolWidth));
        // The caption is read back from its label, so the hint follows the window's language.
        // Without that label the hint starts at the colon.
        const QString sCaption = panel.lblTelephonyCallInfoProtocolDesc
                                     ? panel.lblTelephonyCallInfoProtocolDesc->text()
                                     : QString();
        const QString sHint = sCaption + QStringLiteral(": ") + sFormatted;
        for (QLabel *label : {panel.lblTelephonyCallInfoProtocolDesc.data(), panel.lblTelephonyCallInfoProtocol.data()})
            if (label)
                label->setToolTip(sHint);
        NestedLoop::ProcessEvents();
        return true;
    });
}

// Accepts the code in calls of both directions and keeps it in the customer's values even when the
// edit box is gone.
bool TValidate::AtualizaCodigoExterno(const QString &sCodigoExterno)
{
    return ServerCommandGuard::Run("AtualizaCodigoExterno", false, [&] {
        if (!InCall())
            return true;
        const QString sCode = sCodigoExterno.trimmed();
        // Before the customer's values are read the list is short; the code waits in its entry.
        QStringList &vInfo = MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.vInfo;
        // Entry 24 needs a list of at least 25. A shorter list grows with empty entries, and a
        // longer one is left alone so that its values survive.
        if (vInfo.size() <= nExternalCodeEntry)
            vInfo.resize(nExternalCodeEntry + 1);
        vInfo[nExternalCodeEntry] = sCode;
        if (QLineEdit *box = CurrentTelephonyPanelWidgets().txtTelephonyCustomerInfoExternalCod)
            box->setText(sCode);
        NestedLoop::ProcessEvents();
        return true;
    });
}

// Both IDs are stored exactly as received, without trimming, before the labels are touched; a
// missing label therefore does not lose them.
bool TValidate::AtualizaCoreCtrlID(const QString &sCoreCtrlID, const QString &sCoreHistID)
{
    return ServerCommandGuard::Run("AtualizaCoreCtrlID", false, [&] {
        if (!InOutgoingCall())
            return true;
        TOutgoingCallInfo &call = MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo;
        call.sCoreCtrlID = sCoreCtrlID;
        call.sCoreHistID = sCoreHistID;
        const TTelephonyPanelWidgets &panel = CurrentTelephonyPanelWidgets();
        SetPlainText(panel.lblTelephonyCallInfoCtrlID, sCoreCtrlID);
        SetPlainText(panel.lblTelephonyCallInfoHistID, sCoreHistID);
        NestedLoop::ProcessEvents();
        return true;
    });
}

// The result of Run is dropped, so a failure shows only in the log.
void TValidate::UpdateAudioRecordInfo(bool bIsRecording)
{
    ServerCommandGuard::Run("UpdateAudioRecordInfo", false, [&] {
        IndexedImage *image = CurrentTelephonyPanelWidgets().imgTelephonyRecord;
        if (!image)
            return true;
        // A running recording takes precedence over bInRec, which only chooses between the two
        // remaining images.
        if (bIsRecording)
            image->SetImageIndex(nImageRecording);
        else
            image->SetImageIndex(MyAppControl.MyTelephonyInfo.bInRec ? nImageRecordOn : nImageRecordOff);
        return true;
    });
}
