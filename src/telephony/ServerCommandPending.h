#pragma once

#include <QString>

// Operations the server commands call that come with later work (the
// secure-payment transfer, dialling, the screen pop, the classification, the
// chat answer, the datebook, the leads and the telephony tab). Until they are
// built each logs that it did nothing and answers false, so the command
// reports that it was not carried out.
namespace ServerCommandPending {

bool BlindTransferPCI(const QString &sDest);
bool Dial(const QString &sPrefix, const QString &sNumber, int nMaxDialTime, int nMaxCallTime,
          const QString &sCustomerCustomCode);
bool CallClassification();
bool ChatAnswer(int nChatPos, int nCtrlID, int nHistID, int nRoom, int nChannelType);
bool DatebookCancelAllTodaySchedsByPhoneNumber(const QString &sNumber);
// The count of leads that have the number, -1 when they cannot be looked up.
int GetLeadsByPhoneNumber(const QString &sNumber);
bool ShowTelephonyTab();

}
