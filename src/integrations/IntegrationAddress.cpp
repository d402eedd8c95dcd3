/*
 * Fills in the configured destination of an integration and checks that the result still points to
 * the same site. The check comes last, on the finished address, because the values put in could
 * have changed its host or port.
 */
#include "integrations/IntegrationAddress.h"

#include "core/util/Util.h"

namespace {

QString Encoded(const QString &sText)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(sText));
}

bool IsWebScheme(const QString &sScheme)
{
    return sScheme == QLatin1StringView("http") || sScheme == QLatin1StringView("https");
}

} // namespace

namespace IntegrationAddress {

QString WithPbxAddress(const QString &sDest, const QString &sPbx)
{
    QString sResult = sDest;
    return sResult.replace(QStringLiteral("${SERVIDOR_HTTP}"), sPbx, Qt::CaseInsensitive);
}

QString WithNamedValues(const QString &sDest, const QList<TIntegrationItem> &vItems)
{
    QString sResult = sDest;
    for (const TIntegrationItem &item : vItems) {
        if (item.Bare())
            break;
        const QString sName = item.sName.trimmed();
        // An empty search text would match at every position, so an item without a name is passed
        // over.
        if (!sName.isEmpty())
            sResult.replace(sName, Encoded(TUtil::SplitAndTrim(QLatin1Char('#'), item.sValue.trimmed())),
                            Qt::CaseInsensitive);
    }
    return sResult;
}

std::optional<QUrl> Checked(const QString &sConfigured, const QString &sFinal)
{
    const QUrl configured(sConfigured, QUrl::StrictMode);
    const QUrl url(sFinal, QUrl::StrictMode);
    const QString sScheme = url.scheme().toLower();
    if (!url.isValid() || !configured.isValid() || !IsWebScheme(sScheme) || url.host().isEmpty() ||
        sScheme != configured.scheme().toLower() || url.host().compare(configured.host(), Qt::CaseInsensitive) != 0 ||
        url.port() != configured.port() || !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}

QString Origin(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

} // namespace IntegrationAddress
