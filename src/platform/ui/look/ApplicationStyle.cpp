/*
 * Wraps the desktop's style in a proxy that answers two hints itself and adjusts calendars as they
 * are polished, and sets it on the application.
 */
#include "platform/ui/look/ApplicationStyle.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QProxyStyle>

namespace {

class ProgramStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // For the popup hint 0 means no, for the delay no milliseconds; every other hint goes to
        // the base style.
        if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void polish(QWidget *widget) override
    {
        QProxyStyle::polish(widget);
        if (auto *calendar = qobject_cast<QCalendarWidget *>(widget))
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    }
    using QProxyStyle::polish;
};

} // namespace

namespace ApplicationStyle {

void Install()
{
    // The application takes ownership of the style, so nothing here deletes it.
    if (!dynamic_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}

} // namespace ApplicationStyle
