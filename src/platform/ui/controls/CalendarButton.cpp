/*
 * Adds a trailing arrow action to a date field and opens the calendar from it. Each trigger
 * registers the opening click with PopupOpeningClick before the calendar opens. The connection
 * ends with the date field, but the calendar is held by reference and must live as long.
 */
#include "platform/ui/controls/CalendarButton.h"

#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/controls/PopupOpeningClick.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace CalendarButton {

QAction *Add(QLineEdit &date, QWidget &calendar, const QString &sName, std::function<void()> openCalendar)
{
    QAction *dropDown = date.addAction(date.style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    dropDown->setObjectName(sName);
    QObject::connect(dropDown, &QAction::triggered, &date, [&date, &calendar, open = std::move(openCalendar)] {
        PopupOpeningClick::Opens(calendar, date);
        open();
    });
    // The calendar's opener is the button the field shows for the action.
    const QWidget *opener = &date;
    // QLineEdit shows the action in a child button of its own, which is found among the action's
    // associated objects; the field itself stands in if there is none.
    for (QObject *object : dropDown->associatedObjects())
        if (auto *button = qobject_cast<QWidget *>(object); button && button != &date)
            opener = button;
    DroppedList::PassPressesOn(calendar, *opener);
    return dropDown;
}

}
