/*
 * Shows a widget's tooltip through an application-wide filter, with a fixed long display time and
 * with its text made plain.
 */
#include "ui/shell/keys/HintTimings.h"

#include "platform/ui/controls/PlainText.h"
#include "platform/ui/look/ApplicationStyle.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int nHintHideMs = 1'000'000;

class LongHints : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto *widget = static_cast<QWidget *>(watched);
        // An empty tip goes on to the normal handling, which ignores the event so that a parent
        // can offer its own.
        if (widget->toolTip().isEmpty())
            return QObject::eventFilter(watched, event);
        // Hints hold names and texts from the database and the callers: shown as written.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), PlainText::ToolTip(widget->toolTip()),
                           widget, QRect(), nHintHideMs);
        // Keeps Qt from showing the same tip again with its default time.
        return true;
    }
};

} // namespace

void ApplyHintTimings(QObject *owner)
{
    ApplicationStyle::Install();
    qApp->installEventFilter(new LongHints(owner));
}
