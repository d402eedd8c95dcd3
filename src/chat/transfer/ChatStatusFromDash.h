#pragma once

#include "chat/transfer/ChatOccupancy.h"
#include "config/statements/RunQuerySQLReadThread.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The new chat statuses of the colleagues, as (extension, status) pairs.
using TChatColleagueStatuses = std::vector<std::pair<QString, QString>>;
// Runs on the user-interface thread once a read has found the dashboard's rows.
using TChatStatusesReady = std::function<void(int nChatPos, const TChatColleagueStatuses &vStatuses)>;

// The read of the platform's chat dashboard on the replica: the statuses of
// the colleague codes it was given are computed on the thread and handed to
// the user-interface thread, which alone writes them into the colleagues'
// list. A read that fails or finds no row hands nothing over.
class TRunQuerySQL_GetChatStatusFromDash_Thread : public TRunQuerySQLReadThread
{
public:
    TRunQuerySQL_GetChatStatusFromDash_Thread(int nChatPos, QStringList vColleagueCodes, TChatStatusesReady ready);

protected:
    void ResetTarget() override;
    void CopyRows(QSqlQuery &rows, int nRows) override;
    QString DumpTarget() const override;
    void SetReady() override;

private:
    const int nChatPosThread;
    // The login and the chat the panel was opened for: the statuses of an
    // earlier chat of the position, or of an earlier login, fill nothing.
    const quint64 nLogin;
    const qint64 nHistIDThread;
    const QStringList vColleagueCodes;
    const TChatStatusesReady ready;
    std::vector<TChatDashRow> vChats;
    TChatColleagueStatuses vStatuses;
    bool bRead = false;
};

namespace THelperSQL {

QString SetSQLGetChatStatusFromDash(int nEmpresaCod);
// 0 once the read started, -1 empty text, -99 exception.
int GetChatStatusFromDash(int nChatPos, int nEmpresaCod, const QStringList &vColleagueCodes,
                          const TChatStatusesReady &ready);

} // namespace THelperSQL

// Starts the read for the position's transfer panel; a read that cannot
// start is logged with 3201 and its code, nothing is shown.
bool GetChatStatusFromDash(int nChatPos, const TChatStatusesReady &ready);
