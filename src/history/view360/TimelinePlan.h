#pragma once

#include "core/records/ModuleRecords.h"
#include "ui/shell/reads/ServiceBarImages.h"

#include <QDateTime>
#include <QList>

// Where the bars of a 360 view's timeline stand and how wide it must be,
// worked out from the three lists before any widget is touched.
namespace TimelinePlan {

inline constexpr int nImageCall = ServiceBarImages::nCall;
inline constexpr int nImageChat = ServiceBarImages::nChat;
inline constexpr int nImageOfflineMessage = ServiceBarImages::nOfflineMessage;
inline constexpr int nPixelsPerBar = 225;

struct TBar {
    QDateTime tWhen;
    int nImage = 0;
    // The row's index in its own list.
    int nTag = 0;
    bool bAgentSide = false;
};

struct TPlan {
    QList<TBar> vBars;
    // The calendar bounds of the rows; both now when no call row set them.
    QDateTime tEarliest;
    QDateTime tLatest;
    int nUpper = 0;
    int nLower = 0;

    bool HasRows() const { return !vBars.isEmpty(); }
    int TotalSize() const;
    // A day's margin on either side of the rows.
    QDateTime ShownFirst() const { return tEarliest.addSecs(-24 * 3600); }
    QDateTime ShownLast() const { return tLatest.addSecs(24 * 3600); }
    QDateTime LatestBar() const;
};

// Column 1 of a row as a date and time; a text that does not read is tNow.
QDateTime RowDateTime(const QString &sText, const QDateTime &tNow);

TPlan Plan(const TGeneric360ViewHistoryServices &calls, const TGeneric360ViewHistoryServices &chats,
           const TGeneric360ViewHistoryServices &offlineMessages, const QDateTime &tNow);

// The horizontal scroll position that brings the latest bar into view; the
// full range when the shown range is shorter than a day.
int ScrollPosition(const TPlan &plan, int nScrollMaximum);

} // namespace TimelinePlan
