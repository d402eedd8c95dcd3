// The quality stars and the save button of the classification panel.
#include "telephony/CallClassificationPanel.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "platform/ui/IndexedImage.h"
#include "telephony/CallClassificationChecks.h"
#include "telephony/CallClassificationState.h"
#include "telephony/ClassificationTexts.h"
#include "telephony/ValidateTelephony.h"

#include <QCheckBox>

#include <algorithm>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace untClassificationTexts;

// nStar counts from 1 and the images from 0: a click on star 3 sets images 0, 1 and 2 to index 1
// and puts 3 and 4 back to 0.
void CallClassificationPanel::imgTelephonyCallClassCallQualityClick(int nStar)
{
    for (int n = 0; n < 5; ++n) {
        IndexedImage *star = imgTelephonyCallClassCallQuality[static_cast<std::size_t>(n)];
        star->SetImageIndex(n < nStar ? 1 : 0);
        // The main timer's wrap-up time-out reads the stars by this property.
        star->setProperty("ImageIndex", star->ImageIndex());
    }
}

// The rating is kept nowhere else: it is read back from the images. The search runs down from the
// fifth, so the highest lit star gives the answer, and 0 means that none is lit.
int CallClassificationPanel::Quality() const
{
    for (int n = 5; n >= 1; --n)
        if (imgTelephonyCallClassCallQuality[static_cast<std::size_t>(n - 1)]->ImageIndex() == 1)
            return n;
    return 0;
}

TCallClassificationParams CallClassificationPanel::SaveParams() const
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    const CallClassificationSlideBar &bar = *pnlTelephonyCallClassificationSlideBar;
    TCallClassificationParams p;
    p.sQueue = cboTelephonyCallClassQueue->currentText();
    p.sClassification = cboTelephonyCallClassClassification->currentText();
    p.sSubClassification = cboTelephonyCallClassSubClassification->currentText();
    p.sSchedule = cboTelephonyCallClassSchedule->currentText();
    p.sDate = txtTelephonyCallClassDate->displayText();
    p.sHour = txtTelephonyCallClassHour->displayText();

    p.sAgenteCod = MyLoginConf.sAgenteCod;
    // Only a row after the first hands the schedule to another agent. The chosen name is looked up
    // in cell 1 of each share row and the code taken from cell 0; the first match wins, and a name
    // not found keeps the logged-in agent's code.
    if (bar.cboTelephonyCallClassificationSchedule->currentIndex() > 0) {
        const TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
        const QString sOwner = bar.cboTelephonyCallClassificationSchedule->currentText();
        for (int nRow = 0; nRow < share.nTotalShare; ++nRow)
            if (ListCell(share.vShare, 1, nRow) == sOwner) {
                p.sAgenteCod = ListCell(share.vShare, 0, nRow);
                break;
            }
    }
    p.nQualify = Quality();
    p.sObservation = memTelephonyCallClassObservation->toPlainText();
    p.bAskRecording = chkTelephonyCallClassAskRecording->isChecked();
    p.sLeadID = tel.sLeadID;
    p.sLeadPhoneID = tel.sLeadPhoneID;
    p.sMailingID = tel.sMailingID;
    // The checked phone option and the lead's phone list share one index, so option 3 reads list
    // 3. With none checked, the next phone stays as the record was created.
    for (std::size_t n = 0; n < 10; ++n)
        if (bar.optLeadsPhone[n]->isChecked()) {
            p.sLeadNextDialPhoneID = MyCallClassificationState.vLeadsPhoneListValue[n].value(0);
            break;
        }
    return p;
}

void CallClassificationPanel::cmdTelephonyCallClassSaveClick()
{
    // The question below concerns only a lead's call with a sub-classification chosen; an index of
    // -1 means none, and the save then goes ahead unasked.
    if (CallBelongsToLead(false) && cboTelephonyCallClassSubClassification->currentIndex() >= 0) {
        const QStringList vParams = SubClassificationParams();
        // Either flag is enough. A list too short to hold them gives an empty text here, not an
        // index out of range.
        const bool bEditable = TUtil::StrToBoolEx(vParams.value(7).trimmed()) ||
                               TUtil::StrToBoolEx(vParams.value(8).trimmed());
        const bool bChanged = std::any_of(MyCallClassificationState.bPhoneChanged.cbegin(), MyCallClassificationState.bPhoneChanged.cend(),
                                          [](bool bFlag) { return bFlag; });
        if (bEditable && bChanged) {
            const QString sQuestion = TextIn(MSG_6071, nLanguage);
            WriteLog(QStringLiteral("TfrmPrincipal.cmdTelephonyCallClassSaveClick"), LOG_TYPE_APP,
                     LOG_LEVEL_INTENSIVE, sQuestion);
            // 6 is the Yes button in Notifier's numbering. With another answer the panel stays as
            // it is and nothing is handed over.
            if (ShowAppMessage(MSG_KIND_QUESTION_YESNO, sQuestion) != 6)
                return;
        }
    }
    // The fields are read only now, after the question has been answered, so the record holds what
    // the panel shows at this moment.
    ValidateTelephony->CallClassification(SaveParams());
}
