#include "core/validate/Validate.h"

#include "core/log/Logger.h"
#include "platform/ui/browser/BrowserEngine.h"
#include "platform/ui/browser/EmbeddedBrowser.h"

// The modern web engine serves the browsers when the program was built with
// it and its page process is installed; otherwise every browser falls back to
// the text browser. The log lines are the ones the support staff know for the
// browser runtime.
bool TValidate::CheckEdgeBrowser()
{
    const QString sSender = QStringLiteral("TValidate.CheckEdgeBrowser");
    // The browser layer knows nothing of the program's log: the addresses it
    // refuses are logged here, on the channel of the browsers.
    EmbeddedBrowser::SetRefusalLog([](const QString &sText) {
        WriteLog(QStringLiteral("EmbeddedBrowser.Navigate"), LOG_TYPE_NAVIGATE, LOG_LEVEL_WARNING, sText);
    });

    const bool bAvailable = BrowserEngine::IsAvailable();
    if (bAvailable)
        WriteLog(sSender, LOG_TYPE_NAVIGATE, LOG_LEVEL_VERBOSE, QStringLiteral("Edge Chromium - Success starting object."));
    else
        WriteLog(sSender, LOG_TYPE_NAVIGATE, LOG_LEVEL_WARNING,
                 QStringLiteral("Edge Chromium - Loader DLLs not properly installed."));
    // The browser channel is only written once the agent's switches are read
    // at login; which engine serves is worth knowing before that.
    WriteLog(sSender, LOG_TYPE_VALIDATE, bAvailable ? LOG_LEVEL_NOTICE : LOG_LEVEL_WARNING,
             QStringLiteral("Browser engine: ") + BrowserEngine::Description());
    return bAvailable;
}
