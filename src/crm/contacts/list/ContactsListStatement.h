#pragma once

#include <QString>

// The texts of the list's search fields; an empty (or blank) text searches nothing.
struct TContactsListSearch {
    QString sContactCod;
    QString sDescricao01;
    QString sDescricao02;
    QString sContactDoc;
    QString sContactPhone;
    QString sContactEMail;
    QString sContactAddr;
    QString sContactNickname;
    QString sContactExtCod;

    bool IsEmpty() const;
};

// What the agent's configuration and the open views add to the list's statement.
struct TContactsListScope {
    QString sAgenteCod;
    int nEmpresaCod = 0;
    bool bExpirarContato = false;
    int nExpirarDias = 0;
    bool bOrigemContato = false;
    // Comma-separated origin codes.
    QString sOrigemCanais;
    int nCountTabOpen = 0;
    // Comma-separated ids of the contacts open in views, which the list keeps in their held rows.
    QString sNotInContactsID;
};

// Seconds since the date-time column, in the dialect of the connection.
QString SecondsSince(const QString &sColumn);

namespace THelperSQL {

// The agent's own contacts of the company, or with any search text every
// contact of the company that matches; at most 1000 minus the open views, the
// newest ids, returned by ascending id.
QString SetSQLGetContactsList(const TContactsListScope &scope, const TContactsListSearch &search);
// Starts the list's read thread: 0 started, -1 empty text, -99 exception.
int GetContactsList(const TContactsListScope &scope, const TContactsListSearch &search, bool bHasTabOpen);

} // namespace THelperSQL
