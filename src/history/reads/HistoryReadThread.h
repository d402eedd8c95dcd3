#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"

#include <QList>
#include <QStringList>

struct TCallHistoryGeneric;
struct TReadFlags;

// The history lists read by a thread of their own.
// The call history's rows come from the telephony's customer-history
// statement and are laid out by it.
enum class THistoryList { RNA, NPS, Login, PauseSummary, PauseSystemic, PauseManual, Call };

// TRunQuerySQL_<Name>_Thread of one history list. The thread keeps the rows
// it read and hands them to the user-interface thread, which writes the
// record and raises its ready flag; a read that a newer read of the same list
// superseded hands nothing over, so one result is shown per search.
class THistoryReadThread : public TRunQuerySQLReadThread
{
public:
    explicit THistoryReadThread(THistoryList tList);

    // The record the list fills and the columns of its rows, by name, as the
    // statement gives them (the NPS rows get the agent's name after them).
    // The call history's rows live with the page; its flags, which the
    // one-second timer watches, in MyAppControl.MyHistoryInfo.MyCallHistory.
    static TCallHistoryGeneric &Record(THistoryList tList);
    static TReadFlags &Flags(THistoryList tList);
    static QStringList Columns(THistoryList tList);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    THistoryList tList;
    quint64 nRead = 0;
    // The login that started the read.
    const quint64 nLogin = LoginGeneration::Current();
    QList<QStringList> vRows;
};
