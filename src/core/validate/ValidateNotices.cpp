/*
 * Gets the agent's attention with tray balloons, a flashing or raised main window, and sounds.
 * Each public method passes its body to guarded, and the window is looked up again on each call,
 * so the methods also work before it exists. Balloons and flashing leave counters and flags in
 * shared records, while bAudioControlRunning, changed under crsPlayAudio, lets one sound start at
 * a time.
 */
#include "core/validate/Validate.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/ui/notices/Notifier.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

const QString sNoticeSender = QStringLiteral("TValidate.");

// The main window, once it exists.
QWidget *NoticeParentWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Has to match the main window's object name; after a rename there, the notices would act
        // as if there were no window.
        if (widget->objectName() == QLatin1String("frmPrincipal"))
            return widget;
    }
    return nullptr;
}

// The player's number of the SIP host's output device nDevice, found by its
// name; the default output (-1) for the default device and for a device the
// player does not offer.
int PlayerDevice(int nDevice)
{
    const QStringList &vNames = MyAppControl.MyTelephonyInfo.vAudioDeviceOutNames;
    if (nDevice <= 0 || nDevice >= vNames.size())
        return -1;
    // With "Headset" at nDevice 2 and first in the player's list, the result is 0. indexOf gives
    // -1 for a name it does not find, which is the default output too.
    return static_cast<int>(AudioPlayer::OutputNames().indexOf(vNames.at(nDevice)));
}

Notifier::TrayKind TrayKind(TTrayMessages_OPT tType)
{
    switch (tType) {
    case MSG_TRAYWARNING:
        return Notifier::TrayKind::Warning;
    case MSG_TRAYERROR:
        return Notifier::TrayKind::Error;
    // Leaves the switch for the common return, so a value outside the enumeration also shows as
    // information.
    case MSG_TRAYINFO:
        break;
    }
    return Notifier::TrayKind::Information;
}

} // namespace

void TValidate::ShowTrayIconMessage(TTrayMessages_OPT tType, const QString &sMessage, int nTimeoutInSeconds)
{
    const QString sMethod = QStringLiteral("ShowTrayIconMessage");
    guarded(sNoticeSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        // A blank message leaves the timer record and any earlier balloon untouched.
        if (sMessage.trimmed().isEmpty())
            return false;
        // Both times get one second more than asked: 5 gives a count of 6 here and 6000 ms for the
        // balloon below. The count is set before bTrayIconAppEnabled is raised, so the flag does
        // not go with an old count.
        MyOneSecTimer.MyControlOneSecTimer.nTrayIconAppTime = nTimeoutInSeconds + 1;
        const QWidget *window = NoticeParentWindow();
        const QString sTitle = window ? window->windowTitle() : GetStringResource();
        Notifier::Instance().ShowTrayMessage(TrayKind(tType), sTitle, QStringLiteral("\r\n") + sMessage,
                                             nTimeoutInSeconds * 1000 + 1000);
        MyOneSecTimer.MyControlOneSecTimer.bTrayIconAppEnabled = true;
        return true;
    });
}

bool TValidate::SetWindowFlash(bool bEnable)
{
    const QString sMethod = QStringLiteral("SetWindowFlash");
    return guarded(sNoticeSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        QWidget *window = NoticeParentWindow();
        if (bEnable) {
            // Without a duration, Qt keeps the alert going until the window becomes active.
            if (window)
                QApplication::alert(window);
            MyWindowComponentInfo.nFlashWindowActive = 2;
            return true;
        }
        // After an enabling call the counter is 2, so the next two calls with false raise the
        // window, at 2 and at 1; at 0 the window is left alone.
        if (MyWindowComponentInfo.nFlashWindowActive > 0 && window) {
            window->raise();
            window->activateWindow();
        }
        --MyWindowComponentInfo.nFlashWindowActive;
        return true;
    });
}

void TValidate::ForceForegroundNoActivate()
{
    const QString sMethod = QStringLiteral("ForceForegroundNoActivate");
    guarded(sNoticeSender + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        QWidget *window = NoticeParentWindow();
        if (!window)
            return false;
        if (window->isMinimized()) {
            // Shown again without taking the focus from where the agent types.
            const bool bWasWithoutActivating = window->testAttribute(Qt::WA_ShowWithoutActivating);
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            // Clears just the minimized bit, so a maximized window comes back maximized.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            // Put back so that later calls of show() activate the window as they did before.
            window->setAttribute(Qt::WA_ShowWithoutActivating, bWasWithoutActivating);
        }
        window->raise();
        // A box the agent has open stays above the window it blocks, or the
        // window would take no click and show nothing to answer.
        if (QWidget *box = QApplication::activeModalWidget(); box && box != window)
            box->raise();
        return true;
    });
}

// True does not mean that a sound was heard: a missing file, a busy player and a failed start
// return it as well.
bool TValidate::PlayAudioGeneric(int nDevice, const QString &sFileName)
{
    const QString sMethod = QStringLiteral("PlayAudioGeneric");
    const QString sMethodSender = sNoticeSender + sMethod;
    return guarded(sMethodSender, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        WriteLog(sMethodSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, QStringLiteral("Before PlayAudioGeneric Process."));
        {
            // Test and set share one lock, so of two calls arriving together only one goes on. The
            // lock ends with this block because clearRunning takes it again.
            const std::lock_guard lock(crsPlayAudio);
            if (MyAppInfo.bAudioControlRunning) {
                WriteLog(sMethodSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                         QStringLiteral("Exiting of PlayAudioGeneric Process."));
                return true;
            }
            MyAppInfo.bAudioControlRunning = true;
        }
        // Also handed to the player as a callback, so this object has to live until the sound has
        // ended.
        const auto clearRunning = [this] {
            const std::lock_guard lock(crsPlayAudio);
            MyAppInfo.bAudioControlRunning = false;
        };
        Notifier &notifier = Notifier::Instance();
        if (!QFileInfo::exists(sFileName)) {
            clearRunning();
        } else if (notifier.IsSoundPlaying()) {
            // The sound already playing clears the flag when it ends.
            WriteLog(sMethodSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("Exiting of PlayAudioGeneric Process."));
            return true;
        } else if (!notifier.PlaySound(PlayerDevice(nDevice), sFileName, clearRunning)) {
            // No sound was started, so the flag is cleared here; left set, it would turn away the
            // later calls.
            clearRunning();
            WriteLog(sMethodSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("No sound played: no audio output device could play ") + sFileName);
        }
        WriteLog(sMethodSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, QStringLiteral("After PlayAudioGeneric Process."));
        return true;
    });
}
