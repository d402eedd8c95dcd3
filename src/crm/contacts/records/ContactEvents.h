#pragma once

#include <QString>

#include <array>
#include <vector>

// The events of one open contact, newest first: date and time, event code,
// data and the agent's name. At most the newest 1000.
struct TContactsViewEvents {
    int nTotalContactEvents = 0;
    std::vector<std::array<QString, 4>> vContactEventsValue;
};

// A contact's audit trail read back for its view's events page.
namespace ContactEvents {

inline constexpr int nMaxEvents = 1000;

QString SetSQLGetContactEvents(const QString &sContactID);
// Reads the events into events; 0, -3 with none, -1, -2, -99 (events untouched then).
int GetContactEvents(const QString &sContactID, TContactsViewEvents &events);

// The controller's read into the slot's record; a failure is logged with
// message 3040 and the record keeps what it held. Always true.
bool GetContactEvents(const QString &sContactID, int nControlID);

// The event's text in the current language; an unknown code shows itself.
QString EventText(const QString &sCode);

// Fills the slot's events grid from its record; false only after an exception.
bool ContactViewEvents(int nArrayPosToUse);

// Reads the slot's events again and shows them.
void Refresh(int nSlot);

} // namespace ContactEvents
