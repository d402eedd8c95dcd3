#pragma once

#include "core/db/BackgroundWriteNotice.h"
#include "core/records/Enumerations.h"

#include <QSqlQuery>
#include <QString>
#include <QThread>

#include <functional>

// The shape of every background read TRunQuerySQL_<Name>_Thread: runs its
// select on a connection of its own and fills its module's record, which the
// user-interface thread reads once the record's ready flag is set. A class
// names itself and supplies the four steps that touch its record.
class TRunQuerySQLReadThread : public QThread
{
public:
    QString sSQLQuery;
    int nSQLType = 4;
    TTargetDatabase tSQLTargetDB = TARGET_DATABASE_SLAVE;
    // The text and level of the thread's latest log line.
    QString sThreadMsgLog;
    int nMsgLevel = 0;

protected:
    explicit TRunQuerySQLReadThread(const QString &sClassName);

    // No row: the record goes back to its empty state.
    virtual void ResetTarget() = 0;
    // Copies the rows (positioned before the first) into the record.
    virtual void CopyRows(QSqlQuery &rows, int nRows) = 0;
    // The dump entries of the record.
    virtual QString DumpTarget() const = 0;
    virtual void SetReady() = 0;
    // From now on a statement that fails empties the record, as a read without
    // rows does, and reaches the agent with the notice its controller opened
    // around the executor (the code -2 appended): a failed read never shows the
    // last read's rows as this one's. Called by a read's constructor.
    void EmptyOnFailure();
    // A line under the class's Execute, on the thread's channel.
    void Log(int nLevel, const QString &sText);
    // The channel of the thread's lines and the name its opening and closing
    // lines give it; unless a read says otherwise, HELPERSQL and the class's
    // name without its leading "T".
    void LogAs(int nType, const QString &sName);

private:
    void run() final;

    QString sClassName;
    int nLogType;
    QString sLineName;
    std::optional<BackgroundWriteNotice> failureNotice;
    bool bEmptyOnFailure = false;
};

// The thread-starting executor: builds the text and starts the thread made by
// create, at the lowest priority, freeing itself when done. 0 once started,
// -1 for an empty text, -99 on an exception.
int StartQueryThread(const QString &sRoutine, const std::function<QString()> &build, TTargetDatabase tTarget,
                     const std::function<TRunQuerySQLReadThread *()> &create);

