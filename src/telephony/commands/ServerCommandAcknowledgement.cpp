#include "telephony/commands/ServerCommandAcknowledgement.h"

#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/StoredProcedure.h"
#include "telephony/commands/ServerCommandTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString ValidateSender = QStringLiteral("TValidate.PostSIPMsgNOTIFYResponse");
const QString HelperSender = QStringLiteral("THelperSQL.PostSIPMsgNOTIFYResponse");

QJsonArray Result(const QString &sValue)
{
    return QJsonArray{QJsonObject{{QStringLiteral("Result"), sValue}}};
}

}

ServerCommandAcknowledgement::ServerCommandAcknowledgement()
    : connection(std::make_unique<DatabaseConnection>())
{
}

ServerCommandAcknowledgement::~ServerCommandAcknowledgement() = default;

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
    return guarded(HelperSender, LOG_TYPE_HELPERSQL, QStringLiteral("Update Values."), -99, [&] {
        WriteLog(HelperSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Update."));
        WriteLog(HelperSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("Received Parameters(sRequestID::") + sRequestID + QStringLiteral("; sResponse::") +
                     sResponse + QLatin1Char(')'));
        StoredProcedure procedure;
        procedure.SetName(QStringLiteral("spAPIUpdateResponse"));
        procedure.AddParam(sRequestID);
        procedure.AddParam(sResponse);
        if (!dtmDataTalk || !dtmDataTalk->SPExec(*connection, procedure)) {
            WriteLog(HelperSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_WARNING,
                     QStringLiteral("Error during Query Execution Process."));
            return -2;
        }
        WriteLog(HelperSender, LOG_TYPE_HELPERSQL, LOG_LEVEL_VERBOSE, QStringLiteral("After Update Values."));
        return 0;
    });
}
