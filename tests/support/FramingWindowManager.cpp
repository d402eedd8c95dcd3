/*
 * Filters the application's events to compare where each parentless window or dialog was created
 * with its place when first exposed; one that moved in between is put at the corner, and the next
 * Move event for it is swallowed.
 */
#include "support/FramingWindowManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace {

bool Framed(const QWindow *window)
{
    const Qt::WindowType type = window->type();
    return !window->parent() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

FramingWindowManager::FramingWindowManager()
{
    QCoreApplication::instance()->installEventFilter(this);
}

FramingWindowManager::~FramingWindowManager()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FramingWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || !Framed(window))
        return false;
    switch (event->type()) {
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            vMadeAt.insert(window, window->position());
        else
            vMadeAt.remove(window);
        break;
    case QEvent::Expose:
        if (window->isExposed() && vMadeAt.contains(window) && vMadeAt.take(window) != window->position()) {
            // Made at (0, 0) and moved to (300, 200) before exposure, a window gets here. It is
            // marked first because the Move may arrive during setPosition.
            vReported.insert(window);
            window->setPosition(0, 0);
        }
        break;
    case QEvent::Move:
        return vReported.remove(window);
    default: break;
    }
    return false;
}
