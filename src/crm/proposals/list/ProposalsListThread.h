#pragma once

#include "config/statements/RunQuerySQLReadThread.h"

#include <QList>
#include <QStringList>

// The proposals list's read: fills the list table under the proposals lock,
// keeping the row held by the proposal view, and raises bReadyToGetList on
// every way out, so that the list's second step always runs.
class TRunQuerySQL_GetProposalList_Thread : public TRunQuerySQLReadThread
{
public:
    TRunQuerySQL_GetProposalList_Thread(bool bHasTabOpen, int nCountTabOpen);

    // The list's 15 cells of one result row, with the status and agent names
    // from the configuration.
    static QStringList RowOf(const QSqlQuery &row);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    void PlaceUnderLock(const QList<QStringList> &vRows);

    bool bThreadHasTabOpen = false;
    int nThreadCountTabOpen = 0;
    QList<QStringList> vRead;
};
