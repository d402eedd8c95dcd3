#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"
#include "crm/leads/list/LeadsListTable.h"

#include <QDateTime>
#include <QList>

#include <array>

// The leads list's read: fills the list table under the leads lock, keeping
// the slots held by the lead view, and raises bReadyToGetList on every way
// out, so that the list's second step always runs.
class TRunQuerySQL_GetLeadList_Thread : public TRunQuerySQLReadThread
{
public:
    TRunQuerySQL_GetLeadList_Thread(bool bHasTabOpen, int nCountTabOpen, const QDateTime &tServerNow);

    // Where the list's cells stand in the result, found once per read.
    using ResultColumns = std::array<int, 22>;
    static ResultColumns ColumnsOf(const QSqlQuery &rows);
    // The list's 35 cells of one result row, with the configuration look-ups,
    // and whether the lead has retries left.
    static TLeadsListRow RowOf(const QSqlQuery &row, const ResultColumns &vColumns);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    const quint64 nLogin = LoginGeneration::Current();
    bool bThreadHasTabOpen = false;
    int nThreadCountTabOpen = 0;
    QDateTime tThreadServerNow;
    // The rows read, placed by the user-interface thread and dumped when logged.
    QList<TLeadsListRow> vRead;
};

// The lead goals' read: the agent's and the team's counts of today, with
// the agents' names. Its ready flag is raised on every way out.
class TRunQuerySQL_GetLeadGoal_Thread : public TRunQuerySQLReadThread
{
public:
    TRunQuerySQL_GetLeadGoal_Thread();

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    const quint64 nLogin = LoginGeneration::Current();
    TLeadsListGoalValues goalRead;
    QString sDump;
};
