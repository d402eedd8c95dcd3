/*
 * Turns the raw record of an extension into name/value pairs, and those pairs into one status
 * text. Store wraps the record in brackets so that one object or several parse as a single JSON
 * array, then walks the text a second time to recover the order of the keys. StatusText looks up
 * the agent and SIP event ids among the pairs and lets the agent id choose the group of texts,
 * with the SIP id refining it. Nothing is kept between calls except the reading, which the caller
 * owns.
 */
#include "telephony/status/ExtensionStatus.h"

#include "core/records/Translate.h"
#include "telephony/status/ExtensionStatusTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace untExtensionStatusTexts;

namespace {

// Whole numbers are written without a fraction, so 4.0 gives "4", which ExtensionIdOf can read,
// while 2.5 stays "2.5" and is not an id. Null and undefined give an empty text.
QString ValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        const qint64 n = static_cast<qint64>(d);
        return static_cast<double>(n) == d ? QString::number(n) : QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

// The record is read as ASCII: anything else becomes "?".
QByteArray AsAsciiList(const QByteArray &value)
{
    QByteArray bytes;
    bytes.reserve(value.size() + 2);
    bytes.append('[');
    // Decoding first makes a two-byte letter one "?" rather than two; a character that needs a
    // UTF-16 surrogate pair still gives two. An empty value ends up as "[]", a valid list with no
    // objects.
    for (const QChar c : QString::fromUtf8(value))
        bytes.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
    bytes.append(']');
    return bytes;
}

// The keys of each object of the list, in the order the text gives them (a
// parsed object keeps its keys sorted). The text is valid JSON here.
QList<QStringList> KeysInTextOrder(const QByteArray &json)
{
    QList<QStringList> vKeys;
    int nDepth = 0;
    bool bInString = false;
    qsizetype nStringStart = 0;
    QByteArray lastString;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (bInString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"') {
                bInString = false;
                lastString = json.mid(nStringStart, i - nStringStart + 1);
            }
            continue;
        }
        switch (c) {
        case '"':
            bInString = true;
            nStringStart = i;
            break;
        case '{':
        case '[':
            // The outer bracket is depth 1, so an object that opens at depth 2 is an element of
            // the list. Deeper objects get no entry of their own.
            if (++nDepth == 2 && c == '{')
                vKeys.append(QStringList());
            break;
        case '}':
        case ']':
            --nDepth;
            break;
        case ':':
            // Outside a string, a colon follows a key, so lastString holds that key with its
            // quotes. It goes through the JSON parser to resolve escapes, which lets
            // object.value() find it. Colons in nested objects are at depth 3 or more and are
            // passed over.
            if (nDepth == 2 && !vKeys.isEmpty())
                vKeys.last().append(QJsonDocument::fromJson("[" + lastString + "]").array().at(0).toString());
            break;
        default:
            break;
        }
    }
    return vKeys;
}

// A text that is not an integer gives -1, the same value StatusText uses for "not found".
int ExtensionIdOf(const QString &sValue)
{
    bool bOk = false;
    const int n = sValue.toInt(&bOk);
    return bOk ? n : -1;
}

QString Paused(const TTextTriple &activity)
{
    return Tr(STATUS_PAUSE) + QStringLiteral(" / ") + Tr(activity);
}

QString AvailableBySip(int nSip)
{
    switch (nSip) {
    case 0:
    case 2:
    case 3:
        return Tr(STATUS_RECONNECTING);
    case 4:
        return Tr(STATUS_IN_SERVICE);
    case 5:
        return Tr(STATUS_DIALING);
    case 6:
    case 7:
    case 8:
        return Tr(STATUS_DIAL_FAILED);
    case 9:
        return Tr(STATUS_RINGING);
    case 10:
        return Tr(STATUS_WRAP_UP);
    default:
        return Tr(STATUS_AVAILABLE);
    }
}

// Unlike AvailableBySip, ids 0, 2 and 3 have no case of their own here and give the plain pause
// text. Id 9 gives "Pause / Ringing" in English.
QString PausedBySip(int nSip)
{
    switch (nSip) {
    case 4:
        return Paused(STATUS_IN_SERVICE);
    case 5:
        return Paused(STATUS_DIALING);
    case 6:
    case 7:
    case 8:
        return Paused(STATUS_DIAL_FAILED);
    case 9:
        return Paused(STATUS_RINGING);
    case 10:
        return Paused(STATUS_WRAP_UP);
    default:
        return Tr(STATUS_PAUSE);
    }
}

} // namespace

namespace ExtensionStatus {

bool Store(TExtensionReading &reading, const QByteArray &value)
{
    // Cleared before parsing, so a record that cannot be parsed leaves a blank reading and not the
    // previous one.
    reading.fill({});
    QJsonParseError error{};
    const QByteArray json = AsAsciiList(value);
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    const QJsonArray elements = document.array();
    const QList<QStringList> vKeys = KeysInTextOrder(json);
    for (qsizetype n = 0; n < elements.size(); ++n) {
        if (!elements.at(n).isObject())
            return false;
        const QJsonObject object = elements.at(n).toObject();
        // Pairs past the table's 100 are not kept.
        size_t nPosition = 0;
        // Each object starts again at position 0: {"a":1,"b":2},{"c":3} leaves c=3 followed by
        // b=2.
        for (const QString &sKey : vKeys.value(n)) {
            if (nPosition == reading.size())
                break;
            reading[nPosition++] = {sKey, ValueText(object.value(sKey))};
        }
    }
    return true;
}

QString StatusText(const TExtensionReading &reading)
{
    int nAgent = -1;
    int nSip = -1;
    bool bAgentFound = false;
    bool bSipFound = false;
    for (const TExtensionPair &pair : reading) {
        // The first pair with a usable id wins; one whose value is not an integer, or is -1, is
        // passed over and the search goes on.
        if (!bAgentFound && pair.sName == QLatin1StringView("temporeal_agent_event_id")) {
            nAgent = ExtensionIdOf(pair.sValue);
            bAgentFound = nAgent != -1;
        } else if (!bSipFound && pair.sName == QLatin1StringView("temporeal_sip_event_id")) {
            nSip = ExtensionIdOf(pair.sValue);
            bSipFound = nSip != -1;
        }
        if (bAgentFound && bSipFound)
            break;
    }
    // A blank reading ends here as offline. With only a SIP id, the switch below falls to its
    // default and gives unknown.
    if (nAgent == -1 && nSip == -1)
        return Tr(STATUS_OFFLINE);
    switch (nAgent) {
    case 0:
    case 2:
        return Tr(STATUS_OFFLINE);
    case 1:
    // Agent id 1 with SIP id 9 gives ringing; with no SIP id, nSip is still -1 and the result is
    // available.
    case 4:
        return AvailableBySip(nSip);
    case 3:
    case 9:
    case 10:
        return PausedBySip(nSip);
    default:
        return Tr(STATUS_UNKNOWN);
    }
}

} // namespace ExtensionStatus
