#include "core/validate/Validate.h"

#include "core/log/Logger.h"

// The program is built without an embedded web engine (Qt WebEngine is off),
// so every browser view uses its text-browser fallback. The log line is the
// one the support staff know for a missing browser runtime.
bool TValidate::CheckEdgeBrowser()
{
    WriteLog(QStringLiteral("TValidate.CheckEdgeBrowser"), LOG_TYPE_NAVIGATE, LOG_LEVEL_WARNING,
             QStringLiteral("Edge Chromium - Loader DLLs not properly installed."));
    return false;
}
