#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>

// What a search of a customer's history asks for; the texts are typed by the
// agent or come from the call and reach the statements only quoted.
struct TCustomerHistoryRequest {
    TMainModuleType_OPT tModule = MODULE_TELEPHONY;
    bool bUsingContactID = false;
    QString sContactID;
    bool bUsingFilter = false;
    QString sDateBegin;
    QString sDateEnd;
    QString sAgenteCod;
    QString sClassID;
    QString sSubClassID;
    QString sDID;
    // A comma-separated list of call classes.
    QString sCallType;
    QString sCampaignID;
    QString sMailingID;
    QString sCod;
    QString sPhoneNumber;
    QString sName;
    QString sEMail;
    QString sDocument;
    QString sOrder;
    QString sObservation;
    // Custom field k + 1 (is_campo_01 ...) takes entry k.
    std::array<QString, 100> vCustomField;
};

// The values an update of a call's customer writes.
struct TCustomerInfoUpdate {
    QString sCustomerID;
    QString sDDR;
    QString sTelefone;
    QString sNome;
    QString sEMail;
    QString sDocumento;
    QString sPedido;
    // Column k + 1 (is_campo_01 ...) takes entry k.
    std::array<QString, 100> vCamposCustom;
    TCallDirection_OPT tCallDirection = CALL_NONE;
    QString sDialCode;
    QString sAgenteCod;
};
