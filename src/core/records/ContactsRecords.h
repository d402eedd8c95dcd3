#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The contacts module's data: the list as last read, its pages and entries,
// and what each of the ten view slots holds of its open contact.

inline constexpr int nContactsListRows = 1000;
inline constexpr int nContactsListColumns = 11;
inline constexpr int nContactViewSlots = 10;
// Rows of a CRM list page.
inline constexpr int nCRMListPageSize = 25;
// The id of a free view slot, and of a contact not stored yet.
inline const QString sFreeContactID = QStringLiteral("-99");
inline const QString sNewContactID = QStringLiteral("-1");

// Columns of the contacts list table.
enum TContactsListColumn {
    CONTACTS_LIST_COD,
    CONTACTS_LIST_ACTIVE,
    CONTACTS_LIST_DESC01,
    CONTACTS_LIST_DESC02,
    CONTACTS_LIST_AGE,
    CONTACTS_LIST_ORIGIN,
    CONTACTS_LIST_VIEWED,
    CONTACTS_LIST_CONTACTED,
    CONTACTS_LIST_INDICATED_BY,
    CONTACTS_LIST_DOC01,
    CONTACTS_LIST_KIND
};

// The paging of a CRM list: the page shown, the pages and the rows presented.
struct TCRMListPageInfo {
    int nCurrentPage = 1;
    int nMaxPage = 1;
    int nMaxMsg = 0;
};

// What the list's entries record besides their controls, which the contacts
// tab owns: per list row, its contact id ("-99" for a hole) and the page it is
// presented on (-1 when it is not).
struct TContactsListDynamic {
    int nTotal = 0;
    std::vector<QString> sContactID = std::vector<QString>(nContactsListRows + 1, sFreeContactID);
    std::vector<int> nPagePos = std::vector<int>(nContactsListRows + 1, -1);
    int nTotalPresented = 0;
    int nTotalNotViewed = 0;
    int nTotalNotContacted = 0;
};

struct TContactsViewValuesAddress {
    int nTotalContactAddressValue = 0;
    std::array<std::array<QString, 10>, 5> vContactAddressValue{};
};

// One open contact as the four reads of its view leave it.
struct TContactsViewValues {
    int nTotalContactPersonalValue = 0;
    std::array<QString, 66> vContactPersonalValue{};
    int nTotalContactPhoneValue = 0;
    std::array<std::array<QString, 3>, 10> vContactPhoneValue{};
    QString sContactPhoneListIDDeleteIn;
    int nTotalContactInternetGeneralValue = 0;
    std::array<std::array<QString, 3>, 3> vContactInternetGeneralValue{};
    int nTotalContactInternetEMailValue = 0;
    std::array<std::array<QString, 3>, 10> vContactInternetEMailValue{};
    QString sContactInternetEMailListIDDeleteIn;
    TContactsViewValuesAddress MyContactsViewValuesAddress;
    QString sContactAddressListIDDeleteIn;
};

// One contact looked up by its id, as the telephony, chat, offline-message and
// datebook screens use it.
struct TOpenGenericContact {
    int nTotalContact = 0;
    std::array<QString, 12> vContactValue{};
    QString sContactID;
    QString sName;
    QString sSecondName;
    int nHotLead = 0;
    int tOrigin = 1;
    bool bVisualized = false;
    bool bContacted = false;
    bool bIndication = false;
    QString sIndicationID;
    QString sDocument01;
    QString sPhoneNumber01;
    QString sEMail01;
    QString sExternalCod;
};
