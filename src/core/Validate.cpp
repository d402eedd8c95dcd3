#include "core/Validate.h"

#include "core/Logger.h"
#include "core/Variables.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

TValidate *Validate = nullptr;

TValidate::TValidate()
{
    WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Initializing Validate."));
}

TValidate::~TValidate()
{
    WriteLog(QStringLiteral("TValidate.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Destroying Validate."));
}

QString TValidate::GetLogDirectory()
{
    return MyAppInfo.sAppFilePath + QStringLiteral("Log");
}

QString TValidate::GetQuerySQLErrorDirectory()
{
    return MyAppInfo.sAppFilePath + QStringLiteral("SQLError");
}

bool TValidate::SetWindowCustomImages(QWidget *window)
{
    const QString sIconFile = MyAppInfo.sAppFilePath + QStringLiteral("Lib/Images/imgMainIcon.ico");
    if (!QFileInfo::exists(sIconFile))
        return false;
    const QIcon icon(sIconFile);
    if (window)
        window->setWindowIcon(icon);
    else
        QApplication::setWindowIcon(icon);
    return true;
}
