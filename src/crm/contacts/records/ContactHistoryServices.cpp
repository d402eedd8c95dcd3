#include "crm/contacts/records/ContactHistoryServices.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "crm/contacts/records/ContactLinkRecords.h"
#include "crm/contacts/ContactsTexts.h"

#include <algorithm>
#include <utility>

namespace {

using namespace ContactHistoryServices;

struct TChannelNames {
    const char *sExecutor;
    const char *sRecord;
};

constexpr TChannelNames vChannelNames[CHANNEL_COUNT] = {
    {"GetContactHistoryCall", "MyContactsViewHistoryCall"},
    {"GetContactHistoryChat", "MyContactsViewHistoryChat"},
    {"GetContactHistoryOfflineMessage", "MyContactsViewHistoryOfflineMessage"}};

const TServiceListStatement &StatementOf(const TServiceListStatementHooks &hooks, int nChannel)
{
    return nChannel == CHANNEL_CALL ? hooks.Call : nChannel == CHANNEL_CHAT ? hooks.Chat : hooks.OfflineMessage;
}

int ReadChannel(const TServiceListStatement &statement, const QString &sExecutor, const QString &sRecord,
                const TReadScope &scope, QList<QStringList> &vRows)
{
    if (!statement) {
        HelperSQLLog(sExecutor, LOG_LEVEL_WARNING, QStringLiteral("The statement is not part of this build."));
        return -1;
    }
    TCustomerHistoryRequest request;
    request.bUsingContactID = true;
    request.sContactID = scope.sContactID;
    int nCount = 0;
    const StatementRun run{sExecutor, [&] { return statement.Text(scope.nEmpresaCod, request, scope.nLimit); },
                           TARGET_DATABASE_SLAVE};
    const ListTarget target{QStringLiteral("MyAppControl.MyCRMInfo.MyContacts.") + sRecord,
                            QStringLiteral("vContactHistoryValue"), ListColumns(statement.Columns()),
                            ListLayout::RowColumn, &nCount, &vRows};
    const int nCode = ReadList(run, target);
    if (vRows.size() > nMaxRelatedRows)
        vRows.resize(nMaxRelatedRows);
    return nCode;
}

} // namespace

namespace ContactHistoryServices {

TReadScope Scope(const QString &sContactID)
{
    return {CurrentServiceListStatementHooks(), sContactID, MyLoginConf.nEmpresaCod,
            std::clamp(MyLoginConf.nFoneAgenteHistoricoQtd, 0, nMaxRelatedRows)};
}

TServicesRead Read(const TReadScope &scope)
{
    TServicesRead reads;
    for (int nChannel = 0; nChannel < CHANNEL_COUNT; ++nChannel) {
        const QString sExecutor = QString::fromLatin1(vChannelNames[nChannel].sExecutor);
        TChannelRead &read = reads[static_cast<std::size_t>(nChannel)];
        CallStatement({sExecutor, sExecutor, &ContactsTexts::MSG_3039, FailureNotice::LogOnly, true},
                      [&] {
                          return ReadChannel(StatementOf(scope.statements, nChannel), sExecutor,
                                             QString::fromLatin1(vChannelNames[nChannel].sRecord), scope, read.vRows);
                      },
                      &read.nCode);
        if (read.nCode != 0)
            read.vRows.clear();
    }
    return reads;
}

void Store(const TServiceListStatement &statement, const TChannelRead &read, TGeneric360ViewHistoryServices &record)
{
    record.vServices.clear();
    if (read.nCode == 0 && statement.Row)
        for (const QStringList &vRow : std::as_const(read.vRows))
            record.vServices.append(statement.Row(vRow));
    record.nTotal = static_cast<int>(record.vServices.size());
}

} // namespace ContactHistoryServices
