#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"
#include "history/reads/SummaryFigures.h"

#include <QHash>
#include <QList>
#include <QStringList>

// TRunQuerySQL_SummaryHistory<Channel>_Thread: the one row of a channel's
// counters. The thread keeps what it read and hands it to the user-interface
// thread, which writes the record and raises its ready flag; a read that a
// newer search superseded hands nothing over.
class TSummaryCounterThread : public TRunQuerySQLReadThread
{
public:
    explicit TSummaryCounterThread(SummaryFigures::TChannel tChannel);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    enum class TOutcome { Empty, Row };

    SummaryFigures::TChannel tChannel;
    quint64 nRead = 0;
    const quint64 nLogin = LoginGeneration::Current();
    TOutcome tOutcome = TOutcome::Empty;
    SummaryFigures::TFigures figures;
};

// TRunQuerySQL_SummaryServicesHistory<Channel>_Thread: the day's services of
// a channel, laid out for the 360 view on the user-interface thread.
class TSummaryServicesThread : public TRunQuerySQLReadThread
{
public:
    // vColumns: the statement's columns, by name, in the order of a read row.
    TSummaryServicesThread(SummaryFigures::TChannel tChannel, const QStringList &vColumns);

    static TGeneric360ViewHistoryServices &List(SummaryFigures::TChannel tChannel);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    SummaryFigures::TChannel tChannel;
    QStringList vColumns;
    quint64 nRead = 0;
    const quint64 nLogin = LoginGeneration::Current();
    QList<QStringList> vRows;
};
