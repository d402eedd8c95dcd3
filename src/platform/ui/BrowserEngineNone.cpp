#include "platform/ui/BrowserEngine.h"

// Built without a web engine: every browser is a text browser.
namespace BrowserEngine {

void PrepareApplication() {}

bool IsAvailable()
{
    return false;
}

QString Description()
{
    return QStringLiteral("text browser (built without a web engine)");
}

PageView *CreatePage(QWidget *, const PageView::Events &)
{
    return nullptr;
}

} // namespace BrowserEngine
