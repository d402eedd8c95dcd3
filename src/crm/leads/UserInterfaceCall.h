#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>

// Queues call to the user-interface thread, from any thread.
inline void OnUserInterface(std::function<void()> call)
{
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}
