#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>

// The customer fields another module hands to a call it placed: up to 100
// custom fields, each with its switch, its description and its value.
struct TGenericPresentCustomerInfo {
    std::array<bool, 100> vEnabledField{};
    std::array<QString, 100> vDescField;
    std::array<QString, 100> vValueField;
};

// What a caller knows of the customer of the call it just placed or answered.
struct TCustomerInfoParams {
    TCallDirection_OPT tCallDirection = CALL_NONE;
    QString sDID;
    QString sCallType;
    QString sCampaign;
    QString sCampaignCod;
    QString sMailing;
    QString sMailingCod;
    TGenericSetCustomerInfo_OPT tGenericSetCustomerInfo = CUSTOMER_SET_INFO_GENERIC;
    QString sCod;
    QString sPhoneNumber;
    QString sName;
    QString sEMail;
    QString sDocument;
    QString sOrder;
    QString sExternalCod;
    TGenericPresentCustomerInfo vTelephonyPresentCustomerInfo;
    QString sLeadType;
    QString sNPSNote;
    QString sNPSClass;
    QString sNPSSubClass1;
    QString sNPSSubClass2;
    QString sNPSJustification;
};

// The classification of a call, by the agent or automatically.
struct TCallClassificationParams {
    bool bIgnoreErrors = false;
    QString sQueue;
    bool bAutoClassification = false;
    // 0 the agent, 1 at hang-up, 2 the wrap-up time-out, 3 a server command,
    // 4 the end of a call sent to the secure-payment service.
    int nAutoClassificationType = 0;
    QString sClassification;
    int nClassification = 0;
    QString sSubClassification;
    int nSubClassification = 0;
    QString sSchedule;
    QString sDate;
    QString sHour;
    QString sAgenteCod;
    int nQualify = 0;
    QString sObservation;
    bool bAskRecording = false;
    QString sLeadID;
    QString sLeadPhoneID;
    QString sMailingID;
    QString sLeadNextDialPhoneID;
};
