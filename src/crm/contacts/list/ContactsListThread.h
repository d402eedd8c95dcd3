#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"

#include <QList>
#include <QStringList>

// The contacts list's read: fills the list table under the contacts lock,
// keeping the rows held by open views, and raises bReadyToGetList on every
// way out, so that the list's second step always runs.
class TRunQuerySQL_GetContactList_Thread : public TRunQuerySQLReadThread
{
public:
    TRunQuerySQL_GetContactList_Thread(bool bHasTabOpen, int nCountTabOpen);

    // The list's columns of one result row, in table order, ids as ten digits.
    static QStringList RowCells(const QSqlQuery &row);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    QList<int> PlaceUnderLock(const QList<QStringList> &vRows);

    // The login that started the read: once another has begun, the read
    // neither writes the list nor sets its flag.
    const quint64 nLogin = LoginGeneration::Current();
    bool bThreadHasTabOpen = false;
    int nThreadCountTabOpen = 0;
    QString sDump;
};
