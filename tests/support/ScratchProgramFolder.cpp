/*
 * Points the global MyAppInfo at a temporary folder after saving the two fields it changes, so
 * nested objects must end in reverse order for the first values to come back.
 */
#include "support/ScratchProgramFolder.h"

#include "core/records/Variables.h"

#include <QFile>

ScratchProgramFolder::ScratchProgramFolder() : previousPath(MyAppInfo.sAppFilePath), bWasRunning(MyAppInfo.bIsRunning)
{
    // QTemporaryDir gives its path without a final slash, and file names are appended directly.
    MyAppInfo.sAppFilePath = folder.path() + QLatin1Char('/');
    MyAppInfo.bIsRunning = true;
}

ScratchProgramFolder::~ScratchProgramFolder()
{
    MyAppInfo.sAppFilePath = previousPath;
    MyAppInfo.bIsRunning = bWasRunning;
}

QString ScratchProgramFolder::Path() const
{
    return folder.path() + QLatin1Char('/');
}

QString ScratchProgramFolder::Read(const QString &sRelativePath) const
{
    QFile file(Path() + sRelativePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
