/*
 * Takes apart a stored custom field and picks the texts that name a chat's customer and channel,
 * without changing any record.
 */
#include "chat/customer/ChatCustomerFields.h"

#include "core/records/ModuleRecords.h"
#include "core/util/Util.h"

TChatCustomField SplitChatCustomField(const QString &sStored)
{
    TChatCustomField field;
    const qsizetype nFirst = sStored.indexOf(QLatin1Char('#'));
    if (nFirst < 0)
        return field;
    const qsizetype nSecond = sStored.indexOf(QLatin1Char('#'), nFirst + 1);
    // With fewer than two "#" the text is no field, and the result stays inactive with an empty
    // name and value.
    if (nSecond < 0)
        return field;
    field.bActive = TUtil::StrToBoolEx(sStored.left(nFirst));
    // In "True#Size#a#b" the marks are at 4 and 9, so the name takes 9 - 4 - 1 = 4 characters and
    // the value is "a#b".
    field.sName = sStored.mid(nFirst + 1, nSecond - nFirst - 1);
    field.sValue = sStored.mid(nSecond + 1);
    return field;
}

QString ChatCustomerCode(const TChatControl &chat)
{
    for (const QString *sCode : {&chat.sContactID, &chat.sLeadID}) {
        // Trimmed for the test only: the code is returned as stored.
        const QString sTrimmed = sCode->trimmed();
        if (!sTrimmed.isEmpty() && sTrimmed != QStringLiteral("0000000000"))
            return *sCode;
    }
    return chat.sProtocol;
}

QString ChatChannelText(std::uint8_t tChannelType)
{
    switch (tChannelType) {
    case 1: return QStringLiteral("FACEBOOK");
    case 2: return QStringLiteral("TELEGRAM");
    case 3: return QStringLiteral("WHATSAPP");
    case 101: return QStringLiteral("WEB CHAT");
    default: return QString();
    }
}
