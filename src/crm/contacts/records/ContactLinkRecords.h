#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

inline constexpr int nMaxRelatedRows = 1000;

// The links a contact made, by ascending linked contact id: link row id,
// active, type, owner id and linked id (both ten digits), the linked
// contact's name, second name and document.
struct TContactsViewContactsLink {
    int nTotalContactContacts = 0;
    std::vector<std::array<QString, 8>> vContactContactsValue;
};

// The result of a contact search: id, name, second name, document, first
// phone and first e-mail. sSearchedFor is the contact the search was made
// for, so a link is only ever created from a search of the same contact.
struct TContactsViewContactsSearch {
    int nTotalContactsSearch = 0;
    std::vector<std::array<QString, 6>> vContactsSearchValue;
    QString sSearchedFor;
};

// What a contact search looks for; a blank criterion is left out. The type
// narrows the whole search.
struct TContactsSearchCriteria {
    QString sContactID = QStringLiteral("0");
    QString sNotInLinkedID;
    QString sDescricao01;
    QString sDescricao02;
    QString sDocumento01;
    QString sTelefone;
    QString sEMail;
    QString sType;

    bool Empty() const
    {
        return sDescricao01.trimmed().isEmpty() && sDescricao02.trimmed().isEmpty() &&
               sDocumento01.trimmed().isEmpty() && sTelefone.trimmed().isEmpty() && sEMail.trimmed().isEmpty();
    }
};
