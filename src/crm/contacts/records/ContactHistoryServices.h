#pragma once

#include "core/records/ModuleRecords.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// A contact's calls, chats and offline messages of the last three months,
// newest first, read through the customer-history statements by contact id:
// at most the agent's history size of each, and never more than 1000. The
// rows are in the 360 view's layouts, names looked up.
using TContactsViewHistoryCall = TGeneric360ViewHistoryServices;
using TContactsViewHistoryChat = TGeneric360ViewHistoryServices;
using TContactsViewHistoryOfflineMessage = TGeneric360ViewHistoryServices;

namespace ContactHistoryServices {

enum TChannel { CHANNEL_CALL, CHANNEL_CHAT, CHANNEL_OFFLINEMESSAGE, CHANNEL_COUNT };

// One channel's rows as its statement gives them, before any name is looked up.
struct TChannelRead {
    int nCode = -1;
    QList<QStringList> vRows;
    // Each row's date (column 1) as a time, read on the reading thread.
    QList<QDateTime> vWhen;
};
using TServicesRead = std::array<TChannelRead, CHANNEL_COUNT>;

// What a read needs of the user-interface thread's state, taken before it starts.
struct TReadScope {
    TServiceListStatementHooks statements;
    QString sContactID;
    int nEmpresaCod = 0;
    int nLimit = 0;
};

// The scope of a read of the contact by the logged-in agent.
TReadScope Scope(const QString &sContactID);

// Runs the three reads on the replica (any thread), each logged as the
// controller's GetContactHistoryCall, ...Chat, ...OfflineMessage, with
// message 3039 on a failure. A channel whose statement is not part of this
// build reads nothing.
TServicesRead Read(const TReadScope &scope);

// The three channels' reads in the 360 view's layouts, names from the
// configuration lists, so on the user-interface thread: a hundred rows a
// step, so that a thousand rows of each never hold the window. A failed read
// leaves its channel empty.
class ServiceRows
{
public:
    explicit ServiceRows(TServiceListStatementHooks statements) : statements(std::move(statements)) {}

    // Turns up to nRows more rows of reads; true once every channel is done.
    bool Step(const TServicesRead &reads, int nRows = 100);
    TGeneric360ViewHistoryServices &Channel(TChannel tChannel) { return vChannels[tChannel]; }

private:
    TServiceListStatementHooks statements;
    std::array<TGeneric360ViewHistoryServices, CHANNEL_COUNT> vChannels;
    int nChannel = 0;
    qsizetype nRow = 0;
};

} // namespace ContactHistoryServices
