#include "crm/datebook/tab/DatebookCalendar.h"

#include "platform/ui/look/FittingFont.h"

#include <QEvent>
#include <QStyle>
#include <QTextCharFormat>

#include <algorithm>

namespace {

int WidestDayName(const QFontMetrics &metrics, const QLocale &locale)
{
    int nWidest = 0;
    for (int nDay = Qt::Monday; nDay <= Qt::Sunday; ++nDay)
        nWidest = std::max(nWidest, metrics.horizontalAdvance(locale.dayName(nDay, QLocale::ShortFormat)));
    return nWidest;
}

} // namespace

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
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange || event->type() == QEvent::Resize)
        FitDayNames();
    return bHandled;
}

// A day name wider than its column less the cell's text margins is cut to
// "do…": the names take the calendar's type, or the largest smaller one in
// which the widest of them fits.
void DatebookCalendar::FitDayNames()
{
    const int nMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int nRoom = width() / 7 - nMargins;
    QTextCharFormat format = headerTextFormat();
    format.setFont(FittingFont(font(), [&](const QFont &names) {
        return WidestDayName(QFontMetrics(names), locale()) <= nRoom;
    }));
    setHeaderTextFormat(format);
}
