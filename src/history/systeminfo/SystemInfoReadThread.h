#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"

#include <QList>
#include <QStringList>

struct TSystemInfoGeneric;

enum class TSystemInfoList { UserExtensions, VirtualExtensions };

// TRunQuerySQL_UserExtensionsList_Thread and
// TRunQuerySQL_VirtualExtensionsList_Thread. The thread keeps the rows it
// read and hands them to the user-interface thread, which looks up the
// teams, keeps the rows of the team searched, writes the record and raises
// its ready flag; a read that a newer read of the same list superseded hands
// nothing over.
class TSystemInfoReadThread : public TRunQuerySQLReadThread
{
public:
    explicit TSystemInfoReadThread(TSystemInfoList tList);

    static TSystemInfoGeneric &Record(TSystemInfoList tList);

    // The user-extension read waits nThreadRedisGetInterval ms after its rows
    // when bThreadRedisAct, so that the status poll it asked for can pass.
    bool bThreadRedisAct = false;
    int nThreadRedisGetInterval = 0;
    QString sThreadSearchTeam;

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    enum class TOutcome { Failed, Empty, Rows };

    TSystemInfoList tList;
    quint64 nRead = 0;
    // The login that started the read.
    const quint64 nLogin = LoginGeneration::Current();
    TOutcome tOutcome = TOutcome::Failed;
    QList<QStringList> vRows;
};
