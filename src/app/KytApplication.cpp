/*
 * Builds the Qt application and keeps it running when an event handler throws. The browser engine
 * is prepared before the Qt base exists, and the input and style helpers go in after it. Each
 * event then passes through notify, which turns an escaping exception into a log entry.
 */
#include "app/KytApplication.h"

#include "core/log/Logger.h"
#include "platform/ui/browser/BrowserEngine.h"
#include "platform/ui/controls/ClosedListWheel.h"
#include "platform/ui/controls/MaskedFieldClick.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/ApplicationStyle.h"

#include <exception>

namespace {

// What the application object needs settled before it is made.
int &BeforeApplication(int &argc)
{
    BrowserEngine::PrepareApplication();
    // QApplication keeps this reference, so the caller's own argc is passed on, not a copy.
    return argc;
}

QString Describe(const QObject *sender)
{
    if (!sender)
        return QStringLiteral("(none)");
    // A button named cmdOk gives "cmdOk (QPushButton)"; without an object name, only
    // "QPushButton".
    const QString sClass = QString::fromLatin1(sender->metaObject()->className());
    return sender->objectName().isEmpty() ? sClass : sender->objectName() + QStringLiteral(" (") + sClass + u')';
}

} // namespace

KytApplication::KytApplication(int &argc, char **argv) : QApplication(BeforeApplication(argc), argv)
{
    ClosedListWheel::Install();
    MaskedFieldClick::Install();
    ActionClicks::Install();
    ApplicationStyle::Install();
}

bool KytApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        TrataExceptionGeral(receiver, QString::fromUtf8(e.what()));
    } catch (...) {
        TrataExceptionGeral(receiver, QStringLiteral("unknown exception"));
    }
    // Reached only after an exception; false reports the event as unhandled.
    return false;
}

void KytApplication::TrataExceptionGeral(const QObject *sender, const QString &sMessage)
{
    // Logged under the main window's name, where the support staff look for
    // the failures of the window handlers.
    WriteLog(QStringLiteral("TfrmPrincipal.TrataExceptionGeral"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sMessage + QStringLiteral(" during ") + Describe(sender) +
                 QStringLiteral(" Process."));
}
