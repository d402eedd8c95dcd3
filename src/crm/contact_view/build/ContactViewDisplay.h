#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/Enumerations.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What a contact view shows, prepared from the slot's values (or the
// defaults of a new contact, or a lead's data) before any control exists.

// How a view is being opened: the builder's entry parameters.
struct TContactLeadData {
    QString sLeadCod;
    QString sLeadCampaign;
    QString sLeadMailing;
    QString sLeadName;
    QString sLeadDoc01;
    QString sLeadOrder;
    QString sLeadExternalCod;
    QString sLeadMail;
    QStringList tLeadPhonesArray;
    QString sLeadHistory;
};

struct TContactViewOpening {
    TCRM_Contact_View_OPT tType = CRM_CONTACT_VIEW_INSERT;
    int nControlID = 0;
    int nListIndex = -1;
    int nHotLead = -1;
    int tOrigin = 1;
    bool bVisualized = false;
    bool bContacted = false;
    bool bIndication = false;
    QString sIndicationContactID;
    bool bFromLead = false;
    TContactLeadData lead;
};

// The contact that indicated this one, as its row on the main page shows it.
struct TContactsIndicatedBy {
    QString sName;
    QString sID;
    QString sHotLead;
    int tOrigin = 1;
    QString sVisualized;
    QString sContacted;
    QString sIndication;
};

// One phone, e-mail or address row: its stored id ("-1" for a new row), its
// description and its values (one, or the eight texts of an address).
struct TContactRowDisplay {
    QString sID;
    QString sDesc;
    QStringList vValues;
};

struct TContactViewDisplay {
    QString sID;
    int nContactType = 0;
    int nUsageID = -1;
    int nMaritalStatus = -1;
    int nCompanyTypeID = -1;
    int nCompanySize = -1;
    int nOccupationID = -1;
    QString sDoc1, sDoc2, sDoc3, sDesc1, sDesc2, sNickname, sExtCod, sNotes;
    // A null date shows an empty date box.
    QDate tBirthDate;
    QDate tDoc2DateOfIssue;
    QString sBirthPlace, sNationality, sDependents, sRegistryEntity, sMotherName, sFatherName, sIncome;
    QString sValueOfPatrimony, sEmployees, sBusinessSegment, sMonthlyRevenue, sFinalBeneficiary;
    bool bReceiveEMail = false;
    bool bReceiveCorrespondence = false;
    std::array<QString, 20> vCustom{};
    QList<TContactRowDisplay> vPhones;
    QList<TContactRowDisplay> vEMails;
    QList<TContactRowDisplay> vAddresses;
    // Website, Facebook and LinkedIn: ids ("-1" when not stored) and values.
    std::array<QString, 3> vWebIDs{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
    std::array<QString, 3> vWebValues{};
    TContactsIndicatedBy indicatedBy;
    bool bIndicatedByShown = false;
};

namespace ContactViewDisplay {

inline constexpr int nMaxPhones = 10;
inline constexpr int nMaxEMails = 10;
inline constexpr int nMaxAddresses = 5;

// A stored phone number laid out for the eleven positions of the phone mask:
// 8 characters get three blanks in front, 9 two, 10 a blank after the area
// code; any other length is kept.
QString PadPhone(const QString &sNumber);

// A lead's name: the first word, and the other words joined by one blank.
struct TNameParts {
    QString sFirst;
    QString sSecond;
};
TNameParts SplitLeadName(const QString &sName);

// A lead's document: 11 characters a person's first document, 14 a
// company's, anything else a person's second document.
struct TLeadDocument {
    int nContactType = 0;
    bool bFirstDocument = false;
};
TLeadDocument LeadDocument(const QString &sDocument);

// The indicator's age level "1" to "6" by the first threshold it does not
// exceed; "0" for an empty or non-numeric age.
QString IndicatorAgeLevel(const QString &sAgeSeconds, const std::array<int, 5> &vThresholds);

// The status pictures of the header for a view opened from an indications
// grid: contact, origin, viewed, contacted, indicated (-1: no picture).
std::array<int, 5> IndicationStatusImages(int nHotLead, int tOrigin, bool bVisualized, bool bContacted,
                                          bool bIndication);

// The display values of a new contact; the slot's row counts become those of
// the rows shown and sIndicatedByLeadInfo the lead's "#"-joined data.
TContactViewDisplay PrepareNew(const TContactViewOpening &opening, TContactsViewValues &values,
                               QString &sIndicatedByLeadInfo);

// The display values of a stored contact; sIndicatedByContactInfo becomes
// the indicator's "#"-joined data. A group of rows with none stored gets the
// count 1 and an empty row "-1" in the slot's values.
TContactViewDisplay PrepareExisting(TContactsViewValues &values, const std::array<int, 5> &vThresholds,
                                    QString &sIndicatedByContactInfo);

} // namespace ContactViewDisplay
