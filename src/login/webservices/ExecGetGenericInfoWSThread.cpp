/*
 * Fetches the agent's queue counters with one GET and hands them to the user-interface thread.
 * run() builds the address, reads the JSON body into a local TWSResult, has EvaluateAnswer turn
 * the name and value pairs into the three counter fields, and passes copies of those to
 * ApplyGenericInfo through LoginGeneration. The address and id fields have to be filled before the
 * thread starts. A failed request or a misshapen answer leaves the result empty, and its empty
 * code then stops the run before anything is delivered.
 */
#include "login/webservices/ExecGetGenericInfoWSThread.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "login/webservices/WebServiceQuery.h"
#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

const QString sGenericInfoSender = QStringLiteral("TExecGetGenericInfoWSThread.Execute");

void MostraLog(const QString &sText)
{
    WriteLog(sGenericInfoSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, sText);
}

// What the answer holds: the last "code", the last "data" entry as JSON text
// and every name and value pair of every "data" entry, in order.
struct TWSResult {
    QString sCode;
    QString sData;
    int nCount = 0;
    QList<std::pair<QString, QString>> vData;
};

// Turns a JSON value into text so that counters sent as numbers or as strings are read alike: 12
// and "12" both give "12", while 2.5 gives "2.5", which toInt later refuses. Null gives an empty
// text.
QString ServiceValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double dValue = value.toDouble();
        // Whole numbers as integers; others (and huge ones) in a form no integer reading accepts.
        if (dValue == static_cast<double>(static_cast<qint64>(dValue)) && qAbs(dValue) < 1e15)
            return QString::number(static_cast<qint64>(dValue));
        return QString::number(dValue, 'g', 17);
    }
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined: break;
    }
    return {};
}

// Throws on an answer of the wrong shape; an answer that is not JSON reads as nothing.
void ReadAnswer(const QByteArray &body, TWSResult &result)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // The result is left untouched here, so its code stays empty and EvaluateAnswer refuses it
    // like any other answer without the code 200.
    if (error.error != QJsonParseError::NoError)
        return;
    if (!document.isObject())
        throw std::runtime_error("the answer is not an object");
    const QJsonValue response = document.object().value(QStringLiteral("response"));
    if (!response.isArray())
        throw std::runtime_error("\"response\" is not an array");
    for (const QJsonValue &element : response.toArray()) {
        if (!element.isObject())
            throw std::runtime_error("an element of \"response\" is not an object");
        const QJsonObject object = element.toObject();
        // A later element's code replaces an earlier one, and an element without a code keeps it,
        // so code and data may come in separate elements.
        if (object.contains(QStringLiteral("code")))
            result.sCode = ServiceValueText(object.value(QStringLiteral("code")));
        if (!object.contains(QStringLiteral("data")))
            continue;
        const QJsonValue data = object.value(QStringLiteral("data"));
        if (!data.isArray())
            throw std::runtime_error("\"data\" is not an array");
        for (const QJsonValue &entry : data.toArray()) {
            if (!entry.isObject())
                throw std::runtime_error("an entry of \"data\" is not an object");
            const QJsonObject pairs = entry.toObject();
            result.sData = QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact));
            for (auto it = pairs.begin(); it != pairs.end(); ++it)
                result.vData.append({it.key(), ServiceValueText(it.value())});
        }
    }
    result.nCount = static_cast<int>(result.vData.size());
}

// The server's code goes into a log line: no line breaks or other control characters of its own.
QString LoggableCode(const QString &sCode)
{
    // Cut first, so that a long code from the server takes at most 200 characters of the log line;
    // the replacement below is one for one and keeps that length.
    QString sOut = sCode.left(200);
    for (QChar &ch : sOut)
        if (ch.category() == QChar::Other_Control)
            ch = QLatin1Char(' ');
    return sOut;
}

} // namespace

QUrl TExecGetGenericInfoWSThread::RequestUrl() const
{
    QUrl url(sThreadParamURLAddr.trimmed());
    QString sPath = url.path();
    // Trailing slashes go, so that a path of "/app//" and one of "/app" both give
    // "/app/modules/ws/agent/get_generic_info.php".
    while (sPath.endsWith(QLatin1Char('/')))
        sPath.chop(1);
    url.setPath(sPath + QStringLiteral("/modules/ws/agent/get_generic_info.php"));
    return WithQueryValues(url, {{"agente_id", &sThreadParamAgentID}, {"filas_id", &sThreadParamQueueID}});
}

void TExecGetGenericInfoWSThread::run()
{
    TWSResult result;
    guarded(sGenericInfoSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
        HttpRequest request;
        request.url = RequestUrl();
        request.nTimeoutMs = nRequestTimeoutMs;
    request.nTotalTimeoutMs = nRequestTimeoutMs;
        const HttpResponse response = HttpClient::Get(request);
        if (!response.bCompleted) {
            MostraLog(Tr(untTranslate::MSG_1027));
            WriteLog(sGenericInfoSender, LOG_TYPE_APP, LOG_LEVEL_VERBOSE, QStringLiteral("No answer: ") + response.sError);
            return false;
        }
        try {
            ReadAnswer(response.body, result);
        } catch (const std::exception &e) {
            // ReadAnswer may have stored a code of 200 and some pairs before it met the bad
            // element; without this reset EvaluateAnswer could accept that half-read answer.
            result = TWSResult{};
            MostraLog(Tr(untTranslate::MSG_1028));
            WriteLog(sGenericInfoSender, LOG_TYPE_APP, LOG_LEVEL_VERBOSE, QString::fromUtf8(e.what()));
        }
        return true;
    });
    // Also reached after a failed request, as the outcome of the guarded block is not looked at:
    // the empty code is refused and logged there.
    if (!EvaluateAnswer(result.sCode, result.sData, result.vData))
        return;
    // The delivered call runs on another thread, while this object frees itself after run(), so
    // the call gets copies of the counters and not a pointer to the object.
    const int nEsperas = nThreadTotalEsperas;
    const int nAbandonadas = nThreadTotalAbandonadas;
    const int nRNA = nThreadTotalRNA;
    LoginGeneration::Deliver(nLogin, [nEsperas, nAbandonadas, nRNA] { ApplyGenericInfo(nEsperas, nAbandonadas, nRNA); });
}

bool TExecGetGenericInfoWSThread::EvaluateAnswer(const QString &sCode, const QString &sData,
                                                 const QList<std::pair<QString, QString>> &vData)
{
    try {
        // Zeroed first, so a counter the answer does not name is delivered as 0: with only
        // waiting_call "7" the counters are 7, 0 and 0, and the method returns true.
        nThreadTotalEsperas = 0;
        nThreadTotalAbandonadas = 0;
        nThreadTotalRNA = 0;
        if (sCode != QLatin1StringView("200")) {
            MostraLog(Tr(untTranslate::MSG_1031) + LoggableCode(sCode));
            return false;
        }
        // A code of 200 without data is not treated as an error: nothing is logged, and the
        // counters on screen stay as they are.
        if (sData.trimmed().isEmpty())
            return false;
        const std::pair<const char *, int *> vCounters[] = {
            {"waiting_call", &nThreadTotalEsperas},
            {"abandoned_call", &nThreadTotalAbandonadas},
            {"agent_rna", &nThreadTotalRNA},
        };
        bool bFound = false;
        for (const auto &[sName, sValue] : vData) {
            for (const auto &[sCounter, pnCounter] : vCounters) {
                if (sName != QLatin1StringView(sCounter))
                    continue;
                bool bNumber = false;
                *pnCounter = sValue.trimmed().toInt(&bNumber);
                bFound = bFound || bNumber;
            }
        }
        return bFound;
    } catch (const std::exception &) {
        MostraLog(Tr(untTranslate::MSG_1030));
        return false;
    }
}

#include "moc_ExecGetGenericInfoWSThread.cpp"
