/*
 * Runs each statement on a lead's phones through CallStatement: a small record carries the
 * operation names, the failure message and how a failure is announced, and a lambda runs the
 * statement and answers its code. Adding a phone is the exception, as it builds its own failure
 * text from that code. Nothing is kept here between calls; the agent comes from the shared login
 * record.
 */
#include "crm/leads/data/LeadPhones.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadPhoneStatements.h"
#include "crm/leads/LeadsTexts.h"

namespace LeadPhones {

bool GetLeadPhoneList(const QString &sLeadID, TGenericLeadsPhoneList &phones)
{
    CallStatement({QStringLiteral("GetLeadPhoneList"), QStringLiteral("GetLeadPhoneList"), &LeadsTexts::MSG_3166,
                   FailureNotice::LogOnly, true},
                  [&] { return THelperSQL::GetLeadPhoneList(phones, sLeadID); });
    return true;
}

bool InsertLeadPhone(const QString &sLeadID, const QString &sMailingID, const QString &sPhoneID,
                     const QString &sPhoneNumber, QString &sNewPhoneID)
{
    int nCode = 0;
    QString sId;
    // No message goes in (nullptr), because the failure text below has to name the phone between
    // its two halves; the code needed for it comes back through nCode.
    if (CallStatement({QStringLiteral("InsertLeadPhone"), QStringLiteral("InsertLeadPhone"), nullptr,
                       FailureNotice::LogOnly, false},
                      [&] {
                          return THelperSQL::InsertLeadPhone(MyLoginConf.sAgenteCod, sLeadID, sMailingID, sPhoneID,
                                                             sPhoneNumber, true, sId);
                      },
                      &nCode)) {
        // Copied out only on success, so after a failure the caller's sNewPhoneID keeps the value
        // it had.
        sNewPhoneID = sId;
        return true;
    }
    // A code of -3 still answers false, but without this warning and box. For position 2 and code
    // -1 the text is the head, "2", the tail and "-1".
    if (nCode != -3) {
        const QString sText = Tr(LeadsTexts::MSG_3110_HEAD) + sPhoneID + Tr(LeadsTexts::MSG_3110_TAIL) +
                              QString::number(nCode);
        WriteLog(QStringLiteral("TValidate.InsertLeadPhone"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
        ShowAppMessage(MSG_KIND_ERROR, sText);
    }
    return false;
}

bool UpdateLeadPhone(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                     bool bOnlyActiveAgain)
{
    return CallStatement({QStringLiteral("UpdateLeadPhone"), QStringLiteral("UpdateLeadPhone"), &LeadsTexts::MSG_3167,
                          FailureNotice::MessageBox, false},
                         [&] { return THelperSQL::UpdateLeadPhone(sLeadID, sPhoneID, sPhoneNumber, bOnlyActiveAgain); });
}

bool UpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                       const QString &sDialStatus)
{
    // Unlike changing or deleting a phone, a failure here asks for the log only, so the agent sees
    // no box from this call.
    return CallStatement({QStringLiteral("UpdateLeadPreview"), QStringLiteral("UpdateLeadPreview"),
                          &LeadsTexts::MSG_3184, FailureNotice::LogOnly, false},
                         [&] { return THelperSQL::UpdateLeadPreview(sLeadID, sPhoneID, sCallDateTime, sDialStatus); });
}

bool DeleteLeadPhone(const QString &sLeadID, const QString &sPhoneID)
{
    return CallStatement({QStringLiteral("DeleteLeadPhone"), QStringLiteral("DeleteLeadPhone"), &LeadsTexts::MSG_3168,
                          FailureNotice::MessageBox, false},
                         [&] { return THelperSQL::DeleteLeadPhone(sLeadID, sPhoneID); });
}

} // namespace LeadPhones
