#include "platform/browser/WebEngineBrowser.h"
#include "platform/os/ProgramModule.h"
#include "platform/ui/browser/BrowserEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtWebEngineCore/qtwebenginecoreversion.h>

#include <unistd.h>

namespace {

using TCreatePage = PageView *(*)(QWidget *parent, const PageView::Events &events);

// The module with the engine's pages.
QString PageModulePath()
{
    return ProgramModule::Path(KYT_WEBENGINE_PAGE_NAME, KYT_WEBENGINE_PAGE_BUILT);
}

// Loaded on the first page; null when the module cannot be loaded.
TCreatePage PageMaker()
{
    static const TCreatePage create = [] {
        QString sError;
        return reinterpret_cast<TCreatePage>(ProgramModule::Entry(PageModulePath(), "KytCreateWebEnginePage", sError));
    }();
    return create;
}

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
    return QFileInfo::exists(PageModulePath()) &&
           QFileInfo::exists(sProcess.isEmpty() ? QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                                      QStringLiteral("/QtWebEngineProcess")
                                                : sProcess);
}

QString Description()
{
    if (!IsAvailable())
        return QStringLiteral("text browser (the web engine's page module or page process is not installed)");
    // The version the program was built with: asking the engine itself would
    // load it into every process that only checks for it.
    return QStringLiteral("Qt WebEngine " QTWEBENGINECORE_VERSION_STR);
}

PageView *CreatePage(QWidget *parent, const PageView::Events &events)
{
    if (!IsAvailable())
        return nullptr;
    PrepareEngineProcess();
    const TCreatePage create = PageMaker();
    return create ? create(parent, events) : nullptr;
}

const BrowserEngine::Backend webEngine{PrepareApplication, IsAvailable, Description, CreatePage};

} // namespace

void WebEngineBrowser::Install()
{
    BrowserEngine::Install(&webEngine);
}
