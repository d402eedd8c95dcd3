#include "platform/ui/controls/CalendarButton.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>

namespace CalendarButton {

QAction *Add(QLineEdit &date, const QString &sName, std::function<void()> openCalendar)
{
    QAction *dropDown = date.addAction(date.style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    dropDown->setObjectName(sName);
    QObject::connect(dropDown, &QAction::triggered, &date, std::move(openCalendar));
    return dropDown;
}

}
