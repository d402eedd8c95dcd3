/*
 * Works out from dashboard rows whether each colleague is offline, available, in service or paused
 * for chat. ChatStatusesFromDash finds the row of a colleague, ReadChatSlotText turns the JSON of
 * each slot into name and value pairs, ChatOccupancyOf weighs the agent's state against those
 * pairs, and ChatOccupancyText gives the translated word. The functions keep no state between
 * calls. Slot text that cannot be read is logged, and the colleague still gets a status.
 */
#include "chat/transfer/ChatOccupancy.h"

#include "chat/transfer/ChatTransferTexts.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

using namespace untChatTransferTexts;

namespace {

// Both ends are included: 20001 and 29999 are accepted, 20000 and 30000 are refused.
constexpr int nFirstAgentCode = 20001;
constexpr int nLastAgentCode = 29999;
// Limits the pairs taken from one object; further members are ignored without an error.
constexpr std::size_t nMaxPairs = 100;

void LogError(const QString &sText)
{
    WriteLog(QStringLiteral("TRunQuerySQL_GetChatStatusFromDash_Thread.Execute"), LOG_TYPE_APP, LOG_LEVEL_ERROR, sText);
}

// Brings a value of any JSON type to text, so an event_id written as 3 or as "3" reads the same
// later on. Arrays and objects become compact JSON, and an undefined value gives an empty text.
QString ValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: return value.toVariant().toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default: return {};
    }
}

// The member names of each object of a JSON array that parsed, in the order
// the text writes them (a parsed object keeps its names sorted).
QList<QStringList> MemberNamesInOrder(const QByteArray &vArray)
{
    // Scans the raw text and counts brackets: the outer array is depth 1, its objects depth 2,
    // anything nested deeper. For [{"b":1,"a":{"c":2}}] the result is one list, b then a; c sits
    // at depth 3 and is left out. The text must have parsed before, since the scan does no
    // checking of its own.
    QList<QStringList> vObjects;
    int nDepth = 0;
    for (qsizetype n = 0; n < vArray.size(); ++n) {
        const char c = vArray.at(n);
        if (c == '{' || c == '[') {
            ++nDepth;
            if (c == '{' && nDepth == 2)
                vObjects.append(QStringList());
        } else if (c == '}' || c == ']') {
            --nDepth;
        } else if (c == '"') {
            const qsizetype nStart = n;
            // Runs to the closing quote, so brackets inside a string do not change the depth. A
            // backslash also skips the character after it, which keeps an escaped quote from
            // ending the string.
            for (++n; n < vArray.size() && vArray.at(n) != '"'; ++n)
                if (vArray.at(n) == '\\')
                    ++n;
            qsizetype nNext = n + 1;
            while (nNext < vArray.size() && QChar::isSpace(static_cast<uchar>(vArray.at(nNext))))
                ++nNext;
            // A string followed by a colon is a member name; one followed by a comma or a bracket
            // is a value and is passed over.
            if (nDepth == 2 && nNext < vArray.size() && vArray.at(nNext) == ':' && !vObjects.isEmpty()) {
                // The quoted name is put into a small array and parsed, so that escapes are
                // decoded and the name matches the key in the parsed object.
                const QByteArray vName = '[' + vArray.mid(nStart, n - nStart + 1) + ']';
                vObjects.last().append(QJsonDocument::fromJson(vName).array().at(0).toString());
            }
        }
    }
    return vObjects;
}

// A slot's event frees the agent for another chat.
bool FreesASlot(const QString &sEvent)
{
    // Spaces around the number are allowed, so " 3 " frees the slot; text that is not a number
    // does not.
    bool bNumber = false;
    const int nEvent = sEvent.trimmed().toInt(&bNumber);
    return bNumber && (nEvent == 1 || nEvent == 3);
}

} // namespace

// Fills pairs from one slot's text and answers false, with a log entry, on a bad code or bad JSON.
// A refused code leaves pairs untouched, since the check comes before the clear. If a later
// element is not an object, the pairs read before it remain.
bool ReadChatSlotText(int nAgentCode, const QString &sText, TChatSlotPairs &pairs)
{
    if (nAgentCode < nFirstAgentCode || nAgentCode > nLastAgentCode) {
        LogError(Tr(MSG_1078) + QString::number(nAgentCode));
        return false;
    }
    pairs.clear();
    QJsonParseError error{};
    // The brackets make a list of objects without an outer array valid JSON: {"a":1},{"a":2}
    // becomes an array of two elements. Empty text becomes an empty array, which reads as success
    // with no pairs.
    const QByteArray vArray = QStringLiteral("[%1]").arg(sText).toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(vArray, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        LogError(Tr(MSG_1079));
        return false;
    }
    const QList<QStringList> vNames = MemberNamesInOrder(vArray);
    const QJsonArray elements = document.array();
    for (qsizetype nElement = 0; nElement < elements.size(); ++nElement) {
        const QJsonValue element = elements.at(nElement);
        // Stopping at the first element that is not an object also keeps nElement in step with
        // vNames, which has entries for objects only.
        if (!element.isObject()) {
            LogError(Tr(MSG_1079));
            return false;
        }
        const QJsonObject object = element.toObject();
        // The count restarts for each object, so a later object replaces pairs by place and not by
        // name: {"a":1,"b":2},{"c":3} ends as c=3, b=2.
        std::size_t nPair = 0;
        for (const QString &sName : vNames.value(nElement)) {
            if (nPair >= nMaxPairs)
                break;
            std::pair<QString, QString> cell{sName, ValueText(object.value(sName))};
            if (nPair < pairs.size())
                pairs[nPair] = std::move(cell);
            else
                pairs.push_back(std::move(cell));
            ++nPair;
        }
    }
    return true;
}

// The agent's state decides first; slots are looked at only for states 1, 4 and 12. Text that is
// not a number counts as Offline, while a number not listed here gives Unknown.
TChatOccupancy ChatOccupancyOf(const QString &sAgentEvent, const TChatSlots &vSlotPairs)
{
    bool bNumber = false;
    const int nState = sAgentEvent.trimmed().toInt(&bNumber);
    if (!bNumber || nState == -1 || nState == 0 || nState == 2)
        return TChatOccupancy::Offline;
    if (nState == 3 || nState == 10 || nState == 11)
        return TChatOccupancy::Paused;
    if (nState != 1 && nState != 4 && nState != 12)
        return TChatOccupancy::Unknown;
    // Stays Available when no slot holds an event_id, so an agent with empty slots can take a
    // chat.
    TChatOccupancy tOccupancy = TChatOccupancy::Available;
    for (const TChatSlotPairs &pairs : vSlotPairs)
        for (const auto &[sName, sValue] : pairs) {
            if (sName != QLatin1String("event_id"))
                continue;
            // One free slot is enough, whatever the others hold: events 5 and 3 give Available, 5
            // alone gives InService.
            if (FreesASlot(sValue))
                return TChatOccupancy::Available;
            tOccupancy = TChatOccupancy::InService;
        }
    return tOccupancy;
}

QString ChatOccupancyText(TChatOccupancy tOccupancy)
{
    switch (tOccupancy) {
    case TChatOccupancy::Offline: return Tr(STATUS_OFFLINE);
    case TChatOccupancy::Available: return Tr(STATUS_AVAILABLE);
    case TChatOccupancy::InService: return Tr(STATUS_IN_SERVICE);
    case TChatOccupancy::Paused: return Tr(STATUS_PAUSE);
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case TChatOccupancy::Unknown: break;
    }
    return Tr(STATUS_UNKNOWN);
}

// Answers pairs of colleague code and status text in the order of vColleagueCodes. Colleagues
// whose code is not a number, or who have no dashboard row, are left out, so the result can be
// shorter than the input.
std::vector<std::pair<QString, QString>> ChatStatusesFromDash(const std::vector<TChatDashRow> &vRows,
                                                              const QStringList &vColleagueCodes)
{
    // The first dashboard row of each agent code.
    QHash<QString, const TChatDashRow *> byCode;
    // The map holds pointers into vRows, so they are valid only while that vector lives unchanged,
    // which it does for this call.
    byCode.reserve(static_cast<qsizetype>(vRows.size()));
    for (const TChatDashRow &row : vRows)
        if (!byCode.contains(row.sAgentCode.trimmed()))
            byCode.insert(row.sAgentCode.trimmed(), &row);
    std::vector<std::pair<QString, QString>> vStatuses;
    for (const QString &sColleague : vColleagueCodes) {
        bool bNumber = false;
        const int nCode = sColleague.trimmed().toInt(&bNumber);
        if (!bNumber)
            continue;
        // The number is written back as text, so a colleague code "020001" finds the row "20001".
        // The row's own code is only trimmed, so leading zeros there would not match.
        const TChatDashRow *row = byCode.value(QString::number(nCode));
        if (!row)
            continue;
        TChatSlots vSlotPairs;
        // The answer is ignored: a slot that fails to parse stays empty and adds no event, and the
        // status then rests on the agent's state and the other slots.
        for (std::size_t nSlot = 0; nSlot < vSlotPairs.size(); ++nSlot)
            ReadChatSlotText(nCode, row->vSlots[nSlot], vSlotPairs[nSlot]);
        vStatuses.emplace_back(sColleague.trimmed(), ChatOccupancyText(ChatOccupancyOf(row->sAgentEvent, vSlotPairs)));
    }
    return vStatuses;
}
