#pragma once

#include "core/records/CallSeams.h"
#include "core/records/ContactsRecords.h"
#include "core/records/LeadsRecords.h"
#include "core/records/ModuleRecords.h"
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the pause control and do-not-disturb call in the modules that sit above
// the login (telephony, chat, CRM, offline messages). The start-up installs
// the module controllers' operations; an operation not installed is skipped.
struct TModuleHooks {
    // Applies MyAppControl.bInDND to the telephony.
    std::function<bool()> TelephonySetDoNotDisturb;
    // Applies it to one chat position (0 to 9); bAvoidThisFunction keeps the
    // position from being offered or withdrawn.
    std::function<bool(int nChatPos, bool bAvoidThisFunction)> ChatSetDoNotDisturb;
    // Takes a chat the server announced for a room (NewChatNotify).
    std::function<bool(int nChatPos, qint64 nCtrlID, qint64 nHistID, int nRoom, int nChannelType)> ChatAnswer;
    std::function<bool(int nMotivo)> CancelRequestMoreLeads;
    std::function<bool()> CancelRequestMoreOfflineMessages;
    // Cancels the click-to-call lead chooser as its Cancel button does.
    std::function<void()> CancelSelectLead;
    // Cancels today's appointments for a telephone number; a click-to-call runs it.
    std::function<bool(const QString &sNumber)> DatebookCancelAllTodaySchedsByPhoneNumber;
    // The agent's leads that have a number, one row each (lead id, name, the
    // matching phone's id, queue id); their count.
    std::function<int(const QString &sNumber, QList<QStringList> &vLeads)> GetLeadsByPhoneNumber;
    // Records an event of a lead ("clickCall" with the dialled number, ...).
    std::function<bool(const QString &sLeadID, const QString &sEvent, const QString &sData)> InsertLeadEvents;
    // The phones of a lead, in their order; a failed read leaves the list as it was.
    std::function<bool(const QString &sLeadID, TGenericLeadsPhoneList &phones)> GetLeadPhoneList;
    // A new phone of a lead at position sPhoneID; its id in sNewPhoneID. False when not stored.
    std::function<bool(const QString &sLeadID, const QString &sMailingID, const QString &sPhoneID,
                       const QString &sPhoneNumber, QString &sNewPhoneID)>
        InsertLeadPhone;
    // Sets a phone of the lead active again and, unless bOnlyActiveAgain, its number.
    std::function<bool(const QString &sLeadID, const QString &sPhoneID, const QString &sPhoneNumber,
                       bool bOnlyActiveAgain)>
        UpdateLeadPhone;
    // The result of a preview dial of the lead's phone (dial start, SIP status).
    std::function<bool(const QString &sLeadID, const QString &sPhoneID, const QString &sCallDateTime,
                       const QString &sDialStatus)>
        UpdateLeadPreview;
    // Sets a phone of the lead inactive and blanks its number.
    std::function<bool(const QString &sLeadID, const QString &sPhoneID)> DeleteLeadPhone;
    // One lead by id with its additional fields; false when it is not found or cannot be read.
    std::function<bool(TOpenGenericLead &lead, const QString &sLeadID)> GetGenericLead;
    // Opens the leads module on the lead's view.
    std::function<bool(const TOpenGenericLead &lead)> OpenLeadView;
    // One contact of the agent's company by id; false when it is not found or cannot be read.
    std::function<bool(TOpenGenericContact &contact, const QString &sContactID)> GetGenericContact;
    // Opens the contacts module on the contact's view.
    std::function<bool(const TOpenGenericContact &contact)> OpenContactView;
    // Writes a number into the telephony tab's number box, as a CRM record's
    // dial icon does before it dials.
    std::function<void(const QString &sNumber)> ShowTelephonyNumber;
    // Dials a number for a record of a CRM module (tModule, its id) and, once
    // the call is placed, sets the call's customer. False when the dial was refused.
    std::function<bool(const QString &sNumber, TMainModuleType_OPT tModule, const QString &sModuleGenericID,
                       const TCustomerInfoParams &customer)>
        DialForRecord;
    // Dials an appointment's number as DialForRecord does, with the lead phone
    // it names (empty for none) and the queue it was made for (0 for none);
    // the customer is asked for only once the dial was accepted.
    std::function<bool(const QString &sNumber, TMainModuleType_OPT tModule, const QString &sModuleGenericID,
                       const QString &sLeadPhoneID, int nQueueID,
                       const std::function<TCustomerInfoParams()> &customer)>
        DialForAppointment;
    // Opens a new e-mail to the address in the offline messages. False when none was opened.
    std::function<bool(const QString &sAddress)> CreateNewMailMessage;
};

void SetModuleHooks(TModuleHooks hooks);
const TModuleHooks &CurrentModuleHooks();
