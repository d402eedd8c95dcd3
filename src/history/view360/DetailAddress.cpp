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

#include <QEvent>
#include <QLineEdit>

namespace {

class OpenOnPress : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const QUrl url = watched->property("sAddress").toUrl();
            if (!url.isEmpty())
                DesktopOpener::Open(url);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace DetailAddress {

void OpenOnClick(QLineEdit &edit)
{
    static OpenOnPress *filter = new OpenOnPress;
    edit.installEventFilter(filter);
}

} // namespace DetailAddress
