#pragma once

#include <QString>

struct TCustomerHistoryRequest;

// Who and which day a history read is for: the agent's company and code, the
// day as "yyyy-MM-dd" and the row limit of the lists that have one.
struct THistoryReadScope {
    int nEmpresaCod = 0;
    QString sAgenteCod;
    QString sData;
    int nDefaultLimit = 0;
};

// A real "yyyy-MM-dd" day written back as such; anything else throws
// std::invalid_argument, so a builder gives no text for it.
QString HistoryDay(const QString &sData);

// The ring-no-answer, NPS, login and pause histories' statements and their thread-starting
// executors (0 once the thread runs, -1 for an empty text, -99 on an
// exception). Every read runs on the read replica.
namespace THelperSQL {

// sTelefone: a part of the caller's number the rows must contain (blank: any).
QString SetSQLGetRNAHistory(const THistoryReadScope &scope, const QString &sTelefone);
QString SetSQLGetNPSHistory(const THistoryReadScope &scope);
QString SetSQLGetLoginHistory(const THistoryReadScope &scope);
QString SetSQLGetPauseHistorySummary(const THistoryReadScope &scope);
QString SetSQLGetPauseHistorySystemic(const THistoryReadScope &scope);
QString SetSQLGetPauseHistoryManual(const THistoryReadScope &scope);

int GetRNAHistory(const THistoryReadScope &scope, const QString &sTelefone);
int GetNPSHistory(const THistoryReadScope &scope);
int GetLoginHistory(const THistoryReadScope &scope);
int GetPauseHistorySummary(const THistoryReadScope &scope);
int GetPauseHistorySystemic(const THistoryReadScope &scope);
int GetPauseHistoryManual(const THistoryReadScope &scope);
// The call history page's search through the telephony's customer-history
// statement; -1 without a telephony in the build or, when the agent may see
// only their own calls, for any agent but the one logged in.
int GetCallHistory(int nEmpresaCod, const TCustomerHistoryRequest &request, int nDefaultLimit);

} // namespace THelperSQL
