#include "core/db/StatementRoundTrip.h"

#include "core/db/StatementConnection.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/db/RowsCopy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <exception>
#include <memory>
#include <semaphore>

namespace {

// Long enough that an answering database is waited for as it always was,
// with no event dispatched in the middle of the caller's work.
constexpr int nGraceMs = 150;

bool Lends(const DatabaseConnection &connection)
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && StatementConnection::IsKept(connection);
}

bool IsUserInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Close:
        return event.spontaneous();
    default:
        return false;
    }
}

// The user's input, refused while the wait's own event loop runs; a box a
// handler opens meanwhile runs a loop of its own and takes its input.
class InputRefusal : public QObject
{
public:
    explicit InputRefusal(int nWaitLevel) : nLevel(nWaitLevel)
    {
        QCoreApplication::instance()->installEventFilter(this);
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~InputRefusal() override
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (thread()->loopLevel() != nLevel || !IsUserInput(*event))
            return false;
        event->ignore();
        return true;
    }

private:
    const int nLevel;
};

void WaitAnswering(QThread &worker)
{
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    const InputRefusal refusal(QThread::currentThread()->loopLevel() + 1);
    if (!worker.isFinished())
        loop.exec();
}

} // namespace

namespace StatementRoundTrip {

void Run(DatabaseConnection &connection, const std::function<void()> &roundTrip)
{
    if (!Lends(connection)) {
        roundTrip();
        return;
    }
    QThread *home = QThread::currentThread();
    std::binary_semaphore lent(0);
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        lent.acquire();
        try {
            roundTrip();
        } catch (...) {
            failure = std::current_exception();
        }
        connection.MoveToThread(home);
    }));
    worker->start();
    if (!worker->isRunning() && !worker->isFinished()) {
        // The system refused the thread: the statement runs here, as it always did.
        roundTrip();
        return;
    }
    connection.MoveToThread(worker.get());
    lent.release();
    if (!worker->wait(QDeadlineTimer(nGraceMs)))
        WaitAnswering(*worker);
    // The program's end quits every event loop: the statement still ends first.
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

bool Select(DatabaseConnection &connection, DatabaseQuery &query)
{
    if (!Lends(connection))
        return query.Open();
    bool bOpened = false;
    RowsCopy rows;
    Run(connection, [&] {
        bOpened = query.Open();
        if (bOpened)
            rows = RowsCopy::Of(query.Rows());
    });
    if (bOpened)
        query.Serve(rows);
    return bOpened;
}

} // namespace StatementRoundTrip
