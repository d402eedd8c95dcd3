#include "core/validate/Validate.h"

#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace {

// The history side bar's ring-no-answer indicator, found by its name so that
// the core needs nothing of the main window; its "Tag" is not 0 while it shows.
bool RingNoAnswerIndicatorOn()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (const auto *indicator = window->findChild<QWidget *>(QStringLiteral("imgHistorySideBarHistoryRNA")))
            return indicator->property("Tag").toInt() != 0;
    return false;
}

void Write(const QString &sFolder, const QString &sFileName, int nKind, const QString &sSection, const QString &sKey,
           const QString &sValue)
{
    TUtil::WriteIniValue(sFolder, sFileName, nKind, sSection, sKey, sValue);
}

} // namespace

bool TValidate::SaveGeneralIniCloseApp()
{
    return guarded<bool>(QStringLiteral("TValidate.SaveGeneralIniCloseApp"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("SaveGeneralIniCloseApp")), false, [] {
        const QString sConfigFolder = MyAppInfo.sAppFilePath + QStringLiteral("Lib/");
        const QString sConfig = QStringLiteral("Config.ini");
        const QString sAudio = QStringLiteral("AUDIO");
        Write(sConfigFolder, sConfig, INI_KIND_TEXT, sAudio, QStringLiteral("DeviceIn"), MyConfigInfo.sAudioDeviceIn);
        Write(sConfigFolder, sConfig, INI_KIND_TEXT, sAudio, QStringLiteral("DeviceOut"),
              MyConfigInfo.sAudioDeviceOut);
        Write(sConfigFolder, sConfig, INI_KIND_TEXT, sAudio, QStringLiteral("DeviceRing"),
              MyConfigInfo.sAudioDeviceRing);

        const QString sUserFolder = MyAppInfo.sUserHomePath + QStringLiteral("Lib/");
        const QString sCustom = QStringLiteral("Custom.ini");
        for (std::size_t n = 0; n < MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls.size(); ++n) {
            const QString sKey = QStringLiteral("CALL_") + QString::number(n);
            Write(sUserFolder, sCustom, INI_KIND_TEXT, QStringLiteral("LASTCALLS"), sKey,
                  MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[n]);
            Write(sUserFolder, sCustom, INI_KIND_TEXT, QStringLiteral("LASTCHATS"), sKey,
                  MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[n]);
        }

        // -1 makes the next run notify the ring-no-answer total again, since the agent has not seen it.
        const int nRNA =
            RingNoAnswerIndicatorOn() ? -1 : MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter;
        Write(sUserFolder, sCustom, INI_KIND_INTEGER, QStringLiteral("LASTHISTORY"), QStringLiteral("RNA"),
              QString::number(nRNA));
        // The server's date of the working day, 1 Monday to 7 Sunday.
        Write(sUserFolder, sCustom, INI_KIND_INTEGER, QStringLiteral("LASTHISTORY"), QStringLiteral("LAST_UPDATED"),
              QString::number(MyLoginConf.tSYSData.dayOfWeek()));

        // There is no hidden attribute here; the file holds the agent's dialled
        // numbers, so only the agent may read it. A failure changes nothing else.
        QFile::setPermissions(sUserFolder + sCustom, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    });
}
