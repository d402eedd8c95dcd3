#include "login/webservices/WebServiceQuery.h"

#include <QUrlQuery>

QUrl WithQueryValues(const QUrl &url, std::initializer_list<std::pair<const char *, const QString *>> vValues)
{
    QUrl result(url);
    QUrlQuery query(result);
    for (const auto &[sName, psValue] : vValues)
        query.addQueryItem(QString::fromLatin1(sName), QString::fromUtf8(QUrl::toPercentEncoding(*psValue)));
    result.setQuery(query);
    return result;
}
