/*
 * Finds a library file and resolves a function in it by name, reporting failure through the
 * caller's string.
 */
#include "platform/os/ProgramModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace ProgramModule {

QString Path(const char *sFileName, const char *sBuiltPath)
{
    const QString sBeside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(sFileName);
    // The fallback is not checked; a missing file shows up when Entry loads it.
    return QFileInfo::exists(sBeside) ? sBeside : QString::fromUtf8(sBuiltPath);
}

QFunctionPointer Entry(const QString &sPath, const char *sEntry, QString &sError)
{
    QLibrary module(sPath);
    if (!module.load()) {
        sError = module.errorString();
        return nullptr;
    }
    const QFunctionPointer entry = module.resolve(sEntry);
    if (!entry)
        sError = module.errorString();
    // QLibrary's destructor does not unload, so the pointer outlives the local object.
    return entry;
}

} // namespace ProgramModule
