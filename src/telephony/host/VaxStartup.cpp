// Start-up and shutdown of the SIP host, its lines and its registration.

#include "telephony/host/Vax.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "telephony/host/VaxGuard.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/transfers/BlindTransferOutcome.h"

namespace {

const QString sUserAgentText = QStringLiteral("KytAgent");
constexpr int nRegisterTriesBeforeGivingUp = 2;
constexpr int nHighestPort = 65535;

} // namespace

bool TVax::EnableSIP(int nTotalLine)
{
    return VaxGuard::Run(QStringLiteral("EnableSIP"), [&] {
        DisableSIP();
        bRegistrationLost = false;
        nJoiningLine = -1;
        // A REFER still out belongs to the user agent being replaced.
        bAwaitingBlindTransfer = false;
        ForgetBlindTransfer();
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.tSIPState = STATE_REGISTERING;
        ValidateTelephony->SetState(false, false, false);

        const QString &sProxy = MyLoginConf.sSipProxyCurrent;
        if (!VaxInitObject(MyLoginConf.sSipExten, MyLoginConf.sSipExten, MyLoginConf.sSipSecret,
                           MyLoginConf.sSipExten, sProxy, sProxy, true, nTotalLine))
            return false;
        tel.nTotalLine = nTotalLine;
        RegisterToProxy();

        TControlTimer &timer = MyMainTimer.MyControlTimer;
        if (MyLoginConf.bSipEnableKeepAlive) {
            VaxSIP->enableKeepAlive(MyLoginConf.nSipKeepAliveTime);
            timer.bKeepAliveEnabled = true;
            timer.nKeepAliveInterval = MyLoginConf.nSipKeepAliveTime;
        } else {
            timer.bKeepAliveEnabled = false;
            timer.nKeepAliveInterval = 0;
        }

        ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                                MyConfigInfo.sAudioDeviceRing);
        ActivateAudioCodecs();
        ActivateOtherSettings();
        ActivateQoS();
        ActivateDigitDTMF();

        ValidateTelephony->SetMicVol(tel.nMicVol);
        ValidateTelephony->SetSpkVol(tel.nSpkVol);
        ValidateTelephony->SetDTMFVol(tel.nDTMFVol);
        // The login leaves the bar's position in nRingVol; once the
        // controller has set the ring volume it keeps ten times the position.
        ValidateTelephony->SetRingVol(tel.nRingVolPosition >= 0 ? tel.nRingVolPosition : tel.nRingVol);

        // A restart makes the voice engine anew: the agent's mutes, which
        // the pictures still show, hold on it (the day's first start has none).
        VaxSIP->muteMicrophone(tel.bInMicMute);
        VaxSIP->muteSpeaker(tel.bInSpkMute);
        // Without registration the PBX knows the extension by its own
        // configuration: no registration event will ever come, and the line
        // is ready as soon as it is open.
        if (!MyLoginConf.bRegisterToProxy)
            RegistrationDone();
        return true;
    });
}

bool TVax::DisableSIP()
{
    return VaxGuard::Run(QStringLiteral("DisableSIP"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        const bool bClosing = !MyAppInfo.bIsRunning;
        for (int nLine = 0; nLine < tel.nTotalLine && nLine < static_cast<int>(tel.vLinesOpen.size()); ++nLine) {
            VaxSIP->disconnectCall(nLine);
            VaxSIP->closeLine(nLine);
            tel.vLinesOpen[static_cast<size_t>(nLine)] = false;
        }
        // During the close-down the stack alone runs a moment, to send the
        // lines' last requests and the unregistration; the rest of the
        // program waits for the close-down.
        if (bClosing)
            VaxSIP->settle(500);
        UnRegisterToProxy();
        if (bClosing)
            VaxSIP->settle(1000);
        VaxSIP->uninitialize();
        return true;
    });
}

bool TVax::VaxInitObject(const QString &sUserName, const QString &sLogin, const QString &sPassword,
                         const QString &sDisplayName, const QString &sDomainRealm, const QString &sSIPProxy,
                         bool bSoundDevice, int nTotalLine)
{
    return VaxGuard::Run(QStringLiteral("VaxInitObject"), [&] {
        SipSettings settings;
        settings.listenAddress = sListenAddress;
        settings.userName = sUserName;
        settings.login = sLogin;
        settings.password = sPassword;
        settings.displayName = sDisplayName;
        settings.realm = sDomainRealm;
        settings.proxy = sSIPProxy;
        settings.useSoundDevice = bSoundDevice && sPlayFile.isEmpty();
        settings.playFile = sPlayFile;
        settings.lines = 2;

        // The configured port may be taken by another program: the next ones
        // are tried, up to the last port there is.
        int nPort = MyLoginConf.nSipPort;
        int nTry = 0;
        for (;;) {
            settings.listenPort = nPort;
            if (VaxSIP->initialize(settings))
                break;
            if (VaxGetErrorMessages(true) == static_cast<int>(SipFailure::LocalPortTaken)) {
                ++nTry;
                WriteLog(VaxGuard::Sender(QStringLiteral("VaxInitObject")), LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                         QStringLiteral("Try (%1) to InitializeEx with port %2 failed!").arg(nTry).arg(nPort));
                if (nPort > 0 && nPort < nHighestPort) {
                    ++nPort;
                    continue;
                }
            }
            VaxGetErrorMessages(false);
            return false;
        }
        MyLoginConf.nSipPort = nPort;

        if (!OpenLines(nTotalLine, 0))
            return false;
        if (!VaxSIP->setUserAgent(sUserAgentText)) {
            VaxGetErrorMessages(false);
            return false;
        }
        return true;
    });
}

bool TVax::OpenLines(int nCount, int nFirstLine)
{
    return VaxGuard::Run(QStringLiteral("OpenLines"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        nFirstLine = std::max(nFirstLine, 0);
        for (int nLine = nFirstLine; nLine < nFirstLine + nCount; ++nLine) {
            bool bOpened = false;
            for (int nTry = 0; nTry < 2 && !bOpened; ++nTry) {
                // Each line's RTP port is even and its RTCP port the odd one
                // above, so the two lines' ports never overlap.
                const int nRTPPort = MyLoginConf.nRTPPort + 2 * (tel.nTimesOpenLine + nLine);
                bOpened = VaxSIP->openLine(nLine, nRTPPort);
                if (!bOpened)
                    ++tel.nTimesOpenLine;
            }
            if (!bOpened) {
                VaxGetErrorMessages(false);
                return false;
            }
            if (nLine < static_cast<int>(tel.vLinesOpen.size()))
                tel.vLinesOpen[static_cast<size_t>(nLine)] = true;
        }
        return true;
    });
}

bool TVax::RegisterToProxy()
{
    return VaxGuard::Run(QStringLiteral("RegisterToProxy"), [&] {
        if (!MyLoginConf.bRegisterToProxy)
            return true;
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        if (tel.tSIPState == STATE_REGISTERING)
            tel.nSIPStateRegisterToProxyCount = 0;
        else
            ++tel.nSIPStateRegisterToProxyCount;

        if (tel.nSIPStateRegisterToProxyCount >= nRegisterTriesBeforeGivingUp) {
            tel.nSIPStateRegisterToProxyCount = 0;
            WriteLog(VaxGuard::Sender(QStringLiteral("RegisterToProxy")), LOG_TYPE_SIP, LOG_LEVEL_WARNING,
                     QStringLiteral("Error: We tried to register more than %1. Generate VaxSIPFailToRegister event...")
                         .arg(nRegisterTriesBeforeGivingUp));
            VaxSIPFailToRegister();
            return true;
        }
        if (!VaxSIP->registerToProxy(MyLoginConf.nSipRegisterToProxyTime))
            VaxGetErrorMessages(false);
        return true;
    });
}

bool TVax::UnRegisterToProxy()
{
    return VaxGuard::Run(QStringLiteral("UnRegisterToProxy"), [&] {
        if (!MyLoginConf.bRegisterToProxy)
            return true;
        if (MyAppInfo.bIsRunning) {
            VaxSIP->unregisterFromProxy();
            return true;
        }
        for (int nTry = 0; nTry < 11 && !VaxSIP->unregisterFromProxy(); ++nTry)
            if (nTry < 10)
                VaxSIP->settle(100);
        return true;
    });
}
