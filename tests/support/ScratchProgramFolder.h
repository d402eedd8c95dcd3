#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: MyAppInfo.sAppFilePath points at it
// while the object lives, and the running flag is up; both are put back
// when it goes.
class ScratchProgramFolder
{
public:
    ScratchProgramFolder();
    ~ScratchProgramFolder();

    QString Path() const;
    // The text of a file below the folder, empty when it does not exist.
    QString Read(const QString &sRelativePath) const;

private:
    QTemporaryDir folder;
    QString previousPath;
    bool bWasRunning;
};
