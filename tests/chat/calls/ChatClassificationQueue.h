#pragma once

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"

#include <iterator>
#include <utility>

namespace ChatClassificationQueue {

// Sets column nColumn of row nRow of a [column, row] list, growing it as needed.
inline void SetCell(TBidimensionalStringArray &vTable, int nColumn, int nRow, const QString &sValue)
{
    if (vTable.size() <= nColumn)
        vTable.resize(nColumn + 1);
    if (vTable[nColumn].size() <= nRow)
        vTable[nColumn].resize(nRow + 1);
    vTable[nColumn][nRow] = sValue;
}

struct TSubClassification {
    const char *sCod;
    const char *sDesc;
    const char *sSchedule;
    const char *sNextPhone;
    const char *sIntervalKind;
    const char *sCreationLimit;
    const char *sEventLimit;
};

// The chat queue "Fila Chat" (310) of classification "Atendimento" (76) with a
// finished service, a call-back for the agent at most five days after the
// server's date and two a day, a call-back for the queue on the lead's chosen
// phone, and a call-back of either kind at most five days ahead, on the lead's
// chosen phone.
inline void Configure()
{
    SetCell(MyFilaChatReceptivo.vFila, 0, 0, QStringLiteral("310"));
    SetCell(MyFilaChatReceptivo.vFila, 1, 0, QStringLiteral("Fila Chat"));
    MyFilaChatReceptivo.nTotalFila = 1;
    const TSubClassification vSubs[] = {{"761", "Resolvido", "N", "N", "D", "N", "N"},
                                        {"762", "Retornar para mim", "E", "N", "MAXIMO", "Y", "Y"},
                                        {"763", "Retornar pela fila", "G", "Y", "D", "N", "N"},
                                        {"764", "Retornar", "Y", "Y", "MAXIMO", "N", "N"}};
    TBidimensionalStringArray &vClass = MyClassificacaoConf.vClassificacao;
    const int nSubs = static_cast<int>(std::size(vSubs));
    for (int nRow = 0; nRow < nSubs; ++nRow) {
        const TSubClassification &sub = vSubs[nRow];
        for (int nColumn = 0; nColumn < 45; ++nColumn)
            SetCell(vClass, nColumn, nRow, QString());
        const std::pair<int, QString> vCells[] = {
            {0, QStringLiteral("310")}, {1, QStringLiteral("76")}, {2, QStringLiteral("Atendimento")},
            {3, QString::fromLatin1(sub.sCod)}, {4, QString::fromUtf8(sub.sDesc)}, {6, QStringLiteral("Y")},
            {9, MyLoginConf.tSYSData.addDays(5).toString(QStringLiteral("yyyy-MM-dd"))},
            {12, QString::fromLatin1(sub.sSchedule)}, {13, QStringLiteral("74")}, {14, QStringLiteral("Y")},
            {20, QString::fromLatin1(sub.sNextPhone)}, {26, QStringLiteral("9") + QString::fromLatin1(sub.sCod)},
            {27, QStringLiteral("N")}, {29, QString::fromLatin1(sub.sIntervalKind)},
            {30, QString::fromLatin1(sub.sCreationLimit)}, {31, QStringLiteral("2")},
            {32, QString::fromLatin1(sub.sEventLimit)}, {33, QStringLiteral("2")}};
        for (const auto &[nColumn, sValue] : vCells)
            SetCell(vClass, nColumn, nRow, sValue);
    }
    MyClassificacaoConf.nTotalClassificacao = nSubs;
}

} // namespace ChatClassificationQueue
