#pragma once

#include <QLineEdit>

class QCalendarWidget;

// The search's date box: "dd/mm/yyyy" typed through its mask, or picked on
// the calendar it opens below itself.
class SearchDateBox : public QLineEdit
{
public:
    explicit SearchDateBox(QWidget *parent);

    // Opens the calendar on the typed date, or on today's.
    void OpenCalendar();
    QCalendarWidget *Calendar() const { return calendar; }

private:
    QCalendarWidget *calendar = nullptr;
};
