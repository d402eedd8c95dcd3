/*
 * Answers look-ups over the classification and prepared-answer lists held in global configuration
 * records. A queue's description is first turned into its ids through the channel's receptive
 * queue list, and the rows are then matched by id, so one description may cover several queues.
 * How many of the texts are filled in decides the kind of answer: choices for a box, or the data
 * of one chosen entry. The hint look-up alone goes by description without a queue. The public
 * methods run inside guarded, with an empty or zero fall-back, and cell reads go through the
 * bounds check of ListCell.
 */
#include "core/log/Logger.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Cells of the classification and queue lists are indexed [column, row].
const QString &Cell(const TBidimensionalStringArray &vTable, qsizetype nColumn, qsizetype nRow)
{
    return ListCell(vTable, nColumn, nRow);
}

// The prepared answers are indexed [row, column].
const QString &AnswerCell(qsizetype nRow, qsizetype nColumn)
{
    return ListCell(MyGeneralDefaultResponseConf.vResponse, nRow, nColumn);
}

bool IsBlank(const QString &sText)
{
    return sText.trimmed().isEmpty();
}

// A borrowed view of one global queue list with its row count; it owns nothing. The default, null
// with 0 rows, makes a loop over the rows end before the pointer is used.
struct QueueList {
    const TBidimensionalStringArray *vFila = nullptr;
    int nTotal = 0;
};

// Channels 1, 2 and 3 select the call, chat and offline-message queues; other numbers give the
// empty view.
QueueList ReceptiveQueues(int nChannel)
{
    switch (nChannel) {
    case 1: return {&MyFilaChamadasReceptivas.vFila, MyFilaChamadasReceptivas.nTotalFila};
    case 2: return {&MyFilaChatReceptivo.vFila, MyFilaChatReceptivo.nTotalFila};
    case 3: return {&MyFilaMensageriaReceptivo.vFila, MyFilaMensageriaReceptivo.nTotalFila};
    default: return {};
    }
}

// The ids (column 0) of the channel's receptive queues named by the description, in list order.
QStringList QueueIdsNamed(int nChannel, const QString &sQueue)
{
    // The comparison is exact, including case and blanks, although callers test for a blank
    // description on trimmed text. No match gives an empty list, and the callers' loops over the
    // ids then do nothing.
    const QueueList queues = ReceptiveQueues(nChannel);
    QStringList vIds;
    for (int nRow = 0; nRow < queues.nTotal; ++nRow)
        if (Cell(*queues.vFila, 1, nRow) == sQueue)
            vIds.append(Cell(*queues.vFila, 0, nRow));
    return vIds;
}

// Duplicates dropped (the first stays), then in order of the first
// character in upper case; equal first characters keep their order.
QStringList Cleaned(const QStringList &vCollected)
{
    // For example, "beta", "Alpha", "alfa", "beta" first loses the second "beta" and then becomes
    // "Alpha", "alfa", "beta". The two A texts stay in list order because only the first character
    // is compared.
    QStringList vList;
    QSet<QString> seen;
    for (const QString &sItem : vCollected)
        if (!seen.contains(sItem)) {
            seen.insert(sItem);
            vList.append(sItem);
        }
    const auto firstUpper = [](const QString &sText) { return sText.isEmpty() ? QString() : sText.left(1).toUpper(); };
    // The sort has to be stable, since an ordinary sort could shuffle texts that share a first
    // character. An empty text has an empty key and comes first.
    std::stable_sort(vList.begin(), vList.end(),
                     [&](const QString &a, const QString &b) { return firstUpper(a) < firstUpper(b); });
    return vList;
}

// Both ends of a range are included, and the values are appended in the order the ranges are
// given. The receiver knows a value only by its position, so changing a range shifts all that
// follow it.
void AppendColumns(QStringList &vResult, int nRow, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto &[nFirst, nLast] : ranges)
        for (int nColumn = nFirst; nColumn <= nLast; ++nColumn)
            vResult.append(Cell(MyClassificacaoConf.vClassificacao, nColumn, nRow));
}

// What a full look-up gives for a channel and get type.
QStringList ClassificationParams(int nGetType, int nChannel, const QString &sQueueId, int nRow)
{
    // The result's length depends on the pair: channel 1 gives 26 values for get type 1 and 36 for
    // get type 2, channel 2 gives 13 and 23. Channel 3 gives 3 for get type 2, the queue id and
    // columns 1 and 3, and nothing for get type 1. The queue id comes first, and only for get type
    // 2.
    QStringList vResult;
    if (nGetType == 2)
        vResult.append(sQueueId);
    if (nChannel == 1 && nGetType == 1)
        AppendColumns(vResult, nRow, {{8, 12}, {15, 23}, {29, 33}, {38, 44}});
    else if (nChannel == 1 && nGetType == 2)
        AppendColumns(vResult, nRow, {{1, 1}, {3, 3}, {8, 33}, {38, 44}});
    else if (nChannel == 2 && nGetType == 1)
        AppendColumns(vResult, nRow, {{9, 9}, {12, 12}, {15, 20}, {29, 33}});
    else if (nChannel == 2 && nGetType == 2)
        AppendColumns(vResult, nRow, {{1, 1}, {3, 3}, {9, 9}, {12, 20}, {24, 33}});
    else if (nChannel == 3 && nGetType == 2)
        AppendColumns(vResult, nRow, {{1, 1}, {3, 3}});
    return vResult;
}

void LogStep(const QString &sText)
{
    WriteLog(QStringLiteral("TUtil.GetQueueClassificationParams"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
             QStringLiteral("GetQueueClassificationParams - ") + sText);
}

} // namespace

void TUtil::GetQueueClassificationParams(int nGetType, int nChannel, const QString &sQueue,
                                         const QString &sClassification, const QString &sSubClassification,
                                         QStringList &vResult)
{
    // The result replaces what the caller's list held, so nothing from an earlier look-up remains
    // when there is no match or an error occurs.
    vResult = guarded(
        QStringLiteral("TUtil.GetQueueClassificationParams"), LOG_TYPE_APP,
        duringProcess(QStringLiteral("GetQueueClassificationParams")), QStringList(), [&] {
            LogStep(QStringLiteral("Step 1 - Start (nGetType: %1, nChannel: %2, sQueue: %3, sClassificacao: %4, "
                                   "sSubClassificacao: %5)")
                        .arg(nGetType)
                        .arg(nChannel)
                        .arg(sQueue, sClassification, sSubClassification));
            QStringList vList;
            // Columns 5, 6 and 7 hold the flags that offer a row on channels 1, 2 and 3; -1 marks
            // an unknown channel and ends the look-up below.
            const int nChannelColumn = nChannel >= 1 && nChannel <= 3 ? 4 + nChannel : -1;
            if (IsBlank(sQueue) || nChannelColumn < 0) {
                LogStep(QStringLiteral("Step 2 - No queue or unknown channel"));
                return vList;
            }
            const QStringList vQueueIds = QueueIdsNamed(nChannel, sQueue);
            const TBidimensionalStringArray &vClass = MyClassificacaoConf.vClassificacao;
            const int nRows = MyClassificacaoConf.nTotalClassificacao;
            const auto listed = [&](int nRow) { return TUtil::StrToBoolEx(Cell(vClass, nChannelColumn, nRow)); };

            // With both texts given, one row is wanted. The queue ids form the outer loop, so a
            // match in an earlier queue wins over a match higher up in the classification list.
            // This branch compares queue and texts only and does not consult the channel flag.
            if (!IsBlank(sClassification) && !IsBlank(sSubClassification)) {
                for (const QString &sQueueId : vQueueIds)
                    for (int nRow = 0; nRow < nRows; ++nRow)
                        if (Cell(vClass, 0, nRow) == sQueueId && Cell(vClass, 2, nRow) == sClassification &&
                            Cell(vClass, 4, nRow) == sSubClassification) {
                            LogStep(QStringLiteral("Step 3 - Classification and subclassification found"));
                            return ClassificationParams(nGetType, nChannel, sQueueId, nRow);
                        }
                LogStep(QStringLiteral("Step 4 - Classification and subclassification not found"));
            } else if (!IsBlank(sClassification)) {
                // Rows of all queues with this description are gathered before cleaning, so a
                // subclassification offered by two of them appears once.
                for (const QString &sQueueId : vQueueIds)
                    for (int nRow = 0; nRow < nRows; ++nRow)
                        if (Cell(vClass, 0, nRow) == sQueueId && listed(nRow) &&
                            Cell(vClass, 2, nRow) == sClassification)
                            vList.append(Cell(vClass, 4, nRow));
                vList = Cleaned(vList);
                LogStep(QStringLiteral("Step 5 - Subclassifications: %1").arg(vList.size()));
            } else if (nGetType == 1) {
                // A classification repeats on a row for each of its subclassifications, and
                // Cleaned reduces those to one entry. This branch also serves a call that gives a
                // subclassification without a classification.
                for (const QString &sQueueId : vQueueIds)
                    for (int nRow = 0; nRow < nRows; ++nRow)
                        if (Cell(vClass, 0, nRow) == sQueueId && listed(nRow))
                            vList.append(Cell(vClass, 2, nRow));
                vList = Cleaned(vList);
                LogStep(QStringLiteral("Step 6 - Classifications: %1").arg(vList.size()));
            } else if (nGetType == 2 && !vQueueIds.isEmpty()) {
                // Without a classification, get type 2 asks only for the queue's id; when several
                // queues share the description, the first in the list is given.
                vList.append(vQueueIds.first());
                LogStep(QStringLiteral("Step 7 - Queue id: ") + vQueueIds.first());
            }
            LogStep(QStringLiteral("Step 20 - End"));
            return vList;
        });
}

int TUtil::GetQueueClassificationCode(int nChannel, const QString &sQueue, const QString &sClassification)
{
    return guarded(QStringLiteral("TUtil.GetQueueClassificationCode"), LOG_TYPE_APP,
                   duringProcess(QStringLiteral("GetQueueClassificationCode")), 0, [&] {
                       const int nChannelColumn = nChannel >= 1 && nChannel <= 3 ? 4 + nChannel : -1;
                       if (IsBlank(sQueue) || IsBlank(sClassification) || nChannelColumn < 0)
                           return 0;
                       const TBidimensionalStringArray &vClass = MyClassificacaoConf.vClassificacao;
                       // Queues are tried in list order and the first row that matches and is
                       // offered on the channel ends the search. Its code is read from column 1,
                       // where text that is not a number also gives 0, the same result as no
                       // match.
                       for (const QString &sQueueId : QueueIdsNamed(nChannel, sQueue))
                           for (int nRow = 0; nRow < MyClassificacaoConf.nTotalClassificacao; ++nRow)
                               if (Cell(vClass, 0, nRow) == sQueueId &&
                                   TUtil::StrToBoolEx(Cell(vClass, nChannelColumn, nRow)) &&
                                   Cell(vClass, 2, nRow) == sClassification)
                                   return Cell(vClass, 1, nRow).toInt();
                       return 0;
                   });
}

void TUtil::GetHintClassificationParams(int nLevel, const QString &sDescription, QString &sHint)
{
    sHint = guarded(QStringLiteral("TUtil.GetHintClassificationParams"), LOG_TYPE_APP,
                    duringProcess(QStringLiteral("GetHintClassificationParams")), QString(), [&] {
                        if (nLevel != 0 && nLevel != 1)
                            return QString();
                        // Level 0 the classification's hint, level 1 the subclassification's.
                        const int nDescColumn = nLevel == 0 ? 2 : 4;
                        // The on-off flag is in column 34 or 36 and the hint text in the column
                        // after it, 35 or 37.
                        const int nActColumn = nLevel == 0 ? 34 : 36;
                        const TBidimensionalStringArray &vClass = MyClassificacaoConf.vClassificacao;
                        const QString sWanted = sDescription.trimmed();
                        // The first row with the description decides: if its flag is off the hint
                        // is empty, even when a later row of the same description has one switched
                        // on. Both sides are trimmed here, unlike in the queue look-ups.
                        for (int nRow = 0; nRow < MyClassificacaoConf.nTotalClassificacao; ++nRow)
                            if (Cell(vClass, nDescColumn, nRow).trimmed() == sWanted)
                                return TUtil::StrToBoolEx(Cell(vClass, nActColumn, nRow))
                                           ? Cell(vClass, nActColumn + 1, nRow).trimmed()
                                           : QString();
                        return QString();
                    });
}

void TUtil::GetOfflineMessageDefaultResponseParams(int nGetType, int nChannel, const QString &sQueue,
                                                   const QString &sGroup, const QString &sAnswer,
                                                   QStringList &vResult)
{
    vResult = guarded(
        QStringLiteral("TUtil.GetOfflineMessageDefaultResponseParams"), LOG_TYPE_APP,
        duringProcess(QStringLiteral("GetOfflineMessageDefaultResponseParams")), QStringList(), [&] {
            QStringList vList;
            // Channel 1 is turned away here, as prepared answers are looked up for chats and
            // offline messages only.
            if (IsBlank(sQueue) || (nChannel != 2 && nChannel != 3))
                return vList;
            // Columns: 0 grupo_cod, 1 grupo_des, 2 mensagem_cod, 3 mensagem_des, 4 mensagem_txt, 5 fila_cod.
            const int nChannelColumn = nChannel == 2 ? 8 : 7;
            const QStringList vQueueIds = QueueIdsNamed(nChannel, sQueue);
            const int nRows = MyGeneralDefaultResponseConf.nTotalResponse;
            // A row counts when it belongs to the queue and its channel flag is on, column 8 for
            // chats and 7 for offline messages. The three searches below share this test.
            const auto usable = [&](const QString &sQueueId, int nRow) {
                return AnswerCell(nRow, 5) == sQueueId && TUtil::StrToBoolEx(AnswerCell(nRow, nChannelColumn));
            };

            if (!IsBlank(sGroup) && !IsBlank(sAnswer)) {
                // The first usable row of the group and answer ends the search. Get type 1 returns
                // the message text alone; get type 2 returns the queue id, group code and message
                // code, in that order.
                for (const QString &sQueueId : vQueueIds)
                    for (int nRow = 0; nRow < nRows; ++nRow)
                        if (usable(sQueueId, nRow) && AnswerCell(nRow, 1) == sGroup && AnswerCell(nRow, 3) == sAnswer)
                            return nGetType == 1 ? QStringList{AnswerCell(nRow, 4)}
                                   : nGetType == 2
                                       ? QStringList{sQueueId, AnswerCell(nRow, 0), AnswerCell(nRow, 2)}
                                       : QStringList();
            } else if (!IsBlank(sGroup)) {
                // Only a group is given, so its answers' descriptions are listed, without
                // duplicates across queues.
                for (const QString &sQueueId : vQueueIds)
                    for (int nRow = 0; nRow < nRows; ++nRow)
                        if (usable(sQueueId, nRow) && AnswerCell(nRow, 1) == sGroup)
                            vList.append(AnswerCell(nRow, 3));
                vList = Cleaned(vList);
            } else if (nGetType == 1) {
                // Neither a group nor a complete pair is given, so the group descriptions are
                // collected; a group with several answers is reduced to one entry.
                for (const QString &sQueueId : vQueueIds)
                    for (int nRow = 0; nRow < nRows; ++nRow)
                        if (usable(sQueueId, nRow))
                            vList.append(AnswerCell(nRow, 1));
                vList = Cleaned(vList);
            } else if (nGetType == 2 && !vQueueIds.isEmpty()) {
                // As with the classifications, get type 2 without a group gives the first matching
                // queue's id.
                vList.append(vQueueIds.first());
            }
            return vList;
        });
}
