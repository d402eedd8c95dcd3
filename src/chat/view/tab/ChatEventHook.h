#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Runs the action for every event of one kind the watched object receives;
// lives as long as the watched object and lets the event go on.
class ChatEventHook : public QObject
{
public:
    ChatEventHook(QObject *watched, QEvent::Type tEventType, std::function<void()> onEvent)
        : QObject(watched), tType(tEventType), action(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == tType)
            action();
        return false;
    }

private:
    const QEvent::Type tType;
    const std::function<void()> action;
};
