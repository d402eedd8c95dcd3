#include "telephony/commands/ServerCommandAcknowledgement.h"

#include "core/db/BackgroundWrite.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "telephony/commands/ServerCommandTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString ValidateSender = QStringLiteral("TValidate.PostSIPMsgNOTIFYResponse");

QJsonArray Result(const QString &sValue)
{
    return QJsonArray{QJsonObject{{QStringLiteral("Result"), sValue}}};
}

}

QString ServerCommandAcknowledgement::Text(const QString &sRequestID)
{
    // The members come out in key order, which is the order the platform reads.
    const QJsonObject answer{{QStringLiteral("KytRequestID"), Result(sRequestID)},
                             {QStringLiteral("KytResponse"), Result(QStringLiteral("200"))}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

bool ServerCommandAcknowledgement::Send(const QString &sRequestID)
{
    const QString sResponse = TUtil::EncodeBase64(Text(sRequestID));
    return guarded(ValidateSender, LOG_TYPE_VALIDATE, QStringLiteral("PostSIPMsgNOTIFYResponse Process."), false, [&] {
        WriteLog(ValidateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Before calling PostSIPMsgNOTIFYResponse process."));
        const int nCode = PostSIPMsgNOTIFYResponse(sRequestID, sResponse);
        WriteLog(ValidateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("After calling PostSIPMsgNOTIFYResponse process. (Returned: %1)").arg(nCode));
        if (nCode == 0) {
            WriteLog(ValidateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
            return true;
        }
        WriteLog(ValidateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 Tr(untTranslateServerCommands::MSG_3182) + QString::number(nCode));
        return false;
    });
}

int ServerCommandAcknowledgement::PostSIPMsgNOTIFYResponse(const QString &sRequestID, const QString &sResponse)
{
    // A background write on the master: the values reach the statement quoted
    // as text, and a write the database cannot take waits in the journal.
    // The acknowledgements land one after another, in the order taken.
    const BackgroundWriteOrder order(QStringLiteral("ServerCommandAcknowledgement"));
    return THelperSQL::PostSIPMsgNOTIFYResponse(sRequestID, sResponse);
}
