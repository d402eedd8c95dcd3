/*
 * Keeps a page widget inside a panel and sends each address through BrowserAddress before a page
 * sees it. The page is created by the first Navigate that needs one; until then the browser
 * answers as a blank page without a title. Links followed in the page come back through Navigate,
 * so they meet the same check. An event filter on the current panel keeps the geometry in step
 * with it.
 */
#include "platform/ui/browser/EmbeddedBrowser.h"

#include "platform/ui/browser/BrowserAddress.h"
#include "platform/ui/browser/BrowserEngine.h"
#include "platform/ui/browser/TextPageView.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

std::function<void(const QString &)> &RefusalLog()
{
    static std::function<void(const QString &)> log;
    return log;
}

} // namespace

EmbeddedBrowser::EmbeddedBrowser(QWidget *panel, Engine requested)
    : QWidget(panel),
      activeEngine(requested == Engine::Modern && BrowserEngine::IsAvailable() ? Engine::Modern : Engine::Text),
      blankAddress(QStringLiteral("about:blank"))
{
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    home = panel;
    MoveTo(panel);
}

void EmbeddedBrowser::SetRefusalLog(std::function<void(const QString &sText)> log)
{
    RefusalLog() = std::move(log);
}

bool EmbeddedBrowser::Navigate(const QString &sAddress)
{
    const QUrl address = BrowserAddress::Loadable(sAddress);
    if (address.isEmpty()) {
        if (RefusalLog())
            RefusalLog()(QStringLiteral("Address refused: ") + BrowserAddress::ForLog(sAddress));
        emit addressRefused(sAddress);
        return false;
    }
    // The blank page needs no engine while none exists. The signal is queued, so the caller hears
    // it after Navigate has returned, as a later event.
    if (!page && address == blankAddress) {
        QMetaObject::invokeMethod(this, [this] { emit loadFinished(true); }, Qt::QueuedConnection);
        return true;
    }
    Page()->Load(address);
    return true;
}

QUrl EmbeddedBrowser::CurrentAddress() const
{
    return page ? page->Address() : blankAddress;
}

QString EmbeddedBrowser::Title() const
{
    return page ? page->Title() : QString();
}

void EmbeddedBrowser::MoveTo(QWidget *panel)
{
    // The filter must leave the old panel before setParent changes what parentWidget returns, or
    // that panel would go on sending its events here.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(panel);
    panel->installEventFilter(this);
    Fit();
    // setParent hides a widget, so it has to be shown again.
    show();
}

void EmbeddedBrowser::SetHomeMargin(int nPixels)
{
    nHomeMargin = nPixels;
    Fit();
}

void EmbeddedBrowser::Fit()
{
    QWidget *panel = parentWidget();
    if (!panel)
        return;
    // With a margin of 5, a home panel of 100 by 80 gives the browser 90 by 70 at (5, 5); in
    // another panel it takes the full 100 by 80.
    const int m = panel == home ? nHomeMargin : 0;
    setGeometry(panel->rect().adjusted(m, m, -m, -m));
}

bool EmbeddedBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Fit();
    return QWidget::eventFilter(watched, event);
}

PageView *EmbeddedBrowser::Page()
{
    if (page)
        return page;
    const PageView::Events events{
        [this](bool bOk) { emit loadFinished(bOk); },
        [this](const QUrl &link) { Navigate(link.toString()); },
    };
    if (activeEngine == Engine::Modern)
        page = BrowserEngine::CreatePage(this, events);
    // Also reached when the modern engine returns no page, so the result is never null.
    if (!page)
        page = new TextPageView(this, events);
    layout()->addWidget(page->Widget());
    return page;
}

#include "moc_EmbeddedBrowser.cpp"
