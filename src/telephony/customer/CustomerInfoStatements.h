#pragma once

#include "core/records/CustomerHistoryRecords.h"

#include <QString>

namespace THelperSQL {

// The call's customer by its control id, with its service and mailing entry.
// The ids are numbers: one that is not (the control id comes from the
// caller's display name) gives no statement.
QString SetSQLGetCustomerInfo(const QString &sCustomerID);
QString SetSQLUpdateCustomerInfo(const TCustomerInfoUpdate &update);
// The customer's calls and chats: by contact, by phone (calls) or e-mail
// (chats), or by the filters of a search.
QString SetSQLGetCustomerHistory(int nEmpresaCod, const TCustomerHistoryRequest &request, int nDefaultLimit);
QString SetSQLGetChatCustomerHistory(int nEmpresaCod, const TCustomerHistoryRequest &request, int nDefaultLimit);
// The customer's offline messages, one row per message of each conversation:
// by contact, by the sender's exact address, or by the filters of a search
// (sObservation searches the subject the conversation started with).
QString SetSQLGetOfflineMessageCustomerHistory(int nEmpresaCod, const TCustomerHistoryRequest &request, int nDefaultLimit);

} // namespace THelperSQL
