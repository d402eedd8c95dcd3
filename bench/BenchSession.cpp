/*
 * Sets the global state that the program's code reads, then installs the silent notifier and
 * starts the loggers, in that order. The destructor undoes this before the members go, so the
 * notifier is uninstalled while its object still exists.
 */
#include "BenchSession.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "platform/ui/notices/Notifier.h"

namespace {

class SilentNotifier : public Notifier
{
public:
    int ShowMessage(MessageKind, const QString &, const QString &) override { return ButtonOk; }
    void ShowTrayMessage(TrayKind, const QString &, const QString &, int) override {}
};

} // namespace

BenchSession::BenchSession(int &argc, char **argv)
    : app(OffscreenUnlessSet(argc), argv), notifier(std::make_unique<SilentNotifier>())
{
    MyAppInfo.sAppFilePath = program.path() + QLatin1Char('/');
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_VERBOSE;
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
    const int nPort = qEnvironmentVariableIntValue("KYT_DB_PORT");
    // An unset variable or one that is not a number reads as 0 and so falls back to 53306.
    MyConfigInfo.nDatabasePort = nPort > 0 ? nPort : 53306;
    Notifier::Install(notifier.get());
    StartLoggers();
}

BenchSession::~BenchSession()
{
    StopLoggers();
    Notifier::Install(nullptr);
}

// The platform has to be chosen before the application object exists.
int &BenchSession::OffscreenUnlessSet(int &argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps the reference to argc, so the caller's own variable is handed on, not a
    // copy.
    return argc;
}
