#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

// Runs a check of the tools folder on a source folder holding the one file;
// its output, and whether it passed.
inline std::pair<QString, bool> RunSourceCheck(const char *sTool, const QString &sPath, const QByteArray &source)
{
    QTemporaryDir src;
    const QString sFile = src.filePath(sPath);
    QDir().mkpath(QFileInfo(sFile).path());
    QFile file(sFile);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source);
    file.close();
    QProcess check;
    check.start(QString::fromUtf8(sTool), {src.path()});
    EXPECT_TRUE(check.waitForFinished(30000));
    return {QString::fromUtf8(check.readAllStandardOutput()), check.exitCode() == 0};
}
