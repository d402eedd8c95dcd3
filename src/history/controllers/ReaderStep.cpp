/*
 * Runs a step given by the caller under a wait cursor, logs before and after it, and reduces its
 * numeric code to true or false, where only 0 is true.
 */
#include "history/controllers/ReaderStep.h"

#include "core/db/BackgroundWriteNotice.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"

#include <QApplication>

bool ReaderStep(const char *sReader, const char *sExecutor, const TTextTriple &failure,
                const std::function<int()> &execute)
{
    const QString sLogSender = QStringLiteral("TValidate.") + QString::fromLatin1(sReader);
    const QString sName = QString::fromLatin1(sExecutor);
    WriteLog(sLogSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling ") + sName + QStringLiteral(" process."));
    // Qt stacks override cursors, so this one is matched by the restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int nCode = 0;
    {
        // A statement that fails on its thread later tells the agent with this message.
        const BackgroundWriteNoticeScope notice({sLogSender, Tr(failure)});
        // The notice scope covers just this call and ends before the cursor is restored.
        nCode = execute();
    }
    QApplication::restoreOverrideCursor();
    WriteLog(sLogSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    // -3 is logged as an ordinary result, while -1, -2 and -99 log the failure text with the code
    // appended. Other codes return false without a further entry; the line above has already
    // recorded their number.
    switch (nCode) {
    case 0: WriteLog(sLogSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned.")); return true;
    case -3: WriteLog(sLogSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("No fields found.")); return false;
    case -1:
    case -2:
    case -99: WriteLog(sLogSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, Tr(failure) + QString::number(nCode)); return false;
    default: return false;
    }
}
