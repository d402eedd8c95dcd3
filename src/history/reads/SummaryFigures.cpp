/*
 * Turns one row of text values, keyed by column name, into a channel's outgoing, incoming and
 * total figures, then hands them on as record fields or as pairs of name and text. FromRow reads
 * both directions first, because the total is derived from them. The column names are put together
 * from the channel's word and the side and have to match the aliases of the summary statements: a
 * name that misses reads as 0 and raises no error. Nothing is kept between calls.
 */
#include "history/reads/SummaryFigures.h"

#include <algorithm>

namespace SummaryFigures {

namespace {

// A missing column gives an empty text, which fails the conversion like any other text that is not
// a whole number: "42" gives 42, "" and "4.5" give 0.
qint64 Number(const QHash<QString, QString> &vRow, const QString &sColumn)
{
    bool bNumber = false;
    const qint64 nValue = vRow.value(sColumn).trimmed().toLongLong(&bNumber);
    return bNumber ? nValue : 0;
}

TDirection Direction(const QHash<QString, QString> &vRow, const QString &sWord, const QString &sSide)
{
    // For "ligacao" and "ativa" the date comes from indicador_ultima_ligacao_ativa_timestamp. A
    // timestamp of 0 becomes the start of Unix time in local time, not an invalid date.
    TDirection d;
    d.tLast = QDateTime::fromSecsSinceEpoch(
        Number(vRow, QStringLiteral("indicador_ultima_") + sWord + QLatin1Char('_') + sSide + QStringLiteral("_timestamp")));
    d.nACW = Number(vRow, QStringLiteral("indicador_tempo_desde_ultima_") + sWord + QLatin1Char('_') + sSide);
    // The count and talk-time columns use the plural of the side and leave the channel's word out,
    // unlike the two columns above.
    const QString sCounted = sSide == QLatin1String("ativa") ? QStringLiteral("ativas") : QStringLiteral("recebidas");
    d.nCount = Number(vRow, QStringLiteral("indicador_") + sCounted);
    d.nDuration = Number(vRow, QStringLiteral("indicador_tempo_falado_") + sCounted);
    d.nTMA = Average(d.nDuration, d.nCount);
    return d;
}

TDirection Total(const TDirection &outgoing, const TDirection &incoming)
{
    // The elapsed time of a side without services is 0 and would win a plain minimum: with 3
    // outgoing services, the last 120 seconds ago, and no incoming one, the total must be 120.
    TDirection t;
    t.tLast = outgoing.tLast > incoming.tLast ? outgoing.tLast : incoming.tLast;
    // A direction without services has no last service to measure from.
    if (outgoing.nCount > 0 && incoming.nCount > 0)
        t.nACW = std::min(outgoing.nACW, incoming.nACW);
    else
        t.nACW = outgoing.nCount > 0 ? outgoing.nACW : incoming.nCount > 0 ? incoming.nACW : 0;
    t.nCount = outgoing.nCount + incoming.nCount;
    t.nDuration = outgoing.nDuration + incoming.nDuration;
    // Averaged from the sums, not from the two averages: 100 seconds in 1 service and 20 seconds
    // in 4 give 120 / 5 = 24.
    t.nTMA = Average(t.nDuration, t.nCount);
    return t;
}

QString DateText(const QDateTime &tDate)
{
    // "hh" without an AM/PM mark is the 24-hour clock. An invalid date gives an empty text.
    return tDate.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace

QString ColumnWord(TChannel tChannel)
{
    // The counter statements write these same words into their aliases as literals of their own,
    // so a changed word has to change there too.
    switch (tChannel) {
    case TChannel::Call: return QStringLiteral("ligacao");
    case TChannel::Chat: return QStringLiteral("chat");
    case TChannel::OfflineMessage: break;
    }
    return QStringLiteral("mensagem");
}

qint64 Average(qint64 nDuration, qint64 nCount)
{
    if (nCount <= 0)
        return 0;
    // Integer arithmetic throughout, comparing twice the remainder with the count: 8 / 3 has rest
    // 2, and 4 > 3 rounds up to 3. On an exact half the odd quotient moves up: 7 / 2 goes from 3
    // to 4, while 5 / 2 stays at 2.
    const qint64 nWhole = nDuration / nCount;
    const qint64 nTwiceRest = 2 * (nDuration % nCount);
    if (nTwiceRest > nCount || (nTwiceRest == nCount && nWhole % 2 != 0))
        return nWhole + 1;
    return nWhole;
}

TFigures FromRow(TChannel tChannel, const QHash<QString, QString> &vRow)
{
    const QString sWord = ColumnWord(tChannel);
    TFigures f;
    f.outgoing = Direction(vRow, sWord, QStringLiteral("ativa"));
    f.incoming = Direction(vRow, sWord, QStringLiteral("recebida"));
    f.total = Total(f.outgoing, f.incoming);
    // The call and chat statements have no such columns, so these three stay 0 for them.
    f.nRead = Number(vRow, QStringLiteral("indicador_lidas"));
    f.nReplied = Number(vRow, QStringLiteral("indicador_respondidas"));
    f.nForwarded = Number(vRow, QStringLiteral("indicador_encaminhadas"));
    return f;
}

TFigures Empty(const QDateTime &tNow)
{
    // The counts, times and averages keep the 0 of their member initialisers; the dates alone need
    // a value.
    TFigures f;
    f.outgoing.tLast = tNow;
    f.incoming.tLast = tNow;
    f.total.tLast = tNow;
    return f;
}

std::vector<std::pair<QString, QString>> FieldTexts(TChannel tChannel, const TFigures &f)
{
    const QString sNoun = tChannel == TChannel::Call   ? QStringLiteral("Call")
                          : tChannel == TChannel::Chat ? QStringLiteral("Chat")
                                                       : QStringLiteral("OfflineMessage");
    // Offline messages have no talk time, so their duration and average are left out: 12 pairs for
    // them, 15 for a call or chat.
    const bool bTimed = tChannel != TChannel::OfflineMessage;
    std::vector<std::pair<QString, QString>> fields;
    const auto add = [&fields](const QString &sName, qint64 nValue) { fields.emplace_back(sName, QString::number(nValue)); };
    const auto direction = [&](const QString &sSide, const TDirection &d) {
        // For a call's outgoing side this gives "sOutgoingLastCallDate", then "nOutgoingACW" and
        // "nOutgoingTotalCalls". The total side doubles the word, as in "nTotalTotalCalls".
        fields.emplace_back(QLatin1Char('s') + sSide + QStringLiteral("Last") + sNoun + QStringLiteral("Date"),
                            DateText(d.tLast));
        add(QLatin1Char('n') + sSide + QStringLiteral("ACW"), d.nACW);
        add(QLatin1Char('n') + sSide + QStringLiteral("Total") + sNoun + QLatin1Char('s'), d.nCount);
        if (!bTimed)
            return;
        add(QLatin1Char('n') + sSide + QStringLiteral("TotalDuration"), d.nDuration);
        add(QLatin1Char('n') + sSide + QStringLiteral("TMA"), d.nTMA);
    };
    direction(QStringLiteral("Outgoing"), f.outgoing);
    direction(QStringLiteral("Incoming"), f.incoming);
    if (!bTimed) {
        add(QStringLiteral("nReadedTotalOfflineMessages"), f.nRead);
        add(QStringLiteral("nRepliedTotalOfflineMessages"), f.nReplied);
        add(QStringLiteral("nForwardedTotalOfflineMessages"), f.nForwarded);
    }
    direction(QStringLiteral("Total"), f.total);
    return fields;
}

// The Apply overloads leave the record's ready flag alone; the caller raises it once the fields
// are written.
void Apply(const TFigures &f, TCallHistorySummary &r)
{
    r.tOutgoingLastCallDate = f.outgoing.tLast;
    r.nOutgoingACW = f.outgoing.nACW;
    r.nOutgoingTotalCalls = f.outgoing.nCount;
    r.nOutgoingTotalDuration = f.outgoing.nDuration;
    r.nOutgoingTMA = f.outgoing.nTMA;
    r.tIncomingLastCallDate = f.incoming.tLast;
    r.nIncomingACW = f.incoming.nACW;
    r.nIncomingTotalCalls = f.incoming.nCount;
    r.nIncomingTotalDuration = f.incoming.nDuration;
    r.nIncomingTMA = f.incoming.nTMA;
    r.tTotalLastCallDate = f.total.tLast;
    r.nTotalACW = f.total.nACW;
    r.nTotalTotalCalls = f.total.nCount;
    r.nTotalTotalDuration = f.total.nDuration;
    r.nTotalTMA = f.total.nTMA;
}

void Apply(const TFigures &f, TChatHistorySummary &r)
{
    r.tOutgoingLastChatDate = f.outgoing.tLast;
    r.nOutgoingACW = f.outgoing.nACW;
    r.nOutgoingTotalChats = f.outgoing.nCount;
    r.nOutgoingTotalDuration = f.outgoing.nDuration;
    r.nOutgoingTMA = f.outgoing.nTMA;
    r.tIncomingLastChatDate = f.incoming.tLast;
    r.nIncomingACW = f.incoming.nACW;
    r.nIncomingTotalChats = f.incoming.nCount;
    r.nIncomingTotalDuration = f.incoming.nDuration;
    r.nIncomingTMA = f.incoming.nTMA;
    r.tTotalLastChatDate = f.total.tLast;
    r.nTotalACW = f.total.nACW;
    r.nTotalTotalChats = f.total.nCount;
    r.nTotalTotalDuration = f.total.nDuration;
    r.nTotalTMA = f.total.nTMA;
}

// Takes over the three message counters and drops nDuration and nTMA, for which no field is
// written here.
void Apply(const TFigures &f, TOfflineMessageHistorySummary &r)
{
    r.tOutgoingLastOfflineMessageDate = f.outgoing.tLast;
    r.nOutgoingACW = f.outgoing.nACW;
    r.nOutgoingTotalOfflineMessages = f.outgoing.nCount;
    r.tIncomingLastOfflineMessageDate = f.incoming.tLast;
    r.nIncomingACW = f.incoming.nACW;
    r.nIncomingTotalOfflineMessages = f.incoming.nCount;
    r.nReadedTotalOfflineMessages = f.nRead;
    r.nRepliedTotalOfflineMessages = f.nReplied;
    r.nForwardedTotalOfflineMessages = f.nForwarded;
    r.tTotalLastOfflineMessageDate = f.total.tLast;
    r.nTotalACW = f.total.nACW;
    r.nTotalTotalOfflineMessages = f.total.nCount;
}

} // namespace SummaryFigures
