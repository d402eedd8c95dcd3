/*
 * Prepares the telephony part of MyLoginConf, from the SIP account to the integrator switches.
 * Codec and DTMF names are turned into enum values through two tables, numbers out of range get
 * defaults, and features left without any kind of call are switched off. A missing extension,
 * password or first codec is collected as a message instead of being replaced. The audio levels
 * are copied to MyAppControl only after the corrections have been made.
 */
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/loading/LoginNormaliseSteps.h"
#include "login/loading/LoginNormaliseTexts.h"

#include <array>
#include <utility>

namespace {

using namespace untTranslateLoginNormalise;
using LoginNormalise::LogChange;
using LoginNormalise::SetDefault;

constexpr std::pair<const char16_t *, TCodecs_OPT> vCodecNames[] = {
    {u"gsm", CODEC_GSM610}, {u"ilbc", CODEC_ILBC}, {u"alaw", CODEC_G711ALAW},
    {u"ulaw", CODEC_G711ULAW}, {u"g729", CODEC_G729},
};

// The name auto and an unknown name both lead to DTMF_NONE, so an unknown mode is treated like
// auto.
constexpr std::pair<const char16_t *, TDTMF_OPT> vDTMFNames[] = {
    {u"auto", DTMF_NONE}, {u"inband", DTMF_INBAND}, {u"rfc2833", DTMF_OUTBAND}, {u"info", DTMF_SIPINFO},
};

// Names are compared with their letter case.
template <typename Enum, std::size_t N>
Enum ByName(const std::pair<const char16_t *, Enum> (&vNames)[N], const QString &sName, Enum tUnknown)
{
    for (const auto &[sKnown, tValue] : vNames)
        if (sName == QStringView(sKnown))
            return tValue;
    return tUnknown;
}

// Codecs by position: an unknown or empty item leaves its place empty, and
// items after the fifth are ignored.
void SetCodecs()
{
    TCodecsInfo &codecs = MyLoginConf.MyCodecsInfo;
    // Pointers to the five separate fields let the loop below reach them by position.
    const std::array<TCodecs_OPT *, 5> vSlots{&codecs.tCodec1, &codecs.tCodec2, &codecs.tCodec3, &codecs.tCodec4,
                                              &codecs.tCodec5};
    // All places are cleared first, so a short or blank list leaves no codec from an earlier
    // value.
    for (TCodecs_OPT *tSlot : vSlots)
        *tSlot = CODEC_NULL;
    if (!MyLoginConf.sSipCodecs.trimmed().isEmpty()) {
        QStringList vItems;
        TUtil::SplitDelimited(u';', MyLoginConf.sSipCodecs, vItems, true);
        // With alaw;foo;gsm the first place gets CODEC_G711ALAW, the second stays CODEC_NULL and
        // the third gets CODEC_GSM610.
        for (qsizetype n = 0; n < vItems.size() && n < qsizetype(vSlots.size()); ++n)
            *vSlots[n] = ByName(vCodecNames, vItems.at(n), CODEC_NULL);
    }
    // Only the first place is tested, so a list whose first name is unknown is reported even if a
    // later one is known.
    if (codecs.tCodec1 == CODEC_NULL)
        LoginNormalise::Collect(MSG_2060);
}

void CheckSipAccount()
{
    TLoginConf &c = MyLoginConf;
    if (c.nSipPort <= 0) {
        c.nSipPort = 5060;
        LogChange(QStringLiteral("MyLoginConf.sSipPort is blank, setting default Port: 5060"));
    }
    // Unlike the port, the extension and its password get no default: a blank one is collected and
    // the field stays as it is.
    if (c.sSipExten.trimmed().isEmpty())
        LoginNormalise::Collect(MSG_2013);
    if (c.sSipSecret.trimmed().isEmpty())
        LoginNormalise::Collect(MSG_2014);
    SetCodecs();
    c.tDTMF = c.sSipDTMFMode.trimmed().isEmpty() ? DTMF_NONE : ByName(vDTMFNames, c.sSipDTMFMode, DTMF_NONE);
    // Derived, not read: a time of 0 or less turns the keep-alive off.
    c.bSipEnableKeepAlive = c.nSipKeepAliveTime > 0;
}

// A feature with sub-switches for internal, incoming and outgoing calls is
// off when all three are.
void SwitchOffWithoutKinds(bool &bFeature, bool bInternal, bool bIncoming, bool bOutgoing, const char *sLog)
{
    if (bFeature && !bInternal && !bIncoming && !bOutgoing) {
        bFeature = false;
        LogChange(QLatin1StringView(sLog));
    }
}

void NormaliseClassification()
{
    TLoginConf &c = MyLoginConf;
    // Without any kind of manual classification every call is classified automatically.
    if (!c.bFoneClassificacaoAutoAct && !c.bFoneClassificacaoInternaAct && !c.bFoneClassificacaoEntranteAct &&
        !c.bFoneClassificacaoSainteAct) {
        c.bFoneClassificacaoAutoAct = true;
        LogChange(QStringLiteral("MyLoginConf.bFoneClassificacaoAutoAct will be enabled, because Internal, Incoming "
                                 "and Outgoing class is disabled..."));
    }
    // The opposite of the rule above: without any kind of call, this feature goes off instead of
    // on.
    SwitchOffWithoutKinds(c.bFoneQualificarChamadaAct, c.bFoneQualificarChamadaInternaAct,
                          c.bFoneQualificarChamadaEntranteAct, c.bFoneQualificarChamadaSainteAct,
                          "MyLoginConf.bFoneQualificarChamadaAct will be disabled, because Internal, Incoming and "
                          "Outgoing class is disabled...");
}

void DefaultWhenOutside(int &nLevel, const char *sName, int nDefault)
{
    // Both 0 and 10 are accepted; with a default of 5, a level of 11 becomes 5.
    if (nLevel < 0 || nLevel > 10)
        SetDefault(nLevel, sName, nDefault);
}

void SetAudioLevels()
{
    TLoginConf &c = MyLoginConf;
    if (c.bFoneControleAudioAct) {
        DefaultWhenOutside(c.nFoneControleAudioFone, "nFoneControleAudioFone", 5);
        DefaultWhenOutside(c.nFoneControleAudioMicrofone, "nFoneControleAudioMicrofone", 5);
        DefaultWhenOutside(c.nFoneControleAudioDTMF, "nFoneControleAudioDTMF", 5);
        DefaultWhenOutside(c.nFoneControleAudioRing, "nFoneControleAudioRing", 10);
    } else {
        // Without the audio control these two levels are fixed, whatever the row holds.
        c.nFoneControleAudioDTMF = 5;
        c.nFoneControleAudioRing = 10;
    }
    TTelephonyInfo &info = MyAppControl.MyTelephonyInfo;
    // Copied after the steps above, so that the telephony information receives the corrected
    // levels.
    info.nMicVol = c.nFoneControleAudioMicrofone;
    info.nSpkVol = c.nFoneControleAudioFone;
    info.nDTMFVol = c.nFoneControleAudioDTMF;
    info.nRingVol = c.nFoneControleAudioRing;
    info.bBlindTransferEnabled = true;
    info.bAttendedTransferEnabled = true;
    info.bSwappedTransferEnabled = true;
}

void NormaliseHistoryAndIntegrations()
{
    TLoginConf &c = MyLoginConf;
    // The size is held between 1 and 1000: 0 becomes 30, 5000 becomes 1000, and each replacement
    // is logged.
    if (c.nFoneAgenteHistoricoQtd <= 0)
        SetDefault(c.nFoneAgenteHistoricoQtd, "nFoneAgenteHistoricoQtd", 30);
    if (c.nFoneAgenteHistoricoQtd > 1000)
        SetDefault(c.nFoneAgenteHistoricoQtd, "nFoneAgenteHistoricoQtd", 1000);
    // The start, end and manual integrators are each judged by their own three switches, so one
    // can go off while the others stay on.
    SwitchOffWithoutKinds(c.bIntegradorStartPhoneAct, c.bIntegradorStartPhoneInternalAct,
                          c.bIntegradorStartPhoneIncomingAct, c.bIntegradorStartPhoneOutgoingAct,
                          "MyLoginConf.bIntegradorStartPhoneAct will be disabled, because Internal, Incoming and "
                          "Outgoing Integrator is disabled...");
    SwitchOffWithoutKinds(c.bIntegradorEndPhoneAct, c.bIntegradorEndPhoneInternalAct, c.bIntegradorEndPhoneIncomingAct,
                          c.bIntegradorEndPhoneOutgoingAct,
                          "MyLoginConf.bIntegradorEndPhoneAct will be disabled, because Internal, Incoming and "
                          "Outgoing Integrator is disabled...");
    SwitchOffWithoutKinds(c.bIntegradorManualPhoneAct, c.bIntegradorManualPhoneInternalAct,
                          c.bIntegradorManualPhoneIncomingAct, c.bIntegradorManualPhoneOutgoingAct,
                          "MyLoginConf.bIntegradorManualPhoneAct will be disabled, because Internal, Incoming and "
                          "Outgoing Integrator is disabled...");
}

} // namespace

namespace LoginNormalise {

void NormaliseTelephony()
{
    CheckSipAccount();
    NormaliseClassification();
    SetAudioLevels();
    NormaliseHistoryAndIntegrations();
}

} // namespace LoginNormalise
