/*
 * Turns the stored text rows of a message list into what the tab shows. AssignGroups walks the
 * rows from the last index down, reads them into typed inputs, applies the filters and records
 * group, page and totals. EntriesOfPage then uses that record to pick the rows of one page and
 * place them, and PageLabel words the page's range. The grouping must run before the entries are
 * taken, and both steps need matching vRows, because they are linked by row index alone. No state
 * is kept here; the results live in the caller's dynamic list and groups.
 */
#include "offline_messages/lists/ListBuild.h"

#include "core/log/Logger.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"

#include <algorithm>
#include <utility>

namespace {

bool Flag(const QString &sValue)
{
    return TUtil::StrToBoolEx(sValue);
}

// Text that is not wholly a number, is empty or overflows an int gives 0: " 12 " reads as 12,
// "12a" as 0.
int Integer(const QString &sValue)
{
    bool bOk = false;
    const int n = sValue.trimmed().toInt(&bOk);
    return bOk ? n : 0;
}

// An id above 0 marks a linked contact or lead.
bool LinkedId(const QString &sValue, QString &sId)
{
    bool bOk = false;
    const qlonglong n = sValue.trimmed().toLongLong(&bOk);
    // The id is handed back for any number that reads, even when the result is false: "0" gives
    // the id "0" but no link.
    sId = bOk ? sValue.trimmed() : QString();
    return bOk && n > 0;
}

} // namespace

// Tries the ISO forms first, then the plain form with a space. Empty text matches none, so a row
// without a date counts as received now and falls into today's group.
QDateTime ReadDateTime(const QString &sValue, const QDateTime &tNow)
{
    const QString sText = sValue.trimmed();
    for (const Qt::DateFormat format : {Qt::ISODate, Qt::ISODateWithMs}) {
        const QDateTime t = QDateTime::fromString(sText, format);
        if (t.isValid())
            return t;
    }
    const QDateTime t = QDateTime::fromString(sText, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? t : tNow;
}

QString DecodedText(const QString &sStored)
{
    try {
        return TUtil::DecodeBase64(sStored);
    } catch (...) {
        return sStored;
    }
}

namespace {

// All an entry shows but its subject, which only the entries of a page need decoded.
TOfflineMessageEntryInputs GroupInputs(const QStringList &vRow, const QDateTime &tNow)
{
    using namespace MessageRow;
    // value() gives an empty string for a missing column, so a short row yields defaults instead
    // of an access out of range.
    TOfflineMessageEntryInputs in;
    in.sCtrlID = vRow.value(ctrl_cod);
    in.sHistID = vRow.value(hist_cod);
    in.nChannel = Integer(vRow.value(canal));
    in.tDateTime = ReadDateTime(vRow.value(datahora), tNow);
    in.sMailFrom = vRow.value(email);
    in.bRead = Flag(vRow.value(readed));
    // Any one of the four actions, including deletion, makes the message handled.
    in.bUnhandled = !(Flag(vRow.value(replied)) || Flag(vRow.value(forwarded)) || Flag(vRow.value(transfered)) ||
                      Flag(vRow.value(deleted)));
    in.bDeleted = Flag(vRow.value(deleted));
    in.bHasContact = LinkedId(vRow.value(cliente_cod), in.sContactID);
    in.bHasLead = LinkedId(vRow.value(lead_cod), in.sLeadID);
    in.nAttachments = Integer(vRow.value(anexos));
    in.bOut = Integer(vRow.value(tipo)) == 2;
    return in;
}

} // namespace

TOfflineMessageEntryInputs EntryInputs(const QStringList &vRow, const QDateTime &tNow)
{
    TOfflineMessageEntryInputs in = GroupInputs(vRow, tNow);
    in.sSubject = DecodedText(vRow.value(MessageRow::assunto));
    // A sent message's sender is the agent's own mailbox: its entry names
    // whom it went to.
    if (in.bOut)
        in.sMailFrom = vRow.value(MessageRow::mailbox);
    return in;
}

bool GetPresentThisMessage(const TOfflineMessageFilters &f, int nAttachments, bool bImportant, bool bRead,
                           bool bUnhandled, int nChannel)
{
    const std::pair<bool, bool> vTests[] = {
        {f.bAttachment, nAttachments > 0},
        {f.bImportant, bImportant},
        {f.bNewMessage, !bRead},
        {f.bUnhandled, bUnhandled},
        {f.bEMail, nChannel == OFFLINEMESSAGE_TYPE_MAIL},
        {f.bSMS, nChannel == OFFLINEMESSAGE_TYPE_SMS},
        {f.bForm, nChannel == OFFLINEMESSAGE_TYPE_FORM},
        {f.bWS, nChannel == OFFLINEMESSAGE_TYPE_WS},
        {f.bPBX, nChannel == OFFLINEMESSAGE_TYPE_PBX},
    };
    // With one switch on, its test settles the result. With several on, the loop goes on after
    // each pass and stops at the first failure; if all pass, the final return accepts the row.
    const auto nOn = std::count_if(std::begin(vTests), std::end(vTests), [](const auto &test) { return test.first; });
    for (const auto &[bOn, bPasses] : vTests) {
        // A failed test, or the only one on, decides at once.
        if (bOn && (!bPasses || nOn == 1)) {
            WriteLog(QStringLiteral("TValidateOfflineMessage.GetPresentThisMessage"), LOG_TYPE_VALIDATE,
                     LOG_LEVEL_INTENSIVE, QStringLiteral("Value of bGoOutOfValidation: -1"));
            return bPasses;
        }
    }
    return true;
}

TOfflineMessage_Parent_OPT DayGroup(const QDate &tDate, const QDate &tToday)
{
    // The order of the tests matters, as the first match wins. If today is Wednesday 12 June 2024,
    // in week 24, then 11 June is yesterday, 10 June is this week, 3 June is this month and 31 May
    // is old.
    if (tDate == tToday)
        return OFFLINEMESSAGE_PARENT_TODAY;
    if (tDate == tToday.addDays(-1))
        return OFFLINEMESSAGE_PARENT_YESTERDAY;
    // Week and month numbers alone, as the agent's lists have always grouped them.
    if (tDate.weekNumber() == tToday.weekNumber())
        return OFFLINEMESSAGE_PARENT_WEEK;
    if (tDate.month() == tToday.month())
        return OFFLINEMESSAGE_PARENT_MONTH;
    return OFFLINEMESSAGE_PARENT_OLD;
}

void AssignGroups(const QList<QStringList> &vRows, int nTotal, const TOfflineMessageFilters &filters, bool bSearch,
                  const QDateTime &tNow, TOfflineMessageListDynamic &dynamic, TOfflineMessageGroupPage *groups,
                  int nGroups)
{
    const int nFirstGroup = bSearch ? OFFLINEMESSAGE_PARENT_IN : OFFLINEMESSAGE_PARENT_TODAY;
    for (int g = 0; g < nGroups; ++g)
        groups[g] = {};
    const int nRows = std::min<int>(nTotal, static_cast<int>(vRows.size()));
    // The dynamic list never shrinks. Rows left over from a longer build get page -1 below, so
    // EntriesOfPage, which walks the whole list, passes over them.
    dynamic.vRows.resize(std::max<qsizetype>(dynamic.vRows.size(), nRows));
    for (qsizetype r = nRows; r < dynamic.vRows.size(); ++r)
        dynamic.vRows[r].nPagePos = -1;
    for (int r = nRows - 1; r >= 0; --r) {
        const TOfflineMessageEntryInputs in = GroupInputs(vRows.at(r), tNow);
        TOfflineMessageListRow &row = dynamic.vRows[r];
        // The page starts at -1 and stays so for a row that is blank or filtered out. Such a row
        // keeps its former group, which must not be trusted without checking the page.
        row = {in.sCtrlID, in.sHistID, in.bHasContact, in.sContactID, in.sMailFrom, 0, row.tParent, -1};
        if (!MessageRow::HoldsMessage(vRows.at(r)) ||
            !GetPresentThisMessage(filters, in.nAttachments, false, in.bRead, in.bUnhandled, in.nChannel))
            continue;
        row.tParent = bSearch ? (in.bOut ? OFFLINEMESSAGE_PARENT_OUT : OFFLINEMESSAGE_PARENT_IN)
                              : DayGroup(in.tDateTime.date(), tNow.date());
        TOfflineMessageGroupPage &group = groups[row.tParent - nFirstGroup];
        // Uses the count before this row is added: the 25th row shown gives 24 / 25 + 1 = 1, the
        // 26th gives 25 / 25 + 1 = 2.
        row.nPagePos = group.nTotalShown / nEntriesPerPage + 1;
        ++group.nTotalShown;
        // Pages only rise during the walk, so the page of the last row placed is the number of
        // pages.
        group.nTotalPages = row.nPagePos;
    }
    dynamic.nTotal = nRows;
}

QList<TOfflineMessageEntry> EntriesOfPage(const QList<QStringList> &vRows, const TOfflineMessageListDynamic &dynamic,
                                          TOfflineMessage_Parent_OPT tGroup, int nPage, const QDateTime &tNow)
{
    QList<TOfflineMessageEntry> vEntries;
    for (int r = static_cast<int>(dynamic.vRows.size()) - 1; r >= 0; --r) {
        const TOfflineMessageListRow &row = dynamic.vRows.at(r);
        // The size check covers a vRows shorter than the list that was grouped.
        if (row.nPagePos != nPage || row.tParent != tGroup || r >= vRows.size())
            continue;
        // The top comes from the number of entries already taken: 0, 55, 110 and so on.
        vEntries.append({r, nEntryPitch * static_cast<int>(vEntries.size()), EntryInputs(vRows.at(r), tNow)});
    }
    return vEntries;
}

QString PageLabel(const TOfflineMessageGroupPage &page, const QString &sJoin)
{
    if (page.nTotalPages < 2)
        return {};
    // For page 3 of 73 messages the first is 2 * 25 + 1 = 51 and the last is min(75, 73) = 73.
    const int nFirst = (page.nCurrentPage - 1) * nEntriesPerPage + 1;
    const int nLast = std::min(page.nCurrentPage * nEntriesPerPage, page.nTotalShown);
    return QString::number(nFirst) + u'-' + QString::number(nLast) + sJoin + QString::number(page.nTotalShown);
}
