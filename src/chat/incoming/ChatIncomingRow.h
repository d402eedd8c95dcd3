#pragma once

#include <QString>

#include <array>

// One message of the platform's table as the poll reads it, the encoded
// columns already decoded. Texts are kept as read; the first row of a chat
// trims what it copies into the position.
struct TChatIncomingRow {
    QString sCtrlID;
    QString sHistID;
    qint64 nMsgID = 0;
    QString sDateTime;
    QString sChannel;
    QString sEngineID;
    // 1 customer, 3 supervisor, 4 system; anything else counts as system.
    int nKind = 4;
    QString sCustomerName;
    // The agent of the chat's service record (a supervisor's row is written under it).
    QString sAgentCod;
    QString sEMail;
    QString sPhone;
    QString sSubject;
    QString sMessage;
    QString sQueueCod;
    QString sQueueWaitSeconds;
    QString sDisconnected;
    QString sDisconnectedBy;
    QString sURLLink;
    QString sContactID;
    QString sLeadID;
    QString sCampaignCod;
    QString sMailingCod;
    QString sLeadKind;
    QString sLeadExternalCod;
    QString sRoom;
    QString sDocument;
    QString sOrder;
    QString sExternalCod;
    std::array<QString, 20> vCustomFields;
    QString sMimeType;
    QString sFileName;
    QString sInternalFileName;
};
