#pragma once

#include "core/records/Enumerations.h"
#include "core/records/TextTriple.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which column of a list row each grid column and each detail pair of the
// 360 view shows, with its caption and grid width.
namespace View360Columns {

enum class TCell {
    Plain,
    // A custom field: its stored empty form "N##" shows empty in the detail panel.
    Custom,
    // "Mensagem recebida" for direction "1", else "Mensagem enviada".
    Direction,
    // The name of an offline-message channel code.
    Channel,
    // A Base64 body on one line, shortened to the grid column's width.
    MessageFitted,
    // A Base64 body, up to its first line break.
    MessageFirstLine,
    // A date and time as the database gives it, shown day first as every other date.
    StoredDate,
};

struct TColumn {
    const TTextTriple *caption = nullptr;
    // 1 to 20 for "Campo n", 0 otherwise.
    int nCustom = 0;
    int nWidth = 0;
    int nListColumn = 0;
    TCell tCell = TCell::Plain;
};

QList<TColumn> Grid(T360ViewHistoryServicesModuleType_OPT tChannel);
QList<TColumn> Detail(T360ViewHistoryServicesModuleType_OPT tChannel);

QString Caption(const TColumn &column);
// What a cell of the grid or the detail panel shows of a list row; each column list names its own cell kinds.
QString Value(const QStringList &vRow, const TColumn &column);
// An offline-message channel's name; empty for 0 or a code that is not a number.
QString ChannelName(const QString &sCode);

} // namespace View360Columns
