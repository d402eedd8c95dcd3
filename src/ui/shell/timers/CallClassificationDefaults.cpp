/*
 * Builds a classification request from the logged-in agent's code and the lead, phone and mailing
 * IDs in the telephony state, leaving other fields at their defaults.
 */
#include "ui/shell/timers/CallClassificationDefaults.h"

#include "core/records/Variables.h"

TCallClassificationParams ClassificationWithoutPanel()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    TCallClassificationParams params;
    params.sAgenteCod = MyLoginConf.sAgenteCod;
    params.sLeadID = tel.sLeadID;
    params.sLeadPhoneID = tel.sLeadPhoneID;
    params.sMailingID = tel.sMailingID;
    return params;
}
