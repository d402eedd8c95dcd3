#include "core/db/BackgroundWrite.h"

#include "platform/os/NestedLoop.h"

namespace {

thread_local QString sCurrentKey;

QString &CurrentKey()
{
    return sCurrentKey;
}

} // namespace

BackgroundWriteOrder::BackgroundWriteOrder(QString sKey) : sOuterKey(std::exchange(sCurrentKey, std::move(sKey)))
{
    // The writes of what a box's loop runs meanwhile keep an order of their own.
    NestedLoop::PutAsideInEveryLoop(CurrentKey);
}

BackgroundWriteOrder::~BackgroundWriteOrder()
{
    sCurrentKey = std::move(sOuterKey);
}

QString BackgroundWriteOrder::Current()
{
    return sCurrentKey;
}
