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
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [nLogin, step = std::move(step)] {
            if (nLogin == Current())
                step();
        }, Qt::QueuedConnection);
}

} // namespace LoginGeneration
