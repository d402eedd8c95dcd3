/*
 * Reduces an address from data to a loadable http, https or blank-page QUrl, or to one bounded
 * line for the log.
 */
#include "platform/ui/browser/BrowserAddress.h"

namespace BrowserAddress {

QUrl Loadable(const QString &sAddress)
{
    const QString sTrimmed = sAddress.trimmed();
    if (sTrimmed.compare(QLatin1StringView("about:blank"), Qt::CaseInsensitive) == 0)
        return QUrl(QStringLiteral("about:blank"));

    // fromUserInput adds the missing scheme but also accepts local paths and other schemes, hence
    // the checks on the host and scheme below.
    const QUrl url = QUrl::fromUserInput(sTrimmed);
    const QString sScheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (sScheme != u"http" && sScheme != u"https"))
        return {};
    return url;
}

QString ForLog(const QString &sAddress)
{
    QString sShown = sAddress.left(200);
    for (QChar &c : sShown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char('?');
    return sShown;
}

} // namespace BrowserAddress
