#pragma once

#include <QString>

// The statements the classification of a call runs besides its own record:
// the steps of a custom form opened for the call. Codes as every executor
// gives them.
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

} // namespace THelperSQL
