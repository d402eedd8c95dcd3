#pragma once

#include "core/records/CustomerHistoryRecords.h"

#include <QString>
#include <QStringList>

#include <functional>

// The customer-history statements of one channel, which the telephony owns:
// the history's summary reads the agent's own day through them. The start-up
// fills them; a channel left empty is not part of this build.
struct TServiceListStatement {
    std::function<QString(int nEmpresaCod, const TCustomerHistoryRequest &request, int nDefaultLimit)> Text;
    // The columns of a row, by name, in the order the statement gives them.
    std::function<QStringList()> Columns;
    // A read row to the 360 view's layout; it looks names up in the
    // configuration lists, so only the user-interface thread runs it.
    std::function<QStringList(const QStringList &vRead)> Row;

    explicit operator bool() const { return Text && Columns && Row; }
};

struct TServiceListStatementHooks {
    TServiceListStatement Call;
    TServiceListStatement Chat;
    TServiceListStatement OfflineMessage;
};

void SetServiceListStatementHooks(TServiceListStatementHooks hooks);
const TServiceListStatementHooks &CurrentServiceListStatementHooks();
