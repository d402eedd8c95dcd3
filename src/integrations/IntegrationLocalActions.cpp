/*
 * Carries out integration actions on the local machine: one path writes a text to a file with a
 * fixed name, the other launches a program. Both check their path first and return a reason at the
 * first step that fails, so later steps can count on the earlier ones. The launch path turns its
 * items into arguments before starting anything, so a refused value means no process at all.
 */
#include "integrations/IntegrationLocalActions.h"

#include "platform/os/OwnerOnly.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace IntegrationLocalActions {

QString WriteFile(const QString &sFolder, const QString &sText)
{
    if (sFolder.trimmed().isEmpty() || !QDir::isAbsolutePath(sFolder))
        return QStringLiteral("the folder is not an absolute path");
    if (!QDir().mkpath(sFolder))
        return QStringLiteral("the folder cannot be made");
    QString sLine = sText;
    // Removing line breaks keeps a value from adding a second line; the one line end is added at
    // the write below.
    sLine.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QChar(u'\0'));
    QSaveFile file(QDir(sFolder).filePath(QStringLiteral("INTEGRADOR.CFG")));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The caller's data is the agent's only, also where an earlier file let others read it.
    if (!file.setPermissions(ownerOnlyFile))
        return file.errorString();
    // The write result need not be tested here: QSaveFile remembers a failed write, and commit()
    // then returns false and leaves the old file in place.
    file.write(sLine.toLocal8Bit() + "\r\n");
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<QStringList> ProgramArguments(const QList<TIntegrationItem> &vItems)
{
    QStringList vArguments;
    for (const TIntegrationItem &item : vItems) {
        QString sArgument = item.Bare() ? item.sValue : item.sName + QLatin1Char('=') + item.sValue;
        // This comes before the dash test, so a NUL in front of "-" cannot hide it.
        sArgument.remove(QChar(u'\0'));
        if (item.Bare() && sArgument.startsWith(QLatin1Char('-')))
            return std::nullopt;
        vArguments.append(sArgument);
    }
    return vArguments;
}

QString StartProgram(const QString &sProgram, const QList<TIntegrationItem> &vItems)
{
    if (sProgram.trimmed().isEmpty() || !QDir::isAbsolutePath(sProgram))
        return QStringLiteral("the program is not an absolute path");
    const QFileInfo program(sProgram);
    if (!program.isFile() || !program.isExecutable())
        return QStringLiteral("the program is not an executable file");
    const auto vArguments = ProgramArguments(vItems);
    if (!vArguments)
        return QStringLiteral("a value would be read as an option");
    // Success means only that the process started; its exit code is not seen here.
    if (!QProcess::startDetached(sProgram, *vArguments, QString()))
        return QStringLiteral("the program could not be started");
    return {};
}

} // namespace IntegrationLocalActions
