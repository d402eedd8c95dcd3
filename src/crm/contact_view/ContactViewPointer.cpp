#include "crm/contact_view/ContactViewPointer.h"

#include "core/util/Guard.h"
#include "platform/ui/controls/ClickWatch.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {

// Watches one control for the view's handlers. A control being destroyed still
// sends events (a last leave, a focus out) after its own class is gone; its
// meta-object then reports a base class and the handlers, which reach into the
// control, are not run.
class ControlFilter : public QObject
{
public:
    explicit ControlFilter(QWidget *control) : QObject(control), controlType(control->metaObject())
    {
        control->installEventFilter(this);
    }

protected:
    bool Whole(const QObject *watched) const { return watched->metaObject() == controlType; }

private:
    const QMetaObject *controlType;
};

// Leaving a field for another control of the window; the focus going to the
// field's own menu or to another window is not leaving it.
class ExitFilter : public ControlFilter
{
public:
    ExitFilter(QWidget *control, QString sHandler, std::function<void()> handler)
        : ControlFilter(control), sName(std::move(sHandler)), onExit(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (Whole(watched) && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                ContactViewPointer::Handler(sName, onExit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString sName;
    std::function<void()> onExit;
};

class HoverFilter : public ControlFilter
{
public:
    HoverFilter(QWidget *control, QString sEnterName, std::function<void()> enter, QString sLeaveName,
                std::function<void()> leave)
        : ControlFilter(control), sEnter(std::move(sEnterName)), sLeave(std::move(sLeaveName)),
          onEnter(std::move(enter)), onLeave(std::move(leave))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!Whole(watched))
            return QObject::eventFilter(watched, event);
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
    ClickWatch::On(control, std::move(onClick));
}

// A click on a child that does not take it (a picture, a label) reaches the
// parent too; it is not the parent's.
void OnBareClick(QWidget *control, std::function<void()> onClick)
{
    ClickWatch::On(control, std::move(onClick), ClickWatch::BareArea);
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
