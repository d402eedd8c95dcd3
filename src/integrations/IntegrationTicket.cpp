/*
 * Turns an integration's items into the JSON body of a help-desk ticket, and reads the ticket's id
 * back from the service's answer. Building runs in two stages: a pass over the items sorts them
 * into requester, body, tags, custom fields and the rest, then the ticket is put together from
 * these with defaults for an empty subject or body. Reading the id tries JSON first and falls back
 * to cutting up plain text. No state is kept between the two.
 */
#include "integrations/IntegrationTicket.h"

#include "core/util/Util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QChar cHash = QLatin1Char('#');

// The second ":"-item of a name, trimmed, or nothing when it has none.
std::optional<QString> AfterColon(const QString &sName)
{
    QStringList vParts;
    TUtil::SplitDelimited(QLatin1Char(':'), sName, vParts, true);
    // A name without a colon yields nothing, which makes the caller stop reading; "body:" with an
    // empty caption is still accepted. Parts after the second are ignored.
    if (vParts.size() < 2)
        return std::nullopt;
    return vParts.at(1).trimmed();
}

QString Unquoted(const QString &sText)
{
    const QString sTrimmed = sText.trimmed();
    // The length test keeps a lone quote, which is both first and last character, from counting as
    // a pair.
    if (sTrimmed.size() >= 2 && sTrimmed.startsWith(QLatin1Char('"')) && sTrimmed.endsWith(QLatin1Char('"')))
        return sTrimmed.mid(1, sTrimmed.size() - 2);
    return sTrimmed;
}

// An id that fits a 64-bit integer becomes a JSON number and any other stays a string: "42" gives
// 42, "42a" gives "42a".
QJsonValue FieldId(const QString &sId)
{
    bool bNumber = false;
    const qint64 nId = sId.toLongLong(&bNumber);
    return bNumber ? QJsonValue(nId) : QJsonValue(sId);
}

} // namespace

namespace IntegrationTicket {

QByteArray Build(const QList<TIntegrationItem> &vItems, const QString &sSubject, const QString &sBody)
{
    QString sRequester;
    QString sBodyText;
    QString sBodyValue;
    QJsonArray tags;
    QJsonArray customFields;
    // Held back until the built parts are in the ticket. Among items with the same name the first
    // wins, and one named "subject" or "comment" is dropped, since those two are set for each
    // ticket.
    QList<std::pair<QString, QString>> vOtherFields;
    for (const TIntegrationItem &item : vItems) {
        // Items read before the stop still go into the ticket; only this one and those after it
        // are left out.
        if (item.Bare())
            break;
        const QString &sName = item.sName;
        // The tests look for the word anywhere in the name, are case-sensitive and run in this
        // order, so a name holding both "requester" and "body" counts as requester. A later
        // requester or body replaces an earlier one, while tags and custom fields add up.
        if (sName.contains(QLatin1StringView("requester"))) {
            sRequester = TUtil::SplitAndTrim(cHash, item.sValue.trimmed());
        } else if (sName.contains(QLatin1StringView("body"))) {
            const auto caption = AfterColon(sName);
            if (!caption)
                break;
            sBodyText = TUtil::SplitAndTrim(cHash, *caption);
            sBodyValue = TUtil::SplitAndTrim(cHash, item.sValue.trimmed());
        } else if (sName.contains(QLatin1StringView("custom_fields"))) {
            const auto id = AfterColon(sName);
            if (!id)
                break;
            const QString sId = TUtil::SplitAndTrim(cHash, *id);
            if (!sId.isEmpty())
                customFields.append(QJsonObject{{QStringLiteral("id"), FieldId(sId)},
                                                {QStringLiteral("value"),
                                                 TUtil::SplitAndTrim(cHash, item.sValue.trimmed())}});
        } else if (sName.contains(QLatin1StringView("tags"))) {
            // Tags come from the name, not the value, and mid(5) skips the five characters of
            // "tags:". For example, tags:vip, "new" gives vip and new; empty pieces are dropped.
            for (const QString &sTag : sName.mid(5).split(QLatin1Char(','))) {
                const QString sClean = Unquoted(sTag);
                if (!sClean.isEmpty())
                    tags.append(sClean);
            }
        } else {
            vOtherFields.append({sName.trimmed(), item.sValue.trimmed()});
        }
    }

    QJsonObject ticket;
    if (!sRequester.isEmpty())
        ticket.insert(QStringLiteral("requester"), QJsonObject{{QStringLiteral("email"), sRequester}});
    ticket.insert(QStringLiteral("subject"),
                  sSubject.trimmed().isEmpty() ? QStringLiteral("Novo ticket") : sSubject);
    const QString sBodyStart =
        sBody.trimmed().isEmpty() ? QStringLiteral("Ticket criado através do Quorvel KytAgent") : sBody;
    // Caption and value follow the opening text directly: "Call " with caption "Phone" and value
    // "55" gives "Call Phone 55". Without a body item the text just ends in one space.
    ticket.insert(QStringLiteral("comment"),
                  QJsonObject{{QStringLiteral("body"), sBodyStart + sBodyText + QLatin1Char(' ') + sBodyValue}});
    if (!tags.isEmpty())
        ticket.insert(QStringLiteral("tags"), tags);
    if (!customFields.isEmpty())
        ticket.insert(QStringLiteral("custom_fields"), customFields);
    // A further field never takes the place of one built above.
    for (const auto &[sName, sValue] : vOtherFields)
        if (!sName.isEmpty() && !ticket.contains(sName))
            ticket.insert(sName, sValue);
    return QJsonDocument(QJsonObject{{QStringLiteral("ticket"), ticket}}).toJson(QJsonDocument::Compact);
}

QString IdOf(const QByteArray &answer)
{
    // A JSON answer gives its id whole, at the top or inside "ticket"; cutting
    // the text at its commas would keep the closing braces of the last field.
    const QJsonObject root = QJsonDocument::fromJson(answer).object();
    // The top level is tried first, so its id wins over one inside "ticket". Text that does not
    // parse, or whose root is not an object, gives an empty root here and falls through to the
    // text search.
    for (const QJsonObject &object : {root, root.value(QStringLiteral("ticket")).toObject()}) {
        const QJsonValue id = object.value(QStringLiteral("id"));
        // Going through an integer keeps large ids in plain digits; formatting the double could
        // give exponent notation.
        if (id.isDouble())
            return QString::number(id.toInteger());
        if (id.isString())
            return id.toString();
    }
    const QStringList vPieces = TUtil::ReplaceQuotes(QString::fromUtf8(answer)).split(QLatin1Char(','));
    for (const QString &sPiece : vPieces) {
        // The first matching piece decides: "id:42" splits at the colon and gives "42". Anything
        // after a further colon is lost, and spaces around the value are kept.
        if (sPiece.contains(QLatin1StringView("`id`:")) || sPiece.contains(QLatin1StringView("id:")))
            return sPiece.split(QLatin1Char(':')).value(1);
    }
    return {};
}

} // namespace IntegrationTicket
