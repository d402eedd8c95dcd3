#pragma once

#include <QString>

// The statements the classification of a call runs besides its own record:
// the steps of a custom form opened for the call, and the lead's phone and
// preview updates. Codes as every executor gives them.
namespace THelperSQL {

QString SetSQLInsertCustomFormStep(const QString &sControle, const QString &sFormCod, const QString &sAgenteCod,
                                   const QString &sCoreHistID, const QString &sCoreCtrlID, const QString &sTelefone,
                                   int nCanal, const QString &sTipoCod, const QString &sTipo);
int InsertCustomFormStep(const QString &sControle, const QString &sFormCod, QString &sResultLastInsertID,
                         bool bGetLastInsertID, const QString &sAgenteCod, const QString &sCoreHistID,
                         const QString &sCoreCtrlID, const QString &sTelefone, int nCanal, const QString &sTipoCod,
                         const QString &sTipo);

QString SetSQLUpdateCustomFormStep(const QString &sFormStepsCod, const QString &sControle);
int UpdateCustomFormStep(const QString &sFormStepsCod, const QString &sControle);

QString SetSQLGetCustomFormStep(const QString &sFormStepsCod);
int GetCustomFormStep(const QString &sFormStepsCod, QString &sResultControl);

// Sets the phone active again and, unless bOnlyActiveAgain, its number (background).
QString SetSQLUpdateLeadPhone(const QString &sPhoneID, const QString &sPhoneNumber, bool bOnlyActiveAgain);
int UpdateLeadPhone(const QString &sPhoneID, const QString &sPhoneNumber, bool bOnlyActiveAgain);

// The result of a preview dial on the lead (background).
QString SetSQLUpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                                const QString &sDialStatus);
int UpdateLeadPreview(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                      const QString &sDialStatus);

} // namespace THelperSQL
