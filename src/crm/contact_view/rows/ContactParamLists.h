#pragma once

#include "core/records/ConfigListsCRM.h"

#include <QString>
#include <QStringList>

// The CRM parameter lists as the contact view uses them: their descriptions
// as combo items, and a stored id found among them.
namespace ContactParamLists {

QStringList Descriptions(const TCRMParamGeneralConf &list);
// The row whose id, compared as trimmed text, is sID; -1 when none is.
int IndexOf(const TCRMParamGeneralConf &list, const QString &sID);
// The id of the first row whose description is sDescription; nDefault when
// none is or its id is not a number.
int IdOf(const TCRMParamGeneralConf &list, const QString &sDescription, int nDefault);
// The description of that row, or sDefault.
QString Description(const TCRMParamGeneralConf &list, const QString &sID, const QString &sDefault);

} // namespace ContactParamLists
