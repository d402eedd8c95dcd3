#include "login/webservices/WebServiceQuery.h"

#include <QUrlQuery>

QUrl WithQueryValues(const QUrl &url, std::initializer_list<std::pair<const char *, const QString *>> vValues)
{
    QUrl result(url);
    QUrlQuery query(result);
    for (const auto &[sName, psValue] : vValues) {
        QString sEncoded = QString::fromUtf8(QUrl::toPercentEncoding(*psValue));
        // An empty value is still a value: "name=", never a bare "name",
        // which some receivers read as no parameter at all.
        if (sEncoded.isNull())
            sEncoded = QLatin1StringView("");
        query.addQueryItem(QString::fromLatin1(sName), sEncoded);
    }
    result.setQuery(query);
    return result;
}
