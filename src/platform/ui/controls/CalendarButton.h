#pragma once

#include <functional>

class QAction;
class QLineEdit;
class QString;
class QWidget;

// The drop-down button at the right end of a date field typed by hand: it
// opens the field's calendar, as often as the agent wants it, and a double
// click on it leaves the calendar open; a click in the text only places the
// cursor for typing. While the calendar is open, a click on another field
// puts it away and reaches that field.
namespace CalendarButton {

QAction *Add(QLineEdit &date, QWidget &calendar, const QString &sName, std::function<void()> openCalendar);

}
