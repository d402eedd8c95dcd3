#include "core/db/BackgroundWrite.h"

namespace {

thread_local QString sCurrentKey;

} // namespace

BackgroundWriteOrder::BackgroundWriteOrder(QString sKey) : sOuterKey(std::exchange(sCurrentKey, std::move(sKey))) {}

BackgroundWriteOrder::~BackgroundWriteOrder()
{
    sCurrentKey = std::move(sOuterKey);
}

QString BackgroundWriteOrder::Current()
{
    return sCurrentKey;
}
