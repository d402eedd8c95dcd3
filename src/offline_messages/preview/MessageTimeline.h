#pragma once

#include "platform/ui/controls/ServiceTimeline.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace THelperSQL {

// The messages of one conversation that this agent handled, newest first, at
// most nDefaultLimit of them.
QString SetSQLGetOfflineMessageTimeline(int nEmpresaCod, const QString &sAgenteCod, const QString &sCtrlID,
                                        int nDefaultLimit);

} // namespace THelperSQL

namespace OfflineMessageTimeline {

// One message of the timeline, its texts decoded for display.
struct TMessage {
    QString sCtrlID;
    QString sHistID;
    QString sDateTime;
    QString sFrom;
    // The sender has a name besides the address.
    bool bFromNamed = false;
    QString sSubject;
    QString sTo;
    QString sBody;
    int nAttachments = 0;
    bool bFromCustomer = false;
};

// The bars of the messages, where the axis starts and ends, and the width the
// bars need.
struct TPlan {
    QList<ServiceTimeline::TBar> vBars;
    QDateTime tFirst;
    QDateTime tLast;
    int nWidthNeeded = 0;
};

inline constexpr int nPixelsPerBar = 225;

// False when the read failed (the page then shows no other conversation's messages).
bool Read(const QString &sCtrlID, QList<TMessage> &vMessages);

// Customer messages above the axis, the agent's below; a day's margin either
// side of the days the messages fall on. A time that does not read is tNow.
TPlan Plan(const QList<TMessage> &vMessages, const QDateTime &tNow, int nLanguageIndex);

// A bar's colours: its side's, or the chosen bar's.
ServiceTimeline::TColours Colours(bool bFromCustomer, bool bChosen);

} // namespace OfflineMessageTimeline
