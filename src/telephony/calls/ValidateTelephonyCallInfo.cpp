// The call-information box and the classification panel in step with the
// line: prepared once per call, emptied when the line is free again. Controls
// of the classification panel that are not built are skipped.

#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/Util.h"
#include "platform/os/Clock.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/tab/TelephonyCallInfoPanel.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephonyGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Keeps the call-information box and the classification controls matched to tSIPState.
// UpdateWindowInfo reads that state and sends control either to EnableClassification, which
// prepares the controls for a call, or to DoClear, which empties them. The flag
// bCallClassificationParametersSet in the shared call record makes the preparation run once,
// however often the state is reported, and DoClear leaves that flag alone. Controls are looked up
// by object name under the current tab, so an absent one is passed over. Combo boxes are filled
// and emptied with their signals blocked, and the queue handler is then called by hand when a
// queue was preselected.
const QString sCallInfoSender = QStringLiteral("TValidateTelephony.UpdateWindowInfo");
const QString sGreyedSave = QStringLiteral("background-color: #FFFFFF; color: #777777;");

// Every step carries the same text prefix, the clearing steps included, so the sender is what
// tells the log lines of the three callers apart.
void StepOf(const QString &sSender, const QString &sText)
{
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, QStringLiteral("Enable Classification - Step ") + sText);
}

void Step(const QString &sText)
{
    StepOf(sCallInfoSender, sText);
}

void EnableStep(const QString &sText)
{
    StepOf(sCallInfoSender + QStringLiteral(".EnableClassification"), sText);
}

void ClearStep(const QString &sText)
{
    StepOf(sCallInfoSender + QStringLiteral(".DoClear"), sText);
}

QString BoolText(bool bValue)
{
    return bValue ? QStringLiteral("True") : QStringLiteral("False");
}

// findChild searches the whole tree below the tab and matches both object name and type. The
// result is null without a tab, for an unknown name, or when the named control is not a Widget, so
// callers must test it.
template <typename Widget>
Widget *Control(const QString &sName)
{
    TelephonyTab *tab = CurrentTelephonyTab();
    return tab ? tab->findChild<Widget *>(sName) : nullptr;
}

// Looks each name up as a plain QWidget, so one list can mix combo boxes, edits, images and
// panels.
void Enable(const QStringList &vNames, bool bEnabled)
{
    for (const QString &sName : vNames)
        if (auto *control = Control<QWidget>(sName))
            control->setEnabled(bEnabled);
}

// Yields the five names ending in 1 to 5; they serve both for enabling the images and for
// resetting them.
QStringList QualityImages()
{
    QStringList vNames;
    for (int n = 1; n <= 5; ++n)
        vNames << QStringLiteral("imgTelephonyCallClassCallQuality%1").arg(n);
    return vNames;
}

// (the direction's switch and not internal) or (the internal switch and internal).
bool PairHolds(const TTelephonyInfo &tel, bool bOutgoing, bool bIncoming, bool bInternal)
{
    // Internal is decided first and the direction no longer counts: an internal outgoing call with
    // bOutgoing true and bInternal false gives false.
    if (tel.bIsInternal)
        return bInternal;
    if (tel.tCallDirection == CALL_OUTGOING)
        return bOutgoing;
    // A direction that is neither outgoing nor one of these two incoming kinds gives false,
    // whatever the switches say.
    return (tel.tCallDirection == CALL_INCOMING_DDR || tel.tCallDirection == CALL_INCOMING_QUEUE) && bIncoming;
}

// Takes its values from the incoming parameters whatever the direction of the call. Both the
// preparation and the clearing of the box go through here.
void ShowIncomingIds(TelephonyCallInfoPanel &info, const TTelephonyInfo &tel)
{
    const TIncomingCallParametersInfo &params = tel.MyIncomingCallInfo.MyParams;
    // The label gets the text fitted to nWidth, while the tooltip on label and caption keeps the
    // full value, so nothing is lost when the text is cut.
    const auto fit = [](QLabel *label, QLabel *caption, const QString &sValue, int nWidth) {
        label->setText(TUtil::FitTextToWidth(sValue, nWidth));
        const QString sHint = caption->text() + QStringLiteral(": ") + sValue;
        label->setToolTip(sHint);
        caption->setToolTip(sHint);
    };
    fit(info.lblTelephonyCallInfoProtocol, info.lblTelephonyCallInfoProtocolDesc, params.sProtocol, 85);
    info.lblTelephonyCallInfoCtrlID->setText(params.sCoreCtrlID);
    info.lblTelephonyCallInfoHistID->setText(params.sCoreHistID);
    fit(info.lblTelephonyCallInfoQueue, info.lblTelephonyCallInfoQueueDesc, params.sQueueDesc, 75);
}

// In Qt the style sheet stays on the button after a later setEnabled(true), so code that enables
// saving again has to replace the style as well.
void GreySave()
{
    if (auto *save = Control<QPushButton>(QStringLiteral("cmdTelephonyCallClassSave"))) {
        save->setEnabled(false);
        save->setStyleSheet(sGreyedSave);
    }
}

// Rows of the active queue list: 0 id, 1 name, 2 default flag.
QString QueueCell(int nColumn, int nRow)
{
    // The array is indexed by column first, then by row. value() gives an empty string for a
    // missing column or row, so a short column does no harm.
    return MyFilaChamadasAtivas.vFila.value(nColumn).value(nRow);
}

// Fills the queue list with its change handler held, and tells whether the
// handler is to run for the row selected.
bool FillQueues(QComboBox &queues, const TTelephonyInfo &tel)
{
    // Qt selects the first item added to an empty combo box and would report it as a change.
    // Holding the signals until the function returns keeps the handler from running on a
    // half-filled list; the caller runs it afterwards if the result is true.
    const QSignalBlocker block(&queues);
    const TOutgoingCallInfo &outgoing = tel.MyOutgoingCallInfo;
    const QString sIncomingQueue = tel.MyIncomingCallInfo.MyParams.sQueue;
    const bool bAuto = MyLoginConf.bFoneClassificacaoAutoAct;
    const bool bPair = PairHolds(tel, MyLoginConf.bFoneClassificacaoSainteAct,
                                 MyLoginConf.bFoneClassificacaoEntranteAct, MyLoginConf.bFoneClassificacaoInternaAct);
    // Adds only the queue the call came in on, not the whole list, which is why index 0 is the
    // right selection: with ids 7 and 12 and a call from 12, row 1 becomes the single item. It
    // relies on the list being empty on entry. Without a match nothing is added and the result is
    // false.
    const auto selectIncoming = [&] {
        for (int nRow = 0; nRow < MyFilaChamadasAtivas.nTotalFila; ++nRow)
            if (QueueCell(0, nRow) == sIncomingQueue) {
                queues.addItem(QueueCell(1, nRow));
                queues.setCurrentIndex(0);
                return true;
            }
        return false;
    };
    // With automatic classification the queue is shown for information at most: the box stays
    // disabled, as the caller left it, and the change handler is not requested.
    if (bAuto) {
        if (tel.tCallDirection == CALL_INCOMING_QUEUE)
            selectIncoming();
        return false;
    }
    bool bRunChange = false;
    if (tel.tCallDirection == CALL_OUTGOING && bPair) {
        int nSelected = -1;
        // Calls placed from the datebook or the CRM leads bring their own queue, which counts only
        // when it is above zero.
        const bool bFromList = outgoing.nQueue > 0 && (outgoing.tDialedFromModule == MODULE_DATEBOOK ||
                                                       outgoing.tDialedFromModule == MODULE_CRM_LEADS);
        for (int nRow = 0; nRow < MyFilaChamadasAtivas.nTotalFila; ++nRow) {
            queues.addItem(QueueCell(1, nRow));
            bool bNumber = false;
            const int nId = QueueCell(0, nRow).toInt(&bNumber);
            // The test on nSelected keeps the first match if an id occurs twice. An id that is not
            // a number never matches.
            if (bFromList && bNumber && nId == outgoing.nQueue && nSelected < 0)
                nSelected = nRow;
        }
        // The default queue is a fallback for calls that brought no queue. If the datebook asked
        // for queue 12 and the list lacks it, nSelected stays -1, so the agent has to choose
        // instead of getting an unrelated default.
        for (int nRow = 0; nSelected < 0 && !bFromList && nRow < MyFilaChamadasAtivas.nTotalFila; ++nRow)
            if (TUtil::StrToBoolEx(QueueCell(2, nRow)))
                nSelected = nRow;
        queues.setEnabled(true);
        // Must follow the filling: adding the first item made it current, and only an explicit -1
        // takes that selection away again.
        queues.setCurrentIndex(nSelected);
        bRunChange = nSelected >= 0;
    } else if ((tel.tCallDirection == CALL_INCOMING_DDR) && bPair) {
        // These calls are offered the names of the receptive list, not those of the active one,
        // and no row is preselected, so bRunChange stays false.
        for (int nRow = 0; nRow < MyFilaChamadasReceptivas.nTotalFila; ++nRow)
            queues.addItem(MyFilaChamadasReceptivas.vFila.value(1).value(nRow));
        queues.setEnabled(true);
        queues.setCurrentIndex(-1);
    } else if (tel.tCallDirection == CALL_INCOMING_QUEUE) {
        // selectIncoming stands first on purpose: with the operands swapped, a false bPair would
        // skip it and the queue name would not be shown. The box is not enabled here, since the
        // call itself fixes the queue.
        bRunChange = selectIncoming() && bPair;
    }
    TUtil::SetComboDropDownWidth(&queues);
    return bRunChange;
}

// Works from everything disabled towards what this call permits. Service calls and unclassified
// internal calls leave early, with the panel enabled but the queue list untouched.
void EnableClassification(TTelephonyInfo &tel, TelephonyCallInfoPanel &info)
{
    // An outgoing call passes here when dialing and again when in call. The second pass must
    // change nothing, or it would restart the start time and wipe what the agent has already
    // chosen.
    if (tel.bCallClassificationParametersSet)
        return;
    // Set before the work, so the early returns below also count as prepared.
    tel.bCallClassificationParametersSet = true;
    EnableStep(QStringLiteral("2 - Start"));
    ShowIncomingIds(info, tel);
    EnableStep(QStringLiteral("3 - Protocol: ") + tel.MyIncomingCallInfo.MyParams.sProtocol);
    tel.tCallStartTime = DayCountDateTime::fromQDateTime(Clock::Now());
    info.lblTelephonyCallInfoStart->setText(Clock::Now().toString(QStringLiteral("HH:mm:ss")));
    EnableStep(QStringLiteral("4 - Start: ") + info.lblTelephonyCallInfoStart->text());

    // Clears the ground for the rules below, which only enable. In Qt a control disabled by name
    // stays disabled when a parent is enabled, so enabling the panel at the end does not undo
    // this.
    Enable(QStringList{QStringLiteral("cboTelephonyCallClassQueue"), QStringLiteral("cboTelephonyCallClassClassification"),
                       QStringLiteral("cboTelephonyCallClassSubClassification"),
                       QStringLiteral("cboTelephonyCallClassSchedule"), QStringLiteral("txtTelephonyCallClassDate"),
                       QStringLiteral("txtTelephonyCallClassHour"), QStringLiteral("pnlTelephonyCallClassification")} +
               QualityImages(),
           false);
    GreySave();
    EnableStep(QStringLiteral("5 - Controls disabled"));
    const auto enablePanel = [] { Enable({QStringLiteral("pnlTelephonyCallClassification")}, true); };
    EnableStep(QStringLiteral("6 - bIsService: ") + BoolText(tel.bIsService));
    if (tel.bIsService) {
        enablePanel();
        EnableStep(QStringLiteral("7 - Service call"));
        return;
    }
    EnableStep(QStringLiteral("8 - bFoneQualificarChamadaAct: ") + BoolText(MyLoginConf.bFoneQualificarChamadaAct));
    // When rating is switched off the images simply stay disabled from the step above. This comes
    // before the internal-call exit, so an internal call can be rated even if it is not
    // classified.
    if (MyLoginConf.bFoneQualificarChamadaAct)
        Enable(QualityImages(), PairHolds(tel, MyLoginConf.bFoneQualificarChamadaSainteAct,
                                          MyLoginConf.bFoneQualificarChamadaEntranteAct,
                                          MyLoginConf.bFoneQualificarChamadaInternaAct));
    EnableStep(QStringLiteral("9 - bFoneClassificacaoAutoAct: ") + BoolText(MyLoginConf.bFoneClassificacaoAutoAct));
    EnableStep(QStringLiteral("10 - bIsInternal: ") + BoolText(tel.bIsInternal));
    // Applies only while automatic classification is off; with it on, an internal call goes on to
    // the queue step.
    if (!MyLoginConf.bFoneClassificacaoAutoAct && tel.bIsInternal && !MyLoginConf.bFoneClassificacaoInternaAct) {
        enablePanel();
        EnableStep(QStringLiteral("11 - Internal call not classified"));
        return;
    }
    EnableStep(QStringLiteral("12 - tCallDirection: %1").arg(int(tel.tCallDirection)));
    if (auto *queues = Control<QComboBox>(QStringLiteral("cboTelephonyCallClassQueue"))) {
        {
            // The scope ends the blocking right after the clear; FillQueues sets up its own
            // blocker and needs the list empty.
            const QSignalBlocker block(queues);
            queues->clear();
        }
        EnableStep(QStringLiteral("13 - Queue list emptied"));
        const bool bRunChange = FillQueues(*queues, tel);
        EnableStep(QStringLiteral("14 - Queues: %1").arg(queues->count()));
        EnableStep(QStringLiteral("15 - Queue selected: ") + queues->currentText());
        CallClassificationPanel *panel = CurrentCallClassificationPanel();
        // Called directly because the selection was made with signals blocked. By now the list is
        // complete and the selected row is final.
        if (bRunChange && panel != nullptr)
            panel->cboTelephonyCallClassQueueChange();
        EnableStep(QStringLiteral("16 - Queue change handler run: ") + BoolText(bRunChange && panel != nullptr));
    }
    Enable({QStringLiteral("chkTelephonyCallClassAskRecording")}, true);
    EnableStep(QStringLiteral("17 - Ask recording enabled"));
    enablePanel();
    EnableStep(QStringLiteral("18 - Panel enabled"));
    EnableStep(QStringLiteral("19 - bCallClassificationParametersSet: ") + BoolText(tel.bCallClassificationParametersSet));
    EnableStep(QStringLiteral("20 - End"));
}

// Runs at each update that finds the line online or offline, not just at the end of a call, so
// every step has to bear repetition.
void DoClear(TTelephonyInfo &tel, TelephonyTab &tab, TelephonyCallInfoPanel &info)
{
    ClearStep(QStringLiteral("22 - Start"));
    const TTelephonyPanelWidgets widgets = tab.PanelWidgets();
    if (widgets.imgTelephonyCallInfoAnswerDuration) {
        widgets.imgTelephonyCallInfoAnswerDuration->SetImageIndex(-1);
        widgets.imgTelephonyCallInfoAnswerDuration->hide();
    }
    if (widgets.lblTelephonyCallInfoAnswerDuration) {
        widgets.lblTelephonyCallInfoAnswerDuration->setText(QStringLiteral("00:00:00"));
        widgets.lblTelephonyCallInfoAnswerDuration->hide();
    }
    // The identifiers are redrawn from the call record, not blanked, so they show whatever the
    // incoming parameters hold at this moment.
    ShowIncomingIds(info, tel);
    info.lblTelephonyCallInfoStart->setText(QStringLiteral("00:00:00"));
    info.lblTelephonyCallInfoDuration->setText(QStringLiteral("00:00:00"));
    ClearStep(QStringLiteral("23 - Call information cleared"));

    // Emptying a combo box changes its current index; blocking the signals keeps the change
    // handlers from reacting to the reset.
    for (const char *sCombo : {"cboTelephonyCallClassQueue", "cboTelephonyCallClassClassification",
                               "cboTelephonyCallClassSubClassification", "cboTelephonyCallClassSchedule"})
        if (auto *combo = Control<QComboBox>(QString::fromLatin1(sCombo))) {
            const QSignalBlocker block(combo);
            combo->clear();
        }
    if (auto *date = Control<QLineEdit>(QStringLiteral("txtTelephonyCallClassDate")))
        date->clear();
    if (auto *hour = Control<QLineEdit>(QStringLiteral("txtTelephonyCallClassHour")))
        hour->clear();
    for (const QString &sName : QualityImages())
        if (auto *star = Control<IndexedImage>(sName))
            star->SetImageIndex(0);
    if (auto *memo = Control<QPlainTextEdit>(QStringLiteral("memTelephonyCallClassObservation")))
        memo->clear();
    if (auto *ask = Control<QCheckBox>(QStringLiteral("chkTelephonyCallClassAskRecording")))
        ask->setChecked(false);
    Enable({QStringLiteral("chkTelephonyCallClassAskRecording"), QStringLiteral("cboTelephonyCallClassQueue"),
            QStringLiteral("cboTelephonyCallClassClassification"), QStringLiteral("cboTelephonyCallClassSubClassification"),
            QStringLiteral("cboTelephonyCallClassSchedule"), QStringLiteral("txtTelephonyCallClassDate"),
            QStringLiteral("txtTelephonyCallClassHour"), QStringLiteral("pnlTelephonyCallClassification")},
           false);
    GreySave();
    if (CallClassificationPanel *panel = CurrentCallClassificationPanel()) {
        panel->ClearPanel();
        panel->ClearLeadPhones();
        ClearStep(QStringLiteral("24 - Lead phones cleared"));
    }
    // Setting the count to zero is done even when there is no classification panel. The entries
    // themselves are not touched here.
    tel.MyTelephonyLeadsPhoneList.nTotalLeadsPhoneList = 0;
    tab.LayOutClassificationPanel();
    ClearStep(QStringLiteral("25 - Classification panel cleared"));
    // ClearStep is handed over as a callback so that steps reported from there carry the same
    // sender; the numbering here resumes at 29.
    ScreenPop::ClearCustomerPages(ClearStep);
    ClearStep(QStringLiteral("29 - Customer information page shown"));
    ClearStep(QStringLiteral("30 - End"));
}

} // namespace

bool TValidateTelephony::UpdateWindowInfo(bool bRejectingCall)
{
    return ValidateTelephonyGuard("UpdateWindowInfo", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        TelephonyTab *tab = CurrentTelephonyTab();
        Step(QStringLiteral("1 - MyAppControl.MyTelephonyInfo.tSIPState: %1").arg(int(tel.tSIPState)));
        // Without a tab there is nothing to update and that counts as success. The preparation
        // flag stays unset too, so a later update of the same call, once a tab exists, can still
        // prepare it.
        if (!tab)
            return true;
        TelephonyCallInfoPanel &info = *tab->CallInfoPanel();
        switch (tel.tSIPState) {
        case STATE_ONLINE:
            // A rejected call is prepared for classification although the line is already online.
            // Without this branch the update would clear the panel instead.
            if (bRejectingCall) {
                EnableClassification(tel, info);
                break;
            }
            [[fallthrough]];
        case STATE_OFFLINE:
            DoClear(tel, *tab, info);
            // A consultation target chosen on this call and never dialled is
            // not the next call's; one under way keeps its panel.
            if (tel.MyTransferCallInfo.tTransferState == TRANSFER_NONE) {
                SetWindowTelephonyAttendedTransfer(nullptr);
                SetWindowTelephonySwappedTransfer(nullptr);
            }
            break;
        case STATE_NONE:
        case STATE_REGISTERING: break;
        case STATE_INCALL:
            // The queue list of the blind transfer leaves out this call's own queue.
            SetWindowTelephonyBlindTransfer(nullptr);
            // For an incoming call this is the first preparation, so its start time is that of the
            // answer. For an outgoing call already prepared when dialing it returns at once.
            EnableClassification(tel, info);
            break;
        case STATE_DIALING:
            tab->CallPanels()->ClearNumber();
            info.lblTelephonyCallInfoCtrlID->setText(tel.MyOutgoingCallInfo.sCoreCtrlID);
            info.lblTelephonyCallInfoHistID->setText(tel.MyOutgoingCallInfo.sCoreHistID);
            ScreenPop::ShowCustomerInfoPage();
            EnableClassification(tel, info);
            break;
        case STATE_DIAL_BUSY:
        case STATE_DIAL_NOANSWER:
        // Takes effect only if the dialing state did not prepare the call already, for instance
        // because no tab existed then.
        case STATE_DIAL_ERROR: EnableClassification(tel, info); break;
        // Shows the identifiers and the customer page but leaves classification alone: preparing
        // it here would start the call time at the first ring.
        case STATE_RINGING:
            tab->CallPanels()->ClearNumber();
            info.lblTelephonyCallInfoCtrlID->setText(tel.MyIncomingCallInfo.MyParams.sCoreCtrlID);
            info.lblTelephonyCallInfoHistID->setText(tel.MyIncomingCallInfo.MyParams.sCoreHistID);
            ScreenPop::ShowCustomerInfoPage();
            break;
        }
        // Logged last on every path with a tab, so 21 follows 20 after a preparation but comes
        // after 30 when the panel was cleared.
        Step(QStringLiteral("21 - MyAppControl.MyTelephonyInfo.tSIPState: %1").arg(int(tel.tSIPState)));
        return true;
    });
}
