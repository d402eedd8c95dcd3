/*
 * The scheme is tested on the URL that Loadable returns, and that same URL is opened, so the check
 * and the opening cannot disagree about the address.
 */
#include "chat/view/pages/ChatWebPage.h"

#include "core/log/Logger.h"
#include "platform/ui/browser/BrowserAddress.h"
#include "platform/ui/browser/DesktopOpener.h"

bool OpenChatWebPage(const QString &sSender, const QString &sAddress)
{
    const QUrl page = BrowserAddress::Loadable(sAddress);
    if (!page.isEmpty() && page.scheme().startsWith(QLatin1String("http")))
        return DesktopOpener::Open(page);
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("Link refused: ") + BrowserAddress::ForLog(sAddress));
    return false;
}
