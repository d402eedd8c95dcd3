#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"

#include <QList>
#include <QStringList>

// The proposals list's read: hands its rows to the user-interface thread,
// which fills the list table under the proposals lock, keeping the row held
// by the proposal view, and raises bReadyToGetList on every way out, so that
// the list's second step always runs; a read of an earlier login fills
// nothing.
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
    const quint64 nLogin = LoginGeneration::Current();
    bool bThreadHasTabOpen = false;
    int nThreadCountTabOpen = 0;
    QList<QStringList> vRead;
};
