#pragma once

#include "core/records/ModuleRecords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LatestRead;

// One list of a customer's history read on a thread of its own from the read
// replica. The rows reach the list on the user-interface thread, laid out by
// layout there, and only when no newer read of the list began meanwhile.
namespace ServiceListRead {

using TRowLayout = std::function<QStringList(const QStringList &vRead)>;

// 0 when the thread started; -1 for an empty text, which leaves the list
// empty and read so the page still refreshes with what the others bring. A
// failed read hands over no rows and still marks the list read.
int Start(TGeneric360ViewHistoryServices &list, LatestRead &latest, const QString &sRoutine, const QString &sText,
          const QStringList &vColumns, TRowLayout layout);

// A row read laid out for its list, on the user-interface thread; none when
// the layout cannot lay it out (a customer text that is not Base64), which is
// logged once under sReader so the list goes on without it.
std::optional<QStringList> LaidOut(const QStringList &vRead, const TRowLayout &layout, const QString &sReader);
// The rows read laid out for their list, each by LaidOut: the others show.
QList<QStringList> LayOut(const QList<QStringList> &vRead, const TRowLayout &layout, const QString &sReader);

} // namespace ServiceListRead
