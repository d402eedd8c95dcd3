#pragma once

#include <QString>

#include <array>
#include <vector>

// The records other modules keep for a contact, as its view's Appointments,
// Proposals and Tickets pages list them; at most 1000 rows each.

// Appointments, newest day first, active or not: id, active, datahora, data,
// start and end ("hh:mm:ss"), type, place, subject, notes, notify flag,
// reason, the contact, the agent, the contact's two names, its id (ten
// digits), its age in seconds, origin, viewed and contacted flags, the id
// of the contact that indicated it (ten digits), data, origin, creator's
// id, public or private, automatic execution, creator's name, queue id and
// queue name.
struct TContactsViewDatebook {
    int nTotalContactDatebook = 0;
    std::vector<std::array<QString, 30>> vContactDatebookValue;
};

enum TContactDatebookColumn {
    CONTACT_DATEBOOK_ID = 0,
    CONTACT_DATEBOOK_ACTIVE = 1,
    CONTACT_DATEBOOK_DATA = 3,
    CONTACT_DATEBOOK_START = 4,
    CONTACT_DATEBOOK_END = 5,
    CONTACT_DATEBOOK_TYPE = 6,
    CONTACT_DATEBOOK_PLACE = 7,
    CONTACT_DATEBOOK_SUBJECT = 8,
    CONTACT_DATEBOOK_NOTES = 9,
    CONTACT_DATEBOOK_NOTIFY = 10,
    CONTACT_DATEBOOK_REASON = 11,
    CONTACT_DATEBOOK_AGENT = 13,
    CONTACT_DATEBOOK_DADO = 22,
    CONTACT_DATEBOOK_ORIGIN = 23,
    CONTACT_DATEBOOK_CREATED_BY = 24,
    CONTACT_DATEBOOK_PUBLIC_PRIVATE = 25,
    CONTACT_DATEBOOK_AUTO_EXEC = 26,
    CONTACT_DATEBOOK_CREATED_BY_NAME = 27,
    CONTACT_DATEBOOK_QUEUE = 28,
};

// Active proposals, highest id first: id (ten digits), date "dd/MM/yyyy
// HH:mm", status name, value as read, agent's name, external code.
struct TContactsViewOrders {
    int nTotalContactOrders = 0;
    std::vector<std::array<QString, 6>> vContactOrdersValue;
};

// Tickets in any state, highest id first: id, date "dd/MM/yyyy HH:mm",
// status, description, agent's name.
struct TContactsViewTickets {
    int nTotalContactTickets = 0;
    std::vector<std::array<QString, 5>> vContactTicketsValue;
};

namespace THelperSQL {

// Empty when the contact id is not a whole number.
QString SetSQLGetContactDatebookList(const QString &sContactID);
QString SetSQLGetContactOrdersList(const QString &sContactID);
QString SetSQLGetContactTicketsList(const QString &sContactID);

// Empty the record, then read at most 1000 rows into it: 0, -1, -2, -3, -99.
int GetContactDatebookList(const QString &sContactID, TContactsViewDatebook &datebook);
int GetContactOrdersList(const QString &sContactID, TContactsViewOrders &orders);
int GetContactTicketsList(const QString &sContactID, TContactsViewTickets &tickets);

} // namespace THelperSQL

namespace ContactRecordReads {

// The controller's reads: log around the executor and their message (3069,
// 3107, 3108) on a failure, which leaves the record empty. Always true.
bool GetContactDatebook(const QString &sContactID, TContactsViewDatebook &datebook);
bool GetContactOrders(const QString &sContactID, TContactsViewOrders &orders);
bool GetContactTickets(const QString &sContactID, TContactsViewTickets &tickets);

} // namespace ContactRecordReads
