/*
 * Owns the single ring reader and wraps its start, its stop and a bounded wait. The reader is
 * built at the first start and kept after a stop, so a later start reuses the same object and the
 * post routine is registered once. The wait gets no signal from the reader; it compares the ring's
 * read and write positions under the ring's lock.
 */
#include "telephony/commands/ServerCommandChannel.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "telephony/commands/ServerCommandReader.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <thread>

namespace ServerCommandChannel {

namespace {

std::unique_ptr<TExecGetSIPMsgNOTIFYThread> reader;

}

bool Start()
{
    return guarded(QStringLiteral("TValidateTelephony.StartServerCommandReader"), LOG_TYPE_VALIDATE,
                   QStringLiteral("StartServerCommandReader Process."), false, [] {
        if (!reader) {
            reader = std::make_unique<TExecGetSIPMsgNOTIFYThread>(MySIPMsgNotifyFifo);
            // Its database connection must close while Qt's database registry
            // still exists, whoever ends the application.
            qAddPostRoutine(Stop);
        }
        reader->Start();
        return true;
    });
}

void Stop()
{
    if (reader)
        reader->Stop();
}

void WaitUntilHandedOn()
{
    // The reader looks at the ring every millisecond.
    constexpr auto tBound = std::chrono::milliseconds(250);
    const auto tUntil = std::chrono::steady_clock::now() + tBound;
    TSIPMsgNotifyFifo &ring = MySIPMsgNotifyFifo;
    for (;;) {
        {
            const std::lock_guard guard(ring.lock);
            // The reader moves nRP on only after handling the slot, still under this lock, so
            // equal positions mean that no text is half done.
            if (ring.nRP == ring.nWP)
                return;
        }
        if (!reader || std::chrono::steady_clock::now() >= tUntil)
            return;
        // The lock is released by now; sleeping with it held would keep the reader from emptying
        // the ring.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}
