#pragma once

#include <QString>

// The external token logins: the customer firm's three steps and the
// platform's V2 login. Each is one POST with a JSON body to the configured
// address; every input is trimmed first. They never raise and never log: a
// false result is every failure (no answer, an answer that is not the
// expected JSON object, a named value missing), and the login turns it into
// its message.

struct TTokenAnswer {
    QString sAccessToken;
    QString sTokenType;
    QString sExpiresIn;
};

// Application token: Basic client id : client secret, {"grant_type": "client_credentials"}.
bool GetBrivaldToken_Step01(const QString &sURL, const QString &sClientId, const QString &sClientSecret,
                            TTokenAnswer &answer);
// Credential check with the step-1 token in the headers; true once the request
// was answered, whatever the answer says; sResult is the answer untouched.
bool GetBrivaldToken_Step02(const QString &sURL, const QString &sAccessToken, const QString &sClientId,
                            const QString &sUser, const QString &sPassword, QString &sResult);
// The agent's own token: Basic client id : client secret, password grant.
bool GetBrivaldToken_Step03(const QString &sURL, const QString &sClientId, const QString &sClientSecret,
                            const QString &sUser, const QString &sPassword, TTokenAnswer &answer);
// The platform's V2 login: {"user", "pass"}; answers the response code as text.
bool GetKytCoreV2Token(const QString &sURL, const QString &sUser, const QString &sPassword, QString &sResponseCode,
                       TTokenAnswer &answer);

// How long a token request may stay silent before it counts as failed.
void SetTokenRequestTimeout(int nMilliseconds);
