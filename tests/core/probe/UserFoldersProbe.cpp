// The program's log and journal start-up in a process of its own, so a test
// can run it as another user: KYTAGENT_HOME names the program folder and HOME
// the user's own. It logs one line, journals the statement given as its
// argument and prints "LOG <folder>" and "JOURNAL <folder>"; a part that
// cannot start prints "FAILED <message>" and ends with 1.

#include "core/db/QuerySQLErrorJournal.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/os/OwnerOnly.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

void Print(const QString &sLine)
{
    std::printf("%s\n", sLine.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    KeepNewFilesOwnerOnly();
    QCoreApplication app(argc, argv);
    MyAppInfo.sAppFilePath = QDir::cleanPath(qEnvironmentVariable("KYTAGENT_HOME")) + QLatin1Char('/');
    MyAppInfo.sUserHomePath = TUtil::GetAppDataPath() + QStringLiteral("/Quorvel/KytAgent/");
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = 0;
    if (!StartLoggers()) {
        Print(QStringLiteral("FAILED ") + Tr(untTranslate::MSG_0016) + QLatin1Char(' ') + TValidate::GetLogDirectory());
        return 1;
    }
    WriteLog(QStringLiteral("UserFoldersProbe.main"), LOG_TYPE_APP, LOG_LEVEL_ERROR, QStringLiteral("Probe line."));
    if (!StartQuerySQLErrorJournal()) {
        Print(QStringLiteral("FAILED ") + Tr(untTranslate::MSG_0017) + QLatin1Char(' ') +
              TValidate::GetQuerySQLErrorDirectory());
        return 1;
    }
    SaveSQLQuery(app.arguments().value(1));
    StopQuerySQLErrorJournal();
    MyAppInfo.bIsRunning = false;
    StopLoggers();
    Print(QStringLiteral("LOG ") + TValidate::GetLogDirectory());
    Print(QStringLiteral("JOURNAL ") + TValidate::GetQuerySQLErrorDirectory());
    return 0;
}
