/*
 * Fills a chat position from one message row: the row's own texts are copied trimmed, and the rest
 * is looked up by queue, engine, campaign or mailing code. The queue and engine codes are trimmed
 * before they serve as lookup keys. The channel has to be settled before the attachment limit,
 * which is looked up by engine and channel together.
 */
#include "chat/incoming/ChatFirstRow.h"

#include "chat/calls/ChatCallTexts.h"
#include "chat/calls/ChatConfigValues.h"
#include "chat/calls/ChatInactivity.h"
#include "chat/incoming/ChatIncomingRow.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/util/Util.h"
#include "platform/os/Clock.h"

namespace {

// A number's text with at least ten digits; a text that is no number, trimmed.
QString Protocol(const QString &sCtrlID)
{
    bool bNumber = false;
    // 42 becomes "0000000042"; a number of more than ten digits keeps them all. A number too large
    // for 64 bits fails the conversion and stays as text.
    const qint64 nCtrlID = sCtrlID.trimmed().toLongLong(&bNumber);
    return bNumber ? QStringLiteral("%1").arg(nCtrlID, 10, 10, QLatin1Char('0')) : sCtrlID.trimmed();
}

int NumberOr(const QString &sText, int nDefault)
{
    // Blank text, other non-numbers and values outside the int range all give the default.
    bool bNumber = false;
    const int nValue = sText.trimmed().toInt(&bNumber);
    return bNumber ? nValue : nDefault;
}

QString ListValue(quint8 nKind, const QString &sKey)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(nKind, 0, sKey, QString(), sValue);
    return sValue;
}

} // namespace

void FillChatFromFirstRow(TChatControl &chat, const TChatIncomingRow &row)
{
    const QString sQueue = row.sQueueCod.trimmed();
    const QString sEngine = row.sEngineID.trimmed();
    chat.nChatQueueWaitDuration = NumberOr(row.sQueueWaitSeconds, 0);
    // The five settings are matched by position, so their order must stay 4 to 8.
    ApplyChatInactivity(chat, {ChatQueueValue(4, sQueue), ChatQueueValue(5, sQueue), ChatQueueValue(6, sQueue),
                               ChatQueueValue(7, sQueue), ChatQueueValue(8, sQueue)});
    const QString sHangupMsg = ChatQueueValue(11, sQueue).trimmed();
    // Trimming comes first so that a text of blanks alone also falls back to the translated
    // default.
    chat.sChatDefaultHangupMsg = sHangupMsg.isEmpty() ? Tr(untChatCallTexts::DEFAULT_HANGUP) : sHangupMsg;
    chat.sProtocol = Protocol(row.sCtrlID);
    chat.sName = row.sCustomerName.trimmed();
    chat.sEMail = row.sEMail.trimmed();
    chat.sPhone = row.sPhone.trimmed();
    chat.sDocument = row.sDocument.trimmed();
    chat.sOrder = row.sOrder.trimmed();
    chat.sExternalCod = row.sExternalCod.trimmed();
    chat.sQueueCod = sQueue;
    chat.sQueueDesc = ChatQueueValue(0, sQueue).trimmed();
    chat.sURLLink = row.sURLLink.trimmed();
    chat.sContactID = row.sContactID.trimmed();
    chat.sLeadID = row.sLeadID.trimmed();
    chat.sCampaignID = ListValue(5, row.sCampaignCod);
    chat.sMailingID = ListValue(6, row.sMailingCod);
    // A channel no position can hold reads as none, so its later rows are refused.
    const int nChannel = NumberOr(row.sChannel, 0);
    // Without the range check the cast would wrap: 300 would be stored as channel 44.
    chat.tChannelType = static_cast<std::uint8_t>(nChannel > 0 && nChannel <= 255 ? nChannel : 0);
    // The start is the moment this runs, not the time written in the row.
    chat.tChatStartTime = DayCountDateTime::fromQDateTime(Clock::Now());
    chat.bChatSatisfactionSurveyAct = TUtil::StrToBoolEx(ChatQueueValue(12, sQueue));
    chat.sChatSatisfactionSurveyCod = ChatQueueValue(13, sQueue).trimmed();
    chat.sAttachmentLimitSize = ChatEngineValue(20, sEngine, QString::number(chat.tChannelType));
    chat.sAttachmentFilterExts = ChatEngineValue(21, sEngine);
    // Fields are numbered from 1 and the arrays from 0, so field 1 comes from slot 0. The loop
    // follows the position's array, which must not be longer than the row's 20 fields.
    for (int nField = 1; nField <= static_cast<int>(chat.sCustomFieldValue.size()); ++nField)
        chat.sCustomFieldValue[static_cast<std::size_t>(nField - 1)] =
            ChatCustomField(sEngine, nField, row.vCustomFields[static_cast<std::size_t>(nField - 1)].trimmed());
}
