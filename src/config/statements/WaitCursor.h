#pragma once

#include <QApplication>
#include <QThread>

// The database-wait cursor while a statement runs, only where there is a
// screen to show it and only from the user-interface thread: a read on a
// thread of its own leaves the cursor alone.
class WaitCursor
{
public:
    WaitCursor()
        : bShown(qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr &&
                 QThread::currentThread() == QCoreApplication::instance()->thread())
    {
        if (bShown)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (bShown)
            QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool bShown;
};
