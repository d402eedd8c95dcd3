/*
 * Hands key presses and releases aimed at widgets of one window to OnKey through an
 * application-wide event filter; with OnKey empty, or for other events, delivery goes on as usual.
 */
#include "ui/shell/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget &mainWindow) : QObject(&mainWindow), window(mainWindow)
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && OnKey && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == &window)
        return OnKey(static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}
