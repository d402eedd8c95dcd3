/*
 * Reads a channel's counters or its list of services on a thread of its own and publishes the
 * result in MyAppControl.MyHistoryInfo. Constructing a thread begins a new read of its channel and
 * notes the current login. CopyRows then fills members of the thread, and SetReady hands copies of
 * them through the login check and the latest-read check before the shared record is written. The
 * ready flag is raised last, so whoever waits for it finds the fields filled.
 */
#include "history/reads/SummaryReadThreads.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/records/Variables.h"
#include "core/util/sql/LatestRead.h"
#include "ui/shell/reads/ServiceListRead.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>
#include <utility>

namespace {

using SummaryFigures::TChannel;

// Indexed by the enum's value, so the order must follow TChannel. Its length also sizes the two
// arrays of reads below, so a new channel needs a name here.
const char *const sSummaryChannelNames[] = {"Call", "Chat", "OfflineMessage"};

std::size_t ChannelIndex(TChannel tChannel)
{
    return static_cast<std::size_t>(tChannel);
}

QString SummaryChannelName(TChannel tChannel)
{
    return QString::fromLatin1(sSummaryChannelNames[ChannelIndex(tChannel)]);
}

// One entry per channel, created on first use and kept for the program's life. A new chat search
// therefore does not supersede a call search still running.
LatestRead &CounterReads(TChannel tChannel)
{
    static std::array<LatestRead, std::size(sSummaryChannelNames)> reads;
    return reads[ChannelIndex(tChannel)];
}

// Kept apart from the counters' reads, since one search may start both and neither may cancel the
// other.
LatestRead &ServiceReads(TChannel tChannel)
{
    static std::array<LatestRead, std::size(sSummaryChannelNames)> reads;
    return reads[ChannelIndex(tChannel)];
}

// The three records have different types; their common base is enough for raising the flag.
TReadFlags &CounterRecord(TChannel tChannel)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    switch (tChannel) {
    case TChannel::Call: return history.MySummaryCallHistory;
    case TChannel::Chat: return history.MySummaryChatHistory;
    case TChannel::OfflineMessage: break;
    }
    return history.MySummaryOfflineMessageHistory;
}

// The record's type selects the Apply overload. A value outside the enum writes nothing.
void ApplyFigures(TChannel tChannel, const SummaryFigures::TFigures &figures)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    switch (tChannel) {
    case TChannel::Call: SummaryFigures::Apply(figures, history.MySummaryCallHistory); return;
    case TChannel::Chat: SummaryFigures::Apply(figures, history.MySummaryChatHistory); return;
    case TChannel::OfflineMessage: SummaryFigures::Apply(figures, history.MySummaryOfflineMessageHistory); return;
    }
}

// Gives a pointer into the current hooks, looked up when a read is delivered and not when it
// starts; null for a value outside the enum.
const TServiceListStatement *StatementOf(TChannel tChannel)
{
    const TServiceListStatementHooks &hooks = CurrentServiceListStatementHooks();
    switch (tChannel) {
    case TChannel::Call: return &hooks.Call;
    case TChannel::Chat: return &hooks.Chat;
    case TChannel::OfflineMessage: return &hooks.OfflineMessage;
    }
    return nullptr;
}

} // namespace

TSummaryCounterThread::TSummaryCounterThread(TChannel tReadChannel)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_SummaryHistory") + SummaryChannelName(tReadChannel) +
                             QStringLiteral("_Thread")),
      tChannel(tReadChannel), nRead(CounterReads(tReadChannel).Begin())
{
    EmptyOnFailure();
}

void TSummaryCounterThread::ResetTarget()
{
    // The old figures may stay, because SetReady ignores them unless the outcome is Row.
    tOutcome = TOutcome::Empty;
}

void TSummaryCounterThread::CopyRows(QSqlQuery &rows, int)
{
    // One row per agent, and the statement is for one agent.
    QHash<QString, QString> vRow;
    if (rows.next()) {
        const QSqlRecord columns = rows.record();
        for (int c = 0; c < columns.count(); ++c)
            vRow.insert(columns.fieldName(c), DatabaseText(rows.value(c)));
    }
    // The values are found by column name, so the order of the select list is free. Further
    // columns, such as agente_id, are simply not looked up.
    figures = SummaryFigures::FromRow(tChannel, vRow);
    tOutcome = TOutcome::Row;
}

QString TSummaryCounterThread::DumpTarget() const
{
    const QString sMember = QStringLiteral("MyAppControl.MyHistoryInfo.MySummary") + SummaryChannelName(tChannel) +
                            QStringLiteral("History.");
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    // Gives lines such as "MyAppControl.MyHistoryInfo.MySummaryCallHistory.nOutgoingACW::35".
    for (const auto &[sField, sValue] : SummaryFigures::FieldTexts(tChannel, figures))
        sDump += sMember + sField + QStringLiteral("::") + sValue + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

void TSummaryCounterThread::SetReady()
{
    // The outer lambda holds copies, so it needs nothing from the thread object when it runs. The
    // inner one borrows those copies by reference and has to finish before the outer one returns.
    LoginGeneration::Deliver(nLogin, [tChannel = tChannel, nRead = nRead, tOutcome = tOutcome, figures = figures] {
        CounterReads(tChannel).Deliver(nRead, [&] {
            // Without a row the dates become the moment of delivery, not the moment the read
            // began.
            ApplyFigures(tChannel, tOutcome == TOutcome::Row ? figures
                                                             : SummaryFigures::Empty(QDateTime::currentDateTime()));
            CounterRecord(tChannel).bReadyToRead = true;
        });
    });
}

TSummaryServicesThread::TSummaryServicesThread(TChannel tReadChannel, const QStringList &vReadColumns)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_SummaryServicesHistory") + SummaryChannelName(tReadChannel) +
                             QStringLiteral("_Thread")),
      tChannel(tReadChannel), vColumns(vReadColumns), nRead(ServiceReads(tReadChannel).Begin())
{
    EmptyOnFailure();
}

TGeneric360ViewHistoryServices &TSummaryServicesThread::List(TChannel tChannel)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    switch (tChannel) {
    case TChannel::Call: return history.MySummaryServicesCallHistory;
    case TChannel::Chat: return history.MySummaryServicesChatHistory;
    case TChannel::OfflineMessage: break;
    }
    return history.MySummaryServicesOfflineMessageHistory;
}

void TSummaryServicesThread::ResetTarget()
{
    vRows.clear();
}

void TSummaryServicesThread::CopyRows(QSqlQuery &rows, int nRows)
{
    // The row count just reserves space; the loop takes as many rows as the query gives.
    vRows.reserve(nRows);
    while (rows.next()) {
        QStringList vRow;
        vRow.reserve(vColumns.size());
        // Looked up by name, so position c of a row belongs to vColumns[c] whatever order the
        // select list has.
        for (const QString &sColumn : vColumns)
            vRow.append(DatabaseText(rows.value(ResultColumn(rows, sColumn))));
        vRows.append(vRow);
    }
}

QString TSummaryServicesThread::DumpTarget() const
{
    const QString sMember = QStringLiteral("MyAppControl.MyHistoryInfo.MySummaryServices") + SummaryChannelName(tChannel) +
                            QStringLiteral("History.vServices[");
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    // Shows the rows as read, before LayOut: the third column of the first row is "vServices[0,
    // 2]", followed by its column name and value.
    for (qsizetype r = 0; r < vRows.size(); ++r)
        for (qsizetype c = 0; c < vColumns.size(); ++c)
            sDump += sMember + QString::number(r) + QStringLiteral(", ") + QString::number(c) + QLatin1Char(']') +
                     vColumns[c] + QStringLiteral("::") + vRows[r].value(c) + QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

void TSummaryServicesThread::SetReady()
{
    // Mutable because the captured rows are replaced by their laid-out form and then moved into
    // the list.
    LoginGeneration::Deliver(nLogin, [tChannel = tChannel, nRead = nRead, vRows = vRows, sName = objectName()]() mutable {
        ServiceReads(tChannel).Deliver(nRead, [&] {
            TGeneric360ViewHistoryServices &list = List(tChannel);
            const TServiceListStatement *statement = StatementOf(tChannel);
            // Without a Row function the rows go to the list as read.
            if (statement && statement->Row)
                vRows = ServiceListRead::LayOut(vRows, statement->Row, sName);
            // Counted after the layout and before the move, which may leave vRows empty.
            list.nTotal = static_cast<int>(vRows.size());
            list.vServices = std::move(vRows);
            list.bReadyToRead = true;
        });
    });
}
