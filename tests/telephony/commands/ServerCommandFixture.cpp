/*
 * Feeds NOTIFY texts to a running host and reads back the acknowledgements it logs in the
 * database. SetUp registers the host before starting the channel, and TearDown stops the channel
 * before the host goes. Tests build a text with Command, pass it to Notify, then wait on the log.
 */
#include "ServerCommandFixture.h"

#include "telephony/commands/ServerCommandChannel.h"
#include "telephony/host/Vax.h"

#include <QDeadlineTimer>
#include <QTest>

void ServerCommandFixture::SetUp()
{
    HostFixture::SetUp();
    MyAppInfo.bIsRunning = true;
    StartRegisteredHost();
    ASSERT_TRUE(ServerCommandChannel::Start());
}

void ServerCommandFixture::TearDown()
{
    ServerCommandChannel::Stop();
    QTest::qWait(20);
    HostFixture::TearDown();
}

QString ServerCommandFixture::Command(const QString &sBody, const QString &sCallId)
{
    return QStringLiteral("NOTIFY sip:1001@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5060\r\n"
                          "From: \"Kyt\" <sip:kyt@127.0.0.1>;tag=9\r\nTo: <sip:1001@127.0.0.1>\r\nCall-ID: ") +
           sCallId + QStringLiteral("\r\nEvent: kyt-command\r\n\r\n") + sBody;
}

void ServerCommandFixture::Notify(const QString &sText, const QString &sPeer)
{
    emit Vax->Agent().notifyReceived(sText, sPeer);
}

QStringList ServerCommandFixture::Acknowledgements()
{
    // Only rows past sFirstRecord count, which keeps earlier tests' acknowledgements out.
    const QString sRows = QueryValue(
        QStringLiteral("SELECT COALESCE(GROUP_CONCAT(arguments ORDER BY id SEPARATOR '\\n'), '') FROM "
                       "tovi_kytagent_dev_call_log WHERE proc_name = 'spAPIUpdateResponse' AND id > ") +
        sFirstRecord);
    // Splitting an empty string would give one empty entry, counted as an acknowledgement.
    return sRows.isEmpty() ? QStringList() : sRows.split(QLatin1Char('\n'));
}

bool ServerCommandFixture::WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(5);
    // Asked once more, so a condition met during the last wait still counts.
    return condition();
}

QStringList ServerCommandFixture::WaitForAcknowledgements(int n)
{
    WaitUntil([&] { return Acknowledgements().size() >= n; });
    QTest::qWait(150);
    return Acknowledgements();
}
