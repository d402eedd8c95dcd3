/*
 * Answers questions about the program's folders, skin, language and title, sets the window icon,
 * and stops the failed-statement journal when the controller is destroyed. The Get methods log
 * what they return through LogReturning. Folder names are added directly to sAppFilePath, so that
 * value has to end in a separator.
 */
#include "core/Validate.h"

#include "core/Logger.h"
#include "core/QuerySQLErrorJournal.h"
#include "core/Translate.h"
#include "core/Variables.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

// Starts as null, so code that runs before it is set must not call through it.
TValidate *Validate = nullptr;

namespace {

// The sender is "TValidate." followed by sMethod, so GetSkin logs as "TValidate.GetSkin".
void LogReturning(const QString &sMethod, const QString &sText)
{
    WriteLog(QStringLiteral("TValidate.") + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, sText);
}

} // namespace

TValidate::~TValidate()
{
    WriteLog(QStringLiteral("TValidate.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Destroying Validate."));
    // The set-up started the journal; what still waits is written now.
    StopQuerySQLErrorJournal();
}

bool TValidate::EndRequested() const
{
    return bEndRequested;
}

QString TValidate::GetLogDirectory()
{
    const QString sFolder = MyAppInfo.sAppFilePath + QStringLiteral("Log");
    LogReturning(QStringLiteral("GetLogDirectory"), QStringLiteral("Returning Log Directory: ") + sFolder);
    return sFolder;
}

QString TValidate::GetQuerySQLErrorDirectory()
{
    // With sAppFilePath "/opt/app/" this gives "/opt/app/SQLError", without the closing slash that
    // GetSkinDirectory has.
    const QString sFolder = MyAppInfo.sAppFilePath + QStringLiteral("SQLError");
    LogReturning(QStringLiteral("GetQuerySQLErrorDirectory"),
                 QStringLiteral("Returning Query SQL Error Directory: ") + sFolder);
    return sFolder;
}

QString TValidate::GetSkinDirectory()
{
    const QString sFolder = MyAppInfo.sAppFilePath + QStringLiteral("Lib/");
    LogReturning(QStringLiteral("GetSkinDirectory"), QStringLiteral("Returning Skin Directory: ") + sFolder);
    return sFolder;
}

QString TValidate::GetSkin()
{
    const QString sName = MyConfigInfo.sSkinName;
    LogReturning(QStringLiteral("GetSkin"), QStringLiteral("Returning Skin Name: ") + sName);
    return sName;
}

int TValidate::GetLanguage(int)
{
    LogReturning(QStringLiteral("GetLanguage"), QStringLiteral("Returning Language: ") + QString::number(nLanguage));
    return nLanguage;
}

QString TValidate::GetStringResource()
{
    const QString sTitle = Tr(untTranslate::PROGRAM_TITLE);
    LogReturning(QStringLiteral("GetStringResource"), QStringLiteral("Returning Resource Information: ") + sTitle);
    return sTitle;
}

bool TValidate::SetWindowCustomImages(QWidget *window)
{
    const QString sIconFile = MyAppInfo.sAppFilePath + QStringLiteral("Lib/Images/imgMainIcon.ico");
    // Checked before the icon is built, so a missing file leaves the present icon in place.
    if (!QFileInfo::exists(sIconFile))
        return false;
    const QIcon icon(sIconFile);
    // The application's icon is the default for windows that have none of their own.
    if (window)
        window->setWindowIcon(icon);
    else
        QApplication::setWindowIcon(icon);
    return true;
}
