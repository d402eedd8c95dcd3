#include "crm/datebook/tab/DatebookCalendar.h"

#include <QEvent>

DatebookCalendar::DatebookCalendar(QWidget *parent) : QCalendarWidget(parent)
{
}

bool DatebookCalendar::event(QEvent *event)
{
    const bool bHandled = QCalendarWidget::event(event);
    if (event->type() == QEvent::LocaleChange) {
        // Setting another first day lays the highlight out again; setting the
        // same one does nothing, hence the detour through a neighbour.
        const Qt::DayOfWeek tFirst = firstDayOfWeek();
        setFirstDayOfWeek(tFirst == Qt::Monday ? Qt::Tuesday : Qt::Monday);
        setFirstDayOfWeek(tFirst);
    }
    return bHandled;
}
