/*
 * Answers SIP requests from the sets a test fills in, and keeps line state so later queries agree
 * with earlier requests. A request normally goes through did, which records its text and then
 * throws, refuses or accepts by operation name; a line is marked busy, held or recording only
 * after it accepts. Events run the other way: once deliverEachEventWhenEmitted has been called, a
 * signal the test emits also wakes the event door.
 */
#include "FakeSipUserAgent.h"

#include "platform/os/EventDoor.h"

#include <QMetaMethod>

#include <stdexcept>

void FakeSipUserAgent::deliverEachEventWhenEmitted()
{
    const QMetaObject &events = SipUserAgent::staticMetaObject;
    const QMetaMethod deliver = metaObject()->method(metaObject()->indexOfSlot("deliverWaitingEvents()"));
    // Starting at methodOffset takes only the signals SipUserAgent itself declares, not inherited
    // ones such as QObject's destroyed. Slots run in connection order, so the wake follows the
    // host's handlers only if those were connected first.
    for (int n = events.methodOffset(); n < events.methodCount(); ++n)
        if (events.method(n).methodType() == QMetaMethod::Signal)
            connect(this, events.method(n), this, deliver);
}

void FakeSipUserAgent::deliverWaitingEvents()
{
    EventDoor::Wake();
}

bool FakeSipUserAgent::did(const QString &call)
{
    // Recorded before the verdict, so refused and throwing attempts show too. Only the first word
    // is looked up: "holdLine 0" matches "holdLine". A throw leaves failure unchanged.
    calls << call;
    if (throwing.contains(call.section(' ', 0, 0)))
        throw std::runtime_error("stack failure");
    if (refused.contains(call.section(' ', 0, 0))) {
        failure = refusal;
        return false;
    }
    failure = SipFailure::None;
    return true;
}

QStringList FakeSipUserAgent::callsOf(const QString &prefix) const
{
    QStringList found;
    for (const QString &call : calls)
        if (call.startsWith(prefix))
            found << call;
    return found;
}

bool FakeSipUserAgent::initialize(const SipSettings &settings)
{
    calls << QString("initialize %1").arg(settings.listenPort);
    // A taken port returns before did and leaves one entry; otherwise "initialize 5070" is
    // followed by a bare "initialize".
    if (takenPorts.contains(settings.listenPort)) {
        failure = SipFailure::LocalPortTaken;
        return false;
    }
    if (!did("initialize"))
        return false;
    initialized = true;
    return true;
}

bool FakeSipUserAgent::connectCall(int line, const QString &uri, int inputDevice, int outputDevice)
{
    callDevices = {inputDevice, outputDevice};
    if (!did(QString("connectCall %1 %2").arg(line).arg(uri)))
        return false;
    busyLines.insert(line);
    return true;
}

bool FakeSipUserAgent::acceptCall(int line, const QString &callId, int inputDevice, int outputDevice)
{
    callDevices = {inputDevice, outputDevice};
    if (!did(QString("acceptCall %1 %2").arg(line).arg(callId)))
        return false;
    busyLines.insert(line);
    return true;
}

bool FakeSipUserAgent::disconnectCall(int line)
{
    if (!did(QString("disconnectCall %1").arg(line)))
        return false;
    busyLines.remove(line);
    recordingLines.remove(line);
    return true;
}

bool FakeSipUserAgent::holdLine(int line)
{
    // An accepting did resets failure to None, so inCall has to run after it for LineNotInCall to
    // last.
    if (!did(QString("holdLine %1").arg(line)) || !inCall(line))
        return false;
    heldLines.insert(line);
    return true;
}

bool FakeSipUserAgent::unholdLine(int line)
{
    if (!did(QString("unholdLine %1").arg(line)) || !inCall(line))
        return false;
    heldLines.remove(line);
    return true;
}

bool FakeSipUserAgent::startRecording(int line, const QString &wavPath)
{
    if (!did(QString("startRecording %1 %2").arg(line).arg(wavPath)))
        return false;
    recordingLines.insert(line);
    return true;
}

bool FakeSipUserAgent::stopRecording(int line)
{
    if (!did(QString("stopRecording %1").arg(line)))
        return false;
    recordingLines.remove(line);
    return true;
}

bool FakeSipUserAgent::inCall(int line)
{
    if (busyLines.contains(line))
        return true;
    failure = SipFailure::LineNotInCall;
    return false;
}

void FakeSipUserAgent::endCall(int line)
{
    busyLines.remove(line);
    heldLines.remove(line);
    recordingLines.remove(line);
    emit callEnded(line, SipCallEnd::Peer);
}
