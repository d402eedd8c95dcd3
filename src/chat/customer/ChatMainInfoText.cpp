/*
 * Joins eight fixed caption and value pairs, and after them the custom fields, into one text ready
 * for the clipboard.
 */
#include "chat/customer/ChatMainInfoText.h"

#include "chat/customer/ChatCustomerFields.h"
#include "chat/customer/ChatCustomerTexts.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Translate.h"

using namespace untChatCustomerTexts;

QString ChatMainInfoText(const TChatControl &chat, const TChatMainInfoCaptions &captions)
{
    const QString sBreak = QStringLiteral("\r\n");
    const std::pair<QString, const QString *> vLines[] = {
        {captions.sProtocol, &chat.sProtocol}, {captions.sName, &chat.sName},
        {captions.sEMail, &chat.sEMail},       {captions.sPhone, &chat.sPhone},
        {Tr(COPY_DOCUMENT), &chat.sDocument},  {Tr(COPY_ORDER), &chat.sOrder},
        {Tr(COPY_EXTERNAL_CODE), &chat.sExternalCod}, {captions.sQueue, &chat.sQueueDesc}};
    QString sText;
    // A fixed line is written even when its value is empty, so these lines keep their places in
    // the copied text.
    for (const auto &[sCaption, sValue] : vLines)
        sText += sCaption + QStringLiteral(": ") + *sValue + sBreak;
    for (std::size_t k = 0; k < chat.sCustomFieldValue.size(); ++k) {
        const QString sStored = chat.sCustomFieldValue[k].trimmed();
        // "N##" splits into the flag "N", an empty name and an empty value, so it is skipped like
        // an empty text.
        if (sStored.isEmpty() || sStored == QStringLiteral("N##"))
            continue;
        // The number is the field's place, not a running count: if only the third field is filled,
        // its line starts with the number 3.
        sText += Tr(COPY_FIELD) + QLatin1Char(' ') + QString::number(k + 1) + QStringLiteral(": ") +
                 SplitChatCustomField(sStored).sValue.trimmed() + sBreak;
    }
    return sText;
}
