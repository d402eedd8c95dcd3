#include "core/log/RingDrain.h"

#include "core/records/Variables.h"

#include <QThread>

RingDrain::RingDrain(TFifo<QString> &ring, Append append) : source(ring), appendLines(std::move(append)) {}

RingDrain::PassResult RingDrain::WritePending()
{
    if (pending.empty())
        source.TakeAll(pending);
    if (pending.empty())
        return PassResult::Idle;
    if (!appendLines(pending))
        return PassResult::Failed;
    pending.clear();
    return PassResult::Wrote;
}

void RingDrain::WriteUntilStopped(const std::atomic<bool> &stopRequested)
{
    while (MyAppInfo.bIsRunning && !stopRequested) {
        switch (WritePending()) {
        case PassResult::Wrote:
            QThread::msleep(1);
            break;
        case PassResult::Idle:
            QThread::msleep(2);
            break;
        case PassResult::Failed:
            QThread::msleep(250); // the disk refused: keep the lines and try again shortly
            break;
        }
    }
}
