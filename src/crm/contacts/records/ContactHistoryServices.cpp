/*
 * Reads a contact's calls, chats and offline messages and turns them into the rows of the 360 view
 * in two stages. Scope copies what the read needs, Read runs the three statements in turn and
 * parses the dates, and ServiceRows::Step then lays the rows out a few at a time. The stages are
 * apart because the reads may run on another thread while the layout looks names up on the
 * user-interface thread. The channel number is the index shared by the names, the reads and the
 * finished records.
 */
#include "crm/contacts/records/ContactHistoryServices.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/time/ServiceDateText.h"
#include "crm/contacts/records/ContactLinkRecords.h"
#include "crm/contacts/ContactsTexts.h"
#include "ui/shell/reads/ServiceListRead.h"

#include <algorithm>
#include <utility>

namespace {

using namespace ContactHistoryServices;

struct TChannelNames {
    const char *sExecutor;
    const char *sRecord;
};

// Indexed by TChannel, so the entries have to keep the order of that enum.
constexpr TChannelNames vChannelNames[CHANNEL_COUNT] = {
    {"GetContactHistoryCall", "MyContactsViewHistoryCall"},
    {"GetContactHistoryChat", "MyContactsViewHistoryChat"},
    {"GetContactHistoryOfflineMessage", "MyContactsViewHistoryOfflineMessage"}};

const TServiceListStatement &StatementOf(const TServiceListStatementHooks &hooks, int nChannel)
{
    return nChannel == CHANNEL_CALL ? hooks.Call : nChannel == CHANNEL_CHAT ? hooks.Chat : hooks.OfflineMessage;
}

// Runs one channel's statement and leaves its raw rows in vRows. It touches no global settings
// itself: the contact, the company code and the limit come from scope.
int ReadChannel(const TServiceListStatement &statement, const QString &sExecutor, const QString &sRecord,
                const TReadScope &scope, QList<QStringList> &vRows)
{
    // A hook can be unset; -1 then makes the channel count as failed, and the other channels are
    // still read.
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
    // A second bound besides the limit given to the statement, so that the rows kept stay within
    // 1000 whatever the statement does with that limit.
    if (vRows.size() > nMaxRelatedRows)
        vRows.resize(nMaxRelatedRows);
    return nCode;
}

} // namespace

namespace ContactHistoryServices {

TReadScope Scope(const QString &sContactID)
{
    // The limit is clamped here, once for the three channels: a setting of 5000 gives 1000 and a
    // negative one gives 0.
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
        // Rows gathered before a failure are dropped, so a channel is never shown in part.
        if (read.nCode != 0)
            read.vRows.clear();
        // vWhen gets one entry per row, in the same order, because Step finds a row's date by the
        // row's index. value(1) gives an empty text for a row that is too short.
        read.vWhen.reserve(read.vRows.size());
        for (const QStringList &vRow : std::as_const(read.vRows))
            read.vWhen.append(ReadServiceDateText(vRow.value(1)));
    }
    return reads;
}

// Goes on where the last call stopped: nChannel and nRow are members and nRows is one budget for
// all channels. With 250 calls, 30 chats, no messages and nRows = 100, the first two calls return
// false after 100 calls each, and the third does 50 calls and 30 chats and returns true. The same
// reads have to be passed each time, as the position refers to them.
bool ServiceRows::Step(const TServicesRead &reads, int nRows)
{
    for (; nChannel < CHANNEL_COUNT; ++nChannel, nRow = 0) {
        const TChannelRead &read = reads[static_cast<std::size_t>(nChannel)];
        const TServiceListStatement &statement = StatementOf(statements, nChannel);
        TGeneric360ViewHistoryServices &record = vChannels[static_cast<std::size_t>(nChannel)];
        // A failed channel, or one without a row layout, counts as zero rows and is passed over.
        const qsizetype nReadRows = read.nCode == 0 && statement.Row ? read.vRows.size() : 0;
        for (; nRow < nReadRows && nRows > 0; ++nRow, --nRows) {
            const QStringList &vRead = read.vRows[nRow];
            std::optional<QStringList> vLaidOut = ServiceListRead::LaidOut(
                vRead, statement.Row, QStringLiteral("THelperSQL.") + QString::fromLatin1(vChannelNames[nChannel].sExecutor));
            // A row without a layout is left out of the record but still advances nRow and uses up
            // budget.
            if (!vLaidOut)
                continue;
            QStringList vRow = std::move(*vLaidOut);
            // The reading thread has read the date already, unless the layout rewrote it.
            const QString sDate = vRow.value(1);
            // The index is nRow, the place in the read, as skipped rows make the record shorter.
            // vWhen and vServices are appended together and stay parallel.
            record.vWhen.append(sDate == vRead.value(1) && nRow < read.vWhen.size() ? read.vWhen[nRow]
                                                                                   : ReadServiceDateText(sDate));
            record.vServices.append(std::move(vRow));
        }
        record.nTotal = static_cast<int>(record.vServices.size());
        // The budget ran out inside this channel; returning before the loop's increment keeps
        // nChannel and nRow for the next call.
        if (nRow < nReadRows)
            return false;
    }
    return true;
}

} // namespace ContactHistoryServices
