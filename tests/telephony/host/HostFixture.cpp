/*
 * Gives each host test known global settings, a telephony controller and, on request, a host
 * driving a SIP agent. SetUp resets the shared records and creates the controller; the test then
 * calls StartHost or StartRegisteredHost before Ring, which emits through the host's agent.
 * CallHistory reads back only the log rows added since SetUp, and TearDown deletes the host before
 * the controller.
 */
#include "HostFixture.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/SipNotifyRing.h"
#include "core/records/TimerRecords.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QUrl>

void HostFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
    MyAppControl.MyPauseControl = TPauseControl{};
    MyAppControl.bInDND = false;
    MyAppControl.MyNotifications = TNotificationsInfo{};
    MyMainTimer = TMainTimer{};
    MyFilaChamadasAtivas = TFilaChamadasAtivas{1, {{QStringLiteral("700")}, {QStringLiteral("Sales")}}, QStringLiteral("700")};
    MyLojaConf = TLojaConf{1, {{QStringLiteral("ST1")}, {QStringLiteral("Store One")}}};
    MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/");
    MyAppInfo.nCountSIPMsgNotify = 0;
    SipNotifyRing::Reset(MySIPMsgNotifyFifo, true);
    MyLoginConf.sAgenteCod = QStringLiteral("1");
    MyLoginConf.bLogSIPAct = true;
    // Calls end in a wrap-up, so a test sees the ended call's values before
    // the classification resets them.
    MyLoginConf.bPausaPosAtendimentoAct = MyLoginConf.bPausaPosAtendimentoSainteAct =
        MyLoginConf.bPausaPosAtendimentoEntranteAct = MyLoginConf.bPausaPosAtendimentoInternaAct = true;
    MyLoginConf.sSipExten = QStringLiteral("1001");
    MyLoginConf.sSipSecret = QStringLiteral("s3cret");
    MyLoginConf.sSipProxyMaster = QStringLiteral("127.0.0.1");
    MyLoginConf.sSipProxySlave = QStringLiteral("127.0.0.2");
    MyLoginConf.sSipProxyCurrent = MyLoginConf.sSipProxyMaster;
    MyLoginConf.nSipPort = 5070;
    MyLoginConf.nRTPPort = 12000;
    MyLoginConf.bRegisterToProxy = true;
    MyLoginConf.nSipRegisterToProxyTime = 60;
    MyLoginConf.bSipEnableKeepAlive = false;
    MyLoginConf.bSipAvoidInvalidRequest = true;
    MyLoginConf.bFoneBringToFrontAct = false;
    MyLoginConf.MyCodecsInfo = TCodecsInfo{CODEC_G711ALAW, CODEC_G711ULAW, CODEC_NULL, CODEC_NULL, CODEC_NULL};
    MyLoginConf.tCallQOS = QOS_NONE;
    MyLoginConf.tMediaQOS = QOS_NONE;
    MyLoginConf.tDTMF = DTMF_OUTBAND;
    // The table may already hold rows, so the highest id marks where this test begins: with 40
    // here, CallHistory reads from 41. COALESCE gives 0 for an empty table, where MAX alone would
    // give NULL.
    sFirstRecord = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
    ValidateTelephony = new TValidateTelephony();
}

void HostFixture::TearDown()
{
    delete Vax;
    Vax = nullptr;
    delete ValidateTelephony;
    ValidateTelephony = nullptr;
    DevDatabaseFixture::TearDown();
}

void HostFixture::StartHost(std::unique_ptr<SipUserAgent> agent)
{
    if (!agent) {
        auto recording = std::make_unique<FakeSipUserAgent>();
        // A borrowed pointer, taken before the move hands ownership on. It stays unset when the
        // caller supplies an agent.
        fake = recording.get();
        agent = std::move(recording);
    }
    Vax = new TVax(std::move(agent));
    // Comes after the host is built, so that the host's own connections run before the wake.
    if (fake)
        fake->deliverEachEventWhenEmitted();
}

void HostFixture::StartRegisteredHost()
{
    StartHost();
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    emit fake->registered();
    ASSERT_EQ(Tel().tSIPState, STATE_ONLINE);
    // Drops the start-up requests, so a test's checks on calls see only what it caused itself.
    fake->calls.clear();
}

void HostFixture::Ring(const QString &sDisplayName, const QString &sUserName, const QString &sPeer)
{
    // The stack writes the user part of a URI escaped.
    const QString sUserPart = QString::fromLatin1(QUrl::toPercentEncoding(sUserName));
    // The user name goes out twice, plain as its own argument and escaped inside the URI, where a
    // "#" becomes "%23".
    emit Vax->Agent().incomingCall(QStringLiteral("call-1"), sDisplayName, sUserName,
                                   QStringLiteral("sip:") + sUserPart + QStringLiteral("@127.0.0.1:5060"),
                                   QStringLiteral("sip:1001@127.0.0.1"), sPeer);
}

QStringList HostFixture::CallHistory()
{
    StopBackgroundWork();
    QStringList vRecords;
    const QString sRows = QueryValue(
        QStringLiteral("SELECT GROUP_CONCAT(arguments ORDER BY id SEPARATOR '\\n') FROM tovi_kytagent_dev_call_log "
                       "WHERE proc_name = 'spLogAgentHistInsert' AND id > ") + sFirstRecord);
    // With no matching rows GROUP_CONCAT gives NULL; splitting an empty string would yield one
    // empty record instead of none.
    if (!sRows.isEmpty())
        vRecords = sRows.split(u'\n');
    return vRecords;
}
