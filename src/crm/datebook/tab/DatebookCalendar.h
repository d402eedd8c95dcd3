#pragma once

#include <QCalendarWidget>

// The datebook's side calendar. Told of a new locale, Qt's calendar takes the
// locale's first day of the week but leaves its highlight in the cell the old
// first day gave the selected date, so it lights a neighbouring day until the
// date changes. This one moves the highlight with the columns: it lights the
// date it holds whatever locale and first day of the week it is given, in
// whatever order. Its day names, the locale's short ones, are written small
// enough to be read whole in the narrow columns.
class DatebookCalendar : public QCalendarWidget
{
public:
    explicit DatebookCalendar(QWidget *parent);

protected:
    bool event(QEvent *event) override;

private:
    void FitDayNames();
};
