#pragma once

#include "crm/leads/view/LeadViewState.h"

#include <QString>

class QLineEdit;

// What the lead view's controls show of a built lead, decided apart from the
// window: the phone rows' looks, the lead code, the auto-dial countdown and
// which actions an inactive lead keeps.

// The phone edits' input mask: an optional area code of two digits, an
// optional ninth digit, then seven digits and an optional last one (blanks
// stand in the optional ones).
inline const QString sLeadPhoneMask = QStringLiteral("\\(00\\)09999-9990; ");

struct TLeadPhoneLook {
    // RGB.
    int nBackground = 0xFFFFFF;
    int nFont = 0x999999;
    bool bStruck = false;
    QString sHint;
};

struct TLeadViewActions {
    bool bSave = true;
    bool bCancel = true;
    bool bNewAppointment = true;
    bool bNewProposal = false;
    bool bAddContact = true;
    bool bDelete = true;
    bool bForward = false;
    // The notes memo and the phones take typing; the phones' dial images and
    // add and remove links show.
    bool bNotesEditable = true;
    bool bPhonesEditable = true;
};

namespace LeadViewLook {

// Blocked phones are struck out in red, phones never dialled are green on
// green, the others grey with their last dial and classification in the hint.
TLeadPhoneLook Phone(const TLeadsViewDynamic &view, int n);
// The edit's colours, font and hint.
void ApplyPhoneLook(QLineEdit &edit, const TLeadPhoneLook &look);
// "Telefone " and a blank before the row number on two digits.
QString PhoneCaption(int n);
// The digits of a phone edit's text, without the mask's brackets, dash and blanks.
QString PhoneDigits(const QString &sShown);
// The lead id on ten digits, or as it is when it is not a number.
QString LeadCode(const QString &sLeadID);
// The seconds of the auto-dial countdown, 0 when none runs: only for an
// active, not yet contacted lead with phone rows whose first phone may be
// dialled, when the agent's automatic dialling is on (60 when unset).
int AutoDialTimeout(bool bInactive, int nPhoneRows, bool bContacted, bool bFirstPhoneDialable);
// The action bar and the editable parts for the lead being built.
TLeadViewActions Actions(bool bInactive, const TLeadsViewDynamic &view);

} // namespace LeadViewLook
