#include "crm/contact_view/ContactViewPointer.h"

#include "core/util/Guard.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class ClickFilter : public QObject
{
public:
    ClickFilter(QWidget *control, std::function<void()> handler) : QObject(control), onClick(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            onClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick;
};

class ExitFilter : public QObject
{
public:
    ExitFilter(QWidget *control, QString sHandler, std::function<void()> handler)
        : QObject(control), sName(std::move(sHandler)), onExit(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ContactViewPointer::Handler(sName, onExit);
        return QObject::eventFilter(watched, event);
    }

private:
    QString sName;
    std::function<void()> onExit;
};

class HoverFilter : public QObject
{
public:
    HoverFilter(QWidget *control, QString sEnterName, std::function<void()> enter, QString sLeaveName,
                std::function<void()> leave)
        : QObject(control), sEnter(std::move(sEnterName)), sLeave(std::move(sLeaveName)), onEnter(std::move(enter)),
          onLeave(std::move(leave))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            ContactViewPointer::Handler(sEnter, onEnter);
        else if (event->type() == QEvent::Leave)
            ContactViewPointer::Handler(sLeave, onLeave);
        return QObject::eventFilter(watched, event);
    }

private:
    QString sEnter;
    QString sLeave;
    std::function<void()> onEnter;
    std::function<void()> onLeave;
};

} // namespace

namespace ContactViewPointer {

void Handler(const QString &sName, const std::function<void()> &body)
{
    guarded(QStringLiteral("TfrmPrincipal.") + sName, LOG_TYPE_APP, duringProcess(sName), false, [&] {
                body();
                return true;
            });
}

void OnClick(QWidget *control, std::function<void()> onClick)
{
    if (control)
        new ClickFilter(control, std::move(onClick));
}

void OnExit(QWidget *control, const QString &sName, std::function<void()> onExit)
{
    if (control)
        new ExitFilter(control, sName, std::move(onExit));
}

void OnHover(QWidget *control, const QString &sEnter, std::function<void()> onEnter, const QString &sLeave,
             std::function<void()> onLeave)
{
    if (control)
        new HoverFilter(control, sEnter, std::move(onEnter), sLeave, std::move(onLeave));
}

} // namespace ContactViewPointer
