// The pages of Qt WebEngine, in a module of its own that the program loads
// when it first shows a page: the engine's libraries are not loaded into a
// start that shows none.
#include "platform/ui/browser/PageView.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Web pages over http and https, and the empty page: a page the agent is shown
// leads nowhere else (file:, data:, javascript:, a scheme some program of the
// desktop would answer).
bool IsWebAddress(const QUrl &address)
{
    const QString sScheme = address.scheme().toLower();
    return sScheme == QLatin1String("http") || sScheme == QLatin1String("https") ||
           address == QUrl(QStringLiteral("about:blank"));
}

class CheckedPage : public QWebEnginePage
{
public:
    CheckedPage(QObject *parent, std::function<void(const QUrl &)> refused)
        : QWebEnginePage(parent), onRefused(std::move(refused))
    {
        // An unknown scheme is never handed to the desktop's handler for it.
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

protected:
    bool acceptNavigationRequest(const QUrl &address, NavigationType, bool) override
    {
        if (IsWebAddress(address))
            return true;
        onRefused(address);
        return false;
    }

private:
    std::function<void(const QUrl &)> onRefused;
};

class ModernPageView : public QWebEngineView, public PageView
{
public:
    ModernPageView(QWidget *parent, const PageView::Events &events) : QWebEngineView(parent)
    {
        // A refused address goes to the browser's own check, which logs it.
        setPage(new CheckedPage(this, events.linkFollowed));
        connect(this, &QWebEngineView::loadFinished, this, [events](bool bOk) { events.loadFinished(bOk); });
    }

    QWidget *Widget() override { return this; }
    void Load(const QUrl &address) override { load(address); }
    QUrl Address() const override { return url(); }
    QString Title() const override { return title(); }
};

} // namespace

extern "C" Q_DECL_EXPORT PageView *KytCreateWebEnginePage(QWidget *parent, const PageView::Events &events)
{
    return new ModernPageView(parent, events);
}
