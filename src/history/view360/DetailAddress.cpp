/*
 * Recognises web addresses among the values of the detail panel and opens them from a click on
 * their field. The click handler does not call ToOpen itself: it reads the field's "sAddress"
 * property at the moment of the click, so an address set later needs no new handler.
 */
#include "history/view360/DetailAddress.h"

#include "platform/ui/browser/BrowserAddress.h"

namespace DetailAddress {

QUrl ToOpen(const QString &sValue)
{
    const QString sUpper = sValue.trimmed().toUpper();
    if (!sUpper.contains(QLatin1String("WWW.")) && !sUpper.contains(QLatin1String("HTTP://")) &&
        !sUpper.contains(QLatin1String("HTTPS://")))
        return {};
    const QUrl url = BrowserAddress::Loadable(sValue);
    if (url.isEmpty() || url.scheme() == u"about")
        return {};
    return url;
}

} // namespace DetailAddress

#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ClickWatch.h"

#include <QLineEdit>

namespace DetailAddress {

void OpenOnClick(QLineEdit &edit)
{
    // The property marks a field that is already wired; without it a second call would add a
    // second watch.
    if (edit.property("bOpensOnClick").toBool())
        return;
    edit.setProperty("bOpensOnClick", true);
    // The field keeps its own pointer handling: its text can still be selected.
    ClickWatch::On(
        &edit,
        [&edit] {
            const QUrl url = edit.property("sAddress").toUrl();
            if (!url.isEmpty())
                DesktopOpener::Open(url);
        },
        ClickWatch::LeaveEvents);
}

} // namespace DetailAddress
