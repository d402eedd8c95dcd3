/*
 * Finds the first free appointment slot by walking a candidate moment forward from a starting date
 * and time. For each candidate GetDatebookDateTime takes the weekday's windows text and has
 * GetDatebookDayState grade the moment against those windows and the booked rows. The grade steers
 * the walk: outside the windows it jumps ahead, on a booking it moves one minute, on unusable data
 * it gives up, and on a free moment it writes the results. No state is kept between calls.
 */
#include "core/util/Util.h"
#include "platform/os/Clock.h"

#include <optional>

namespace {

// Both limits end the search: a day without windows is crossed in hourly jumps, about 24 tries, so
// 32 closed days use some 770 of the 3000.
constexpr int nMaxTries = 3000;
constexpr qint64 nMaxDaysAhead = 32;
constexpr int nMinSlotMinutes = 5;

enum TDayState : int {
    DAY_UNUSABLE = 0,
    DAY_UNREADABLE_APPOINTMENT = 1,
    DAY_OUTSIDE_WINDOWS = 2,
    DAY_BOOKED = 3,
    DAY_FREE = 4,
};

std::optional<QTime> ReadSlotTime(const QString &sText)
{
    const QString sTrimmed = sText.trimmed();
    for (const char *format : {"h:m:s", "h:m"}) {
        const QTime time = QTime::fromString(sTrimmed, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<QDate> ReadDate(const QString &sText)
{
    const QString sTrimmed = sText.trimmed();
    for (const char *format : {"yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate date = QDate::fromString(sTrimmed, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

struct Span {
    QDateTime tStart;
    QDateTime tEnd;
};

// The booked span of an appointment row; nullopt when it cannot be read.
std::optional<Span> AppointmentSpan(const QStringList &vRow)
{
    // value() gives an empty string for a missing column, so a short row fails to read instead of
    // going out of range.
    const auto date = ReadDate(vRow.value(3));
    const auto start = ReadSlotTime(vRow.value(4));
    const auto end = ReadSlotTime(vRow.value(5));
    if (!date || !start || !end)
        return std::nullopt;
    return Span{QDateTime(*date, *start), QDateTime(*date, *end)};
}

// The slot meets an appointment when it starts no later than the
// appointment's end (a start right on the end counts as booked) and ends
// after the appointment's start.
bool Overlaps(const Span &slot, const Span &booked)
{
    return slot.tStart <= booked.tEnd && slot.tEnd > booked.tStart;
}

// Where the search goes from a moment outside every window: the next full
// hour, or the start of a window of the same day that opens before it, one
// millisecond past either.
QDateTime NextCandidateOutside(const QDateTime &tCandidate, const QString &sWindows)
{
    // At 09:20 the next full hour is 10:00, but a window opening at 09:30 wins. From 23:20 the
    // hour rolls into the next day, where the caller picks that weekday's windows.
    QDateTime tNext = QDateTime(tCandidate.date(), QTime(tCandidate.time().hour(), 0)).addSecs(3600);
    QStringList vWindows;
    TUtil::SplitDelimited(u';', sWindows.trimmed(), vWindows, true);
    for (const QString &sWindow : vWindows) {
        QStringList vEnds;
        TUtil::SplitDelimited(u'-', sWindow, vEnds, true);
        const std::optional<QTime> tStart = ReadSlotTime(vEnds.value(0));
        if (!tStart)
            continue;
        const QDateTime tOpens(tCandidate.date(), *tStart);
        if (tOpens > tCandidate && tOpens < tNext)
            tNext = tOpens;
    }
    // The extra millisecond clears an appointment that ends exactly on that moment, which Overlaps
    // would still count as booked; the hh:mm:ss results drop it.
    return tNext.addMSecs(1);
}

} // namespace

int TUtil::GetDatebookDayState(const QString &sWindows, const TDatebookAppointments &appointments,
                               const QDateTime &tMoment, int nSlotMinutes)
{
    try {
        const QString sTrimmed = sWindows.trimmed();
        if (sTrimmed.isEmpty())
            return DAY_OUTSIDE_WINDOWS;
        const QTime tTime = tMoment.time();
        const Span slot{tMoment, tMoment.addSecs(60LL * nSlotMinutes)};
        QStringList vWindows;
        TUtil::SplitDelimited(u';', sTrimmed, vWindows, true);
        if (vWindows.isEmpty())
            return DAY_UNUSABLE;
        bool bInsideWindow = false;
        for (const QString &sWindow : vWindows) {
            if (sWindow.isEmpty())
                continue;
            QStringList vEnds;
            TUtil::SplitDelimited(u'-', sWindow, vEnds, true);
            // A missing or unreadable side of a window opens it to that edge of the day. The start
            // belongs to the window and the end does not: 12:00 is outside 09:00-12:00.
            const QTime tWindowStart = ReadSlotTime(vEnds.value(0)).value_or(QTime(0, 0, 0));
            const QTime tWindowEnd = ReadSlotTime(vEnds.value(1)).value_or(QTime(23, 59, 59));
            if (tTime < tWindowStart || tTime >= tWindowEnd)
                continue;
            bInsideWindow = true;
            for (int nRow = 0; nRow < appointments.nTotal; ++nRow) {
                if (!appointments.vFlags.value(nRow).bUsedByDB)
                    continue;
                const auto booked = AppointmentSpan(appointments.vRows.value(nRow));
                // A used row that cannot be read might cover this slot, so the moment is not
                // graded free.
                if (!booked)
                    return DAY_UNREADABLE_APPOINTMENT;
                if (Overlaps(slot, *booked))
                    return DAY_BOOKED;
            }
        }
        return bInsideWindow ? DAY_FREE : DAY_OUTSIDE_WINDOWS;
    } catch (...) {
        return DAY_UNUSABLE;
    }
}

bool TUtil::GetDatebookDateTime(int nSlotMinutes, const QString &sLeadSeconds, const QDate &dStart,
                                const QTime &tStart, const std::array<QString, 7> &vWindows,
                                const TDatebookAppointments &appointments, QString &sDate, QString &sStartTime,
                                QString &sEndTime, QString &sTries)
{
    int nTries = 0;
    bool bFound = false;
    try {
        QDateTime tFirst(dStart, tStart);
        bool bLeadIsNumber = false;
        const qint64 nLeadSeconds = sLeadSeconds.trimmed().toLongLong(&bLeadIsNumber);
        // The lead applies when the search starts today; text that is not a number, zero and
        // negative values leave the start as given.
        if (bLeadIsNumber && nLeadSeconds > 0 && dStart == Clock::Now().date())
            tFirst = tFirst.addSecs(nLeadSeconds);
        const int nLength = std::max(nSlotMinutes, nMinSlotMinutes);

        QDateTime tCandidate = tFirst;
        while (true) {
            ++nTries;
            // The division keeps whole days, so a candidate a full 32 days after the first is
            // already too far.
            if (nTries > nMaxTries || tFirst.msecsTo(tCandidate) / 86400000 >= nMaxDaysAhead)
                break;
            // Sunday first: dayOfWeek() counts Monday 1 to Sunday 7.
            const QString &sDayWindows = vWindows[static_cast<std::size_t>(tCandidate.date().dayOfWeek() % 7)];
            const int nState = GetDatebookDayState(sDayWindows, appointments, tCandidate, nLength);
            if (nState == DAY_UNUSABLE || nState == DAY_UNREADABLE_APPOINTMENT)
                break;
            if (nState == DAY_OUTSIDE_WINDOWS) {
                tCandidate = NextCandidateOutside(tCandidate, sDayWindows);
            } else if (nState == DAY_BOOKED) {
                // With 09:30-10:00 booked and a candidate of 09:50:00, the steps run through
                // 10:00, still booked, and reach 10:01.
                tCandidate = tCandidate.addSecs(60);
            } else {
                sDate = tCandidate.date().toString(QStringLiteral("yyyy-MM-dd"));
                sStartTime = tCandidate.time().toString(QStringLiteral("hh:mm:ss"));
                sEndTime = tCandidate.addSecs(60LL * nLength).time().toString(QStringLiteral("hh:mm:ss"));
                bFound = true;
                break;
            }
        }
    } catch (...) {
        bFound = false;
    }
    // Written on failure too; a search stopped by the try limit reports 3001, as the try that
    // broke the limit is counted.
    sTries = QString::number(nTries);
    return bFound;
}
