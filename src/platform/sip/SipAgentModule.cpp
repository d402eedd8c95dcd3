#include "platform/sip/SipAgentModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <future>
#include <mutex>

namespace {

using TCreateAgent = SipUserAgent *(*)();

struct Factory {
    TCreateAgent create = nullptr;
    QString sError;
};

// Beside the program, or where this build made it (for the test programs,
// which run from another folder).
QString ModulePath()
{
    const QString sBeside = QCoreApplication::applicationDirPath() + QStringLiteral("/" KYT_SIP_AGENT_NAME);
    return QFileInfo::exists(sBeside) ? sBeside : QStringLiteral(KYT_SIP_AGENT_BUILT);
}

Factory Load()
{
    // The library stays loaded when this handle goes.
    QLibrary module(ModulePath());
    if (!module.load())
        return {nullptr, module.errorString()};
    const auto create = reinterpret_cast<TCreateAgent>(module.resolve("KytCreateSipUserAgent"));
    return create ? Factory{create, {}} : Factory{nullptr, module.errorString()};
}

std::mutex loadLock;
std::shared_future<Factory> loading;

std::shared_future<Factory> Loading()
{
    const std::lock_guard<std::mutex> guard(loadLock);
    if (!loading.valid())
        loading = std::async(std::launch::async, Load).share();
    return loading;
}

} // namespace

namespace SipAgentModule {

void Preload()
{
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
