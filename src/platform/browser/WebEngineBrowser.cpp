#include "platform/browser/WebEngineBrowser.h"
#include "platform/ui/BrowserEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QWebEngineView>
#include <QtWebEngineCore/qtwebenginecoreversion.h>

#include <unistd.h>

namespace {

class ModernPageView : public QWebEngineView, public PageView
{
public:
    ModernPageView(QWidget *parent, const PageView::Events &events) : QWebEngineView(parent)
    {
        connect(this, &QWebEngineView::loadFinished, this, [events](bool bOk) { events.loadFinished(bOk); });
    }

    QWidget *Widget() override { return this; }
    void Load(const QUrl &address) override { load(address); }
    QUrl Address() const override { return url(); }
    QString Title() const override { return title(); }
};

// Read by the engine when its first page is made, so set just before that.
void PrepareEngineProcess()
{
    // Chromium refuses to start its sandbox as root (a container, CI) and
    // then shows no page at all; there the page processes run without it.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void PrepareApplication()
{
    // The engine draws through a context shared with the windows'; it must be
    // asked for before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool IsAvailable()
{
    const QString sProcess = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    return QFileInfo::exists(sProcess.isEmpty() ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                                      QStringLiteral("/QtWebEngineProcess")
                                                : sProcess);
}

QString Description()
{
    if (!IsAvailable())
        return QStringLiteral("text browser (the web engine's page process is not installed)");
    // The version the program was built with: asking the engine itself would
    // load it into every process that only checks for it.
    return QStringLiteral("Qt WebEngine " QTWEBENGINECORE_VERSION_STR);
}

PageView *CreatePage(QWidget *parent, const PageView::Events &events)
{
    if (!IsAvailable())
        return nullptr;
    PrepareEngineProcess();
    return new ModernPageView(parent, events);
}

const BrowserEngine::Backend webEngine{PrepareApplication, IsAvailable, Description, CreatePage};

} // namespace

void WebEngineBrowser::Install()
{
    BrowserEngine::Install(&webEngine);
}
