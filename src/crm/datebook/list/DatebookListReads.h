#pragma once

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/records/LoginGeneration.h"

#include <QString>
#include <QStringList>

// The two background reads of the datebook list. Each fills the list under
// the datebook lock and then, on the user-interface thread, sets its ready
// flag, which the one-second timer's second step consumes.

// A read belongs to the login that started it: once the agent logged out
// and in again, it neither writes the new session's list nor sets its flags.
class TDatebookLoginRead : public TRunQuerySQLReadThread
{
protected:
    using TRunQuerySQLReadThread::TRunQuerySQLReadThread;
    // Whether the login that started the read is still the current one; the
    // list is written only under the datebook lock with this checked (the new
    // login empties it under that lock after its generation began), the ready
    // flag only through the one owned delivery.
    bool OfCurrentLogin() const { return nLogin == LoginGeneration::Current(); }

    const quint64 nLogin = LoginGeneration::Current();
};

// Replaces the list with the agent's appointments of a date window, keeping
// in place the rows open views hold, narrowed by the search texts.
class TRunQuerySQL_GetDatebookList_Thread : public TDatebookLoginRead
{
public:
    TRunQuerySQL_GetDatebookList_Thread();

    bool bThreadHasTabOpen = false;
    int nThreadCountTabOpen = 0;
    QString sThreadSearchSubject;
    QString sThreadSearchPhone;
    QString sThreadSearchNotes;
    QString sThreadSearchContactLeadName;
    QString sThreadSearchContactLeadMail;
    // Whose private appointments are shown in full.
    QString sReaderAgentCod;

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    void Place(const QList<QStringList> &vRead);
    QString sDump;
};

// Appends the appointments of one month not listed yet.
class TRunQuerySQL_GetDatebookMonthList_Thread : public TDatebookLoginRead
{
public:
    TRunQuerySQL_GetDatebookMonthList_Thread();

    QString sReaderAgentCod;

protected:
    void ResetTarget() override {}
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    QString sDump;
    bool bOverLimit = false;
};

namespace DatebookListReads {

// The rows that match any of the search texts (contains, any case); all rows
// when no text is given.
QList<QStringList> Search(const QList<QStringList> &vRows, const QString &sSubject, const QString &sPhone,
                          const QString &sNotes, const QString &sContactLeadName, const QString &sContactLeadMail);

} // namespace DatebookListReads
