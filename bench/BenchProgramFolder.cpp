/*
 * Fills a scratch program folder by copying the Lib tree file by file, then puts a Config.ini of
 * its own in place of the copied one.
 */
#include "BenchProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

void CopyProgramFolder(const QString &sFrom, const QString &sTo)
{
    QDirIterator files(sFrom + QStringLiteral("/Lib"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sFile = files.next();
        // Cutting off sFrom keeps the part from /Lib on, so /a/Lib/x/y lands in sTo/Lib/x/y.
        const QString sTarget = sTo + sFile.mid(sFrom.size());
        QDir().mkpath(QFileInfo(sTarget).path());
        // QFile::copy does not overwrite, so a file already in sTo stays as it is.
        QFile::copy(sFile, sTarget);
    }
    const QByteArray port = qEnvironmentVariableIsEmpty("KYT_DB_PORT") ? QByteArray("53306") : qgetenv("KYT_DB_PORT");
    QFile settings(sTo + QStringLiteral("/Lib/Config.ini"));
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write("[LOG]\nVERBOSE=3\n[PANEL]\nLANGUAGE=BR\n[BD]\nPROXY=127.0.0.1\nDPORT=" + port + "\n");
}

QString BuiltProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../program");
}
