#pragma once

#include <QCoreApplication>
#include <QThread>

#include <utility>

// Runs work on a thread of its own at the lowest priority; the thread object
// belongs to the user-interface thread and removes itself when the work ends.
// The work hands its outcome back with a queued call.
template <typename Work>
void RunInBackground(Work &&work)
{
    QThread *thread = QThread::create(std::forward<Work>(work));
    if (auto *app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowestPriority);
}
