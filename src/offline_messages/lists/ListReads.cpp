/*
 * Loads the In, Out and Search lists without holding up the user interface. A public read composes
 * its select on the calling thread, and StartRead and Wrapped turn the outcome of the start into a
 * bool. RunRead then fetches the rows on a background thread, and Deliver puts them into the
 * shared MyOfflineMessageInfo record. True therefore only means that the read has started; the
 * list's ready flag tells when its outcome was handed over.
 */
#include "offline_messages/lists/ListReads.h"

#include "config/statements/StatementExecutor.h"
#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "offline_messages/lists/HeldRowMerge.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "core/util/BackgroundThreads.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace {

enum class ListKind { In, Out, Search };

// bQueryRan tells an empty list from a failed read: Deliver replaces rows only when it is true. It
// starts false, so the default result used after a broken read counts as failed.
struct TReadResult {
    bool bQueryRan = false;
    QList<QStringList> vRows;
};

QString ThreadName(ListKind tKind)
{
    return tKind == ListKind::In    ? QStringLiteral("TRunQuerySQL_ReadOfflineMessageIn_Thread")
           : tKind == ListKind::Out ? QStringLiteral("TRunQuerySQL_ReadOfflineMessageOut_Thread")
                                    : QStringLiteral("TRunQuerySQL_ReadOfflineMessageSearch_Thread");
}

// Changes single columns by their Column index, so the order of MessageRow::Names() must match
// that enum.
std::vector<ListColumn> RowColumns(ListKind tKind)
{
    using namespace MessageRow;
    std::vector<ListColumn> vColumns = ListColumns(Names());
    // The select returns no divider columns; both texts are looked up from the row's fila_cod.
    vColumns[mail_divisor_act] = {Names().at(mail_divisor_act),
                                  [](const QStringList &vCells) { return QueueDivider(vCells.value(fila_cod), false); }};
    vColumns[mail_divisor_txt] = {Names().at(mail_divisor_txt),
                                  [](const QStringList &vCells) { return QueueDivider(vCells.value(fila_cod), true); }};
    // Ids get ten digits: 650 becomes 0000000650, and a cell without an integer 0000000000. The
    // lead id is padded for the In list only.
    vColumns[cliente_cod].convert = PaddedId;
    if (tKind == ListKind::In)
        vColumns[lead_cod].convert = PaddedId;
    return vColumns;
}

// The thread's body: the rows as read, in the order read. With rows held by
// open tabs an empty read is no error: the held rows are the list.
TReadResult RunRead(ListKind tKind, const QString &sSQL, bool bHasTabOpen)
{
    const QString sName = ThreadName(tKind);
    const QString sSender = sName + QStringLiteral(".Execute");
    WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("Starting ") + sName + QStringLiteral(" Process."));
    TReadResult result;
    int nCount = 0;
    const ListTarget target{QStringLiteral("MyAppControl.MyOfflineMessageInfo"),
                            tKind == ListKind::In    ? QStringLiteral("vMessagesListIn")
                            : tKind == ListKind::Out ? QStringLiteral("vMessagesListOut")
                                                     : QStringLiteral("vMessagesListSearch"),
                            RowColumns(tKind), ListLayout::RowColumn, &nCount, &result.vRows};
    const int nCode = ReadList({sName, [sSQL] { return sSQL; }, TARGET_DATABASE_MASTER}, target);
    // -3 means that the query ran and found no rows. It counts as a success so that Deliver still
    // updates the list: after a search without hits the old hits go and the total becomes 0.
    result.bQueryRan = nCode == 0 || nCode == -3;
    if (nCode == -3 && !bHasTabOpen)
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_NOTICE, QStringLiteral("Error, Zero Fields Found."));
    if (!result.bQueryRan)
        WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
    WriteLog(sSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
             QStringLiteral("Finishing ") + sName + QStringLiteral(" Process, this thread will be destroyed."));
    return result;
}

// On the user-interface thread: writes the rows into the list of the login
// that started the read, then raises the flags.
void Deliver(TValidateOfflineMessage *controller, ListKind tKind, const TReadResult &result, bool bHasTabOpen,
             int nCountTabOpen)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    QList<QStringList> vRows = result.vRows;
    controller->KeepReadFlags(vRows);
    if (tKind == ListKind::Search) {
        if (result.bQueryRan) {
            // Rows and total change under one lock, so that a reader holding it finds the total
            // that fits the rows. A failed search leaves the earlier hits in place.
            const std::lock_guard lock(controller->crsOfflineMessageSearch);
            info.vMessagesListSearch = vRows;
            info.nTotalMessagesListSearch = static_cast<int>(vRows.size());
        }
        info.bReadyToReadListSearch = true;
        return;
    }
    const bool bIn = tKind == ListKind::In;
    // After a failed read the rows and the changed flag stay as they were. After a good one the
    // changed flag is raised before the ready flag, so that code waiting for ready finds it
    // already set.
    if (result.bQueryRan) {
        {
            const std::lock_guard lock(bIn ? controller->crsOfflineMessageIn : controller->crsOfflineMessageOut);
            TListSlots target = bIn ? TListSlots{info.nTotalMessagesListIn, info.vMessagesListIn, info.MyOfflineMessageInDBInfo}
                                   : TListSlots{info.nTotalMessagesListOut, info.vMessagesListOut,
                                                info.MyOfflineMessageOutDBInfo};
            MergeReadRows(target, vRows, bHasTabOpen, nCountTabOpen);
        }
        (bIn ? info.bArrayChangedIn : info.bArrayChangedOut) = true;
    }
    (bIn ? info.bReadyToReadListIn : info.bReadyToReadListOut) = true;
}

// Starts the read thread; 0 started, -1 empty text, -99 failure.
int StartRead(ListKind tKind, const QString &sRoutine, const QString &sSQL, bool bHasTabOpen, int nCountTabOpen)
{
    return guarded<int>(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL,
                        QStringLiteral("Get Values and Set to the Containers."), -99, [&] {
        WriteLog(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Trying to Get Values and Set Containers."));
        // Blank text starts no thread, so Deliver does not run and the ready flag is not touched;
        // the caller gets false.
        if (sSQL.trimmed().isEmpty()) {
            WriteLog(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                     QStringLiteral("Error, Empty SQL Text Received."));
            return -1;
        }
        WriteLog(QStringLiteral("THelperSQL.") + sRoutine, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Run this (Select) Query on a Thread. SQL: \"") + sSQL + QLatin1Char('"'));
        // This number and nLogin are taken on the calling thread, so they mark the session that
        // asked for the read. Taken inside the thread, they could already belong to a later login.
        const quint64 nGeneration = ValidateOfflineMessage ? ValidateOfflineMessage->Generation() : 0;
        // Captured by value because StartRead returns while the thread may still be running, and
        // its arguments are gone by then.
        RunInBackground([tKind, sSQL, nGeneration, bHasTabOpen, nCountTabOpen, nLogin = LoginGeneration::Current()] {
            TReadResult result;
            // A broken read hands over no rows but still ends the list's updating state.
            result = guarded<TReadResult>(ThreadName(tKind) + QStringLiteral(".Execute"), LOG_TYPE_HELPERSQL,
                                          QStringLiteral("Thread Execution."), TReadResult{},
                                          [&] { return RunRead(tKind, sSQL, bHasTabOpen); });
            DeliverToOfflineDay(nLogin, nGeneration, [=](TValidateOfflineMessage &controller) {
                Deliver(&controller, tKind, result, bHasTabOpen, nCountTabOpen);
            });
        });
        return 0;
    });
}

// Runs call at once, on the calling thread, and turns its code into a bool: 0 gives true, anything
// else false. A -3 is logged without the failure text.
bool Wrapped(const QString &sName, const TTextTriple &failure, const std::function<int()> &call)
{
    const QString sSender = QStringLiteral("TValidate.") + sName;
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(sName), false, [&] {
        // Qt stacks override cursors, so this set needs the one restore below. The wait cursor
        // covers composing the select and starting the thread, not the read itself.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling ") + sName + QStringLiteral(" process."));
        const int nCode = call();
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") +
                     QString::number(nCode) + QLatin1Char(')'));
        QGuiApplication::restoreOverrideCursor();
        if (nCode == 0) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
            return true;
        }
        if (nCode == -3)
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("No fields found."));
        else
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, TextIn(failure, nLanguage) + QString::number(nCode));
        return false;
    });
}

} // namespace

namespace OfflineMessageReads {

// Filled by position: agent, company, queues, channels. The last two are both strings, so swapping
// them would still compile.
TOfflineMessageListScope AgentScope()
{
    return {MyLoginConf.sAgenteCod, MyLoginConf.nEmpresaCod, MyFilaMensageriaReceptivo.sFilaIn,
            MyLoginConf.sMensageriaCanalIn};
}

// nCountTabOpen is used twice: it shortens the select, so that 3 held rows leave room for 997, and
// it goes to MergeReadRows with the result. It has to agree with the ids in sNotInMessageID.
bool ReadOfflineMessageIn(bool bHasTabOpen, int nCountTabOpen, const QString &sNotInMessageID)
{
    return Wrapped(QStringLiteral("ReadOfflineMessageIn"), untOfflineMessageTexts::MSG_3073, [&] {
        return StartRead(ListKind::In, QStringLiteral("ReadOfflineMessageIn"),
                         THelperSQL::SetSQLReadOfflineMessageIn(AgentScope(), sNotInMessageID, nCountTabOpen),
                         bHasTabOpen, nCountTabOpen);
    });
}

bool ReadOfflineMessageOut(bool bHasTabOpen, int nCountTabOpen, const QString &sNotInMessageID)
{
    return Wrapped(QStringLiteral("ReadOfflineMessageOut"), untOfflineMessageTexts::MSG_3074, [&] {
        return StartRead(ListKind::Out, QStringLiteral("ReadOfflineMessageOut"),
                         THelperSQL::SetSQLReadOfflineMessageOut(AgentScope(), sNotInMessageID, nCountTabOpen),
                         bHasTabOpen, nCountTabOpen);
    });
}

// Passes false and 0 because a search keeps no rows of open tabs and may use the full 1000.
bool SearchOfflineMessage(const TOfflineMessageSearch &search)
{
    return Wrapped(QStringLiteral("SearchOfflineMessage"), untOfflineMessageTexts::MSG_3088, [&] {
        return StartRead(ListKind::Search, QStringLiteral("SearchOfflineMessage"),
                         THelperSQL::SetSQLSearchOfflineMessage(AgentScope(), search), false, 0);
    });
}

} // namespace OfflineMessageReads
