/*
 * Guards the three shared message lists and gives the views copies of them. Each list has a mutex;
 * readers copy the rows under it, and writers change a row in place under it. A read can move a
 * message to another row, so positions are only hints that are checked against the history id. A
 * generation number, raised at each login and at destruction, lets results from an earlier day be
 * dropped. StartOfTheDay has to run before rows are marked as held, because it creates the slots
 * that SetHeld demands.
 */
#include "offline_messages/state/ValidateOfflineMessage.h"

#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "offline_messages/lists/MessageRow.h"
#include "core/util/BackgroundThreads.h"
#include "offline_messages/state/OfflineMessageTexts.h"

#include <stdexcept>
#include <string>

TValidateOfflineMessage *ValidateOfflineMessage = nullptr;

void DeliverToOfflineDay(quint64 nLogin, quint64 nGeneration, std::function<void(TValidateOfflineMessage &)> step)
{
    // The pointer is tested before Generation() is called because the controller may be gone when
    // the check runs. A step handed over under generation 4 no longer matches once StartOfTheDay
    // has made it 5. The step gets the current global object, so no pointer to an old controller
    // is kept.
    LoginGeneration::Deliver(
        nLogin, [nGeneration] { return ValidateOfflineMessage && ValidateOfflineMessage->Generation() == nGeneration; },
        [step = std::move(step)] { step(*ValidateOfflineMessage); });
}

namespace {

const QString sClass = QStringLiteral("TValidateOfflineMessage.");

// A send's transaction ends in moments once the program stops its connection
// attempts; the session's end bound is longer.
constexpr int nThreadsEndMs = 8000;

// The accessors' guard: a failure is logged and shown as an error balloon.
template <typename Body>
bool Accessor(const QString &sMethod, const TTextTriple &failure, Body &&body)
{
    // The lambda answers true only after the body has run to its end; the false given to guarded
    // is the answer for a failure. Bodies can therefore report trouble by throwing.
    const bool bDone = guarded<bool>(sClass + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        body();
        return true;
    });
    if (!bDone)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, TextIn(failure, nLanguage), 5);
    return bDone;
}

void CopyList(std::mutex &lock, int nTotal, const QList<QStringList> &vSource,
              const TUnidimensionalOfflineMessageDBInfoArray &vSourceFlags, int &nTotalOut,
              QList<QStringList> &vRows, TUnidimensionalOfflineMessageDBInfoArray &vFlags)
{
    // Rows and flags are copied in one hold of the lock, so that flag n belongs to row n. Qt's
    // lists share their data until one side changes, which keeps the lock short even for many
    // rows.
    const std::lock_guard guard(lock);
    nTotalOut = nTotal;
    vRows = vSource;
    vFlags = vSourceFlags;
}

void SetHeld(std::mutex &lock, TUnidimensionalOfflineMessageDBInfoArray &vFlags, int nRow, bool bValue)
{
    const std::lock_guard guard(lock);
    // Throws instead of returning so that Accessor logs the failure and tells the agent. With 1000
    // slots, rows 0 to 999 pass and 1000 is refused.
    if (nRow < 0 || nRow >= vFlags.size())
        throw std::out_of_range("row " + std::to_string(nRow) + " has no slot");
    vFlags[nRow].bUsedByOpenedTab = bValue;
}

} // namespace

TValidateOfflineMessage::TValidateOfflineMessage()
{
    WriteLog(QStringLiteral("TValidateOfflineMessage.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Initializing TValidateOfflineMessage."));
}

TValidateOfflineMessage::~TValidateOfflineMessage()
{
    WriteLog(QStringLiteral("TValidateOfflineMessage.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Destroying TValidateOfflineMessage."));
    // The refresh cycle calls this controller and a send in flight must end
    // (stored or rolled back) rather than be cut: both are waited for.
    if (!BackgroundThreads::StopAll(nThreadsEndMs))
        WriteLog(QStringLiteral("TValidateOfflineMessage.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 QStringLiteral("The offline-message threads did not end within ") + QString::number(nThreadsEndMs) +
                     QStringLiteral(" ms."));
    // Reads still running find no controller when they end and hand nothing over.
    ++nGeneration;
    // Runs under the guard because an exception that leaves a destructor ends the program. The
    // result is not used, as nothing could be retried at this point.
    if (MyLoginConf.bMensageriaAct)
        guarded<bool>(QStringLiteral("TValidateOfflineMessage.Destroy"), LOG_TYPE_VALIDATE,
                      duringProcess(QStringLiteral("Destroy")), false, [this] { return CancelRequestMoreOfflineMessages(); });
}

void TValidateOfflineMessage::StartOfTheDay()
{
    // Raised before anything is cleared, so a read of the previous login already fails the
    // generation check while the state below is being reset.
    ++nGeneration;
    vSeenInHistIDs.clear();
    vReadRecorded.clear();
    // Reset together with vSeenInHistIDs: an empty set alone could not tell "nothing read yet"
    // from "read, and no message found".
    bInReadOnce = false;
    bNoQueueLogged = false;
    vSendingUID = {};
    vSlotRows = {};
    sSelectedSearchHistID.clear();
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Gives a list its full number of rows and every row its full number of columns, so later code
    // can index them. Shorter lists grow with empty texts and longer ones are cut.
    const auto sized = [](QList<QStringList> &vRows) {
        vRows.resize(MessageRow::nSlots);
        for (QStringList &vRow : vRows)
            vRow.resize(MessageRow::nColumns);
    };
    {
        // Each list is locked in a block of its own. No two of these locks are held together, so
        // there is no locking order to respect.
        const std::lock_guard lock(crsOfflineMessageIn);
        sized(info.vMessagesListIn);
        info.MyOfflineMessageInDBInfo.resize(MessageRow::nSlots);
    }
    {
        const std::lock_guard lock(crsOfflineMessageOut);
        sized(info.vMessagesListOut);
        info.MyOfflineMessageOutDBInfo.resize(MessageRow::nSlots);
    }
    {
        const std::lock_guard lock(crsOfflineMessageSearch);
        sized(info.vMessagesListSearch);
    }
    // Unlike the rows, which are resized, the entry tables are replaced as a whole, so no entry of
    // the previous login remains.
    for (TOfflineMessageListDynamic *dynamic : {&info.MyOfflineMessageListInDynamic, &info.MyOfflineMessageListOutDynamic,
                                                &info.MyOfflineMessageListSearchDynamic})
        *dynamic = {0, QList<TOfflineMessageListRow>(MessageRow::nSlots)};
}

bool TValidateOfflineMessage::SetLocalOfflineMessageInVariables(int &nTotal, QList<QStringList> &vRows,
                                                                TUnidimensionalOfflineMessageDBInfoArray &vFlags)
{
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    return Accessor(QStringLiteral("SetLocalOfflineMessageInVariables"), untOfflineMessageTexts::MSG_0049, [&] {
        CopyList(crsOfflineMessageIn, info.nTotalMessagesListIn, info.vMessagesListIn, info.MyOfflineMessageInDBInfo,
                 nTotal, vRows, vFlags);
    });
}

bool TValidateOfflineMessage::SetLocalOfflineMessageOutVariables(int &nTotal, QList<QStringList> &vRows,
                                                                 TUnidimensionalOfflineMessageDBInfoArray &vFlags)
{
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    return Accessor(QStringLiteral("SetLocalOfflineMessageOutVariables"), untOfflineMessageTexts::MSG_0050, [&] {
        CopyList(crsOfflineMessageOut, info.nTotalMessagesListOut, info.vMessagesListOut, info.MyOfflineMessageOutDBInfo,
                 nTotal, vRows, vFlags);
    });
}

bool TValidateOfflineMessage::SetLocalOfflineMessageSearchVariables(int &nTotal, QList<QStringList> &vRows)
{
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    return Accessor(QStringLiteral("SetLocalOfflineMessageSearchVariables"), untOfflineMessageTexts::MSG_3088, [&] {
        // The total and the rows are read in one hold of the lock and so belong together. This
        // list has no held flags to copy.
        const std::lock_guard guard(crsOfflineMessageSearch);
        nTotal = info.nTotalMessagesListSearch;
        vRows = info.vMessagesListSearch;
    });
}

bool TValidateOfflineMessage::SetLocalOfflineMessageVariables(TOfflineMessage_List_OPT tList, int &nTotal,
                                                              QList<QStringList> &vRows)
{
    // Needed only because the In and Out accessors also hand out the flags; it is discarded here.
    TUnidimensionalOfflineMessageDBInfoArray vFlags;
    switch (tList) {
    case OFFLINEMESSAGE_LIST_IN:
        return SetLocalOfflineMessageInVariables(nTotal, vRows, vFlags);
    case OFFLINEMESSAGE_LIST_OUT:
        return SetLocalOfflineMessageOutVariables(nTotal, vRows, vFlags);
    case OFFLINEMESSAGE_LIST_SEARCH:
        return SetLocalOfflineMessageSearchVariables(nTotal, vRows);
    default:
        return false;
    }
}

int TValidateOfflineMessage::SelectedPosition(TOfflineMessage_List_OPT tList)
{
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // The -1 may be passed on as a row hint, since the look-ups below reject negative rows before
    // they index.
    return tList == OFFLINEMESSAGE_LIST_IN       ? info.nSelectedMessageInPos
           : tList == OFFLINEMESSAGE_LIST_OUT    ? info.nSelectedMessageOutPos
           : tList == OFFLINEMESSAGE_LIST_SEARCH ? info.nSelectedMessageSearchPos
                                                 : -1;
}

int TValidateOfflineMessage::RowOfMessage(TOfflineMessage_List_OPT tList, int nRowHint, const QString &sHistID)
{
    int nTotal = 0;
    QList<QStringList> vRows;
    if (tList == OFFLINEMESSAGE_LIST_NONE || sHistID.trimmed().isEmpty() ||
        !SetLocalOfflineMessageVariables(tList, nTotal, vRows))
        return -1;
    const auto holds = [&](int nRow) {
        // The bounds are tested first because at() must not be given a row outside the list.
        // value() answers an empty text for a missing column, which cannot match because a blank
        // id was refused above.
        return nRow >= 0 && nRow < nTotal && nRow < vRows.size() &&
               vRows.at(nRow).value(MessageRow::hist_cod).trimmed() == sHistID.trimmed();
    };
    // If a message chosen at row 3 has moved to row 5, the hint fails and the loop below answers
    // 5. The answer comes from a copy, so a later write should pass it as a hint together with the
    // id.
    if (holds(nRowHint))
        return nRowHint;
    for (int nRow = 0; nRow < nTotal; ++nRow)
        if (holds(nRow))
            return nRow;
    return -1;
}

bool TValidateOfflineMessage::SetUsedByOpenedTabOfflineMessageInVariable(int nRow, bool bValue)
{
    return Accessor(QStringLiteral("SetUsedByOpenedTabOfflineMessageInVariable"), untOfflineMessageTexts::MSG_0051, [&] {
        SetHeld(crsOfflineMessageIn, MyAppControl.MyOfflineMessageInfo.MyOfflineMessageInDBInfo, nRow, bValue);
    });
}

bool TValidateOfflineMessage::SetUsedByOpenedTabOfflineMessageOutVariable(int nRow, bool bValue)
{
    return Accessor(QStringLiteral("SetUsedByOpenedTabOfflineMessageOutVariable"), untOfflineMessageTexts::MSG_0052, [&] {
        SetHeld(crsOfflineMessageOut, MyAppControl.MyOfflineMessageInfo.MyOfflineMessageOutDBInfo, nRow, bValue);
    });
}

int TValidateOfflineMessage::SetSharedMessageValue(TOfflineMessage_List_OPT tList, int nRowHint, const QString &sHistID,
                                                   int nColumn, const QString &sValue)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    std::mutex *lock = tList == OFFLINEMESSAGE_LIST_IN       ? &crsOfflineMessageIn
                       : tList == OFFLINEMESSAGE_LIST_OUT    ? &crsOfflineMessageOut
                       : tList == OFFLINEMESSAGE_LIST_SEARCH ? &crsOfflineMessageSearch
                                                             : nullptr;
    // A blank id is refused because unused slots have a blank id too, and the search would
    // otherwise write into one of them.
    if (!lock || sHistID.trimmed().isEmpty())
        return -1;
    QList<QStringList> &vShared = tList == OFFLINEMESSAGE_LIST_IN    ? info.vMessagesListIn
                                  : tList == OFFLINEMESSAGE_LIST_OUT ? info.vMessagesListOut
                                                                     : info.vMessagesListSearch;
    const int nTotal = tList == OFFLINEMESSAGE_LIST_IN    ? info.nTotalMessagesListIn
                       : tList == OFFLINEMESSAGE_LIST_OUT ? info.nTotalMessagesListOut
                                                          : info.nTotalMessagesListSearch;
    // Finding and writing share one hold of the lock, so the row cannot move in between.
    // RowOfMessage works on a copy and could not promise that.
    const std::lock_guard guard(*lock);
    const auto holds = [&](int nRow) {
        // The column test also protects the write below, which indexes nColumn directly; callers
        // must pass a column of 0 or more.
        return nRow >= 0 && nRow < vShared.size() && nColumn < vShared[nRow].size() &&
               vShared[nRow].value(MessageRow::hist_cod).trimmed() == sHistID.trimmed();
    };
    int nFound = holds(nRowHint) ? nRowHint : -1;
    for (int nRow = 0; nFound < 0 && nRow < nTotal; ++nRow)
        if (holds(nRow))
            nFound = nRow;
    // Writing through operator[] detaches the shared data first, so copies handed out earlier keep
    // the old value until they are taken again.
    if (nFound >= 0)
        vShared[nFound][nColumn] = sValue;
    return nFound;
}
