/*
 * Passes the core's callbacks straight to the handle methods of LinphoneUserAgent, leaving out the
 * arguments those do not take. A handler therefore runs on the thread that iterates the core, and
 * the library waits for it to return. Signals should not be emitted from here:
 * handleRegistrationState, for one, queues them with post(), and LinphoneUserAgent::iterate() runs
 * the queue once the core's own iterate() is done.
 */
#include "platform/sip/linphone/LinphoneCoreEvents.h"

#include "platform/sip/linphone/LinphoneUserAgent.h"

LinphoneCoreEvents::LinphoneCoreEvents(LinphoneUserAgent &agent)
    : target(agent)
{
}

void LinphoneCoreEvents::onCallStateChanged(const std::shared_ptr<linphone::Core> &,
                                            const std::shared_ptr<linphone::Call> &call,
                                            linphone::Call::State state, const std::string &)
{
    target.handleCallState(call, state);
}

// Called for whichever account changed; the handler ignores those other than the agent's own. The
// message is left out because the handler reads status and phrase from the account's error info.
void LinphoneCoreEvents::onAccountRegistrationStateChanged(const std::shared_ptr<linphone::Core> &,
                                                           const std::shared_ptr<linphone::Account> &account,
                                                           linphone::RegistrationState state,
                                                           const std::string &)
{
    target.handleRegistrationState(account, state);
}

// The digit comes as its ASCII code, so the key 5 arrives as 53.
void LinphoneCoreEvents::onDtmfReceived(const std::shared_ptr<linphone::Core> &,
                                        const std::shared_ptr<linphone::Call> &call, int dtmf)
{
    target.handleDtmf(call, dtmf);
}

// The state is that of the far end's new call to the transfer target, not the state of the
// transferred call itself.
void LinphoneCoreEvents::onTransferStateChanged(const std::shared_ptr<linphone::Core> &,
                                                const std::shared_ptr<linphone::Call> &transferred,
                                                linphone::Call::State state)
{
    target.handleTransferState(transferred, state);
}

void LinphoneCoreEvents::onNotifyReceived(const std::shared_ptr<linphone::Core> &,
                                          const std::shared_ptr<linphone::Event> &event,
                                          const std::string &,
                                          const std::shared_ptr<const linphone::Content> &body)
{
    target.handleNotify(event, body);
}

void LinphoneCoreEvents::onConferenceStateChanged(const std::shared_ptr<linphone::Core> &,
                                                  const std::shared_ptr<linphone::Conference> &conference,
                                                  linphone::Conference::State state)
{
    target.handleConferenceState(conference, state);
}
