#pragma once

#include "history/reads/HistoryStatements.h"

#include <QString>

// The summary page's statements: one row of counters per channel for the
// agent's day, and the day's services of each channel for the timeline and
// grids (the customer-history statements, filtered on the agent and the days).
// Executors answer as the other histories' do; every read runs on the replica.
namespace THelperSQL {

QString SetSQLGetSummaryHistoryCall(const THistoryReadScope &scope);
QString SetSQLGetSummaryHistoryChat(const THistoryReadScope &scope);
QString SetSQLGetSummaryHistoryOfflineMessage(const THistoryReadScope &scope);

int GetSummaryHistoryCall(const THistoryReadScope &scope);
int GetSummaryHistoryChat(const THistoryReadScope &scope);
int GetSummaryHistoryOfflineMessage(const THistoryReadScope &scope);

// sDateBegin and sDateEnd: the first and last day as "yyyy-MM-dd"; the
// scope's row limit bounds the rows.
QString SetSQLGetSummaryServicesHistoryCall(const THistoryReadScope &scope, const QString &sDateBegin,
                                            const QString &sDateEnd);
QString SetSQLGetSummaryServicesHistoryChat(const THistoryReadScope &scope, const QString &sDateBegin,
                                            const QString &sDateEnd);
int GetSummaryServicesHistoryCall(const THistoryReadScope &scope, const QString &sDateBegin, const QString &sDateEnd);
int GetSummaryServicesHistoryChat(const THistoryReadScope &scope, const QString &sDateBegin, const QString &sDateEnd);
QString SetSQLGetSummaryServicesHistoryOfflineMessage(const THistoryReadScope &scope, const QString &sDateBegin,
                                                      const QString &sDateEnd);
int GetSummaryServicesHistoryOfflineMessage(const THistoryReadScope &scope, const QString &sDateBegin,
                                            const QString &sDateEnd);

} // namespace THelperSQL
