// The quality stars and the save button of the classification panel.
#include "telephony/classification/CallClassificationPanel.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/CallClassificationChecks.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/classification/ClassificationTexts.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/timers/CallClassificationDefaults.h"

#include <QCheckBox>

#include <algorithm>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace untClassificationTexts;

void CallClassificationPanel::imgTelephonyCallClassCallQualityClick(int nStar)
{
    for (int n = 0; n < 5; ++n) {
        IndexedImage *star = imgTelephonyCallClassCallQuality[static_cast<std::size_t>(n)];
        star->SetImageIndex(n < nStar ? 1 : 0);
    }
}

int CallClassificationPanel::Quality() const
{
    for (int n = 5; n >= 1; --n)
        if (imgTelephonyCallClassCallQuality[static_cast<std::size_t>(n - 1)]->ImageIndex() == 1)
            return n;
    return 0;
}

TCallClassificationParams CallClassificationPanel::ShownValues() const
{
    const CallClassificationSlideBar &bar = *pnlTelephonyCallClassificationSlideBar;
    TCallClassificationParams p = ClassificationWithoutPanel();
    p.sQueue = cboTelephonyCallClassQueue->currentText();
    p.sClassification = cboTelephonyCallClassClassification->currentText();
    p.sSubClassification = cboTelephonyCallClassSubClassification->currentText();
    p.sSchedule = cboTelephonyCallClassSchedule->currentText();
    // As shown, blanks of the masks included: a half-typed date is no date.
    p.sDate = txtTelephonyCallClassDate->displayText();
    p.sHour = txtTelephonyCallClassHour->displayText();
    if (bar.cboTelephonyCallClassificationSchedule->currentIndex() > 0) {
        // A shared agenda's owner; none when the agenda left the list.
        const TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
        p.sAgenteCod.clear();
        for (int nRow = 0; nRow < share.nTotalShare; ++nRow)
            if (ListCell(share.vShare, 1, nRow) == bar.cboTelephonyCallClassificationSchedule->currentText()) {
                p.sAgenteCod = ListCell(share.vShare, 0, nRow);
                break;
            }
    }
    p.nQualify = Quality();
    p.sObservation = memTelephonyCallClassObservation->toPlainText();
    p.bAskRecording = chkTelephonyCallClassAskRecording->isChecked();
    // Only a phone the agent can see and choose now is the next one dialled.
    for (std::size_t n = 0; n < 10; ++n)
        if (bar.optLeadsPhone[n]->isChecked() && bar.optLeadsPhone[n]->isVisibleTo(&bar) &&
            bar.optLeadsPhone[n]->isEnabledTo(&bar)) {
            p.sLeadNextDialPhoneID = MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[n].value(0);
            break;
        }
    return p;
}

TCallClassificationParams ClassificationAsPanelShows()
{
    const CallClassificationPanel *panel = CurrentCallClassificationPanel();
    return panel ? panel->ShownValues() : ClassificationWithoutPanel();
}

void CallClassificationPanel::cmdTelephonyCallClassSaveClick()
{
    // A date or hour the agent was told is refused waits in its field for her
    // correction; the press on the button that took the focus from the field
    // does not store it. An hour she never left is checked below as always.
    if (txtTelephonyCallClassDate->displayText() == sRefusedDate && !txtTelephonyCallClassDateExit())
        return;
    if (txtTelephonyCallClassHour->displayText() == sRefusedHour && !txtTelephonyCallClassHourExit())
        return;
    if (CallBelongsToLead(false) && cboTelephonyCallClassSubClassification->currentIndex() >= 0) {
        const QStringList vParams = SubClassificationParams();
        const bool bEditable = TUtil::StrToBoolEx(vParams.value(7).trimmed()) ||
                               TUtil::StrToBoolEx(vParams.value(8).trimmed());
        const bool bChanged = std::any_of(MyCallClassificationState.bPhoneChanged.cbegin(), MyCallClassificationState.bPhoneChanged.cend(),
                                          [](bool bFlag) { return bFlag; });
        if (bEditable && bChanged) {
            const QString sQuestion = TextIn(MSG_6071, nLanguage);
            WriteLog(QStringLiteral("TfrmPrincipal.cmdTelephonyCallClassSaveClick"), LOG_TYPE_APP,
                     LOG_LEVEL_INTENSIVE, sQuestion);
            const int nCallAsked = MyAppControl.MyTelephonyInfo.nCallsReset;
            // A wrap-up that timed out while the box was open is classified already.
            if (AskAppQuestion(sQuestion) != TAnswer::Yes ||
                MyAppControl.MyTelephonyInfo.nCallsReset != nCallAsked)
                return;
        }
    }
    ValidateTelephony->CallClassification(ShownValues());
}
