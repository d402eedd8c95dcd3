/*
 * Forwards each call to the installed backend; while there is none, pages are unavailable and
 * CreatePage() returns null.
 */
#include "platform/ui/BrowserEngine.h"

namespace BrowserEngine {

namespace {

const Backend *installed = nullptr;

} // namespace

// Has to come before PrepareApplication(), which otherwise does nothing. The backend is not owned
// and must outlive its use.
void Install(const Backend *backend)
{
    installed = backend;
}

void PrepareApplication()
{
    if (installed)
        installed->prepareApplication();
}

bool IsAvailable()
{
    return installed && installed->isAvailable();
}

QString Description()
{
    return installed ? installed->description() : QStringLiteral("text browser (built without a web engine)");
}

PageView *CreatePage(QWidget *parent, const PageView::Events &events)
{
    return installed ? installed->createPage(parent, events) : nullptr;
}

} // namespace BrowserEngine
