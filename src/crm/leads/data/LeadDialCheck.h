#pragma once

#include <QDateTime>
#include <QString>

// Whether a lead may still be dialled, read again from the master just
// before the dial: the view may have been opened before the lead was blocked
// by its service level, deleted or handed to a colleague.
namespace LeadDialCheck {

enum class Verdict { Dial, Unread, Inactive, PastServiceLevel, OtherOwner };

// The lead's row as the check reads it.
struct TLeadDialRow {
    QString sActive;
    QString sContacted;
    QString sOwner;
    QString sMailingCod;
    QString sHandedOver;
    QDateTime tServerNow;
};

// The rule alone: the owner is compared only when bCheckOwner.
Verdict Judge(const TLeadDialRow &row, const QString &sAgentCod, bool bCheckOwner);

// Reads the lead on the master and judges it for the agent of this login;
// Unread when the lead cannot be read.
Verdict Check(const QString &sLeadID, bool bCheckOwner);

} // namespace LeadDialCheck
