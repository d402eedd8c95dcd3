#include "ui/shell/keys/HintTimings.h"

#include "platform/ui/controls/PlainText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int nHintHideMs = 1'000'000;

class NoHintPauseStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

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
        if (widget->toolTip().isEmpty())
            return QObject::eventFilter(watched, event);
        // Hints hold names and texts from the database and the callers: shown as written.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), PlainText::ToolTip(widget->toolTip()),
                           widget, QRect(), nHintHideMs);
        return true;
    }
};

} // namespace

void ApplyHintTimings(QObject *owner)
{
    // The style is the application's: set once however many windows are made.
    static bool bStyleSet = false;
    if (!bStyleSet) {
        QApplication::setStyle(new NoHintPauseStyle);
        bStyleSet = true;
    }
    qApp->installEventFilter(new LongHints(owner));
}
