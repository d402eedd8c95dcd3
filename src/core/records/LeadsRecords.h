#pragma once

#include "core/records/CallSeams.h"

#include <QString>

#include <array>

// One lead looked up by id, whether or not it is in the agent's work list;
// the caller owns the record. vLeadValue: 0 the id in ten digits, 1 active,
// 2 name, 3 e-mail, 4 document, 5 order, 6 mailing id, 7 mailing name,
// 8 campaign id, 9 campaign name, 10 external code, then the 100 additional
// fields, each "Y#" + label + "#" + value when the campaign names it and the
// bare value otherwise.
struct TOpenGenericLead {
    int nTotalLead = 0;
    std::array<QString, 111> vLeadValue;
    QString sLeadID;
    QString sName;
    QString sDocument01;
    QString sEMail01;
    QString sOrder;
    QString sExternalCod;
    QString sCampaignName;
    QString sCampaignCod;
    QString sMailingName;
    QString sMailingCod;
    TGenericPresentCustomerInfo vCustomerInfo;
};
