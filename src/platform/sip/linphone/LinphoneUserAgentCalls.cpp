// Calls on the agent's lines, their events and their recording.

#include "platform/sip/linphone/LinphoneUserAgent.h"

#include "platform/sip/linphone/CallMediaSockets.h"
#include "platform/sip/linphone/LinphoneText.h"
#include "platform/sip/linphone/NotifyText.h"
#include "platform/sip/linphone/RecordingHeader.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace {

// Length in milliseconds of the tone that sendDtmf plays locally for a key.
constexpr int KeyToneMs = 120;
// Amplitude at full volume; setDtmfVolume scales 0..255 linearly onto 0..0.1, so a volume of 51
// gives 0.02.
constexpr float MaxKeyToneAmplitude = 0.1f;

}

// A target with a colon is taken as a complete URI; anything else becomes a user at the configured
// proxy, so "200" with proxy "pbx" turns into "sip:200@pbx". The result can be null, which callers
// must check and report as InvalidUri.
std::shared_ptr<linphone::Address> LinphoneUserAgent::addressOf(const QString &target) const
{
    const QString uri = target.contains(':') ? target : "sip:" + target + "@" + settings.proxy;
    return linphone::Factory::get()->createAddress(toStd(uri));
}

QString LinphoneUserAgent::newRecordingScratch(int line)
{
    return QString("%1/line%2-%3.wav").arg(scratchDir->path()).arg(line).arg(++recordingSerial);
}

bool LinphoneUserAgent::connectCall(int line, const QString &uri, int inputDevice, int outputDevice)
{
    if (!checkOpenLine(line))
        return false;
    // The stored call pointer is what marks a line busy. It stays set until disconnectCall or
    // handleLineCallEnd resets it.
    if (lines[line].call)
        return fail(SipFailure::LineBusy);
    auto address = addressOf(uri);
    if (!address)
        return fail(SipFailure::InvalidUri);
    chooseSoundCard();
    // Run without a call first, so that a device failure returns before any INVITE is sent; the
    // devices are applied again below to the call itself.
    if (!applyDevices(nullptr, inputDevice, outputDevice))
        return false;

    auto params = core->createCallParams(nullptr);
    params->enableVideo(false);
    // The record file is fixed in the call parameters, before anyone has asked for a recording.
    // Every call therefore gets a scratch path, and finishRecording later moves the file to the
    // path the caller chose.
    lines[line].recordingScratch = newRecordingScratch(line);
    params->setRecordFile(toStd(lines[line].recordingScratch));
    auto call = core->inviteAddressWithParams(address, params);
    if (!call)
        return fail(SipFailure::ConnectRequestFailed);
    CallMediaSockets::RefuseSharing(call);
    applyDevices(call, inputDevice, outputDevice);
    // Set only after the invite has succeeded, so the failure returns above leave the line free.
    lines[line].call = call;
    lines[line].connectedReported = false;
    // A hold or transfer still queued from an earlier call on this line must not be sent on the
    // new one.
    lines[line].forgetPending();
    return succeed();
}

bool LinphoneUserAgent::acceptCall(int line, const QString &callId, int inputDevice, int outputDevice)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].call)
        return fail(SipFailure::LineBusy);
    // The id is the key under which handleCallState stored the call when it arrived. The entry
    // stays until the accept has succeeded, so the call can still be rejected or accepted again
    // after a failure here.
    auto call = ringingCalls.value(callId);
    if (!call)
        return fail(abandonedCalls.contains(callId) ? SipFailure::CallerGaveUp : SipFailure::InvalidValue);
    chooseSoundCard();
    if (!applyDevices(call, inputDevice, outputDevice))
        return false;

    auto params = core->createCallParams(call);
    params->enableVideo(false);
    lines[line].recordingScratch = newRecordingScratch(line);
    params->setRecordFile(toStd(lines[line].recordingScratch));
    // The library reports the connection from inside the accept.
    lines[line].call = call;
    // Must be cleared before the accept: the Connected state handled inside it sets the flag and
    // posts the signal. Clearing it afterwards would make the call look as if it had never
    // connected when it ends.
    lines[line].connectedReported = false;
    lines[line].forgetPending();
    if (call->acceptWithParams(params) != linphone::Status(0)) {
        // Undoes the assignment made for the accept, so the line is free again.
        lines[line].call.reset();
        return fail(SipFailure::ConnectRequestFailed);
    }
    ringingCalls.remove(callId);
    post([this, callId] { emit incomingCallRingingStopped(callId); });
    return succeed();
}

bool LinphoneUserAgent::rejectCall(const QString &callId)
{
    if (!checkInitialized())
        return false;
    // Taken out before the decline, so that the end of the call finds no entry in
    // handleIncomingCallEnd. Otherwise the call would count as abandoned and its ringing would be
    // reported as stopped twice.
    auto call = ringingCalls.take(callId);
    if (!call)
        return fail(abandonedCalls.contains(callId) ? SipFailure::CallerGaveUp : SipFailure::InvalidValue);
    call->decline(linphone::Reason::Declined);
    post([this, callId] { emit incomingCallRingingStopped(callId); });
    return succeed();
}

// Hanging up a line without a call counts as success. The line is free afterwards even when the
// library refuses to terminate the call.
bool LinphoneUserAgent::disconnectCall(int line)
{
    if (!checkOpenLine(line))
        return false;
    auto call = lines[line].call;
    if (!call)
        return succeed();
    // Comes before the reset below, because stopping the recorder needs the call that the line
    // still holds.
    finishRecording(line);
    // Released before terminate, so the resulting End state no longer belongs to a line and
    // callEnded is not raised for a hang-up requested here. The local pointer keeps the call alive
    // for the checks that follow.
    lines[line].call.reset();
    if (call->getState() != linphone::Call::State::End && call->getState() != linphone::Call::State::Released
        && call->getState() != linphone::Call::State::Error && call->terminate() != linphone::Status(0))
        return fail(SipFailure::DisconnectRequestFailed);
    return succeed();
}

bool LinphoneUserAgent::isLineBusy(int line) const
{
    // The range is tested before the line is read, so any number may be passed. Posted events rely
    // on this, since the line may have changed by the time they run.
    return core && line >= 0 && line < static_cast<int>(lines.size()) && lines[line].call;
}

namespace {

// A call whose session is being renegotiated: the library takes no pause or
// resume until that is through.
bool IsRenegotiating(linphone::Call::State state)
{
    using State = linphone::Call::State;
    return state == State::Pausing || state == State::Resuming || state == State::Updating
           || state == State::UpdatedByRemote || state == State::Connected;
}

} // namespace

bool LinphoneUserAgent::holdLine(int line)
{
    return changeHold(line, true);
}

bool LinphoneUserAgent::unholdLine(int line)
{
    return changeHold(line, false);
}

// Shared by holdLine and unholdLine. Success means that the line is already in the wanted state,
// that the library took the request, or that it was queued until the renegotiation is through.
bool LinphoneUserAgent::changeHold(int line, bool hold)
{
    if (!checkLineInCall(line))
        return false;
    // Holding plays the library's hold tone and resuming restarts the media.
    chooseSoundCard();
    SipLine &sipLine = lines[line];
    // A line that talks in the three-party mix leaves it before it is held;
    // the library holds a call it takes out of the mix (1 when it did).
    if (hold && conference && sipLine.call->getConference() == conference) {
        auto participant = conference->findParticipant(sipLine.call->getRemoteAddress());
        if (!participant || conference->removeParticipant(participant) < 0)
            return fail(SipFailure::LineNotInCall);
    }
    // Read after the call has left the mix: if that already put it on hold, the comparison below
    // returns without a second pause.
    const auto state = sipLine.call->getState();
    const bool held = state == linphone::Call::State::Paused || state == linphone::Call::State::Pausing;
    // The latest wish replaces a queued one. If a hold was queued while the call was Resuming and
    // an unhold follows, the queued hold is dropped here and the unhold succeeds at once, as the
    // call does not count as held.
    sipLine.pendingHold.reset();
    if (held == hold)
        return succeed();
    if ((hold ? sipLine.call->pause() : sipLine.call->resume()) == linphone::Status(0))
        return succeed();
    // The agent may switch lines faster than the peers answer a re-INVITE.
    if (IsRenegotiating(state)) {
        // Sent by sendPendingHold when the call next reaches StreamsRunning or Paused.
        sipLine.pendingHold = hold;
        return succeed();
    }
    return fail(SipFailure::LineNotInCall);
}

void LinphoneUserAgent::sendPendingHold(int line)
{
    // Calls that are on no line arrive here with a negative line number.
    if (line < 0 || !lines[line].pendingHold)
        return;
    const bool hold = *lines[line].pendingHold;
    // Posted, so the library is not asked for a pause or resume from inside its own state
    // callback. The line is checked again because the call may have ended meanwhile; changeHold
    // clears the queued wish.
    post([this, line, hold] {
        if (isLineBusy(line))
            changeHold(line, hold);
    });
}

bool LinphoneUserAgent::isLineOnHold(int line) const
{
    if (!isLineBusy(line))
        return false;
    const auto state = lines[line].call->getState();
    // Pausing counts as held before the peer has answered. A hold placed by the remote side does
    // not count.
    return state == linphone::Call::State::Paused || state == linphone::Call::State::Pausing;
}

bool LinphoneUserAgent::transferCall(int line, const QString &target)
{
    // Success only means that the library took the transfer request. Its outcome arrives later
    // through handleTransferState.
    if (!checkLineInCall(line))
        return false;
    auto address = addressOf(target);
    if (!address)
        return fail(SipFailure::InvalidUri);
    return lines[line].call->transferTo(address) == linphone::Status(0) ? succeed()
                                                                        : fail(SipFailure::ConnectRequestFailed);
}

bool LinphoneUserAgent::transferLineToLine(int line, int otherLine)
{
    if (!checkLineInCall(line) || !checkLineInCall(otherLine))
        return false;
    if (line == otherLine)
        return fail(SipFailure::InvalidLine);
    // The agent may join the parties before the peers have answered the
    // re-INVITEs of the three-party talk.
    if (IsRenegotiating(lines[line].call->getState())) {
        // The caller gets success before any REFER has gone out; a later failure to send it is
        // raised as transferFailed.
        lines[line].pendingTransferTo = otherLine;
        return succeed();
    }
    return lines[line].call->transferToAnother(lines[otherLine].call) == linphone::Status(0)
               ? succeed()
               : fail(SipFailure::ConnectRequestFailed);
}

void LinphoneUserAgent::sendPendingTransfer(int line)
{
    if (line < 0 || lines[line].pendingTransferTo < 0)
        return;
    // Posted after a pending hold, so it sees the state that hold has brought about. When the call
    // is renegotiating again the target line stays queued, and the next StreamsRunning or Paused
    // tries once more.
    post([this, line] {
        // A pending hold sent first starts another re-INVITE: the REFER waits for it too.
        if (!isLineBusy(line) || IsRenegotiating(lines[line].call->getState()))
            return;
        // Cleared as it is read, so a later state change does not send the same transfer again.
        const int otherLine = std::exchange(lines[line].pendingTransferTo, -1);
        // The join's outcome is awaited: a REFER that cannot go is its failure.
        if (otherLine < 0 || !isLineBusy(otherLine)
            || lines[line].call->transferToAnother(lines[otherLine].call) != linphone::Status(0))
            emit transferFailed(line, 0, QString());
    });
}

bool LinphoneUserAgent::joinLines(int firstLine, int secondLine)
{
    if (!checkLineInCall(firstLine) || !checkLineInCall(secondLine))
        return false;
    if (firstLine == secondLine)
        return fail(SipFailure::InvalidLine);
    // The library's conference needs the Contact a registration gives; without
    // one it crashes when a joined call ends.
    if (!account->getContactAddress())
        return fail(SipFailure::NotInitialized);
    // A conference that is still alive is reused; handleConferenceState drops the pointer once it
    // has ended.
    if (!conference) {
        auto params = core->createConferenceParams();
        // The agent takes part in the mix too, which makes it a three-party talk.
        params->enableLocalParticipant(true);
        params->enableVideo(false);
        conference = core->createConferenceWithParams(params);
        if (!conference)
            return fail(SipFailure::ConnectRequestFailed);
    }
    // The held call goes in last: resuming it must not put the other on hold.
    const bool firstHeld = isLineOnHold(firstLine);
    // With the first line held and the second talking, the order is second, then first; with
    // neither held it is first, then second.
    for (int line : {firstHeld ? secondLine : firstLine, firstHeld ? firstLine : secondLine}) {
        // A call already in the mix is skipped, so joining the same lines again succeeds.
        if (lines[line].call->getConference() == conference)
            continue;
        // This call answers true (1) when the call was added.
        if (!conference->addParticipant(lines[line].call))
            return fail(SipFailure::ConnectRequestFailed);
    }
    return succeed();
}

// The digits go to the peer as one string, but only the last is played locally: "12#" sounds as
// "#". Reading the last digit relies on the check that rejects an empty string.
bool LinphoneUserAgent::sendDtmf(int line, const QString &digits)
{
    if (!checkLineInCall(line))
        return false;
    static const QString Allowed = "0123456789*#ABCDabcd";
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return Allowed.contains(c); }))
        return fail(SipFailure::InvalidValue);
    if (lines[line].call->sendDtmfs(toStd(digits.toUpper())) != linphone::Status(0))
        return fail(SipFailure::LineNotInCall);
    // The agent hears the key pressed, unless the key tones are silenced.
    if (dtmfVolume > 0)
        core->playDtmf(digits.back().toUpper().toLatin1(), KeyToneMs);
    return succeed();
}

bool LinphoneUserAgent::setDtmfVolume(int volume)
{
    if (!checkInitialized())
        return false;
    if (volume < 0 || volume > 255)
        return fail(SipFailure::InvalidValue);
    // Kept besides the library setting because sendDtmf plays no local tone at all when it is 0.
    dtmfVolume = volume;
    // The level of the tone generator the library starts for local tones.
    core->getConfig()->setFloat("sound", "dtmf_player_amp", MaxKeyToneAmplitude * static_cast<float>(volume) / 255.0f);
    return succeed();
}

bool LinphoneUserAgent::setDtmfMode(SipDtmfMode mode)
{
    if (!checkInitialized())
        return false;
    dtmfMode = mode;
    // Exactly one of the two methods is on: SIP INFO for SipInfo, RFC 2833 for every other mode,
    // Automatic included.
    core->setUseInfoForDtmf(mode == SipDtmfMode::SipInfo);
    core->setUseRfc2833ForDtmf(mode != SipDtmfMode::SipInfo);
    applyCodecs();
    return succeed();
}

void LinphoneUserAgent::handleCallState(const std::shared_ptr<linphone::Call> &call, linphone::Call::State state)
{
    using State = linphone::Call::State;
    // Negative for a call that no line holds, such as one still ringing in; the cases below test
    // for it.
    const int line = lineOf(call);
    // The media sockets are bound as the call is made or arrives, and made
    // again when the call's media change.
    if (state != State::End && state != State::Released && state != State::Error)
        CallMediaSockets::RefuseSharing(call);

    switch (state) {
    case State::IncomingReceived: {
        const QString callId = fromStd(call->getCallLog()->getCallId());
        auto remote = call->getRemoteAddress();
        auto to = call->getToAddress();
        // From here on acceptCall and rejectCall can find the call by its id.
        ringingCalls.insert(callId, call);
        const QString displayName = fromStd(remote->getDisplayName());
        const QString userName = fromStd(remote->getUsername());
        const QString fromUri = fromStd(remote->asStringUriOnly());
        const QString toUri = to ? fromStd(to->asStringUriOnly()) : QString();
        auto remoteParams = call->getRemoteParams();
        const QString peer = remoteParams ? NotifyText::peerFromVia(fromStd(remoteParams->getCustomHeader("Via")))
                                          : QString();
        // The lambda captures finished strings, as it runs after this callback has returned. The
        // order of the two posts lets listeners learn of the call before its ringing starts.
        post([=, this] { emit incomingCall(callId, displayName, userName, fromUri, toUri, peer); });
        post([this, callId] { emit incomingCallRingingStarted(callId); });
        break;
    }
    case State::OutgoingRinging:
        if (line >= 0)
            post([this, line] { emit provisionalResponse(line, 180, "Ringing"); });
        break;
    case State::OutgoingEarlyMedia:
        if (line >= 0)
            post([this, line] { emit provisionalResponse(line, 183, "Session Progress"); });
        break;
    case State::Connected:
        if (line >= 0 && !lines[line].connectedReported) {
            // Reports the connection once per call, and later tells handleLineCallEnd whether the
            // call was ever talking.
            lines[line].connectedReported = true;
            post([this, line] { emit connected(line); });
        }
        break;
    case State::StreamsRunning:
        // Applied whenever streams start, so that a call set up or resumed while the speaker is
        // muted is silent as well.
        if (speakerMuted)
            call->setSpeakerMuted(true);
        // Starts a recording that startRecording could only note because no media were running
        // yet.
        if (line >= 0 && !lines[line].recordingTarget.isEmpty())
            call->startRecording();
        // The hold goes before the transfer, since sendPendingTransfer waits for a renegotiation
        // that the hold may start.
        sendPendingHold(line);
        sendPendingTransfer(line);
        break;
    case State::Paused:
        sendPendingHold(line);
        sendPendingTransfer(line);
        break;
    case State::Error:
    case State::End:
        if (line >= 0)
            handleLineCallEnd(line, state);
        else
            handleIncomingCallEnd(call);
        break;
    default:
        break;
    }
}

void LinphoneUserAgent::handleIncomingCallEnd(const std::shared_ptr<linphone::Call> &call)
{
    // Accepted and rejected calls have left the map, so the lookup gives an empty id and nothing
    // is reported for them.
    const QString callId = ringingCalls.key(call);
    if (callId.isEmpty())
        return;
    ringingCalls.remove(callId);
    // Remembered so that a late accept or reject fails with CallerGaveUp instead of InvalidValue.
    abandonedCalls.insert(callId);
    post([this, callId] { emit incomingCallRingingStopped(callId); });
}

namespace {

// The stack ends a call by itself when its media stop coming or a request of
// the call gets no answer; a peer's BYE leaves either no error or the cause
// its Reason header gives (mostly Q.850).
bool EndedByStack(const std::shared_ptr<const linphone::ErrorInfo> &error)
{
    // A cause taken from a Reason header carries another protocol name, such as Q.850, and so
    // counts as the peer's hang-up.
    if (!error || error->getProtocol() != "SIP")
        return false;
    const linphone::Reason reason = error->getReason();
    return reason == linphone::Reason::IOError || reason == linphone::Reason::NoResponse;
}

} // namespace

void LinphoneUserAgent::handleLineCallEnd(int line, linphone::Call::State state)
{
    // This copy keeps the call usable for its direction after the line has let go of it.
    auto call = lines[line].call;
    auto error = call->getErrorInfo();
    const int status = error ? error->getProtocolCode() : 0;
    const QString reason = error ? fromStd(error->getPhrase()) : QString();
    // Read before the flag is cleared below, because the choice of signal depends on it.
    const bool wasConnected = lines[line].connectedReported;
    finishRecording(line);
    lines[line].call.reset();
    lines[line].connectedReported = false;
    lines[line].forgetPending();

    // A dialled call that never connected ends with the peer's final answer;
    // a call that was talking ends with a hang-up, the peer's or the stack's.
    if (!wasConnected && call->getDir() == linphone::Call::Dir::Outgoing && status >= 300) {
        // For example, a dialled number that answers 486 ends here and is raised as
        // requestFailureResponse.
        reportFailure(line, status, reason);
    } else if (state == linphone::Call::State::End || wasConnected) {
        const SipCallEnd by = EndedByStack(error) ? SipCallEnd::Stack : SipCallEnd::Peer;
        post([this, line, by] { emit callEnded(line, by); });
    } else {
        // Left for a call that failed with Error before it connected and has no final answer of
        // 300 or above to a dialled call, such as an outgoing call with status 0.
        reportFailure(line, status, reason);
    }
}

void LinphoneUserAgent::reportFailure(int line, int statusCode, const QString &reason)
{
    // 486 goes out as a request failure, 503 as a server failure and 603 as a general failure. A
    // status of 0, meaning no answer code is known, is grouped with the server failures.
    post([=, this] {
        if (statusCode >= 600)
            emit generalFailureResponse(line, statusCode, reason);
        else if (statusCode >= 500 || statusCode <= 0)
            emit serverFailureResponse(line, statusCode, reason);
        else
            emit requestFailureResponse(line, statusCode, reason);
    });
}

void LinphoneUserAgent::handleDtmf(const std::shared_ptr<linphone::Call> &call, int dtmf)
{
    const int line = lineOf(call);
    // The number is used as a character code, so 53 is raised as the digit 5.
    if (line >= 0)
        post([this, line, dtmf] { emit dtmfReceived(line, QChar(dtmf)); });
}

void LinphoneUserAgent::handleTransferState(const std::shared_ptr<linphone::Call> &call, linphone::Call::State state)
{
    // The line is that of the call being transferred, while the state describes the progress of
    // the new call at the transfer target.
    const int line = lineOf(call);
    if (line >= 0 && state == linphone::Call::State::Connected) {
        post([=, this] { emit transferSucceeded(line); });
        return;
    }
    // The library says nothing of the 202 itself: the subscription's first
    // NOTIFY ("100 Trying") is what moves the transfer on.
    if (line >= 0 && state == linphone::Call::State::OutgoingProgress) {
        post([=, this] { emit transferAccepted(line); });
        return;
    }
    if (line < 0 || state != linphone::Call::State::Error)
        return;
    auto error = call->getErrorInfo();
    const int status = error ? error->getProtocolCode() : 0;
    const QString reason = error ? fromStd(error->getPhrase()) : QString();
    post([=, this] { emit transferFailed(line, status, reason); });
}

// The library ends a conference once fewer than two calls are left in it; the
// next join starts a new one.
void LinphoneUserAgent::handleConferenceState(const std::shared_ptr<linphone::Conference> &changed,
                                              linphone::Conference::State state)
{
    using State = linphone::Conference::State;
    // The comparison keeps a late report about an earlier conference from dropping the current
    // one.
    if (changed == conference
        && (state == State::Terminated || state == State::Deleted || state == State::CreationFailed))
        conference.reset();
}

void LinphoneUserAgent::handleNotify(const std::shared_ptr<linphone::Event> &event,
                                     const std::shared_ptr<const linphone::Content> &body)
{
    // Both texts are taken out of the event now, so the posted signal needs neither the event nor
    // its body.
    const QString message = NotifyText::message(event, body);
    const QString peer = NotifyText::peer(event);
    post([=, this] { emit notifyReceived(message, peer); });
}

// ---------------------------------------------------------------- recording

bool LinphoneUserAgent::startRecording(int line, const QString &wavPath)
{
    if (!checkLineInCall(line))
        return false;
    if (wavPath.isEmpty())
        return fail(SipFailure::WaveFileNotOpened);
    {
        // Tests that the path can be written before success is promised. This creates the file or
        // empties an existing one, and closes it at the end of the block.
        QFile target(wavPath);
        if (!target.open(QIODevice::WriteOnly))
            return fail(SipFailure::WaveFileNotOpened);
    }
    // A line has one scratch file per call, so a recording under way is closed and moved to its
    // own target before the new one replaces it.
    if (!lines[line].recordingTarget.isEmpty())
        finishRecording(line);
    // A non-empty target is what marks the line as recording. Without running streams the recorder
    // starts later, when handleCallState sees StreamsRunning.
    lines[line].recordingTarget = wavPath;
    if (lines[line].call->getState() == linphone::Call::State::StreamsRunning)
        lines[line].call->startRecording();
    return succeed();
}

bool LinphoneUserAgent::stopRecording(int line)
{
    if (!checkOpenLine(line))
        return false;
    if (lines[line].recordingTarget.isEmpty())
        return succeed();
    // Copied because finishRecording clears the line's target, and the path is still needed to
    // judge the result.
    const QString target = lines[line].recordingTarget;
    finishRecording(line);
    return QFile::exists(target) ? succeed() : fail(SipFailure::WaveWriteFailed);
}

bool LinphoneUserAgent::isRecording(int line) const
{
    // Also true while a requested recording is still waiting for the media to start.
    return core && line >= 0 && line < static_cast<int>(lines.size()) && !lines[line].recordingTarget.isEmpty();
}

// The library writes the WAV header when its recorder closes; only then is the
// file moved to where the caller wants it.
void LinphoneUserAgent::finishRecording(int line)
{
    SipLine &current = lines[line];
    if (current.recordingTarget.isEmpty())
        return;
    if (current.call)
        current.call->stopRecording();
    // QFile::rename does not overwrite, and startRecording has already created a file at this
    // path.
    QFile::remove(current.recordingTarget);
    // The copy is the fallback when the file cannot be moved.
    if (!QFile::rename(current.recordingScratch, current.recordingTarget))
        QFile::copy(current.recordingScratch, current.recordingTarget);
    RecordingHeader::MatchSizesToFile(current.recordingTarget);
    // Cleared last, since the steps above need the path; from here on the line no longer counts as
    // recording.
    current.recordingTarget.clear();
}
