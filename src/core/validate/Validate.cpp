/*
 * Answers where the program's folders lie and which skin, language and title are in use, and puts
 * custom pictures on windows. The getters for folders, skin, language and title log what they
 * return. The two writable folders go through UserFolder, which decides once per program folder
 * and remembers the answer behind a lock. Pictures are matched by a window's object name, so
 * renaming a window or a logo label in its form cuts it off from its image.
 */
#include "core/validate/Validate.h"

#include "core/log/Logger.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/os/OwnerOnly.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

#include <mutex>

TValidate *Validate = nullptr;

namespace {

// The folder getters call this after UserFolder has returned, so they no longer hold its lock
// while the log is written.
void LogReturning(const QString &sMethod, const QString &sText)
{
    WriteLog(QStringLiteral("TValidate.") + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, sText);
}

// The Log or SQLError folder of the user the program runs as: the program
// folder's when that folder is this user's, else one in the user's own data
// folder, so each user of a shared installation writes where only he can. The
// answer is kept for the program folder it was found for: the user's folder
// moves into the agent's own at login.
QString UserFolder(const QString &sName)
{
    static QHash<QString, QString> found;
    // Held while the folder checks below run; it is not recursive, so nothing called from here may
    // ask for UserFolder again on the same thread.
    static std::mutex lock;
    const std::lock_guard guard(lock);
    // Plain joining: sAppFilePath and sUserHomePath must end with a separator, while the result
    // has none at its end.
    const QString sKey = MyAppInfo.sAppFilePath + sName;
    if (const auto known = found.constFind(sKey); known != found.constEnd())
        return *known;
    const QString sProgramFolder = MyAppInfo.sAppFilePath + sName;
    QString sFolder = sProgramFolder;
    // When the program folder is not this user's, creating the subfolder there is not attempted.
    // Without a user home path the program folder's path stands, and that answer is kept as well.
    if (!IsOwnFolder(MyAppInfo.sAppFilePath) || !MakeOwnerOnlyFolder(sProgramFolder))
        if (!MyAppInfo.sUserHomePath.isEmpty())
            sFolder = MyAppInfo.sUserHomePath + sName;
    found.insert(sKey, sFolder);
    return sFolder;
}

QList<std::pair<QString, QString>> LoginLogos()
{
    return {{QStringLiteral("imgLogoCorp"), QStringLiteral("imgLoginCorporate.png")},
            {QStringLiteral("imgLogoApp"), QStringLiteral("imgLoginApp.png")}};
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
    const QString sFolder = UserFolder(QStringLiteral("Log"));
    LogReturning(QStringLiteral("GetLogDirectory"), QStringLiteral("Returning Log Directory: ") + sFolder);
    return sFolder;
}

QString TValidate::GetQuerySQLErrorDirectory()
{
    const QString sFolder = UserFolder(QStringLiteral("SQLError"));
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

// Must run on the GUI thread, as it builds pixmaps and changes widgets.
bool TValidate::SetWindowCustomImages(QWidget *window)
{
    try {
        const QString sImages = MyAppInfo.sAppFilePath + QStringLiteral("Lib/Images/");
        const QString sIconFile = sImages + QStringLiteral("imgMainIcon.ico");
        if (!window) {
            if (!QFileInfo::exists(sIconFile))
                return false;
            QApplication::setWindowIcon(QIcon(sIconFile));
            return true;
        }

        const QString sWindow = window->objectName();
        if (sWindow == QLatin1StringView("frmPrincipal")) {
            if (!QFileInfo::exists(sIconFile))
                return false;
            const QIcon icon(sIconFile);
            window->setWindowIcon(icon);
            // A missing tray icon does not change the result: the window icon has been set.
            if (auto *tray = window->findChild<QSystemTrayIcon *>(QStringLiteral("tryPrincipal")))
                tray->setIcon(icon);
            return true;
        }

        // Each window's logo images, by control name and file.
        static const QHash<QString, QList<std::pair<QString, QString>>> logos{
            {QStringLiteral("frmLogin"), LoginLogos()},         {QStringLiteral("frmChangePass"), LoginLogos()},
            {QStringLiteral("frmUpdate"), LoginLogos()},        {QStringLiteral("frmUnlock"), LoginLogos()},
            {QStringLiteral("frmPauseExpired"), LoginLogos()},
            {QStringLiteral("frmConfiguration"),
             {{QStringLiteral("imgConfigLogo"), QStringLiteral("imgConfigurationApp.png")}}},
        };
        bool bLoaded = false;
        // value() returns an empty list for a window that is not in the table, so the loop is
        // skipped and the result is false.
        for (const auto &[sControl, sFile] : logos.value(sWindow)) {
            auto *image = window->findChild<QLabel *>(sControl);
            // One missing label or file does not stop the other logo from loading.
            if (!image || !QFileInfo::exists(sImages + sFile))
                continue;
            const QPixmap pixmap(sImages + sFile);
            // A file that exists but cannot be decoded ends the work with false; a logo set before
            // it stays in place.
            if (pixmap.isNull())
                return false;
            image->setPixmap(pixmap);
            bLoaded = true;
        }
        return bLoaded;
    } catch (...) {
        return false;
    }
}
