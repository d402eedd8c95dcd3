#include "core/records/LoginGeneration.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<quint64> nCurrent{0};

} // namespace

namespace LoginGeneration {

quint64 Current()
{
    return nCurrent.load();
}

void Begin()
{
    ++nCurrent;
}

void Deliver(quint64 nLogin, std::function<void()> step)
{
    Deliver(nLogin, {}, std::move(step));
}

void Deliver(quint64 nLogin, std::function<bool()> stillOwner, std::function<void()> step)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [nLogin, stillOwner = std::move(stillOwner), step = std::move(step)] {
            if (nLogin == Current() && (!stillOwner || stillOwner()))
                step();
        }, Qt::QueuedConnection);
}

} // namespace LoginGeneration
