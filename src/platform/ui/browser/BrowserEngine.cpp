/*
 * Passes each call on to the one installed table of functions. The pointer is kept, not copied, so
 * the table must outlive its use; with none installed, the callers get harmless defaults such as a
 * null page.
 */
#include "platform/ui/browser/BrowserEngine.h"

namespace BrowserEngine {

namespace {

const Backend *installedBackend = nullptr;

} // namespace

void Install(const Backend *backend)
{
    installedBackend = backend;
}

void PrepareApplication()
{
    if (installedBackend)
        installedBackend->prepareApplication();
}

bool IsAvailable()
{
    return installedBackend && installedBackend->isAvailable();
}

QString Description()
{
    return installedBackend ? installedBackend->description() : QStringLiteral("text browser (built without a web engine)");
}

PageView *CreatePage(QWidget *parent, const PageView::Events &events)
{
    return installedBackend ? installedBackend->createPage(parent, events) : nullptr;
}

} // namespace BrowserEngine
