/*
 * Declares the listener through which the linphone core reports call, registration, DTMF,
 * transfer, conference and NOTIFY events to the user agent. LinphoneUserAgent::initialize()
 * creates it and adds it before the core starts, so that events of the start itself are heard.
 * uninitialize() removes it only after the core has stopped, so callbacks can still arrive while
 * calls are being terminated.
 */
#pragma once

#include <linphone++/core_listener.hh>

class LinphoneUserAgent;

// Hands the core's callbacks to the user agent; they run inside Core::iterate().
class LinphoneCoreEvents : public linphone::CoreListener
{
public:
    explicit LinphoneCoreEvents(LinphoneUserAgent &agent);

    // The signatures have to match CoreListener exactly: override makes a mismatch a compile
    // error, where otherwise the library would go on calling its own empty default.
    void onCallStateChanged(const std::shared_ptr<linphone::Core> &core,
                            const std::shared_ptr<linphone::Call> &call, linphone::Call::State state,
                            const std::string &message) override;
    void onAccountRegistrationStateChanged(const std::shared_ptr<linphone::Core> &core,
                                           const std::shared_ptr<linphone::Account> &account,
                                           linphone::RegistrationState state,
                                           const std::string &message) override;
    void onDtmfReceived(const std::shared_ptr<linphone::Core> &core,
                        const std::shared_ptr<linphone::Call> &call, int dtmf) override;
    void onTransferStateChanged(const std::shared_ptr<linphone::Core> &core,
                                const std::shared_ptr<linphone::Call> &transferred,
                                linphone::Call::State state) override;
    void onConferenceStateChanged(const std::shared_ptr<linphone::Core> &core,
                                  const std::shared_ptr<linphone::Conference> &conference,
                                  linphone::Conference::State state) override;
    void onNotifyReceived(const std::shared_ptr<linphone::Core> &core,
                          const std::shared_ptr<linphone::Event> &event, const std::string &notifiedEvent,
                          const std::shared_ptr<const linphone::Content> &body) override;

private:
    // Not owned: the agent holds this listener and must outlive its time on the core, which its
    // destructor ensures by calling uninitialize().
    LinphoneUserAgent &target;
};
