/*
 * Works out looks, captions, codes and permissions for the lead view from the lead's record and
 * the agent's login settings. The functions keep no state of their own and return plain values for
 * the page to apply; ApplyPhoneLook is the one that writes to a widget, using what Phone returned.
 */
#include "crm/leads/view/LeadViewLook.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/time/StoredDateShown.h"
#include "crm/leads/view/LeadViewTexts.h"

#include <QLineEdit>

namespace LeadViewLook {

TLeadPhoneLook Phone(const TLeadsViewDynamic &view, int n)
{
    namespace T = LeadViewTexts;
    const auto k = static_cast<std::size_t>(n);
    TLeadPhoneLook look;
    // The blocked test comes first, so a blocked phone with no dials is struck out and not shown
    // as new.
    if (!view.bPhoneActive[k]) {
        look.nFont = 0xE0A9A9;
        look.bStruck = true;
        look.sHint = Tr(T::HINT_PHONE_BLOCKED);
    } else if (view.nPhoneRetry[k] == 0) {
        look.nBackground = 0xB3FFA5;
        look.nFont = 0x00BE00;
        look.sHint = Tr(T::HINT_PHONE_NEW);
    } else {
        look.sHint = Tr(T::HINT_PHONE_DIALLED) + QString::number(view.nPhoneRetry[k]) + Tr(T::HINT_PHONE_TIMES) +
                     StoredDateShown(view.sPhoneLastDialDate[k]) + QStringLiteral(".\r\n") + Tr(T::HINT_PHONE_CLASS) +
                     view.sClassDesc[k] + QStringLiteral("\r\n") + Tr(T::HINT_PHONE_SUBCLASS) + view.sSubClassDesc[k];
    }
    return look;
}

void ApplyPhoneLook(QLineEdit &edit, const TLeadPhoneLook &look)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(9);
    font.setBold(true);
    font.setStrikeOut(look.bStruck);
    edit.setFont(font);
    // Padding to six hex digits keeps the leading zeros: 0x00BE00 becomes #00be00, where be00
    // alone would be another colour.
    edit.setStyleSheet(QStringLiteral("QLineEdit { background: #%1; color: #%2; }")
                           .arg(look.nBackground, 6, 16, QLatin1Char('0'))
                           .arg(look.nFont, 6, 16, QLatin1Char('0')));
    edit.setToolTip(look.sHint);
}

QString PhoneCaption(int n)
{
    // Rows count from 0 and captions from 1, so row 0 reads 01 and row 9 reads 10.
    return Tr(LeadViewTexts::PHONE_CAPTION) + QLatin1Char(' ') + QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0'));
}

QString PhoneDigits(const QString &sShown)
{
    QString sDigits;
    for (const QChar c : sShown)
        if (c.isDigit())
            sDigits.append(c);
    return sDigits;
}

QString LeadCode(const QString &sLeadID)
{
    bool bOk = false;
    const qlonglong n = sLeadID.trimmed().toLongLong(&bOk);
    // 4711 becomes 0000004711; a negative number or other text comes back untrimmed.
    return bOk && n >= 0 ? QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')) : sLeadID;
}

int AutoDialTimeout(bool bInactive, int nPhoneRows, bool bContacted, bool bFirstPhoneDialable)
{
    if (bInactive || nPhoneRows <= 0 || bContacted || !MyLoginConf.bAgendaLeadAutoDialAct || !bFirstPhoneDialable)
        return 0;
    // A setting below 1 counts as unset.
    return MyLoginConf.nAgendaLeadAutoDialTmp < 1 ? 60 : MyLoginConf.nAgendaLeadAutoDialTmp;
}

TLeadViewActions Actions(bool bInactive, const TLeadsViewDynamic &view)
{
    TLeadViewActions a;
    a.bNewProposal = !view.sLinkedContactID.isEmpty();
    a.bForward = MyLoginConf.bFoneXFerLeadAct;
    a.bPhonesEditable = MyLoginConf.bAgendaLeadManualDialAct;
    // This comes after the settings, so an inactive lead overrides them and its linked contact;
    // cancel and add contact keep their defaults and stay on.
    if (bInactive) {
        a.bSave = false;
        a.bNewAppointment = false;
        a.bNewProposal = false;
        a.bDelete = false;
        a.bForward = false;
        a.bNotesEditable = false;
        a.bPhonesEditable = false;
    }
    return a;
}

} // namespace LeadViewLook
