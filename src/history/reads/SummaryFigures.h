#pragma once

#include "core/records/ModuleRecords.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

// The summary's counters of one channel, from the one row its statement
// gives (values by column name) to the record the page shows.
namespace SummaryFigures {

// The channel's word in the column names: "ligacao", "chat" or "mensagem".
enum class TChannel { Call, Chat, OfflineMessage };
QString ColumnWord(TChannel tChannel);

struct TDirection {
    QDateTime tLast;
    qint64 nACW = 0;
    qint64 nCount = 0;
    qint64 nDuration = 0;
    qint64 nTMA = 0;
};

struct TFigures {
    TDirection outgoing;
    TDirection incoming;
    TDirection total;
    qint64 nRead = 0;
    qint64 nReplied = 0;
    qint64 nForwarded = 0;
};

// Duration over count to the nearest integer, halves to the even one; 0 without a count.
qint64 Average(qint64 nDuration, qint64 nCount);

// The figures of a read row: Unix timestamps become local date-times, the
// totals and averages follow from the two directions. The total's elapsed
// time is the smaller one among the directions that had services.
TFigures FromRow(TChannel tChannel, const QHash<QString, QString> &vRow);
// A day without services: every date is tNow, every count 0.
TFigures Empty(const QDateTime &tNow);

// The figures under the names of the channel's record fields, in field order,
// each value as text; the dates are named "s…Date" and read "dd/MM/yyyy hh:mm:ss".
std::vector<std::pair<QString, QString>> FieldTexts(TChannel tChannel, const TFigures &figures);

void Apply(const TFigures &figures, TCallHistorySummary &record);
void Apply(const TFigures &figures, TChatHistorySummary &record);
void Apply(const TFigures &figures, TOfflineMessageHistorySummary &record);

} // namespace SummaryFigures
