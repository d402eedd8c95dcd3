/*
 * Joins a masked date line edit to a popup calendar: opening reads the typed text into the
 * calendar, and a pick writes the date back as text and returns the focus.
 */
#include "offline_messages/tab/list/SearchDateBox.h"

#include "core/records/Variables.h"
#include "platform/ui/controls/CalendarButton.h"
#include "platform/ui/controls/PopupPlace.h"

#include <QCalendarWidget>
#include <QDate>

namespace {

const QString sDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

SearchDateBox::SearchDateBox(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("txtOfflineMessageListInOutSearchDate"));
    setInputMask(QStringLiteral("99/99/9999"));
    calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("calOfflineMessageListInOutSearchDate"));
    // The popup flag makes the calendar a window of its own, though this box still owns it as its
    // parent.
    calendar->setWindowFlags(Qt::Popup);
    calendar->setGridVisible(true);
    QObject::connect(calendar, &QCalendarWidget::clicked, this, [this](QDate tDate) {
        setText(tDate.toString(sDateFormat));
        calendar->hide();
        setFocus();
    });
    // Forwarding activated to clicked lets a pick by Enter run the same handler as a mouse click.
    QObject::connect(calendar, &QCalendarWidget::activated, calendar, &QCalendarWidget::clicked);
    CalendarButton::Add(*this, *calendar, QStringLiteral("actOfflineMessageListInOutSearchDateCalendar"),
                        [this] { OpenCalendar(); });
}

void SearchDateBox::OpenCalendar()
{
    // A blank or half-typed mask, or an impossible date such as 31/02/2024, parses as invalid and
    // falls back to today.
    const QDate tTyped = QDate::fromString(text(), sDateFormat);
    calendar->setSelectedDate(tTyped.isValid() ? tTyped : QDate::currentDate());
    calendar->adjustSize();
    calendar->move(PopupPlace::Under(*this, calendar->size()));
    calendar->show();
}
