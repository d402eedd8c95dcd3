#pragma once

#include "crm/leads/view/LeadViewValues.h"

#include <QString>

#include <array>

inline constexpr int nLeadViewPhones = 10;

// What the lead view shows of the open lead, read from its main data: the
// linked contact, the phone slots and the custom-field slots.
struct TLeadsViewDynamic {
    QString sMailingID;
    int nQueueID = 0;
    QString sLinkedContactID;
    QString sLinkedContactName;
    QString sLinkedContactSecName;
    QString sLinkedContactDoc01;
    QString sLinkedContactPhone;
    QString sLinkedContactEMail;
    std::array<bool, nLeadViewPhones> bPhoneInUse{};
    std::array<bool, nLeadViewPhones> bPhoneActive{};
    std::array<QString, nLeadViewPhones> sPhoneDesc{};
    std::array<QString, nLeadViewPhones> sPhoneValue{};
    std::array<QString, nLeadViewPhones> sPhoneLastDialDate{};
    std::array<int, nLeadViewPhones> nPhoneRetry{};
    std::array<QString, nLeadViewPhones> sClassID{};
    std::array<QString, nLeadViewPhones> sClassDesc{};
    std::array<QString, nLeadViewPhones> sSubClassID{};
    std::array<QString, nLeadViewPhones> sSubClassDesc{};
    std::array<bool, nLeadViewCustomFields> bCustomFieldInUse{};
    std::array<QString, nLeadViewCustomFields> sCustomFieldDesc{};
    std::array<QString, nLeadViewCustomFields> sCustomFieldValue{};
};

// The state pictures of the view's info strip and what else the reading found.
struct TLeadViewReading {
    // The lead was dialled more often than its mailing allows: no phone may be dialled.
    bool bRetriesExceeded = false;
    // The lead has no phone: one empty, editable phone row stands in.
    bool bNoPhone = false;
    int nPotential = 0;
    int nOrigin = 8;
    bool bViewed = false;
    bool bContacted = false;
    int nOrderState = 0;
    bool bPinned = false;
};

namespace LeadViewState {

// A number as the view shows it, eleven characters wide: eight digits after
// three blanks, nine after two, ten as the area code, a blank and the rest;
// other lengths unchanged.
QString PaddedPhone(const QString &sNumber);
// The potential band 0 to 6 of a lead sAge seconds old under its mailing's
// five thresholds (blank or non-numeric thresholds count 0).
int Potential(const QString &sAge, const std::array<QString, 5> &vThresholds);
// The origin 1 to 8 of the stored code: its low byte, with 0, values above 8
// and non-numbers taken as 8.
int Origin(const QString &sOrigin);
// The dial limit of the lead's mailing: 0 when the mailing is missing from
// the agent's list or gives no number.
int RetryLimit(const QString &sMailingLimit);
// The phone slots of the packed phones: items split by "|", fields by "#";
// an item fills its slot only with seven fields or more. Every phone is
// blocked when bBlockAll. False when the text is empty (one empty, active
// slot stands in).
bool ReadPhones(const QString &sPacked, bool bBlockAll, TLeadsViewDynamic &view);
// The custom slots shown: "flag#label#value" with a true flag and a label;
// the value keeps any "#" it holds.
void ReadCustomFields(const TLeadsViewValues &values, TLeadsViewDynamic &view);
// Everything the view takes from the main data before its controls are made.
TLeadViewReading Read(const TLeadsViewValues &values, TLeadsViewDynamic &view);

} // namespace LeadViewState
