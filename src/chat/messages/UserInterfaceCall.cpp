#include "chat/messages/UserInterfaceCall.h"

#include <QCoreApplication>
#include <QThread>

void RunOnUserInterfaceThread(const std::function<void()> &call)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(app, call, Qt::BlockingQueuedConnection);
}
