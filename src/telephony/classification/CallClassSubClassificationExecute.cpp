// The custom form a sub-classification opens for the call, and the lead's
// phones of the classification panel.
#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/log/AppMessage.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/classification/ClassificationServices.h"
#include "telephony/classification/ClassificationTexts.h"
#include "telephony/calls/SameCall.h"
#include "telephony/calls/ValidateTelephonyGuard.h"

#include <QUrl>

namespace texts = untClassificationTexts;

namespace {

// The defaults are what remains when no contact or lead is known: type UNDEFINED with no code.
struct CallRecord {
    QString sCoreCtrlID;
    QString sCoreHistID;
    QString sTipo = QStringLiteral("UNDEFINED");
    QString sTipoCod;
};

bool IsPositiveNumber(const QString &sText)
{
    bool bNumber = false;
    // The conversion on the left fills bNumber before the right side reads it. " 42 " passes; "0",
    // "-3", "abc", an empty text and a number too large for 64 bits do not.
    return sText.trimmed().toLongLong(&bNumber) > 0 && bNumber;
}

// What the call is about and its control and history ids.
CallRecord RecordOfCall()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    CallRecord record;
    if (tel.tCallDirection == CALL_OUTGOING) {
        const TOutgoingCallInfo &out = tel.MyOutgoingCallInfo;
        // An outgoing call does not carry its ids, so they are looked up by the dialled extension.
        // A failed lookup is logged and both ids become "0", which lets the form open all the
        // same.
        if (!TValidate::GetAgentCtrlAndHist(out.sSIPDialExten, record.sCoreCtrlID, record.sCoreHistID)) {
            WriteLog(QStringLiteral("TValidateTelephony.CallClassSubClassificationExecute"), LOG_TYPE_VALIDATE,
                     LOG_LEVEL_ERROR,
                     QStringLiteral("Error during CallClassSubClassificationExecute Process. Cannot call "
                                    "GetAgentCtrlAndHist to SIPDialExten ") +
                         out.sSIPDialExten);
            record.sCoreCtrlID = QStringLiteral("0");
            record.sCoreHistID = QStringLiteral("0");
        }
        // Only calls dialled from CRM contacts or leads carry a usable id; from other modules the
        // type stays UNDEFINED.
        if (out.tDialedFromModule == MODULE_CRM_CONTACTS || out.tDialedFromModule == MODULE_CRM_LEADS) {
            record.sTipo = out.tDialedFromModule == MODULE_CRM_CONTACTS ? QStringLiteral("CONTACT")
                                                                         : QStringLiteral("LEAD");
            record.sTipoCod = out.sModuleGenericID;
        }
        return record;
    }
    // Reached for any direction other than outgoing; here the ids came with the call and no lookup
    // is needed.
    record.sCoreCtrlID = tel.MyIncomingCallInfo.MyParams.sCoreCtrlID;
    record.sCoreHistID = tel.MyIncomingCallInfo.MyParams.sCoreHistID;
    const QStringList &vInfo = tel.MyTelephonyCustomerInfo.vInfo;
    // Entry 14 is taken as the contact's id and entry 15 as the lead's, with the contact first. An
    // empty 14 and "87" in 15 give LEAD 87; with both filled the contact wins. value() answers an
    // empty text beyond the end of the list, so a short or empty list is fine.
    if (IsPositiveNumber(vInfo.value(14))) {
        record.sTipo = QStringLiteral("CONTACT");
        record.sTipoCod = vInfo.value(14).trimmed();
    } else if (IsPositiveNumber(vInfo.value(15))) {
        record.sTipo = QStringLiteral("LEAD");
        record.sTipoCod = vInfo.value(15).trimmed();
    }
    return record;
}

void InsertStep(const QString &sFormCod, const CallRecord &record, const SameCall &call)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // The new id goes into a local first, because the call may change while the insert waits;
    // writing straight into tel could give the next call this call's step.
    QString sStepID;
    ClassificationServices::InsertCustomFormStep(QStringLiteral("STARTED"), sFormCod, record.sTipo, record.sTipoCod,
                                                 1, tel.sNumber, record.sCoreCtrlID, record.sCoreHistID, sStepID);
    if (call.Holds())
        tel.sCallClassificationCustomFormID = sStepID;
}

// A form without a web page to open (none configured, or an address that is
// not a web page) is told as a page that could not be opened.
void OpenForm(const QString &sFormCod)
{
    // The address is built from the form and the current step id, so the step must have been
    // inserted or updated before this runs.
    const QUrl url =
        ClassificationServices::CustomFormAddress(sFormCod, MyAppControl.MyTelephonyInfo.sCallClassificationCustomFormID);
    if (!url.isEmpty())
        WriteLog(QStringLiteral("TExecCustomFormThread.Execute"), LOG_TYPE_INTEGRATOR, LOG_LEVEL_VERBOSE,
                 QStringLiteral("HTTP: ") + url.toString());
    if (url.isEmpty() || !DesktopOpener::Open(url)) {
        WriteLog(QStringLiteral("TExecCustomFormThread.Execute"), LOG_TYPE_INTEGRATOR, LOG_LEVEL_ERROR,
                 Tr(texts::MSG_1034));
        ShowAppMessage(1, Tr(texts::MSG_1034));
    }
}

} // namespace

// Opens a step for the call's form, or marks the existing one as started again, and then shows the
// form. bInsert forces a new step; otherwise one is inserted only if the current step cannot be
// read. After each wait the call is checked again, and the work stops if it is no longer the same.
void TValidateTelephony::CallClassSubClassificationExecute(bool bInsert, const QString &sFormCod)
{
    ValidateTelephonyGuard("CallClassSubClassificationExecute", [&] {
        // Each read and write waits for the database; a call classified and
        // reset meanwhile gets no step and no form.
        const SameCall call(QStringLiteral("TValidateTelephony.CallClassSubClassificationExecute"));
        // The SameCall object is made before this, so that a change during the lookup of the ids
        // is noticed too.
        const CallRecord record = RecordOfCall();
        if (!call.Holds())
            return false;
        const QString sStep = MyAppControl.MyTelephonyInfo.sCallClassificationCustomFormID;
        QString sState;
        // With bInsert true the lookup is skipped altogether; sState is then empty, and only the
        // insert branch follows.
        const bool bNewStep = bInsert || !ClassificationServices::GetCustomFormStep(sStep, sState);
        if (!call.Holds())
            return false;
        // An existing step alternates: STARTED becomes RESTARTED, and RESTARTED or any other state
        // becomes STARTED.
        if (bNewStep)
            InsertStep(sFormCod, record, call);
        else
            ClassificationServices::UpdateCustomFormStep(
                sStep, sState == QStringLiteral("STARTED") ? QStringLiteral("RESTARTED") : QStringLiteral("STARTED"));
        if (!call.Holds())
            return false;
        OpenForm(sFormCod);
        return true;
    });
}

void TValidateTelephony::PresentCallClassificationLeadsPhone()
{
    ValidateTelephonyGuard("PresentCallClassificationLeadsPhone", [&] {
        TGenericLeadsPhoneList &phones = MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList;
        // Each of the ten rows is written, so numbers from an earlier call do not linger: with 3
        // phones, rows 0 to 2 get their third column and rows 3 to 9 are blanked. Phones beyond
        // the tenth are not shown.
        if (CallClassificationPanel *panel = CurrentCallClassificationPanel())
            for (int nRow = 0; nRow < 10; ++nRow)
                panel->SetLeadPhoneText(nRow, nRow < phones.nTotalLeadsPhoneList
                                                  ? MyAppControl.MyTelephonyInfo.MyTelephonyLeadsPhoneList.vLeadsPhoneListValue[nRow].value(2)
                                                  : QString());
        // Cleared after the rows are filled, so that from here on a set flag means a change to the
        // texts just shown. It is done without a panel as well.
        MyCallClassificationState.bPhoneChanged.fill(false);
        return true;
    });
}
