/*
 * Loads the agent module once, on a background thread, and makes user agents with the function
 * found in it; both entry points share one future, so the first caller starts the load and later
 * ones reuse its result.
 */
#include "platform/sip/SipAgentModule.h"

#include "platform/os/ProgramModule.h"

#include <future>
#include <mutex>

namespace {

using TCreateAgent = SipUserAgent *(*)();

struct Factory {
    TCreateAgent create = nullptr;
    QString sError;
};

Factory Load()
{
    Factory factory;
    factory.create = reinterpret_cast<TCreateAgent>(ProgramModule::Entry(
        ProgramModule::Path(KYT_SIP_AGENT_NAME, KYT_SIP_AGENT_BUILT), "KytCreateSipUserAgent", factory.sError));
    return factory;
}

std::mutex loadLock;
std::shared_future<Factory> loading;

std::shared_future<Factory> Loading()
{
    const std::lock_guard<std::mutex> guard(loadLock);
    // A failed load leaves the future valid too, so it is not tried again: later callers get the
    // same sError.
    if (!loading.valid())
        loading = std::async(std::launch::async, Load).share();
    return loading;
}

} // namespace

namespace SipAgentModule {

void Preload()
{
    // The copy returned here can be dropped without waiting for the thread, because the global
    // future still holds the shared state.
    Loading();
}

Loaded CreateAgent()
{
    const Factory &factory = Loading().get();
    if (!factory.create)
        return {nullptr, factory.sError};
    return {std::unique_ptr<SipUserAgent>(factory.create()), {}};
}

} // namespace SipAgentModule
