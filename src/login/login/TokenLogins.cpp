/*
 * Obtains login tokens over HTTP from two kinds of service. Each public function lists its fields
 * as ordered pairs, PostJson writes and posts them, and ReadNamed picks the expected values out of
 * the JSON answer; step two alone hands back the raw body. The caller carries the access token
 * from step one into step two. Output arguments are written only on success, so after a false
 * result they hold what they held before. All requests share one timeout setting.
 */
#include "login/login/TokenLogins.h"

#include "platform/http/HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Read when a request is built, so a change reaches later requests but not one already built.
int nRequestTimeoutMs = 15000;

using JsonPairs = std::vector<std::pair<QString, QString>>;

// One text as a JSON string, quotes and escapes included.
QByteArray JsonString(const QString &sText)
{
    // QJsonDocument writes only arrays or objects at the top level, so the text is wrapped in an
    // array and the brackets are cut off: a"b gives ["a\"b"], then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{sText}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The services read the pairs in the order written, which a JSON object does
// not keep, so the body is written pair by pair.
QByteArray OrderedJsonObject(const JsonPairs &pairs)
{
    QByteArray body = "{";
    for (const auto &[sName, sValue] : pairs) {
        // A size above 1 means a pair already follows the opening brace, so no comma comes before
        // the first pair.
        if (body.size() > 1)
            body += ',';
        body += JsonString(sName) + ':' + JsonString(sValue);
    }
    return body + '}';
}

HttpResponse PostJson(const QString &sURL, const JsonPairs &pairs, const QString &sBasicUser = {},
                      const QString &sBasicPassword = {}, QList<std::pair<QByteArray, QByteArray>> headers = {})
{
    HttpRequest request;
    request.url = QUrl(sURL.trimmed());
    request.contentType = "application/json";
    request.body = OrderedJsonObject(pairs);
    request.sBasicUser = sBasicUser;
    request.sBasicPassword = sBasicPassword;
    request.headers = std::move(headers);
    // Both limits get the same value, so the setting also bounds the request as a whole.
    request.nTimeoutMs = nRequestTimeoutMs;
    request.nTotalTimeoutMs = nRequestTimeoutMs;
    return HttpClient::Post(request);
}

// A value as the services mean it: numbers in their plain written form.
QString TokenValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        const double dValue = value.toDouble();
        // Whole numbers go through qint64 to avoid exponent form: 3600.0 gives "3600". Below 1e15
        // a double holds every whole number exactly and the cast cannot overflow; other values
        // keep 17 digits, enough to restore the same double.
        if (std::trunc(dValue) == dValue && std::fabs(dValue) < 1e15)
            return QString::number(static_cast<qint64>(dValue));
        return QString::number(dValue, 'g', 17);
    }
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QString();
    default: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
}

// Reads every named value, trimmed; false unless the answer is an object holding all of them.
bool ReadNamed(const HttpResponse &response, const std::vector<std::pair<QString, QString *>> &named)
{
    // Only completion is tested here, not an HTTP status; an error answer fails by lacking the
    // expected names.
    if (!response.bCompleted)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    // All names are checked before the first target is written, so an incomplete answer changes
    // none of them. A name whose value is null counts as present and yields an empty text.
    for (const auto &[sName, pTarget] : named)
        if (!object.contains(sName))
            return false;
    for (const auto &[sName, pTarget] : named)
        *pTarget = TokenValueText(object.value(sName)).trimmed();
    return true;
}

bool ReadToken(const HttpResponse &response, TTokenAnswer &answer)
{
    TTokenAnswer read;
    if (!ReadNamed(response, {{QStringLiteral("access_token"), &read.sAccessToken},
                              {QStringLiteral("token_type"), &read.sTokenType},
                              {QStringLiteral("expires_in"), &read.sExpiresIn}}))
        return false;
    answer = read;
    return true;
}

} // namespace

bool GetBrivaldToken_Step01(const QString &sURL, const QString &sClientId, const QString &sClientSecret,
                            TTokenAnswer &answer)
{
    return ReadToken(PostJson(sURL, {{QStringLiteral("grant_type"), QStringLiteral("client_credentials")}},
                              sClientId.trimmed(), sClientSecret.trimmed()),
                     answer);
}

bool GetBrivaldToken_Step02(const QString &sURL, const QString &sAccessToken, const QString &sClientId,
                            const QString &sUser, const QString &sPassword, QString &sResult)
{
    // The token and client id travel as request headers, while the user's name and password form
    // the JSON body.
    const HttpResponse response =
        PostJson(sURL, {{QStringLiteral("idRede"), sUser.trimmed()}, {QStringLiteral("senha"), sPassword.trimmed()}},
                 {}, {},
                 {{"access_token", sAccessToken.trimmed().toUtf8()}, {"client_id", sClientId.trimmed().toUtf8()}});
    if (!response.bCompleted)
        return false;
    // The body is passed on unparsed, so true means the exchange completed, not that the service
    // accepted the user.
    sResult = QString::fromUtf8(response.body);
    return true;
}

bool GetBrivaldToken_Step03(const QString &sURL, const QString &sClientId, const QString &sClientSecret,
                            const QString &sUser, const QString &sPassword, TTokenAnswer &answer)
{
    const QString sName = sUser.trimmed();
    // The client's credentials go as the basic user and password, the agent's own inside the body,
    // where the name fills both username and codedevnd.
    return ReadToken(PostJson(sURL,
                              {{QStringLiteral("grant_type"), QStringLiteral("password")},
                               {QStringLiteral("cnpj"), QStringLiteral(" ")},
                               {QStringLiteral("username"), sName},
                               {QStringLiteral("password"), sPassword.trimmed()},
                               {QStringLiteral("codCli"), QStringLiteral(" ")},
                               {QStringLiteral("codedevnd"), sName},
                               {QStringLiteral("profile"), QStringLiteral("ROLE_DISCADOR")}},
                              sClientId.trimmed(), sClientSecret.trimmed()),
                     answer);
}

bool GetKytCoreV2Token(const QString &sURL, const QString &sUser, const QString &sPassword, QString &sResponseCode,
                       TTokenAnswer &answer)
{
    const HttpResponse response = PostJson(
        sURL, {{QStringLiteral("user"), sUser.trimmed()}, {QStringLiteral("pass"), sPassword.trimmed()}});
    QString sCode;
    TTokenAnswer read;
    if (!ReadNamed(response, {{QStringLiteral("responseCode"), &sCode},
                              {QStringLiteral("access_token"), &read.sAccessToken},
                              {QStringLiteral("token_type"), &read.sTokenType},
                              {QStringLiteral("expires_in"), &read.sExpiresIn}}))
        return false;
    // The code is handed over uninterpreted: true means all four fields were present, and the
    // caller must still judge responseCode.
    sResponseCode = sCode;
    answer = read;
    return true;
}

void SetTokenRequestTimeout(int nMilliseconds)
{
    nRequestTimeoutMs = nMilliseconds;
}
