// Media settings of the SIP host.

#include "telephony/host/Vax.h"

#include "core/records/Variables.h"
#include "telephony/host/VaxGuard.h"

namespace {


SipDtmfMode DtmfMode(TDTMF_OPT tDTMF)
{
    switch (tDTMF) {
    case DTMF_INBAND:
        return SipDtmfMode::InBand;
    case DTMF_OUTBAND:
        return SipDtmfMode::Rfc2833;
    case DTMF_SIPINFO:
        return SipDtmfMode::SipInfo;
    case DTMF_NONE:
        break;
    }
    return SipDtmfMode::Automatic;
}

// The level of the key tones the agent hears while digits are sent.
constexpr int nDTMFToneVolume = 250;

} // namespace

bool TVax::ActivateAudioCodecs()
{
    return VaxGuard::Run(QStringLiteral("ActivateAudioCodecs"), false, [&] {
        VaxSIP->deselectAllCodecs();
        const TCodecsInfo &codecs = MyLoginConf.MyCodecsInfo;
        // The order of selection is the order of preference.
        for (TCodecs_OPT tCodec : {codecs.tCodec1, codecs.tCodec2, codecs.tCodec3, codecs.tCodec4, codecs.tCodec5}) {
            if (tCodec == CODEC_NULL)
                continue;
            if (!VaxSIP->selectCodec(static_cast<SipCodec>(tCodec)))
                VaxGetErrorMessages(false);
        }
        return true;
    });
}

bool TVax::ActivateOtherSettings()
{
    return VaxGuard::Run(QStringLiteral("ActivateOtherSettings"), false, [&] {
        VaxSIP->enableEchoNoiseCancellation(MyLoginConf.bSipEnableEchoNoiseCancellation);
        VaxSIP->enableAutomaticGain(MyLoginConf.bSipEnableAGC);
        VaxSIP->enableMicrophoneBoost(MyLoginConf.bSipEnableMicBoost);
        return true;
    });
}

bool TVax::ActivateQoS()
{
    return VaxGuard::Run(QStringLiteral("ActivateQoS"), false, [&] {
        if (MyLoginConf.tCallQOS != QOS_NONE)
            VaxSIP->activateSipQos(MyLoginConf.tCallQOS - 1);
        else
            VaxSIP->deactivateSipQos();
        // The agent marks the media of every line alike.
        if (MyAppControl.MyTelephonyInfo.nTotalLine > 0) {
            if (MyLoginConf.tMediaQOS != QOS_NONE)
                VaxSIP->activateRtpQos(MyLoginConf.tMediaQOS - 1);
            else
                VaxSIP->deactivateRtpQos();
        }
        return true;
    });
}

bool TVax::ActivateDigitDTMF()
{
    return VaxGuard::Run(QStringLiteral("ActivateDigitDTMF"), false, [&] {
        // The agent's DTMF mode holds for every line.
        if (MyAppControl.MyTelephonyInfo.nTotalLine > 0)
            VaxSIP->setDtmfMode(DtmfMode(MyLoginConf.tDTMF));
        // Muted key tones stay silent; the unmute brings the agent's level.
        VaxSIP->setDtmfVolume(MyAppControl.MyTelephonyInfo.bInDTMFMute ? 0 : nDTMFToneVolume);
        return true;
    });
}
