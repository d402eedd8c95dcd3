#pragma once

#include "core/db/BackgroundWriteNotice.h"
#include "core/records/Enumerations.h"

#include <QString>

#include <optional>

// One write statement handed to the background statement threads.
struct BackgroundWrite {
    QString sSQLQuery;
    int nSQLType = 0;
    TTargetDatabase tSQLTargetDB = TARGET_DATABASE_MASTER;
    bool bSQLLogAvoid = false;
    // Given to the agent when the write fails.
    std::optional<BackgroundWriteNotice> notice = std::nullopt;
    // Writes with the same key run one at a time, in the order they were
    // handed over; without a key a write runs on the first free thread.
    QString sOrderKey = {};
    // One of the session's own writes at the close (SessionWriteScope).
    bool bSessionWrite = false;
    // Set by the pool: the database is known to be away (an earlier write of
    // its key has just given up, or the program is closing down without a
    // database), so the write goes to the journal without connection attempts.
    bool bJournalOnly = false;
};

// While one lives on a thread, every background write handed over on that
// thread carries its key: writes that set the same value one after the other
// must land in that order.
class BackgroundWriteOrder
{
public:
    explicit BackgroundWriteOrder(QString sKey);
    ~BackgroundWriteOrder();
    BackgroundWriteOrder(const BackgroundWriteOrder &) = delete;
    BackgroundWriteOrder &operator=(const BackgroundWriteOrder &) = delete;

    static QString Current();

private:
    QString sOuterKey;
};
